// The first edition's arcade select and next-opponent layouts (beaten marks
// from the run's beaten list, a join's portrait of the playing side, the
// boss's plate) and the select wait that ends only on a negative signal.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

using Qv2SelectLayouts = FlowTest;

// The (type, sub-type) of every object in use.
std::multiset<std::pair<int, int>> spawned() {
    // A multiset keeps duplicates, so a test can ask for exactly one plate and fail if two were
    // spawned.
    std::multiset<std::pair<int, int>> out;
    // Both pools are gathered, so the tests do not depend on which one a layout takes its objects
    // from. Bit 7 of the sub-type is masked off: 0x88 would count as 8.
    for (const EffectObject& o : effect_pool)
        if (o.in_use) out.insert({o.type, o.sub_type & 0x7F});
    for (const EffectObject& o : screen_pool)
        if (o.in_use) out.insert({o.type, o.sub_type & 0x7F});
    return out;
}

// Duplicates collapse here: two marks for one character look the same as one.
std::set<int> sub_types_of(int type) {
    std::set<int> out;
    for (const auto& [t, s] : spawned())
        if (t == type) out.insert(s);
    return out;
}

// Empties the object pools and the beaten list and sets every order entry to 1, an entry not
// struck. The join request, the demonstration flag and the marks flag are left alone, so a test
// that depends on them sets them itself.
void fresh_run() {
    obj_pools_reset();
    std::memset(run_state.beaten, 0, sizeof run_state.beaten);
    for (int16_t& e : run_state.order_area.work) e = 1;
}

constexpr int kPlateType = 44, kBeatenType = 98, kJoinType = 57;

TEST_F(Qv2SelectLayouts, BeatenMarksFollowTheBeatenListOnceTheRunHasStarted) {
    fresh_run();
    run_state.beaten[2] = run_state.beaten[5] = run_state.beaten[9] = 1;
    run_state.order_area.work[0] = -1;  // a struck entry alone marks nothing
    demo_flag = 0;
    opponent_marks = 1;
    join_request = 0;
    select_layout_spawn();
    EXPECT_EQ(sub_types_of(kBeatenType), (std::set<int>{2, 5, 9}));
    EXPECT_EQ(spawned().count({kPlateType, 0}), 1u);

    // Before the run has started, and in the demonstration: no marks.
    for (auto [demo, marks] : {std::pair{0, 0}, std::pair{1, 1}}) {
        // Only the pools are reset: the beaten list still holds 2, 5 and 9, so the missing marks
        // come from the flags alone.
        obj_pools_reset();
        demo_flag = uint8_t(demo), opponent_marks = uint8_t(marks);
        select_layout_spawn();
        EXPECT_TRUE(sub_types_of(kBeatenType).empty()) << demo << marks;
    }
    demo_flag = 0, opponent_marks = 0;
}

// Request 1 is side 0 joining and request 2 side 1. The portrait is the other side's, and only if
// that side is pad-driven: request 1 with side 1 playing gives portrait 1, with only side 0
// playing none.
TEST_F(Qv2SelectLayouts, AJoinShowsThePlayingSidesPortrait) {
    struct Case {
        uint8_t join;
        bool side0, side1;
        std::set<int> portraits;
    } const cases[] = {
        {1, false, true, {1}}, {2, true, false, {0}}, {1, true, false, {}}, {2, false, true, {}}, {0, true, true, {}},
    };
    for (const Case& c : cases) {
        fresh_run();
        join_request = c.join;
        fighters[0].pad_driven = c.side0, fighters[1].pad_driven = c.side1;
        select_layout_spawn();
        EXPECT_EQ(sub_types_of(kJoinType), c.portraits) << int(c.join) << c.side0 << c.side1;
    }
    join_request = 0;
}

TEST_F(Qv2SelectLayouts, TheNextOpponentScreenMarksTheBeatenListAndTheBoss) {
    fresh_run();
    fighters[0].pad_driven = 1, fighters[1].pad_driven = 0;
    run_state.beaten[0] = run_state.beaten[7] = 1;
    next_opponent_layout_spawn();
    EXPECT_EQ(sub_types_of(kBeatenType), (std::set<int>{0, 7}));
    EXPECT_EQ(spawned().count({kPlateType, 8}), 0u);

    // Starting afresh removes the first layout's objects. Striking entry 10 is then the only
    // change made to the run, and it brings the plate with sub-type 8.
    fresh_run();
    run_state.order_area.work[10] = -1;
    next_opponent_layout_spawn();
    EXPECT_EQ(spawned().count({kPlateType, 8}), 1u) << "the boss's plate";
}

// The intro signal is stored unsigned but judged by its sign as a byte: 127 keeps the wait going,
// 128 reads as -128 and ends it. A negative flow signal ends it too, even with the intro signal at
// 0.
TEST_F(Qv2SelectLayouts, TheWaitEndsOnANegativeSignalOnly) {
    struct Case {
        uint8_t signal;
        int8_t flow;
        bool ends;
    } const cases[] = {{0, 0, false}, {1, 0, false}, {127, 0, false}, {128, 0, true},
                       {kIntroDone, 0, true}, {0, -1, true}};
    for (const Case& c : cases) {
        // Starting from step 1 and wait 0 shows both effects of the end: the step goes to 2 and
        // the argument 60 is stored as the next wait. Otherwise neither changes.
        select_state.sub_step = 1, select_state.wait = 0;
        select_state.intro_signal = c.signal;
        flow_signal = c.flow;
        select_wait_step(60);
        EXPECT_EQ(select_state.sub_step, c.ends ? 2 : 1) << int(c.signal) << " " << int(c.flow);
        EXPECT_EQ(select_state.wait, c.ends ? 60 : 0);
    }
    // The last case leaves the flow signal at -1, so it is cleared here.
    flow_signal = 0;
}

}  // namespace
}  // namespace qv2
