// The save-data dialog and the memory stick: saves land in the stick's folder
// and load back, every fault gives its result code, a save cut short keeps
// the old data, another key reads as broken, and the dialog shares the one
// system-dialog slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "console/utility/dialogs.h"
#include "console/utility/dialogs_testhooks.h"
#include "console/io/io.h"
#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/utility/savedata.h"
#include "console/utility/savedata_side_file.h"
#include "console/utility/savedata_testhooks.h"
#include "testing/harness/run_console.h"

#include <zlib.h>

namespace {

using namespace console;
namespace t = console::test;

// Blocks and buffers the dialog refers to must have console addresses.
SaveDataParams g_params;
// request() copies its payload in here without checking the length, so a payload must not exceed
// 4096 bytes. Larger data goes through g_file and slot_request().
uint8_t g_data[4096];
uint8_t g_icon[300];
SaveName g_list[3];
SaveDataFreeSpace g_free;
SaveDataStickData g_stick;
SaveDataUtilityData g_utility;
MsgDialogParams g_msg;

const uint8_t kKeyA[16] = {'K', 'E', 'Y', 'A'};
const uint8_t kKeyB[16] = {'K', 'E', 'Y', 'B'};

// Clears the whole field first and copies at most size - 1 bytes, so the text stays
// zero-terminated and nothing of an earlier name remains behind a shorter one. `size` must be the
// real size of the field, and at least 1.
void set_text(char* field, size_t size, const std::string& s) {
    std::memset(field, 0, size);
    std::memcpy(field, s.data(), std::min(s.size(), size - 1));
}

// A request of this mode on save "U000" of "GAME00001", file "SAVE.DAT".
SaveDataParams& request(int mode, const std::string& payload = "", const uint8_t* key = kKeyA) {
    // Every call rebuilds the same g_params, so the reference from an earlier call then shows the
    // new request. Check the results of one request before building the next.
    g_params = SaveDataParams{};
    g_params.header.size = sizeof g_params;
    g_params.mode = mode;
    set_text(g_params.game_name, sizeof g_params.game_name, "GAME00001");
    set_text(g_params.save_name, sizeof g_params.save_name, "U000");
    set_text(g_params.file_name, sizeof g_params.file_name, "SAVE.DAT");
    // The buffer is cleared before the payload goes in, so after a load any bytes found here came
    // from the dialog and not from the save before it.
    std::memset(g_data, 0, sizeof g_data);
    std::memcpy(g_data, payload.data(), payload.size());
    g_params.data_buffer = g_data;
    g_params.data_buffer_size = sizeof g_data;
    // For a load the payload is empty and this starts at 0; the dialog replaces it with the number
    // of bytes it loaded, which the tests read back.
    g_params.data_size = static_cast<uint32_t>(payload.size());
    set_text(g_params.title, sizeof g_params.title, "Shelf");
    set_text(g_params.savedata_title, sizeof g_params.savedata_title, "SYSTEM DATA");
    set_text(g_params.detail, sizeof g_params.detail, "line 1\nline 2");
    g_params.parental_level = 5;
    // A byte pattern, not a real image: the values wrap at 256, so byte 37 holds 259 - 256 = 3.
    // The tests compare the stored icon with it byte for byte.
    for (size_t i = 0; i < sizeof g_icon; ++i) g_icon[i] = static_cast<uint8_t>(i * 7);
    g_params.icon0 = {g_icon, sizeof g_icon, sizeof g_icon, 0};
    std::memcpy(g_params.key, key, 16);
    return g_params;
}

// Runs the dialog frame by frame as a caller would; `after_start` runs once
// the dialog is open. The block's result, or the start's error.
int32_t run(SaveDataParams& p, const std::function<void()>& after_start = {}) {
    // A refused start returns its negative code at once. No frame is run then, and after_start is
    // not called.
    const int r = SavedataInitStart(&p);
    if (r < 0) return r;
    if (after_start) after_start();
    // The bound keeps a dialog that does not close from hanging the test. A visible dialog is
    // updated, a quitting one is shut down, and every other status except None merely waits for
    // the next frame. The block's result is read once the status is back at None.
    for (int frame = 0; frame < 100; ++frame) {
        const int s = SavedataGetStatus();
        if (s == kDialogVisible) SavedataUpdate(2);
        else if (s == kDialogQuit) SavedataShutdownStart();
        else if (s == kDialogNone) return p.header.result;
        DelayThread(16667);
    }
    // No test expects this value, so a dialog stuck open shows up as a wrong result rather than
    // passing for a cancel or an error code.
    return INT_MIN;  // never closed
}

std::string stored(const std::string& file = "SAVE.DAT") {
    const auto bytes = t::savedata_read_stored("GAME00001", "U000", file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

// The steps build on one another within a single run: the first save makes the folder, the
// automatic save overwrites it, the loads read it back and the delete removes it. Moving a step
// changes what the later ones find.
TEST(SaveData, SaveThenLoadRoundTripsThroughTheStickFolder) {
    const console::RunConfig c = harness::test_config();
    harness::run_console(c, [&] {
        ASSERT_EQ(run(request(kSaveModeSave, "first contents")), 0);
        EXPECT_EQ(stored(), "first contents");
        EXPECT_TRUE(std::filesystem::is_regular_file(c.memstick_dir + "/PSP/SAVEDATA/GAME00001U000/SAVE.DAT"));
        EXPECT_EQ(*t::savedata_read_stored("GAME00001", "U000", "ICON0.PNG"),
                  std::vector<uint8_t>(g_icon, g_icon + sizeof g_icon));
        const auto info = t::savedata_slot_info("GAME00001", "U000");
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->title, "Shelf");
        EXPECT_EQ(info->savedata_title, "SYSTEM DATA");
        EXPECT_EQ(info->detail, "line 1\nline 2");
        EXPECT_EQ(info->parental_level, 5);
        // The side file keeps a digest of the key, never the key itself.
        uint8_t digest[16];
        // The expected digest comes from the same function the program uses, so this checks that
        // the side file holds that digest, not how the digest is computed.
        console::internal::side_key_digest(kKeyA, digest);
        EXPECT_EQ(info->key_digest, std::vector<uint8_t>(digest, digest + 16));
        const auto side = *t::savedata_read_stored("GAME00001", "U000", t::kSaveDataSideFile);
        // std::search returns the end iterator when the 16 key bytes occur nowhere in the file,
        // whatever their offset.
        EXPECT_EQ(std::search(side.begin(), side.end(), kKeyA, kKeyA + 16), side.end());

        // An overwrite by the automatic save, then an automatic load.
        ASSERT_EQ(run(request(kSaveModeAutoSave, "second")), 0);
        SaveDataParams& load = request(kSaveModeAutoLoad);
        ASSERT_EQ(run(load), 0);
        // "second" has 6 bytes and "first contents" had 14, so a tail left over from the longer
        // file would show here as a larger size.
        EXPECT_EQ(load.data_size, 6u);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(g_data), 6), "second");
        EXPECT_EQ(g_data[6], 0);

        // A load without a file name only checks the save.
        SaveDataParams& check = request(kSaveModeAutoLoad);
        // An empty file name turns the load into a check for the save's presence: the result is
        // still 0, but no data arrive and data_size stays 0.
        check.file_name[0] = 0;
        EXPECT_EQ(run(check), 0);
        EXPECT_EQ(check.data_size, 0u);

        // The list load takes the first listed save that exists.
        SaveDataParams& list = request(kSaveModeListLoad);
        // "U009" was not saved, so the dialog has to pass over it and settle on the second entry.
        set_text(g_list[0], 20, "U009");
        set_text(g_list[1], 20, "U000");
        // An empty name ends the list.
        g_list[2][0] = 0;
        list.save_name_list = g_list;
        // Cleared so that "U000" in this field afterwards can only have been put there by the
        // dialog as its choice.
        std::memset(list.save_name, 0, sizeof list.save_name);
        EXPECT_EQ(run(list), 0);
        EXPECT_STREQ(list.save_name, "U000");

        ASSERT_EQ(run(request(kSaveModeDelete)), 0);
        // A delete takes the whole folder, with the icon and the side file, not just the data
        // file.
        EXPECT_FALSE(std::filesystem::exists(c.memstick_dir + "/PSP/SAVEDATA/GAME00001U000"));
    });
}

