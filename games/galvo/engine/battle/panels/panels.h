// The player task and the sides' panels: for each side not in play its join
// prompt (START joins, credits permitting), the continue countdown, the name
// entry of the ranking table and the game-over wait; the battle menu a side
// opens during a round; and the status display of the fight.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The task of slot 2: player_task_frame, then a frame's sleep, for good.
[[noreturn]] void player_task();
// One frame of it: the start latch cleared; unless the panels are off, with
// no menu open each side's panel step (the side current with its pad),
// while a menu is open each side not in play redraws its message.
void player_task_frame();
// The current panel side's step by its panel state.
void panel_step();
// The side joins (or, with `continued`, takes its continue).
void panel_join(FighterRecord& f, bool continued);
// Message n of the panels (the second table in the name-list select's first
// screen; while the run is complete the first, hidden).
void panel_message(int32_t n, int32_t shown);
// The side's resting message: its panel blanked (not while the text-hold
// byte is set).
void panel_message_rest(const FighterRecord& f);

// The side's place in the ranking table: the entries above its score (an
// equal one is not above), one more when the opponent's score is greater; 5
// and 6 mean no entry.
int32_t ranking_place(const FighterRecord& f);
// The score and name into the scratch entry, moved up while its score is
// greater than or equal to the one above.
void ranking_insert(uint32_t score, const uint8_t* name);

// The name entry: cursor positions 0-26 the letters of the tile table, 27 a
// blank, 28 deletes the last letter, 29 ends the entry.
constexpr int kNameLetters = 27;
constexpr int kNameBlankPosition = 27, kNameDeletePosition = 28, kNameEndPosition = 29;
constexpr uint8_t kNameBlank = 96;
extern const uint8_t name_letter_tiles[kNameLetters];
// An empty name's three tiles.
extern const uint8_t name_default_tiles[3];
void name_entry_step(FighterRecord& f);

// ---- The battle menu -------------------------------------------------------

// 0 while no menu is open (after closing one that was); else the menu state
// minus 1. The engine core's name for it is pause_step.
int32_t battle_menu_step();
int32_t pause_step();

// ---- The status display ------------------------------------------------------

void vitality_bar_smooth(FighterRecord& f);
void vitality_bars_draw();
void round_marks_draw();
void counters_draw();
void number2_draw(int32_t entry, int32_t value, int32_t style);
void scores_reset_draw();
void scores_refresh();
void top_score_draw();
// The round's set-up of the display (our glyphs onto the font page, the
// score bar, the round marks, the bars) and its every frame (the bars'
// smoothing and drawing).
void status_display_setup();
void status_display_update();
// The engine core's name for the round marks.
void round_win_marks_draw();
// Set while the flow hides the bars; and the high-score caption the score
// bar shows.
extern uint8_t status_hidden;
void status_high_score_caption();
// The text entries of the bars (8 a side), their frames and the marks.
constexpr int kBarEntries[2] = {364, 372};
constexpr int kBarFrameEntries[2] = {380, 381};
constexpr int kMarkEntries[2] = {382, 384};
constexpr int kTopScoreEntries = 386;
constexpr int kCounterEntries[2] = {389, 393};

}  // namespace galvo
