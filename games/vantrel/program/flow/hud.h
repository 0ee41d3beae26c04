// Score, HUD and tallies: what the framework and the enemies use of the
// heads-up display and the score arithmetic.
#pragma once
#include <cstdint>

namespace vantrel {

// Kill statistics, 24-bit little-endian: enemies shot down and enemies that
// entered, in this game and in this stage.
extern uint8_t kills_game[3];
extern uint8_t kills_stage[3];
extern uint8_t counted_game[3];
extern uint8_t counted_stage[3];
// 1 while a stage is on: the screen rebuild after a shell scene redraws the
// lives and loop marks too.
extern uint8_t hud_in_stage;

// The HUD's cells: the three 8-cell score fields, the 22-cell lives column,
// the six loop-mark cells.
extern const uint16_t kTopScoreCell;
extern const uint16_t kPlayerScoreCell[2];
extern const uint16_t kLivesCell;
extern const uint16_t kLoopCell;

void draw_scores();
void draw_lives();
// The HUD after a shell scene closed: scores and the player mark.
void hud_redraw();
// Only while a real game is played: adds an 8-digit number (one decimal digit
// a byte, most significant first) to the current player's score and keeps the
// top score.
void add_score(const uint8_t* number);

}  // namespace vantrel
