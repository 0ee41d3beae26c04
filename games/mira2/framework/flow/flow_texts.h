// The game flow's text items and cell places (constant data of our own): the
// stage-clear and tally texts, the players' panels (score, life bar, tally
// line, continue and game-over items, initials), the interlude's texts and
// the stage select screen's items. A place is a column and a row of the
// text planes (text_cell_address), the same in the three planes.
#pragma once
#include <cstdint>

#include "games/mira2/framework/text/text_planes.h"

namespace mira2 {

struct CellPlace {
    int8_t column, row;
};

// The place in each of the three planes.
void cells_at(CellPlace place, TextCursor cells[3]);

// Stage clear.
extern const uint8_t* const item_stage_clear;
extern const CellPlace place_stage_digit;
extern const uint8_t* const item_final_clear;
extern const uint8_t* const item_mission_failed;
extern const uint8_t* const item_retry[2];
extern const uint8_t* const item_bonus_heading;
extern const CellPlace place_stage_bonus;
extern const uint8_t* const item_refill_heading;
extern const uint8_t* const item_interlude6[2];

// Per player: the players' panels. With display setting 1 the status strip
// right of the play area shows them, where the split drawer (text_planes.h)
// moves the text plane's last eleven drawn lines: each line's rows 0-11,
// 12-20 and 21-31 as three panels stacked in the strip (player 1's at the
// top, player 3's, then player 2's). In play (the text planes' x 16 pixels
// on) the panels' lines are those of item x 41 down to 36, of which the
// strip shows each panel's six without one lying over another's: a
// player's texts lie on them, in the player's rows. Line 41 holds the
// label, the score caption (player 1's panel) and the crash icon and count
// at its end; line 40 the score; lines 39-38 the life bar; lines 37-36 a
// ridden vehicle's gauge. The continue and game-over texts take line 40 and
// blank the lines of the bar and the gauge below it.
constexpr int8_t kPanelFirstRow[3] = {0, 12, 21}, kPanelLastRow[3] = {11, 20, 31};
constexpr int8_t kPanelLabelLine = 41, kPanelScoreLine = 40, kPanelBarLine = 39, kPanelGaugeLine = 37;
extern const uint8_t* const item_score_caption;
extern const uint8_t* const item_crash_icon[2][3];  // by the crash's kind and player
extern const CellPlace place_crash_count[3];
extern const CellPlace place_score[3];
extern const CellPlace place_life_bar[3];
extern const CellPlace place_tally_icon[3];     // the icon; the count and the bonus follow on the line
extern const uint8_t* const item_continue_panel[3];
extern const uint8_t* const item_game_over_panel[3];
extern const uint8_t* const item_status[3];
extern const uint8_t* const item_entry_prompt[3];
extern const uint8_t* const item_panel[3];  // the join prompt, printed after the name entry
extern const CellPlace place_initials[3];
extern const CellPlace place_continue_digit[3];
extern const uint16_t* const item_game_over_title;
extern const uint8_t* const item_continue_box;

// Stage select.
extern const uint16_t* const item_select_title;
extern const TextString16 select_choices[2];
extern uint16_t item_select_stage[10];  // head, attribute, three glyphs, new line, three glyphs, end
extern const TextString select_press_start;

}  // namespace mira2
