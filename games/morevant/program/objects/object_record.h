// The object record as the translated program's runtime uses it: 53 slots of
// 65 bytes in work RAM from $7E:043C (slot 0 the player), the fields of a slot
// by their offsets, and the current object's fields: while an object's task
// or per-frame hook runs, the direct-page register D holds its slot address,
// so field +k is the work-RAM byte at D + k. The switcher's own fields (+0 to
// +4, +6 and bit 7 of +9) are port/tasks/object_tasks.h's.
#pragma once
#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant::obj {

// Fields (bytes unless a width is named).
constexpr uint32_t kState = 0x00;
constexpr uint32_t kType = 0x06;
constexpr uint32_t kParameter = 0x07;     // a per-type variant given at creation
constexpr uint32_t kDrawFlags = 0x08;     // bits 0-2 draw list, 3 drawable, 4 blink, 5 colour cycling, 7 off
constexpr uint32_t kRunFlags = 0x09;      // bit 7 hook, bit 6 on screen, bits 4-5 priority (inverted)
constexpr uint32_t kScript = 0x0A;        // word: the current animation script (bank $7E)
constexpr uint32_t kFrameOffset = 0x0C;   // word: the current frame's offset in it
constexpr uint32_t kHitPoints = 0x0E;
constexpr uint32_t kHitCode = 0x0F;
constexpr uint32_t kBoxClass = 0x10;      // byte offset into the screen-box table
constexpr uint32_t kDirection = 0x11;     // 0 positive, else mirrored; a step-table direction
constexpr uint32_t kFacing = 0x12;        // bit 0 set: facing left
constexpr uint32_t kProbeTable = 0x13;    // word
constexpr uint32_t kProbeEntry = 0x15;
constexpr uint32_t kVelX = 0x16;          // 24 bits, 8 fraction bits
constexpr uint32_t kVelY = 0x19;          // 24 bits
constexpr uint32_t kAccel = 0x1C;         // 1/256 pixel a frame a frame
constexpr uint32_t kSpawnPoint = 0x1D;    // byte offset into the spawn offset tables
constexpr uint32_t kPosX = 0x1E;          // 24 bits: +0x1E fraction, +0x1F/+0x20 the pixel word
constexpr uint32_t kX = 0x1F;             // word: x in pixels
constexpr uint32_t kPosY = 0x21;          // 24 bits
constexpr uint32_t kY = 0x22;             // word: y in pixels
constexpr uint32_t kTimer = 0x24;         // frames left in the current animation frame
constexpr uint32_t kGfxWanted = 0x25;     // graphics frame id the script wants
constexpr uint32_t kGfxLoaded = 0x26;     // graphics frame id whose tiles are loaded
constexpr uint32_t kGfxTable = 0x27;      // word: the graphics table (ROM bank 00)
constexpr uint32_t kTileSlot = 0x29;      // word: the first of the object's tiles
constexpr uint32_t kPoolKind = 0x2B;      // pool kind + 1, 0 none
constexpr uint32_t kRegistration = 0x2C;  // entry of the table at $1D9A
constexpr uint32_t kFallSpeed = 0x2D;     // word
constexpr uint32_t kScriptWanted = 0x3C;  // requested script index
constexpr uint32_t kScriptIndex = 0x3D;   // current script index (or byte offset)
constexpr uint32_t kScriptTableLo = 0x3E; // the script table's address, low byte
constexpr uint32_t kScriptTableHi = 0x3F; // and high byte
constexpr uint32_t kOrdinal = 0x40;       // 1-31 for slots 19-49

constexpr uint32_t kSlotFirst = kObjectSlotFirst;                              // slot 0, the player
constexpr uint32_t kSlotEnd = kObjectSlotFirst + kObjectSlots * kObjectSlotBytes;  // $11B1
constexpr uint32_t slot(int k) { return object_slot_address(k); }

// A field of the slot at `address`.
inline uint8_t& at(uint32_t address, uint32_t field) { return cells::b(address + field); }
inline uint16_t at_w(uint32_t address, uint32_t field) { return cells::w(address + field); }
inline void set_at_w(uint32_t address, uint32_t field, uint32_t v) { cells::set_w(address + field, v); }
inline uint32_t at_l(uint32_t address, uint32_t field) { return cells::l(address + field); }
inline void set_at_l(uint32_t address, uint32_t field, uint32_t v) { cells::set_l(address + field, v); }

// A field of the current object (slot D).
inline uint8_t& f(uint32_t field) { return at(*reg_d, field); }
inline uint16_t w(uint32_t field) { return at_w(*reg_d, field); }
inline void set_w(uint32_t field, uint32_t v) { set_at_w(*reg_d, field, v); }
inline uint32_t l(uint32_t field) { return at_l(*reg_d, field); }
inline void set_l(uint32_t field, uint32_t v) { set_at_l(*reg_d, field, v); }

// Whether the object faces left (+0x12 bit 0; the rest of the word is not
// read), and the pixel of a 24-bit position (its fraction dropped).
inline bool facing_left(uint32_t address) { return (at_w(address, kFacing) & 1) != 0; }
constexpr uint16_t pixel_of(uint32_t position) { return static_cast<uint16_t>(position >> 8); }

}  // namespace morevant::obj

namespace morevant {

// The empty routine of the runtime: returns at once.
inline void xr_nop() {}

}  // namespace morevant