// One row of the fault table. The order is: `before` prepares the stick, the request is built,
// `edit` changes it, and then it is run. An empty function skips its step.
struct FaultCase {
    const char* name;
    int mode;
    std::function<void(const console::RunConfig&)> before;  // inside the run, before the request
    // The stick is taken out once the dialog is open, through run()'s after_start. A removal in
    // `before` would test a stick missing from the start, which has a different code.
    bool remove_during;
    std::function<void(SaveDataParams&)> edit;
    // Besides the negative error codes the table expects 0 for success, 1 for a cancel and 2 for
    // an incomplete end.
    int32_t expect;
    bool old_stays = false;  // the saved "old data" must still be there afterwards
};

TEST(SaveData, EveryFaultGivesItsResultCode) {
    // A complete save request with key A, so it uses up a matching queued answer or injected
    // result. A case that sets up a hook for its own request has to mind which of the two comes
    // first.
    const auto existing = [](const console::RunConfig&) { ASSERT_EQ(run(request(kSaveModeSave, "old data")), 0); };
    // Saves "old data" and then cuts one of the slot's files to `keep` bytes. With SAVE.DAT and 3,
    // the 8 bytes become "old". The captures are copies because the returned function runs long
    // after this call has ended.
    const auto damage = [existing](const std::string& file, size_t keep) {
        return [existing, file, keep](const console::RunConfig& c) {
            existing(c);
            std::filesystem::resize_file(c.memstick_dir + "/PSP/SAVEDATA/GAME00001U000/" + file, keep);
        };
    };
    // Turns "old data" into "olX data". The length stays 8, so a check of the size alone would let
    // it through and only a check of the contents finds it.
    const auto flip = [existing](const console::RunConfig& c) {
        existing(c);
        // Both `in` and `out` are needed: opened with `out` alone, the stream would empty the file
        // first and this would become a truncation case.
        std::fstream f(c.memstick_dir + "/PSP/SAVEDATA/GAME00001U000/SAVE.DAT", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(2);
        f.put('X');
    };
    const auto no_stick = [](const console::RunConfig&) { t::memstick_set_present(false); };
    const auto other_key = [](SaveDataParams& p) { std::memcpy(p.key, kKeyB, 16); };
    // A fault's code depends on the mode as well. No stick ends in 01 for loads, 41 for sizes, 81
    // for saves and C1 for deletes; no data ends in 07, 47 and C7. Write protection breaks the
    // pattern, with 84 for a save but C5 for a delete. The case injected for its mode only queues
    // the result before `existing` saves, so both that save and the load must pass it by.
    const FaultCase cases[] = {
        {"no stick, load", kSaveModeAutoLoad, no_stick, false, {}, code(0x80110301)},
        {"no stick, sizes", kSaveModeSizes, no_stick, false, {}, code(0x80110341)},
        {"no stick, save", kSaveModeAutoSave, no_stick, false, {}, code(0x80110381)},
        {"no stick, delete", kSaveModeDelete, no_stick, false, {}, code(0x801103C1)},
        {"removed during a save", kSaveModeSave, {}, true, {}, code(0x80110382)},
        {"removed during a load", kSaveModeLoad, existing, true, {}, code(0x80110302), true},
        {"full", kSaveModeSave, [](const console::RunConfig&) { t::memstick_set_free(0); }, false, {}, code(0x80110383)},
        {"write-protected save", kSaveModeAutoSave, [](const console::RunConfig&) { t::memstick_set_write_protected(true); }, false, {}, code(0x80110384)},
        {"write-protected delete", kSaveModeDelete, [existing](const console::RunConfig& c) { existing(c); t::memstick_set_write_protected(true); }, false, {}, code(0x801103C5), true},
        {"load with another key", kSaveModeAutoLoad, existing, false, other_key, code(0x80110306), true},
        {"save over another key", kSaveModeAutoSave, existing, false, other_key, code(0x80110386), true},
        {"delete with another key", kSaveModeDelete, existing, false, other_key, code(0x801103C6), true},
        {"truncated data file", kSaveModeAutoLoad, damage("SAVE.DAT", 3), false, {}, code(0x80110306)},
        {"changed data file", kSaveModeAutoLoad, flip, false, {}, code(0x80110306)},
        {"damaged side file", kSaveModeAutoLoad, damage(t::kSaveDataSideFile, 40), false, {}, code(0x80110306)},
        {"no data, load", kSaveModeLoad, {}, false, {}, code(0x80110307)},
        {"no data, sizes", kSaveModeSizes, {}, false, {}, code(0x80110347)},
        {"no data, delete", kSaveModeDelete, {}, false, {}, code(0x801103C7)},
        {"data larger than its buffer", kSaveModeAutoSave, {}, false, [](SaveDataParams& p) { p.data_size = p.data_buffer_size + 1; }, code(0x80110388)},
        {"file name that leaves the folder", kSaveModeAutoSave, {}, false, [](SaveDataParams& p) { set_text(p.file_name, 13, "../X"); }, code(0x80110388)},
        {"injected any", kSaveModeAutoSave, [](const console::RunConfig&) { t::savedata_inject_result(-1, code(0x8011038B)); }, false, {}, code(0x8011038B)},
        {"injected for its mode only", kSaveModeAutoLoad, [existing](const console::RunConfig& c) { t::savedata_inject_result(kSaveModeSizes, code(0x80110300)); existing(c); }, false, {}, 0, true},
        {"cancelled", kSaveModeSave, [](const console::RunConfig&) { t::savedata_queue_answer({t::SaveDataAnswer::Cancel}); }, false, {}, 1},
        {"incomplete", kSaveModeLoad, [](const console::RunConfig&) { t::savedata_queue_answer({t::SaveDataAnswer::Incomplete, -1, 7}); }, false, {}, 2},
    };
    for (const FaultCase& fc : cases) {
        SCOPED_TRACE(fc.name);
        const console::RunConfig c = harness::test_config();
        // Each case has a run of its own. The hooks are reset when a run starts, so `before` must
        // be called inside it, or its settings would be lost.
        harness::run_console(c, [&] {
            if (fc.before) fc.before(c);
            // Built after `before`, which may have sent a save of its own through the same
            // g_params. Saves carry "new data" so that a wrongly accepted one is seen against "old
            // data".
            SaveDataParams& p = request(fc.mode, fc.mode == kSaveModeAutoSave || fc.mode == kSaveModeSave ? "new data" : "");
            // A size query names the save it asks about in stick_data, not just in the request's
            // own name fields, so the block is filled in here for the cases that expect an answer
            // about missing data.
            if (fc.mode == kSaveModeSizes) {
                p.stick_data = &g_stick;
                g_stick = {};
                set_text(g_stick.game_name, 13, "GAME00001");
                set_text(g_stick.save_name, 20, "U000");
            }
            if (fc.edit) fc.edit(p);
            EXPECT_EQ(run(p, fc.remove_during ? [] { t::memstick_remove(); } : std::function<void()>{}), fc.expect);
            // The 7 is the abort status of the queued Incomplete answer; the dialog must pass it
            // on into the block.
            if (fc.expect == 2) {
                EXPECT_EQ(p.abort_status, 7);
            }
            if (fc.old_stays) {
                // This reads the stick's host folder through a test hook, so it works even in the
                // case where the stick was removed during the load.
                EXPECT_EQ(stored(), "old data");
            }
        });
    }
}

// The host's own stick: a folder that cannot be written reads as a
// write-protected stick (by its bits, so even a process that could write
// through them is refused), a host file system that fills up during the save
// as a full stick. Either way the old data stay whole and no file written
// aside is left behind.
TEST(SaveData, AReadOnlyOrFullHostFolderRefusesTheSaveAndLeavesTheOldDataWhole) {
    namespace fs = std::filesystem;
    const auto slot = [](const console::RunConfig& c) { return c.memstick_dir + "/PSP/SAVEDATA/GAME00001U000"; };
    // Unlike the rows of the fault table above, each fault here is applied after "old data" has
    // been saved, so there is something that a half-done save could spoil.
    struct Case {
        const char* name;
        int mode;
        std::function<void(const console::RunConfig&)> fault;
        int32_t expect;
    };
    // Two different kinds of full are covered. Setting the free space to 0 makes the dialog's own
    // accounting refuse the save. The link makes SAVE.DAT.NEW, the name a data file is written
    // aside under, lead to /dev/full, where writes fail for lack of space although the accounting
    // still sees room.
    const Case cases[] = {
        {"stick folder without its write bit", kSaveModeAutoSave,
         [](const console::RunConfig& c) { fs::permissions(c.memstick_dir, fs::perms::owner_write, fs::perm_options::remove); },
         code(0x80110384)},
        {"save folder without its write bit", kSaveModeSave,
         [slot](const console::RunConfig& c) { fs::permissions(slot(c), fs::perms::owner_write, fs::perm_options::remove); },
         code(0x80110384)},
        {"save folder without its write bit, delete", kSaveModeDelete,
         [slot](const console::RunConfig& c) { fs::permissions(slot(c), fs::perms::owner_write, fs::perm_options::remove); },
         code(0x801103C5)},
        {"the stand-in's account full", kSaveModeAutoSave, [](const console::RunConfig&) { t::memstick_set_free(0, 1024); },
         code(0x80110383)},
        // The data file written aside lands on a device that is always full.
        {"host file system full while writing", kSaveModeAutoSave,
         [slot](const console::RunConfig& c) { fs::create_symlink("/dev/full", slot(c) + "/SAVE.DAT.NEW"); },
         code(0x80110383)},
    };
    for (const Case& fc : cases) {
        SCOPED_TRACE(fc.name);
        // Not every host has /dev/full, and the case is skipped where it is missing. It is
        // recognised by the words "host file system" in its name, so a renamed case must keep
        // them.
        if (std::string(fc.name).find("host file system") != std::string::npos && !fs::exists("/dev/full")) continue;
        const console::RunConfig c = harness::test_config();
        harness::run_console(c, [&] {
            ASSERT_EQ(run(request(kSaveModeSave, "old data")), 0);
            fc.fault(c);
            // Longer than the old data, so that it needs more room.
            EXPECT_EQ(run(request(fc.mode, std::string(4000, 'n'))), fc.expect);
            // The write bits and the free space are put back before the checks, so that what
            // follows looks at the state the refused request left and not at the fault itself.
            fs::permissions(c.memstick_dir, fs::perms::owner_all, fs::perm_options::add);
            fs::permissions(slot(c), fs::perms::owner_all, fs::perm_options::add);
            t::memstick_set_free(1024 * 1024, 32768);
            std::vector<std::string> names;
            for (const auto& e : fs::directory_iterator(slot(c))) names.push_back(e.path().filename().string());
            // A directory iterator gives no fixed order, so the names are sorted before they are
            // compared.
            std::sort(names.begin(), names.end());
            // The exact list matters: a SAVE.DAT.NEW or any other file left over from the refused
            // save would make it longer.
            EXPECT_EQ(names, (std::vector<std::string>{"ICON0.PNG", "PARAM.BIN", "SAVE.DAT"}));
            SaveDataParams& load = request(kSaveModeAutoLoad);
            ASSERT_EQ(run(load), 0);
            // Loading goes further than looking at the file, because it also proves that the side
            // file still matches the old data.
            EXPECT_EQ(std::string(reinterpret_cast<char*>(g_data), load.data_size), "old data");
        });
    }
    // A first save onto a protected or full stick makes no folder at all.
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "first save, full" : "first save, protected");
        const console::RunConfig c = harness::test_config();
        harness::run_console(c, [&] {
            if (full) t::memstick_set_free(0);
            else fs::permissions(c.memstick_dir, fs::perms::owner_write, fs::perm_options::remove);
            EXPECT_EQ(run(request(kSaveModeAutoSave, "data")), code(full ? 0x80110383 : 0x80110384));
            fs::permissions(c.memstick_dir, fs::perms::owner_all, fs::perm_options::add);
            // The refusal must come before the slot's folder is made, or an empty folder would be
            // left to pass for a save.
            EXPECT_FALSE(fs::exists(slot(c)));
        });
    }
}

