// The special stages' shared bytes, the kill counts and the creatures' gaps.
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/battle/bonus/bonus_works.h"
#include "games/galvo/engine/fighters/fighter_loop.h"

namespace galvo {

int16_t motion_dx, motion_dy;
uint8_t target_final;
uint8_t scene_event_flag;
int8_t creatures_to_release;
uint8_t creatures_remaining;
uint8_t kill_count[2];
uint8_t kill_flash[2];
console::Ref32<EffectObject> crate_table[kCrateTableEntries];
int8_t crates_left;
int16_t hit_point_x, hit_point_y;

// Runs before the stage's objects fill these in. Clearing the two tables only drops the
// references; the object records themselves are not freed here. The gap switch and creature table
// belong to the fighter loop but are cleared with the rest, so no creature of an earlier round
// stays listed.
void special_state_clear() {
    motion_dx = motion_dy = 0;
    target_final = scene_event_flag = 0;
    creatures_to_release = 0;
    creatures_remaining = 0;
    kill_count[0] = kill_count[1] = kill_flash[0] = kill_flash[1] = 0;
    for (auto& c : crate_table) c = nullptr;
    crates_left = 0;
    creature_gaps_on = 0;
    for (auto& c : creature_table) c = nullptr;
}

// The side is masked to 0 or 1. Another knock-out during a flash starts its 60 frames again.
void kill_count_add(int32_t side) {
    ++kill_count[side & 1];
    kill_flash[side & 1] = 60;
}

uint8_t& creature_kill_counted(EffectObject* creature) { return creature_work(creature).kill_counted; }

int16_t creature_gap(const EffectObject* creature, uint8_t side) { return creature_work(creature).gap[side & 1]; }

}  // namespace galvo
