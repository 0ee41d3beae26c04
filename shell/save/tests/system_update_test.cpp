// The system update at the game's end-of-play point (which scene a save
// request turns into), the checkpoint-save request, the play-state words, the
// system-data file's image and detail text, the save list's icon, and the
// whole road from a game's save request to the file on the stick and back.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/checksum16.h"
#include "shell/save/ms_request.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_flow.h"
#include "shell/save/save_icon.h"
#include "shell/save/save_slots.h"
#include "shell/save/system_data.h"
#include "shell/save/system_update.h"
#include "shell/save/tests/save_run.h"
#include "testing/fake_game/fake_game.h"

namespace {

using save_test::Bytes;

// Clears what a console run does not clear by itself: the settings store and the shared system
// data pass from one run to the next. CSharedRef reaches one shared object, so assigning through
// it resets what the other references see. playMode is put at 0 so that a later 3 proves that the
// session was restarted.
void module_fresh() {
    fake_game::reset();
    game_interface_attach();
    settings_reset_defaults();
    CSharedRef<CSystemData> sd;
    *sd = CSystemData();
    sd->playMode = 0;
    shell_clear_save_request();
}

// A run over the test disc (the system update opens its pack again).
console::RunConfig disc_config() {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    return c;
}

// Checks that the run came to its regular end, so a body that was stopped halfway cannot pass
// unnoticed.
void run_on_disc(const std::function<void()>& body) {
    const console::RunResult r = harness::run_console(disc_config(), body);
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// The scenes waiting in the manager, in queue order. The first -1 ends the list, and the size
// limit stops the loop when the queue is full. With no manager the list is empty.
std::vector<int32_t> queued() {
    std::vector<int32_t> q;
    if (scene_manager() == nullptr) return q;
    for (int i = 0; i < kSceneQueueSize && scene_manager()->Request(i) != -1; ++i) q.push_back(scene_manager()->Request(i));
    return q;
}

TEST(SystemUpdate, ASaveRequestTurnsIntoTheRightScene) {
    struct Case {
        const char* name;
        bool requested, recording, auto_save;
        int32_t sharing;
        std::vector<int32_t> scenes;
        int32_t pad_block;
    };
    // Sharing outranks the rest: it gives scene 25 even with a recording, and no pad block.
    // Otherwise a recorded play goes to scene 7 and plain system data to scene 10. With auto-save
    // off no scene is queued, yet the pad is still held back for 30. Without a request the
    // recording and auto-save flags have no effect.
    const Case cases[] = {
        {"a play with results", true, true, true, 0, {7}, 30},
        {"system data, auto-save on", true, false, true, 0, {10}, 30},
        {"auto-save off", true, false, false, 0, {}, 30},
        {"game-sharing copy", true, true, true, 1, {25}, 0},
        {"nothing asked", false, true, true, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_on_disc([&] {
            // The order matters: module_fresh replaces the system data and the settings, so the
            // case's sharing and auto-save values have to be set after it.
            module_fresh();
            scene_manager_reset();
            CSharedRef<CSystemData> sd;
            sd->gameSharing = c.sharing;
            settings_set_auto_save(c.auto_save ? 1 : 0);
            PlayRecorderRef recorder;
            if (c.recording) recorder->Begin();
            if (c.requested) shell_request_save();
            shell_system_update();
            EXPECT_EQ(queued(), c.scenes);
            EXPECT_EQ(scene_manager() != nullptr ? scene_manager()->PadBlock(0) : 0, c.pad_block);
            // Only a request in a sharing session is checked for ending the recording.
            if (c.sharing == 1 && c.requested) {
                EXPECT_FALSE(recorder->Recording());
            }
            EXPECT_EQ(sd->playMode, 3);  // the session began again
            // The mark is gone: a second update asks for nothing more.
            scene_manager_reset();
            // The queue was emptied just above, so a scene found now could only come from this
            // second update.
            shell_system_update();
            EXPECT_TRUE(queued().empty());
        });
    }
}

// This request queues its scene at once, with no system update in between. The exact match with a
// single 11 also shows that the refused first call left nothing to be queued later.
TEST(SystemUpdate, CheckpointSaveOnlyWithAutoSave) {
    harness::run_console([] {
        module_fresh();
        scene_manager_reset();
        settings_set_auto_save(0);
        shell_request_save_scene();
        EXPECT_TRUE(queued().empty());
        settings_set_auto_save(1);
        shell_request_save_scene();
        EXPECT_EQ(queued(), std::vector<int32_t>{11});
    });
}

TEST(SystemUpdate, PlayStateWordsByIndex) {
    harness::run_console([] {
        module_fresh();
        CSharedRef<CSystemData> sd;
        // Each index gets its own value, 100 + i, so a field's value tells which index reached it:
        // 103 in playerState[2] means that the array starts at index 1. system_session_mode reads
        // the same word as gameSharing.
        for (int32_t i = 0; i < 8; ++i) system_word_set(i, 100 + i);
        EXPECT_EQ(sd->localPlayer, 100);
        EXPECT_EQ(sd->playerState[2], 103);
        EXPECT_EQ(sd->playMode, 104);
        EXPECT_EQ(sd->gameSharing, 105);
        EXPECT_EQ(system_session_mode(), 105);
        EXPECT_EQ(sd->fromFrontEnd, 107);
        for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(system_word_get(i), 100 + i);
        const CSystemData copy = *sd;
        // Indexes outside 0 to 7 are ignored on writing and read as 0. relayCount is compared with
        // the copy to show that the refused writes did not land in it.
        system_word_set(8, 1);
        system_word_set(-1, 1);
        EXPECT_EQ(system_word_get(8), 0);
        EXPECT_EQ(sd->relayCount, copy.relayCount);
    });
}

// The percentage is taken over all three groups together: 3 + 0 + 1 unlocked of 10 + 5 + 5 makes 4
// of 20, or 20%. The totals are the vectors' current lengths, so short vectors give small numbers
// to check.
TEST(SystemSave, DetailTextCountsTheUnlocks) {
    harness::run_console([] {
        module_fresh();
        CSharedRef<CSystemData> sd;
        sd->artUnlocks.assign(10, 0);
        sd->artUnlocks[0] = sd->artUnlocks[4] = sd->artUnlocks[9] = 1;
        sd->musicUnlocks.assign(5, 0);
        sd->cheatUnlocks.assign(5, 0);
        sd->cheatUnlocks[2] = 1;
        char text[1024];
        system_save_detail(text, sizeof text);
        EXPECT_STREQ(text, "Collectibles unlocked   20%\nART:  3/ 10\nMUSIC:  0/  5\nCHEAT:  1/  5");
        *sd = CSystemData();
        system_save_detail(text, sizeof text);
        // A fresh object has 1 unlock of 895 (414 + 428 + 53), about 0.1%, which is shown as 0%.
        // The first 27 characters are the heading with its padded percentage.
        EXPECT_EQ(std::string(text).substr(0, 27), "Collectibles unlocked    0%");
    });
}

TEST(SystemSave, ListIconIsAPictureOfItsSize) {
    const uint8_t* icon = save_icon();
    // libpng's simplified reader needs the structure zeroed and its version set before the first
    // call. The output format is chosen between the two calls because the buffer size depends on
    // it.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_memory(&image, icon, kSaveIconSize), 0) << image.message;
    EXPECT_EQ(image.width, 144u);
    EXPECT_EQ(image.height, 80u);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + 3), (std::vector<uint8_t>{230, 230, 240}));
    // Row 40, column 72 is the middle of the 144 by 80 picture; at three bytes a pixel that is
    // offset 17496.
    const size_t mid = (40 * 144 + 72) * 3;
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin() + mid, pixels.begin() + mid + 3), (std::vector<uint8_t>{250, 200, 40}));
}

