// The raft (type 91), floating at the surface line $009F with the player on
// it (raft_coupling.h). Variant 0, the first raft: boarded, it drops into
// the water ($028F records it, so that a resumed game skips the drop),
// splashes (type 57), settles 12 frames, waits to be boarded again, turns
// the camera to mode 2 and drifts with it; variant 1 waits and drifts alike.
// At its end x (ROM 00:$C8DA + 2 v) a whirlpool takes it: 305 direction
// steps around a centre on the surface line, the radius counting down from
// 20 and the pace quickening, then 30 frames going under (the player no
// longer carried) and its end. Variant 7 is a decoration, animated once the
// first raft has dropped ($1AD4) and deleted off screen; any other variant is
// a bounded raft that follows the player between its start x and its end x.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kRaftType = 91;
constexpr uint32_t kRaftEnds = 0xC8DA;  // ROM bank 00, a word a variant
constexpr uint32_t kFirstRaftDropped = 0x028F, kStageEventByte = 0x006D, kRaftProgress = 0x1AD4;
constexpr uint32_t kPlayerCarried = 0x1F98, kCameraFlag = 0x19EB;
// Fields.
constexpr uint32_t kRaftWhirlDirection = 0x11, kRaftEndX = 0x2F, kRaftStartX = 0x31, kRaftRadius = 0x35;
constexpr uint32_t kRaftPace = 0x36, kRaftFrames = 0x3B;

[[noreturn]] void xr_raft_entry();
void xr_raft_whirl_setup();
[[noreturn]] void xr_raft_decoration();
void xr_obj_frame_tick();

}  // namespace morevant
