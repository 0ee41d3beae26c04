// List-C thrown missiles: the horizontal missile (type 4), the aimed missile
// (20), the snaring missile (80) and the lobbed bomb (72) (missiles.h). Their
// throwers take the slot from list C's lower half; they free it there.
#include "games/tallowmere/data/animations/missile_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missile_kit.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

// Each handler takes one thrown object through its routine byte: 0 prepares or awaits the release,
// 2 flies and tests for hits, and later states land, leave an effect or free the slot. The
// horizontal missile places itself by its thrower at setup, while the aimed and snaring ones wait
// first and then start through aimed_release. The bomb uses no thrower link. The byte at
// kParameter differs by type: a wait, a placement flag or a speed choice.
constexpr uint32_t kParameter = 54;
constexpr uint32_t kThrower = 96;      // long
constexpr uint32_t kWait = 104;        // word: frames before the release (types 20, 80)
constexpr uint32_t kSoundDelay = 72;   // word: frames to the sound (type 72)
constexpr uint16_t kReleaseSound = 57, kAimedSound = 62, kSnareSound = 63, kLandSound = 35;
constexpr uint16_t kPieceType = 204, kBurstType = 148;

// Stages 0-4, 5-9, 10-15.
int stage_row() {
    const uint8_t stage = a5_b(kStageNumber);
    return stage < 5 ? 0 : stage < 10 ? 1 : 2;
}
// Indexed by stage_row, in 1/256 pixel: 5, 6 and 5 pixels a frame.
constexpr int16_t kStageSpeeds[3] = {1280, 1536, 1280};
constexpr uint16_t kStageKinds[3] = {22, 23, 24};
// One mask per difficulty level. Each set bit is one of 16 draws that adds 512 (2 pixels a frame)
// to the speed: 0x0001 has one such draw, 0x003F six.
constexpr uint16_t kBoostMasks[8] = {0x0001, 0x0001, 0x0001, 0x0003, 0x0007, 0x000F, 0x000F, 0x003F};

// ---- Type 4 ----

void horizontal_wait(uint32_t o) {
    if (!wait_due_b(o, kParameter)) return;
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, obj::sub_state, 0);
    obj_set_b(o, obj::hit_flags, 6);
    obj_set_b(o, obj::hit_reaction, 4);
    attack_kind(o, kStageKinds[stage_row()]);
    sound(o, kReleaseSound);
    anim_start(o, missile_anim_table(kMissileHorizontal), 0);
}

// Runs once; sub-state 2 then sends later frames to horizontal_wait alone. Position, facing and
// speed are fixed here, so a thrower that moves during the wait does not shift the missile. The
// closing call lets a wait that is already due release it in the same frame.
void horizontal_setup(uint32_t o) {
    obj_set_b(o, obj::sub_state, 2);
    obj_set_b(o, obj::shadow, 4);
    obj_set_b(o, obj::draw_flags, 2);
    const uint32_t thrower = linked_slot(o, kThrower);
    if (thrower == 0) return free_c_low(o);  // released by nobody: nothing to throw
    copy_position(o, thrower);
    obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(py(o) + 40));
    int speed = kStageSpeeds[stage_row()];
    set_w(o, obj::ax, 0);
    const int bit = random_draw(kRandom(0), 14161) & 15;
    if ((kBoostMasks[difficulty_level_0_7()] >> bit) & 1) speed += 512;
    obj_set_b(o, obj::flip, obj_b(thrower, obj::flip));
    set_w(o, obj::vx, facing_set(o) ? speed : -speed);
    horizontal_wait(o);
}

void horizontal_fly(uint32_t o, int32_t d7) {
    move_x(o);
    obj_set_b(o, obj::hit_mirror, obj_b(o, obj::flip));
    if (const uint16_t hit = hit_test(o)) {
        // Without the touched bit the missile goes to state 4, which leaves an effect before the
        // slot is freed; a touch frees it at once.
        if ((hit & kHitTouched) == 0) return obj_set_b(o, obj::routine, 4);
        return free_c_low(o);
    }
    if (staggered_frame(d7) && offscreen_check(o)) return;
    draw3(o);
}

