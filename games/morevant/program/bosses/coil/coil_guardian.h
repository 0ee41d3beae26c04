// The coil guardian: a head (type 118) and twelve segments (type 119) made
// at once in thirteen sorted free slots by a type-118 generator (+0x07 =
// 13), which holds the player back at its x meanwhile and makes nothing
// until all thirteen can be had. The head waits for scroll x 0x1440, rises
// to y 0x0280, saves palette rows 8 and loops through a pause, a vertical
// sweep firing coil shots (type 110) at random intervals, a pause and a
// horizontal sweep; the player may not pass its x. Hurt, it pauses 8 frames
// and goes on in its phase; destroyed, the segments burst and go, and after
// its end animation and 200 frames the goal token comes.
//
// Head fields: +0x11 sweep direction, +0x1D 4 (the shots' start point),
// +0x34 frames to the next shot, +0x35/+0x36 the horizontal/vertical
// directions, +0x37 1 (the per-frame tests on), +0x3A phase 1-4 (0 before
// the cycle), +0x3B frames left in it. Segment fields: +0x07 0-11, +0x17 and
// +0x1A the x and y offset words from the head, +0x3B the start delay and
// wobble phase (6-11) or the burst count (0-5).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kCoilHeadType = 118, kCoilSegmentType = 119, kCoilShotType = 110;
constexpr uint8_t kCoilGenerator = 13, kCoilSegments = 12;
// The work block as the segments see the head: its hit points and position;
// $1EB9 raised when it has risen.
constexpr uint32_t kCoilHitPoints = 0x1EBA, kCoilX = 0x1EBB, kCoilY = 0x1EBD, kCoilRisen = 0x1EB9;
// ROM bank 00 tables.
constexpr uint32_t kCoilVerticalLengths = 0xBFE9, kCoilHorizontalLengths = 0xBFF9;
constexpr uint32_t kCoilShotGaps = 0xC009, kCoilShotGapByLevel = 0xC018;
constexpr uint32_t kCoilOffsets = 0xC01C, kCoilScriptRows = 0xC04C, kCoilScripts = 0xC058;
constexpr uint32_t kCoilBurstDelays = 0xC062, kCoilWobble = 0xC06E, kCoilShotSpeedByLevel = 0xC07E;
constexpr uint16_t kCoilStartX = 0x15B0, kCoilStartY = 0x0340, kCoilWakeScroll = 0x1440, kCoilTopY = 0x0280;
constexpr uint16_t kCoilPlayAreaLeft = 0x1400, kCoilSweepLeft = 0x14B0;
constexpr uint8_t kCoilRowsSaved = 8;

// Type 118's start: the generator (+0x07 = 13) or the head.
[[noreturn]] void xr_coil_entry();
[[noreturn]] void xr_coil_generator();
// A = type, X = the new slot: +6 = A, +0 = 12; the caller's +0x07 lowered
// and given to the new slot (A = it).
void xr_coil_member_make();
[[noreturn]] void xr_coil_head_start();
// Type 118's dying routine: hurt (8 frames, then on in the phase) or
// destroyed; with a phase above 4 it returns.
void xr_coil_head_end();
void xr_coil_head_setup();
// $1EBB/$1EBD = x/y; the player's x held at most at x; A = x.
void xr_coil_head_barrier();
void xr_coil_head_arm_shot();
void xr_coil_head_frame();
// A = 0 the start, 1 the dying routine.
[[noreturn]] void xr_coil_segment();
[[noreturn]] void xr_coil_segment_start();
[[noreturn]] void xr_coil_segment_end();
void xr_coil_follow();
void xr_coil_segment_frame();
[[noreturn]] void xr_coil_shot_entry();
void xr_coil_shot_frame();
[[noreturn]] void xr_coil_shot_end();

}  // namespace morevant