TEST(SaveData, PowerCutBetweenWriteAndRenameKeepsTheOldFile) {
    const console::RunConfig c = harness::test_config();
    // All three runs use the same configuration and therefore the same stick folder, which carries
    // the files from one run into the next.
    harness::run_console(c, [&] { ASSERT_EQ(run(request(kSaveModeAutoSave, "old data")), 0); });
    const console::RunResult cut = harness::run_console(c, [&] {
        // Set inside the second run, since the hooks are reset at each start; for the same reason
        // the third run saves without being cut.
        t::savedata_cut_power_before_rename();
        run(request(kSaveModeAutoSave, "new data, longer than the old"));
        // The run ends inside the call above, so this line is reached only when the cut did not
        // happen.
        ADD_FAILURE() << "the run went on after the power cut";
    });
    EXPECT_EQ(cut.end, console::RunEnd::Fatal);
    harness::run_console(c, [&] {
        // The stored bytes alone are not enough: the load after this also needs a side file that
        // belongs to the old data, so neither of the two may have been renamed.
        EXPECT_EQ(stored(), "old data");
        SaveDataParams& load = request(kSaveModeAutoLoad);
        ASSERT_EQ(run(load), 0);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(g_data), load.data_size), "old data");
        // The next save replaces the leftovers of the cut one.
        ASSERT_EQ(run(request(kSaveModeAutoSave, "third")), 0);
        EXPECT_EQ(stored(), "third");
    });
}

