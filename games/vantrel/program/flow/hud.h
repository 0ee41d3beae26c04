// Score, HUD and tallies: the score arithmetic, the heads-up display (scores,
// lives, the player mark, the loop marks), the tally after every stage
// (shot-down ratio and bonuses) and the final tally after the last ship or
// the ending. Everything is drawn into the text layer's cells.
#pragma once
#include <cstdint>

namespace vantrel {

// Kill statistics, 24-bit little-endian: enemies shot down, enemies that
// entered, per game and per stage.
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

// Adds an 8-digit number to the current player's score while a game is
// played, redraws it and keeps the top score.
void add_score(const uint8_t* number);
void draw_scores();
void draw_player_mark();
void draw_lives();
void draw_reserve();
// count bit 7: the first 7 digits, leading zeros blank, then a 0 cell; else
// count digits down the line.
void draw_digits(uint16_t address, const uint8_t* number, int count);
// 0-99 as (blank, tens or blank, units); 100 and more as 1, 0, 0.
void decimal_cells(int value, uint8_t* cells);
// A 24-bit counter to 8 digit cells with leading blanks.
void to_decimal(const uint8_t* counter, uint8_t* cells);
uint32_t counter_value(const uint8_t* counter);
void counter_add(uint8_t* counter, uint32_t n);
// floor(num x 100 / den); 0 when den is 0.
uint32_t percent(const uint8_t* num, const uint8_t* den);
// The typewriter: cells one by one, a sound each visible one.
void type_text(const uint8_t* text);
// One line of a typed text (its count, 16-bit address, codes), each cell
// after `wait` frames; returns the next line.
const uint8_t* type_line(const uint8_t* line, int wait);
void type_digits(uint16_t address, const uint8_t* digits, int n);
void type_tile(uint16_t address, uint8_t code);
[[noreturn]] void stage_tally_task();
[[noreturn]] void final_tally_task();
// The ratio bonus of a percentage (8 digits).
void ratio_bonus(uint32_t ratio, uint8_t* bonus);

// The text layer: all cells blank, the message area cleared, the fixed frame,
// the 6 x 23 tile block.
void text_layer_clear();
void message_area_clear();
void frame_redraw();
void tile_block_draw();
// The HUD after a shell scene closed: scores and the player mark.
void hud_redraw();

}  // namespace vantrel
