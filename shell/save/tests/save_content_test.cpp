// The save content: the checkpoint image it builds and loads, the saved copy,
// the resume of a checkpoint, and its per-frame state machine over the
// console's save-data utility (verify, save, load, delete, failures that ask
// for the memory-stick scene).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "console/kernel/kernel_testhooks.h"
#include "console/utility/savedata.h"
#include "console/utility/savedata_testhooks.h"
#include "shell/graphics/option_menu.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/power/callback_hold.h"
#include "shell/platform/power/power_control.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/checksum16.h"
#include "shell/save/ms_request.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"
#include "shell/save/tests/save_run.h"
#include "testing/fake_game/fake_game.h"

namespace {

using save_test::Bytes;
using save_test::frame;
using save_test::frames_until;
namespace t = console::test;

constexpr int kTitle = fake_game::kTitleIndex;
constexpr int32_t kBlock = fake_game::kSaveBlockSize;

std::vector<int32_t> g_scenes;  // scenes the save content asked for
void note_scene(int32_t id) { g_scenes.push_back(id); }

// A fresh module state: the fake game attached, an empty checkpoint, the
// save content as constructed and its scene requests noted.
CSaveContent& fresh() {
    fake_game::reset();
    game_interface_attach();
    std::memset(CheckpointBlock, 0, kCheckpointBlockSize);
    std::memset(SaveDataBuffer, 0, kSaveDataBufferSize);
    save_content_reset();
    save_content_set_scene_request(note_scene);
    g_scenes.clear();
    save_content_update();  // the unit takes its reference: the object lives from here
    return *CSharedInstance<CSaveContent>::Existing();
}

Bytes block_bytes(CSaveContent& sc) { return Bytes(sc.block->Bytes(), sc.block->Bytes() + sc.BlockSize()); }
Bytes checkpoint() { return Bytes(CheckpointBlock, CheckpointBlock + kCheckpointBlockSize); }

// A checkpoint image holding blocks of the given titles and sizes, packed
// from 844, each block's bytes its title number plus its index.
Bytes image_with(const std::vector<std::pair<int, int32_t>>& blocks) {
    Bytes im(kCheckpointFileMax, 0);
    int32_t total = 844;
    for (int title = 0; title < kCheckpointTitles; ++title) {
        int32_t size = 0;
        for (const auto& [bt, bs] : blocks)
            if (bt == title) size = bs;
        checkpoint_set_record(im.data(), title, {static_cast<uint8_t>(size > 0), total, size, 1});
        for (int32_t i = 0; i < size; ++i) im[total + i] = static_cast<uint8_t>(title + i);
        total += size;
    }
    checkpoint_set_total(im.data(), total);
    checkpoint_refresh_checksum(im.data());
    return im;
}

TEST(SaveContent, BuildImageOfTheOnlyTitle) {
    harness::run_console([] {
        CSaveContent& sc = fresh();
        fake_game::game().playerScore[0] = 0x00123456;
        fake_game::game().stage = 5;
        settings_set_game_level(1);
        sc.BuildImage();
        const Bytes im = checkpoint();
        EXPECT_EQ(checkpoint_total(im.data()), 844 + kBlock);
        for (int title = 0; title < kCheckpointTitles; ++title) {
            SCOPED_TRACE(title);
            const CheckpointRecord r = checkpoint_record(im.data(), title);
            EXPECT_GE(r.offset, 844);
            EXPECT_EQ(r.size, title == kTitle ? kBlock : 0);
            EXPECT_EQ(r.used, title == kTitle ? 1 : 0);
        }
        const CheckpointRecord own = checkpoint_record(im.data(), kTitle);
        EXPECT_EQ(own.offset, 844);
        EXPECT_EQ(own.level, 1);
        EXPECT_EQ(im[844 + 8], 5);  // the stage, stored by the block
        EXPECT_EQ(Bytes(im.begin() + 844, im.begin() + 844 + kBlock), block_bytes(sc));
        EXPECT_EQ(checkpoint_checksum(im.data()), checksum16(im.data() + 844, kBlock));
        EXPECT_EQ(Bytes(im.begin(), im.begin() + 844), Bytes(sc.header, sc.header + 844));
    });
}

TEST(SaveContent, BuildImageKeepsOtherTitlesAndPacksThem) {
    harness::run_console([] {
        CSaveContent& sc = fresh();
        Bytes old = image_with({{2, 40}, {9, 24}});
        CheckpointRecord r9 = checkpoint_record(old.data(), 9);
        r9.used = 0;  // a block whose title gave it up keeps its bytes and its flag
        checkpoint_set_record(old.data(), 9, r9);
        for (int j = 0; j < 7; ++j) checkpoint_set_row_value(old.data(), 2, j, 100 + j);
        std::memcpy(CheckpointBlock, old.data(), old.size());
        sc.LoadImage(CheckpointBlock);
        CSharedRef<CSystemData> sd;
        sd->gameLevel = 2;
        for (int j = 0; j < 7; ++j) sd->customOptions[kTitle][j] = 70 + j;
        sc.BuildImage();
        const Bytes im = checkpoint();
        const CheckpointRecord r2 = checkpoint_record(im.data(), 2), r7 = checkpoint_record(im.data(), kTitle),
                               n9 = checkpoint_record(im.data(), 9);
        EXPECT_EQ(r2.offset, 844);
        EXPECT_EQ(r7.offset, 844 + 40);
        EXPECT_EQ(n9.offset, 844 + 40 + kBlock);
        EXPECT_EQ(r2.used, 1);
        EXPECT_EQ(n9.used, 0);
        EXPECT_EQ(checkpoint_total(im.data()), 844 + 40 + kBlock + 24);
        EXPECT_EQ(Bytes(im.begin() + 844, im.begin() + 884), Bytes(old.begin() + 844, old.begin() + 884));
        EXPECT_EQ(Bytes(im.begin() + n9.offset, im.begin() + n9.offset + 24),
                  Bytes(old.begin() + r9.offset, old.begin() + r9.offset + 24));
        for (int j = 0; j < 7; ++j) {
            EXPECT_EQ(checkpoint_row_value(im.data(), 2, j), 100 + j);
            EXPECT_EQ(checkpoint_row_value(im.data(), kTitle, j), 70 + j);
        }
        EXPECT_TRUE(checkpoint_image_whole(im.data(), im.size(), true));

        // Loading the image back gives the same header and block.
        const Bytes block = block_bytes(sc);
        CSaveContent other;
        other.LoadImage(CheckpointBlock);
        EXPECT_EQ(Bytes(other.header, other.header + 844), Bytes(im.begin(), im.begin() + 844));
        EXPECT_EQ(Bytes(other.block->Bytes(), other.block->Bytes() + kBlock), block);
    });
}

TEST(SaveContent, LoadImageTakesOnlyABlockThatFitsTheModuleAndTheFile) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
        bool header_taken;
        bool block_taken;
    };
    const Case cases[] = {
        {"the title's block", [](Bytes&) {}, true, true},
        {"record not used", [](Bytes& im) { im[kTitle * 16] = 0; }, true, false},
        {"another size", [](Bytes& im) { checkpoint_set_record(im.data(), kTitle, {1, 844, kBlock - 1, 1}); }, true,
         false},
        // A stale checksum is no reason to drop what the hand-over carried.
        {"checksum stale", [](Bytes& im) { im[844] ^= 1; }, true, true},
        {"total above 4096", [](Bytes& im) { checkpoint_set_total(im.data(), 5000); }, false, false},
        {"block past the end",
         [](Bytes& im) {
             checkpoint_set_record(im.data(), kTitle, {1, 4050, kBlock, 1});
             checkpoint_set_total(im.data(), 4096);
         },
         false, false},
        {"block inside the header", [](Bytes& im) { checkpoint_set_record(im.data(), kTitle, {1, 100, kBlock, 1}); },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::run_console([&] {
            CSaveContent& sc = fresh();
            Bytes im = image_with({{kTitle, kBlock}, {3, 10}});
            c.change(im);
            std::memcpy(CheckpointBlock, im.data(), im.size());
            const Bytes initial(kBlock, 0);  // a new block's bytes
            sc.LoadImage(CheckpointBlock);
            const Bytes empty(844, 0);
            EXPECT_EQ(Bytes(sc.header, sc.header + 844), c.header_taken ? Bytes(im.begin(), im.begin() + 844) : empty);
            const CheckpointRecord r = checkpoint_record(im.data(), kTitle);
            EXPECT_EQ(block_bytes(sc), c.block_taken ? Bytes(im.begin() + r.offset, im.begin() + r.offset + kBlock)
                                                     : initial);
            // Whatever was taken, the slot writes back only inside the file.
            sc.WriteSlot();
            EXPECT_TRUE(checkpoint_image_whole(CheckpointBlock, kCheckpointBlockSize, true));
        });
    }
}

