// The versus mode: two sides pick their characters and rules editions on a
// 2 x 6 grid, set the match options (handicaps, game speed, round clock,
// rounds, stage), fight, and see the results with the record table. One game
// task (`versus_mode_task`, the battle engine's versus; the flow's wireless
// versus is a task of its own) that runs an engine step a frame, and a
// second one in the same frame when the game speed asks for it.
// The title menu's versus item and a wireless game start the flow's task
// (engine/versus/); no menu of this edition starts this one. It is kept whole
// and tested as the engine's mode, for an edition that gives it a menu item.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// ---- The game speed --------------------------------------------------------

constexpr int kVersusSpeedRows = 11;
constexpr int kVersusSpeedSteps = 10;
// Row s: 1 where frame n of 10 runs a second engine step.
extern const uint8_t kVersusSpeedPattern[kVersusSpeedRows][kVersusSpeedSteps];
// The option shows 0-7 and stores 0, 1, 2, 3, 4, 7, 9, 11.
constexpr uint8_t kVersusSpeedStored[8] = {0, 1, 2, 3, 4, 7, 9, 11};
// The pattern row of a stored speed: stored values past the table's last
// row (the highest setting stores 11) run as its last, 10.
int versus_speed_row(uint8_t stored);
// The shown value (0-7) of a stored speed.
uint8_t versus_speed_shown(uint8_t stored);
// The speed step: a set second-step flag is cleared; otherwise the flag takes
// the pattern's entry at the position, which then advances (wrapping after 10).
void versus_speed_step();

// ---- The mode's state ------------------------------------------------------

// A side's option record.
struct VersusSide {
    uint8_t handicap;        // 0-7
    uint8_t grid_character;  // the character on the side's grid cursor
    uint8_t option_line;     // 0-4
    uint8_t stored_colour;   // the colour remembered when the screen fades
};
// The match settings.
struct VersusSettings {
    uint8_t rounds;        // 1-3
    uint8_t rounds_copy;
    uint8_t clock;         // 0 or 1
    uint8_t speed;         // the stored speed
    uint8_t stage_choice;  // index into the stage order, 12 = random
    uint8_t editions;      // side 0's rules edition in the low 4 bits, side 1's in the high
};
struct VersusFlow {
    uint8_t step;          // 0 set-up, 1 running
    uint8_t exit;          // the task ends at 1
    uint8_t second_step;   // a second engine step runs in this frame
    uint8_t speed_pos;     // 0-9
    uint8_t entered;       // mode 0 has run since the mode was entered
    uint8_t preset;        // the preset flag: choices kept for the next visit
    uint8_t blink;         // the select's blink, 0-39
    uint8_t message;       // the option screen's message counter, 0-59
    int8_t same_line_dir;  // side 0's direction this frame on the shared line
    uint8_t fixed_stage;   // the stage the select fixed
    uint8_t result_count;  // the results screen's blink counter
    uint8_t result_wait;   // frames before the results screen fades
    uint8_t record_column[2];  // the current match's record columns
};
extern VersusSide versus_mode_sides[2];
extern VersusSettings versus_settings;
extern VersusFlow versus_flow;

// The record table: 18 rows of 12 columns (the grid positions); rows 0-8
// side 0's, 9-17 side 1's.
constexpr int kRecordRows = 18, kRecordColumns = 12;
extern uint8_t versus_mode_records[kRecordRows][kRecordColumns];
constexpr int16_t kRecordRowY[kRecordRows] = {197, 188, 179, 167, 158, 149, 137, 128, 119,
                                              87,  78,  69,  57,  48,  39,  27,  18,  9};
extern const int16_t kRecordColumnX[kRecordColumns];
struct RecordPlace {
    int16_t x, y;
    uint8_t tens, units;  // the two digits (99 for a value above)
};
// Where a record is drawn: at the column's x + 107 and the row's y.
RecordPlace versus_record_place(int row, int column);
// The record table's 432 digits are more than the text layer's 400 entries:
// the results screen draws one page of six columns (216 digits from entry
// `kRecordEntry`), the page holding side 0's column of the match.
constexpr int kRecordPageColumns = 6, kRecordEntry = 0;
int versus_records_page();
void versus_records_draw();

// ---- The select grid ---------------------------------------------------------

// The character at grid position p (column + 6 row), and a character's
// position.
constexpr uint8_t kVersusGrid[12] = {0, 1, 2, 3, 10, 11, 4, 5, 6, 7, 9, 8};
int versus_grid_position(uint8_t character);
// The last reachable column of an edition: 3 for QZ3 (0), 5 otherwise.
int versus_last_column(uint8_t edition);
// The cursor of a side (its `rules_edition` changes at the grid's ends);
// nothing while `select_hold` is set.
void versus_cursor_move(FighterRecord& side);
// The confirm test of a side's new presses: true when the side confirms (its
// colour then chosen); a QZ3 side cannot take characters 8-11.
bool versus_confirm_test(FighterRecord& side);
// Two sides on one character and colour: the second to choose changes its
// colour (XOR 2 under GALVO rules, else XOR 1).
void versus_colour_clash(FighterRecord& side);
// State 1's step of one side still choosing.
void versus_side_choose(FighterRecord& side);

// ---- The option menu ---------------------------------------------------------

constexpr int kVersusOptionLines = 5;
constexpr int kVersusStageChoices = 13;
constexpr uint8_t kVersusStageOrder[kVersusStageChoices] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 9, 8, 255};
// One frame of the option menu for both sides.
void versus_options_step();
// The option screen's texts: the five lines' labels (lit where a side's
// cursor is) with their values, the stage's name among them, and the message
// line (its first text for 41 of its 60 frames, then the second); hidden
// again by `versus_options_hide`.
extern const char* const kVersusStageNames[kVersusStageChoices];
void versus_options_draw();
void versus_options_hide();
// The handler of `line` for a side: `dir` -1 (left), +1 (right) or 0.
void versus_option_change(int side, int line, int dir);

// ---- The task ----------------------------------------------------------------

// The per-frame work of one fight pass (the round's judgement, the battle
// work and the hit check), in a unit of its own (versus_battle_pass.cpp).
void versus_battle_pass();

[[noreturn]] void versus_mode_task();
// One frame of the task: an engine step, and a second when the speed asks.
void versus_mode_frame();
void versus_engine_step();
void versus_mode_setup();
void versus_mode_run();
void versus_select_mode();
void versus_select_screen();
void versus_fight_mode();
void versus_fight_phase5();
void versus_results_mode();

}  // namespace galvo
