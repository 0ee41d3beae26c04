// The large shots (fired by the walkers of wave F, kind 0, and by the large
// enemies, kinds 1 and 2) and wave group G, whose members rise from below the
// screen and fall back in repeated arcs towards smaller X.
#include <cstdint>

#include "games/pellam/data/enemy_looks.h"
#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/enemies/shared_object_routines.h"

namespace pellam {

namespace {

// Start X of a shot: kind 0 at +34..+35, kinds 1 and 2 at +38..+39.
constexpr int kStartX0 = 34;
constexpr int kStartX12 = 38;

// Kind 0, by heading - 1: heading 1 X + 2.0, 2 still, 3 X - 2.0, 4 still.
const uint8_t kMotion0[4 * 5] = {
    0x00, 0x02, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00,
    0xFF, 0xFE, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00,
};

// The signed 16-bit result makes leftward travel negative: from 0x0100 to 0x00F0 is 0xFFF0, or
// -16.
int16_t travelled(int start_field) {
    return static_cast<int16_t>(be16(cpu.x + obj::kX) - be16(cpu.x + start_field));
}

void tr_shot_free() {
    field(obj::kState) = 0;
    set_be16(cpu.x + obj::kAction, 0x0000);
}

// Kind 0 ---------------------------------------------------------------------

void tr_shot0_move();

void tr_shot0_start() {
    set_ref_field(cpu.x + obj::kMotion, kMotion0);
    set_be16(cpu.x + kStartX0, be16(cpu.x + obj::kX));
    const uint8_t* walker = ref_field(cpu.x + obj::kTarget);
    // Heading 0 wraps to a huge unsigned index, for which pick returns null, and start_script then
    // leaves the animation alone. A null walker skips the script but not the change of action.
    if (walker != nullptr) start_script(pick(looks::kShot0Image, walker[obj::kHeading] - 1u));
    set_action(1, 0);
}
// Holds the shot still for one frame between its start and its flight.
void tr_shot0_pause() { set_action(2, 0); }
void tr_shot0_script() {
    start_script(pick(looks::kShot0Flight, field(obj::kHeading) - 1u));
    set_step(1);
    tr_shot0_move();
}
void tr_shot0_move() {
    const int16_t d = travelled(kStartX0);
    // The distance is tested before the move, so the call that ends the flight still moves the
    // shot once. At 2 pixels a frame, heading 1 ends at 98 after 49 moves and heading 3 at -100
    // after 50. The exit test follows and can replace this burst with an immediate release.
    if (d < -98 || d > 97) set_action(3, 0);
    tr_move_heading_from_one();
    tr_exit_large_shot();
    tr_anim_step();
}
void tr_shot0_burst_start() {
    start_script(field(obj::kHeading) == 3 ? looks::kShot0BurstLeft : looks::kShot0BurstRight);
    field(obj::kTimer) = 8;
    set_step(1);
}
void tr_shot0_burst_count() {
    if (--field(obj::kTimer) != 0) {
        tr_anim_step();
        return;
    }
    set_step(2);
}
const Routine kShot0FlySteps[2] = {tr_shot0_script, tr_shot0_move};
const Routine kShot0BurstSteps[3] = {tr_shot0_burst_start, tr_shot0_burst_count, tr_shot_free};
void tr_shot0_fly() { run_step(kShot0FlySteps, 2); }
void tr_shot0_burst() { run_step(kShot0BurstSteps, 3); }

// Kinds 1 and 2 --------------------------------------------------------------

void tr_shot_burst_count() {
    // Shared by both kinds; the burst length is the timer2 value that the start routine sets, 32
    // for kind 1 and 16 for kind 2.
    if (--field(obj::kTimer2) != 0) {
        tr_anim_step();
        return;
    }
    set_step(2);
}

void tr_shot1_start() {
    start_script(looks::kShot1Launch);
    field(obj::kTimer) = 6;
    set_action(1, 0);
}
void tr_shot1_arm() {
    // Six calls pass from launch to arming, and the shot neither moves nor animates in them.
    if (--field(obj::kTimer) != 0) return;
    // Aggression bits 4 and 5 choose one of four motion tables; 0x20 gives table 2.
    set_ref_field(cpu.x + obj::kMotion, looks::kShot1Motion[(mem.aggression[0] >> 4) & 3]);
    set_action(2, 0);
}
// Only records the start position, so the first move comes on the next frame, unlike
// tr_shot2_mark, which moves at once.
void tr_shot1_mark() {
    set_be16(cpu.x + kStartX12, be16(cpu.x + obj::kX));
    set_step(1);
}
void tr_shot1_move() {
    tr_move_heading();
    // Measured after the move, on an X that also holds the scroll drift of earlier frames, so
    // drift counts as distance. Exactly 98 either way is still in range.
    const int16_t d = travelled(kStartX12);
    if (d < -98 || d > 98) set_action(3, 0);
}
void tr_shot1_burst_start() {
    start_script(looks::kShot1Burst);
    field(obj::kTimer2) = 32;
    set_step(1);
}
const Routine kShot1FlySteps[2] = {tr_shot1_mark, tr_shot1_move};
const Routine kShot1BurstSteps[3] = {tr_shot1_burst_start, tr_shot_burst_count, tr_shot_free};
void tr_shot1_fly() {
    run_step(kShot1FlySteps, 2);
    // Has to follow the step routine: out of view, it overwrites a burst request (action 3 step 0)
    // with step 2, which frees the shot without a burst.
    tr_exit_large_shot();
    tr_drift_with_scroll();
}
void tr_shot1_burst() { run_step(kShot1BurstSteps, 3); }

void tr_shot2_start() {
    start_script(looks::kShot2Launch);
    field(obj::kTimer) = 6;
    set_action(1, 0);
}
void tr_shot2_arm() {
    if (--field(obj::kTimer) != 0) return;
    set_ref_field(cpu.x + obj::kMotion, looks::kShot2Motion);
    set_action(2, 0);
}
// No range test: the shot flies until the exit test or the sweep ends it.
void tr_shot2_move() { tr_move_heading(); }
void tr_shot2_mark() {
    set_be16(cpu.x + kStartX12, be16(cpu.x + obj::kX));
    set_step(1);
    tr_shot2_move();
}
void tr_shot2_burst_start() {
    start_script(looks::kShot2Burst);
    field(obj::kTimer2) = 16;
    set_step(1);
}
const Routine kShot2FlySteps[2] = {tr_shot2_mark, tr_shot2_move};
const Routine kShot2BurstSteps[3] = {tr_shot2_burst_start, tr_shot_burst_count, tr_shot_free};
void tr_shot2_fly() {
    run_step(kShot2FlySteps, 2);
    tr_exit_large_shot();
    tr_drift_with_scroll();
}
void tr_shot2_burst() { run_step(kShot2BurstSteps, 3); }

const Routine kKind0[4] = {tr_shot0_start, tr_shot0_pause, tr_shot0_fly, tr_shot0_burst};
const Routine kKind1[4] = {tr_shot1_start, tr_shot1_arm, tr_shot1_fly, tr_shot1_burst};
const Routine kKind2[4] = {tr_shot2_start, tr_shot2_arm, tr_shot2_fly, tr_shot2_burst};
const Routine* const kKinds[3] = {kKind0, kKind1, kKind2};

// With clear_request set the shot is freed on its next run, without a burst.
void tr_large_shot_sweep() {
    // Step 2 of action 3 is tr_shot_free in the burst tables of all three kinds, and
    // tr_exit_large_shot relies on the same number, so these tables have to keep that position.
    if (mem.clear_request != 0) set_action(3, 2);
}

// Wave G -----------------------------------------------------------------------

// X speed 141/256 pixel (+28..+30), Y speed 4.25 pixels (+32..+33).
const uint8_t kStartBlock[7] = {0x00, 0x00, 0x8D, 0x00, 0x04, 0x40, 0x00};
const uint8_t kAttrByHeading[5] = {0x00, 0x89, 0x00, 0xC9, 0x00};
const Explosion kExplosionG = {looks::kExplosionG, looks::kBonusG, false};

uint32_t x_speed() { return uint32_t{field(28)} << 16 | uint32_t{field(29)} << 8 | field(30); }

// Arithmetic is modulo 2^24 in effect, so a negated speed works as a subtraction: X 0x0100 with
// fraction 0 minus 0x8D gives 0x00FF with fraction 0x73.
void add_x24(uint32_t v) {
    const uint32_t x = (uint32_t{be16(cpu.x + obj::kX)} << 8 | field(obj::kXFrac)) + v;
    set_be16(cpu.x + obj::kX, static_cast<uint16_t>(x >> 8));
    field(obj::kXFrac) = static_cast<uint8_t>(x);
}

void tr_wave_g_step_up() {
    add_x24(-x_speed());
    // Y is 8.8 fixed point and wraps at 256, which is how a member comes in from below: 0xF800 +
    // 0x0440 = 0xFC40, and the next step gives 0x0080, Y 0.5.
    set_be16(cpu.x + obj::kY, static_cast<uint16_t>(be16(cpu.x + obj::kY) + be16(cpu.x + 32)));
    tr_anim_step_byte();
}
void tr_wave_g_step_down() {
    add_x24(-x_speed());
    set_be16(cpu.x + obj::kY, static_cast<uint16_t>(be16(cpu.x + obj::kY) - be16(cpu.x + 32)));
    tr_anim_step_byte();
}

void tr_wave_g_destroyed();
void tr_wave_g_action4();

void tr_wave_g_start() {
    field(obj::kState) = 1;
    // Fills +28 to +34, from which the step routines read their X and Y speeds.
    for (int i = 0; i < 7; ++i) field(28 + i) = kStartBlock[i];
    field(obj::kTimer) = 0;
    // 232 pixels right of the camera lies below the exit limit of 248, so a new member isn't
    // removed at once.
    set_be16(cpu.x + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) + 232));
    field(obj::kY) = 248;
    tr_anim_start_fixed();
    const uint8_t h = field(obj::kHeading);
    field(obj::kSpriteAttr) = h < 5 ? kAttrByHeading[h] : 0;
    // Balanced by the decrement in explode_free, so a member has to pass through this routine
    // exactly once for each time it is freed.
    ++mem.live_g;
    set_action(1, 0);
}
void tr_wave_g_rise() {
    tr_wave_g_step_up();
    tr_accel_forward();
    // Out of view, this sets action 4 step 2, which skips the explosion: the member vanishes and
    // is freed on the next step.
    tr_exit_wave_g();
    tr_drift_with_scroll();
}
void tr_wave_g_fall() {
    tr_wave_g_step_down();
    tr_accel_reverse();
    tr_exit_wave_g();
    tr_drift_with_scroll();
}
// The next arc starts from Y 248.0, 16 pixels further towards smaller X.
void tr_wave_g_bounce() {
    tr_anim_start_fixed();
    set_be16(cpu.x + obj::kX, static_cast<uint16_t>(be16(cpu.x + obj::kX) - 16));
    set_be16(cpu.x + obj::kY, 0xF800);
    set_action(1, 0);
}
void tr_explode_start_g() { explode_start(kExplosionG, false); }
void tr_explode_count_g() { explode_count(); }
void tr_vanish_g() { explode_vanish(); }
void tr_free_g() { explode_free(mem.live_g); }
void tr_explode_alt_g() { explode_start(kExplosionG, true); }

