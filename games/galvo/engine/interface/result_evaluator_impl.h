// The result evaluator of a title that plays the engine: the score of the
// system data's current player read from the engine (in a wireless game the
// matches won of that player's half of the edition's wireless record, else
// the side's score), and the coin rules of a wireless game.
#pragma once
#include <cstdint>

#include "shell/save/result_evaluator.h"

namespace galvo {

constexpr uint32_t kParsedScoreCap = 99999990;
constexpr int32_t kWirelessPlayMode = 1;

// The number of the eight digit bytes of `value`, most significant first,
// at most 99999990.
uint32_t score_value_capped(uint32_t value);

class CResultEvaluatorImpl : public CResultEvaluator {
public:
    // The edition whose wireless record the wireless score reads (0-2; any
    // other value reads edition 0's).
    explicit CResultEvaluatorImpl(int edition);

    // The base's coins; in a wireless play (the recorder's play mode 1) the
    // score coins are the best score x 500, the milestone coins by
    // MilestoneCoins, no table place, the two achievement bonuses the
    // rounds won without going down x 1000 and without damage x 3000.
    // Outside it the score coins are the best score / 100.
    uint32_t GetResult(uint32_t* coins) override;
    // A current player other than 0 or 1 is reported and reads 0.
    uint32_t parse_score() override;
    // The round number of the current best (the shell's slot of that
    // rule): in a wireless play 0 for a best of 0, the best itself when it
    // is a multiple of 10, else the base's rule.
    int32_t MilestoneNumber() override;
    // In a wireless play: 0 below 10, else 500 a milestone.
    uint32_t MilestoneCoins(int32_t milestone) override;

private:
    int edition_;
};

}  // namespace galvo
