// What the three dialog wrappers share: the common header of their blocks and
// the one poll of a console dialog.
#pragma once
#include <cstdint>

#include "console/utility/dialogs.h"

// Size, language and button assignment (system parameters 8 and 9 when they
// can be read, else 0) and the dialog's thread priorities 17, 19, 18, 16.
void system_dialog_fill_header(console::UtilityDialogHeader* header, uint32_t size);

struct SystemDialogCalls {
    int (*get_status)();
    int (*update)(int);
    int (*shutdown_start)();
};
// 1 finished (no dialog), 0 running, negative: the status call's error.
int32_t system_dialog_poll(const SystemDialogCalls& calls);