// Three tables in one array: entries 0 to 5 are the actions 255 and 0 to 4, entries 6 to 9 the
// steps of action 255, and entries 10 to 14 the steps of action 4. Adding an entry shifts the
// offsets 6 and 10 used below.
const Routine kTableG[15] = {
    tr_wave_g_destroyed, tr_wave_g_start,    tr_wave_g_rise,    tr_wave_g_fall,     tr_wave_g_bounce,
    tr_wave_g_action4,   tr_destroyed_begin, tr_nothing,        tr_destroyed_show,  tr_nothing,
    tr_explode_start_g,  tr_explode_count_g, tr_vanish_g,       tr_free_g,          tr_explode_alt_g,
};

void tr_wave_g_destroyed() {
    run_step(kTableG + 6, 4);
    tr_exit_wave_g();
}
// Step 0 starts the plain explosion and step 4 the bonus one; both continue at step 1.
void tr_wave_g_action4() { run_step(kTableG + 10, 5); }

}  // namespace

void tr_run_large_shots() {
    for (int i = 0; i < kLargeShots; ++i) {
        uint8_t* rec = mem.large_shots + i * kObjectRecordSize;
        cpu.x = rec;
        if (rec[obj::kState] == 0) continue;
        const uint8_t kind = rec[obj::kFlag3];
        cpu.a = rec[obj::kAction];
        cpu.b = rec[obj::kAction + 1];
        cpu.carry = cpu.a & 0x80;
        // A kind or an action outside the tables runs nothing.
        if (kind < 3 && cpu.a < 4) kKinds[kind][cpu.a]();
        // The sweep comes after the handler so that its release request overrides whatever action
        // the handler chose.
        cpu.x = rec;
        tr_large_shot_sweep();
    }
}

void tr_run_wave_g() { run_group(mem.wave_g, kWaveG, kTableG, 15, nullptr); }

}  // namespace pellam
