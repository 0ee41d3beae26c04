// What the player-attack objects share: their fields, the owner link, the
// per-player pools, the end steps, the random draws and the calls of the
// shared services with the attack in A0.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/objects/random_draw.h"

namespace tallowmere {

// The list: 30 slots from A5+0x9880, three pools of 10 (one per player).
constexpr int kPlayerAttackSlotCount = 30;

namespace atk {
constexpr uint32_t kOwnerNumber = 54;  // byte: the owner's player number, the pool at the end
constexpr uint32_t kBasePower = 64;    // word: type 8's base power
constexpr uint32_t kHitBits = 68;      // word: bits added to the target's hit result
constexpr uint32_t kStruck = 70;       // byte: the target's reaction class, written on a hit
constexpr uint32_t kTouched = 76;      // byte: 1 after a hit, cleared by the type
constexpr uint32_t kOwner = 96;        // long: the owner's player record
constexpr uint32_t kByte100 = 100, kByte101 = 101, kWord102 = 102, kByte102 = 102, kByte103 = 103;
constexpr uint32_t kByte104 = 104, kTarget = 104, kByte108 = 108, kByte109 = 109, kByte110 = 110;
constexpr uint32_t kWeak = 72;  // word: copied from the orb, non-zero = the weak version
}  // namespace atk

// Player record fields the attacks read.
namespace atp {
constexpr uint32_t kActive = 0, kNumber = 2, kRoutine = 4;
constexpr uint32_t kX = 10, kY = 14, kZ = 18;
constexpr uint32_t kFacing = 46, kClass = 54, kPower = 66, kLevel = 72, kWeapon = 73, kSpeedIndex = 74;
constexpr uint32_t kAttacksAlive = 84, kBusy = 92;
}  // namespace atp

// The owner's record (+96). A long that names none of the three records (a
// damaged slot) reads as the record of the attack's player number (+54), so
// that no attack reads or writes outside the records.
uint32_t attack_owner(uint32_t a);
// The owner is in play (routine byte 2).
bool owner_playing(uint32_t a);
// The owner is active and its routine byte below 4.
bool owner_standing(uint32_t a);
inline bool owner_in_air(uint32_t a) { return obj_w(attack_owner(a), atp::kY) != 0; }

// A slot of player n's pool (n taken modulo 3, so that a damaged number
// still names one of the three): true with A1 = the slot and C clear, false
// with C set when the pool is empty.
bool attack_slot_take(int n);
// A slot of record p's pool with the fields every spawner writes: active,
// the type word, the owner's number (+54) and the owner (+96), with A1 = the
// slot and C clear; 0 with C set when the pool is empty (A1 kept, nothing
// written).
uint32_t attack_take_for(uint32_t p, uint16_t type);
// The slot back into the pool of its player (+54); the owner's count
// untouched.
void attack_release(uint32_t a);
// The end step of types 0, 4 and 8: the owner's count +84 less 1 (never
// below 0), then the slot back into its pool.
void attack_end(uint32_t a);

using tallowmere::random_draw;
// A routine called with A0 = the attack; A0 afterwards as before.
inline void with_attack(uint32_t a, M68kRoutine routine) { on_object(a, routine); }
// The animation sequence `seq` of the table at `table` (host address).
inline void attack_anim_set(uint32_t a, uint32_t table, int seq) { anim_start(a, table, seq); }
// One animation tick: true when the sequence has ended.
inline bool attack_anim_step(uint32_t a) { return anim_step(a); }
// The stage map's attribute under the attack (its X and depth).
uint8_t attack_map_attr(uint32_t a);
// The shadow byte +55: 1, or 0 over a map cell of attribute 4 or more.
void attack_shadow_by_map(uint32_t a);
void attack_sound(uint16_t code);
// X (16.16) += velocity x 256.
void attack_move_x(uint32_t a, int16_t velocity);
// Position words from another object.
void attack_place_at(uint32_t a, uint32_t from);

}  // namespace tallowmere
