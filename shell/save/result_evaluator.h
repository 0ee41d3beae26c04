// The result evaluator: the per-game half of the results. The play recorder
// asks it for the game's score (parse_score) and keeps the best values per
// player; at the end of a play the base rules place the score in the game's
// high-score table and fill the game-related coin entries. The rules read
// the play recorder's figures of the play (player at start, game level,
// achievements); the module derives its own class and its factory.
#pragma once
#include <cstdint>

constexpr int kResultCoinEntries = 19;
constexpr int kHighScoreLevels = 3;   // rows of the exported table: the game levels
constexpr int kHighScoreEntries = 5;  // entries a row, entry 0 the best
constexpr int kHighScoreDigits = 8;   // score digits at the start of an entry

class CResultEvaluator {
public:
    CResultEvaluator() = default;
    virtual ~CResultEvaluator() = default;
    virtual void Begin();
    // Fills entries 1, 2, 3, 5, 7, 8 and 9 of the recorder's 19 coin
    // entries; returns entry 3.
    virtual uint32_t GetResult(uint32_t* coins);
    // Score of the system data's localPlayer, read from the game's memory.
    virtual uint32_t parse_score();
    // The score the high-score table ranks (by default the score).
    virtual uint32_t parse_rankscore();
    // The largest round number (1000 .. 10000000) that divides the best
    // score of the recorder's player at start; 0 for none.
    virtual int32_t MilestoneNumber();
    // 1..5: the first entry of the game level's row in the exported table
    // whose score is at most the player's table score; 0 for none.
    virtual int32_t RankInTable(int32_t player);
    virtual uint32_t MilestoneCoins(int32_t milestone);

    // The recorder's best score, milestone number and place in the table
    // (1..5, 0 for none), ranking the players at the same table position by
    // their best scores.
    void ComputePlace();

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
