// The system-dialog dispatcher and what the three dialog wrappers share.
#include "shell/platform/dialogs/system_dialogs.h"

#include <cstring>

#include "console/utility/sysparam.h"
#include "shell/platform/dialogs/dialogs_common.h"
#include "shell/shell_reset.h"

namespace {

int32_t g_active = 0;

// Indexed by slot number. Slot 0 stays null, so an update with no active dialog does nothing; slot
// 2 is null until utility_dialog_set_step fills it.
UtilityDialogStep g_steps[7] = {
    nullptr, nullptr, nullptr, nullptr, netconf_step, game_sharing_step, msg_dialog_step,
};

int param_or_zero(int id) {
    int value = 0;
    return console::UtilityGetSystemParamInt(id, &value) == 0 ? value : 0;
}

}  // namespace

void utility_dialog_set_step(int32_t index, UtilityDialogStep step) {
    if (index == kDialogSlotSaveData) g_steps[index] = step;
}

// The first claim holds until release. A later or out-of-range one is dropped without notice, so a
// caller can check utility_dialog_active.
void utility_dialog_claim(int32_t index) {
    if (index < 1 || index > 6 || g_active != 0) return;
    g_active = index;
}

void utility_dialog_release() { g_active = 0; }
int32_t utility_dialog_active() { return g_active; }

void utility_dialog_update() {
    if (g_active < 0 || g_active > 6) return;
    if (UtilityDialogStep step = g_steps[g_active]) step();
}

// Returns the dispatcher and the three wrappers to idle; a step given for slot 2 stays registered.
void system_dialogs_reset() {
    g_active = 0;
    msg_dialog_close();
    netconf_close();
    game_sharing_close();
}

// The size is that of the complete parameter block the header begins, not of the header alone.
void system_dialog_fill_header(console::UtilityDialogHeader* h, uint32_t size) {
    h->size = size;
    h->language = param_or_zero(console::kParamLanguage);
    h->confirm_button = param_or_zero(console::kParamConfirmButton);
    h->graphics_thread = 17;
    h->access_thread = 19;
    h->font_thread = 18;
    h->sound_thread = 16;
}

// Has to be called repeatedly: a visible dialog advances by the update call, and one that has quit
// needs its shutdown started. Both return 0, and a later poll reports 1 once the status is none.
int32_t system_dialog_poll(const SystemDialogCalls& calls) {
    const int status = calls.get_status();
    if (status < 0) return status;
    switch (status) {
        case console::kDialogNone: return 1;
        case console::kDialogVisible: calls.update(1); return 0;
        case console::kDialogQuit: calls.shutdown_start(); return 0;
        default: return 0;  // starting, finished (shutting down), anything else
    }
}
