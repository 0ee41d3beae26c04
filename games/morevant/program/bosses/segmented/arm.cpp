// The segmented boss's arm: eight segments that strike outward one after
// the other like a telescope and pull back, and the arm tip that takes the
// boss's damage; destroyed, the end runs down the chain to the arm base.
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/segmented/segmented_boss.h"
#include "games/morevant/program/bosses/segmented/segmented_steps.h"
#include "games/morevant/program/bosses/crawler/boss_crawler.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/linked_objects.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using namespace segmented;

// Which side of the shake the segment is on: 0 means the next move goes right, 1 means it goes
// back.
constexpr uint32_t kShake = 0x33;
constexpr uint8_t kPuffType = 70, kExplosionPuffType = 113;

uint8_t& state() { return obj::f(kStateField); }
// The neighbour one place nearer the arm base, as linked by xr_boss_build_assembly; for the tip it
// is the last segment.
uint32_t previous() { return obj::w(kLink); }

void step(uint8_t base) {
    *reg_a.w = base;
    xr_obj_step_by_table();
}

void pull_back_direction() {
    obj::f(obj::kDirection) = cells::rom_b(0, kPullBackDirections + obj::f(obj::kDirection) / 2);
}

// One step of a segment under orders. The body orders only the last segment; from there each
// segment drives its neighbour towards the base by writing that one's order, direction and state.
// States 0 to 5 are the last segment's full course: aim, shake, reach out, hold, pull back, reset.
// The others are broken off by 6 (stop and wait in 8), 7 (pull back) and 5 (reset), which they
// pass on in turn.
void segment_strike() {
    const uint32_t p = previous();
    switch (state()) {
        case 1:
            ++obj::f(kCount);
            // This holds on every fourth count, 3, 7 and so on to 63: sixteen moves of 2 pixels,
            // eight each way, so the segment ends the shake where it began.
            if ((obj::f(kCount) & 3) == 3) {
                if (obj::f(kShake) == 0) {
                    obj::set_w(obj::kX, obj::w(obj::kX) + 2u);
                    obj::f(kShake) = 1;
                } else {
                    obj::set_w(obj::kX, obj::w(obj::kX) - 2u);
                    obj::f(kShake) = 0;
                }
            }
            if (obj::f(kCount) == 0x40) {
                obj::f(obj::kDrawFlags) |= 0x08;
                obj::f(kCount) = 0x20;
                state() = 2;
            }
            break;
        case 2:
            step(0x2A);
            if (--obj::f(kCount) == 0) {
                // The neighbour began later and is stopped here, so it has made fewer outward
                // steps than this segment. That difference is what spreads the arm out.
                obj::at(p, kStateField) = 6;
                obj::f(kCount) = 0x30;
                state() = 3;
            }
            break;
        case 3:
            if (--obj::f(kCount) == 0) {
                obj::at(p, kStateField) = 7;
                pull_back_direction();
                obj::f(kCount) = 0x40;
                state() = 4;
            }
            break;
        case 4:
            obj::f(obj::kDrawFlags) &= 0xF7;
            if (--obj::f(kCount) == 0) {
                state() = 5;
            } else {
                step(0x28);
            }
            break;
        case 5:
            obj::at(p, kStateField) = 5;
            obj::f(obj::kDrawFlags) &= 0xF7;
            state() = 0;
            // With the order back at 0 the entry loop puts the segment at the published position
            // again. Clearing kArmStrike below is what the body waits for in attack_step; the last
            // segment gets here first.
            obj::f(kOrder) = 0;
            obj::f(kCount) = 0;
            cells::b(kArmStrike) = 0;
            break;
        case 6:
            obj::at(p, kStateField) = 6;
            state() = 8;
            break;
        case 7:
            wait_frames(8);
            obj::at(p, kStateField) = 7;
            pull_back_direction();
            // 0x38 is the 0x40 of state 3 less the 8 frames just waited, so this pull back is due
            // to finish together with that of the segment that gave the word.
            obj::f(kCount) = 0x38;
            state() = 4;
            break;
        case 8: break;
        default:
            obj::at(p, obj::kDirection) = cells::b(kStrikeDirection);
            obj::f(obj::kDirection) = cells::b(kStrikeDirection);
            obj::f(kCount) = 0;
            obj::f(kShake) = 0;
            state() = 1;
            wait_frames(4);
            // The neighbour is ordered only after the wait, which staggers the start of the strike
            // along the arm.
            obj::at(previous(), kOrder) = 2;
            break;
    }
}

void tip_script(uint8_t low) { script(0x21, low); }

[[noreturn]] void tip_loop() {
    for (;;) {
        next_frame();
        xr_boss_arm_tip_step();
    }
}

}  // namespace

