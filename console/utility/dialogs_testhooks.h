// Test hooks of the system dialogs: what the player does in the message,
// network-configuration and game-sharing dialogs, and how long each status
// lasts. Every hook is reset at the start of a run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace console::test {

enum class Dialog { Message, Netconf, GameSharing };

// The outcome of the next start of one kind of dialog (a queue per kind; with
// none queued the dialog closes at its first update with result 0 and, for the
// message dialog, the yes button).
struct DialogOutcome {
    int32_t start_error = 0;     // InitStart fails with this code (when not 0)
    int32_t result = 0;          // the header's result field at the end
    int32_t button = 1;          // message dialog: the button pressed
    int32_t own_result = 1;      // game sharing: the dialog's own result field
    int visible_updates = 1;     // updates while visible before it quits
    int32_t status_error = 0;    // the status call after the first update fails with this,
                                 // and the dialog is gone
};
void queue_dialog_outcome(Dialog dialog, const DialogOutcome& outcome);

// How many status calls read "starting" and "finished" (every dialog kind,
// the save-data dialog included).
void dialog_polls(int starting_polls, int finishing_polls);

// What the dialogs were started with, in order: "message text <text>",
// "message error <hex>", "netconf <action> <group name>", "sharing <path>".
std::vector<std::string> dialog_log();

}  // namespace console::test
