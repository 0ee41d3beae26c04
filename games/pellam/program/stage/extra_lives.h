// Extra lives: every 16 frames each player's score is compared with the next
// threshold; reaching it gives a life and raises the threshold by the game's
// extend setting.
#pragma once

namespace pellam {

void tr_extend_check();
// By the player's extend step: 0 checks once, 1 checks again while bit 0 of
// extend_mode is set, 2 checks while bit 7 is set.
void tr_extend_step0();
void tr_extend_step1();
void tr_extend_step2();
// The check of the player in x's score against the threshold; carry set
// when it gave an extra life.
void tr_extend_try();

}  // namespace pellam
