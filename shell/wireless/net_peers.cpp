// The per-player connection records, the point-to-point wrappers, the
// connection of one player and the record stores.
#include "shell/wireless/net_peers.h"

#include <cstring>

#include "console/kernel/clock.h"
#include "console/net/identity.h"
#include "console/net/net_errors.h"
#include "console/net/ptp.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_blocks.h"
#include "shell/wireless/net_input_sync.h"
#include "shell/wireless/net_lobby_state.h"
#include "shell/wireless/net_receive_thread.h"

// Holds the connection state of a wireless game and makes, uses and closes the point-to-point
// links between consoles. net_connect_peer fills a player's record, then polls the accept or
// connect wrapper until a socket comes or the block time-out passes, and only then marks the
// player connected. The wrappers turn the library's would-block code into 0, so a negative result
// is a failure and 0 means nothing yet. The record stores at the end keep input records newest
// first, to be looked up by frame number.
NetPeer net_peers[kNetPeers];
NetBuffer net_send_buffer;
NetBuffer net_recv_buffers[kNetPeers];
NetRecordRing net_send_queues[2];
NetRecordRing net_recv_rings[kNetPeers];
NetError net_error;

namespace {

constexpr int kPtpPort = 1;
constexpr int kPtpBufferSize = 1024;
constexpr uint32_t kPtpRetryUs = 150000;
constexpr int kPtpRetries = 50;
constexpr int kPtpBacklog = 5;
// One accept or connect call can block for up to 10 s. net_connect_peer compares the clock with
// block_timeout only between such calls, so its wait can run past the limit by about one call.
constexpr uint32_t kPtpWaitUs = 10000000;
constexpr uint32_t kPtpSendTimeoutUs = 200;

bool local_mac(uint8_t* mac) { return console::net::GetLocalEtherAddr(mac) == 0; }

int64_t tick_now() {
    uint64_t t = 0;
    console::GetCurrentTick(&t);
    return static_cast<int64_t>(t);
}

bool same_mac_text(const uint8_t* a, const uint8_t* b) {
    char ta[console::net::kMacTextLength] = {};
    char tb[console::net::kMacTextLength] = {};
    console::net::EtherNtostr(a, ta);
    console::net::EtherNtostr(b, tb);
    return std::strcmp(ta, tb) == 0;
}

int32_t local_player() {
    SystemDataRef data;
    return data->localPlayer;
}

}  // namespace

// ---- Point-to-point wrappers ---------------------------------------------

int32_t net_ptp_listen() {
    uint8_t mac[6];
    if (!local_mac(mac)) return console::net::kErrorInvalidArgument;
    const int s = console::net::PtpListen(mac, kPtpPort, kPtpBufferSize, kPtpRetryUs, kPtpRetries, kPtpBacklog, 0);
    if (s > 0) net_session.listen_socket = s;
    return s;
}

// 0 means no listener or no caller within the wait. A positive result is a new socket that belongs
// to the caller, who has to store or close it.
int32_t net_ptp_accept(uint8_t* mac_out) {
    if (net_session.listen_socket <= 0) return 0;
    uint16_t port = 0;
    const int r = console::net::PtpAccept(net_session.listen_socket, mac_out, &port, kPtpWaitUs, 0);
    if (r == kNetWouldBlock) return 0;
    return r;
}

// The result is stored even when negative, which is why net_connect_peer tests connect_socket for
// a positive number before closing it.
int32_t net_ptp_open(const uint8_t* mac) {
    uint8_t local[6];
    if (!local_mac(local)) return console::net::kErrorInvalidArgument;
    const int s = console::net::PtpOpen(local, 0, mac, kPtpPort, kPtpBufferSize, kPtpRetryUs, kPtpRetries, 0);
    net_session.connect_socket = s;
    return s;
}

