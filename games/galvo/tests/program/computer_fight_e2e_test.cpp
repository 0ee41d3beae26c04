// GALVO with nobody at the pad, the program's own entry on the test disc,
// watched from the program's memory without a press: the two computer
// fighters fight round after round and match after match. Every round ends
// with a winner or a draw, a match ends when a side has won two rounds, and
// the next match starts again from no rounds won; neither side is ever
// pad-driven and the game never ends.
#include <gtest/gtest.h>


#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/pending_f-score.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/program/watched_run.h"

namespace {

constexpr int kFrames = 16000;  // at least four rounds of at most 99 clock units
constexpr uint16_t kFightStep = 5, kRoundEndStep = 6, kMatchEndStep = 9;

struct Watched {
    int rounds = 0;          // rounds that ended
    int undecided = 0;       // rounds that ended without a result
    int matches = 0;         // matches that ended
    int short_matches = 0;   // matches that ended without two won rounds
    int next_matches = 0;    // matches begun after one ended
    int stale_starts = 0;    // of those, begun with a round already won
    bool pad_driven = false; // a side was ever pad-driven
    bool sides_enabled = false;
    bool left_the_fight = false;  // the flow left the round steps
    uint16_t last_step = 0;
    bool match_over = false;
};
Watched* g_seen = nullptr;

void look() {
    using namespace galvo;
    Watched& w = *g_seen;
    if (game_flow.mode != 1) return;
    if (fighters[0].pad_driven || fighters[1].pad_driven) w.pad_driven = true;
    if (active_sides != 0) w.sides_enabled = true;
    if (game_flow.phase != 2) {
        if (game_flow.phase > 2) w.left_the_fight = true;
        return;
    }
    const uint16_t step = game_flow.step;
    if (step != w.last_step) {
        if (step == kRoundEndStep) {
            ++w.rounds;
            if (round_work.round_winner == 0) ++w.undecided;
        }
        if (step == kMatchEndStep) {
            ++w.matches;
            if (fighters[0].rounds_won < 2 && fighters[1].rounds_won < 2) ++w.short_matches;
            w.match_over = true;
        }
        if (step == kFightStep && w.match_over) {
            w.match_over = false;
            ++w.next_matches;
            if (fighters[0].rounds_won != 0 || fighters[1].rounds_won != 0) ++w.stale_starts;
        }
        w.last_step = step;
    }
}

TEST(GalvoComputerFight, TheComputerFightersFightRoundAfterRoundAndMatchAfterMatch) {
    Watched seen;
    g_seen = &seen;
    const console::RunResult r = galvo_test::watched_run("galvo_computer_fight", kFrames, look);
    g_seen = nullptr;

    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    EXPECT_GE(seen.rounds, 4) << "round after round";
    EXPECT_EQ(seen.undecided, 0) << "every round ends with a winner or a draw";
    EXPECT_GE(seen.matches, 1) << "matches end";
    EXPECT_GE(seen.next_matches, 1) << "match after match";
    EXPECT_EQ(seen.short_matches, 0) << "a match ends when a side has won two rounds";
    EXPECT_EQ(seen.stale_starts, 0) << "the next match starts from no rounds won";
    EXPECT_FALSE(seen.pad_driven) << "neither side is the pad's";
    EXPECT_FALSE(seen.sides_enabled);
    EXPECT_FALSE(seen.left_the_fight) << "no continue, game over or ending";
}

}  // namespace
