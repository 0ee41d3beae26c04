// The save-data utility over the console's dialog: result numbers, the direct
// flow, the interactive auto-save and auto-load with their questions, the
// checks before a start, and the memory-stick watch.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/utility/savedata.h"
#include "console/utility/savedata_side_file.h"
#include "console/utility/savedata_testhooks.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/save/savedata/savedata_keys.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace {

namespace t = console::test;

// Drives the save-data utility from outside: a test builds a request with set_slot(), starts it
// and steps frames until the status word shows what it waits for. Replies go in through
// savedata_answer_ok() and savedata_answer_yes_no(); the outcome is read from the result number,
// the status and the bytes the console stored. Failures come from injected results, a full or
// removed stick, a wrong key and incomplete requests. Each console run resets the dialogs and
// calls savedata_init() before its first request.
uint8_t g_icon[64] = {0x89, 'P', 'N', 'G'};

// The utility steps first, then the console gets 16667 microseconds, a sixtieth of a second, in
// which its dialog can move on.
void frame() {
    utility_dialog_update();
    console::DelayThread(16667);
}

// Frames until the condition holds (at most `max`); false when it never did.
bool frames_until(const std::function<bool()>& done, int max = 600) {
    // The condition is tested before each frame, so one that already holds costs none, and once
    // more after the last. With 600 frames a wait gives up after about ten seconds of console
    // time.
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

bool status_has(int32_t bit) { return (savedata_status() & bit) != 0; }

// Fills in a complete request, of which tests then replace or spoil single parts. An empty payload
// leaves the data unset, which suits loads and size queries.
void set_slot(int32_t type, const std::string& payload, SaveSlot slot = SaveSlot::SystemData) {
    savedata_set_operation(type);
    savedata_set_game_name("GAME00001");
    savedata_set_save_name("U000");
    savedata_set_file_name("SAVE.DAT");
    savedata_set_titles("Shelf title", "SYSTEM DATA", "two\nlines");
    savedata_set_parental_level(5);
    savedata_set_icon0(g_icon, sizeof g_icon);
    savedata_set_new_data(g_icon, sizeof g_icon, "NEW SYSTEM DATA");
    savedata_set_key(savedata_slot_key(slot).bytes);
    if (!payload.empty()) savedata_set_data(payload.data(), static_cast<uint32_t>(payload.size()));
}

std::string stored() {
    const auto b = t::savedata_read_stored("GAME00001", "U000", "SAVE.DAT");
    return b ? std::string(b->begin(), b->end()) : "<none>";
}

// A direct save of the payload, run to its end.
void save_direct(const std::string& payload) {
    set_slot(console::kSaveModeAutoSave, payload);
    // An ASSERT that fails here leaves only this helper; the failure is recorded, but the calling
    // test runs on.
    ASSERT_EQ(savedata_start(), 0);
    ASSERT_TRUE(frames_until([] { return savedata_status() == 0; }));
    ASSERT_EQ(savedata_result(), 0);
}

TEST(SaveDataUtility, ResultNumbersOfEveryDialogCode) {
    // The last digit alone does not decide the number: 0x80110306 gives 9 but 0x80110346 gives -1,
    // and 0x80110383 gives 6 where 0x80110303 gives -1. Values outside the table of known codes,
    // such as 3, must give -1 too.
    const std::pair<uint32_t, int32_t> cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {0x80110300, 3},
        {0x80110301, 4}, {0x80110341, 4}, {0x80110381, 4}, {0x801103C1, 4},
        {0x80110302, 5}, {0x80110342, 5}, {0x80110382, 5}, {0x801103C2, 5},
        {0x80110383, 6}, {0x80110303, -1}, {0x801103C3, -1},
        {0x80110344, 7}, {0x80110384, 7}, {0x80110304, -1},
        {0x80110305, 8}, {0x80110345, 8}, {0x80110385, 8}, {0x801103C5, 8},
        {0x80110306, 9}, {0x80110386, 9}, {0x801103C6, 9}, {0x80110346, -1},
        {0x80110307, 10}, {0x80110347, 10}, {0x801103C7, 10}, {0x80110387, -1},
        {0x80110308, 11}, {0x80110348, 11}, {0x80110388, 11}, {0x801103C8, 11},
        {0x8011030B, 12}, {0x8011034B, 12}, {0x8011038B, 12}, {0x801103CB, 12},
        {0x80110309, 13}, {0x80110349, -1}, {0x80110340, -1}, {0x80110310, -1},
        {0x12345678, -1}, {3, -1}, {0x80010002, -1},
    };
    for (const auto& [code, number] : cases)
        EXPECT_EQ(savedata_result_number(static_cast<int32_t>(code)), number) << std::hex << code;
}

