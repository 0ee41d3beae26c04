// The player status and continue lines at the top of the screen, written
// straight into the program's tile RAM: the flashing PRESS and START words
// while a player is out, the continue countdown at a player's game over, then
// GAME OVER for three seconds; a START press while a line is idle or counting
// lets that player join or continue. The frame loop draws both lines every
// frame except during name entry, and resets their cells at start-up and at
// every game run.
#pragma once
#include <cstdint>

namespace pellam {

// States of a line.
constexpr uint8_t kStatusIdle = 0, kStatusPlaying = 1, kStatusCountdown = 2, kStatusGameOver = 3,
                  kStatusFinished = 4;

// Cells of the lines; the program sets a player's line to the countdown at
// its game over and holds joins off with status_busy.
extern uint8_t continue_state[2];
extern uint8_t continue_count[2];
extern int32_t status_counter;        // +1 a frame: blink, countdown and game-over pace
extern int32_t status_calls;          // player_status_draw calls this frame
extern uint8_t blink_toggle[2];
extern int32_t start_deferred[2];     // a START press waiting for status_busy to clear
extern int32_t status_busy;           // 1 while no join may interrupt the program
extern int32_t player_command_word[2];  // last command word of a wireless game

// The port's text writer: {2-byte big-endian cell, colour, characters}, a
// character c shown as tile code c - 0x30, a 0 byte skipped, '/' starting the
// next segment's cell and colour, '?' ending the text. A cell outside the
// tile RAM ends the text.
void tile_text_write(const uint8_t* text);
// "CONTINUE@" at (column, 31 - row), the count below it at (column, 32 - row).
void status_continue_write(int column, int row, uint8_t colour, int count);
// "PRESS" at (column, 31 - row), "START" below, each followed by a blank.
void status_press_start_write(int column, int row, uint8_t colour);
// n blank lines of 10 cells (colour 4) from (column, 31 - row) downward.
void status_blank_write(int column, int row, int n);
// The score header again: texts, the top score and the score lines.
void status_scores_refresh();
// 1 when the 4-byte big-endian score a is not above b (two 16-bit halves).
int32_t score_not_below(const uint8_t* a, const uint8_t* b);

void player_status_draw(int32_t player);
void player_join(int32_t player);
void status_game_over_both();
void status_end_game(int32_t player);

// Both states 1, the counter, the deferred starts and the busy mark 0, the
// top-score owner 255: at start-up and at every game run.
void status_cells_reset();
// The per-frame call count, cleared before the two lines are drawn.
void status_wireless_counter_clear();
void status_counter_step();

}  // namespace pellam
