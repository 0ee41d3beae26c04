// The one system-dialog slot that every dialog kind shares, and the life of a
// dialog through its statuses. Not for callers outside console/.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace console::internal {

enum class DialogKind { None, SaveData, Message, Netconf, GameSharing };

// Timing of a dialog's life, set per run by the tests.
struct DialogTiming {
    int starting_polls = 1;   // status calls that read 1 (starting) before 2
    int finishing_polls = 1;  // status calls that read 4 (finished) before 0
};

struct DialogLife {
    DialogKind kind = DialogKind::None;
    int status = 0;           // 0 none .. 4 finished
    int polls_left = 0;
    int visible_updates = 1;
    int updates_left = 0;
    int32_t status_error = 0; // returned once by the next status call, when not 0
    std::function<void()> on_quit;  // the dialog's work, done as it quits
};

// What the player does in the next dialog of a kind (queued by tests; with
// none queued the dialog closes at its first update with result 0 and, for
// the message dialog, the yes button). Fields as in dialogs_testhooks.h.
struct DialogOutcome {
    int32_t start_error = 0;
    int32_t result = 0;
    int32_t button = 1;
    int32_t own_result = 1;
    int visible_updates = 1;
    int32_t status_error = 0;
};
void dialog_queue_outcome(DialogKind kind, const DialogOutcome& outcome);
// What the dialogs were started with, kept while the logs are on.
std::vector<std::string> dialog_log_kept();

// The dialog open now (kind None when none is).
DialogLife& open_dialog();
DialogTiming& dialog_timing();
// Opens a dialog of this kind in the shared slot: 0, or kErrorDialogBusy.
int dialog_open(DialogKind kind, int visible_updates, std::function<void()> on_quit);
// The status calls of one kind of dialog.
int dialog_get_status(DialogKind kind);
int dialog_update(DialogKind kind);
int dialog_shutdown_start(DialogKind kind);

}  // namespace console::internal
