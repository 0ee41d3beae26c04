// The system-dialog dispatcher and the message, network-configuration and
// game-sharing wrappers over the console's scripted dialogs: state sequences,
// result numbers, start and status failures, one dialog at a time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/utility/dialogs.h"
#include "console/utility/dialogs_testhooks.h"
#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace {

namespace t = console::test;

// Steps the active dialog once a frame; the wrapper's state after each frame
// until it is finished (at most 50 frames).
std::vector<int32_t> run_frames(const std::function<int32_t()>& state) {
    // One entry per frame, taken after that frame's step. The empty test in the loop keeps back()
    // from being called before the first entry.
    std::vector<int32_t> seen;
    for (int i = 0; i < 50 && (seen.empty() || seen.back() != kDialogStateFinished); ++i) {
        utility_dialog_update();
        seen.push_back(state());
        // About one frame at 60 Hz, in microseconds.
        console::DelayThread(16667);
    }
    return seen;
}

// Requesting and claiming are separate: a request fills the block and sets the state, while the
// console dialog starts in the step that the dispatcher runs for a claimed slot.
TEST(SystemDialogs, DispatcherStepsOnlyTheActiveDialog) {
    harness::run_console([] {
        console::test::keep_logs(true);
        system_dialogs_reset();
        ASSERT_EQ(msg_dialog_request(kMsgKindText, "hello", 0, 0), 0);
        // Nothing active: the requested dialog is never started.
        for (int i = 0; i < 3; ++i) utility_dialog_update();
        // Three updates pass with slot 0 active, whose step is null, so the request stays pending
        // and the dialog log stays empty.
        EXPECT_EQ(msg_dialog_state(), kDialogStateRequested);
        EXPECT_TRUE(t::dialog_log().empty());

        utility_dialog_claim(kDialogSlotSaveData);
        utility_dialog_claim(kDialogSlotMessage);
        // The second claim was ignored because save data already held the dispatcher; the message
        // dialog gets its turn after the release.
        EXPECT_EQ(utility_dialog_active(), kDialogSlotSaveData);
        utility_dialog_release();
        utility_dialog_claim(kDialogSlotMessage);
        EXPECT_EQ(utility_dialog_active(), kDialogSlotMessage);
        // The first frame starts the dialog, the next four polls return 0, and the sixth finds no
        // dialog and finishes the request.
        EXPECT_EQ(run_frames(msg_dialog_state),
                  (std::vector<int32_t>{kDialogStateRunning, kDialogStateRunning, kDialogStateRunning,
                                        kDialogStateRunning, kDialogStateRunning, kDialogStateFinished}));
        EXPECT_EQ(t::dialog_log(), std::vector<std::string>{"message text hello"});
        // The size of the whole message block, as fill passes sizeof msg_dialog_params.
        EXPECT_EQ(msg_dialog_params.header.size, 580u);
        EXPECT_EQ(msg_dialog_params.header.graphics_thread, 17);
        EXPECT_EQ(msg_dialog_params.header.sound_thread, 16);
        // Shows that the system parameter was read, as a failed read would leave 0.
        EXPECT_EQ(msg_dialog_params.header.language, 1);
        EXPECT_EQ(msg_dialog_request(kMsgKindText, "again", 0, 0), -1);  // not closed yet
        // The answer survives until the close below; 1 stands for the yes button.
        EXPECT_EQ(msg_dialog_result(), 1);
        msg_dialog_close();
        EXPECT_EQ(msg_dialog_state(), kDialogStateIdle);
        // Closing made the wrapper idle, so a request is accepted again. The null text does not
        // matter, as an error-code request never reads it.
        EXPECT_EQ(msg_dialog_request(kMsgKindErrorCode, nullptr, 0x80110383, 0), 0);
    });
}


// At namespace scope because a step is a plain function pointer: the lambdas below cannot capture,
// so they count here.
int g_save_steps = 0;

