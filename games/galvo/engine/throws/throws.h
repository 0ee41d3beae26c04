// The throws and holds shared by the character routines: the attempt with
// its throw box, the grab, the hold and escape counters driven by mashing,
// the damage steps of a holding move, the final throw with its knock-down and
// stun, and the release. All work on `current_fighter` (the thrower or holder)
// and its opponent.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The damage of a move code and the two score codes it awards.
struct ThrowDamage {
    int32_t damage;
    uint8_t score;
    uint8_t score2;
};

// Damage of a move (code, second code) against the opponent: table or
// vitality code, the defender's adjustment and the low-vitality reduction.
ThrowDamage throw_damage(uint8_t code, uint8_t code2);
// Doubled by cheat 4 outside demonstrations and training, against side 1 or
// in a wireless game.
int32_t throw_damage_doubled(int32_t damage, const FighterRecord* defender);
// The reduction by the defender's vitality 0 to 30 (never below 1 there).
int32_t damage_low_vitality(int32_t damage, int32_t defender_vitality);
// score_add of the code to the side (twice with cheat 0), unless a rules
// edition other than 0 counts no score.
void throw_score_award(uint8_t edition, int32_t code, int32_t side);

// The attempt: 1 when the opponent was caught in throw box `box`. The load
// takes box `box` of the side's table into the fighter; a box the table does
// not hold (a negative number, one past the character's boxes, no table)
// loads nothing and gives false.
bool throw_box_load(int32_t box);
int32_t throw_try(int32_t box);
int32_t throw_try_air(int32_t box);
// The throw box against the opponent's body, as the attempt tests it.
bool throw_box_test(const FighterRecord& thrower, const FighterRecord& target);
void throw_grab();
void throw_release();

// The counters and the mashing.
void struggle_init(int32_t base, uint8_t kind);
void struggle_init_opponent(int32_t base);
int32_t throw_mash_value(const FighterRecord& f, bool held);
int32_t throw_escape_check();
int32_t hold_tick();

// The steps of a holding move and of the final throw.
void hit_spark_spawn(uint8_t sub_type, int32_t dx, int32_t dy);
void ko_flash_spawn();
int32_t throw_drain_hit(uint8_t code, uint8_t spark, int32_t dx, int32_t dy, int32_t sound);
void throw_damage_pending(uint8_t code, uint8_t code2);
void throw_knockdown();
void throw_finish(uint8_t reaction, uint8_t direction, uint8_t code, uint8_t code2);
void throw_finish_fx(uint8_t reaction, uint8_t direction, uint8_t code, uint8_t spark, int32_t dx, int32_t dy,
                     int32_t sound);

// The round's knock-out flash byte: set while a knock-out effect plays.
extern uint8_t ko_flash;

}  // namespace galvo
