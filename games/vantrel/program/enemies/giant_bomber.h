// The giant bomber: the kind-1 object with the giant bit, the stage's end
// enemy. It is drawn with the sixteen sprite entries 16-31, which it writes
// itself around a reference point (its second sprite's x and y, and bit 4 of
// its own attribute for bit 8 of y); it rises from below at x 113 and moves
// only up and down along two speed lists while its guns and three turrets
// fire. Shot down it bursts into a chain of explosions made of enemy shots,
// shows its score and, after the last stage group, the final message.
//
// Its fields: b36 the attribute bits copied into the entries; counter 21
// the mode (0 rising, 1 firing; once destroyed 0 leaving, 1 the message);
// the path_type byte the frames of the speed step; `path` the speed list;
// timer16 the frames to its next drone sound; counter 22 the exit timer.
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

// The first sprite entry of the sixteen, and the wing entry the hit tests use.
constexpr int kGiantFirstEntry = 16;
constexpr int kGiantWingEntry = 20;

// A turret: its burst (as the bombers' burst byte), gap, ring index, timer,
// and which of the three turret points it fires from.
struct TurretRecord {
    uint8_t burst;
    uint8_t gap;
    uint8_t index;
    uint8_t timer;
    uint8_t position;
};
extern TurretRecord giant_turrets[3];
// 0; 1 when fewer than 3 hits remain; 2 when destroyed (it flashes faster).
extern uint8_t giant_damage;
// Set once the stage's giant bomber has been destroyed.
extern uint8_t giant_destroyed;

void giant_step(int row);
void giant_start(EnemyObject& o);
void giant_fly(EnemyObject& o);
void giant_exit(int row);
// Writes the sixteen entries around the reference point.
void giant_place(EnemyObject& o);
void giant_move(EnemyObject& o);
void giant_flash(EnemyObject& o);
// The explosion chain: the next burst when its timer runs out.
void giant_explode_next(EnemyObject& o);
void giant_explode_burst(EnemyObject& o, const uint8_t* burst);
// The closing message after the last stage group; the task sleeps through it.
void final_message(int row);
void giant_destroy_start(EnemyObject& o);
void giant_destroy_run(EnemyObject& o);

}  // namespace vantrel
