// The entries the program and the sound hooks call to start and stop the
// pad's vibration patterns (played from the timers by the pad layer), and the
// hook that doubles an award. Requests go to the pad of the player at play
// (pad 2 when current_player bit 0 is set) and only in play (game_mode 3).
//
//   z80_vib_clear       every timer of both pads but vib_timer_d = 0
//   z80_vib_b_request   the throw: vib_timer_b = 8 (after a clear)
//   z80_vib_a_request   vib_timer_a = 16 (after a clear)
//   z80_vib_d_request   the long pattern: vib_timer_d = 1216 (nothing cleared)
//   z80_vib_d_stop      vib_timer_d of both pads = 0, in every mode
//   z80_vib_caught      the miss event, then vib_timer_c = 170 (after a clear)
//   z80_double_points   A + 21: the score command adds index A - 21 twice
//   z80_vib_hold_step   the play frame's hold: unless a throw or a flying
//                       barrel raised vib_hold since the last play frame,
//                       vib_timer_b of both pads = 0; vib_hold cleared
#pragma once

namespace fennimor {

void z80_vib_clear();
void z80_vib_b_request();
void z80_vib_a_request();
void z80_vib_d_request();
void z80_vib_d_stop();
void z80_vib_caught();
void z80_double_points();
void z80_vib_hold_step();

constexpr int kVibB = 8;
constexpr int kVibA = 16;
constexpr int kVibD = 1216;
constexpr int kVibC = 170;

}  // namespace fennimor
