// The GO prompt: five seconds before any prompt, then 240 still frames bring
// it up and it repeats while the camera stays still; a moving camera starts
// the count again; the first showing costs no time, every later one takes a
// unit at each of its sound steps; stage 4, the camera lock, another game
// mode or no player keep it away.
#include <gtest/gtest.h>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/stage/stage_fixture.h"

namespace tallowmere_test {
namespace {

// The prompt's first cell (our text's place: column 40, row 8 of plane 1).
const uint32_t kPromptCell = cell_at(kTextPlane1, 40, 8);

class GoPrompt : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        a5_wb(kPlayByte, 1);
        a5_wb(kGameMode, 12);
        a5_wb(player_record(0), 1);
    }
    static bool shown() { return go_prompt_record()[go_prompt::shown] != 0; }
    static uint16_t tick() { return m68k_read_w(stage_timer_record() + stage_timer::tick); }
    static void set_tick(uint16_t v) { m68k_write_w(stage_timer_record() + stage_timer::tick, v); }
    // Frames until the prompt is on screen (at most `limit`).
    static int frames_to_prompt(int limit) {
        for (int f = 1; f <= limit; ++f) {
            go_prompt_step();
            if (shown()) return f;
        }
        return -1;
    }
    static int sound_steps() {
        int n = 0;
        for (uint16_t code : queued_sounds()) n += code == kGoSound;
        return n;
    }
};

TEST_F(GoPrompt, TheFirstPromptComesAfterTheDelayAndFourStillSeconds) {
    // 300 frames of delay (the start's own step is the first), then 240
    // frames standing still.
    EXPECT_EQ(frames_to_prompt(2000), 300 + 240);
    // Its first step shows our text in the next frame.
    go_prompt_step();
    EXPECT_EQ(code_at(kPromptCell), static_cast<uint16_t>(go_prompt_text(0)[2] - 0x4000));
}

TEST_F(GoPrompt, AMovingCameraStartsTheCountAgain) {
    for (int f = 0; f < 1 + 300 + 200; ++f) go_prompt_step();
    a5_ww(kCameraX, 8);
    EXPECT_EQ(frames_to_prompt(1000), 1 + 240);  // the move's frame counts 0, then 240 still
}

TEST_F(GoPrompt, OnlyTheFirstPromptAfterTheCameraStopsIsFree) {
    ASSERT_GT(frames_to_prompt(2000), 0);
    // The first prompt's script: two sound steps, the time untouched.
    set_tick(100);
    for (int f = 0; f < 239; ++f) go_prompt_step();
    EXPECT_EQ(sound_steps(), 2);
    EXPECT_GT(tick(), 0);
    // The second prompt 240 frames after the first, and its sound steps set the tick to 0.
    sound_ring_reset();
    int zeroed = 0;
    for (int f = 0; f < 240; ++f) {
        set_tick(100);
        go_prompt_step();
        zeroed += tick() == 0;
    }
    EXPECT_EQ(sound_steps(), 2);
    EXPECT_EQ(zeroed, 2);
}

TEST_F(GoPrompt, ThePromptScriptEndsHiddenAndRepeatsWhileTheCameraStandsStill) {
    ASSERT_GT(frames_to_prompt(2000), 0);
    // The frame it comes up, then steps of 6, 6, 6, 16, 6, 6, 6, 16, 30
    // frames, each taken in a frame and then counted down, then the end step
    // that hides it.
    int on = 1;
    while (shown() && on < 1000) {
        go_prompt_step();
        ++on;
    }
    EXPECT_EQ(on, 1 + (6 + 6 + 6 + 16 + 6 + 6 + 6 + 16 + 30) + 9 + 1);
    EXPECT_EQ(code_at(kPromptCell), static_cast<uint16_t>(go_prompt_clear_text()[2] - 0x4000));
    // The still count ran on from the frame the prompt came up.
    EXPECT_EQ(frames_to_prompt(1000), 240 - (on - 1));
}

TEST_F(GoPrompt, NoPromptInStage4UnderTheCameraLockOutsidePlayOrWithoutPlayers) {
    struct Case {
        const char* what;
        void (*set)();
    };
    const Case cases[] = {
        {"stage 4", [] { a5_wb(kStageNumber, 4); }},
        {"camera lock", [] { a5_wb(kCameraMode, 1); }},
        {"mode 16", [] { a5_wb(kGameMode, 16); }},
        {"prompt off", [] { a5_wb(kBossFight, 1); }},
        {"no player", [] { a5_wb(player_record(0), 0); }},
    };
    for (const Case& c : cases) {
        fresh();
        a5_wb(kGameMode, 12);
        a5_wb(player_record(0), 1);
        c.set();
        EXPECT_EQ(frames_to_prompt(3000), -1) << c.what;
    }
}

TEST_F(GoPrompt, APromptOnScreenIsHiddenWhenPlayStopsAndTheResetClearsAll) {
    ASSERT_GT(frames_to_prompt(2000), 0);
    go_prompt_step();
    a5_wb(kGameMode, 16);
    go_prompt_step();
    EXPECT_FALSE(shown());
    EXPECT_EQ(code_at(kPromptCell), static_cast<uint16_t>(go_prompt_clear_text()[2] - 0x4000));
    a5_wb(kBossFight, 1);
    go_prompt_reset();
    EXPECT_EQ(a5_b(kBossFight), 0);
    for (int k = 0; k < 32; ++k) EXPECT_EQ(go_prompt_record()[k], 0) << k;
}

}  // namespace
}  // namespace tallowmere_test
