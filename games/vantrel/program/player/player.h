// The player's ship: the play state task of slot 0 during a stage. Each frame
// it reads the player input, moves and banks the ship, runs the manoeuvre
// scripts (take-off, loop, approach and landing), fires the main shots, runs
// the escorts and moves the shots.
//
// The playfield is turned: player_y grows up the screen. Movement is 8.8
// fixed point: a speed in 1/256 pixel a frame adds to the fraction and the
// carry moves the position.
#pragma once
#include <cstdint>

#include "games/vantrel/program/frame/layers.h"

namespace vantrel {

// Bits of player_input (pressed = 1) and of move_flags.
constexpr uint8_t kInRight = 0x01, kInLeft = 0x02, kInDown = 0x04, kInUp = 0x08;
constexpr uint8_t kInShot = 0x10, kInLoop = 0x20, kInRapidSlow = 0x40, kInRapidFast = 0x80;

// The ship's sprite; player_x and player_y are its x and y bytes. Copied
// into sprite entry 0 after every change; entry 1 is its shadow in loops.
extern SpriteEntry ship_sprite;
extern uint8_t& player_x;  // 14-211, or 30-195 beside an escort
extern uint8_t& player_y;  // 29-160 under control
extern uint8_t player_input;
extern uint8_t move_flags;
extern uint8_t x_fraction;
extern uint8_t y_fraction;
// Bank angle 0-80, level 40.
extern uint8_t bank;
// 0 play; 1 the stage end begins; 2 approach; 3 waiting for the landing; 4
// landing script; 5 landed.
extern uint8_t end_state;
// Bit 0: a movement script runs; bit 1: the landing script runs.
extern uint8_t manoeuvre;
// 1 during the first take-off script (no steering, no shadow).
extern uint8_t takeoff_phase;
// 1 from a stage start until the ship's take-off has ended.
extern uint8_t takeoff_running;
extern uint8_t script_entries;
extern const uint8_t* script_ptr;
extern uint8_t script_wait;
extern uint16_t script_speed;
extern uint8_t script_down;
extern uint8_t loops_left;
extern uint8_t approach_delay;
extern uint8_t fire_held;
extern uint8_t fire_repeat;
extern uint8_t rapid_count;
extern uint8_t live_main_shots;
// Bit 0: the ship was hit (or the stage is ending); bit 1: a movement script
// runs. The enemy hit tests skip the ship while it is not 0.
extern uint8_t player_dying;
extern uint8_t mix_byte;
// The attribute flip's 2-frame counter.
extern uint8_t flip_counter;
// Set when the escorts have been sent away for the giant bomber.
extern uint8_t escorts_sent_away;

// Ship sprite codes by bank frame 0-6 (3 is level).
extern const uint8_t kShipBankCodes[7];

// Slot-0 entry; never returns (stage_clear, or killed by the hit tests).
[[noreturn]] void player_task();
// The bank frame 0-6 of a bank angle.
int bank_frame(uint8_t bank_angle);
void ship_sprite_put();
// Starts a movement script; 1 when it was empty (done at once).
int script_start(const uint8_t* script);
// One frame of the running script.
void script_step();
void ship_move();
// The horizontal part alone (during scripts, which move y).
void ship_move_horizontal();
// The move by move_flags as they stand, the bank and the sprite.
void ship_move_apply();
void draw_loop_marks();
// The frame's rapid-shot buttons: they set the shot bit of player_input.
void rapid_buttons();
// The frame's shot button: a shot at the press, again 33 frames later, then
// every 35 frames while held.
void fire_button();

}  // namespace vantrel
