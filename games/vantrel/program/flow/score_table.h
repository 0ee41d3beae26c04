// The high-score table, the top score and both players' scores; the score
// check and name entry at game over, and the stage select at a new game.
#pragma once
#include <cstdint>

namespace vantrel {

// One record of the table; the table's order is given by the place bytes,
// not by the position of the records.
struct ScoreEntry {
    uint8_t place;     // 0 (best) to 24; 254 and 255 while a record is replaced
    uint8_t score[4];  // 8 packed BCD digits, most significant first
    uint8_t name[8];   // font codes; 48 is the blank
    uint8_t stages;    // stages flown, 1-33
    uint8_t spare[2];
};
static_assert(sizeof(ScoreEntry) == 16);

constexpr int kScoreEntries = 25;
constexpr int kScoreDigits = 8;

extern ScoreEntry high_scores[kScoreEntries];
// Numbers of play: one decimal digit a byte, most significant first.
extern uint8_t top_score[kScoreDigits];
extern uint8_t player_score[2][kScoreDigits];

// The name entry's state.
extern uint8_t entry_place;
extern uint8_t entry_player_score[kScoreDigits];
extern uint8_t name_cursor;
extern uint8_t repeat_count;
extern uint8_t confirm_delay;
extern uint8_t letters;
extern uint16_t name_cell;
extern uint8_t entry_timer;  // 2 BCD digits
extern uint8_t entry_subcount;
extern uint8_t delete_return;
extern uint8_t entry_done;       // 0xFF when the score check has finished
extern uint8_t entry_done_flag;  // set by the name entry's watcher

// The default table: the built-in scores and names at places 0-9, then 2700
// down to 1300 with empty names; the top score from place 0.
void high_scores_reset();
// 8 digits (one a byte) packed into 4 BCD bytes, high nibble first, and back.
void score_to_bcd(const uint8_t* digits, uint8_t* bcd);
void bcd_to_digits(const uint8_t* bcd, uint8_t* digits);
// 1 when b < a at the first differing byte of n.
int bcd_less(const uint8_t* a, const uint8_t* b, int n);
ScoreEntry* find_place(int place);
// Inserts the entry score at place r with an empty name.
void score_insert(int place);
void draw_entry(const ScoreEntry& e, uint16_t address);
void draw_top5();
// Draws places first..first+4 (the table page).
void draw_page(int first);
[[noreturn]] void score_entry_task();

// The stage select: the start stage 0-31. Its cursor, and the flag the frame
// task reads while it runs (the press filter is off meanwhile).
extern uint8_t stage_select_cursor;
extern uint8_t stage_select_active;
int stage_select();

}  // namespace vantrel
