// The game speed of a fight and the skip latch of the screens between
// fights: both ask for a second game pass within one display frame.
#pragma once
#include <cstdint>

namespace galvo {

// Rows of the speed pattern; the fight uses row 3 (13 passes in 10 frames).
constexpr int kSpeedRows = 5;
constexpr int kSpeedSteps = 10;
constexpr int kFightSpeedRow = 3;
extern const uint8_t kSpeedPattern[kSpeedRows][kSpeedSteps];

extern uint16_t extra_pass;         // a second game pass runs in this frame
extern uint8_t skip_flag;           // the pass that raised the skip draws nothing
extern uint8_t speed_pattern_pos;   // 0-9 in the pattern's row

// Clears a set extra-pass flag, else takes the pattern's next entry as it.
void speed_pattern_step();
// Holding an attack button on an enabled side runs the screen twice a frame.
void skip_button_latch();
// The slow motion's count of a fight pass: while `slowmo_frames` runs
// (`slowmo_pending` cleared when it ends), only every `slowmo_period`-th pass
// does the battle work; the others run the battle screen frame alone and
// take back the frame counter's advance, and this gives true for them.
bool slowmo_pass_skipped();

}  // namespace galvo
