/*
 * Turns the words delivered to the power callback into stored state that the shell polls, and
 * brackets critical work with a lock. Callback and queries share one CPowerControl object: the
 * callback acquires it for each event, while the queries and the reset look for an existing one
 * and cope with none.
 */
#include "shell/platform/power/power_control.h"

#include "console/kernel/kernel.h"
#include "console/kernel/power.h"
#include "shell/platform/power/callback_hold.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/util/singleton.h"
#include "shell/shell_reset.h"

namespace {

int power_callback(int, int word, void*) {
    CSharedInstance<CPowerControl>::Acquire()->OnPowerEvent(word);
    CSharedInstance<CPowerControl>::Release();
    return 0;
}

}  // namespace

int CPowerControl::Register() {
    const int id = console::CreateCallback("Power", power_callback, nullptr);
    if (id > 0) {
        callbackId = id;
        if (console::power::RegisterCallback(-1, id) >= 0) return 1;
        // A callback the power service did not accept is deleted again, so a failed registration
        // leaves callbackId at 0.
        console::DeleteCallback(id);
        callbackId = 0;
    }
    debug_printf("! error : failed CPowerControl::Register...\n");
    return 0;
}

void CPowerControl::OnPowerEvent(int32_t word) {
    const int32_t previous_battery = battery;
    const uint32_t w = static_cast<uint32_t>(word);
    powerFlags = static_cast<int32_t>(w & ~console::power::kBatteryMask);
    battery = static_cast<int32_t>(w & console::power::kBatteryMask);
    holdSwitch = (w & console::power::kHoldSwitch) ? 1 : 0;
    if (w & console::power::kResumeComplete) suspending = 0;
    // Tested after the resume-complete bit, so a word carrying both bits leaves suspending at 1; a
    // word with neither keeps the earlier value.
    if (w & console::power::kSuspending) suspending = 1;
    // Power switch, standby, resuming, external power, battery low and a change
    // of the battery value need nothing of the shell.
    (void)previous_battery;
}

void CPowerControl::PowerLock() {
    // The lock is a flag, not a count: two PowerLock calls followed by one PowerUnLock leave it
    // open.
    if (locked) return;
    callbacks_hold();
    console::power::Lock(0);
    locked = 1;
    debug_printf("Power Lock\n");
}

void CPowerControl::PowerUnLock() {
    if (locked != 1) return;
    callbacks_release();
    console::power::Unlock(0);
    locked = 0;
    debug_printf("Power UnLock\n");
}

void power_control_reset() {
    CPowerControl* p = CSharedInstance<CPowerControl>::Existing();
    if (p == nullptr) return;
    p->callbackId = 0;
    p->locked = 0;
    p->powerFlags = 0;
    p->battery = 100;
    p->suspending = 0;
    p->holdSwitch = 0;
}

int power_is_suspended() {
    CPowerControl* p = CSharedInstance<CPowerControl>::Existing();
    return p != nullptr && p->suspending ? 1 : 0;
}

int power_hold_switch_on() {
    CPowerControl* p = CSharedInstance<CPowerControl>::Existing();
    return p != nullptr && p->holdSwitch ? 1 : 0;
}

void power_tick_all() { console::power::Tick(0); }
void power_tick_display() { console::power::Tick(6); }
void power_tick_suspend() { console::power::Tick(1); }
