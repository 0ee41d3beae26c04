// Enemy fire: whether an enemy may fire this frame, its muzzle, the one of 16
// directions that points roughly at the player, the shot's slot, sprite and
// speed; the bursts of the large and giant bombers and the giant's turrets.
//
// Direction codes (y up, x right): 0 down-right, 1 down-left, 2 up-right,
// 3 up-left, 4 right, 5 left, 6 down, 7 up; 8-15 the flat and steep ways
// between (8, 9 down-right; 10, 11 down-left; 12, 13 up-right; 14, 15
// up-left; flat first).
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

// Fire settings of the stage (set at every stage start): the intervals of
// one-sprite planes and two-sprite bombers, the large and the giant bomber's
// intervals and burst gaps.
extern uint8_t plane_fire_interval;
extern uint8_t bomber_fire_interval;
extern uint8_t large_fire_interval;
extern uint8_t large_burst_gap;
extern uint8_t giant_fire_interval;
extern uint8_t giant_burst_gap;
// Bit 1: the fire-stop power-up holds every plane's fire.
extern uint8_t enemy_fire_flags;
constexpr uint8_t kFireStop = 0x02;

// The directions in angular order, from straight down round by the right.
extern const uint8_t kDirectionRing[16];

// The stage start's fire settings for the stage and game level.
void fire_settings_for_stage(int stage, int level);

// Fires from the object when its timer runs out, the player is far enough and
// a shot slot is free; (x, y) is the point tested against the player. 0 when
// a shot was made, else 1.
int enemy_fire(EnemyObject& o, uint8_t interval, uint8_t x, uint8_t y);
// The direction code from the muzzle point (shot_x, shot_y) to the player.
uint8_t aim_code(const EnemyObject& o);
// Fills the shot from the muzzle point in the direction: its sprite entry,
// speeds by the game level with their random parts. 1 when no sprite entry
// was free.
int shot_make(EnemyObject& o, EnemyShot& shot, uint8_t code);
// The ring position of a direction code.
int ring_position(uint8_t code);

void large_bomber_fire(EnemyObject& o);
void giant_bomber_fire(EnemyObject& o);
void giant_turrets_fire(EnemyObject& o);

}  // namespace vantrel