// The library reports success as 0, which here means still waiting, so success returns the socket
// number instead.
int32_t net_ptp_connect() {
    const int s = net_session.connect_socket;
    const int r = console::net::PtpConnect(s, kPtpWaitUs, 0);
    if (r == 0) return s;
    if (r == kNetWouldBlock) return 0;
    return r;
}

int32_t net_ptp_close(int32_t socket) {
    const int r = console::net::PtpClose(socket, 0);
    return r < 0 ? r : 1;
}

int32_t net_ptp_close_listen() {
    if (net_session.listen_socket <= 0) return 0;
    const int r = console::net::PtpClose(net_session.listen_socket, 0);
    // Forgotten even when the close fails, so that the next connection as role 0 opens a new
    // listener.
    net_session.listen_socket = -1;
    return r < 0 ? r : 1;
}

// `n` goes in as the length offered and comes back as the length taken, so the result can be
// short: 16 bytes offered and 8 taken returns 8, and the caller still has the other 8 to send.
int32_t net_ptp_send(int32_t socket, const void* data, int32_t length) {
    if (socket < 0) return kNetBadSocket;
    int n = length;
    const int r = console::net::PtpSend(socket, data, &n, kPtpSendTimeoutUs, 0);
    if (r == kNetWouldBlock) return 0;
    if (r < 0) return r;
    return n;
}

// Never waits: 0 means that no bytes were there or that the buffer had no room.
int32_t net_ptp_recv(int32_t socket, void* buffer, int32_t length) {
    if (socket < 0) return kNetBadSocket;
    if (length <= 0) return 0;
    int n = length;
    const int r = console::net::PtpRecv(socket, buffer, &n, 0, console::net::kPtpNoWait);
    if (r == kNetWouldBlock) return 0;
    if (r < 0) return r;
    return n;
}

int32_t net_ptp_flush(int32_t socket) {
    const int r = console::net::PtpFlush(socket, 0, 0);
    if (r == kNetWouldBlock) return 0;
    return r < 0 ? r : 1;
}

// ---- Peers -----------------------------------------------------------------

void net_peer_reset(NetPeer* peer) {
    // `mac` and `repeat_seen` keep their old values here; net_peer_open sets both before the
    // record is used again.
    peer->socket = -1;
    peer->state = kPeerFree;
    peer->number = -1;
    peer->spare_count = 0;
    peer->rx_state = 0;
    peer->control_only = 0;
    peer->finished = 0;
}

// Only forgets the socket numbers. Sockets still open have to be closed before this, or their
// numbers are lost.
void net_peers_reset() {
    local_mac(net_session.local_mac);
    for (NetPeer& p : net_peers) net_peer_reset(&p);
    // Bytes a receive buffer kept belong to the connection that is gone.
    for (NetBuffer& b : net_recv_buffers) net_buffer_clear(&b);
}

void net_peer_open(const uint8_t* mac, int32_t n) {
    if (n < 0 || n >= kNetPeers) return;
    NetPeer& p = net_peers[n];
    // A record in use is left as it is, MAC included. net_peer_open also relies on the earlier
    // reset for `control_only` and `finished`, which it does not set.
    if (p.state != kPeerFree) return;
    std::memcpy(p.mac, mac, 6);
    p.number = n;
    p.socket = -1;
    p.state = kPeerOpened;
    p.spare_count = 0;
    p.repeat_seen = 0;
    p.rx_state = 0;
}

