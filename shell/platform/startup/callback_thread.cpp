/*
 * Registers the exit, memory stick and power callbacks on one thread, which then loops, letting
 * them run during 10 ms waits taken under a semaphore.
 */
#include "shell/platform/startup/callback_thread.h"

#include "console/kernel/kernel.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/power/callback_hold.h"
#include "shell/platform/power/power_control.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/savedata/memory_stick_watch.h"

namespace {

int g_thread_id = -1;

int callback_thread_main(uint32_t, void*) {
    exit_callback_register();
    memorystick_callback_register();
    CPowerControl* power = CSharedInstance<CPowerControl>::Acquire();
    power->Register();
    // The loop needs the semaphore, so failure drops the power reference and ends the thread;
    // otherwise the reference is kept.
    if (callback_sema_create() < 0) {
        CSharedInstance<CPowerControl>::Release();
        return 0;
    }
    for (;;) {
        if (callbacks_held()) {
            // A plain delay delivers no callbacks, unlike DelayThreadCB below.
            console::DelayThread(10000);
        } else {
            callback_sema_wait();
            console::DelayThreadCB(10000);
            callback_sema_signal();
        }
    }
}

}  // namespace

void callback_thread_start() {
    g_thread_id = console::CreateThread("callback_watch_Thread", callback_thread_main, 111, 8192, 0);
    if (g_thread_id > 0) {
        if (console::StartThread(g_thread_id) == 0) return;
        // A thread that was created but did not start is deleted; the caller gets no error.
        console::DeleteThread(g_thread_id);
    }
    debug_printf("! error : failed CreateCBWatchThread...\n");
}
