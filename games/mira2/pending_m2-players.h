// What the players, their entry, shadows, fades and prompts call of parts of
// the game written elsewhere, with stand-ins (pending_m2-players.cpp) so that
// this tree builds and its tests run. The owners' definitions take their
// place.
#pragma once
#include <cstdint>

#include "games/mira2/framework/player_state.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The play frame's chain: each phase routine returns the next; none (a null
// routine) ends the chain.
struct ChainStep;
using ChainRoutine = ChainStep (*)();
struct ChainStep {
    ChainRoutine run;
};

// A player's shot record (owned by the weapons).
struct PlayerShot;
// The 20 shot records of player 0-2 (the stand-in: none).
PlayerShot* player_shot_records(int32_t player);

// Object motion and map tests.
// 0x88 on a bank-0 wall at the object's probe point (out 0); 0 with out 0x88
// in a bank-1 cell; 0 with out 0 when open. The stand-in knows only shape 30
// (the fully solid cell) of plane A's window.
uint8_t map_block_at(GameObject& o, uint8_t* out);
// The probe point of a inside b's body box, and inside its blocking box.
int32_t probe_in_body_box(GameObject& a, GameObject& b);
int32_t probe_in_block_box(GameObject& a, GameObject& b);
// 1 when a blocker object or a pool-A object blocks the probe point.
int32_t probe_blocked(GameObject& a);
// The camera's frame step (the stand-in: nothing).
void camera_step();

// Weapons, the mega crash and the shot pass.
void player_weapon_step(PlayerState& player, PlayerShot* shots);
void mega_crash_check(PlayerState& player);
// One step of the mega crash's screen flash and shake (in player_update).
void crash_flash_step();
// Non-zero while the flash and shake of a blast run; starts them (the flash
// counter 5, the shake at the start of its list, the planes hidden).
int32_t crash_flash_active();
void crash_flash_start();
ChainStep shot_run_all();
// Homing missiles alive.
extern uint8_t missile_count;

// Riding.
void ride_step(PlayerState& player, PlayerShot* shots);
// The whole-pixel position of the vehicle the player rides; 0 when there is
// none (the stand-in: none).
int32_t ridden_vehicle_position(const PlayerState& player, int16_t* x, int16_t* y);
// The vehicle's rider frame for aim / 2 into the player's sprite and attribute.
void rider_frame_show(PlayerState& player);

// The stage events' switch: 0x88 while a scripted scroll leaves the players'
// screen positions alone.
extern uint8_t scroll_scripted_b;

// The game flow.
// The stage flow's end of a demonstration (a chain step).
ChainStep demo_end();
// Each player's game over and continue: 1 when the player continued.
int32_t player1_join();
int32_t player2_join();
int32_t player3_join();
// Set only while game_start fades in.
extern uint8_t start_fade;
// Set by each stage start; the continue count clears it.
extern uint8_t stage_running;

// The pad layer: non-zero once a joining player's pad may be taken; the hold
// that stick_enable_players counts down once a frame.
int32_t pad_layer_ready();
void stick_enable_hold(int32_t frames);
// An empty routine of the pad layer.
void pad_request_stub(int32_t value, int32_t pad);

}  // namespace mira2