TEST(SaveDataUtility, EveryInjectedFaultMapsToItsResultNumber) {
    struct Case {
        uint32_t code;
        int32_t result;
    };
    const Case cases[] = {
        {0x80110300, 3}, {0x80110381, 4}, {0x80110382, 5}, {0x80110383, 6}, {0x80110384, 7},
        {0x80110385, 8}, {0x80110386, 9}, {0x80110307, 10}, {0x80110388, 11}, {0x8011038B, 12},
        {0x80110309, 13}, {0x12345678, -1}, {1, 1},
        // An incomplete end stays a failure even with the abort status 0.
        {2, 2},
    };
    harness::run_console([&] {
        console::test::keep_logs(true);
        system_dialogs_reset();
        savedata_init();
        // The cases share one console run, so each also shows that the failure before it left the
        // slot usable.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.code);
            set_slot(console::kSaveModeAutoSave, "payload");
            t::savedata_inject_result(console::kSaveModeAutoSave, static_cast<int32_t>(c.code));
            ASSERT_EQ(savedata_start(), 0);
            EXPECT_EQ(savedata_status(), 1);
            ASSERT_TRUE(frames_until([] { return status_has(kSaveTell); }));
            EXPECT_EQ(savedata_result(), c.result);
            EXPECT_EQ(savedata_status(), kSaveTell | kSaveMsgSaveFailed);
            // The outcome shows for one frame; then the slot is free again.
            frame();
            EXPECT_EQ(savedata_status(), 0);
            EXPECT_EQ(utility_dialog_active(), 0);
        }
        // None of the failed saves may have written a file, and the next save must succeed, which
        // also shows that an injected code does not outlive its request.
        EXPECT_EQ(stored(), "<none>");
        save_direct("payload");
        EXPECT_EQ(stored(), "payload");

        // The size query, then a check load of the same save.
        set_slot(console::kSaveModeSizes, "");
        ASSERT_EQ(savedata_start(), 0);
        // The tell bit comes only after the second dialog: a good size query restarts as an
        // auto-load within step 1 and leaves the status alone.
        ASSERT_TRUE(frames_until([] { return status_has(kSaveTell); }));
        EXPECT_EQ(savedata_status(), kSaveTell | kSaveMsgSizesChecked);
        const auto log = t::savedata_requests();
        ASSERT_GE(log.size(), 2u);
        // The last two entries are this request's pair. The size assertion keeps size() - 2 from
        // wrapping around.
        EXPECT_EQ(log[log.size() - 2].mode, console::kSaveModeSizes);
        EXPECT_EQ(log.back().mode, console::kSaveModeAutoLoad);
        EXPECT_EQ(log.back().file_name, "");
    });
}

