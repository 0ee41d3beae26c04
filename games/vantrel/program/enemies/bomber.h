// Two-sprite bombers: the medium enemies of family 3, drawn with a second
// sprite 16 lines above the first. Variant 0 (group bit 7 clear) comes down
// from the top, swings through the bomber script twice and flies straight
// off; variant 1 climbs slowly from below.
//
// Their counters: 21 the phase 0-4, 22 the start delay, 24 the frames of the
// script step, 25 the frames of the straight phase; y_frac and x_frac the
// 8.8 motion; `path` the script step.
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

void bomber_step(int row);
void bomber_start(EnemyObject& o);
void bomber_fly(EnemyObject& o);
// Takes the script step at `entry`: its duration and heading (and codes).
void bomber_step_script(EnemyObject& o, const uint8_t* entry);
void bomber_script_move(EnemyObject& o);
// Up or down by an 8.8 speed a frame.
void bomber_climb(EnemyObject& o, uint16_t speed);
void bomber_descend(EnemyObject& o, uint16_t speed);
void bomber_second_sprite_follow(EnemyObject& o);
// 1 (both sprites freed) when the bomber has left the playfield.
int bomber_gone_test(EnemyObject& o);
// The x of a climbing bomber that starts at a random place.
uint8_t bomber_random_x();

}  // namespace vantrel
