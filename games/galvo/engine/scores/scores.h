// Side scores and the high score: the score table, the adders with their cap
// and milestones, and the score digits in the text layer (7 entries per side
// and 7 for the high score, in the score bar at the top of the screen).
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kScorePointCount = 18;
constexpr uint32_t kScoreCap = 9999999;
extern const int32_t score_table[kScorePointCount];

// The text entries of the score bar: 7 each, then the clock's two.
constexpr int kScoreEntriesSide0 = 340;
constexpr int kScoreEntriesSide1 = 347;
constexpr int kScoreEntriesHigh = 354;
constexpr int kScoreDigitCount = 7;
constexpr uint8_t kScoreAttribute = 13;

// The high score shown in the score bar.
extern int32_t high_score;

// value + add, stopped at 9999999.
uint32_t score_capped(uint32_t value, int32_t add);

// Where the milestones of score_add go: the shell's game_event_hook, which is
// empty in this module.
extern void (*score_event_hook)(int32_t event, int32_t value);

// Adds entry `index` of the table to the side's score (the module's own form,
// in program/): nothing in the attract cycle or for a side that neither plays
// from a pad nor has joined; capped at 9999999; milestones 5 (a score above
// 499999) or 4 (above 99999); then score_draw. An index outside the table
// adds nothing.
int32_t score_add(int32_t index, int32_t side);
// An edition's two milestones: the event reported for a score above `high`,
// else the one for a score above `low`.
struct ScoreMilestones {
    uint32_t high;
    int32_t high_event;
    uint32_t low;
    int32_t low_event;
};
// The body of score_add with an edition's milestones.
int32_t score_add_with(int32_t index, int32_t side, const ScoreMilestones& milestones);
// The same addition without drawing or milestones, for a side whose bit is set
// in the side-enable mask (also in the attract cycle).
void score_add_bonus(int32_t side, int32_t index);
// Adds to a pad-driven side's stage points, capped at 9999999; no drawing.
void score_add_stage(int32_t index, int32_t side);
// The score and, when it reached it, the high score into the score bar; 0
// outside arcade play (play kind 0), else 1.
int32_t score_draw(int32_t side);
// Arcade play: the high-score caption and the high score, and for each side in
// play its label and, outside the attract cycle, its score.
void score_bar_setup();

// 7 digits from the millions down, leading zeros of the first six as the
// blank code 96, then 255. Values above 9999999 are shown as 9999999.
constexpr uint8_t kDigitBlank = 96;
struct ScoreDigits {
    uint8_t digit[kScoreDigitCount + 1];
};
ScoreDigits score_to_digits(uint32_t value);
// 7 small digits from `entry` on, x advancing by 12, the entry y field 255 - y.
void digits_put(int32_t attribute, int32_t x, int32_t y, int32_t entry, const ScoreDigits& digits);
// One digit at x with the given entry y field; returns the next x (12 on for a
// small digit, 16 for a big one). Entries outside the layer are not written.
int32_t digit_small_put(int32_t attribute, int32_t x, int32_t y_field, int32_t entry, int32_t digit);
int32_t digit_big_put(int32_t attribute, int32_t x, int32_t y_field, int32_t entry, int32_t digit);

}  // namespace galvo
