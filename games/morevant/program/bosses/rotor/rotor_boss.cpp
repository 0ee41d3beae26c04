/*
 * Runs a boss drawn as a Mode 7 layer. The start routine waits for the camera and then the player
 * to come far enough, sets up arena, map, tiles and layer in that order, and then repeats the
 * attack cycle without returning. The cycle steps the boss with waits of whole frames, while the
 * hook does the pulse, the blink and the centre; the two meet in the object's pulse fields and the
 * shared rotor cells. When the core is destroyed the hook changes the object's state, and the
 * death routine flickers the layer out and sends the goal token.
 */
#include "games/morevant/program/bosses/rotor/rotor_boss.h"

#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/convert/tile_convert.h"
#include "games/morevant/port/video/frame/rotor_layer.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/rotor/rotor_parts.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::wait_frames;

// kSavedX, kSavedY, kSpeed, kChange, kAngle and kSpinFrames are words and take the next byte too,
// so +0x30, +0x32, +0x34 and +0x38 are not free. The others are used as bytes.
constexpr uint32_t kHop = 0x11, kSavedX = 0x17, kSavedY = 0x1A, kFlicker = 0x2D, kFlickerMask = 0x2E, kSpeed = 0x2F,
                   kChange = 0x31, kAngle = 0x33, kPulseUp = 0x35, kPulseCount = 0x36, kSpinFrames = 0x37,
                   kPulseOn = 0x39, kLastHop = 0x3B, kShots = 0x3C;
constexpr uint32_t kPlayerRunFlags = 0x0445, kArenaTaskBusy = 0x00DE;
constexpr uint32_t kScaleWords[4] = {0x42, 0x44, 0x46, 0x48};
constexpr uint32_t kLayerMaskMain = 0x4E, kLayerMaskSub = 0x4F, kLayerShadow = 0x50, kLayerShadowSub = 0x51,
                   kBgMode = 0x52, kBg1MapBase = 0x55, kTileBases = 0x59;
constexpr uint8_t kTextTask = 0x5C, kTextTaskSlot = 0x90, kExplosionBurst = 0x70;

uint16_t scale() { return cells::scratch_w(0x42); }
// The four words are kept equal, which is why scale() can read just the first.
void set_scale(uint16_t v) {
    for (uint32_t c : kScaleWords) cells::set_scratch_w(c, v);
}
uint8_t pick(uint8_t list) { return boss::random_pick(list); }
void set_masks(uint8_t main, uint8_t shadow) {
    cells::scratch_b(kLayerMaskSub) = cells::scratch_b(kLayerMaskMain) = main;
    cells::scratch_b(kLayerShadowSub) = cells::scratch_b(kLayerShadow) = shadow;
}

// The frame after each request keeps the next one from overwriting it at once.
void job(uint8_t request) {
    cells::b(kJobRequest) = request;
    next_frame();
}

// The busy cell is first tested a frame after the start, not before the task has had a frame.
void text_task(uint8_t parameter) {
    system_task_start(kTextTask, parameter, kTextTaskSlot);
    do next_frame();
    while (cells::b(kArenaTaskBusy) != 0);
}

// Until the pulse starts a growing half: its count at 0x20, its direction up.
void wait_for_growing_pulse() {
    while (!(obj::f(kPulseCount) == 0x20 && obj::f(kPulseUp) != 0)) next_frame();
}

