// What a hit does. After a hit scan finds a hitter (Y) over the current
// object (D, self), these routines take hit points off self, send it into
// the hit state (0x8C, the state its type's routine is handed), kill it, or
// kill the hitter instead, and decide the hitter's fate: consumed (it enters
// the hit state), left in play as a piercing hitter (+9 bit 1, which damages
// an object once: it keeps the last target's id +0x40), or burst on the
// target (+9 bit 0: in the hit state at self's place). Each type's routine
// picks the entry that fits it. C set on return: no hit.
//
// Damage is the hitter's +0x0E, taken off self's +0x0E with an 8-bit
// subtraction that borrows only when the damage is greater: an object with n
// hit points survives a hit of n with 0 left. The group A entries and the
// parent damage double it (low 8 bits) while the shell's cheat 4 is on,
// outside the scripted segments ($0292 = 0) and outside a recorded demo
// ($1FB9 = 0). The group B entries scan only while a group B slot is in use
// ($1447 below 8) and self is collidable.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kHitPointsTable = 0xF126;  // ROM bank 03: 4 bytes a type, one a difficulty
constexpr uint32_t kDifficulty = 0x027C, kScriptedSegment = 0x0292, kDemoMode = 0x1FB9;
constexpr uint32_t kPlayerForm = 0x14BA, kWeaponCode = 0x14D3, kGroupBAttackInFlight = 0x14E7;
constexpr uint32_t kPiercingHits = 0x14F4, kHitCounter = 0x1F1C;
constexpr int32_t kDamageCheat = 4;
// End codes (+0x0F).
constexpr uint8_t kEndByTouch = 2, kEndUsedUpTarget = 4, kEndChargedTouch = 0xEE, kEndByCompanion = 0xFF;
constexpr uint8_t kHitSparkType = 0x21;

// Group B by type with the piercing check: damage, a fatal one the hit state
// and self's facing the hitter's direction.
void xr_obj_take_damage();
// Group B by type with the piercing check: the hit state always, then the
// damage (hit points held at 0).
void xr_obj_collide_and_die();
// As xr_obj_collide_and_die by class, without the piercing check.
void xr_obj_collide_class_and_die();
// The charged touch rule (form 4 with weapon kind 7: a group A hit kills at
// once, end code 0xEE), then xr_obj_collide_and_die while $14E7 is set.
void xr_obj_update_and_collide();
// Group B by type: the damage goes to the parent (+0x31).
void xr_obj_group_b_hit_parent();
// Group A by type on every fourth frame: the hitter consumed and the damage
// to the parent.
void xr_obj_group_a_hit_parent();
// Group A by type, resp. by class: the hitter consumed, the hit state, the
// damage (doubling); a fatal one gives the hitter end code 4.
void xr_obj_hit_by_type();
void xr_obj_group_a_hit_state_by_class();
// Group A by type, resp. A = a class: the hitter consumed, the damage
// (doubling); a fatal one the hit state.
void xr_obj_hit_test_take_damage();
void xr_obj_hit_test_class_take_damage();
// Group A by type: a hitter moving in self's direction (or direction 2)
// does damage; one in self's direction and every blocked one is destroyed.
void xr_obj_hit_test_guarded();
// Group A by type, by class (no collidable test), or A = an entry 416 + 2 A
// (no collidable test): the hitter destroyed (end code 2), self unharmed.
void xr_obj_hit_test_kill_other();
void xr_obj_hit_test_class_kill_other();
void xr_hit_test_kill_other();
// Self +0x0E from the table by type and difficulty $027C.
void xr_obj_init_hit_points();

// The inner steps (Y = the hitter).
void xr_obj_group_a_take_damage();
void xr_obj_group_a_hit_state();
void xr_obj_damage_parent();
void xr_obj_pierce_check();
void xr_obj_consume_hitter();
void xr_obj_end_hitter();
void xr_obj_burst_hitter();
void xr_spawn_hit_spark();
void xr_obj_kill_found();
void xr_obj_group_a_instant_kill();

// The damage a hitter deals through the doubling entries.
uint8_t doubled_damage(uint32_t hitter);

}  // namespace morevant
