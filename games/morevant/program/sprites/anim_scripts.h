// Sprite animation scripts and the frame timer. An object's script table (a
// run of 16-bit script addresses in work RAM $7E:2000-$22FF, at the object's
// +0x3F:+0x3E) names its scripts; a script is a run of frames in bank $7E,
// each a word of its piece count n, n piece records of 8 bytes, and a trailer
// word (low byte bits 0-6 the duration in frames, bit 7 the jump flag, high
// byte the graphics frame id), followed, when the jump flag is set, by the
// offset of the frame that follows; without it the next frame follows at
// once. The timer +0x24 counts the current frame's duration down; when it
// runs out the script steps on, +0x24 and +0x25 taking the next frame's
// duration and graphics frame id.
//
// The routines take their registers as the translated code passes them; the
// ones that read scripts set the data bank to $7E and put it back.
#pragma once
#include <cstdint>

namespace morevant {

// X = the table address's high byte, Y = its low byte: the table's first
// script (set_params3 with A = 0; X and Y cut to 8 bits).
void xr_obj_set_params();
// A = the script's byte offset in the table (kept in +0x3D), X, Y the table.
void xr_obj_set_params3();
// X, Y the table: +0x3E = Y, +0x3F = X, +8 bit 3 set (drawable), then the
// script at table offset +0x3D.
void xr_obj_set_params_start();
// A = a byte offset into the table: +0x0A = that script, +0x0C = 0, +0x24 and
// +0x25 its first frame's duration and graphics frame id. A = the first
// frame's trailer (bit 7 cleared), Y = the trailer's offset.
void xr_obj_anim_script_select();
// When the requested script +0x3C differs from +0x3D: +0x3D = +0x3C and the
// script of that index starts.
void xr_obj_step_param();
// A = a script index: the script at table offset (2 A) & 0xFF.
void xr_obj_anim_script_select_index();
// +0x24 -= 1 (wrapping); at 0 the script steps on.
void xr_obj_tick_timer();
// A = a signed step: +0x24 += A (8 bits); when bit 7 of the sum is set the
// script steps on. A's high byte is cleared.
void xr_obj_add_timer();
// The step to the next frame. A = its trailer (bit 7 cleared), Y = the
// trailer's offset.
void xr_obj_anim_script_advance();
// The current frame's trailer: A = the trailer word, Y = its offset.
void xr_obj_anim_frame_trailer();
// A = a frame offset f: Y = (f + 2 + 8 n) & 0xFFFF with n the frame's piece
// count, A = the word at script + Y.
void xr_anim_frame_trailer_at();
// A = a frame offset (low byte): when the current frame is it, X = (+0x24 -
// 1) & 0xFF and Z = (X == 0); otherwise Z clear and X unchanged.
void xr_obj_anim_frame_ending();

}  // namespace morevant