void attack_cycle() {
    cells::b(kRotorAngle) = 0x80;
    xr_rotor_set_matrix();
    do {
        next_frame();
        // The step reports the limit in the carry flag, so nothing may come between it and the
        // test.
        xr_obj_rotor_zoom_in_step();
    } while (!cells::flag(kFlagC));
    if (cells::b(kRotorSatellitesMade) == 0) {
        ++cells::b(kRotorSatellitesMade);
        // Only the core's death ends the fight: while no slot is free for
        // it the boss waits, a frame at a time, as the other bosses wait for
        // their slots.
        while (!xr_rotor_spawn_satellites()) next_frame();
    }
    ++cells::b(kSatellitesDangerous);
    // With both at 0 the hook's first pulse step underflows the count, reloads 0x20 and flips the
    // direction to up, so the pulse begins by growing.
    obj::f(kPulseCount) = obj::f(kPulseUp) = 0;
    ++obj::f(kPulseOn);
    wait_frames(32);
    obj::set_w(kSpinFrames, 0x100);
    obj::set_w(kSpeed, 0);
    obj::set_w(kChange, 2);
    // 0x4000 is the word form of angle 0x80 set at the top of the cycle ((0x40 & 0x7F) << 1), so
    // the spin starts without a jump.
    obj::set_w(kAngle, 0x4000);
    sound_command(0x64);
    do {
        next_frame();
        xr_obj_rotor_spin_up();
        obj::set_w(kSpinFrames, obj::w(kSpinFrames) - 1u);
    } while (obj::w(kSpinFrames) != 0);
    obj::set_w(kChange, 1);
    do {
        next_frame();
        // Ends once the speed has passed below 0: the step from 0 to 0xFFFF sets the high byte's
        // top bit.
        xr_obj_rotor_spin_down();
    } while ((obj::f(kSpeed + 1) & 0x80) == 0);
    // Picks again, a frame apart, until the hop differs from the last one; a list holding nothing
    // but that hop would wait forever.
    uint8_t hop = 0;
    do {
        next_frame();
        hop = pick(kRotorHops);
    } while (hop == obj::f(kLastHop));
    obj::f(kHop) = obj::f(kLastHop) = hop;
    obj::f(kShots) = pick(kRotorShotCounts);
    next_frame();
    // A hop that would leave the arena is undone, and the boss then waits for the pulse; a hop
    // that fits goes straight on.
    if (xr_obj_rotor_try_step() == 0) wait_for_growing_pulse();
    wait_frames(32);
    ++cells::b(kRotorBurst);
    // The scale stands still during the burst.
    obj::f(kPulseOn) = 0;
    obj::f(obj::kParameter) = pick(kRotorBursts);
    obj::f(kShots) = obj::f(obj::kParameter) == 0 ? 8 : 5;
    // The parameter rises after each shot: a pick of 0 gives eight shots, spawned while it is 0 to
    // 7.
    for (uint8_t n = obj::f(kShots); n != 0; --n) {
        *reg_a.w = kRotorShotType;
        xr_spawn_object();
        ++obj::f(obj::kParameter);
        wait_frames(8);
    }
    cells::b(kRotorBurst) = 0;
    ++obj::f(kPulseOn);
    wait_frames(127);
    obj::f(kPulseOn) = 0;
    cells::b(kSatellitesDangerous) = 0;
    int32_t before = 0;
    do {
        next_frame();
        cells::b(kRotorAngle) = static_cast<uint8_t>(cells::b(kRotorAngle) - 4);
        xr_rotor_set_matrix();
        // Signed 32-bit, so that a scale below 12 gives a negative number and is clamped; 5 - 12
        // in 16 bits would be 65529 and pass as large.
        before = static_cast<int32_t>(scale()) - 12;
        set_scale(static_cast<uint16_t>(before < kRotorSmallest ? kRotorSmallest : before));
    } while (before >= kRotorSmallest);
    wait_frames(192);
}

}  // namespace

// The angle must be even, as the table holds byte pairs: the first goes to the second cell and,
// negated, to the third, the other to both ends of the diagonal.
void xr_rotor_set_matrix() {
    const uint32_t x = cells::b(kRotorAngle);
    cells::b(kRotorMatrix + 1) = cells::rom_b(9, kRotorSines + x);
    cells::b(kRotorMatrix + 2) = static_cast<uint8_t>((cells::b(kRotorMatrix + 1) ^ 0xFF) + 1);
    cells::b(kRotorMatrix + 3) = cells::b(kRotorMatrix) = cells::rom_b(9, kRotorSines + x + 1);
}

