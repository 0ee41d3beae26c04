// The leave handshake: the consoles of a running game agree, frame by frame
// through the marker words of their control records, that a player leaves:
//   0x0EEE               the leaving console: a leave starts (phase 12)
//   (1 << n) ^ 0x0DDD    console n has seen it (phase 13)
//   0x0FFF               the leaving console's end marker (phase 14)
// then a 100-frame wait (phase 15) and the connections to the leaver close.
// With three consoles the two that stay go on in pairs; otherwise the session
// ends. Phases 12 and 13 give up after a time-out, so a console whose partner
// never answers does not wait for ever, and so does phase 15 when a connection
// will not close.
#pragma once
#include <cstdint>

constexpr uint16_t kMarkerLeave = 0x0EEE;
constexpr uint16_t kMarkerSeenBase = 0x0DDD;
constexpr uint16_t kMarkerEnd = 0x0FFF;
// Frames phases 12 and 13 together may last before the handshake gives up,
// and frames phase 15 may try its closes again after its wait.
constexpr int32_t kLeaveHandshakeFrames = 600;

inline uint16_t net_marker_seen(int32_t n) { return static_cast<uint16_t>((1 << n) ^ kMarkerSeenBase); }

// Player n leaves (n outside 0-3 does nothing).
void net_player_leave(int32_t n);
// One step a frame: 1 when the handshake completed this frame and ended the session.
int32_t net_sync_step();
// The local console leaves: runs the handshake to its end.
void net_leave_game();