// ---- Types 20 and 80: the release ----

// The start position by the thrower when +54 is set, and the motion entry.
void aimed_release(uint32_t o) {
    // With the parameter clear, or no thrower found, the missile keeps the position and direction
    // it already has. Otherwise it starts 24 pixels ahead of the thrower and 3 up, heading along
    // X: 8 is +X and 24 is -X.
    if (obj_b(o, kParameter) != 0) {
        if (const uint32_t thrower = linked_slot(o, kThrower)) {
            copy_position(o, thrower);
            obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(py(o) + 3));
            const bool right = obj_b(thrower, obj::flip) != 0;
            obj_set_b(o, obj::direction, right ? 8 : 24);
            obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(px(o) + (right ? 24 : -24)));
        }
    }
    motion_a(o, 75);
}

void aimed_update(uint32_t o) {
    switch (obj_b(o, obj::routine)) {
    case 0:
        if (!wait_due_w(o, kWait)) return;
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::contact_effect, 2);
        obj_set_b(o, obj::shadow, 1);
        obj_set_b(o, obj::hit_flags, 4);
        obj_set_b(o, obj::hit_reaction, 4);
        attack_kind(o, 30);
        aimed_release(o);
        sound(o, kAimedSound);
        anim_start(o, missile_anim_table(kMissileAimed), 0);
        return;
    case 2:
        anim_step(o);
        obj_set_b(o, obj::hit_mirror, obj_b(o, obj::flip));
        // A hit does not end the flight. State 4 looks at hit_result once the missile has come
        // down, and a guarded hit skips the landing animation.
        hit_test(o);
        if (move_dir_xy(o)) obj_set_b(o, obj::routine, 4);
        else offscreen_check(o);
        return draw3(o);
    case 4:
        if (obj_b(o, obj::sub_state) == 0) {
            if (obj_w(o, obj::hit_result) & kHitGuarded) return free_c_low(o);
            obj_set_b(o, obj::sub_state, 2);
            obj_set_w(o, kWait, 38);
            anim_start(o, missile_anim_table(kMissileLanding), 0);
            return draw3(o);
        }
        anim_step(o);
        if (count_w(o, kWait)) obj_set_b(o, obj::routine, 6);
        return draw3(o);
    default: return free_c_low(o);
    }
}

// Call this only after a hit, since it reads the struck player. It accepts a player whose routine
// is 2, with no guard, flash or heavy value and no stage-end signal; otherwise snare_update lets
// the missile fly on.
bool snares(uint32_t o, uint16_t hit) {
    const uint32_t p = struck_player(o);
    return (hit & kHitGuarded) == 0 && a5_b(kStageEndSignal) == 0 && obj_b(p, pm::flash) == 0 &&
           obj_w(p, pm::heavy) == 0 && obj_b(p, obj::routine) == 2;
}

void snare_update(uint32_t o) {
    switch (obj_b(o, obj::routine)) {
    case 0:
        if (!wait_due_w(o, kWait)) return;
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::hit_flags, 4);
        obj_set_b(o, obj::hit_reaction, 4);
        obj_set_w(o, obj::attack, 32);
        obj_set_b(o, obj::contact_effect, 0);
        obj_set_b(o, obj::palette, 8);
        obj_set_b(o, obj::draw_flags, 1);
        obj_set_b(o, obj::contact_target, 255);
        obj_set_b(o, obj::shadow, 1);
        aimed_release(o);
        sound(o, kSnareSound);
        anim_start(o, missile_anim_table(kMissileSnare), 0);
        return;
    case 2: {
        anim_step(o);
        obj_set_b(o, obj::hit_mirror, obj_b(o, obj::flip));
        const uint16_t hit = hit_test(o);
        if (hit != 0 && snares(o, hit)) {
            player_state(struck_player(o), 2, 12);
            // State 4 has no case of its own, so this frame is the last one drawn and the next
            // update frees the slot.
            obj_set_b(o, obj::routine, 4);
            return draw3(o);
        }
        if (move_dir_xy(o)) {
            pieces_f(o, kPieceType, {6, 2, 30, 26});
            obj_set_b(o, obj::routine, 4);
        } else {
            offscreen_check(o);
        }
        return draw3(o);
    }
    default: return free_c_low(o);
    }
}

