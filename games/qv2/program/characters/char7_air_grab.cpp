/*
 * Sets up a dive once, then advances it one frame per flight call. The start leaves the motion
 * table in the fighter record and the direction with the caller, who passes it back to the flight,
 * so the start must run first.
 */
#include "games/qv2/program/characters/char7_air_grab.h"

#include <cstdlib>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/states/basic_states.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {
constexpr uint8_t kJumpSets[2] = {36, 37};
constexpr uint8_t kFlightStep = 2;
}  // namespace

// Both ends count as the top: vy of 256 or -256 gives true, 257 gives false.
bool char7_air_grab_at_top(const FighterRecord& f) { return std::abs(int(f.vy)) <= kChar7AirGrabTop; }

void char7_air_grab_start(FighterRecord& f, uint8_t variant, uint8_t& direction) {
    const bool kick = f.attack_button != 0;
    f.attack_kind = 2;
    f.attack_variant = variant;
    f.motion_table() = f.pad_driven ? galvo::char7_dive_motion : galvo::char7_cpu_dive_motion;
    galvo::player_anim_set(kJumpSets[kick ? 1 : 0], variant);
    direction = kick ? (f.facing == 1 ? 1 : 2) : (f.facing == 1 ? 0 : 3);
    f.action() = 5;
    f.step = 0;
    f.substep() = 0;
}

void char7_air_grab_flight(FighterRecord& f, uint8_t direction) {
    f.step = kFlightStep;
    // The mask keeps the entry within 0 to 3; without a table the fighter isn't moved, but landing
    // and animation still run.
    if (const galvo::MotionStep* table = f.motion_table().get())
        galvo::obj_move_table_apply(&f, table, int8_t(direction & 3));
    if (galvo::player_land_check()) {
        // The landing state clears the attacking marks and sounds the landing.
        f.airborne = 0;
        if (!f.pad_driven) f.cpu_jump_request = 0;
        return galvo::player_to_landing();
    }
    galvo::player_anim_step();
}

}  // namespace qv2
