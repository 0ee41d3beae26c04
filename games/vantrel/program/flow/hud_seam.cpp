// Placeholders of the HUD until it is built: its cells (ours) and redraws that
// draw nothing.
#include "games/vantrel/program/flow/hud.h"

namespace vantrel {

uint8_t kills_game[3] = {};
uint8_t counted_game[3] = {};
uint8_t hud_in_stage = 0;

// Row 1: player 1 from column 0, the top score from column 10, player 2
// from column 20; row 31: the lives in columns 0-21, the loop marks in 22-27.
const uint16_t kTopScoreCell = 0xD040 + 10 * 32 + 1;
const uint16_t kPlayerScoreCell[2] = {0xD040 + 0 * 32 + 1, 0xD040 + 20 * 32 + 1};
const uint16_t kLivesCell = 0xD040 + 31;
const uint16_t kLoopCell = 0xD040 + 22 * 32 + 31;

void draw_scores() {}
void draw_lives() {}
void hud_redraw() {}

}  // namespace vantrel
