// The save scene: scene 10 saves the system data ("U000") through the
// confirmed save with its prompts on the band; a fault of the stick in the
// middle of that save shows its message and keeps the files that were there;
// scenes 11 to 16 each run their one memory-stick request.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "console/utility/savedata.h"
#include "shell/save/checksum16.h"
#include "shell/save/scenes/tests/scene_run.h"

namespace {

using namespace scenes_test;
namespace t = console::test;
using Bytes = std::vector<uint8_t>;

struct Files {
    std::optional<Bytes> u000, u001;
    bool operator==(const Files&) const = default;
};
Files files() { return {stored(kSaveSystemSlot), stored(kSaveCheckpointSlot)}; }

// Scene 10 from its request to its end, the player answering by message.
void run_scene10(std::map<int32_t, int32_t> answers) {
    player_start(std::move(answers));
    scene_request(kSceneSaveFirst);
    ASSERT_TRUE(game_frames_until([] { return !player().opened.empty() && no_scene(); }));
    player_stop();
}

TEST(SaveScene, Scene10SavesTheSystemData) {
    const auto r = run_module([] {
        SystemDataRef sd;
        sd->coinBalance = 4242;
        run_scene10({{6, 0}});  // "create new data?" yes
        EXPECT_EQ(player().opened, (std::vector<int32_t>{kSceneSaveFirst}));
        EXPECT_EQ(player().messages, (std::vector<int32_t>{6}));
        const auto file = stored(kSaveSystemSlot);
        ASSERT_TRUE(file.has_value());
        ASSERT_GT(file->size(), 14216u);
        const uint16_t sum = static_cast<uint16_t>((*file)[14212] | (*file)[14213] << 8);
        EXPECT_EQ(checksum16_check(file->data(), 14212, sum), 1);
        // The pad stays held back for a while after the scene.
        EXPECT_GT(scene_manager()->PadBlock(0), 0);
        // The next save overwrites without asking.
        sd->coinBalance = 4243;
        run_scene10({});
        EXPECT_EQ(player().messages, std::vector<int32_t>{});
        EXPECT_NE(stored(kSaveSystemSlot), file);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST(SaveScene, AFaultInTheMiddleOfTheSaveShowsItsMessageAndKeepsThePreviousFiles) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        int32_t message;  // the first message shown
    };
    const Case cases[] = {
        {"no stick", [] { t::memstick_set_present(false); }, 32},
        {"full", [] { t::savedata_inject_result(console::kSaveModeAutoSave, 0x80110383); }, 12},
        {"write-protected", [] { t::memstick_set_write_protected(true); }, 16},
        {"broken data on write", [] { t::savedata_inject_result(console::kSaveModeAutoSave, 0x80110386); }, 15},
        {"broken data found first", [] { t::savedata_inject_result(console::kSaveModeAutoLoad, 0x80110306); }, 7},
        {"access error", [] { t::savedata_inject_result(console::kSaveModeSizes, 0x80110345); }, 13},
    };
    // The player gives saving up after the fault: no to a retry or to
    // creating data, yes to going on without saving.
    const std::map<int32_t, int32_t> give_up = {{12, 1}, {14, 1}, {7, 1}, {15, 0}, {32, 1}, {17, 0}, {34, 0}};
    const console::RunConfig config = harness::test_config();
    Files before;
    auto first = run_module(
        [&] {
            run_scene10({{6, 0}});
            before = files();
        },
        config);
    ASSERT_EQ(first.end, console::RunEnd::EntryReturned) << first.message;
    ASSERT_TRUE(before.u000.has_value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = run_module(
            [&] {
                SystemDataRef sd;
                sd->coinBalance = 99;  // what the failed save would have written
                c.fault();
                run_scene10(give_up);
                ASSERT_FALSE(player().messages.empty());
                EXPECT_EQ(player().messages.front(), c.message);
                EXPECT_EQ(player().messages.back(), 35);  // saving switched off
                EXPECT_EQ(settings_auto_save(), 0);
                t::memstick_set_present(true);
                t::memstick_set_write_protected(false);
                EXPECT_EQ(files(), before);
            },
            config);
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

// The quit's automatic save onto the host's own stick folder when it cannot
// be written (its bits say read-only) or its file system fills up during the
// write: the scene shows the stick's message, the player gives saving up and
// reaches the front end, the old save stands whole and nothing written aside
// is left in the save's folder.
TEST(SaveScene, AProtectedOrFullStickShowsItsMessageAndTheQuitReachesTheFrontEnd) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const console::RunConfig&, const std::string& folder)> fault;
        int32_t message;
    };
    const Case cases[] = {
        {"read-only stick folder",
         [](const console::RunConfig& c, const std::string&) {
             fs::permissions(c.memstick_dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
         },
         16},
        {"file system full",
         [](const console::RunConfig&, const std::string& folder) {
             fs::create_symlink("/dev/full", folder + "/SAVE.DAT.NEW");
         },
         12},
    };
    const std::map<int32_t, int32_t> give_up = {{12, 1}, {17, 0}, {34, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!fs::exists("/dev/full")) continue;
        const console::RunConfig config = harness::test_config();
        const std::string folder = config.memstick_dir + "/PSP/SAVEDATA/" + kSaveProductCode + kSaveSystemSlot;
        Files before;
        auto first = run_module([&] { run_scene10({{6, 0}}); before = files(); }, config);
        ASSERT_EQ(first.end, console::RunEnd::EntryReturned) << first.message;
        ASSERT_TRUE(before.u000.has_value());
        auto r = run_module(
            [&] {
                SystemDataRef sd;
                sd->coinBalance = 99;
                sd->quitRequested = 1;  // the pause menu's quit
                c.fault(config, folder);
                player_start(give_up);
                scene_request(kSceneSaveFirst);
                game_frames_until([] { return false; }, 3000);
                ADD_FAILURE() << "the quit did not reach the front end";
            },
            config);
        EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
        const std::vector<int32_t> shown = player().messages;
        player_stop();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), c.message);
        EXPECT_EQ(shown.back(), 35);  // saving given up, auto-save off
        fs::permissions(config.memstick_dir, fs::perms::owner_all, fs::perm_options::add);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"ICON0.PNG", "PARAM.BIN", "SAVE.DAT"}));
        auto after = run_module([&] { EXPECT_EQ(files(), before); }, config);
        EXPECT_EQ(after.end, console::RunEnd::EntryReturned) << after.message;
    }
}

TEST(SaveScene, Scenes11To16RunTheirRequestWithoutAScreen) {
    struct Case {
        int32_t id, mode;
    } cases[] = {{11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 6}, {16, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto r = run_module([&] {
            CSaveScene scene;
            scene.Init(c.id);
            ASSERT_NE(scene.request, nullptr);
            EXPECT_EQ(scene.request->mode, c.mode);
            EXPECT_EQ(scene.flow, nullptr);
            EXPECT_EQ(scene.windowId, -1);
            int32_t updates = 0;
            while (scene.Update() != kSceneFinished && updates < 2000) {
                scene.Draw();
                fake_game::frame_step(0);
                ++updates;
            }
            EXPECT_LT(updates, 2000);
            EXPECT_EQ(scene.frames, updates + 1);
            scene.Terminate();
            EXPECT_EQ(scene.request, nullptr);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

}  // namespace
