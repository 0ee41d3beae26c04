// The one system-dialog slot that every dialog kind shares, and the life of a
// dialog through its statuses. Not for callers outside console/.
#pragma once
#include <cstdint>
#include <functional>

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
