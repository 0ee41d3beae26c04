// The routines of play that decide lives, turns, score and game over:
//
//   z80_new_game_records  Z80 0x1233  the player record of a new game
//   z80_player_start      Z80 0x12BF  play step 1: a turn of the player begins
//   z80_play_frame        Z80 0x1430  play step 5: one frame of play
//   z80_add_score         Z80 0x0A06  display command 8, with the port's wrapper
#pragma once
#include <cstdint>

namespace fennimor {

// Lives of a new game by `lives_setting`. A setting beyond the table (a
// damaged save) takes its last entry.
constexpr uint8_t kLivesTable[] = {1, 2, 3, 4};
uint8_t lives_for_setting(unsigned setting);

void z80_new_game_records();
void z80_player_start();
void z80_play_frame();

// Adds the points of entry `index` of the score table at ROM 0x0AC9 to the
// score, gives the extra lives the thresholds call for and redraws. An index
// above 20 stands for index - 21 awarded twice (the doubled points). After it
// the save record's `score_flag` is raised when the top score's middle BCD
// byte is 0x70 or more.
void z80_add_score(uint8_t index);

}  // namespace fennimor
