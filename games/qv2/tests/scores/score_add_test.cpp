// QV2's score addition: the first edition's milestones, event 7 for a score
// above 199999 and event 6 above 99999 (one of them an addition), the cap at
// 9999999, and the sides that score nothing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scores/scores.h"

namespace qv2 {
namespace {

using namespace galvo;

// The score hook is a plain function pointer, so the lambda installed in SetUp cannot capture a
// list of its own; this function-local static is the storage it can reach. The list outlives each
// test, which is why SetUp empties it.
std::vector<std::pair<int32_t, int32_t>>& events() {
    static std::vector<std::pair<int32_t, int32_t>> e;
    return e;
}

class ScoreAdd : public ::testing::Test {
protected:
    // The globals are copied before any is overwritten, so TearDown can put back exactly what the
    // test found.
    void SetUp() override {
        kept_fighters_[0] = fighters[0];
        kept_fighters_[1] = fighters[1];
        kept_hook_ = score_event_hook;
        kept_attract_ = attract_flag;
        kept_play_kind_ = play_kind;
        events().clear();
        score_event_hook = [](int32_t e, int32_t v) { events().emplace_back(e, v); };
        attract_flag = 0;
        play_kind = 1;  // not arcade play: the score bar is not drawn
    }
    void TearDown() override {
        play_kind = kept_play_kind_;
        attract_flag = kept_attract_;
        score_event_hook = kept_hook_;
        fighters[0] = kept_fighters_[0];
        fighters[1] = kept_fighters_[1];
    }

private:
    FighterRecord kept_fighters_[2];
    void (*kept_hook_)(int32_t, int32_t);
    uint8_t kept_attract_;
    uint8_t kept_play_kind_;
};

TEST_F(ScoreAdd, TheFirstEditionsMilestones) {
    // Table entries: 0 adds 1, 12 adds 100000, 13 adds 1000000.
    struct Case {
        uint32_t before;
        int32_t index;
        uint32_t after;
        // 199998 + 1 gives 199999, which is not above 199999 and so raises 6; one more point gives
        // 200000 and raises 7 alone. At the cap, 9999999 + 1000000 stays at 9999999 and event 7 is
        // still raised.
        int32_t event;  // 0: none
    } cases[] = {
        {99998, 0, 99999, 0},   {99999, 0, 100000, 6},   {199998, 0, 199999, 6},
        {199999, 0, 200000, 7}, {0, 12, 100000, 6},      {100000, 12, 200000, 7},
        {499999, 0, 500000, 7}, {9999999, 13, 9999999, 7}, {0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        for (int side = 0; side < 2; ++side) {
            // Emptied for each side as well as each case, so the count below covers a single
            // addition.
            events().clear();
            FighterRecord& f = fighters[side];
            // Marks the side as played; with this and joined both 0 the addition would be refused.
            f.pad_driven = 1;
            f.score = c.before;
            score_add(c.index, side);
            EXPECT_EQ(f.score, c.after) << c.before << " + entry " << c.index;
            if (c.event == 0) {
                EXPECT_TRUE(events().empty()) << c.before;
            } else {
                // An assertion that stops the test, because the next line reads element 0 and an
                // empty list has none.
                ASSERT_EQ(events().size(), 1u) << c.before;
                EXPECT_EQ(events()[0].first, c.event) << c.before;
            }
        }
    }
}

TEST_F(ScoreAdd, SidesThatDoNotPlayAndTheAttractCycleScoreNothing) {
    FighterRecord& f = fighters[0];
    f.score = 150000;
    f.pad_driven = 0;
    f.joined = 0;
    score_add(12, 0);
    EXPECT_EQ(f.score, 150000u) << "a computer side that has not joined";
    // Joining alone is enough: pad_driven is still 0 here, and entry 12 takes 150000 to 250000.
    f.joined = 1;
    score_add(12, 0);
    EXPECT_EQ(f.score, 250000u) << "a joined side scores";
    attract_flag = 1;
    score_add(12, 0);
    EXPECT_EQ(f.score, 250000u) << "nothing in the attract cycle";
    // Cleared again, with the side still joined, so that the three calls below can only be refused
    // for their arguments.
    attract_flag = 0;
    score_add(18, 0);
    score_add(-1, 0);
    score_add(12, 2);
    EXPECT_EQ(f.score, 250000u) << "entries and sides outside the tables";
}

}  // namespace
}  // namespace qv2
