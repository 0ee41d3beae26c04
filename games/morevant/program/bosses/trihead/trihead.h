// The three-headed boss (type 87): twenty parts of one type told apart by
// their kind +0x07, made at once by an assembler (kind 15 or any kind above
// 9) in a sorted run of 27 free slots, the body lowest and head 0 highest so
// that every part runs after the part that positions it. The body (kind 7)
// walks the arena as a wall, places the neck anchors and the arm, marks heads
// to fire and switches sides; three necks (kinds 0, 3, 5) of an anchor and two
// segments carry the heads (kinds 1, 4, 6); the arm is a root (kind 9 index 1)
// and five segments (kinds 2 and 8) beside a fixed body piece (kind 9 index
// 0). Only the heads can be hurt; with all three down ($1ECB = 7) the body
// bursts (type 112) and 95 frames later sends in the goal token. At a side
// switch each living head sends a head copy (type 88) across; an open head
// fires a head shot (type 56).
//
// Part fields: +0x0F the index in its chain (a head's number), +0x2D the part
// placed by this one, +0x2F the part whose swing timings it copies, +0x11 the
// direction (0-7), +0x12 the side, +0x31 rest, +0x32 swing target, +0x35
// swing, +0x36-+0x38 the last rest, swing and target, +0x39 turned in this
// switch. Heads: +0x31 open or hurt time, +0x33 the body's mark, +0x34 dying.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kTriheadType = 87, kHeadCopyType = 88, kTriheadShotType = 56;
constexpr uint8_t kTriheadAssembler = 15, kTriheadParts = 20, kTriheadReserved = 27;
constexpr uint8_t kTriheadBody = 7, kArmInner = 2, kArmOuter = 8, kArmRootKind = 9;
constexpr uint8_t kAllHeadsDown = 7;
constexpr uint8_t kExplosionBurstType = 112;

// The work block while the boss lives.
constexpr uint32_t kNeckAnchors = 0x1EB7;  // three words
constexpr uint32_t kHeadSlots = 0x1EBD;    // three words
constexpr uint32_t kBodyPiece = 0x1EC5, kArmRoot = 0x1EC7;
constexpr uint32_t kSwitchPhase = 0x1EC9, kSide = 0x1ECA, kHeadsDown = 0x1ECB, kSwitchHold = 0x1ECC,
                   kMarkTaken = 0x1ECD;
constexpr uint32_t kHeadXs = 0x1ECE;  // three words
constexpr uint32_t kCopiesInFlight = 0x1ED4, kCopiesToArrive = 0x1ED5, kShotDisplay = 0x1ED6;
constexpr uint32_t kPaletteChanges = 0x0331, kPaletteSelect = 0x0332;

// ROM bank 00 tables.
constexpr uint32_t kRestsNeck = 0xC27F, kRestsArm = 0xC288, kNeckFirstStep = 0xC26B, kNeckSteps = 0xC267,
                   kInnerSteps = 0xC26F, kOuterSteps = 0xC277, kFlipDirs = 0xC21F, kRootFlipDirs = 0xC25F,
                   kHeadFlipDirs = 0xC23F, kHeadBits = 0xC2A1, kAnchorOffsets = 0xC1F7, kAnchorOffsetsOther = 0xC20B,
                   kHeadSprites = 0xED4E, kCopySprites = 0xED56, kCopyTiles = 0xC291;
constexpr uint8_t kChainSteps = 0x3A, kShotSteps = 0x4E;
// Pick lists.
constexpr uint8_t kAnchorTargets = 0x2C, kAnchorSwings = 0x2E, kAnchorRests = 0x30, kRootPicks = 0x32,
                  kNextMoves = 0x34, kMarkPicks = 0x36, kMarkPauses = 0x38, kSwitchPicks = 0x3A;

// Type 87: A = 0 the start of the kind's routine, 1 a head's hit path.
[[noreturn]] void xr_trihead_task();
[[noreturn]] void xr_trihead_assembler();
// Y = the list position the reservation returned: the twenty parts.
void xr_trihead_assemble();
void xr_trihead_frame();

// The chains (necks and arm).
[[noreturn]] void xr_trihead_chain_run(uint8_t kind);
void xr_segment_place_previous();
void xr_segment_swing_step();
void xr_segment_swing_snap();

// The heads.
[[noreturn]] void xr_trihead_head_run(uint8_t head);
[[noreturn]] void xr_trihead_head_hit();

// The body.
[[noreturn]] void xr_trihead_body_run();
void xr_trihead_body_init();
// Z set once a period of 98 calls is over.
void xr_trihead_period_tick();
void xr_trihead_switch_side();
void xr_trihead_place_anchors();
// A = twice the picked value.
void xr_trihead_mark_head();

// The head copy (type 88).
[[noreturn]] void xr_head_copy_task();
void xr_head_copy_init();
void xr_head_copy_aim();
void xr_head_copy_step();
void xr_head_copy_frame();

// The head shot (type 56).
[[noreturn]] void xr_head_shot_task();
void xr_head_shot_frame();
[[noreturn]] void xr_head_shot_end();

}  // namespace morevant
