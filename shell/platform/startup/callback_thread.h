// "callback_watch_Thread": the only thread that services the console's
// callbacks (exit, power, memory stick). Critical work holds the callbacks
// through a flag guarded by "CALLBACK_SEMA", so that no suspend, exit or stick
// event is serviced in the middle of it.
#pragma once

// Creates and starts "callback_watch_Thread".
void callback_thread_start();
void callback_sema_wait();
void callback_sema_signal();
// Set / clear the hold flag while owning the semaphore; callbacks_hold returns
// only when no callback is running.
void callbacks_hold();
void callbacks_release();
// 1 while the callbacks are held.
int callbacks_held();