TEST(SaveData, SizeQueryAnswersFreeAndUsedSpace) {
    harness::run_console([&] {
        t::memstick_set_free(1000, 1024);
        // 2500 bytes need three clusters of 1024 (3072 bytes); two would hold only 2048.
        ASSERT_EQ(run(request(kSaveModeAutoSave, std::string(2500, 'x'))), 0);
        // A size query stores nothing. The 4000 bytes only give the request a data size, from
        // which the space it would need is worked out.
        SaveDataParams& p = request(kSaveModeSizes, std::string(4000, 'y'));
        g_free = {};
        g_stick = {};
        g_utility = {};
        set_text(g_stick.game_name, 13, "GAME00001");
        set_text(g_stick.save_name, 20, "U000");
        p.free_space = &g_free;
        p.stick_data = &g_stick;
        p.utility_data = &g_utility;
        ASSERT_EQ(run(p), 0);
        // The save took 3 (data) + 1 (icon) + 2 (side file) clusters of 1 KB.
        EXPECT_EQ(g_free.cluster_size, 1024u);
        EXPECT_EQ(g_free.free_kb, 1000u - 6u);
        EXPECT_EQ(g_free.free_clusters, 994u);
        EXPECT_STREQ(g_free.free_text, "994 KB");
        EXPECT_EQ(g_stick.used_clusters, 6u);
        EXPECT_EQ(g_stick.used_kb, 6u);
        // The 32 KB figure rounds each file up by itself: three files, each smaller than 32 KB,
        // take one cluster apiece, which makes 3 * 32 = 96. Rounding the total of 6 KB would give
        // 32.
        EXPECT_EQ(g_stick.used_kb_32k, 96u);
        // The request's data would take 4 + 1 + 2 clusters.
        EXPECT_EQ(g_utility.used_kb, 7u);
        // 4000 bytes fit into 4 clusters of 1 KB, giving 7 KB with the icon and the side file, but
        // at 32 KB there are again three files of one cluster each.
        EXPECT_EQ(g_utility.used_kb_32k, 96u);
    });
}