int32_t net_connect_peer(int32_t role, const uint8_t* mac, int32_t n) {
    if (net_session.phase != kPhaseOpened || n < 0 || n >= kNetPeers) return 0;
    // Taken once, before the first attempt, so the time-out covers all retries together.
    const int64_t start = tick_now();
    net_lobby().connect_role = role;
    net_peer_open(mac, n);
    int32_t socket = 0;
    if (role == 1) {
        net_ptp_open(mac);
        for (;;) {
            const int32_t r = net_ptp_connect();
            if (r > 0) {
                socket = r;
                break;
            }
            if (r < 0) {
                // net_ptp_open overwrites the only copy of this number, so the failed socket is
                // closed first.
                if (net_session.connect_socket > 0) net_ptp_close(net_session.connect_socket);
                net_ptp_open(mac);
            }
            if (tick_now() - start > net_session.block_timeout) return 0;
        }
    } else {
        // A listener left from an earlier player is used again.
        if (net_session.listen_socket <= 0) net_ptp_listen();
        for (;;) {
            uint8_t from[6] = {};
            const int32_t r = net_ptp_accept(from);
            if (r > 0) {
                if (same_mac_text(from, mac)) {
                    socket = r;
                    break;
                }
                // A connection from another console is not taken.
                net_ptp_close(r);
            } else if (r < 0) {
                // Listen again; a refused second listener leaves the first in use.
                net_ptp_listen();
            }
            if (tick_now() - start > net_session.block_timeout) return 0;
        }
    }
    net_peers[n].socket = socket;
    net_peers[n].state = kPeerConnected;
    return 1;
}

int32_t net_close_peer(int32_t n) {
    if (n < 0 || n >= kNetPeers || n == local_player()) return 0;
    NetPeer& p = net_peers[n];
    if (p.socket <= 0) return 0;
    // A failed close leaves the record and its buffer untouched, so the close can be tried again.
    const int32_t r = net_ptp_close(p.socket);
    if (r < 0) return r;
    net_peer_reset(&p);
    net_buffer_clear(&net_recv_buffers[n]);
    return 1;
}

int32_t net_peer_gone(int32_t n) {
    net_close_peer(n);
    // Only this player's failure is dropped; one recorded for another player stays.
    if (net_error.code != 0 && net_error.player == n) net_error = NetError{};
    const int32_t local = local_player();
    // With players 0 to 2 and 0 local, losing 1 returns 0 while 2 is connected; losing 2 as well
    // ends the session.
    for (int i = 0; i < kNetPeers; ++i)
        if (i != local && net_peers[i].socket > 0) return 0;
    net_session_end();
    return 1;
}

void net_close_all() {
    // The thread works on the peers' receive buffers and `rx_state`, so it stops before they are
    // cleared.
    net_recv_thread_stop();
    for (int i = 0; i < kNetPeers; ++i) net_close_peer(i);
    net_ptp_close_listen();
    // After a successful connect this is the same number as the peer's socket, closed above, so it
    // is dropped and not closed again.
    net_session.connect_socket = -1;
}

// ---- Record stores ---------------------------------------------------------

void net_ring_reset(NetRecordRing* ring) {
    ring->count = 0;
    // The control queue is recognised by its address; its empty slots hold 0 in the first word
    // where the others hold -1.
    const bool control = ring == &net_send_queues[1];
    for (NetInputRecord& r : ring->slots) r = {static_cast<int16_t>(control ? 0 : -1), 0, 255, 0};
}

// Everything moves down one slot. In a full ring the record in slot 15 is lost and `count` stays
// 16.
void net_ring_push(NetRecordRing* ring, const NetInputRecord& record) {
    for (int i = kNetRingSlots - 1; i > 0; --i) ring->slots[i] = ring->slots[i - 1];
    ring->slots[0] = record;
    if (ring->count < kNetRingSlots) ++ring->count;
}

const NetInputRecord* net_ring_find(const NetRecordRing* ring, int32_t frame) {
    // Only the slots filled since the reset: a cleared slot's 255 is no record.
    if (frame < 0 || frame > 255) return nullptr;
    // Goes from newest to oldest, so a frame stored twice yields the later record.
    for (int i = 0; i < ring->count; ++i)
        if (ring->slots[i].frame == frame) return &ring->slots[i];
    return nullptr;
}

void net_queues_clear() {
    for (NetRecordRing& q : net_send_queues) net_ring_reset(&q);
}

void net_rings_clear() {
    for (NetRecordRing& r : net_recv_rings) net_ring_reset(&r);
}
