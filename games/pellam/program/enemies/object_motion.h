// The small routines every enemy group's actions share, on the record in x:
// the heading-driven motion steps, the drift that keeps a waiting object still
// on the scrolling screen, the exit tests at the screen's edges, the clear-all
// sweep, the terrain probe, the path step and the aiming routines.
#pragma once
#include <cstdint>

namespace pellam {

// The scroll speed: 141/256 pixel a frame.
constexpr uint8_t kScrollSpeed = 0x8D;

// One motion step by row `heading` of the motion table, then one animation
// step. A row is 5 bytes: X high-byte addend, 16-bit X addend, 16-bit Y
// addend (pixels and 1/256); X is a 24-bit sum through x_frac, Y a 16-bit one.
void tr_move_heading();
// The same with `motion` a table of two motion tables: the first while the
// screen scrolls (scroll_mode 0), the second otherwise.
void tr_move_heading_scrolled();
// The same with the table five rows on while flag3 is non-zero.
void tr_move_heading_hit();
// Row heading - 1 without the animation step; nothing at all at heading 0.
void tr_move_heading_from_one();
// Adds the motion row `row` to the record in x (no animation step).
void move_by_row(const uint8_t* row);

// While the screen scrolls, X moves on by the scroll speed.
void tr_drift_with_scroll();

// Exit tests: when the low byte of the screen X (x - camera_x) is at least
// the limit, the record goes to its group's exit action and step.
void tr_exit_wave_a();      // 248: action 5, step 2
void tr_exit_wave_b();      // 249: action 2, step 2
void tr_exit_wave_c();      // 248: action 4, step 2
void tr_exit_wave_c_low();  // y at least 248: action 4, step 2
void tr_exit_wave_f();      // 248: action 6, step 2
void tr_exit_wave_e();      // 248: action 6, step 2
void tr_exit_large_shot();  // 248: action 3, step 2 (every kind)
void tr_exit_wave_g();      // 248: action 4, step 2

// With clear_request set, an object at screen X 8..240 starts the shared
// destroyed action (action 0xFF, step 0).
void tr_clear_check();

// carry set when the object is inside terrain, with b the signed correction
// to add to y (it then stands on row 7 of its 16-pixel band).
void tr_terrain_probe();
// The probe; inside terrain y takes the correction, otherwise the object has
// lost the ground and starts action 4 step 0 (its fall).
void tr_terrain_follow();

// Path entries {heading, delay}: a delay running counts down; otherwise the
// next entry gives heading and delay, starts its figure and the path moves
// on. A heading with bit 7 set ends the path (the caller tests it).
void tr_path_step();

// The arcade program's 8-bit division: a = dividend, b = divisor; returns a
// the quotient, b the remainder, carry the last comparison. Divisor 0 gives
// quotient 255.
void tr_divide8();
// Direction class of the target (in y and `target`) seen from the record:
// aim_quadrant, aim_dy, aim_dx, aim_remainder, aim_class.
void tr_aim_classify();
// heading = the one of 16 directions towards `target`.
void tr_heading_to_target();

// Starts an animation script: anim = script, anim_delay = 0, one step.
void start_script(const uint8_t* script);
// Screen X of the record in x: x - camera_x, 16-bit.
uint16_t screen_x16();

}  // namespace pellam