void xr_boss_segment_init() {
    set_params(0x22, 0x0A);
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) | 0x04) & 0xF7);
    obj::f(obj::kRunFlags) |= 0xC0;
    xr_obj_take_published_position();
    obj::set_w(obj::kTileSlot, 0x010E);
    obj::set_w(kCount, 0);
    obj::set_l(obj::kVelX, 0);
    obj::set_l(obj::kVelY, 0);
    obj::f(kTestsOff) = 0;
    obj::f(kOrder) = 0;
    // The strike starts from its first state, whatever the slot held.
    state() = 0;
}

void xr_boss_segment_entry() {
    xr_boss_segment_init();
    for (;;) {
        next_frame();
        // Without an order the segment rides with the body. Under an order the published position
        // is ignored, and the segment moves from where it was last put.
        if (obj::f(kOrder) == 0) {
            xr_obj_take_published_position();
            continue;
        }
        segment_strike();
    }
}

void xr_boss_segment_frame() {
    if (obj::f(kTestsOff) != 0) return;
    xr_obj_hit_test_kill_other();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_boss_segment_end() {
    ++obj::f(kTestsOff);
    obj::f(obj::kDrawFlags) |= 0x10;
    // The end is passed on before the wait, so the neighbour starts its own 0x77 frames soon after
    // this one does. Moved below the wait, the segments would go one by one, 119 frames apart.
    obj::at(previous(), obj::kState) = 0x8C;
    wait_frames(0x77);
    *reg_a.w = kPuffType;
    xr_spawn_object();
    xr_obj_delete_and_exit();
}

void xr_boss_arm_tip_init() {
    set_params(0x21, 0xEC);
    obj::f(obj::kRunFlags) |= 0x80;
    obj::f(obj::kDrawFlags) |= 0x01;
    xr_obj_take_published_position();
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kArmTipSprites));
    obj::set_w(obj::kTileSlot, 0x0180);
    obj::set_l(obj::kVelX, 0);
    obj::set_l(obj::kVelY, 0);
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(kTestsOff) = 0;
    obj::f(kOrder) = 0;
    obj::f(obj::kDirection) = 1;
    xr_obj_init_hit_points();
    state() = 1;
}

// Keeps the tip on the last segment and plays one script per order. Order 3, the crawler drop,
// goes through states 2 and 3, any other order through 4 and 5. States 3 and 5 last until the body
// clears the order; then state 0 starts the resting script and moves on to 1.
void xr_boss_arm_tip_step() {
    xr_obj_copy_linked_position();
    switch (state()) {
        case 1:
            if (obj::f(kOrder) != 0) state() = obj::f(kOrder) == 3 ? 2 : 4;
            break;
        case 2:
            tip_script(0xFA);
            state() = 3;
            break;
        case 3:
        case 5:
            if (obj::f(kOrder) == 0) state() = 0;
            break;
        case 4:
            tip_script(0xFC);
            state() = 5;
            break;
        default:
            tip_script(0xEC);
            ++state();
            break;
    }
}

void xr_boss_arm_tip() {
    // Register A chooses the entry: 0 sets the tip up and stays in its loop, 1 is one pass of
    // animation and contact tests, and other values answer a hit, or the end when no hit points
    // are left.
    switch (*reg_a.b) {
        case 0:
            next_frame();
            xr_boss_arm_tip_init();
            tip_loop();
        case 1:
            xr_obj_tick_timer();
            *reg_a.w = *reg_x.w = 0x26;
            xr_obj_animation_event();
            if (obj::f(kTestsOff) == 0) {
                xr_obj_hit_by_type();
                xr_obj_collide_and_die();
                *reg_x.w = 1;
                xr_obj_touch_player();
            }
            return;
        default: break;
    }
    // A hit that leaves points goes back into the loop without xr_boss_arm_tip_init, so hit
    // points, state and order are kept and a strike under way goes on.
    if (obj::f(obj::kHitPoints) != 0) {
        *reg_a.w = 2;
        xr_palette_flash_set_count();
        xr_obj_activate();
        xr_obj_copy_linked_position();
        tip_loop();
    }
    // The tests go off first, since the tip stays in its slot for another 0x77 frames and entry 1
    // looks at this field.
    ++obj::f(kTestsOff);
    obj::f(obj::kDrawFlags) |= 0x10;
    obj::at(previous(), obj::kState) = 0x8C;
    ++cells::b(kArmTipDestroyed);
    wait_frames(0x77);
    *reg_a.w = kExplosionPuffType;
    xr_spawn_object();
    xr_obj_delete_and_exit();
}

}  // namespace morevant
