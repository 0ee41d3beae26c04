// The segmented boss's spawner, its builder and the anchored parts: the
// front guard, the front cover and the arm base.
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/bosses/segmented/segmented_boss.h"
#include "games/morevant/program/bosses/segmented/segmented_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/linked_objects.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using namespace segmented;

constexpr uint32_t kArenaTask = 92, kArenaTaskSlot = 144;
constexpr uint8_t kPlayerLowMin = 72;
constexpr uint16_t kFrontOffset = 0x2C;

// The arena task with `parameter`, the player's x low byte held at 72 or
// more until the task is done.
void prepare_arena(uint32_t parameter) {
    system_task_start(kArenaTask, parameter, kArenaTaskSlot);
    do {
        next_frame();
        // Only the low byte is compared and written, so the player stays on the same 256-pixel
        // page: x 0x1330 becomes 0x1348.
        if (cells::b(kPlayerX) < kPlayerLowMin) cells::b(kPlayerX) = kPlayerLowMin;
    } while (cells::b(kArenaBusy) != 0);
}

void animate() {
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
}

// Animates at once, so the new script takes effect in the same pass and not a frame later.
void guard_script(uint8_t low) {
    script(0x22, low);
    animate();
}

// The offset is added to a freshly taken position each time, so it can't build up: a published x
// of 0x13C8 gives 0x13F4.
void take_front_position() {
    xr_obj_take_published_position();
    obj::set_w(obj::kX, obj::w(obj::kX) + kFrontOffset);
}

}  // namespace

void xr_boss_spawner_entry() {
    if (cells::b(kScriptedSegment) == 0) sound_command(0x09);
    prepare_arena(0);
    prepare_arena(7);
    // Both bytes are raised ahead of the wait for slots; the build then overwrites the word with
    // the guard's slot.
    ++cells::b(kGuardSlot);
    ++cells::b(kGuardSlot + 1);
    uint16_t y = 0;
    // Tries again each frame until the slots are there. The build itself doesn't check for a
    // missing slot, so it must not run before this has succeeded.
    do next_frame();
    while (!boss::reserve_sorted(2 * (kBossReserved - 1), y));
    *reg_y.w = y;
    xr_boss_build_assembly();
    next_frame();
    xr_obj_delete_and_exit();
}

// Makes the thirteen objects in one go and links them. Expects the reserved free-list offset in
// register Y and the spawner as the current object.
void xr_boss_build_assembly() {
    cells::b(kArmStrike) = 0;
    *reg_a.w = 0;
    const uint16_t y0 = *reg_y.w;
    xr_palette_rows_save();
    const uint32_t builder = *reg_d;
    // The list is read downward by 2 per object, from offset 0x1C for the guard to offset 4 for
    // the body, both counted from the low byte of y0.
    uint16_t y = static_cast<uint16_t>((y0 & 0xFF) + 0x1C);
    // The published position must stand before the parts first run, because their set-up routines
    // place themselves by it.
    cells::set_w(kPublishedX, 0x13C8);
    cells::set_w(kPublishedY, 0x0038);
    auto make = [&y](uint8_t type, uint32_t keep_in) {
        const uint16_t s = cells::w(enemy::kFreeListBase + y);
        // y moves on before it goes into register Y, so the set-up call sees the offset of the
        // next entry, not of the one just used.
        y = static_cast<uint16_t>(y - 2);
        if (keep_in != 0) cells::set_w(keep_in, s);
        *reg_a.w = type;
        *reg_x.w = s;
        *reg_y.w = y;
        xr_init_linked_object();
        return s;
    };
    obj::set_at_w(make(kBossGuardType, kGuardSlot), kLink, builder);
    obj::set_at_w(make(kBossCoverType, kCoverSlot), kLink, builder);
    uint32_t p = make(kBossArmBaseType, kArmBaseSlot);
    obj::set_at_w(p, kLink, builder);
    // The spawner's parameter counts from 6 down to 0, which makes seven segments, and is then
    // taken to 0xFF for the eighth. That one is made apart because its slot must be kept: the body
    // gives its strike orders there.
    obj::f(obj::kParameter) = 7;
    do {
        --obj::f(obj::kParameter);
        const uint32_t s = make(kBossSegmentType, 0);
        // Each segment points to the one made before it, so the links run from the tip inward, the
        // way the strike and the end travel.
        obj::set_at_w(s, kLink, p);
        p = s;
    } while (obj::f(obj::kParameter) != 0);
    --obj::f(obj::kParameter);
    const uint32_t last = make(kBossSegmentType, kLastSegmentSlot);
    obj::set_at_w(last, kLink, p);
    obj::set_at_w(make(kBossArmTipType, kArmTipSlot), kLink, last);
    const uint32_t body = make(kBossBodyType, 0);
    // The arm base was linked to the spawner, as the body didn't exist yet. It must point to the
    // body, since xr_boss_arm_base_end uses this link to start the body's end.
    obj::set_at_w(slot_in(kArmBaseSlot), kLink, body);
}

