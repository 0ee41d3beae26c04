#include "shell/platform/startup/callback_thread.h"

#include "console/kernel/kernel.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/startup/power_control.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/savedata/memory_stick_watch.h"

namespace {

int g_thread_id = -1;
int g_sema_id = -1;
volatile uint8_t g_hold = 0;

int callback_thread_main(uint32_t, void*) {
    exit_callback_register();
    memorystick_callback_register();
    CPowerControl* power = CSharedInstance<CPowerControl>::Acquire();
    power->Register();
    g_sema_id = console::CreateSema("CALLBACK_SEMA", 0, 1, 1);
    if (g_sema_id < 0) {
        CSharedInstance<CPowerControl>::Release();
        return 0;
    }
    for (;;) {
        if (g_hold) {
            console::DelayThread(10000);
        } else {
            console::WaitSema(g_sema_id, 1);
            console::DelayThreadCB(10000);
            console::SignalSema(g_sema_id, 1);
        }
    }
}

}  // namespace

void callback_thread_start() {
    g_thread_id = console::CreateThread("callback_watch_Thread", callback_thread_main, 111, 8192, 0);
    if (g_thread_id > 0) {
        if (console::StartThread(g_thread_id) == 0) return;
        console::DeleteThread(g_thread_id);
    }
    debug_printf("! error : failed CreateCBWatchThread...\n");
}

void callback_sema_wait() { console::WaitSema(g_sema_id, 1); }
void callback_sema_signal() { console::SignalSema(g_sema_id, 1); }

void callbacks_hold() {
    callback_sema_wait();
    g_hold = 1;
    callback_sema_signal();
}

void callbacks_release() {
    callback_sema_wait();
    g_hold = 0;
    callback_sema_signal();
}

int callbacks_held() { return g_hold; }
