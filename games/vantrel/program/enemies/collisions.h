// Enemy collisions, scores and destruction: the player's shots against the
// enemies, the enemies ramming the ship or an escort, the enemy shots against
// them, the scores and hit points, and the explosions that follow.
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

// The 8-digit award of the moment (the large and giant bombers' and the
// destroy-all item's sums are built in it).
extern uint8_t award_digits[8];
// After stage 0 every 200 kills of small planes ask for a bonus plane: the
// countdown, and the count of planes asked for (bit 0 picks the side).
extern uint8_t bonus_plane_countdown;
extern uint8_t bonus_plane_count;
// 1 while a giant bomber is on the playfield: the escorts then never collide
// with enemy bodies.
extern uint8_t giant_bomber_on;

// Sets the object's hit bit, adds the digits to the score (twice with cheat 0
// on) and runs the extra-ship check.
void award(EnemyObject& o, const uint8_t* digits);
// Adds the digits (twice with cheat 0 on) and runs the extra-ship check.
void pay(const uint8_t* digits);

// The object against the three main player shots; the first hit ends it.
void shot_hit_test(EnemyObject& o);
// Ramming tests: one-sprite enemies, two-sprite bombers, the large and the
// giant bomber.
void body_hit_test(EnemyObject& o);
void bomber_body_hit_test(EnemyObject& o);
void large_bomber_body_hit_test(EnemyObject& o);
void giant_bomber_body_hit_test(EnemyObject& o);
// 0 when the shot hits the player (who is then hit), else 1.
int enemy_shot_player_test(EnemyShot& s);
// 0 when the shot hit an escort (its bit 2 is then set), else 1.
int enemy_shot_side_test(EnemyShot& s);
// 0 when a power-up item or bonus pick-up touches the player, else 1.
int pickup_touch(const EnemyObject& o);
// The ship is hit: player_dying set, slot 0 ended and started again at
// player_miss.
void player_hit();

// One frame of a destroyed object.
void destruction_step(int row);
// Turns the object into a power-up item with the effect.
void group_item_drop(int row, uint8_t effect);
// The item a completed group leaves, by its group byte and motion.
uint8_t group_item_effect(const EnemyObject& o);

// The score of a one-sprite enemy or bonus plane (by family and score_class).
const uint8_t* family_score(const EnemyObject& o);
// Writes a number of points as 8 decimal digits.
void points_to_digits(uint32_t points, uint8_t* digits);

// Hit points of the armoured enemies.
uint8_t bomber_hit_points(const EnemyObject& o);
uint8_t large_bomber_hit_points(const EnemyObject& o);
uint8_t giant_bomber_hit_points();

}  // namespace vantrel