TEST(SaveDataUtility, InteractiveAutoSaveAsksThenWrites) {
    struct Case {
        const char* name;
        // Decides the question: with a file in place the flow goes from step 20 to 35 and asks
        // about overwriting, otherwise it passes the space test and asks about creating.
        bool exists;
        int32_t answer;
        int32_t question;
        int32_t result;
        const char* stored_after;
    };
    const Case cases[] = {
        {"first save, yes", false, 0, kSaveAsk | kSaveMsgCreate, 0, "new data"},
        {"overwrite, yes", true, 0, kSaveAsk | kSaveMsgOverwrite, 0, "new data"},
        {"overwrite, no", true, 1, kSaveAsk | kSaveMsgOverwrite, 1, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An ASSERT inside the lambda leaves only the lambda, so the later cases still run.
        harness::run_console([&] {
            system_dialogs_reset();
        savedata_init();
            if (c.exists) save_direct("old");
            set_slot(kSaveOpInteractiveSave, "new data");
            ASSERT_EQ(savedata_start(), 0);
            ASSERT_TRUE(frames_until([] { return status_has(kSaveAsk); }));
            EXPECT_EQ(savedata_status(), c.question);
            EXPECT_EQ(savedata_answer_ok(), -1);  // a question, not a message
            // One call is enough here, since steps 30 and 35 reset answer in the same frame that
            // shows the question.
            ASSERT_EQ(savedata_answer_yes_no(c.answer), 0);
            EXPECT_EQ(savedata_answer_yes_no(c.answer), -1);  // answered already
            // The flow takes the answer in this frame. A no ends the request at once with result
            // 1; a yes only sets the writing message, and the dialog opens a frame later.
            frame();
            if (c.answer == 1) {
                EXPECT_EQ(savedata_status(), 0);
            } else {
                EXPECT_EQ(savedata_status(), kSaveMsgWriting);
                ASSERT_TRUE(frames_until([] { return status_has(kSaveTell); }));
                EXPECT_EQ(savedata_status(), kSaveTell | kSaveMsgSaved);
                // An outcome takes an OK, not a yes or no; step 101 stays until that OK arrives.
                EXPECT_EQ(savedata_answer_yes_no(1), -1);
                ASSERT_EQ(savedata_answer_ok(), 0);
                frame();
                EXPECT_EQ(savedata_status(), 0);
                uint32_t n = 1;
                EXPECT_EQ(savedata_get_data(&n)[0], 0);  // the buffer is cleared after the flow
                const auto info = t::savedata_slot_info("GAME00001", "U000");
                ASSERT_TRUE(info.has_value());
                EXPECT_EQ(info->title, "Shelf title");
                EXPECT_EQ(info->detail, "two\nlines");
                EXPECT_EQ(info->parental_level, 5);
                const SaveSlotKey& key = savedata_slot_key(SaveSlot::SystemData);
                uint8_t digest[16];  // the slot's key reached the console (as its digest)
                console::internal::side_key_digest(key.bytes, digest);
                EXPECT_EQ(info->key_digest, std::vector<uint8_t>(digest, digest + 16));
            }
            EXPECT_EQ(savedata_result(), c.result);
            EXPECT_EQ(utility_dialog_active(), 0);
            EXPECT_EQ(stored(), c.stored_after);
        });
    }
}

TEST(SaveDataUtility, InteractiveAutoSaveOnAFullStickAsksAboutSpace) {
    harness::run_console([&] {
        system_dialogs_reset();
        savedata_init();
        t::memstick_set_free(16, 1024);
        // The payload must need more room than the stick has left, or the flow goes from step 21
        // to the create question instead.
        set_slot(kSaveOpInteractiveSave, std::string(40000, 'x'));
        ASSERT_EQ(savedata_start(), 0);
        ASSERT_TRUE(frames_until([] { return status_has(kSaveAsk); }));
        EXPECT_EQ(savedata_status(), kSaveAsk | kSaveMsgNoSpace);
        EXPECT_EQ(savedata_result(), 6);
        // Repeated until accepted: after the space question shows, step 200 still has to reset
        // answer before step 201 reads one.
        ASSERT_TRUE(frames_until([] { return savedata_answer_yes_no(0) == 0; }));
        ASSERT_TRUE(frames_until([] { return savedata_status() == 0; }));
        // Giving up keeps the 6 set in step 21; finishing the request leaves the result alone.
        EXPECT_EQ(savedata_result(), 6);
        EXPECT_EQ(stored(), "<none>");
    });
}

TEST(SaveDataUtility, InteractiveAutoLoad) {
    harness::run_console([&] {
        console::test::keep_logs(true);
        system_dialogs_reset();
        savedata_init();
        // No data yet: the question, a retry that asks again, then giving up.
        set_slot(kSaveOpInteractiveLoad, "");
        ASSERT_EQ(savedata_start(), 0);
        ASSERT_TRUE(frames_until([] { return status_has(kSaveAsk); }));
        EXPECT_EQ(savedata_status(), kSaveAsk | kSaveMsgNoData);
        EXPECT_EQ(savedata_result(), 10);
        ASSERT_TRUE(frames_until([] { return savedata_answer_yes_no(1) == 0; }));
        // Lets step 201 take the no and go back to step 0. The status still shows the first
        // question at this point, so the next answer is again repeated until it is accepted.
        frame();
        ASSERT_TRUE(frames_until([] { return savedata_answer_yes_no(0) == 0; }));
        EXPECT_EQ(savedata_status(), kSaveAsk | kSaveMsgNoData);
        frame();
        EXPECT_EQ(savedata_status(), 0);
        EXPECT_EQ(savedata_result(), 10);
        // Without a file step 20 asks at once, so neither try may have opened a dialog.
        EXPECT_TRUE(t::savedata_requests().empty());

        // With data: reading, then the message with the data in the buffer.
        save_direct("stored bytes");
        set_slot(kSaveOpInteractiveLoad, "");
        ASSERT_EQ(savedata_start(), 0);
        // Steps 0 and 20 run in the same frame, so one frame is enough to bring the reading
        // message.
        frame();
        EXPECT_EQ(savedata_status(), kSaveMsgReading);
        ASSERT_TRUE(frames_until([] { return status_has(kSaveTell); }));
        EXPECT_EQ(savedata_status(), kSaveTell | kSaveMsgLoaded);
        uint32_t n = 0;
        const uint8_t* data = savedata_get_data(&n);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), n), "stored bytes");
        ASSERT_EQ(savedata_answer_ok(), 0);
        frame();
        EXPECT_EQ(savedata_status(), 0);

        // Another key reads as broken data.
        set_slot(kSaveOpInteractiveLoad, "");
        // Must come after set_slot(), which puts in the key the file was saved with.
        savedata_set_key(savedata_slot_key(SaveSlot::Checkpoint).bytes);
        ASSERT_EQ(savedata_start(), 0);
        ASSERT_TRUE(frames_until([] { return status_has(kSaveTell); }));
        EXPECT_EQ(savedata_status(), kSaveTell | kSaveMsgLoadFailed);
        EXPECT_EQ(savedata_result(), 9);
        // The earlier load left its text in the buffer; a first byte of 0 shows that none of it
        // passes for the result of this failed load.
        EXPECT_EQ(savedata_get_data(nullptr)[0], 0);
    });
}

