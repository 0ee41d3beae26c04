/*
 * Runs a burst object that places puffs one after another, and the puffs themselves. The burst
 * loads its count and two list positions from stage tables, then repeats spawn, wait and sound
 * until the count reaches zero. Each puff receives the burst's position and its own offsets as
 * fields, and adds them together when its own task starts.
 */
#include "games/morevant/program/bursts/explosion_burst.h"

#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

constexpr uint32_t kStage = 0x028D;
constexpr uint8_t kPuffScriptHigh = 0x22, kPuffScriptLow = 0x18;

// Stages 0 to 7 pass through unchanged; a stage byte of 9 gives 7, which keeps the table reads
// inside their eight entries.
uint32_t bounded_stage() {
    const uint8_t stage = cells::b(kStage);
    return stage < kBurstStages ? stage : kBurstStages - 1;
}

}  // namespace

void xr_explosion_burst_init() {
    const uint32_t stage = bounded_stage();
    obj::f(kBurstLeft) = cells::rom_b(0, kBurstCounts + stage);
    obj::set_w(kBurstNextX, cells::rom_w(0, kBurstStartX + 2 * stage));
    obj::set_w(kBurstNextY, cells::rom_w(0, kBurstStartY + 2 * stage));
}

void xr_explosion_burst_entry() {
    xr_explosion_burst_init();
    // The count is tested after it is counted down: a count of 0 runs 256 times.
    do {
        xr_explosion_burst_spawn_puff();
        object_task_wait(1, kBurstGap);
        sound_command(kBurstSound);
    } while (--obj::f(kBurstLeft) != 0);
    xr_obj_delete_and_exit();
}

void xr_explosion_burst_spawn_puff() {
    uint16_t puff = 0;
    xr_alloc_object_slot(puff);
    // With no free slot the list positions stay put, so the next puff uses the offsets this one
    // would have had. The caller still counts the attempt, so the burst then shows fewer puffs.
    if (cells::flag(kFlagN)) return;
    obj::at(puff, obj::kType) = kExplosionPuffType;
    obj::at(puff, obj::kState) = kObjFirstStart;
    for (uint32_t field : {obj::kDirection, obj::kFacing, obj::kParameter}) obj::at(puff, field) = obj::f(field);
    obj::at(puff, obj::kVelX) = 0;
    obj::at(puff, obj::kVelY) = 0;
    obj::set_at_w(puff, obj::kX, obj::w(obj::kX));
    obj::set_at_w(puff, obj::kY, obj::w(obj::kY));
    const uint16_t next_x = obj::w(kBurstNextX), next_y = obj::w(kBurstNextY);
    obj::set_at_w(puff, kPuffOffsetX, cells::rom_w(0, kBurstOffsetsX + next_x));
    // The positions are byte offsets into lists of words, hence the step of 2.
    obj::set_w(kBurstNextX, next_x + 2u);
    obj::set_at_w(puff, kPuffOffsetY, cells::rom_w(0, kBurstOffsetsY + next_y));
    obj::set_w(kBurstNextY, next_y + 2u);
}

void xr_explosion_puff_init() {
    *reg_x.w = kPuffScriptHigh;
    *reg_y.w = kPuffScriptLow;
    xr_obj_set_params();
    obj::f(obj::kGfxLoaded) = 0xFF;
    // The offsets are added as 16-bit words, so 0xFFF8 moves the puff back by 8.
    obj::set_w(obj::kX, obj::w(obj::kX) + obj::w(kPuffOffsetX));
    obj::set_w(obj::kY, obj::w(obj::kY) + obj::w(kPuffOffsetY));
}

void xr_explosion_puff_entry() {
    xr_explosion_puff_init();
    // The puff counts its life in the field a burst uses for puffs left. They are separate
    // objects, so the two uses do not meet.
    count_down_and_delete(kExplosionPuffLife, kBurstLeft);
}

}  // namespace morevant
