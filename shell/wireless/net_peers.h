// The transport of two-console play: the per-player connection records, the
// byte buffers and record stores of the input exchange, the session's first
// failure, and the point-to-point calls they sit on. Everything is static and
// runs on "user_main", except what the receive thread touches (see
// net_receive_thread.h): a peer's receive buffer, its `rx_state`, and the
// first failure.
#pragma once
#include <cstdint>

#include "shell/wireless/net_hooks.h"  // NetInputRecord

constexpr int kNetPeers = 4;          // player numbers 0-3 (the lobby uses 0-2)
constexpr int kNetBufferBytes = 1024;
constexpr int kNetRingSlots = 16;
constexpr int kNetUnitBytes = 8;      // checksum (2) + record (6)

// The platform's codes the transport acts on.
constexpr int32_t kNetWouldBlock = static_cast<int32_t>(0x80410709);
constexpr int32_t kNetTimedOut = static_cast<int32_t>(0x80410715);
constexpr int32_t kNetBadSocket = static_cast<int32_t>(0x80410707);
constexpr int32_t kNetSwitchOff = static_cast<int32_t>(0x80410B03);
constexpr int32_t kNetThreadEnded = static_cast<int32_t>(0x80020198);

// Peer states.
constexpr int32_t kPeerFree = 0;
constexpr int32_t kPeerOpened = 10;
constexpr int32_t kPeerConnected = 11;
constexpr int32_t kPeerLeaving = 12;
constexpr int32_t kPeerGoneA = 13;
constexpr int32_t kPeerGoneB = 14;

// Record kinds.
constexpr uint8_t kRecordPad = 0;
constexpr uint8_t kRecordForcedStart = 1;
constexpr uint8_t kRecordControl = 16;

struct NetPeer {
    int32_t state = 0;         // 0 free, 10 opened, 11 connected, 12 leaving, 13/14 gone
    int32_t socket = -1;       // point-to-point socket, -1 none
    uint8_t mac[6] = {};
    int32_t number = -1;       // the player number
    int32_t spare_count = 0;
    int32_t repeat_seen = 0;   // a repeated record caused a rewind; cleared by the next new one
    int32_t rx_state = 0;  // 0 nothing waiting, 1 unread bytes, -1 the last receive failed
    int32_t control_only = 0;  // only control records go to this player
    int32_t finished = 0;  // the player sent its end marker
};

struct NetBuffer {
    int32_t position = 0;
    int32_t length = 0;
    uint8_t data[kNetBufferBytes] = {};
    // The input-unit walker lost step in these bytes and looks for the next
    // good unit (net_units_take); cleared with the buffer.
    int32_t resync = 0;
};

// Newest first; a cleared slot has word A 0xFFFF (control queue: 0) and frame 255.
struct NetRecordRing {
    int32_t count = 0;
    NetInputRecord slots[kNetRingSlots] = {};
};

// The session's first failure.
struct NetError {
    int32_t player = -1;
    int32_t code = 0;
};

// The static blocks.
extern NetPeer net_peers[kNetPeers];
extern NetBuffer net_send_buffer;
extern NetBuffer net_recv_buffers[kNetPeers];
extern NetRecordRing net_send_queues[2];  // 0 pad records (kinds 0, 1), 1 control records (kind 16)
extern NetRecordRing net_recv_rings[kNetPeers];
extern NetError net_error;

// Point-to-point wrappers (the local MAC is read for every call).
int32_t net_ptp_listen();
int32_t net_ptp_accept(uint8_t* mac_out);
int32_t net_ptp_open(const uint8_t* mac);
int32_t net_ptp_connect();
int32_t net_ptp_close(int32_t socket);
int32_t net_ptp_close_listen();
int32_t net_ptp_send(int32_t socket, const void* data, int32_t length);
int32_t net_ptp_recv(int32_t socket, void* buffer, int32_t length);
int32_t net_ptp_flush(int32_t socket);

// Peers.
void net_peer_reset(NetPeer* peer);
void net_peers_reset();
void net_peer_open(const uint8_t* mac, int32_t n);
// Role 0 accepts player n's connection, role 1 connects to it; 1 connected,
// 0 outside phase 10 or after the block time-out.
int32_t net_connect_peer(int32_t role, const uint8_t* mac, int32_t n);
int32_t net_close_peer(int32_t n);
// Closes player n; 1 when no remote connection is left and the session was ended.
int32_t net_peer_gone(int32_t n);
void net_close_all();

// Record stores.
void net_ring_reset(NetRecordRing* ring);
void net_ring_push(NetRecordRing* ring, const NetInputRecord& record);
// The newest record stamped `frame`, or null.
const NetInputRecord* net_ring_find(const NetRecordRing* ring, int32_t frame);
void net_queues_clear();
void net_rings_clear();

// The frame after f (0 after 255).
inline int32_t net_next_frame(int32_t f) { return (f + 1) & 0xFF; }