TEST(SaveData, SharesTheOneDialogSlotAndGoesThroughItsStatuses) {
    harness::run_console([&] {
        console::test::keep_logs(true);
        t::dialog_polls(2, 2);
        t::savedata_queue_answer({t::SaveDataAnswer::Confirm, -1, 1, 3});
        SaveDataParams& p = request(kSaveModeSave, "data");
        ASSERT_EQ(SavedataInitStart(&p), 0);
        // While the request is open the slot refuses a second start of the same dialog and, below,
        // the start of a message dialog, both with the same busy code.
        EXPECT_EQ(SavedataInitStart(&p), kErrorDialogBusy);
        g_msg = MsgDialogParams{};
        g_msg.header.size = sizeof g_msg;
        EXPECT_EQ(MsgDialogInitStart(&g_msg), kErrorDialogBusy);
        std::vector<int> seen;
        // There is no delay in this loop: the statuses move on by being polled and updated, which
        // makes the exact sequence below repeatable. The limit of 20 ends the loop if the dialog
        // gets stuck.
        for (int i = 0; i < 20; ++i) {
            const int s = SavedataGetStatus();
            seen.push_back(s);
            if (s == kDialogVisible) SavedataUpdate(2);
            if (s == kDialogQuit) SavedataShutdownStart();
            if (s == kDialogNone) break;
        }
        // Status 1 is seen twice and status 4 twice, as dialog_polls(2, 2) set them. Status 2 is
        // seen three times, for the answer's three visible updates; then come one 3, which
        // triggers the shutdown, and the final 0, recorded before the loop breaks.
        EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 2, 3, 4, 4, 0}));
        EXPECT_EQ(p.header.result, 0);
        EXPECT_EQ(stored(), "data");
        EXPECT_EQ(MsgDialogInitStart(&g_msg), 0);
        const auto log = t::savedata_requests();
        // A single record: the start that was refused as busy must not show up as a request.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].mode, kSaveModeSave);
        EXPECT_EQ(log[0].save_name, "U000");
        EXPECT_EQ(log[0].data_size, 4u);
    });
}

