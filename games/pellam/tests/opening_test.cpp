// The game opening: its commands, 312 frames from its set-up to play, the
// figures forming on the large one once, the riders following it, a still
// figure keeping its frame; and a checkpoint in the save content skipping it.
#include <gtest/gtest.h>

#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/attract/opening.h"
#include "games/pellam/tests/flow_driver.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/save_content.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;
using pellam_test::queue_entry;

uint8_t* fig(int k) { return mem.wave_a + k * kObjectRecordSize; }

void enter_opening() {
    pellam_test::machine_started();
    mem.game_mode = 2;
    mem.game_phase = 0;
    mem.game_state = 0;
}

class Opening : public ::testing::Test {};

TEST_F(Opening, QueuesItsScreenThenRuns312Frames) {
    harness::run_console([&] {
        enter_opening();
        tr_opening_start();
        const unsigned expect[] = {0x053F, 0x0B00, 0x0800, 0x0114, 0x1000, 0x1300};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(queue_entry(i), expect[i]) << i;
        EXPECT_EQ(mem.screen_busy, 1);
        EXPECT_EQ(mem.game_state, 1);

        mem.screen_busy = 0;
        set_be16(mem.camera_x, 0x1234);
        tr_opening_setup();
        EXPECT_EQ(be16(mem.camera_x), 0);
        for (int k = 0; k < kOpeningFigures; ++k) {
            EXPECT_EQ(fig(k)[figure::kActive], 1);
            EXPECT_EQ(fig(k)[figure::kNumber], k);
        }
        int frames = 0;
        while (mem.game_phase == 0 && frames < 1000) {
            tr_opening_run();
            ++frames;
        }
        EXPECT_EQ(frames, 312);
        EXPECT_EQ(mem.game_phase, 1);
        EXPECT_EQ(mem.game_state, 0);
        // The trigger was reached on the way: every figure formed once.
        for (int k = 1; k < kOpeningFigures; ++k) EXPECT_EQ(fig(k)[figure::kActive], 2) << k;
        for (int k = 3; k < kOpeningFigures; ++k) EXPECT_EQ(fig(k)[figure::kFormStep], 1) << k;
    });
}

TEST_F(Opening, FormingHappensOnceAndTheRidersFollow) {
    enter_opening();
    tr_opening_setup();
    tr_opening_run();  // set-up of every figure
    // Put figure 0 into the band and run the trigger twice.
    fig(0)[obj::kY] = 56;
    tr_opening_form();
    EXPECT_EQ(fig(1)[obj::kSpriteCode], 0x55);
    EXPECT_EQ(fig(1)[obj::kSpriteAttr], 0xC0);
    EXPECT_EQ(fig(2)[obj::kSpriteCode], 0x52);
    EXPECT_EQ(fig(2)[obj::kSpriteAttr], 0x81);
    EXPECT_EQ(fig(1)[obj::kAnimDelay], 18);
    EXPECT_EQ(fig(3)[figure::kState], 2);
    fig(1)[obj::kAnimDelay] = 3;
    fig(3)[figure::kState] = 1;
    tr_opening_form();
    EXPECT_EQ(fig(1)[obj::kAnimDelay], 3);  // left alone the second time
    EXPECT_EQ(fig(3)[figure::kState], 1);

    // Riders: x = lead + 16 (k - 3) - 8, y = lead - 12.
    fig(3)[figure::kState] = 2;
    for (int k = 3; k < kOpeningFigures; ++k) {
        cpu.x = fig(k);
        tr_figure_form();
        EXPECT_EQ(fig(k)[figure::kFormStep], 1);
    }
    set_be16(fig(0) + obj::kX, 100);
    fig(0)[obj::kY] = 70;
    for (int k = 3; k < kOpeningFigures; ++k) {
        cpu.x = fig(k);
        tr_figure_follow();
        EXPECT_EQ(be16(fig(k) + obj::kX), 100 + 16 * (k - 3) - 8) << k;
        EXPECT_EQ(fig(k)[obj::kY], 58) << k;
    }
}

TEST_F(Opening, StillFigureKeepsItsFrame) {
    enter_opening();
    tr_opening_setup();
    tr_opening_run();
    uint8_t* f = fig(4);
    static const uint8_t still_path[] = {0, 0xFF, 0x80, 3};
    set_ref_field(f + obj::kPath, still_path);
    f[obj::kPathDelay] = 0;
    f[obj::kAnimDelay] = 0;
    const uint8_t code = f[obj::kSpriteCode];
    const uint8_t* anim = ref_field(f + obj::kAnim);
    for (int i = 0; i < 20; ++i) {
        cpu.x = f;
        tr_figure_fly();
    }
    EXPECT_EQ(f[obj::kHeading], 0);
    EXPECT_EQ(f[obj::kSpriteCode], code);
    EXPECT_EQ(ref_field(f + obj::kAnim), anim);
}

TEST_F(Opening, CheckpointSkipsTheOpening) {
    harness::run_console([&] {
        enter_opening();
        CSharedRef<CSaveContent> content;  // held, so the content stays while the frame runs
        content->changed = 1;
        pellam_test::loop_frame();
        EXPECT_EQ(mem.game_phase, 1);
        EXPECT_EQ(mem.game_state, 0);
        EXPECT_EQ(queue_entry(0), kCommandFree);  // no opening command
        EXPECT_EQ(fig(0)[figure::kActive], 0);
        content->changed = 0;
    });
}

}  // namespace
