/*
 * Moves two shots whose stored position is treated as a travelling centre plus the current phase's
 * offset. change_phase() is where that offset is swapped, so kOrbitPhase must match the offset
 * last added. Type 11 moves and turns in its entry loop; type 12 moves in xr_shot_spin_entry() and
 * turns in xr_shot_spin_frame(), its separate frame routine. Neither entry routine ends by itself.
 */
#include "games/morevant/program/shots/orbiting_shots.h"

#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/shots/shot_steps.h"

namespace morevant {

using namespace shots;

namespace {

// The old phase's step taken back and the new one's added (step group
// `group`), the direction byte back to the facing.
void change_phase(uint8_t group, uint8_t new_phase) {
    // From phase 1 to 2 the shot steps along 5, then along 2. Opposite steps have to cancel
    // exactly, or the centre would drift at every change.
    obj::f(obj::kDirection) = static_cast<uint8_t>((obj::f(kOrbitPhase) + 4) & 7);
    step(group);
    obj::f(kOrbitPhase) = new_phase;
    obj::f(obj::kDirection) = new_phase;
    step(group);
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
}

}  // namespace

void xr_shot_orbit_init() {
    sound_command(0x67);
    xr_obj_activate_collidable();
    script(0x21, 0x4A);
    obj::f(kOrbitFrame) = 0;
    const uint16_t start = cells::rom_w(0, kOrbitStarts + 2u * obj::f(obj::kDirection));
    obj::f(kOrbitPhase) = static_cast<uint8_t>(start);
    obj::f(kOrbitRate) = static_cast<uint8_t>(start >> 8);
    velocity_x(0x6C);
    obj::f(kOrbitAccumulator) = static_cast<uint8_t>(obj::f(kOrbitPhase) * 4);
}

void xr_shot_orbit_entry() {
    xr_shot_orbit_init();
    for (;;) {
        next_frame();
        xr_shot_orbit_step();
    }
}

void xr_shot_orbit_step() {
    xr_obj_move_x_signed();
    // Four units make one phase, and the mask keeps the sum within 0-31: from 30 a rate of 3 gives
    // 33, kept as 1, which is phase 0.
    obj::f(kOrbitAccumulator) = static_cast<uint8_t>((obj::f(kOrbitAccumulator) + obj::f(kOrbitRate)) & 0x1F);
    const uint8_t phase = obj::f(kOrbitAccumulator) / 4;
    if (phase == obj::f(kOrbitPhase)) return;
    obj::f(kOrbitNewPhase) = phase;
    change_phase(0x38, phase);
    obj::f(kOrbitFrame) = static_cast<uint8_t>((obj::f(kOrbitFrame) + 2) & 0x0F);
    obj::set_w(obj::kFrameOffset, cells::rom_w(0, kOrbitFrames + obj::f(kOrbitFrame)));
}

void xr_shot_spin_init() {
    sound_command(0x5F);
    obj::f(0x2D) = 12;
    obj::f(kOrbitPhase) = 6;
    obj::f(obj::kRunFlags) |= 0xC2;
    obj::f(kHitId) = 0;
    script(0x21, 0x4C);
    obj::set_w(obj::kY, obj::w(obj::kY) - 12u);
    // 0xFF acts as minus one once the sum is masked with 7: phase 0 plus 0xFF becomes 7.
    obj::f(kOrbitRate) = obj::f(obj::kDirection) == 0 ? 1 : 0xFF;
    velocity_y(0x30);
    obj::f(kSpinFrames) = 16;
}

void xr_shot_spin_entry() {
    xr_shot_spin_init();
    for (int i = 0; i < 16; ++i) {
        next_frame();
        xr_obj_move_y();
    }
    obj::f(kSpinFrames) = 16;
    velocity_x(0x39);
    velocity_y(0x33);
    for (int i = 0; i < 16; ++i) {
        next_frame();
        xr_obj_move();
    }
    for (;;) {
        next_frame();
        xr_obj_move_x_signed();
    }
}

void xr_shot_spin_frame() {
    xr_obj_tick_timer();
    change_phase(0x0C, static_cast<uint8_t>((obj::f(kOrbitPhase) + obj::f(kOrbitRate)) & 7));
    xr_pf_wall_check();
}

}  // namespace morevant