// A full turn is 0x8000 in the angle word, shown in 128 even steps: 0x3FFE has high byte 0x3F and
// gives 0x7E.
void xr_obj_rotor_turn() {
    obj::set_w(kAngle, obj::w(kAngle) - obj::w(kSpeed));
    cells::b(kRotorAngle) = static_cast<uint8_t>((obj::f(kAngle + 1) & 0x7F) << 1);
    xr_rotor_set_matrix();
}

void xr_obj_rotor_spin_up() {
    if (obj::w(kSpeed) < kRotorSpinLimit) obj::set_w(kSpeed, obj::w(kSpeed) + obj::w(kChange));
    xr_obj_rotor_turn();
}

void xr_obj_rotor_spin_down() {
    obj::set_w(kSpeed, obj::w(kSpeed) - obj::w(kChange));
    xr_obj_rotor_turn();
}

void xr_obj_rotor_publish_centre() {
    const uint16_t x = obj::w(obj::kX), y = obj::w(obj::kY);
    cells::set_w(kRotorCentreX, x);
    cells::set_w(kLayerOffsetX, static_cast<uint16_t>(cells::w(boss::kScrollX) - x));
    cells::set_w(kRotorCentreY, y);
    cells::set_w(kLayerOffsetY, static_cast<uint16_t>(cells::w(boss::kScrollY) - y + 0x200));
}

// Each half lasts 33 steps (count 0x20 down to 0), so the scale moves by 132 and comes back by as
// much.
void xr_obj_rotor_pulse_scale() {
    if (obj::f(kPulseOn) == 0) return;
    if ((--obj::f(kPulseCount) & 0x80) != 0) {
        obj::f(kPulseCount) = 0x20;
        obj::f(kPulseUp) ^= 1;
    }
    set_scale(static_cast<uint16_t>(obj::f(kPulseUp) != 0 ? scale() + 4 : scale() - 4));
}

void xr_rotor_burst_blink() {
    // Bit 2 of the frame counter swaps the tile variant every four frames.
    if (cells::b(kRotorBurst) != 0) port_tile_variant_switch((cells::b(enemy::kFrameCounter) & 4) >> 2, 0);
}

void xr_obj_rotor_zoom_in_step() {
    obj::set_w(obj::kX, cells::w(kPlayerX));
    obj::set_w(obj::kY, cells::w(kPlayerY));
    uint16_t s = static_cast<uint16_t>(scale() + 12);
    const bool limit = s >= kRotorZoomLimit;
    if (limit) s = kRotorZoomLimit;
    set_scale(s);
    cells::set_carry(limit);
}

uint8_t xr_obj_rotor_try_step() {
    obj::set_w(kSavedX, obj::w(obj::kX));
    obj::set_w(kSavedY, obj::w(obj::kY));
    *reg_a.w = 0x40;
    xr_obj_step_by_table();
    // Unsigned wrap makes one comparison test both edges: x must be 0x1B20 to 0x1CDF and y 0x220
    // to 0x2DF.
    const uint16_t dx = static_cast<uint16_t>(obj::w(obj::kX) - 0x1C00 + 0xE0);
    const uint16_t dy = static_cast<uint16_t>(obj::w(obj::kY) - 0x280 + 0x60);
    if (dx < 0x1C0 && dy < 0xC0) return 1;
    obj::set_w(obj::kX, obj::w(kSavedX));
    obj::set_w(obj::kY, obj::w(kSavedY));
    return 0;
}

void xr_rotor_arena_setup() {
    cells::set_w(boss::kPlayAreaLeft, 0x1900);
    sound_command(0x0B);
    for (uint32_t a = 0x1500; a <= 0x1554; a += 14) cells::b(a) = 0;
    set_masks(0x10, 0x10);
    cells::b(kPlayerRunFlags) |= 0x30;
}

