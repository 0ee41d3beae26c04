// Seam of the translated program's title flow and pause path until the
// program lands: the seam task's body. It copies the saved options into the
// game, then goes round: the title (its shell calls as the title mode makes
// them: the shell's end-of-play update, then the lock of the shell's
// pause-menu button), after the shell's play-mode menu the
// title menu; "game start" plays the test card as the game, in which START
// opens the earlier edition's in-game menu (the pause path's menu-open flag,
// cleared when the player closes the menu); "option" runs the option screen
// and comes back to the title menu; a title that times out shows the test
// card as the attract for 600 frames; "exit" ends the module.
#pragma once
#include <cstdint>

namespace morevant {

constexpr int kAttractFrames = 600;

void title_flow_body();
// True when the program's start arguments hold the word "card": the seam
// program's task then draws the bare test card in place of the title flow.
bool bare_card_asked();
// One frame of the seam's game: the test card's frame `frame` and the pause
// path with pad 1's buttons pressed this frame.
void seam_game_frame(uint32_t frame, uint16_t pressed);

}  // namespace morevant
