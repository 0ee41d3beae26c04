/*
 * Runs three object types as tasks that sleep between their steps. The core builds up, starts a
 * chain on each side and goes on with its own script, while the blasts carry the chains on alone:
 * each takes a slot for its successor and writes into it a place one higher and its own facing.
 * The short effect stands apart and ends without the counted release.
 */
#include "games/morevant/program/attacks/chain_blast.h"

#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/attacks/attack_common.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

constexpr uint16_t kTileBase = 0x0050;
constexpr uint8_t kCoreDamage = 6, kScriptHigh = 0x21;
constexpr uint16_t kViewMiddle = 0x80;

void script(uint8_t low) {
    *reg_x.w = kScriptHigh;
    *reg_y.w = low;
    xr_obj_set_params();
}

// A chain blast of its place in the chain in `slot`, on this object's side,
// placed at this object's spawn point.
void chain_blast_at(uint32_t slot, uint8_t place) {
    new_attack_object(slot, kChainBlastType);
    obj::at(slot, obj::kParameter) = place;
    obj::at(slot, obj::kFacing) = obj::f(obj::kFacing);
    *reg_x.w = static_cast<uint16_t>(slot);
    xr_place_at_parent();
}

}  // namespace

void xr_blast_core_entry() {
    xr_blast_core_init();
    object_task_wait(1, 24);
    script(0x14);
    object_task_wait(1, 32);
    // A chain copies the core's facing when it starts, so the facing is set before each call and
    // goes back to 0 once both are started.
    for (uint8_t side : {0, 1}) {
        obj::f(obj::kFacing) = side;
        xr_blast_start();
    }
    obj::f(obj::kFacing) = 0;
    script(0x7E);
    object_task_wait(1, 16);
    // Clears bits 0x80 and 0x08, the first of which the init had set. The wait after the move
    // keeps the core alive at the scroll origin plus 128 on both axes; freed at once, it would
    // never stand there.
    obj::f(obj::kDrawFlags) &= 0x77;
    obj::set_w(obj::kX, cells::w(kAttackScrollX) + kViewMiddle);
    obj::set_w(obj::kY, cells::w(kAttackScrollY) + kViewMiddle);
    object_task_wait(0, 0);
    xr_obj_free_counted_and_exit();
}

void xr_blast_core_init() {
    obj::f(obj::kDrawFlags) |= 0x80;
    obj::f(obj::kRunFlags) |= 0x80;
    obj::f(obj::kHitPoints) = kCoreDamage;
    obj::set_w(obj::kTileSlot, kTileBase);
    obj::f(obj::kSpawnPoint) = kCoreSpawnPoint;
    script(0x12);
}

void xr_blast_start() {
    const uint32_t slot = take_attack_slot();
    // With no slot this side gets no chain, as nothing tries again.
    if (slot != 0) chain_blast_at(slot, 0);
}

void xr_chain_blast_entry() {
    xr_chain_blast_init();
    request_feedback(kChainFeedback);
    object_task_wait(1, kChainGap);
    // The successor is made halfway through a blast's 14 frames, so neighbours in a chain overlap.
    // Place 8 makes none, which ends the chain after places 0 to 8.
    if (obj::f(obj::kParameter) != kChainLast) xr_chain_blast_next();
    object_task_wait(1, kChainGap);
    xr_obj_free_counted_and_exit();
}

void xr_chain_blast_init() {
    sound_command(kChainSound);
    obj::f(obj::kDrawFlags) |= 0x80;
    obj::f(obj::kRunFlags) |= 0x80;
    script(0x7C);
    obj::f(obj::kSpawnPoint) = kChainSpawnPoint;
    obj::set_w(obj::kTileSlot, kTileBase);
}

void xr_chain_blast_next() {
    const uint32_t slot = take_attack_slot();
    if (slot == 0) return;
    obj::at(slot, obj::kDrawFlags) |= 0x80;
    chain_blast_at(slot, static_cast<uint8_t>(obj::f(obj::kParameter) + 1));
}

void xr_short_effect_entry() {
    xr_short_effect_init();
    for (int i = 0; i < kShortEffectFrames; ++i) {
        xr_obj_tick_timer();
        xr_obj_update_animation_if_visible();
        object_task_wait(0, 0);
    }
    obj::f(obj::kState) = 0;
    object_tasks_run(1);
    // The run call must not come back: the slot is already marked free, and reaching this point
    // would be undefined behaviour.
    __builtin_unreachable();
}

void xr_short_effect_init() {
    obj::f(obj::kRunFlags) |= 0x10;
    script(0x10);
    obj::f(obj::kFallSpeed) = kShortEffectFrames;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kShortEffectFrameTable));
    obj::set_w(obj::kTileSlot, kTileBase);
    obj::f(obj::kGfxLoaded) = 0xFF;
}

}  // namespace morevant
