// The versus select of screen style 0: both sides pick a character on a
// 4 x 3 grid of portraits with one of two colours, then on an options page
// each sets its handicap level (0-7), both share the rounds to win and agree
// on a stage (0-11 or random); each side's versus record shows beside the
// grid. One frame a call, by the phase byte: 0 set-up, 1 the choice, 2 the
// options page, 3 the stage decision, 4 the finish, which raises the
// select-finished flag.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

void versus_grid_select_step();

void versus_grid_setup();
void versus_grid_choose();
void versus_grid_options();
// The options page's work of a frame, without its drawing.
void versus_grid_options_step();
void versus_grid_stage_pick();
void versus_grid_finish();

void versus_grid_side_select(FighterRecord& f);
void versus_grid_side_reset(FighterRecord& f);
void versus_grid_cursor_move(FighterRecord& f);
// The edition's step of a side's cursor cell on the grid's 4 columns by its
// new presses (`presses`: Up 0x1000, Right 0x2000, Down 0x4000, Left
// 0x8000), the other side's cell `other_cell` (0-11). Each edition's program
// gives it (GALVO's in games/galvo/program/versus/).
void versus_grid_cell_step(int32_t& row, int32_t& column, uint16_t presses, int32_t other_cell);
int32_t versus_grid_confirm_check(FighterRecord& f);
void versus_grid_cursor_draw(FighterRecord& f);

// The options page's rows, each for a side with its half of the record.
void grid_handicap_row(FighterRecord& f, uint8_t* half);
void grid_match_option_row(FighterRecord& f, uint8_t* half);
void grid_stage_row(FighterRecord& f, uint8_t* half);

void versus_grid_portraits_put();
void versus_grid_stats_draw();

// Text entries the screen writes (the portraits' frames 0-47 and their
// sprites 48-59 as sized entries, the names, cursors, the stats, the
// options page's labels, bars, rounds and stage name).
constexpr int32_t kGridSpriteEntry = 48;
constexpr int32_t kGridNameEntry[2] = {60, 76};
constexpr int32_t kGridCursorEntry[2] = {92, 98};
constexpr int32_t kGridLabelEntry[3] = {141, 149, 155};
constexpr int32_t kGridStatsEntry[2] = {232, 244};

// The cursor's place of each character.
struct GridPlace {
    int16_t x, y;
};
extern const GridPlace kGridCursorPlace[12];

}  // namespace galvo
