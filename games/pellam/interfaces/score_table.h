// PELLAM's high-score records as they are kept in the game cells, in the
// option pack and in the game settings area: scores as 4 packed BCD bytes,
// most significant digit pair first; names as the game's character codes
// (code + 0x30 is the ASCII character for digits and letters, 0x10 is the
// space).
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kRankEntries = 5;
constexpr int kPairEntries = 5;

// One player's entry: score and a 4-code name.
struct RankEntry {
    uint8_t score[4];
    uint8_t name[4];
};
static_assert(sizeof(RankEntry) == 8, "RankEntry is a stored 8-byte record");

// Two players' entry: their combined score and both 4-code names.
struct PairEntry {
    uint8_t score[4];
    uint8_t name[8];
};
static_assert(sizeof(PairEntry) == 12, "PairEntry is a stored 12-byte record");

// One game level's tables, best first, and the level's top score.
struct ScoreTable {
    RankEntry rank[kRankEntries];
    PairEntry pair[kPairEntries];
    uint8_t top_score[4];
};
static_assert(sizeof(ScoreTable) == 104, "ScoreTable is a stored 104-byte record");

}  // namespace pellam
