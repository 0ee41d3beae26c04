// The result evaluator: the per-game half of the results. The play recorder
// asks it for the game's score (parse_score) and keeps the best values per
// player; at the end of a play the base rules place the score in the game's
// high-score table and fill the game-related coin entries.
#pragma once
#include <cstdint>

constexpr int kResultCoinEntries = 19;

class CResultEvaluator {
public:
    CResultEvaluator() = default;
    virtual ~CResultEvaluator() = default;
    virtual void Begin();
    // Fills the recorder's game-related coin entries; returns entry 3.
    virtual uint32_t GetResult(uint32_t* coins);
    // Score of the system data's localPlayer, read from the game's memory.
    virtual uint32_t parse_score();
    // The score the high-score table ranks (by default the score).
    virtual uint32_t parse_rankscore();
    virtual int32_t MilestoneNumber();
    virtual int32_t RankInTable(int32_t player);
    virtual uint32_t MilestoneCoins(int32_t milestone);

    // best[localPlayer] / bestTable[localPlayer] = the larger of itself and
    // the current reading.
    void UpdateBest();
    void UpdateBestTable();
    static uint32_t PlaceCoins(int32_t place);
    static uint32_t LevelCoins(int32_t level);

    uint32_t best[3] = {};
    uint32_t bestTable[3] = {};
};

// Defined by the module: its evaluator, all six values 0; null when memory is short.
CResultEvaluator* create_result_evaluator();