// A data file of `slot` of "GAME00001" as the shell's two slots hold theirs:
// the system data's 15960 bytes (mostly zeros at the front, as a settings
// store is), the checkpoint's 4096 (its blocks, then zeros).
uint8_t g_file[16384];
// The same slot and seed give the same bytes. Another seed changes the contents but not the
// length, so an earlier save's file cannot be told from the current one by its size. With seed 2,
// byte 700 is 700 * 31 + 2 = 21702, which is 198 after the cut to 8 bits.
std::vector<uint8_t> slot_contents(const std::string& slot, uint8_t seed) {
    std::vector<uint8_t> f(slot == "U000" ? 15960 : 4096, 0);
    for (size_t i = 0; i < f.size(); ++i)
        if (i % 7 == 0 || (slot == "U000" && i >= 14216) || (slot == "U001" && i < 932))
            f[i] = static_cast<uint8_t>(i * 31 + seed);
    // These two runs must be written after the fill, which would otherwise overwrite them. The
    // damage cases rely on their places: bytes 100 to 131 are FF and 200 to 231 are 00 in both
    // slots.
    for (size_t i = 100; i < 132; ++i) f[i] = 0xFF;  // a run of FF for the damages of 00
    for (size_t i = 200; i < 232; ++i) f[i] = 0;     // and one of zeros for those of FF
    return f;
}

// Starts from request() and then points it at g_file, because the 15960 bytes of "U000" do not fit
// into g_data. `bytes` may hold at most 16384. The buffer is cleared each time, so a load cannot
// seem to succeed on the bytes of the request before.
SaveDataParams& slot_request(int mode, const std::string& slot, const std::vector<uint8_t>& bytes = {}) {
    SaveDataParams& p = request(mode);
    set_text(p.save_name, sizeof p.save_name, slot);
    std::memset(g_file, 0, sizeof g_file);
    std::copy(bytes.begin(), bytes.end(), g_file);
    p.data_buffer = g_file;
    p.data_buffer_size = sizeof g_file;
    p.data_size = static_cast<uint32_t>(bytes.size());
    return p;
}

std::string slot_data_path(const console::RunConfig& c, const std::string& slot) {
    return c.memstick_dir + "/PSP/SAVEDATA/GAME00001" + slot + "/SAVE.DAT";
}

