// The receive thread "PSPNET_RECV_THREAD" (priority 16, 8 KB stack): from the
// start of a wireless session to its end it drains every connected player's
// socket into that player's receive buffer. The hand-over to "user_main" is the
// peer's `rx_state`: the thread fills the buffer only while it is 0 and then
// sets it to 1 (or -1 on a failed receive); the reader sets it back to 0.
#pragma once
#include <cstdint>

// 0 started (or already running), -1 the thread could not be created or started.
int32_t net_recv_thread_start();
// Ends the thread and waits for its end; nothing when none runs.
void net_recv_thread_stop();
// The pause between two passes of the thread, in microseconds.
void net_set_recv_interval(uint32_t microseconds);
