// The cells the prizes, the bonus prize and the containers share with the
// player's routines, and the slot change they use: an object that turns
// into another type in its slot and is started again by the object pass.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kHeldPrize = 0x14D3;        // bits 1-3 the held kind, bit 0 taken in form 2 or more
constexpr uint32_t kLastOfferedKind = 0x02B3;  // the kind code last offered (even)
constexpr uint32_t kLivePrizes = 0x1FAB;       // live prizes (types 66 and 125)
constexpr uint32_t kProgressByte = 0x0291;     // non-zero: prizes may turn into the bonus prize
constexpr uint32_t kPickupBlock = 0x14E3;      // non-zero: the player takes nothing
constexpr uint32_t kLiftRiding = 0x14C4;       // non-zero: the player takes nothing
constexpr uint32_t kContainerCount = 0x0337;   // containers woken since the player's start
constexpr uint32_t kStageIndex = 0x028D;
constexpr uint32_t kFormByte = 0x14BA;         // the player's form 0-8
constexpr uint32_t kSlot0HitPoints = 0x044A;   // bit 7 set: the player takes nothing
constexpr uint32_t kSlot51State = 0x112F, kSlot51Parameter = 0x1136;

// ROM bank 00.
constexpr uint32_t kPrizePoolKinds = 0x8086;   // + stage: the sprite pool kind
constexpr uint32_t kPrizeFrames = 0xED1A;      // word: the prize's sprite frame table
constexpr uint32_t kSparkleFrames = 0xED0C;    // word: the sparkle's
constexpr uint32_t kPrizeProbeTable = 0x42D7;  // the map-probe table word

constexpr uint8_t kPrizeType = 66, kBonusPrizeType = 125, kSparkleType = 126;
constexpr uint8_t kTakenSoundA = 0xF1, kTakenSoundB = 0x30;

// The current object leaves its type: its live count given back and its
// slot cleared as xr_obj_type_count_release does, +6 = type, +0 = 12; its
// task ends and the pass goes on, so the pass starts it as the new type. A
// type the type tables do not hold (a data fault) deletes the object.
[[noreturn]] void become_type(uint8_t type);

// The current object's animation script X:Y = high:low (xr_obj_set_params).
void prize_script(uint8_t high, uint8_t low);

// The end of an object made for a fixed slot (50 or 51), which no list
// holds: state 0 (with the slot's fields cleared when `clear` is set) and
// the task ended, nothing released. Made in a general slot (19-49) instead,
// it is released there, so that its slot goes back on the list.
[[noreturn]] void leave_fixed_slot(bool clear);

}  // namespace morevant