// ---- Type 72 ----

constexpr int16_t kBombSpeeds[3][2] = {{1280, -640}, {1792, -576}, {2144, -448}};

void bomb_setup(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, obj::sub_state, 0);
    obj_set_b(o, obj::hit_flags, 6);
    obj_set_b(o, obj::hit_reaction, 4);
    obj_set_b(o, obj::shadow, 1);
    // The long write at vx also clears ax beside it, and the one at vy clears ay; the speeds are
    // then set as words.
    obj_set_l(o, obj::vx, 0);
    obj_set_l(o, obj::vy, 0);
    // Parameters 0-1, 2-3 and 4-5 choose rows 0, 1 and 2. Larger ones are held at the last row: 7
    // / 2 = 3 becomes 2, inside the table.
    const int row = obj_b(o, kParameter) / 2;
    const int16_t* speeds = kBombSpeeds[row < 3 ? row : 2];
    set_w(o, obj::vx, facing_set(o) ? speeds[0] : -speeds[0]);
    set_w(o, obj::vy, speeds[1]);
    attack_kind(o, 12);
    anim_start(o, missile_anim_table(kMissileBomb), 0);
}

void bomb_live(uint32_t o, int32_t d7) {
    switch (obj_b(o, obj::sub_state)) {
    case 0:
        // The bomb is drawn but neither moves nor tests for hits during the delay. A delay of 2
        // goes to 1, then 0, the third frame plays the sound, and flight starts on the fourth.
        if (obj_w(o, kSoundDelay) != 0) {
            obj_set_w(o, kSoundDelay, obj_w(o, kSoundDelay) - 1u);
        } else {
            obj_set_b(o, obj::sub_state, 2);
            sound(o, kReleaseSound);
        }
        break;
    case 2:
        anim_step(o);
        {
            const bool below = move_xy(o);
            obj_set_b(o, obj::hit_mirror, obj_b(o, obj::flip));
            // The hit is handled before the landing, so a bomb that hits in the frame it comes
            // down bursts instead. Returning here keeps the freed slot away from draw3 below.
            if (hit_test(o) != 0) {
                spawn_f_at(kBurstType, px(o), py(o), pz(o));
                return free_c_low(o);
            }
            if (below) {
                obj_set_b(o, obj::sub_state, 4);
                // The long write clears the fraction too, which puts the bomb at exactly height 0.
                obj_set_l(o, obj::y, 0);
                sound(o, kLandSound);
                anim_start(o, missile_anim_table(kMissileBombLanding), 0);
            } else if (staggered_frame(d7)) {
                offscreen_check(o);
            }
        }
        break;
    default:
        if (anim_step(o)) obj_set_b(o, obj::routine, 4);
        break;
    }
    draw3(o);
}

}  // namespace

void missile_update_c4() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: return obj_b(o, obj::sub_state) == 0 ? horizontal_setup(o) : horizontal_wait(o);
    case 2: return horizontal_fly(o, frame.d7());
    case 4:
        obj_set_b(o, obj::routine, 6);
        spawn_with(o, spawn_f_type176, px(o), py(o), pz(o), 0);
        return;
    default: return free_c_low(o);
    }
}

void missile_update_c20() {
    HandlerFrame frame;
    aimed_update(frame.slot());
}

void missile_update_c80() {
    HandlerFrame frame;
    snare_update(frame.slot());
}

void missile_update_c72() {
    HandlerFrame frame;
    const uint32_t o = frame.slot();
    switch (obj_b(o, obj::routine)) {
    case 0: return bomb_setup(o);
    case 2: return bomb_live(o, frame.d7());
    default: return free_c_low(o);
    }
}

}  // namespace tallowmere
