// The receive thread of a wireless session.
#include "shell/wireless/net_receive_thread.h"

#include "console/kernel/kernel.h"
#include "shell/wireless/net_blocks.h"
#include "shell/wireless/net_input_sync.h"

namespace {

constexpr int kThreadPriority = 16;
constexpr int kThreadStack = 8192;

int recv_thread_main(uint32_t, void*) {
    while (net_session.thread_running == 1) {
        // A fatal error or the leave wait only idles the loop: the thread lives on and polls again
        // once neither holds.
        if (net_error_is_fatal() == 0 && net_session.phase != kPhaseLeaveWait) {
            for (int i = 0; i < kNetPeers; ++i) {
                NetPeer& p = net_peers[i];
                if (p.socket <= 0 || p.rx_state != 0 || p.finished != 0) continue;
                const int32_t r = net_recv_available(p.socket, &net_recv_buffers[i]);
                // A result of 0 leaves rx_state at 0, so the peer is tried again on the next pass;
                // a negative one parks the peer at -1, which the test above skips.
                if (r > 0) {
                    p.rx_state = 1;
                } else if (r < 0) {
                    net_record_error(i, r);
                    p.rx_state = -1;
                }
            }
        }
        // Tested again here so that a stop requested during the pass does not cost another
        // interval of delay.
        if (net_session.thread_running == 0) break;
        console::DelayThread(net_session.recv_interval);
    }
    console::ExitDeleteThread(0);
}

}  // namespace

int32_t net_recv_thread_start() {
    if (net_session.thread_running == 1) return 0;
    const int id = console::CreateThread("PSPNET_RECV_THREAD", recv_thread_main, kThreadPriority, kThreadStack, 0);
    if (id < 0) return -1;
    net_session.thread_id = id;
    // Must be set before the start: the thread tests it first and would exit at once on 0.
    net_session.thread_running = 1;
    if (console::StartThread(id, 0, nullptr) < 0) {
        console::DeleteThread(id);
        net_session.thread_id = -1;
        net_session.thread_running = 0;
        return -1;
    }
    return 0;
}

void net_recv_thread_stop() {
    if (net_session.thread_running == 0 || net_session.thread_id < 0) return;
    net_session.thread_running = 0;
    // The thread ends within one pass interval (its receives never wait).
    const int r = console::WaitThreadEnd(net_session.thread_id, nullptr);
    // The thread deletes itself on exit, so only its id is dropped here.
    if (r >= 0 || r == kNetThreadEnded) net_session.thread_id = -1;
}

void net_set_recv_interval(uint32_t microseconds) { net_session.recv_interval = microseconds; }