TEST(SaveDataUtility, StartRefusesIncompleteRequests) {
    const uint8_t zero_key[16] = {};
    uint8_t equal_key[16];
    std::memset(equal_key, 0x5A, sizeof equal_key);
    struct Case {
        const char* name;
        std::function<void()> edit;
        int32_t started;
        int32_t result;  // the result number afterwards (checked on refusal)
    };
    // Refusals for an incomplete block leave the number at 0; the missing type (3) and the busy
    // dialog slot (14) set one. A key of zeros is turned down, but sixteen equal bytes are
    // accepted.
    const Case cases[] = {
        {"type none", [] { savedata_set_operation(kSaveOpNone); }, -1, 3},
        {"another dialog open", [] { utility_dialog_claim(kDialogSlotMessage); }, -1, 14},
        {"no game name", [] { save_request.params.game_name[0] = 0; }, -1, 0},
        {"no icon", [] { savedata_set_icon0(nullptr, 0); }, -1, 0},
        {"no data", [] { savedata_set_data(nullptr, 0); }, -1, 0},
        {"more data than the buffer", [] { savedata_set_data(g_icon, kSaveDataBufferBytes + 1); }, -1, 0},
        {"key of zeros", [&] { savedata_set_key(zero_key); }, -1, 0},
        {"key of sixteen equal bytes", [&] { savedata_set_key(equal_key); }, 0, 0},
        {"list save without a list", [] { savedata_set_operation(console::kSaveModeListSave); }, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::run_console([&] {
            system_dialogs_reset();
        savedata_init();
            set_slot(console::kSaveModeAutoSave, "data");
            c.edit();
            EXPECT_EQ(savedata_start(), c.started);
            if (c.started != 0) {
                EXPECT_EQ(savedata_result(), c.result);
                EXPECT_EQ(savedata_status(), 0);
                // Not compared with 0, because in the case with another dialog open the message
                // slot stays claimed.
                EXPECT_NE(utility_dialog_active(), kDialogSlotSaveData);
            }
        });
    }
}

TEST(SaveDataUtility, MemoryStickWatch) {
    harness::run_console([&] {
        system_dialogs_reset();
        savedata_init();
        memorystick_check_register();
        EXPECT_EQ(ms_stick_inserted(), 1);
        EXPECT_EQ(ms_stick_flag(), 0);
        t::memstick_remove();
        // Stick changes arrive as callbacks, which the kernel delivers while the thread waits in a
        // call of the CB kind; a plain DelayThread() would not let them run.
        console::DelayThreadCB(1000);
        EXPECT_EQ(ms_stick_inserted(), 0);
        EXPECT_EQ(save_util_state.stickPresent, 0);
        t::memstick_insert();
        console::DelayThreadCB(1000);
        // The flag stays up although the stick is back, so a change can still be noticed
        // afterwards, until it is settled.
        EXPECT_EQ(ms_stick_flag(), 1);
        EXPECT_EQ(save_util_state.stickPresent, 1);
        ms_stick_flag_settle();
        EXPECT_EQ(ms_stick_flag(), 0);
        ms_stick_watch_off();
        t::memstick_remove();
        // The same removal and insertion as before, but with the watch off the flag must stay
        // down.
        t::memstick_insert();
        console::DelayThreadCB(1000);
        EXPECT_EQ(ms_stick_flag(), 0);

        // A stick taken out during a save fails it as removed.
        set_slot(console::kSaveModeAutoSave, "data");
        ASSERT_EQ(savedata_start(), 0);
        // One frame opens the dialog, so the removal falls inside the save. The watch is off by
        // now, so the 5 has to come from the dialog's own result.
        frame();
        t::memstick_remove();
        ASSERT_TRUE(frames_until([] { return status_has(kSaveTell); }));
        EXPECT_EQ(savedata_result(), 5);
    });
}

}  // namespace
