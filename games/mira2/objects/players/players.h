// The players: the two steps of the play frame's chain that belong to them
// (the input step, which also replays the attract demo, and the player
// update), walking with wall and body blocking, the screen edges and their
// push on the scroll, the aim, the hurt, knock-back and dying states, and the
// players' display step. A player is a fixed PlayerState record in the work
// block; its leading fields have an object's layout, so the box tests and the
// draw lists take it as an object (player_object).
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/player_state.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/frame_chain.h"
#include "games/mira2/objects/shots/player_shot.h"

namespace mira2 {

// The movement direction of the pad's direction bits (buttons & 0x0F): 1 8,
// 2 24, 4 16, 5 12, 6 20, 8 0, 9 4, 10 28; every other index 0.
uint8_t pad_direction(uint8_t buttons);
// A walking speed, 1/256 pixel a frame: speed class 0-3 (others as 3), land
// or water, a direction 0-28.
void player_walk_velocity(uint8_t speed_class, bool water, uint8_t direction, int16_t& vx, int16_t& vy);

// The player's record as an object, and the player whose record an object is
// (null for any other object).
GameObject& player_object(PlayerState& p);
PlayerState* player_of(GameObject& o);

ChainStep player_input_step();
ChainStep player_update();

void player_walk(PlayerState& p, PlayerShot* shots);
void player_walk_probe(PlayerState& p, PlayerShot* shots);
// The probes of a direction group (direction / 4): may clear vx or vy.
void player_direction_probe(PlayerState& p, int group);
void player_move_clamp(PlayerState& p, PlayerShot* shots);

// The aim, as the weapon runs it every frame, and before a shot is fired.
void player_aim_turn(PlayerState& p);
void player_aim_fire(PlayerState& p);

void player_hurt_step(PlayerState& p, PlayerShot* shots);
void player_light_hurt(PlayerState& p, PlayerShot* shots);
void player_knockback(PlayerState& p, PlayerShot* shots);
void player_dying(PlayerState& p, PlayerShot* shots);
void player_unstick(PlayerState& p);

void players_display();
void player_display(PlayerState& p);
void player_splash_display(PlayerState& p);

// Call routines of the players' scripts (the call table of the players'
// segment); called for any other object they free it.
void script_pick_ground_frames(GameObject& o, ScriptPos pos);
void script_player_out(GameObject& o, ScriptPos pos);
void script_scene_slot_release(GameObject& o, ScriptPos pos);

// The fixed values of the players.
constexpr int16_t kPlayerMinX = 40, kPlayerMaxX = 352, kPlayerMinY = 36, kPlayerMaxY = 220;
constexpr uint8_t kProtectFrames = 90;
constexpr uint8_t kLightHurtFrames = 9;
constexpr uint8_t kKnockbackFrames = 25;
// A player's out marker is its continue_state byte (framework/state/flow_words.h): the death
// script's end sets it to 32, the value that has the flow offer the continue
// (kContinueWaiting); in a demonstration it ends the demo.
constexpr uint8_t kOutMarker = 32;

}  // namespace mira2
