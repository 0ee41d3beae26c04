// The player's cells and tables, shared by the player's routines: slot 0's
// fields by their absolute work-RAM addresses, the work-RAM cells of the
// player, the pad cells it reads, its ROM tables (bank 00 unless named), and
// the small status helpers its routines answer with.
#pragma once
#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/flow/pads_and_demo.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant::player {

// Slot 0 (the player) and its fields by address.
constexpr uint32_t kSlot = 0x043C;
constexpr uint32_t kResume = kSlot + 0x02;      // three bytes
constexpr uint32_t kFlags8 = kSlot + 0x08;      // $0444
constexpr uint32_t kFlags9 = kSlot + 0x09;
constexpr uint32_t kHitPoints = kSlot + 0x0E;   // $044A
constexpr uint32_t kLock = kSlot + 0x0F;        // $044B
constexpr uint32_t kFacing = kSlot + 0x12;      // $044E
constexpr uint32_t kVelY = kSlot + 0x19;        // $0455
constexpr uint32_t kVelYHigh = kSlot + 0x1B;    // $0457
constexpr uint32_t kX = kSlot + 0x1F;           // $045B
constexpr uint32_t kY = kSlot + 0x22;           // $045E
constexpr uint32_t kYHigh = kSlot + 0x23;       // $045F

// Slot fields the player uses beyond object_record.h's.
constexpr uint32_t kAttachIndex = 0x1D;
constexpr uint32_t kFlashTime = 0x2E;
constexpr uint32_t kCountdown2F = 0x2F;
constexpr uint32_t kCountdown30 = 0x30;
constexpr uint32_t kYCopy = 0x39;  // +0x39/+0x3A

// Pads and actions.
constexpr uint32_t kPadHeld = 0x02B8;     // $08 up, $04 down, $02 left, $01 right, $80 B
constexpr uint32_t kPadPressed = 0x02BC;
// The action bytes are the input service's (../flow/pads_and_demo.h).
using ::morevant::kJumpHeld;
using ::morevant::kJumpPressed;
using ::morevant::kShotHeld;
using ::morevant::kShotPressed;
constexpr uint8_t kUp = 0x08, kDown = 0x04, kLeftRight = 0x03;

// Player cells.
constexpr uint32_t kForm = 0x14BA, kFormLoaded = 0x14B8, kReturnForm = 0x14DD;
constexpr uint32_t kWeapon = 0x14D3, kMoveState = 0x14DC, kAirborne = 0x14CC, kAirJump = 0x14BC;
constexpr uint32_t kShootingPose = 0x14B1, kDisplaySet = 0x14C4, kAirShot = 0x14C6, kJumpSequence = 0x14B0;
constexpr uint32_t kOnObject = 0x14C3, kOnObjectBefore = 0x14BB, kDying = 0x14D1, kProbeHit = 0x14D0;
constexpr uint32_t kFrameX = 0x14BE, kFrameY = 0x14C1;
constexpr uint32_t kWalkSequence3 = 0x14D5, kWalkProbe = 0x032F;
constexpr uint32_t kDamageLatch = 0x14E9, kDamageLatchCopy = 0x14ED, kLadderCount = 0x14F6;
constexpr uint32_t kNoGravity = 0x1F91, kFastMove = 0x1F98, kViewLimit = 0x19E8;
constexpr uint32_t kStunRequest = 0x14F2, kStunShakes = 0x14F3;
constexpr uint32_t kUntouchable = 0x0276, kFreeze = 0x1F96;
constexpr uint32_t kStage = 0x028D, kSection = 0x028F, kSegment = 0x0292;
constexpr uint32_t kPaletteUpload = 0x0331;
constexpr uint32_t kLadderRange = 0x0328;  // start, count
constexpr uint32_t kWindowHalf = 0x1EF0, kWindowWidth = 0x1EF2, kWindowNarrowing = 0x14F9;

// Direct-page cells.
constexpr uint32_t kProbeCount = 0x3E, kProbeCell = 0x3F, kMapMode = 0x53;

// ROM bank 00 tables.
constexpr uint32_t kWalkDirections = 0xBA22, kFacings = 0xBA44;
constexpr uint32_t kJumpSequences = 0xBA26, kJumpMotions = 0xBA2A, kSecondJumpMotions = 0xBA2E;
constexpr uint32_t kDamageProbePoints = 0xBA18;
constexpr uint32_t kProbeTable = 0xB9C4, kProbeTableBlockMap = 0xB9FC;

// Probe points (byte offsets into the probe table).
constexpr uint8_t kPointFeet = 0, kPointFront = 4, kPointHead = 8, kPointLadder = 0x0C, kPointBelow = 16;

inline uint8_t& b(uint32_t address) { return cells::b(address); }
inline uint16_t w(uint32_t address) { return cells::w(address); }
inline void set_w(uint32_t address, uint32_t v) { cells::set_w(address, v); }
inline uint8_t rom(uint32_t address) { return cells::rom_b(0, address); }
inline uint16_t rom_w(uint32_t address) { return cells::rom_w(0, address); }

// Z alone (the rest of the status kept).
inline void set_zero(bool z) { *reg_p = static_cast<uint8_t>(z ? (*reg_p | kFlagZ) : (*reg_p & ~kFlagZ)); }
inline bool zero() { return cells::flag(kFlagZ); }
inline bool carry() { return cells::flag(kFlagC); }
inline bool rising() { return (obj::f(0x1B) & 0x80) != 0; }

}  // namespace morevant::player