// Passes the bytes straight to the check, without opening a dialog; the data file on the stick
// need not hold the same bytes.
int32_t check_data(const std::string& slot, const std::vector<uint8_t>& bytes, const uint8_t* key = kKeyA,
                   const char* file = "SAVE.DAT") {
    return SavedataCheckData("GAME00001", slot.c_str(), file, key, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// Every damage of a saved data file reads as broken data, both to the
// dialog's load and to the check of a file's bytes against the save (the
// front end's stand-in's road): single bytes, runs of bytes turned to FF or 00
// (which a 16-bit ones'-complement sum cannot see over zeros or over FF), a
// file cut short or made longer, the other slot's file, an earlier save's.
TEST(SaveData, EveryDamageOfADataFileReadsAsBrokenData) {
    using Damage = std::function<void(std::vector<uint8_t>& f, const std::vector<uint8_t>& other,
                                      const std::vector<uint8_t>& earlier)>;
    // Makes a damage that sets n bytes from `at` to one value. Nothing is resized, so at + n must
    // lie within the file. The copies are captured because the returned function outlives this
    // call.
    const auto set = [](size_t at, size_t n, uint8_t value) -> Damage {
        return [=](std::vector<uint8_t>& f, const std::vector<uint8_t>&, const std::vector<uint8_t>&) {
            for (size_t i = 0; i < n; ++i) f[at + i] = value;
        };
    };
    // The offsets aim at the two runs of slot_contents(): 201, 204 and 208 to 223 are zeros that
    // turn to FF, while 101 and 104 to 119 are FF that turn to 00. The pair at 201 starts on an
    // odd byte and so touches two neighbouring 16-bit words.
    const struct Case {
        const char* what;
        Damage damage;
    } cases[] = {
        {"one byte changed", [](std::vector<uint8_t>& f, auto&, auto&) { f[700] ^= 0x01; }},
        {"one byte turned to FF", set(201, 1, 0xFF)},
        {"one byte turned to 00", set(101, 1, 0x00)},
        {"two bytes turned to FF", set(200, 2, 0xFF)},
        {"four bytes turned to FF", set(204, 4, 0xFF)},
        {"sixteen bytes turned to FF", set(208, 16, 0xFF)},
        {"two bytes turned to FF at an odd byte", set(201, 2, 0xFF)},
        {"two bytes turned to 00", set(100, 2, 0x00)},
        {"sixteen bytes turned to 00", set(104, 16, 0x00)},
        {"cut by one byte", [](std::vector<uint8_t>& f, auto&, auto&) { f.pop_back(); }},
        {"cut to half", [](std::vector<uint8_t>& f, auto&, auto&) { f.resize(f.size() / 2); }},
        {"one byte longer", [](std::vector<uint8_t>& f, auto&, auto&) { f.push_back(0); }},
        {"a block longer", [](std::vector<uint8_t>& f, auto&, auto&) { f.resize(f.size() + 512, 0); }},
        {"the other slot's file", [](std::vector<uint8_t>& f, const std::vector<uint8_t>& other, auto&) { f = other; }},
        {"an earlier save's file", [](std::vector<uint8_t>& f, auto&, const std::vector<uint8_t>& earlier) { f = earlier; }},
    };
    const console::RunConfig c = harness::test_config();
    harness::run_console(c, [&] {
        const std::vector<uint8_t> earlier[2] = {slot_contents("U000", 1), slot_contents("U001", 1)};
        const std::vector<uint8_t> now[2] = {slot_contents("U000", 2), slot_contents("U001", 2)};
        const char* slots[2] = {"U000", "U001"};
        for (int s = 0; s < 2; ++s) {
            ASSERT_EQ(run(slot_request(kSaveModeSave, slots[s], earlier[s])), 0);
            // The second save replaces the first, so the side file now vouches for `now` alone,
            // and the bytes in `earlier` count as damage although they were once valid.
            ASSERT_EQ(run(slot_request(kSaveModeSave, slots[s], now[s])), 0);
        }
        for (int s = 0; s < 2; ++s) {
            for (const Case& k : cases) {
                SCOPED_TRACE(std::string(slots[s]) + ": " + k.what);
                // Each case starts from a fresh copy, so damages do not add up. 1 - s picks the
                // other slot: for "U000" that is the contents of "U001".
                std::vector<uint8_t> damaged = now[s];
                k.damage(damaged, now[1 - s], earlier[s]);
                // Guards the table itself: a damage that changed nothing, such as FF written over
                // FF, would leave a whole file and test nothing.
                ASSERT_NE(damaged, now[s]) << "the case changes the file";
                // Only the data file is replaced. The side file stays as the save left it, and
                // that mismatch is what both loads and the direct check must report.
                harness::write_file(slot_data_path(c, slots[s]), damaged.data(), damaged.size());
                EXPECT_EQ(run(slot_request(kSaveModeAutoLoad, slots[s])), code(0x80110306));
                EXPECT_EQ(run(slot_request(kSaveModeLoad, slots[s])), code(0x80110306));
                EXPECT_EQ(check_data(slots[s], damaged), code(0x80110306));
            }
            // The file as saved loads and checks whole.
            harness::write_file(slot_data_path(c, slots[s]), now[s].data(), now[s].size());
            SaveDataParams& load = slot_request(kSaveModeAutoLoad, slots[s]);
            ASSERT_EQ(run(load), 0);
            EXPECT_EQ(std::vector<uint8_t>(g_file, g_file + load.data_size), now[s]);
            EXPECT_EQ(check_data(slots[s], now[s]), 0);
        }
        // The check's other answers: another key, a save or file that is not there.
        EXPECT_EQ(check_data("U000", now[0], kKeyB), code(0x80110306));
        EXPECT_EQ(check_data("U009", now[0]), code(0x80110307));
        EXPECT_EQ(check_data("U000", now[0], kKeyA, "OTHER.DAT"), code(0x80110307));
        // A name that leads out of the folder is refused as a bad parameter, not reported as
        // missing like the plain unknown name above.
        EXPECT_EQ(check_data("U000", now[0], kKeyA, "../SAVE.DAT"), code(0x80110308));
    });
}

// A save whose side file was written before the digest was kept (version 1,
// the data file's CRC-32 in its place) is not lost: it loads and checks by
// that CRC-32, which still refuses a changed byte and a short run of FF; its
// next save writes the digest.
TEST(SaveData, ASaveFromBeforeTheDigestChecksByItsCrcAndGainsTheDigestWhenSavedAgain) {
    const console::RunConfig c = harness::test_config();
    harness::run_console(c, [&] {
        const std::vector<uint8_t> data = slot_contents("U000", 3);
        // A normal save first, which provides the folder, the data file and the icon; after that
        // only the side file is exchanged for the old form.
        ASSERT_EQ(run(slot_request(kSaveModeSave, "U000", data)), 0);
        // The side file as the earlier version wrote it: "SDSI", version 1,
        // parental level, secure version, key digest, file name, size,
        // CRC-32, the three texts, then the CRC-32 of all that.
        std::vector<uint8_t> v1;
        // Appends the value with its lowest byte first, so 1 becomes 01 00 00 00.
        const auto put32 = [&v1](uint32_t v) {
            for (int i = 0; i < 4; ++i) v1.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        // Appends exactly n bytes, filled up with zeros: "SAVE.DAT" in a field of 16 is 8 letters
        // and 8 zeros. The fixed widths keep the later fields at their places.
        const auto put_text = [&v1](const std::string& t, size_t n) {
            for (size_t i = 0; i < n; ++i) v1.push_back(i < t.size() ? static_cast<uint8_t>(t[i]) : 0);
        };
        v1 = {'S', 'D', 'S', 'I'};
        put32(1);
        put32(5);
        put32(0);
        uint8_t key_digest[16];
        console::internal::side_key_digest(kKeyA, key_digest);
        v1.insert(v1.end(), key_digest, key_digest + 16);
        put_text("SAVE.DAT", 16);
        put32(static_cast<uint32_t>(data.size()));
        put32(static_cast<uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size()))));
        put_text("Shelf", 128);
        put_text("SYSTEM DATA", 128);
        put_text("line 1\nline 2", 1024);
        // The argument is worked out before put32 appends to v1, so the sum covers the 1336 bytes
        // written so far and not itself. The finished file has 1340 bytes.
        put32(static_cast<uint32_t>(crc32(0, v1.data(), static_cast<uInt>(v1.size()))));
        const std::string side = c.memstick_dir + "/PSP/SAVEDATA/GAME00001U000/" + t::kSaveDataSideFile;
        harness::write_file(side, v1.data(), v1.size());
        ASSERT_TRUE(t::savedata_slot_info("GAME00001", "U000").has_value()) << "the old side file reads";

        SaveDataParams& load = slot_request(kSaveModeAutoLoad, "U000");
        ASSERT_EQ(run(load), 0);
        EXPECT_EQ(std::vector<uint8_t>(g_file, g_file + load.data_size), data);
        EXPECT_EQ(check_data("U000", data), 0);
        for (const auto& [at, n] : {std::pair<size_t, size_t>{700, 1}, {200, 2}, {204, 4}}) {
            SCOPED_TRACE(n);
            std::vector<uint8_t> damaged = data;
            // The exclusive or with FF changes every byte it touches, whatever its value. At 200
            // and 204 the data are zeros, so these become runs of FF.
            for (size_t i = 0; i < n; ++i) damaged[at + i] = static_cast<uint8_t>(damaged[at + i] ^ 0xFF);
            harness::write_file(slot_data_path(c, "U000"), damaged.data(), damaged.size());
            EXPECT_EQ(run(slot_request(kSaveModeAutoLoad, "U000")), code(0x80110306));
            EXPECT_EQ(check_data("U000", damaged), code(0x80110306));
        }
        // The whole data file is put back, so that the save below starts from a valid old-style
        // slot rather than a broken one.
        harness::write_file(slot_data_path(c, "U000"), data.data(), data.size());

        ASSERT_EQ(run(slot_request(kSaveModeAutoSave, "U000", data)), 0);
        const auto record = console::internal::decode_side_record(*t::savedata_read_stored("GAME00001", "U000", t::kSaveDataSideFile));
        ASSERT_TRUE(record.has_value());
        EXPECT_TRUE(record->has_data_digest) << "saved again, the side file keeps the digest";
    });
}

