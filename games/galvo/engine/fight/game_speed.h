// The game speed of a fight and the skip latch of the screens between
// fights: both ask for a second game pass within one display frame.
#pragma once
#include <cstdint>

namespace galvo {

// Rows of the speed pattern; GALVO's fight uses row 3 (13 passes in 10
// frames), each edition its own row.
constexpr int kSpeedRows = 5;
constexpr int kSpeedSteps = 10;
constexpr int kFightSpeedRow = 3;
extern const uint8_t kSpeedPattern[kSpeedRows][kSpeedSteps];

extern uint16_t extra_pass;         // a second game pass runs in this frame
extern uint8_t skip_flag;           // the pass that raised the skip draws nothing
extern uint8_t speed_pattern_pos;   // 0-9 in the pattern's row

// The fight pass's speed step, the edition's form (GALVO's in
// games/galvo/program/fight/): the pattern's row it plays.
void flash_timer_step();
// Clears a set extra-pass flag, else takes the next entry of the pattern's
// row `row` as it (a row past the table is row 0).
void speed_pattern_step_with(int row);
// Holding an attack button on an enabled side runs the screen twice a frame.
void skip_button_latch();
// The slow motion's count of a fight pass: while `slowmo_frames` runs
// (`slowmo_pending` cleared when it ends), only every `slowmo_period`-th pass
// does the battle work; the others run the battle screen frame alone and
// take back the frame counter's advance, and this gives true for them.
bool slowmo_pass_skipped();

}  // namespace galvo