TEST(SystemDialogs, TheSaveDataSlotRunsTheStepItIsGiven) {
    harness::run_console([] {
        g_save_steps = 0;
        utility_dialog_set_step(kDialogSlotSaveData, [] { ++g_save_steps; });
        // Ignored by utility_dialog_set_step, which accepts the save-data slot alone. Adding 100
        // rather than 1 would make a wrongly accepted step stand out in the count.
        utility_dialog_set_step(kDialogSlotMessage, [] { g_save_steps += 100; });  // not this folder's to give
        for (int i = 0; i < 2; ++i) utility_dialog_update();
        EXPECT_EQ(g_save_steps, 0) << "only while the slot is held";
        utility_dialog_claim(kDialogSlotSaveData);
        for (int i = 0; i < 3; ++i) utility_dialog_update();
        // One step for each of the three updates made while the slot was held; the two earlier
        // updates added nothing.
        EXPECT_EQ(g_save_steps, 3);
        utility_dialog_release();
        ASSERT_EQ(msg_dialog_request(kMsgKindText, "hello", 0, 0), 0);
        utility_dialog_claim(kDialogSlotMessage);
        utility_dialog_update();
        // Had the message slot taken the lambda, this would be 103.
        EXPECT_EQ(g_save_steps, 3);
        EXPECT_EQ(msg_dialog_state(), kDialogStateRunning) << "the message slot keeps its own step";
    });
}
TEST(SystemDialogs, MessageDialogResults) {
    struct Case {
        const char* name;
        t::DialogOutcome outcome;
        int32_t result;
    };
    // Each outcome begins with the start error, the header result and the button. The rows for its
    // own results 1 and 2 also carry a button, to show that the header result wins; button 9
    // matches no known answer and gives 0.
    const Case cases[] = {
        {"yes", {0, 0, 1, 1, 1, 0}, 1},
        {"no", {0, 0, 2, 1, 1, 0}, 2},
        {"back", {0, 0, 3, 1, 1, 0}, 3},
        {"no button", {0, 0, 9, 1, 1, 0}, 0},
        {"its own result 1", {0, 1, 2, 1, 1, 0}, 4},
        {"its own result 2", {0, 2, 1, 1, 1, 0}, 5},
        {"its own error", {0, console::code(0x80110501), 1, 1, 1, 0}, console::code(0x80110501)},
        {"start refused", {console::code(0x80110502), 0, 1, 1, 1, 0}, console::code(0x80110502)},
        {"status call fails", {0, 0, 1, 1, 2, console::code(0x80110503)}, console::code(0x80110503)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::run_console([&] {
            console::test::keep_logs(true);
            // The request below is accepted from the idle state alone, so each case begins with a
            // reset.
            system_dialogs_reset();
            // Queued before the first step, which is where the dialog starts and its scripted
            // outcome comes into play.
            t::queue_dialog_outcome(t::Dialog::Message, c.outcome);
            ASSERT_EQ(msg_dialog_request(kMsgKindErrorCode, nullptr, 0x80110383, 0), 0);
            utility_dialog_claim(kDialogSlotMessage);
            const std::vector<int32_t> seen = run_frames(msg_dialog_state);
            // Checked first because run_frames gives up after 50 frames; without a finished state
            // the result would mean nothing.
            ASSERT_EQ(seen.back(), kDialogStateFinished);
            EXPECT_EQ(msg_dialog_result(), c.result);
            if (c.outcome.start_error != 0) {
                // The wrapper keeps a start error in two places: start_error, checked here, and
                // the header result, which msg_dialog_result returned above.
                EXPECT_EQ(msg_dialog_params.start_error, c.outcome.start_error);
                // Frame one records the error and moves to running; frame two polls and finishes.
                EXPECT_EQ(seen.size(), 2u);  // the next poll finds no dialog
            } else {
                EXPECT_EQ(t::dialog_log(), std::vector<std::string>{"message error 80110383"});
            }
            // Both calls are needed: closing makes the wrapper idle but leaves the dispatcher's
            // slot claimed, and releasing does the reverse.
            msg_dialog_close();
            utility_dialog_release();
            // The console's slot is free again: a new dialog starts.
            EXPECT_EQ(msg_dialog_start(kMsgKindText, "next", 0, 0), 0);
        });
    }
}

TEST(SystemDialogs, GameSharingAndNetworkConfigurationResults) {
    struct Case {
        int32_t header_result;
        int32_t own_result;
        int32_t expect;
    };
    // The last row pairs an error with own result 3, which alone would give 2; the error has to
    // win.
    const Case sharing[] = {{0, 1, 0}, {0, 2, 1}, {0, 3, 2}, {0, 7, 255}, {console::code(0x80110601), 3, console::code(0x80110601)}};
    for (const Case& c : sharing) {
        SCOPED_TRACE(c.own_result);
        harness::run_console([&] {
            console::test::keep_logs(true);
            system_dialogs_reset();
            t::queue_dialog_outcome(t::Dialog::GameSharing, {0, c.header_result, 1, c.own_result, 1, 0});
            // Static because the request hands on the path without copying its text.
            static const char kPath[] = "disc0:/PSP_GAME/USRDIR/GAME.BIN";
            game_sharing_request(kPath, "GAMEXXXX");
            // Compares all eight bytes, to show that the name is cut to four characters and the
            // rest is zero.
            EXPECT_EQ(std::string(game_sharing_params.name, 8), std::string("GAME\0\0\0\0", 8));
            EXPECT_EQ(game_sharing_params.mode, 2);
            EXPECT_EQ(game_sharing_params.data_type, 1);
            utility_dialog_claim(kDialogSlotGameSharing);
            ASSERT_EQ(run_frames(game_sharing_state).back(), kDialogStateFinished);
            EXPECT_EQ(game_sharing_result(), c.expect);
            EXPECT_EQ(t::dialog_log(), std::vector<std::string>{std::string("sharing ") + kPath});
        });
    }
    harness::run_console([&] {
        console::test::keep_logs(true);
        system_dialogs_reset();
        t::queue_dialog_outcome(t::Dialog::Netconf, {0, console::code(0x80110701), 1, 1, 1, 0});
        static const console::NetconfAdhoc kAdhoc = {{'G', 'R', 'O', 'U', 'P', '0', '0', '1'}, 5};
        ASSERT_EQ(netconf_request(2, &kAdhoc), 0);
        // The first request is still pending. This refusal must not touch the ad hoc copy either:
        // the null record would zero it, and the log below would lose GROUP001.
        EXPECT_EQ(netconf_request(2, nullptr), -1);
        utility_dialog_claim(kDialogSlotNetconf);
        ASSERT_EQ(run_frames(netconf_state).back(), kDialogStateFinished);
        // The start succeeded, so this error comes from the dialog's own header result, which
        // netconf_result returns unchanged.
        EXPECT_EQ(netconf_result(), console::code(0x80110701));
        EXPECT_EQ(t::dialog_log(), std::vector<std::string>{"netconf 2 GROUP001"});
        EXPECT_EQ(netconf_params.header.size, 64u);
        // The block points at the wrapper's copy of kAdhoc; the timeout of 5 shows that the record
        // was copied beyond its name.
        ASSERT_TRUE(netconf_params.adhoc);
        EXPECT_EQ(netconf_params.adhoc->timeout, 5u);
    });
}

}  // namespace
