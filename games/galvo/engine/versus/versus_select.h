// What the versus task's two selects share: each side's select bytes, the
// screen's work, the stage choice kept from one visit to the next, the
// tables of the roster and the stage list, and the picture's files. The
// select of screen style 0 (a 4 x 3 grid of portraits, versus_grid.cpp) and
// that of style 1 (the character ring, versus_ring.cpp) both end by raising
// the select-finished flag; their pads are the two players' pad states,
// which in a wireless match carry the peer's input.
#pragma once
#include <cstdint>

#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/versus/versus_art.h"

namespace galvo {

// One side's select bytes.
struct VersusSideSelect {
    uint8_t chosen;
    uint8_t confirmed;
    int16_t confirm_delay;   // 90 frames from the choice to the confirmation
    int32_t post_confirm;    // 48 frames after it
    uint8_t colour_reset;
    int32_t select_lock;     // 1: the colour-1 button (START in the ring) does not confirm
    int32_t cursor_lock;     // 1: the cursor stands
    uint8_t pose;            // 68 once a button confirmed
    uint8_t playing;         // the side's name and cursor show
    uint16_t blink;
    uint8_t select_words[2];  // 255 at the screen's set-up
    uint8_t auto_confirm;     // the ring's: 1 while START may not confirm
};
extern VersusSideSelect versus_sides[2];

// The screen's work.
struct VersusScreen {
    uint8_t row[2];          // each side's options-page row: 0 handicap, 1 rounds, 2 stage
    int8_t match_dir;        // side 0's direction on the rounds row this frame
    int8_t stage_dir;        // side 0's direction on the stage row this frame
    uint8_t blink;           // the stage row's blink counter, 0-59 (the ring's character blink 0-39)
    uint8_t stage_latch;     // the stage name is to be shown again
    uint8_t shown_at_start[2];
    uint8_t first_frame;     // the set-up's first fade-in is still to come
    uint8_t event;           // the stage decision is made
};
extern VersusScreen versus_screen;
// 0-11 a stage, 12 random; kept from one visit to the next.
constexpr uint8_t kRandomStage = 12;
extern int32_t versus_stage_choice;
// The side-mode byte as the records screen left it.
extern uint8_t last_side_mode;

// The phase bytes of the screen (the running screen routine's block):
// phase, step, a byte cleared at phase changes, the forcing byte, the demo
// countdown.
uint8_t& select_phase();
uint8_t& select_step_byte();
uint8_t& select_third();
uint8_t& select_forced();
uint8_t& select_demo_countdown();

// Tables of the module's data (the grid's cells: versus_art.h).
extern const uint8_t kStageListPosition[13];
extern const uint8_t kStageAtPosition[13];
extern const uint8_t kRandomStageTable[16];

// A side's half of the running wireless record block and its fields the
// selects read: the handicap level (0-7) and the shown character.
uint8_t* versus_half(int32_t side);
uint8_t& versus_handicap(int32_t side);
uint8_t& versus_shown_character(int32_t side);

// The rounds to win (the shared match option, 1-3, shown as 1, 3, 5),
// mirrored into byte 39 of the current option block.
void versus_rounds_set(uint8_t value);

// The stage decision: the run's stage from the choice (a random one,
// versus_random_stage, for 12).
void versus_stage_decide();
// A random stage: entries of the random stage table drawn with random_byte
// AND 15 until one names a stage. Every random state that leads to a stage
// does so within kRandomStageDraws - 1 draws; the 28 that never would (the
// generator's fixed points whose low four bits are 12 to 15, and the states
// that lead into them) take, after kRandomStageDraws draws, the last draw
// modulo 12, so that a choice of the random stage always ends (a wireless
// game, which seeds the state from its session, would otherwise stop both
// consoles here).
constexpr int kRandomStageDraws = 8;
uint8_t versus_random_stage();
// The step of a stage-row choice or a rounds-row value by a direction: the
// new list position (wrapping over 0-12) and the new value (1-3, wrapping).
uint8_t stage_step(uint8_t stage, int32_t direction);
uint8_t rounds_step(uint8_t value, int32_t direction);

// The options page's rows, shared by both selects: the handicap moved by a
// direction within 0-7 (true when it changed); a side's direction on a
// shared row (rounds or stage): side 0's is recorded, and side 1's is
// refused when both cursors stand on the row and side 0 moved another way in
// the same frame; the rounds and stage values stepped (true when they
// changed, each stored; a refused rounds step stores the value again).
bool handicap_step(uint8_t& level, int32_t direction);
bool shared_row_refused(int32_t side, int32_t row, int8_t& recorded, int32_t direction);
bool rounds_row_step(int32_t side, int32_t direction, bool& refused);
bool stage_row_step(int32_t side, int32_t direction);
// Left (-1, which wins) or right (+1) among new presses, else 0.
int32_t row_direction(uint16_t presses);
// Both cursors' rows moved by exact up (-1) or down (+1) among the
// directions of a pad's new presses (true when it moved).
bool option_row_move(int32_t side, uint16_t presses);

// Drawing both selects share: a side's handicap bar (eight cells of code 33,
// attribute 44 up to the level and 45 beyond, 12 pixels apart; side 0 from
// x 132 and entry 187, side 1 from x 252 and entry 195) at y; the rounds
// choices 1, 3 and 5 at (180, y) from entry 204, the current one in
// attribute 0 and the others in 46; the stage-name field from entry 220 at
// (180, y): blank, then the name of a list position (12: random).
constexpr int32_t kBarEntry[2] = {187, 195};
constexpr int32_t kRoundsEntry = 204;
constexpr int32_t kStageNameEntry = 220;
constexpr int32_t kStageNameLength = 10;
void handicap_bar_put(int32_t side, uint8_t level, int32_t y);
void rounds_choices_put(int32_t y);
void stage_name_put(uint8_t position, int32_t y);
void stage_name_hide(int32_t y);

// Both sides' select bytes cleared and armed (their select words 255), as
// the versus task does on the select's first frame.
void versus_side_select_clear(int32_t side);
void versus_side_select_arm(int32_t side);

// The picture's files: the screen data, the patterns (side-relative), and
// where the small pool's three image tables point into them.
void versus_screen_files_load();
extern const uint8_t* small_pool_images[3];
// The screen's image list (one entry: the patterns' first page to video
// memory (832, 256), side-relative), and the one-list table that
// vram_image_list_load walks.
extern ImageListEntry versus_image_list;
extern const ImageListEntry* const versus_image_lists[1];
// Both sides' graphics no longer loaded: the screens' files took the work
// area, so the next fight reads the fighters' files again.
void side_graphics_forget();

// Both pads' held and new words into their sides' pad words: the selects
// read the raw bits.
void versus_pads_take();

// The status code of wireless player 0 (10, 11, 12, 13, 0 none).
int32_t wireless_status0();
bool wireless_game();

}  // namespace galvo
