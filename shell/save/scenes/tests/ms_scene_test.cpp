// The memory-stick scene: a checkpoint save that fails for want of a stick
// explains the error and, when the player goes on without saving, puts the
// block of the last successful save back into the checkpoint image and
// switches the automatic save off; the state table's roads for the results
// of each request; the cursor and its pad bits on both displays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "shell/graphics/text/message_manager.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/static_areas.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/system_update.h"
#include "shell/save/scenes/save_prompt.h"
#include "shell/save/scenes/tests/scene_run.h"
#include "tools/testdisc/mes_writer.h"

namespace {

using namespace scenes_test;
namespace t = console::test;

// This title's block as the checkpoint image holds it.
std::vector<uint8_t> image_block() {
    const CheckpointRecord r = checkpoint_record(CheckpointBlock, fake_game::kTitleIndex);
    if (r.used == 0 || r.size == 0) return {};
    return {CheckpointBlock + r.offset, CheckpointBlock + r.offset + r.size};
}

TEST(MsScene, NoStickGoingOnWithoutSavingRestoresTheLastSavedBlockAndSwitchesAutoSaveOff) {
    const auto r = run_module([] {
        // A first checkpoint save finds no file on the stick: it makes the
        // file without asking, and no memory-stick scene opens.
        fake_game::game().playerScore[0] = 1111;
        player_start({});
        shell_request_save_scene();
        ASSERT_EQ(scene_manager()->Request(0), 11);
        ASSERT_TRUE(game_frames_until([] {
            CSharedRef<CSaveContent> c;
            return no_scene() && c->state == kContentIdle && c->HasSavedCopy();
        }));
        player_stop();
        EXPECT_EQ(player().opened, (std::vector<int32_t>{11}));
        EXPECT_TRUE(player().messages.empty());
        const std::vector<uint8_t> saved = image_block();
        ASSERT_FALSE(saved.empty());
        const auto file = stored(kSaveCheckpointSlot);
        ASSERT_TRUE(file.has_value());

        // The game goes on; the next save finds no stick.
        fake_game::game().playerScore[0] = 2222;
        t::memstick_set_present(false);
        player_start({{17, 0}, {34, 0}});
        shell_request_save_scene();
        ASSERT_TRUE(game_frames_until([] {
            CSharedRef<CSaveContent> c;
            return player().opened.size() >= 2 && no_scene() && c->state == kContentIdle && c->result == 0;
        }));
        player_stop();
        EXPECT_EQ(player().opened, (std::vector<int32_t>{11, 17}));
        EXPECT_EQ(player().content_result_at_ms, 4);
        // "No stick" acknowledged, "give up?" yes, "really?" yes, "auto-save off" acknowledged.
        EXPECT_EQ(player().messages, (std::vector<int32_t>{20, 17, 34, 35}));
        EXPECT_EQ(settings_auto_save(), 0);
        EXPECT_EQ(image_block(), saved);
        EXPECT_EQ(checkpoint_image_whole(CheckpointBlock, kCheckpointBlockSize, false), true);
        // The game resumes: its frames run and no scene opens again.
        const int32_t before = fake_game::frames_run();
        fake_game::frame_step(0);
        EXPECT_EQ(fake_game::frames_run(), before + 1);
        EXPECT_TRUE(no_scene());
        // Nothing reached the stick.
        t::memstick_set_present(true);
        EXPECT_EQ(stored(kSaveCheckpointSlot), file);
        // With auto-save off no checkpoint save is asked for any more.
        shell_request_save_scene();
        EXPECT_EQ(scene_manager()->Request(0), -1);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// Whether message `number` of a save prompts' slot says `words`.
bool message_says(int32_t slot, int32_t number, const std::string& words) {
    CSharedRef<CMessageManager> mm;
    const uint16_t* codes = mm->Codes(slot, number);
    if (codes == nullptr) return false;
    std::vector<uint16_t> text;
    // A line break counts as a blank.
    for (const uint16_t* c = codes; *c != 0xFFFF && text.size() < 512; ++c) text.push_back(*c == 0xFFFE ? 0xFFFD : *c);
    std::vector<uint16_t> want = testdisc::mes_codes(words);
    want.pop_back();  // its end code
    return std::search(text.begin(), text.end(), want.begin(), want.end()) != text.end();
}

// A checkpoint file damaged on the stick: the next checkpoint save finds it
// broken and the memory-stick scene asks to create new data with the
// damaged-data message, whose text on the test disc says so (on both
// displays' files), as every fault message of the save screens says its own.
TEST(MsScene, ADamagedCheckpointFileAsksToCreateNewDataWithTheDamagedDataMessage) {
    const console::RunConfig config = harness::test_config();
    const auto r = run_module(
        [&] {
            player_start({{21, 0}});
            shell_request_save_scene();
            ASSERT_TRUE(game_frames_until([] {
                CSharedRef<CSaveContent> c;
                return no_scene() && c->state == kContentIdle && c->HasSavedCopy();
            }));
            player_stop();
            ASSERT_TRUE(stored(kSaveCheckpointSlot).has_value());
            {
                std::fstream f(config.memstick_dir + "/PSP/SAVEDATA/" + kSaveProductCode + kSaveCheckpointSlot + "/" +
                                   kSaveFileName,
                               std::ios::in | std::ios::out | std::ios::binary);
                ASSERT_TRUE(f.good());
                f.seekp(900);
                f.put('\x5A');
            }
            fake_game::game().playerScore[0] = 3333;
            player_start({{22, 0}});
            shell_request_save_scene();
            ASSERT_TRUE(game_frames_until([] {
                CSharedRef<CSaveContent> c;
                return player().opened.size() >= 2 && no_scene() && c->state == kContentIdle && c->result == 0;
            }));
            player_stop();
            EXPECT_EQ(player().content_result_at_ms, 9);
            EXPECT_EQ(player().messages, std::vector<int32_t>{22});
            const auto file = stored(kSaveCheckpointSlot);
            ASSERT_TRUE(file.has_value());
            EXPECT_TRUE(checkpoint_image_whole(file->data(), file->size(), true));

            // What the fault messages of the three save screens say.
            const std::pair<int32_t, const char*> says[] = {
                {1, "No memory stick"}, {20, "No memory stick"}, {32, "No memory stick"},
                {7, "damaged"},         {22, "damaged"},         {6, "no system data"},
                {21, "no data"},        {12, "free space"},      {23, "free space"},
                {16, "protected"},      {14, "removed"},         {24, "removed"},
                {13, "could not be read"}, {35, "Auto-save is now off"},
            };
            for (const auto& [number, words] : says) {
                EXPECT_TRUE(message_says(kSaveMesSlot, number, words)) << number;
                // The rotated display's file breaks its lines elsewhere.
                const std::string first_word = std::string(words).substr(0, std::string(words).find(' '));
                EXPECT_TRUE(message_says(kSaveMesSlotRotated, number, first_word)) << number;
            }
        },
        config);
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// The dialogue's roads from each error of the save content: what the player
// is told and asked, and whether the checkpoint reaches the stick in the end.
TEST(MsScene, EachErrorLeadsToItsMessagesAndEndsStoredOrGivenUp) {
    struct Case {
        const char* what;
        int32_t result;
        bool stick_inserted_meanwhile;
        std::map<int32_t, int32_t> answers;
        std::vector<int32_t> messages;
        bool stored;
    };
    const Case cases[] = {
        {"write-protected, given up", 7, false, {{17, 0}, {34, 0}}, {16, 17, 34, 35}, false},
        // The stick holds no file yet: the retry's probe asks to create one.
        {"access error, retried", 8, false, {{17, 1}, {21, 0}}, {13, 17, 21}, true},
        {"removed, retried at once", 5, false, {{24, 0}, {21, 0}}, {24, 21}, true},
        {"other error, retried", -1, false, {{25, 1}, {21, 0}}, {25, 21}, true},
        {"broken data, new data created", 9, false, {{22, 0}}, {22}, true},
        {"no data, declined and given up", 10, false, {{21, 1}, {17, 0}, {34, 0}}, {21, 17, 34, 35}, false},
        {"a stick went in meanwhile, retried", 4, true, {{33, 0}, {21, 0}}, {33, 21}, true},
        {"a stick went in meanwhile, declined", 4, true, {{33, 1}, {34, 0}}, {33, 34, 35}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = run_module([&] {
            // The image a failed checkpoint save left behind.
            CSharedRef<CSaveContent> content;
            content->BuildImage();
            content->result = c.result;
            if (c.stick_inserted_meanwhile) save_util_state.stickFlags |= 1;
            player_start(c.answers);
            scene_request(kSceneMs);
            // The last answer of the give-up roads is the acknowledgement of 35.
            ASSERT_TRUE(game_frames_until([&] { return !player().opened.empty() && no_scene() && content->result == 0; }));
            player_stop();
            EXPECT_EQ(player().messages, c.messages);
            EXPECT_EQ(stored(kSaveCheckpointSlot).has_value(), c.stored);
            EXPECT_EQ(settings_auto_save(), c.stored || c.messages.back() != 35 ? 1 : 0);
            EXPECT_EQ(ms_stick_flag(), 0);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

// A checkpoint save onto a stick with no checkpoint data yet, which cannot
// take new ones: "no data, create?" yes, the making fails, and the dialogue
// tells the stick's fault as a failed save's is told, instead of asking to
// create the data again; the player goes on without saving.
TEST(MsScene, NewDataThatCannotBeMadeTellTheFaultInsteadOfAskingAgain) {
    struct Case {
        const char* what;
        std::function<void()> fault;
        std::vector<int32_t> messages;
    };
    const Case cases[] = {
        {"write-protected", [] { t::memstick_set_write_protected(true); }, {21, 16, 17, 34, 35}},
        // "Delete other data?" no.
        {"full", [] { t::savedata_inject_result(console::kSaveModeSave, 0x80110383); }, {21, 23, 17, 34, 35}},
        {"access error", [] { t::savedata_inject_result(console::kSaveModeSave, 0x80110385); }, {21, 13, 17, 34, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = run_module([&] {
            CSharedRef<CSaveContent> content;
            content->BuildImage();
            content->result = 10;
            c.fault();
            player_start({{21, 0}, {17, 0}, {34, 0}});
            scene_request(kSceneMs);
            ASSERT_TRUE(game_frames_until([&] { return !player().opened.empty() && no_scene() && content->result == 0; }));
            player_stop();
            EXPECT_EQ(player().messages, c.messages);
            t::memstick_set_write_protected(false);
            EXPECT_FALSE(stored(kSaveCheckpointSlot).has_value());
            EXPECT_EQ(settings_auto_save(), 0);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

// The cursor starts on the second answer; on the rotated display the texts
// come from the second message file and the cursor moves with up and down.
TEST(MsScene, SetUpFollowsTheDisplay) {
    struct Case {
        int32_t rotated;
        int32_t slot, previous, next;
    } cases[] = {{0, 2, 0x8, 0x4}, {1, 3, 0x1, 0x2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotated);
        const auto r = run_module([&] {
            CSharedRef<CWindowMng> wm;
            *wm->RotatedFlag() = c.rotated;
            CSharedRef<CSaveContent> content;
            content->result = 4;
            CMsScene scene;
            EXPECT_EQ(scene.Update(), kSceneDraw);  // nothing before the first Draw
            EXPECT_EQ(scene.messageSlot, -1);
            scene.Draw();
            EXPECT_EQ(scene.Update(), kSceneDraw);
            EXPECT_EQ(scene.messageSlot, c.slot);
            EXPECT_EQ(scene.choice.previousMask, c.previous);
            EXPECT_EQ(scene.choice.nextMask, c.next);
            EXPECT_EQ(scene.choice.cursor, 1);
            EXPECT_EQ(scene.choice.result, 2);
            EXPECT_EQ(scene.band.orientation, c.rotated);
            // The band opens over five updates, then the error is shown.
            for (int i = 0; i < 5; ++i) scene.Update();
            EXPECT_EQ(scene.state, 2);
            EXPECT_TRUE(scene.BandOpen());
            scene.Terminate();
            EXPECT_EQ(content->result, 0);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

}  // namespace