int g_stick_events[4];
int g_stick_event_count = 0;
// Notes the events in the order they arrive. Past the fourth they are dropped, so the array is not
// overrun.
int on_stick(int, int event, void*) {
    if (g_stick_event_count < 4) g_stick_events[g_stick_event_count++] = event;
    return 0;
}

TEST(SaveData, StickPresenceAndInsertionCallbacks) {
    harness::run_console([&] {
        // Starts at a value the query does not give, so the 1 below must have been written by the
        // call.
        uint32_t present = 7;
        ASSERT_EQ(io::Devctl("fatms0:", kDevctlMemstickPresent, nullptr, 0, &present, 4), 0);
        EXPECT_EQ(present, 1u);
        const int id = CreateCallback("stick", on_stick, nullptr);
        ASSERT_GT(id, 0);
        // The callback's id is handed over through a pointer to four bytes, not as the argument
        // itself.
        int arg = id;
        ASSERT_EQ(io::Devctl("fatms0:", kDevctlMemstickRegisterCallback, &arg, 4, nullptr, 0), 0);
        int bad = 0x7FFFFFFF;
        EXPECT_LT(io::Devctl("fatms0:", kDevctlMemstickRegisterCallback, &bad, 4, nullptr, 0), 0);
        // The presence query is answered under "fatms0:"; the same command sent to "ms0:" is an
        // error.
        EXPECT_LT(io::Devctl("ms0:", kDevctlMemstickPresent, nullptr, 0, &present, 4), 0);

        t::memstick_remove();
        // The callback runs while this thread is in a delay that allows callbacks. Waiting after
        // the removal and again after the insertion lets each event be delivered before the next
        // one is raised.
        DelayThreadCB(1000);
        ASSERT_EQ(io::Devctl("fatms0:", kDevctlMemstickPresent, nullptr, 0, &present, 4), 0);
        EXPECT_EQ(present, 0u);
        t::memstick_insert();
        DelayThreadCB(1000);
        // Exactly two events: registering the callback with the stick already in must not report
        // an insertion. The count is asserted before the entries are read.
        ASSERT_EQ(g_stick_event_count, 2);
        EXPECT_EQ(g_stick_events[0], kMemstickRemoved);
        EXPECT_EQ(g_stick_events[1], kMemstickInserted);
    });
}

}  // namespace
