// The collision pass: once a frame, one player's shots and craft against the
// rest of the world, player 1 on even frames and player 2 on odd frames; and
// the difficulty counter that kills raise.
#pragma once
#include <cstdint>

namespace pellam {

void tr_collide_pass();
void tr_collide_pass_p2();
// aggression += d unless the sum's high byte would reach 0x3F.
void tr_aggression_add();
// A contact that ends the current scan: carry set.
void tr_hit_stop();

// Per-player shot entries: each runs its group's scan for the player's two
// shots (in y; in x for the large enemies' shots).
void tr_shots_wave_a_p1();
void tr_shots_wave_b_p1();
void tr_shots_wave_c_p1();
void tr_shots_wave_d_p1();
void tr_shots_wave_e_p1();
void tr_shots_wave_f_p1();
void tr_shots_wave_g_p1();
void tr_shots_wave_h_p1();
void tr_shots_wave_i_p1();
void tr_shots_ground_p1();
void tr_shots_large_p1();
void tr_shots_large_shots_p1();
void tr_shots_wave_a_p2();
void tr_shots_wave_b_p2();
void tr_shots_wave_c_p2();
void tr_shots_wave_d_p2();
void tr_shots_wave_e_p2();
void tr_shots_wave_f_p2();
void tr_shots_wave_g_p2();
void tr_shots_wave_h_p2();
void tr_shots_wave_i_p2();
void tr_shots_ground_p2();
void tr_shots_large_p2();
void tr_shots_large_shots_p2();

}  // namespace pellam
