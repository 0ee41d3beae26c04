// The module's end-of-play step runs in place of the shell's: a save request
// turns into the right scene (or none), the mark is cleared, pad 0 is held
// back, and the session begins again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/fennimor/interfaces/system_update.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/save/system_update.h"
#include "shell/shell_reset.h"
#include "testing/harness/program_symbols.h"
#include "testing/harness/run_console.h"

namespace {

// Reads the queue from the front up to the first empty slot, marked by -1, or up to its full size.
// With no scene manager the list is empty.
std::vector<int32_t> queued() {
    std::vector<int32_t> q;
    if (scene_manager() == nullptr) return q;
    for (int i = 0; i < kSceneQueueSize && scene_manager()->Request(i) != -1; ++i) q.push_back(scene_manager()->Request(i));
    return q;
}

void run_on_disc(const std::function<void()>& body) {
    // The body runs inside a console with the test disc. Any end other than a plain return, such
    // as a stop partway through the body, fails the test with the run's message.
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    const console::RunResult r = harness::run_console(c, body);
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST(FennimorSystemUpdate, ASaveRequestTurnsIntoTheRightScene) {
    struct Case {
        const char* name;
        bool requested, recording, auto_save;
        int32_t sharing;
        std::vector<int32_t> scenes;
        int32_t pad_block;
    };
    // A running recording decides first (scene 7), then the auto-save setting (scene 10). With
    // neither, no scene is queued but pad 0 is still held for 30. Game sharing takes scene 25 and
    // leaves the pad free. Without a request, recording and auto-save count for nothing.
    const Case cases[] = {
        {"a play with an unlock", true, true, true, 0, {7}, 30},
        {"settings to save", true, false, true, 0, {10}, 30},
        {"nothing to save", true, false, false, 0, {}, 30},
        {"game-sharing copy", true, true, true, 1, {25}, 0},
        {"no request", false, true, true, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_on_disc([&] {
            // Neither a scene nor a save request from before may count towards this case.
            scene_manager_reset();
            shell_clear_save_request();
            CSharedRef<CSystemData> sd;
            sd->gameSharing = c.sharing;
            // Starting from 0 makes the 3 expected at the end prove that the update set it.
            sd->playMode = 0;
            settings_set_auto_save(c.auto_save ? 1 : 0);
            EXPECT_EQ(fennimor::settings_save_pending(), c.auto_save ? 1 : 0);
            PlayRecorderRef recorder;
            if (c.recording) recorder->Begin();
            if (c.requested) shell_request_save();
            shell_system_update();
            EXPECT_EQ(queued(), c.scenes);
            EXPECT_EQ(scene_manager() != nullptr ? scene_manager()->PadBlock(0) : 0, c.pad_block);
            if (c.sharing == 1) {
                EXPECT_FALSE(recorder->Recording());  // no results
            }
            // The last two checks hold for every case: the session begins again even when no save
            // was requested.
            EXPECT_EQ(shell_save_requested(), 0);
            EXPECT_EQ(sd->playMode, 3);  // the session began again
        });
    }
}

TEST(FennimorSystemUpdate, TheModulesVersionIsTheOneLinked) {
    // A weak default satisfies the linker by itself, so a build can lose the module's definition
    // without a link error. The symbol's type tells which one was taken.
    const std::string symbols = harness::program_symbols();
    ASSERT_FALSE(symbols.empty()) << "nm could not be run";
    EXPECT_EQ(harness::symbol_type(symbols, "shell_system_update()"), 'T')
        << "the module's strong definition, not the shell's weak default (W)";
}

}  // namespace
