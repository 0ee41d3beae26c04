// The callback hold: critical work (saving, the shutdown before a program
// start) holds the console's callbacks through a flag guarded by
// "CALLBACK_SEMA", so that no suspend, exit or stick event is serviced in the
// middle of it. "callback_watch_Thread" (shell/platform/startup/
// callback_thread.h) creates the semaphore and services the callbacks only
// while the flag is clear.
#pragma once

// Creates "CALLBACK_SEMA"; its id, negative when the console refused it.
int callback_sema_create();
void callback_sema_wait();
void callback_sema_signal();
// Set / clear the hold flag while owning the semaphore; callbacks_hold returns
// only when no callback is running.
void callbacks_hold();
void callbacks_release();
// 1 while the callbacks are held.
int callbacks_held();
