// The program in game_mode 0 (power-on) and 1 (attract), and the start of a
// game. Each mode handler dispatches on game_substate; a finished step goes on
// with `z80_next_step`.
//
//   z80_mode_power_on     Z80 0x0DFC  the start-up screen, then the attract
//   z80_mode_attract      Z80 0x0EAD  steps 0-10: title, high scores, the four
//                                     demonstration scenes, the title picture;
//                                     then the credit check
//   z80_next_step         Z80 0x10EC  game_substate + 1
//   z80_next_mode         Z80 0x10F1  game_mode + 1, game_substate = 0
//   z80_start_one_player  Z80 0x108C  one credit taken, play begins
//   z80_logo_texts        Z80 0x0FD3  the two logo strips
//
// The port's start routine of game_mode 2 and the bridge of attract step 0 are
// in ../../port/attract_bridge.h.
#pragma once

namespace fennimor {

void z80_mode_power_on();
void z80_mode_attract();
void z80_next_step();
void z80_next_mode();
void z80_start_one_player();
void z80_logo_texts();

// The start prompt the port draws over attract step 7 on the frames whose
// frame_count has bit 4 set.
constexpr const char* kStartPromptEntry = "056128PRESS START BUTTON@";
constexpr int kStartPromptColour = 14;

}  // namespace fennimor