TEST(SaveContent, SavedCopyCommitsTheLastSavedBlock) {
    harness::run_console([] {
        CSaveContent& sc = fresh();
        fake_game::game().stage = 3;
        sc.BuildImage();
        sc.KeepSavedCopy();
        ASSERT_TRUE(sc.HasSavedCopy());
        const Bytes saved = checkpoint();
        fake_game::game().stage = 9;
        sc.BuildImage();  // a later image that was never saved
        sc.MarkSlotUnused();
        sc.CommitSavedCopy();
        EXPECT_EQ(sc.TitleSlotUsed(), 1);
        EXPECT_EQ(checkpoint(), saved);
        // Without a saved copy the commit only gives the slot up.
        sc.MarkSlotUnused();
        sc.KeepSavedCopy();
        EXPECT_FALSE(sc.HasSavedCopy());
        sc.header[kTitle * 16] = 1;
        sc.CommitSavedCopy();
        EXPECT_EQ(sc.TitleSlotUsed(), 0);
    });
}

TEST(SaveContent, RequestTypeOfEachState) {
    CSaveContent sc;
    const std::pair<int32_t, int32_t> cases[] = {{0, 12}, {1, 1}, {2, 0}, {3, 0}, {4, 9}, {5, 0}, {6, 12}, {-1, 12}};
    for (const auto& [state, type] : cases) {
        sc.state = state;
        EXPECT_EQ(sc.RequestType(), type) << state;
    }
}

