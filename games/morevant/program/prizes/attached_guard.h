// The attached guard (type 30) in slot 51: it rides beside the player by the
// player's animation request (mirrored by its facing), takes its collision
// class and draw flags from tables, and lives while the form is non-zero;
// at form 0 or when destroyed it breaks into three guard fragments (type
// 32, numbered 0, 1, 2) and leaves its slot cleared (slot 51 is on no
// list). The burst piece (type 31) flies 63 frames in an attack-pool slot.
// D is the object throughout.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBurstPieceType = 31, kGuardFragmentType = 32;
constexpr uint8_t kGuardBreakSound = 0x2F;
constexpr uint8_t kBurstPieceFrames = 63, kGuardFragmentFrames = 189, kGuardFragments = 3;
// ROM bank 00.
constexpr uint32_t kGuardFrames = 0xED1C, kGuardHitPoints = 0xBF22, kGuardClasses = 0xBF27;
constexpr uint32_t kGuardPoseFlags = 0xBF43, kGuardLayerFlags = 0xBF24;
constexpr uint32_t kGuardOffsetX = 0xBF5F, kGuardOffsetY = 0xBF61;
constexpr uint32_t kBurstPieceMotions = 0xBF16, kBurstPieceFacings = 0xBF17;
constexpr uint32_t kFragmentScripts = 0xBFCF, kFragmentMotions = 0xBFD2;
constexpr uint32_t kPlayerPose = 0x0461, kPlayerFacing = 0x044E;

[[noreturn]] void xr_attached_guard_entry();
// One frame of following (no return at form 0).
void xr_attached_guard_follow();
[[noreturn]] void xr_attached_guard_break_start();
// End handler of type 30.
[[noreturn]] void xr_attached_guard_break();
[[noreturn]] void xr_burst_piece_entry();
[[noreturn]] void xr_attached_guard_fragment_entry();

}  // namespace morevant
