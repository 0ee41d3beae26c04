// What the hit scans, the damage routines and the contact tests share: the
// flag bits of a slot they read and write, the hit state, the carry they
// report in, and the entry into the hit state.
#pragma once
#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/objects/object_record.h"

namespace morevant {

constexpr uint8_t kOutOfPlay = 0x80;   // +8 bit 7
constexpr uint8_t kHookOn = 0x80;      // +9 bit 7: the per-frame routine runs
constexpr uint8_t kCollidable = 0x40;  // +9 bit 6
constexpr uint8_t kPiercing = 0x02;    // +9 bit 1 of a hitter
constexpr uint8_t kBursting = 0x01;    // +9 bit 0 of a hitter
constexpr uint8_t kHitState = 0x8C;
constexpr uint32_t kCollisionClass = 0x3C;  // field: the class's size entry 392 + 2 x class
constexpr uint32_t kHitId = 0x40;           // field: an object's id; a piercing hitter's last target's
constexpr uint32_t kParent = 0x31;          // field, word: the part-object's parent
constexpr uint32_t kFrameCounter = 0x02C3, kRunningSlot = 0x02C6;

// C set or cleared (clear = hit or overlap).
inline void set_c(bool c) { *reg_p = static_cast<uint8_t>((*reg_p & ~kFlagC) | (c ? kFlagC : 0)); }
inline bool c_set() { return (*reg_p & kFlagC) != 0; }
// N set or cleared (the allocators' "none free").
inline void set_n(bool n) { *reg_p = static_cast<uint8_t>((*reg_p & ~kFlagN) | (n ? kFlagN : 0)); }
inline bool n_set() { return (*reg_p & kFlagN) != 0; }

// The slot enters the hit state: state 0x8C, +8 bit 7 set, +9 bit 7 cleared.
inline void enter_hit_state(uint32_t slot) {
    obj::at(slot, obj::kState) = kHitState;
    obj::at(slot, obj::kDrawFlags) |= kOutOfPlay;
    obj::at(slot, obj::kRunFlags) &= static_cast<uint8_t>(~kHookOn);
}

// The staggered tests' phase: ($02C3 + $02C6) AND 3 (0: this frame tests).
inline uint8_t stagger_phase() {
    return static_cast<uint8_t>((cells::b(kFrameCounter) + cells::b(kRunningSlot)) & 3);
}

}  // namespace morevant