TEST(SaveContent, ProcessResumesOnceUntilResetMode) {
    harness::run_console([] {
        CSaveContent& sc = fresh();
        Bytes im = image_with({{kTitle, kBlock}});
        checkpoint_set_record(im.data(), kTitle, {1, 844, kBlock, 2});  // saved at the custom level
        for (int j = 0; j < 7; ++j) checkpoint_set_row_value(im.data(), kTitle, j, 50 + j);
        im[844 + 9] = 2;  // lives the block puts into effect
        std::memcpy(CheckpointBlock, im.data(), im.size());
        sc.LoadImage(CheckpointBlock);
        settings_set_game_level(0);
        fake_game::game().inPlay = 1;
        fake_game::game().lives = 4;
        CSharedRef<CSystemData> sd;
        save_content_process();
        EXPECT_EQ(save_content_is_dirty(), 1);
        EXPECT_EQ(sc.resumeLevel, 0);
        EXPECT_EQ(settings_game_level(), 2);
        EXPECT_EQ(fake_game::game().lives, 2);
        // Column 2 of title 7 is the game's save-status answer.
        const int32_t want[7] = {50, 51, 1, 53, 54, 55, 56};
        for (int j = 0; j < 7; ++j) EXPECT_EQ(sd->customOptions[kTitle][j], want[j]) << j;
        fake_game::game().lives = 4;
        sd->customOptions[kTitle][0] = -1;
        save_content_clear();
        save_content_process();  // only the changed byte again
        EXPECT_EQ(save_content_is_dirty(), 1);
        EXPECT_EQ(fake_game::game().lives, 4);
        EXPECT_EQ(sd->customOptions[kTitle][0], -1);
        sc.ResetMode();
        EXPECT_EQ(save_content_is_dirty(), 0);
        save_content_process();
        EXPECT_EQ(fake_game::game().lives, 2);
    });
}