void xr_obj_rotor_load_map() {
    obj::f(obj::kRunFlags) = 0x80;
    for (int i = 0x3F; i >= 0; --i) cells::b(0xF480 + static_cast<uint32_t>(i)) = cells::rom_b(9, kRotorMapRows + static_cast<uint32_t>(i));
    ++cells::b(0x0331);  // the palette's change count
    *reg_a.w = 12;
    xr_palette_rows_save_entry();
}

void xr_obj_rotor_layer_setup() {
    cells::scratch_b(kBgMode) = 7;
    set_masks(0x15, 0x12);
    *ppu_reg(0x2133) = 0x40;
    obj::f(kPulseOn) = obj::f(kFlickerMask) = obj::f(kFlicker) = 0;
    // No hop has been made yet; 0xFF stands for none.
    obj::f(kLastHop) = 0xFF;
    cells::set_scratch_w(0x4A, 0x80);
    cells::set_scratch_w(0x4C, 0x280);
    set_scale(0x60);
}

void xr_obj_rotor_boss_start() {
    layer_order_default = 0;
    obj::f(obj::kDrawFlags) = 0x80;
    obj::f(obj::kSpawnPoint) = 0xC2;
    // The cycle raises these by increments, so they must start at 0.
    cells::b(kRotorBurst) = cells::b(kRotorSatellitesMade) = cells::b(kSatellitesDangerous) = 0;
    do next_frame();
    while (cells::w(boss::kScrollX) < kRotorWakeCamera);
    cells::scratch_b(kLayerShadow) = 0x10;
    do next_frame();
    while (cells::w(kPlayerX) < kRotorWakePlayer);
    xr_rotor_arena_setup();
    cells::b(0x189D) = cells::b(0x1747) = cells::b(0x15F1) = 0;
    next_frame();
    xr_obj_rotor_load_map();
    next_frame();
    for (uint8_t request : {4, 6, 8, 12}) job(request);
    text_task(0x15);
    cells::b(kRotorSetUp) = 1;
    next_frame();
    text_task(0x0E);
    // Must come before the conversion, which is handed the start of this same buffer.
    for (uint32_t a = 0; a < 0x3000; ++a) *wram7f(a) &= 0x7F;
    wait_frames(3);
    conversion_cells_set(8, 0x4000, wram7f(0), 0);
    vram_convert_tiles();
    cells::scratch_b(kBg1MapBase) = 0x10;
    cells::scratch_b(kTileBases) = 0;
    xr_obj_rotor_layer_setup();
    for (;;) attack_cycle();
}

void xr_obj_rotor_boss_hook() {
    xr_rotor_burst_blink();
    xr_obj_rotor_pulse_scale();
    // Moves the object out of its endless attack loop, wherever that stands.
    if (cells::b(kCoreDestroyed) != 0) {
        obj::f(obj::kState) = 0x8C;
        obj::f(obj::kRunFlags) &= 0x7F;
    }
    xr_obj_rotor_publish_centre();
}

void xr_obj_rotor_boss_death() {
    rotor_layer_phase = 1;
    sound_command(0x6B);
    sound_command(0x10);
    obj::f(obj::kSpawnPoint) = 4;
    *reg_a.w = kExplosionBurst;
    xr_spawn_object();
    obj::f(kFlicker) = 0x7E;
    obj::f(kFlickerMask) = 0x10;
    cells::b(kJobRequest) = 2;
    // The flicker lasts 126 frames, the mask changing between 0x10 and 0x12. At 0 the outer test
    // fails from then on, so the token is sent once, while the centre is still published every
    // frame.
    for (;;) {
        xr_obj_rotor_publish_centre();
        if (obj::f(kFlicker) != 0) {
            cells::scratch_b(kLayerShadow) = obj::f(kFlickerMask);
            obj::f(kFlickerMask) ^= 2;
            if (--obj::f(kFlicker) == 0) {
                cells::scratch_b(kLayerShadow) = 0x10;
                rotor_layer_phase = 2;
                boss::send_goal_token();
            }
        }
        next_frame();
    }
}

}  // namespace morevant
