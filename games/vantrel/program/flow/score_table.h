// The high-score table, the top score and both players' scores.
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

}  // namespace vantrel
