// The memory-stick watch: presence through device control of "fatms0:", and
// the "memorystick_check" callback, which the system calls on the callback
// thread when a stick goes in (1) or comes out (2).
#include "shell/save/savedata/memory_stick_watch.h"

#include <cstring>

#include "console/io/io.h"
#include "console/kernel/kernel.h"
#include "console/utility/savedata.h"
#include "shell/platform/power/power_control.h"
#include "shell/save/savedata/savedata_utility.h"

namespace {

constexpr int32_t kWatching = 0x80;
constexpr int32_t kInserted = 0x01;

// Events during a suspend are dropped, so stickPresent keeps its last value. Otherwise
// stickPresent follows each event, while the inserted bit changes only under the watch: flags 0x80
// become 0x81 on insertion and 0x80 again on removal.
int memorystick_check(int, int event, void*) {
    if (power_is_suspended()) return 0;
    if (event == console::kMemstickInserted) save_util_state.stickPresent = 1;
    if (event == console::kMemstickRemoved) save_util_state.stickPresent = 0;
    if (save_util_state.stickFlags & kWatching) {
        if (event == console::kMemstickInserted) save_util_state.stickFlags |= kInserted;
        if (event == console::kMemstickRemoved) save_util_state.stickFlags &= ~kInserted;
    }
    return 0;
}

}  // namespace

// Asks the driver afresh, except during a suspend, when the remembered presence answers instead. A
// failed device call counts as no stick.
int32_t ms_stick_inserted() {
    if (power_is_suspended()) return save_util_state.stickPresent;
    uint32_t answer = 0;
    const int r = console::io::Devctl("fatms0:", console::kDevctlMemstickPresent, nullptr, 0, &answer, 4);
    return r >= 0 && answer == 1 ? 1 : 0;
}

int32_t ms_stick_flag() { return save_util_state.stickFlags & kInserted; }

// Forgets an insertion already noticed; with the watch off the bit stays as it is.
void ms_stick_flag_settle() {
    if (save_util_state.stickFlags & kWatching) save_util_state.stickFlags &= ~kInserted;
}

void ms_stick_watch_on() { save_util_state.stickFlags |= kWatching; }
void ms_stick_watch_off() { save_util_state.stickFlags &= ~kWatching; }

void memorystick_check_register() {
    const int id = console::CreateCallback("memorystick_check", memorystick_check, nullptr);
    if (id < 0) return;
    int argument = id;
    // The driver receives the callback's id through the address of a local copy. If it refuses the
    // registration, the callback is deleted so that it does not linger unused.
    if (console::io::Devctl("fatms0:", console::kDevctlMemstickRegisterCallback, &argument, 4, nullptr, 0) < 0)
        console::DeleteCallback(id);
}

// The callback thread's entry for the watch.
void memorystick_callback_register() { memorystick_check_register(); }
