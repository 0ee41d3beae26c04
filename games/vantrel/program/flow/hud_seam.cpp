// Placeholders of the HUD until it is built: its cells (ours), redraws that
// draw nothing, and the score added to the current player's with the top
// score kept.
#include "games/vantrel/program/flow/hud.h"

#include <cstring>

#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/score_table.h"

namespace vantrel {

uint8_t kills_game[3] = {};
uint8_t kills_stage[3] = {};
uint8_t counted_game[3] = {};
uint8_t counted_stage[3] = {};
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

void add_score(const uint8_t* number) {
    if ((play_flags & 0x80) == 0) return;
    uint8_t* score = player_score[player_flags & 1];
    digits_add(score + kScoreDigits - 1, number + kScoreDigits - 1, kScoreDigits);
    if (std::memcmp(score, top_score, kScoreDigits) >= 0) std::memcpy(top_score, score, kScoreDigits);
}

}  // namespace vantrel
