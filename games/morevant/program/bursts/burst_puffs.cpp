#include "games/morevant/program/bursts/burst_puffs.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/score.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

constexpr uint8_t kPuffScriptHigh = 0x20, kPuffScriptLow = 0x76;

// Four puffs at the spawn points 0x66-0x6C, ten frames apart, a sound after
// each wait. With no free slot a puff is skipped but its wait, its sound and
// its count are kept, so the ending always lasts the same.
void wave() {
    obj::f(obj::kFallSpeed) = kBurstWavePuffs;
    obj::f(obj::kSpawnPoint) = kBurstWaveSpawnPoint;
    do {
        *reg_a.w = kBurstPuffType;
        xr_spawn_object();
        object_task_wait(1, kBurstWaveGap);
        obj::f(obj::kSpawnPoint) = static_cast<uint8_t>(obj::f(obj::kSpawnPoint) + 2);
        sound_command(kBurstWaveSound);
    } while (--obj::f(obj::kFallSpeed) != 0);
}

}  // namespace

void xr_burst_entry() {
    *reg_x.w = kPuffScriptHigh;
    *reg_y.w = kPuffScriptLow;
    xr_obj_set_params();
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | 0x01);
    count_down_and_delete(kBurstPuffLife);
}

void xr_obj_burst_then_award() {
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0x08) | 0x12);
    wave();
    obj::f(obj::kDrawFlags) &= 0xF7;
    wave();
    add_death_score(kBurstAwardEntry);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
