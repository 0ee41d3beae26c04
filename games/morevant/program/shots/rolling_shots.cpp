/*
 * Drives a shot through straight flight, rolling and falling, with the map probes deciding each
 * change. xr_shot_roll_init() hands back in carry whether the first two are skipped at the start.
 * After that, rolling and falling alternate for as long as the flight runs, and the ending is a
 * separate routine that takes the number of flips in A.
 */
#include "games/morevant/program/shots/rolling_shots.h"

#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/shots/shot_steps.h"

namespace morevant {

using namespace shots;

namespace {

[[noreturn]] void roll_with(uint8_t low) {
    *reg_x.w = 0x20;
    *reg_y.w = low;
    xr_shot_roll_run();
}

[[noreturn]] void end_with(uint8_t flips) {
    *reg_a.w = flips;
    xr_shot_roll_end();
}

}  // namespace

void xr_shot_roll_entry_a() { roll_with(0x94); }
void xr_shot_roll_entry_b() { roll_with(0x98); }

void xr_shot_roll_init() {
    sound_command(0x23);
    obj::f(kFlipsDone) = 0;
    obj::f(obj::kRunFlags) |= 0xC1;
    motion(11);
    obj::set_w(obj::kProbeTable, kRollingProbes);
    cells::set_carry((cells::b(kPlayerRunFlags) & 1) != 0);
}

void xr_shot_roll_run() {
    xr_obj_set_params();
    xr_shot_roll_init();
    // Carry is the result of xr_shot_roll_init() and is saved at once, before later calls can
    // change the flags.
    bool falls_first = cells::flag(kFlagC);
    if (!falls_first) {
        do {  // flying straight until it touches something
            next_frame();
            xr_obj_move();
            xr_obj_map_probe();
        } while (z_set());
    }
    for (;;) {
        if (!falls_first) {
            // Loaded again at each change of movement, so that rolling does not start with the
            // speed a fall built up.
            motion(11);
            do {  // rolling while there is ground under it
                next_frame();
                xr_obj_move();
                xr_obj_map_adjust_y();
            } while (!z_set());
        }
        falls_first = false;
        motion(11);
        do {  // falling until it lands
            next_frame();
            xr_obj_accel_y_and_move();
            xr_obj_map_probe();
        } while (z_set());
    }
}

void xr_shot_roll_end_a() { end_with(1); }
void xr_shot_roll_end_b() { end_with(3); }

void xr_shot_roll_end() {
    obj::f(kFlipsLeft) = static_cast<uint8_t>(*reg_a.w);
    if (obj::f(obj::kHitCode) == kHitWall) xr_obj_end_burst_alt();
    sound_command(kBurstSound);
    do {
        obj::f(kFlipFrames) = 8;
        script(0x20, 0x96);
        for (int i = 0; i < 8; ++i) {
            xr_obj_tick_timer();
            next_frame();
        }
        // Turned after every 8 frames: three flips take 24 frames, and since 1 and 3 are odd the
        // shot ends facing the other way.
        obj::f(obj::kFacing) ^= 1;
    } while (--obj::f(kFlipsLeft) != 0);
    ++obj::f(kFlipsDone);
    xr_obj_end_by_hit_code();
}

}  // namespace morevant
