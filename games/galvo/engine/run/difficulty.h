// The computer opponent's dynamic difficulty in one-player play: a points
// counter that rises when the player does well and falls when the player
// loses or continues, held in a band by the difficulty option and the run's
// progress; the computer level is the points / 8. Every adjustment but the
// throw's does nothing in two-player play or on a special stage; each
// recomputes the band and level after it.
#pragma once
#include <cstdint>

namespace galvo {

void cpu_level_recompute();
void cpu_level_max();           // band 105-255, level 31, points kept
void cpu_level_run_start();     // every 16th run may reset the points
void cpu_level_fast_play();     // every fight frame: +3 each 241st; counts attack presses
void cpu_level_attack_bonus();  // round end: by the attack presses
void cpu_level_continue();      // the player continues: the penalty by the loss count
void cpu_level_continue_half(); // cpu_level_continue every second call
void cpu_level_clock();         // round end: by the remaining time
void cpu_level_round_result();  // round end: draw, win or loss by the winner's vitality
void cpu_level_throw();         // a throw: +2, also in two-player play
void cpu_level_points_add();    // special moves and other events: +1
void cpu_level_chain();         // round end: by the chain counter
void cpu_level_relief();        // a stage won: a random relief
void cpu_level_hit_ratio();     // round end: by hits against attacks

}  // namespace galvo
