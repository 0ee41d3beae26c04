// The players' craft: each rests on the terrain of the scrolling map, rises
// and falls between terrain levels, can stand on the other craft and be
// carried by it, fires shots, and stays inside the view and apart from the
// other craft. The record is in x (field offsets in objects.h, namespace
// craft); carry reports the yes/no results.
#pragma once
#include <cstdint>

namespace pellam {

// The craft speed table (16 bytes, big-endian steps in 1/256 pixel): X step
// of heading 1 at 0, fall step at 6, X step of heading 3 at 8, rise step at 14.
constexpr int kCraftSpeedTableBytes = 16;
extern const uint8_t craft_speed_table[kCraftSpeedTableBytes];
// Heading animations: per player, one two-frame script per heading 1..4
// (headings 1, 2 and 4 share one; heading 3 has its own).
extern const uint8_t* const craft_heading_scripts[2][4];

// Input bits of the craft record (1 = pressed).
constexpr uint8_t kCraftFire = 0x01, kCraftLeft = 0x04, kCraftRight = 0x08, kCraftUp = 0x10,
                  kCraftDown = 0x20;
constexpr uint8_t kCraftDirections = 0x3C;

// Per frame: player 1's craft, then player 2's and the separation, each
// while the player is in the game.
void tr_craft_frame();
// One craft: the down sequence, or the control action and its post-steps.
void tr_craft_update();
// +41 = 1 while the other craft stands on this one (in control, action 5).
void tr_craft_carry_check();
// A rise or fall from the bits of +36 selected by b (b = NOT +37: newly
// pressed; b = 0x30: up and down held).
void tr_craft_new_moves();
// Horizontal control: b = the directions the view allows; steer turns the
// heading (carry clear when a direction was found); the X move by heading.
void tr_craft_view_mask();
void tr_craft_steer();
void tr_craft_heading_anim();
void tr_craft_move_x();
// Tests against the other craft (carry set = true): standing on it (b = the
// Y step that puts this craft on it), and the other craft just above.
void tr_craft_on_partner();
void tr_craft_partner_above();
// The vertical moves.
void tr_craft_rise_step();
void tr_craft_fall_step();
// Post-steps of the control actions.
void tr_craft_keep_in_view();
void tr_craft_fire();
void tr_craft_drift();
// Pushes overlapping craft apart (after player 2's update).
void tr_craft_separate();

}  // namespace pellam
