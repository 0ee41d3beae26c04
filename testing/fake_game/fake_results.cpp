// The fake module's result evaluator: the score of the player on this console
// as the game's eight-digit counter holds it (at most 99999990), and a score
// award of a tenth of the best score plus 500 coins for every stage the play
// advanced.
#include <algorithm>
#include <new>

#include "shell/save/play_recorder.h"
#include "shell/save/result_evaluator.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"

namespace fake_game {
namespace {

SystemDataRef g_system_data;
PlayRecorderRef g_recorder;

constexpr uint32_t kScoreDisplayMax = 99999990;
constexpr uint32_t kStageCoins = 500;

class CFakeResultEvaluator : public CResultEvaluator {
public:
    void Begin() override { startStage_ = game().stage; }

    uint32_t GetResult(uint32_t* coins) override {
        const uint32_t level = CResultEvaluator::GetResult(coins);
        const int32_t advanced = std::max(game().stage - startStage_, 0);
        coins[0] = static_cast<uint32_t>(g_recorder->bestScore) / 10 + kStageCoins * static_cast<uint32_t>(advanced);
        return level;
    }

    // Players 0 and 1 have a score; any other player reads 0.
    uint32_t parse_score() override {
        const int32_t p = g_system_data->localPlayer;
        if (p != 0 && p != 1) return 0;
        return std::min(game().playerScore[p], kScoreDisplayMax);
    }

private:
    int32_t startStage_ = 0;
};

}  // namespace
}  // namespace fake_game

CResultEvaluator* create_result_evaluator() { return new (std::nothrow) fake_game::CFakeResultEvaluator(); }
