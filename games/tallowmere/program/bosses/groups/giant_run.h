// What the giant's two sources share (giant.cpp, giant_patterns.cpp): the
// routines the patterns call on the giant being run.
#pragma once
#include <cstdint>

#include "games/tallowmere/data/animations/heavy_boss_animations.h"
#include "games/tallowmere/program/enemies/object_run.h"

namespace tallowmere {

// The choice of the next pattern by the target's distance and depth; it
// ends with `giant_face_target`.
void giant_choose_attack(const ObjectRun& me);
// The nearest active player becomes the target and the giant turns to him
// (facing 0 when he stands at or left of it); with no player active pattern
// 6 is set and false returned.
bool giant_face_target(const ObjectRun& me);
// The patterns' turn to the target kept: facing 0x20 when the giant stands at
// or left of him.
void giant_faces_target(const ObjectRun& me);
// A pattern's end: step 0, the walk flag, the next pattern chosen.
void giant_end_pattern(const ObjectRun& me, uint8_t walking);
// The target record (player 1's when the giant names none).
uint32_t giant_target_of(const ObjectRun& me);
// |giant depth - target depth|.
int giant_depth_gap(const ObjectRun& me);
// The countdown +113 lowered; true on the frame it runs out.
bool giant_counted_out(const ObjectRun& me);
void giant_anim(const ObjectRun& me, HeavyBossAnimSet set, int step);
// True when the height word has gone negative: the height is then 0 and the
// airborne marker cleared.
bool giant_landed(const ObjectRun& me);
// The shake, the landing sound and the landing dust.
void giant_landing_effects(const ObjectRun& me);
// The live blow (hit flags 7, response class 4, the attack of the entry for
// this stage) and the blow off (3 and 0).
void giant_blow_on(const ObjectRun& me, uint16_t entry, uint16_t strong_entry);
void giant_blow_off(const ObjectRun& me);
// The attack entry of the pattern for this stage.
uint16_t giant_entry(uint16_t entry, uint16_t strong_entry);
// A thrown object linked to the giant from list C's lower half (nothing
// when it is full).
void giant_throw_object(const ObjectRun& me, uint16_t word72);
void giant_rush_dust(const ObjectRun& me);
void giant_fall_objects_a(const ObjectRun& me);
void giant_fall_objects_b(const ObjectRun& me);
// The grip's reach test on the target; true (and the player held) when it
// caught him.
bool giant_grab_test(const ObjectRun& me);
// The held player placed at the giant's hand for his class and the hold's pose.
void giant_hold_place(const ObjectRun& me, uint32_t player);
void giant_slam_spark(const ObjectRun& me);

// The step of the current pattern (giant_patterns.cpp).
void giant_pattern_step(const ObjectRun& me);

}  // namespace tallowmere