// The header's level byte and option row lie outside the file's checksum:
// each is checked against its range before Process applies it. The fake
// game's categories: index 0 has 4 values, index 1 has 5, index 2 (this
// title's special column) 2; indices 3 to 6 are no category's.
TEST(SaveContent, ProcessAppliesOnlyALevelAndOptionValuesInTheirRanges) {
    struct Case {
        const char* name;
        uint8_t level;
        int32_t row[7];
        int32_t want_level;
        int32_t want_row[7];  // the system data's row afterwards
    };
    const Case cases[] = {
        {"all in range", 2, {3, 4, 0, 9, 9, 9, 9}, 2, {3, 4, 1, 9, 9, 9, 9}},
        {"nothing chosen", 2, {-1, -1, 0, -1, 0, 0, 0}, 2, {-1, -1, 1, -1, 0, 0, 0}},
        {"values past the counts", 2, {4, 5, 7, 1, 1, 1, 1}, 2, {10, 11, 1, 1, 1, 1, 1}},
        {"negative values", 2, {-2, -100, 0, 0, 0, 0, 0}, 2, {10, 11, 1, 0, 0, 0, 0}},
        {"level past custom", 3, {0, 0, 0, 0, 0, 0, 0}, 1, {10, 11, 12, 13, 14, 15, 16}},
        {"level 255", 255, {0, 0, 0, 0, 0, 0, 0}, 1, {10, 11, 12, 13, 14, 15, 16}},
        {"hard", 1, {0, 0, 0, 0, 0, 0, 0}, 1, {10, 11, 12, 13, 14, 15, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::run_console([&] {
            CSaveContent& sc = fresh();
            save_content_set_option_check(option_value_in_range);
            Bytes im = image_with({{kTitle, kBlock}});
            checkpoint_set_record(im.data(), kTitle, {1, 844, kBlock, c.level});
            for (int j = 0; j < 7; ++j) checkpoint_set_row_value(im.data(), kTitle, j, c.row[j]);
            std::memcpy(CheckpointBlock, im.data(), im.size());
            sc.LoadImage(CheckpointBlock);
            settings_set_game_level(1);
            fake_game::game().inPlay = 1;
            CSharedRef<CSystemData> sd;
            for (int j = 0; j < 7; ++j) sd->customOptions[kTitle][j] = 10 + j;
            save_content_process();
            EXPECT_EQ(settings_game_level(), c.want_level);
            for (int j = 0; j < 7; ++j) EXPECT_EQ(sd->customOptions[kTitle][j], c.want_row[j]) << j;
        });
    }
}

// Writes an image as the stick's U001 through the utility, as a save would.
void store_checkpoint_file(const Bytes& image) {
    checkpoint_load_prepare();
    savedata_set_operation(console::kSaveModeAutoSave);
    savedata_set_titles(kSaveProductTitle, "CHECKPOINT DATA", "");
    static uint8_t icon[8] = {0x89, 'P', 'N', 'G'};
    savedata_set_icon0(icon, sizeof icon);
    savedata_set_data(image.data(), static_cast<uint32_t>(image.size()));
    ASSERT_EQ(savedata_start(), 0);
    ASSERT_TRUE(frames_until([] { return savedata_status() == 0; }));
    ASSERT_EQ(savedata_result(), 0);
}

// A checkpoint request as scenes 11 to 13 run it: stepped once a frame until
// it has finished, then frames until the save content is idle too.
bool run_to_end(CMsRequest& req, CSaveContent& sc) {
    bool finished = false;
    return frames_until([&] {
        if (!finished) finished = req.Step() == 0;
        return finished && sc.state == kContentIdle;
    });
}

TEST(SaveContent, SaveVerifiesTheStickThenWritesTheImageUnderThePowerLock) {
    harness::run_console([] {
        savedata_init();
        CSaveContent& sc = fresh();
        CSharedRef<CSystemData> sd;
        sd->playMode = 0;
        // The header in force knows the other title's block (from the hand-over).
        const Bytes old = image_with({{3, 12}});
        store_checkpoint_file(old);
        std::memcpy(CheckpointBlock, old.data(), old.size());
        sc.LoadImage(CheckpointBlock);
        fake_game::game().stage = 6;
        t::keep_logs(true);
        CMsRequest req;
        req.Rearm(2);
        EXPECT_EQ(req.Step(), 1);
        EXPECT_EQ(sc.state, kContentVerifying);
        EXPECT_EQ(sc.busy, 1);
        EXPECT_EQ(callbacks_held(), 1);
        ASSERT_TRUE(frames_until([&] { return req.Step() == 0; }));
        ASSERT_TRUE(frames_until([&] { return sc.state == kContentIdle; }));
        EXPECT_EQ(sc.result, 0);
        EXPECT_EQ(sc.busy, 0);
        EXPECT_EQ(callbacks_held(), 0);
        EXPECT_TRUE(sc.HasSavedCopy());
        const auto file = save_test::stored(kSaveCheckpointSlot);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(*file, checkpoint());
        EXPECT_TRUE(checkpoint_image_whole(file->data(), file->size(), true));
        EXPECT_EQ(checkpoint_record(file->data(), 3).size, 12);  // the other title's block stays
        EXPECT_EQ((*file)[checkpoint_record(file->data(), kTitle).offset + 8], 6);
        // A verifying load, then the save; the lock taken and given back once.
        const auto reqs = t::savedata_requests();
        ASSERT_EQ(reqs.size(), 2u);
        EXPECT_EQ(reqs[0].mode, console::kSaveModeAutoLoad);
        EXPECT_EQ(reqs[1].mode, console::kSaveModeAutoSave);
        EXPECT_EQ(reqs[1].save_name, "U001");
        EXPECT_EQ(t::power_calls(), (std::vector<std::string>{"lock 0", "unlock 0"}));
        EXPECT_TRUE(g_scenes.empty());
    });
}

TEST(SaveContent, AFailedCheckpointSaveKeepsTheFileAndAsksForTheStickSceneUntilCleared) {
    struct Case {
        const char* name;
        std::function<void()> fault;  // before the request
        std::function<void()> during;  // once the save itself runs
        int32_t result;
    };
    const Case cases[] = {
        {"no stick", [] { t::memstick_set_present(false); }, nullptr, 4},
        {"removed during the save", nullptr, [] { t::memstick_remove(); }, 5},
        {"full", [] { t::savedata_inject_result(console::kSaveModeAutoSave, 0x80110383); }, nullptr, 6},
        {"write-protected", [] { t::memstick_set_write_protected(true); }, nullptr, 7},
        {"broken data", [] { t::savedata_inject_result(console::kSaveModeAutoSave, 0x80110386); }, nullptr, 9},
        {"broken before the save", [] { t::savedata_inject_result(console::kSaveModeAutoLoad, 0x80110306); }, nullptr,
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::run_console([&] {
            savedata_init();
            CSaveContent& sc = fresh();
            CSharedRef<CSystemData> sd;
            sd->playMode = 0;
            store_checkpoint_file(image_with({{3, 12}, {kTitle, kBlock}}));
            const auto before = save_test::stick_files();
            if (c.fault) c.fault();
            CMsRequest req;
            req.Rearm(2);
            bool during_done = false, finished = false;
            ASSERT_TRUE(frames_until([&] {
                if (!finished) finished = req.Step() == 0;
                if (c.during && !during_done && sc.state == kContentSaving && savedata_status() == 1) {
                    c.during();
                    during_done = true;
                }
                return finished && sc.state == kContentIdle;
            }));
            EXPECT_EQ(sc.result, c.result);
            EXPECT_EQ(sc.busy, 0);
            if (c.during) t::memstick_insert();
            t::memstick_set_present(true);
            EXPECT_EQ(save_test::stick_files(), before);
            // The memory-stick scene is asked for every frame, with the lock given back.
            g_scenes.clear();
            frame();
            frame();
            EXPECT_EQ(g_scenes, (std::vector<int32_t>{17, 17}));
            EXPECT_EQ(callbacks_held(), 0);
            // A new save is declined until the scene clears the result.
            CMsRequest again;
            again.Rearm(2);
            EXPECT_EQ(again.Step(), 1);
            EXPECT_EQ(again.Step(), 0);
            sc.KeepSavedCopy();
            g_scenes.clear();
            frame();
            EXPECT_TRUE(g_scenes.empty());
        });
    }
}

// Other titles' blocks that leave this title's block no room in the 4096
// bytes: the save reports a lack of space, nothing is written, and the
// previous file and the image in memory stay as they were.
TEST(SaveContent, ASaveWithNoRoomForTheBlockFailsAndKeepsThePreviousFile) {
    harness::run_console([] {
        savedata_init();
        CSaveContent& sc = fresh();
        CSharedRef<CSystemData> sd;
        sd->playMode = 0;
        // Title 2 holds 3200 bytes: 844 + 3200 leaves 52, and the block needs 88.
        const Bytes old = image_with({{2, 3200}, {kTitle, 40}});
        store_checkpoint_file(old);
        std::memcpy(CheckpointBlock, old.data(), old.size());
        sc.LoadImage(CheckpointBlock);
        const auto files_before = save_test::stick_files();
        const Bytes header_before(sc.header, sc.header + 844);
        t::keep_logs(true);
        CMsRequest req;
        req.Rearm(2);
        ASSERT_TRUE(run_to_end(req, sc));
        EXPECT_EQ(sc.result, 6);
        EXPECT_EQ(sc.busy, 0);
        EXPECT_EQ(callbacks_held(), 0);
        EXPECT_TRUE(t::savedata_requests().empty());  // nothing reached the stick
        EXPECT_EQ(save_test::stick_files(), files_before);
        EXPECT_EQ(checkpoint(), old);
        EXPECT_EQ(Bytes(sc.header, sc.header + 844), header_before);
        // The failure asks for the memory-stick scene.
        g_scenes.clear();
        frame();
        EXPECT_EQ(g_scenes, std::vector<int32_t>{17});
        // BuildImage itself says so and changes nothing.
        EXPECT_FALSE(sc.BuildImage());
        EXPECT_EQ(checkpoint(), old);
    });
}

// A stick with no checkpoint file yet: the verifying load finds no data,
// which loses nothing, so the save goes on and makes the file; no
// memory-stick scene is asked for.
TEST(SaveContent, NoCheckpointFileYetIsMadeByTheSave) {
    harness::run_console([] {
        savedata_init();
        CSaveContent& sc = fresh();
        CSharedRef<CSystemData> sd;
        sd->playMode = 0;
        fake_game::game().stage = 4;
        t::keep_logs(true);
        CMsRequest req;
        req.Rearm(2);
        ASSERT_TRUE(run_to_end(req, sc));
        EXPECT_EQ(sc.result, 0);
        EXPECT_EQ(sc.busy, 0);
        EXPECT_EQ(callbacks_held(), 0);
        EXPECT_TRUE(sc.HasSavedCopy());
        const auto reqs = t::savedata_requests();
        ASSERT_EQ(reqs.size(), 2u);
        EXPECT_EQ(reqs[0].mode, console::kSaveModeAutoLoad);
        EXPECT_EQ(reqs[1].mode, console::kSaveModeAutoSave);
        const auto file = save_test::stored(kSaveCheckpointSlot);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(*file, checkpoint());
        EXPECT_TRUE(checkpoint_image_whole(file->data(), file->size(), true));
        const CheckpointRecord r = checkpoint_record(file->data(), kTitle);
        EXPECT_EQ(r.used, 1);
        EXPECT_EQ((*file)[r.offset + 8], 4);
        g_scenes.clear();
        frame();
        EXPECT_TRUE(g_scenes.empty());
    });
}

TEST(SaveContent, LoadTakesAWholeFileAndRefusesADamagedOne) {
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        bool taken;
    };
    const Case cases[] = {
        {"whole", [](Bytes&) {}, true},
        {"cut short", [](Bytes& im) { im.resize(900); }, false},
        {"checksum wrong", [](Bytes& im) { im[844 + 3] ^= 0x40; }, false},
        {"total too large", [](Bytes& im) { checkpoint_set_total(im.data(), 4200); }, false},
        {"block outside the file",
         [](Bytes& im) {
             checkpoint_set_record(im.data(), kTitle, {1, 4080, kBlock, 1});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::run_console([&] {
            savedata_init();
            CSaveContent& sc = fresh();
            CSharedRef<CSystemData> sd;
            sd->playMode = 0;
            // The last good block in force: stage 4 from an earlier image.
            fake_game::game().stage = 4;
            sc.BuildImage();
            const Bytes header_before(sc.header, sc.header + 844);
            const Bytes block_before = block_bytes(sc);
            Bytes file = image_with({{kTitle, kBlock}, {1, 8}});
            c.damage(file);
            store_checkpoint_file(file);
            CMsRequest req;
            req.Rearm(3);
            ASSERT_TRUE(run_to_end(req, sc));
            EXPECT_EQ(sc.busy, 0);
            EXPECT_EQ(callbacks_held(), 0);
            if (c.taken) {
                EXPECT_EQ(Bytes(sc.header, sc.header + 844), Bytes(file.begin(), file.begin() + 844));
                EXPECT_EQ(block_bytes(sc), Bytes(file.begin() + 844 + 8, file.begin() + 844 + 8 + kBlock));
            } else {
                EXPECT_EQ(Bytes(sc.header, sc.header + 844), header_before);
                EXPECT_EQ(block_bytes(sc), block_before);
            }
        });
    }
}

TEST(SaveContent, DeleteGivesEveryRecordUp) {
    harness::run_console([] {
        savedata_init();
        CSaveContent& sc = fresh();
        CSharedRef<CSystemData> sd;
        sd->playMode = 0;
        store_checkpoint_file(image_with({{kTitle, kBlock}}));
        sc.LoadImage(image_with({{kTitle, kBlock}, {4, 4}}).data());
        CMsRequest req;
        req.Rearm(4);
        ASSERT_TRUE(run_to_end(req, sc));
        for (int title = 0; title < kCheckpointTitles; ++title) EXPECT_EQ(checkpoint_record(sc.header, title).used, 0);
        EXPECT_EQ(checkpoint_total(sc.header), 0);
        EXPECT_FALSE(save_test::stored(kSaveCheckpointSlot).has_value());
        EXPECT_EQ(callbacks_held(), 0);
    });
}

}  // namespace
