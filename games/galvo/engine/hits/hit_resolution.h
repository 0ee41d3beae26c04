// What happens when an attack box meets a fighter: the body box struck, the
// guard (full, or with chip damage), the damage through its chain of
// modifiers, the reaction the defender gets, the side the blow came from, the
// spark, the voices and the score. The result is written into the defender's
// record; its vitality update starts the reaction on its next frame.
#pragma once
#include <cstdint>

#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Scratch values of the last blow.
extern uint8_t chip;             // guarded with chip damage
extern int8_t hit_defence;       // the defender's defence byte
extern uint8_t hit_score_index;  // score entry of the hit
extern uint8_t ko_score_index;   // score entry of a knock-out hit
// Counters and the marker a projectile's blow leaves for the hit feedback.
extern uint16_t cpu_hits_count;    // blows taken by computer fighters
extern uint16_t weak_spot_count;   // weak-spot hits
extern uint8_t projectile_hit_marker;

constexpr int8_t kSparkEffect = 32;
constexpr int8_t kKnockOutEffect = 56;
constexpr int32_t kGuardSound = 114;
constexpr int8_t kHitStop = 14;

// Attack box bytes.
enum AttackByte { kAttackAttribute = 4, kAttackId = 5, kAttackSound = 6, kAttackLevel = 7,
                  kAttackStrength = 8, kAttackRowHigh = 9, kAttackRowLow = 10, kAttackHitType = 11 };
// Frame bytes of the defender.
constexpr int kBlockClassByte = 17;
constexpr int kCrouchingByte = 18;
constexpr int kWeakSpotMultiplierByte = 21;

// The attack of fighter A on fighter D, once a frame after both moved.
void fighter_attack_check(FighterRecord* attacker, FighterRecord* defender);
// The side the blow comes from, by the attacker's character.
void hit_resolve(FighterRecord* attacker, FighterRecord* defender, const uint8_t* attack);
// The guard: 1 when blocked without damage, 0 otherwise (`chip` tells a chip
// hit); sets the defender's `blocked`.
int32_t block_decide(FighterRecord* attacker, FighterRecord* defender, const uint8_t* attack);
// The versus handicap of the defender's side: in play kind 1 the damage x 16
// / the divisor of its setting 0 to 7; in every other play kind unchanged.
int32_t defense_adjust(const FighterRecord* defender, int32_t damage);
// Damage of a blow: kind 0 a fighter's attack, 1 a projectile's (the owner
// is the attacker).
void damage_apply(FighterRecord* attacker, FighterRecord* defender, const uint8_t* attack, int32_t kind);
// The defender's `reaction` and `heavy_hit`.
void reaction_decide(FighterRecord* attacker, FighterRecord* defender, const uint8_t* attack);
// The same for any striker: its rules (QZ3 or not), whether it is a
// pad-driven fighter of other rules, and where its `connected` byte is.
void reaction_by_rules(FighterRecord* defender, const uint8_t* attack, bool attacker_qz3, bool pad_not_qz3,
                       int8_t* connected);
// The struck voice for the defender's side, then the hit sound for the
// attacker's.
void hit_voice_play(FighterRecord* attacker, FighterRecord* defender, const uint8_t* attack);
// The spark at the midpoint of the last test's attack and body box centres,
// owned by `owner` on `source`'s layer and facing.
void spark_spawn(const ObjectHead* source, FighterRecord* owner, FighterRecord* defender, const uint8_t* attack);
// A spark (type 32) at the midpoint of the last test's two centres.
EffectObject* spark_at_contact(int32_t sub_type, FighterRecord* owner, uint8_t facing, uint8_t layer);
// The score of a blow for the attacker's side.
void hit_score(const FighterRecord* attacker, const FighterRecord* defender);

// The current projectile (the hot state's) against its owner's opponent or
// the opponent's projectile, each every second frame by its slot's parity.
void projectile_hit_check();

// A spawned effect of the pool, in use, or null when the pool is full.
EffectObject* effect_spawn_at(int32_t type, int32_t sub_type, int32_t x, int32_t y, FighterRecord* owner);

}  // namespace galvo
