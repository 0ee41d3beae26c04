/*
 * Wraps one semaphore and one flag: holding and releasing the callbacks change the flag while
 * owning the semaphore.
 */
#include "shell/platform/power/callback_hold.h"

#include <cstdint>

#include "console/kernel/kernel.h"
#include "shell/shell_reset.h"

namespace {

int g_sema_id = -1;
volatile uint8_t g_hold = 0;

}  // namespace

int callback_sema_create() {
    g_sema_id = console::CreateSema("CALLBACK_SEMA", 0, 1, 1);
    return g_sema_id;
}

void callback_sema_wait() { console::WaitSema(g_sema_id, 1); }
void callback_sema_signal() { console::SignalSema(g_sema_id, 1); }

void callbacks_hold() {
    callback_sema_wait();
    // The flag stays set after the semaphore is given back. It is not a count, so one release ends
    // any number of earlier holds.
    g_hold = 1;
    callback_sema_signal();
}

void callbacks_release() {
    callback_sema_wait();
    g_hold = 0;
    callback_sema_signal();
}

int callbacks_held() { return g_hold; }

void callback_hold_reset() {
    g_sema_id = -1;
    g_hold = 0;
}
