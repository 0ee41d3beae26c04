// The hit checks: an object's boxes against the players' attacks and against
// the players, the damage reactions by the victim's damage class and the
// attack's kind, the players' guard, and the stage map's attribute under a
// position. Translated routines on `M68kRegs`; A0 is the object that calls.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// Object fields of the hit checks (beyond those named in game_object.h).
namespace hit {
constexpr uint32_t kAttackParameter = 45;  // byte: the hit spark's parameter
constexpr uint32_t kAttackFlip = 46;       // byte: bit 5 mirrors the spark offset
constexpr uint32_t kSparkOffset = 49;      // byte, unsigned: the spark's X offset
constexpr uint32_t kAttackOwner = 54;      // byte: the owning player 0-2
constexpr uint32_t kSparkHold = 102;       // byte: 8 after a spark, 0 allows the next
// hit_flags (+43) of a victim.
constexpr uint8_t kVulnerable = 1, kAgainstAttacks = 2, kAgainstPlayers = 4;
}  // namespace hit

// Player record fields the hit checks read and write.
namespace prh {
constexpr uint32_t kState = 4, kSubState = 5, kState2 = 6, kState3 = 7;
constexpr uint32_t kHeight = 12;       // long, 16.16
constexpr uint32_t kKnockSide = 46;    // byte: 0x20 struck from the left, 0 from the right
constexpr uint32_t kAttackPass = 52;   // byte: nonzero, ordinary attacks pass
constexpr uint32_t kGuardLevel = 74;   // byte 0-7
constexpr uint32_t kMirror = 75;       // byte
constexpr uint32_t kGuardTimer = 76;   // word
constexpr uint32_t kEffects = 79;      // byte
constexpr uint32_t kNoGuard = 82;      // word: nonzero, no guard chance
constexpr uint32_t kHeavy = 92;        // word: nonzero, no guard, every hit knocks down
}  // namespace prh

// Hit result word bits (+68 of the victim, D2).
constexpr uint16_t kHitDamageMark = 0x10, kHitByAttack = 0x20, kHitTouched = 0x40, kHitGuarded = 0x80;

// A0 = the object: tests it and writes its hit result word +68; D2 = that
// word, N/Z from it, C clear. A1 = its own box entry; A2, A3, D0, D1, D3, D4
// and D6 are scratch.
void obj_hit_check();
// A0 = object, A1 = its box entry, A2 = a player-attack object; on contact
// `hit_register`. The result word (and D2) nonzero on a hit.
void hit_test_attack();
// A0 = victim, A2 = the attack: D2 and the attack's fields, then the reaction
// for (victim damage class, attack kind).
void hit_register();
// A0 = enemy, A1 = its box entry, A2 = a player record, D2 = the player bits:
// the contact rules and the boxes; on contact `player_hit`.
void hit_test_player();
void player_hit();
// The guard's chance and the guard by input: D0 = 1 and the result word
// nonzero when the player guards (the player in state 4, 0), else D0 = 0 and
// the result word 0.
void player_guard_test();
// No hit: C = 0, D2 = 0, result word 0.
void hit_none();
// D0 = the spark's X: the hit spark at the attack (when its hold-off is 0),
// then the damage mark.
void hit_spark();

// D0.w = X, D1.w = depth (bits 8-9 the map page): D2 = the attribute 0-63 of
// the stage map's cell there, A1 = the cell; D3 and D4 are scratch.
void stage_map_attr();

// Box overlap on depth, X and height of box P (at host address p_box) of the
// object at p against box Q of the object at q; the X offsets are negated
// for a mirrored owner.
bool hit_boxes_overlap(uint32_t p, uint32_t p_box, bool p_mirror, uint32_t q, uint32_t q_box, bool q_mirror);

}  // namespace tallowmere