// A person's road: the game asks for a save at its end, the system update
// opens the system-data save, whose flow (as scene 10 runs it) writes the
// file; a later run reads it back.
TEST(SystemSave, AGameSaveRequestEndsAsTheSystemDataFileAndReadsBack) {
    // One configuration serves all three runs, because its memory-stick folder is what carries the
    // file from the writing run to the reading ones.
    const console::RunConfig config = disc_config();
    Bytes stream;
    Bytes store;
    const auto first = save_test::run(config, [&] {
        module_fresh();
        scene_manager_reset();
        CSharedRef<CSystemData> sd;
        sd->coinBalance = 2024;
        sd->musicUnlocks[3] = 1;
        fake_game::game().lives = 3;
        settings_set_bgm_master_volume(0.5f);
        shell_request_save();
        shell_system_update();
        ASSERT_EQ(queued(), std::vector<int32_t>{10});
        CSaveFlow flow;
        flow.Start();
        // The answer is renewed before each step, as the prompt may have changed: a question gets
        // yes, anything else is acknowledged. The frame after the step lets the dialogs and the
        // save utility move on, and 900 passes bound the wait.
        for (int i = 0; i < 900 && flow.state != kFlowFinished; ++i) {
            flow.answer = flow.PromptKind() == kPromptQuestion ? kAnswerYes : kAnswerAcknowledged;
            flow.Step();
            save_test::frame();
        }
        ASSERT_EQ(flow.state, kFlowFinished);
        // The expected bytes are taken after the flow has finished and inside the run, so they
        // match the state that the save left behind.
        CArchive a;
        a.WriteObject(*sd);
        stream = a.Buffer();
        store.assign(SettingsStoreBlock, SettingsStoreBlock + kSettingsStoreSize);
    });
    ASSERT_EQ(first.end, console::RunEnd::EntryReturned) << first.message;
    // A separate run reads the file, so the bytes come from the stick and not from anything the
    // first run still held.
    const auto file = [&] {
        std::optional<Bytes> f;
        save_test::run(config, [&] { f = save_test::stored(kSaveSystemSlot); });
        return f;
    }();
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->size(), 14216u + 1744u);
    // The file is the 14216-byte settings block followed by the 1744-byte system-data stream. The
    // sum sits little-endian at 14212 and covers the bytes before it, so neither itself nor the
    // stream.
    const uint16_t sum = static_cast<uint16_t>((*file)[14212] | (*file)[14213] << 8);
    EXPECT_EQ(checksum16_check(file->data(), 14212, sum), 1);
    EXPECT_EQ(checksum16(file->data(), 14212), sum);
    EXPECT_EQ(Bytes(file->begin(), file->begin() + 14216), store);
    EXPECT_EQ(Bytes(file->begin() + 14216, file->end()), stream);
    save_test::run(config, [&] {
        module_fresh();
        CSharedRef<CSystemData> sd;
        // Differs from the 3 that was saved, so the 3 expected at the end can only come from the
        // loaded options. module_fresh has likewise cleared the coins and the music unlock.
        fake_game::game().lives = 1;
        CMsRequest req;
        req.Rearm(1);
        // The condition itself drives the request: Step() runs once before each frame, and 0 means
        // that it is done.
        ASSERT_TRUE(save_test::frames_until([&] { return req.Step() == 0; }));
        EXPECT_EQ(req.loaded, 1);
        EXPECT_EQ(sd->coinBalance, 2024u);
        EXPECT_EQ(sd->musicUnlocks[3], 1);
        EXPECT_EQ(settings_bgm_master_volume(), 0.5f);
        EXPECT_EQ(fake_game::game().lives, 3);  // the options applied to the game
    });
}

}  // namespace
