// The raft's hold of the player (slot 0), once a frame from the raft's own
// phases (D = the raft): the stand test (px within x - 22 .. x + 21, py
// within y - 24 .. y - 9: snapped onto the deck at y - 24, the offsets kept),
// the carry at those offsets, the follow that pulls the raft so that the
// player stays on the deck span x - 11 .. x + 10, the hold that keeps the
// player in that span, the push flag for the player's routines, the drift
// with the camera and the float on the surface line $009F.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kSurfaceLine = 0x009F, kPlayerPushed = 0x14D5, kCameraFraction = 0x15DC;
constexpr uint32_t kCameraMode = 0x19EC;
constexpr uint16_t kRaftDriftEnd = 0x15B0;
// Fields.
constexpr uint32_t kRaftStanding = 0x2D, kRaftPushed = 0x2E, kRaftPlayerDx = 0x37, kRaftPlayerDy = 0x39;

void xr_raft_stand_test();
void xr_raft_carry_if_standing();
void xr_raft_carry();
void xr_raft_follow_player();
void xr_raft_hold_player();
void xr_raft_hold_player_unless_jumping();
void xr_raft_set_push_flag();
void xr_raft_drift_and_float();
void xr_raft_drift();
void xr_raft_float();

}  // namespace morevant
