// "callback_watch_Thread": the only thread that services the console's
// callbacks (exit, power, memory stick). It registers them, creates
// "CALLBACK_SEMA" and then services them while the callback hold
// (shell/platform/power/callback_hold.h, included for the thread's users) is
// clear.
#pragma once

#include "shell/platform/power/callback_hold.h"

// Creates and starts "callback_watch_Thread".
void callback_thread_start();