void xr_boss_guard_init() {
    set_params(0x22, 0x02);
    obj::f(obj::kDrawFlags) |= 0x01;
    obj::f(obj::kRunFlags) |= 0x90;
    xr_obj_take_published_position();
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kGuardSprites));
    obj::set_w(obj::kTileSlot, 0x018E);
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(kTestsOff) = 0;
    obj::f(kOrder) = 0;
    obj::f(obj::kRunFlags) |= 0x40;
    animate();
}

void xr_boss_guard_entry() {
    xr_boss_guard_init();
    for (;;) {
        next_frame();
        // The guard is the player's right-hand wall: a player beyond its x is set back to it. The
        // wall is gone once draw flag 0x10 is set at the boss's end, or when the player is lost.
        if ((obj::f(obj::kDrawFlags) & 0x10) == 0 && cells::b(kPlayerLost) == 0 &&
            obj::w(obj::kX) < cells::w(kPlayerX))
            cells::set_w(kPlayerX, obj::w(obj::kX));
        take_front_position();
        // Orders 2 and 3 belong to the body's landing. Skipping the distance test keeps them from
        // being overwritten until the body writes 0 during its rise.
        if (obj::f(kOrder) == 2 || obj::f(kOrder) == 3) continue;
        *reg_a.w = 0x0E;
        xr_obj_near_target_x();
        obj::f(kOrder) = cells::flag(kFlagC) ? 0 : 1;
    }
}

void xr_boss_guard_frame() {
    if (obj::f(kTestsOff) != 0) return;
    xr_obj_hit_test_kill_other();
    *reg_x.w = 1;
    xr_obj_touch_player();
    animate();
    // kStateField remembers whether the resting script (0) or another one (1) is on, so a script
    // starts only on a change and isn't restarted every frame. Order 2 turns into 3 for the same
    // reason.
    switch (obj::f(kOrder)) {
        case 0:
            if (obj::f(kStateField) != 0) {
                guard_script(0x02);
                obj::f(kStateField) = 0;
            }
            break;
        case 2:
            guard_script(0x00);
            obj::f(kStateField) = 1;
            obj::f(kOrder) = 3;
            break;
        case 3: break;
        default:
            if (obj::f(kStateField) == 0) {
                guard_script(0x04);
                obj::f(kStateField) = 1;
            }
            break;
    }
}

void xr_boss_cover_init() {
    set_params(0x22, 0x08);
    xr_obj_take_published_position();
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kCoverSprites));
    obj::set_w(obj::kTileSlot, 0x0120);
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(obj::kDrawFlags) |= 0x01;
    obj::f(obj::kRunFlags) |= 0xC0;
    obj::f(kTestsOff) = 0;
    animate();
}

void xr_boss_cover_entry() {
    xr_boss_cover_init();
    for (;;) {
        next_frame();
        take_front_position();
    }
}

void xr_boss_cover_frame() {
    if (obj::f(kTestsOff) == 0) {
        xr_obj_hit_test_kill_other();
        *reg_x.w = 1;
        xr_obj_touch_player();
        // The timer stops along with the tests, while the animation update below goes on.
        xr_obj_tick_timer();
    }
    xr_obj_update_animation_if_visible();
}

void xr_boss_arm_base_init() {
    set_params(0x22, 0x0A);
    obj::f(obj::kDrawFlags) |= 0x04;
    obj::f(obj::kRunFlags) |= 0x40;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kArmBaseSprites));
    obj::set_w(obj::kTileSlot, 0x010E);
    obj::set_w(kCount, 0);
    obj::f(obj::kGfxLoaded) = 0xFF;
    xr_obj_tick_timer();
    *reg_a.w = *reg_x.w = 0x26;
    xr_obj_animation_event();
    obj::f(kStateField) = 0;
}

void xr_boss_arm_base_entry() {
    xr_boss_arm_base_init();
    for (;;) {
        xr_obj_take_published_position();
        // The left-hand wall of the arena, the counterpart of the guard's on the right; it holds
        // as long as the arm base is in this loop.
        if (cells::w(kPlayerX) < kArenaLeftWall) cells::set_w(kPlayerX, kArenaLeftWall);
        next_frame();
    }
}

void xr_boss_arm_base_end() {
    // Last link of the chain that began at the tip: this starts the body's end.
    obj::at(obj::w(kLink), obj::kState) = 0x8C;
    obj::f(obj::kDrawFlags) |= 0x10;
    wait_frames(0x77);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
