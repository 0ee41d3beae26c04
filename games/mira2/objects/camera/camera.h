// The camera: each frame, after the players have moved, it sets the velocity
// of the plane that follows the players so that they stay in view, obeys the
// frame's direction limits, derives the background plane's velocity from the
// main plane's by the stage's background mode, and advances both planes.
//
// The camera follows the players while bg_scroll_hold is set (it then drives
// plane B) or scroll_enabled is clear (it drives plane A); in scripted scroll
// (scroll_enabled set, no hold) the stage events set the velocities.
#pragma once

namespace mira2 {

// Once a frame, from player_update, unless chain_stop is set.
void camera_step();

// bg_vel_x, bg_vel_y from scroll_vel_x, scroll_vel_y by bg_mode (0-7).
void bg_velocity_step();

void bg_mode_0();  // both followed
void bg_mode_1();  // x at half speed
void bg_mode_2();  // y at half speed
void bg_mode_3();  // both at half speed
void bg_mode_4();  // unchanged
void bg_mode_5();  // x still
void bg_mode_6();  // y still
void bg_mode_7();  // both still

}  // namespace mira2
