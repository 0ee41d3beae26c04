/*
 * Flies a shot whose damage drops over four stages, with up to three satellites beside it.
 * xr_shot_staged_entry() times the stages, while xr_shot_staged_frame() moves the shot and ends it
 * at a wall. After the spawn the satellites follow the shot through counter(), a single global
 * byte: the shot writes the stage number or an ending value, and xr_satellite_entry() reacts to
 * it. The set-up has to reset that byte before making the satellites, as they start with 0 as the
 * last value seen.
 */
#include "games/morevant/program/shots/staged_shot.h"

#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/slot_order.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/shots/shot_steps.h"

namespace morevant {

using namespace shots;

namespace {

constexpr uint8_t kFirstSatelliteSpawnPoint = 0xD4;

uint8_t& counter() { return cells::b(kStageCounter); }

// A stage: its damage, script (0x21, low), counter value; then its frames,
// cut short by a change of the counter when `cut` is set.
void stage(uint8_t damage, uint8_t low, uint8_t value, bool cut) {
    obj::f(obj::kHitPoints) = damage;
    script(0x21, low);
    obj::f(kStagedCounterSeen) = value;
    counter() = value;
    obj::f(kStagedFramesLeft) = obj::f(kStagedLength);
    do {
        next_frame();
        // Any other value in the shared counter ends this stage early, and the next one starts at
        // once with its own damage and script.
        if (cut && counter() != obj::f(kStagedCounterSeen)) return;
    } while (--obj::f(kStagedFramesLeft) != 0);
}

}  // namespace

// Needs the player's form in kParameter, so the set-up calls it before that field is put to other
// use.
void xr_shot_staged_speed() {
    const uint8_t form = obj::f(obj::kParameter);
    obj::f(kStagedSpeed) = cells::rom_b(0, kStagedSpeeds + form);
    velocity_x(obj::f(kStagedSpeed));
    obj::f(kStagedLength) = cells::rom_b(0, kStagedLengths + form);
}

void xr_shot_staged_init() {
    sound_command(0x3A);
    obj::f(obj::kRunFlags) |= 0x42;
    obj::f(kHitId) = 0;
    obj::f(obj::kRunFlags) |= 0x80;
    obj::f(obj::kHitPoints) = 18;
    obj::f(kStagedCounterSeen) = 0;
    counter() = 0;
    script(0x21, 0x92);
    obj::f(0x2D) = 0xFF;
    obj::f(obj::kParameter) = cells::b(kPlayerForm);
    xr_shot_staged_speed();
    xr_sort_free_list2_top();
    obj::f(obj::kSpawnPoint) = kFirstSatelliteSpawnPoint;
    // kParameter is lent out as the satellite number: the satellites copy 0, 1 and 2, with spawn
    // points 0xD4, 0xD6 and 0xD8, before the form is put back below.
    obj::f(obj::kParameter) = 0;
    for (int i = 0; i < 3; ++i) {
        xr_satellite_spawn();
        if (i == 2) break;
        ++obj::f(obj::kParameter);
        obj::f(obj::kSpawnPoint) = static_cast<uint8_t>(obj::f(obj::kSpawnPoint) + 2);
    }
    obj::f(kStagedFramesLeft) = obj::f(kStagedLength);
    obj::f(obj::kParameter) = cells::b(kPlayerForm);
}

void xr_satellite_spawn() {
    const uint32_t satellite = take_second_list_slot(kSatelliteType);
    if (satellite == 0) return;
    obj::at(satellite, obj::kDrawFlags) |= 0x81;
    obj::at(satellite, obj::kParameter) = obj::f(obj::kParameter);
    obj::at(satellite, obj::kDirection) = obj::at(satellite, obj::kFacing) = obj::f(obj::kDirection);
    obj::at(satellite, kStagedSpeed) = obj::f(kStagedSpeed);
    obj::at(satellite, kStagedCounterSeen) = 0;
    *reg_x.w = static_cast<uint16_t>(satellite);
    xr_place_at_parent();
}

void xr_shot_staged_entry() {
    xr_shot_staged_init();
    do {  // stage 0 (its values set by the set-up)
        next_frame();
        if (counter() != obj::f(kStagedCounterSeen)) break;
    } while (--obj::f(kStagedFramesLeft) != 0);
    stage(12, 0x94, 1, true);
    stage(6, 0x94, 2, true);
    stage(3, 0x98, 3, false);
    counter() = kStagesOver;
    xr_obj_free_and_exit();
}

void xr_shot_staged_frame() {
    xr_obj_move_x_signed();
    xr_obj_tick_timer();
    xr_obj_map_probe_position();
    if (cells::flag(kFlagC) && cells::scratch_b(kProbeRangeCell) == 0) {
        // The satellites watch the counter, not the shot's state, so it has to be written here as
        // well.
        counter() = kStagesOver;
        obj::f(obj::kState) = kEndState;
        obj::f(obj::kHitCode) = kHitWall;
        obj::f(obj::kDrawFlags) |= 0x80;
        obj::f(obj::kRunFlags) &= 0x7F;
    }
}

void xr_shot_staged_end() {
    counter() = kStagedShotGone;
    xr_obj_end_by_hit_code();
}

void xr_satellite_animate() {
    *reg_a.w = static_cast<uint8_t>(obj::f(obj::kParameter) * 2);
    *reg_x.w = 0x21;
    *reg_y.w = 0x94;
    xr_obj_set_params3();
}

void xr_satellite_entry() {
    obj::f(obj::kRunFlags) |= 0x80;
    velocity_x(obj::f(kStagedSpeed));
    xr_satellite_animate();
    for (;;) {
        next_frame();
        const uint8_t e = counter();
        if (e < 0x80) {
            if (e == obj::f(kStagedCounterSeen)) continue;
            obj::f(kStagedCounterSeen) = e;
            // The number doubles as the animation index, so satellite 2 goes at the first change,
            // satellite 1 at the second and satellite 0 at the third.
            if (++obj::f(obj::kParameter) >= 3) xr_obj_free_and_exit();
            xr_satellite_animate();
            continue;
        }
        if (e < 0xF0) xr_obj_free_and_exit();
        for (;;) {  // the shot's stages are over: the last animations, 7 frames each
            // A satellite at number 1 plays animations 1 and 2, 14 frames in all, and then frees
            // itself.
            if (obj::f(obj::kParameter) >= 3) xr_obj_free_and_exit();
            xr_satellite_animate();
            wait_frames(7);
            ++obj::f(obj::kParameter);
        }
    }
}

}  // namespace morevant
