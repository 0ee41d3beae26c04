// Standing and walking: the standing action's entry and its choice of the
// next action in a fixed order, and the walking step.
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/characters/character_calls.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/states/state_frames.h"
#include "games/galvo/engine/states/walk_speeds.h"
#include "games/galvo/engine/vitality/jumps.h"

namespace galvo {

using states::current;

namespace {

// Leaves step at 1, which keeps player_idle_step from repeating the setup and restarting the
// animation each frame.
void player_idle_start() {
    FighterRecord& f = current();
    f.step = 1;
    f.airborne = 0;
    f.attacking = 0;
    f.air_attacking = 0;
    // Editions past 2 share the last row of speeds: 1 stays 1, while 4 becomes 2.
    const uint8_t edition = f.rules_edition() < 3 ? f.rules_edition() : 2;
    // The remainder keeps a character number past the table within its row.
    f.motion_table() = reinterpret_cast<const MotionStep*>(kWalkSpeeds[edition][f.character % kCharacters]);
    player_anim_set_facing(kAnimStand);
}

// The tests in order; the first that applies decides.
void player_idle_choose() {
    // Has to come first, since player_walk compares the fresh direction with the one in use.
    dir_input_update();
    if (states::round_decided()) return round_end_enter();
    if (states::turn_needed()) return to_turn();
    if (states::down_held()) return to_crouch();
    if (stand_check()) return to_normal_move();
    if (up_check()) return player_start_jump();
    if (guard_check()) return player_set_state4();
    if (player_airborne()) return player_start_fall();
    player_walk();
}

}  // namespace

void player_idle_enter() {
    player_idle_start();
}

// The pad and the computer share the setup and part only at the decision.
void player_idle_step() {
    FighterRecord& f = current();
    if (f.step == 0) player_idle_start();
    if (!f.pad_driven) return cpu_stand_decide();
    player_idle_choose();
}

void player_walk() {
    FighterRecord& f = current();
    // The animation restarts only on a change, such as 1 to 3 when right is released; restarting
    // it every frame would hold it on its first frame.
    if (f.dir_input() != f.walk_dir) {
        f.walk_dir = f.dir_input();
        player_anim_set_facing(kAnimStand);
    }
    player_anim_step();
    player_walk_move();
}

}  // namespace galvo
