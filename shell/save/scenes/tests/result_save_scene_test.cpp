// The end-of-play save scene: a play without a checkpoint goes straight to
// the results; a local play's checkpoint is given up on the stick first (with
// the memory-stick dialogue when that fails, where giving up drops the play
// and asks for the system-data save); a wireless play's checkpoint is left
// alone.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/static_areas.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"
#include "shell/save/scenes/tests/scene_run.h"

namespace {

using namespace scenes_test;
namespace t = console::test;

// A scene that ends at once; it counts its openings by id.
std::vector<int32_t> g_stub_opened;

class CStubScene : public CScene {
public:
    int32_t Update() override { return kSceneFinished; }
    void Draw() override {}
};

CScene* make_stub(int32_t id) {
    g_stub_opened.push_back(id);
    return new CStubScene;
}

// Rows 8 (results) and 10 (system-data save) stand in, so that what the
// scene asks for shows.
void stub_following_scenes() {
    g_stub_opened.clear();
    scene_factory_set(kSceneResult, make_stub);
    scene_factory_set(kSceneSaveFirst, make_stub);
}

uint8_t stick_title_used() {
    const auto file = stored(kSaveCheckpointSlot);
    if (!file.has_value() || file->size() < kCheckpointHeaderSize) return 0xFF;
    return checkpoint_record(file->data(), fake_game::kTitleIndex).used;
}

// A checkpoint of this title, saved on the stick as a game's save would.
void save_checkpoint() {
    player_start({{21, 0}});
    shell_request_save_scene();
    ASSERT_TRUE(game_frames_until([] {
        CSharedRef<CSaveContent> c;
        return no_scene() && c->state == kContentIdle && c->HasSavedCopy();
    }));
    player_stop();
    ASSERT_EQ(stick_title_used(), 1);
}

// The play ends: the system update turns the save request into scene 7.
void end_play_and_run(std::map<int32_t, int32_t> answers) {
    player_start(std::move(answers));
    shell_request_save();
    shell_system_update();
    ASSERT_EQ(scene_manager()->Request(0), kSceneResultSave);
    ASSERT_TRUE(game_frames_until([] { return !player().opened.empty() && no_scene(); }));
    player_stop();
}

TEST(ResultSaveScene, WithoutACheckpointThePlayGoesStraightToTheResults) {
    const auto r = run_module([] {
        stub_following_scenes();
        PlayRecorderRef recorder;
        recorder->Begin();
        t::keep_logs(true);
        end_play_and_run({});
        EXPECT_EQ(player().messages, std::vector<int32_t>{});
        EXPECT_EQ(g_stub_opened, (std::vector<int32_t>{kSceneResult}));
        EXPECT_FALSE(recorder->Recording());
        EXPECT_EQ(recorder->stats.playCount, 1u);  // the results were computed
        EXPECT_TRUE(t::savedata_requests().empty());
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST(ResultSaveScene, TheFirstUpdateOnlyCountsTheDelayDown) {
    const auto r = run_module([] {
        PlayRecorderRef recorder;
        recorder->Begin();
        CResultSaveScene scene;
        scene.Init();
        EXPECT_EQ(scene.state, 1);
        EXPECT_EQ(scene.delay, 1);
        EXPECT_EQ(recorder->paused, 1);
        EXPECT_EQ(scene.Update(), kSceneDraw);
        EXPECT_EQ(scene.delay, 0);
        EXPECT_EQ(scene.state, 1);
        EXPECT_TRUE(recorder->Recording());
        EXPECT_EQ(scene.Update(), kSceneDraw);
        EXPECT_EQ(scene.state, CResultSaveScene::kFinished);
        EXPECT_FALSE(recorder->Recording());
        EXPECT_EQ(scene.Update(), kSceneFinished);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST(ResultSaveScene, ALocalPlaysCheckpointIsGivenUpOrTheDialogueRuns) {
    struct Case {
        const char* what;
        int32_t play_mode_at_start;
        std::function<void()> fault;
        std::map<int32_t, int32_t> answers;
        std::vector<int32_t> messages;
        uint8_t stick_used;          // the title's record on the stick afterwards
        uint8_t image_used;          // and in the checkpoint image
        std::vector<int32_t> next;   // the scenes asked for
        uint32_t play_count;
    };
    const Case cases[] = {
        {"saved at once", 0, nullptr, {}, {}, 0, 0, {kSceneResult}, 1},
        {"wireless play: not touched", 1, nullptr, {}, {}, 1, 1, {kSceneResult}, 1},
        // No stick: told, then "continue without saving?" yes.
        {"no stick, given up", 0, [] { t::memstick_set_present(false); }, {{18, 0}}, {20, 18}, 1, 1,
         {kSceneSaveFirst}, 0},
        // "Continue without saving?" no: the retry finds the stick back.
        {"no stick, retried", 0, [] { t::memstick_set_present(false); }, {{18, 1}}, {20, 18}, 0, 0, {kSceneResult},
         1},
        {"write-protected, given up", 0, [] { t::memstick_set_write_protected(true); }, {{18, 0}}, {16, 18}, 1, 1,
         {kSceneSaveFirst}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = run_module([&] {
            save_checkpoint();
            stub_following_scenes();
            PlayRecorderRef recorder;
            recorder->Begin();
            recorder->playModeAtStart = c.play_mode_at_start;
            if (c.fault) c.fault();
            player_start(c.answers);
            // By the question whether to go on without saving the stick is usable again.
            player().on_message = [](int32_t message) {
                if (message != 18) return;
                t::memstick_set_present(true);
                t::memstick_set_write_protected(false);
            };
            shell_request_save();
            shell_system_update();
            ASSERT_TRUE(game_frames_until([&] { return !player().opened.empty() && no_scene(); }));
            player_stop();
            EXPECT_EQ(player().messages, c.messages);
            EXPECT_EQ(stick_title_used(), c.stick_used);
            EXPECT_EQ(checkpoint_record(CheckpointBlock, fake_game::kTitleIndex).used, c.image_used);
            EXPECT_EQ(g_stub_opened, c.next);
            EXPECT_FALSE(recorder->Recording());
            EXPECT_EQ(recorder->stats.playCount, c.play_count);
            EXPECT_EQ(ms_stick_flag(), 0);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

// Creating new data after the stick's file was found damaged saves the
// checkpoint: the play then ends with its results, not as given up.
TEST(ResultSaveScene, NewDataCreatedAfterADamagedFileCountsAsSaved) {
    const auto r = run_module([] {
        save_checkpoint();
        stub_following_scenes();
        PlayRecorderRef recorder;
        recorder->Begin();
        t::savedata_inject_result(console::kSaveModeSizes, 0x80110306);  // broken data found by the probe
        player_start({{22, 0}});
        shell_request_save();
        shell_system_update();
        ASSERT_TRUE(game_frames_until([] { return !player().opened.empty() && no_scene(); }));
        player_stop();
        EXPECT_EQ(player().messages, (std::vector<int32_t>{22}));
        EXPECT_EQ(stick_title_used(), 0);
        EXPECT_EQ(g_stub_opened, (std::vector<int32_t>{kSceneResult}));
        EXPECT_EQ(recorder->stats.playCount, 1u);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// At the end of a play the stick's checkpoint data are found damaged (their
// side file), the player asks for new data and the stick, protected, cannot
// take them: the protected stick is told and the play is given up from
// there, instead of the probe finding the damage again and asking again.
TEST(ResultSaveScene, NewDataThatCannotBeMadeTellTheFaultInsteadOfAskingAgain) {
    const console::RunConfig config = harness::test_config();
    const auto r = run_module(
        [&] {
            save_checkpoint();
            {
                std::fstream f(config.memstick_dir + "/PSP/SAVEDATA/" + kSaveProductCode + kSaveCheckpointSlot + "/" +
                                   t::kSaveDataSideFile,
                               std::ios::in | std::ios::out | std::ios::binary);
                ASSERT_TRUE(f.good());
                f.seekp(100);
                f.put('\x5A');
            }
            stub_following_scenes();
            PlayRecorderRef recorder;
            recorder->Begin();
            t::memstick_set_write_protected(true);
            // "Damaged, create new data?" yes; "protected" acknowledged;
            // "continue without saving?" yes.
            player_start({{22, 0}, {18, 0}});
            shell_request_save();
            shell_system_update();
            ASSERT_TRUE(game_frames_until([] { return !player().opened.empty() && no_scene(); }));
            player_stop();
            EXPECT_EQ(player().messages, (std::vector<int32_t>{22, 16, 18}));
            t::memstick_set_write_protected(false);
            EXPECT_EQ(stick_title_used(), 1) << "the stick's file is as it was";
            EXPECT_EQ(g_stub_opened, (std::vector<int32_t>{kSceneSaveFirst}));
            EXPECT_EQ(recorder->stats.playCount, 0u);
        },
        config);
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

}  // namespace
