// The stages' scenery, creatures, performers and breakables: the effect
// types and 16-slot pool types of stages 0 to 11, the bytes they share, and
// the edition's forms (program/) of four of their routines.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Stage 8's two breakable groups: set when the group's object bursts.
extern uint8_t group_broken[2];
// Stage 1's thrower: half the low nibble of its frame flags once it holds
// for a frame (the stage state's byte).
extern uint8_t thrower_pose;
// Stage 4's flickering lights' shared draw (the bit of 0x74F6 it names).
extern uint8_t flicker_value;

// Tile-animated scenery (types 0, 4, 5, 6, 8, 10, 12, 13, 21).
void scenery_tiles_run();
void decoration_run();     // 1
void rising_run();         // 15
void flicker_light_run();  // 3
void static_sprite_run();  // 25
void floor_scenery_run();  // 51
void pool16_static();      // 16-slot type 0
// Creatures and performers.
void hover_creature_run();  // 17
void flier_run();           // 2
void performers_run();      // 7
void thrower_run();         // 9
void thrown_piece_run();    // 14
void dropper_run();         // 11
void spark_run();           // 16
// Breakables and their debris.
void pool16_breakable_cluster();  // 16-slot type 7 (stage 3)
void pool16_breakable_pair();     // 16-slot type 1 (stage 4)
void pool16_breakable_group();    // 16-slot type 3 (stage 8)
void group_object_run();          // 24
void group_debris_run();          // 23
void breakable_debris_run();      // 28

// The edition's forms: the stage-3 breakable's burst (twenty pieces of type
// 28), the stage-4 breakable's start (an animation by a random draw) and its
// burst (the two fixed pieces), and the stage-5 fliers' spawner (a pair
// while fewer than three fly).
void cluster_burst(EffectObject* breakable);
void falling_debris_start(EffectObject* breakable);
void debris_pair_spawn(EffectObject* breakable);
void flier_pair_spawner(EffectObject* spawner);

// The fliers' spawner's step: a wait drawn from the table, then a pair
// while fewer than `at_most` fly.
void flier_pair_spawner_with(EffectObject* spawner, uint8_t at_most);
// The fliers' spawner's count of fliers alive and its wait.
uint8_t& flier_alive(EffectObject* spawner);
int16_t& flier_wait(EffectObject* spawner);
// A stage-4 breakable's start with its look (0-7).
void falling_debris_start_common(EffectObject* breakable, int look);
// A flier pair of the spawner: the leader and its companion (nothing when
// the effect pool has fewer than two free records); the leader.
EffectObject* flier_pair_spawn(EffectObject* spawner);
// A debris piece of type 28 of the breakable at (x, y): its sub-type, the
// breakable's param and scroll row.
EffectObject* breakable_debris_spawn(const EffectObject* from, uint8_t sub_type, int32_t x, int32_t y);
// The 16-entry tables of the breakables' debris sub-types.
extern const uint8_t kClusterDebrisKinds[16];

}  // namespace galvo
