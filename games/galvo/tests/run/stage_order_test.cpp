// The run's stage orders: the pick, its wireless and demonstration forms,
// the walk through an order with its special, forced and final stages, and
// the one-in-512 chance.
#include "games/galvo/engine/run/stage_order.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "games/galvo/tests/run/run_guard.h"

namespace galvo {
namespace {

using StageOrderTest = RunGuard;
using Order = std::array<int16_t, kOrderEntries>;

Order work_order() {
    Order o;
    for (int i = 0; i < kOrderEntries; ++i) o[i] = run_state.order_area.work[i];
    return o;
}
Order kept_order() {
    Order o;
    for (int i = 0; i < kOrderEntries; ++i) o[i] = run_state.order_area.kept[i];
    return o;
}

// Order k: the stages 0-7 rotated to start at k, then 10, 11, 9, 8 and four end marks.
Order rule_order(int k) {
    Order o{};
    for (int i = 0; i < 8; ++i) o[i] = int16_t((k + i) % 8);
    const int16_t tail[8] = {10, 11, 9, 8, 16, 16, 16, 16};
    for (int i = 0; i < 8; ++i) o[8 + i] = tail[i];
    return o;
}

TEST_F(StageOrderTest, ThePickCopiesTheOrderOfTheDrawnIndex) {
    const Order five = {5, 6, 7, 0, 1, 2, 3, 4, 10, 11, 9, 8, 16, 16, 16, 16};
    EXPECT_EQ(rule_order(5), five);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        random_state = state_drawing([k](uint8_t b) { return (b & 7) == k; });
        run_state.stage = 9, run_state.order_position = 4;
        stage_order_pick();
        EXPECT_EQ(run_state.order_index, k);
        EXPECT_EQ(work_order(), rule_order(k));
        EXPECT_EQ(kept_order(), rule_order(k));
        EXPECT_EQ(run_state.stage, 0);
        EXPECT_EQ(run_state.order_position, 0);
        ASSERT_TRUE(run_state.order);
        for (int i = 0; i < kOrderEntries; ++i) EXPECT_EQ(run_state.order.get()[i], rule_order(k)[i]);
    }
}

TEST_F(StageOrderTest, AWirelessGameKeepsTheSharedIndexAndTheDemonstrationTouchesNothing) {
    // Wireless: only the pointer follows the kept index; nothing is drawn.
    sd->playMode = 1;
    run_state.order_index = 3;
    run_state.stage = 7, run_state.order_position = 2, run_state.order_area.work[0] = -1;
    random_state = 1234;
    stage_order_pick();
    EXPECT_EQ(random_state, 1234);
    ASSERT_TRUE(run_state.order);
    EXPECT_EQ(run_state.order.get()[0], 3);
    EXPECT_EQ(run_state.order.get()[11], 8);
    EXPECT_EQ(run_state.stage, 7);
    EXPECT_EQ(run_state.order_position, 2);
    EXPECT_EQ(run_state.order_area.work[0], -1);
    sd->playMode = 0;

    // Demonstration: neither routine changes the run.
    demo_flag = 1;
    const RunState before = run_state;
    stage_order_pick();
    stage_next();
    EXPECT_EQ(random_state, 1234);
    EXPECT_EQ(std::memcmp(&before, &run_state, sizeof before), 0);
}

// One call of stage_next after the handler's bookkeeping.
struct Step {
    int16_t pos;            // order position before the call
    uint8_t wins, special_index;
    int16_t mark;           // order entry made -1 before the call (-1: none)
    uint16_t stage;         // expected afterwards
    uint8_t special;
    int16_t pos_after;
    int16_t previous;
    uint8_t last, final_reached;
};

TEST_F(StageOrderTest, ARunWalksItsOrderWithSpecialAndFinalStages) {
    random_state = state_drawing([](uint8_t b) { return (b & 7) == 5; });
    stage_order_pick();  // 5 6 7 0 1 2 3 4 10 11 9 8, end
    const std::vector<Step> steps = {
        {0, 0, 0, -1, 5, 0, 0, 0, 0, 0},
        {1, 1, 0, -1, 6, 0, 1, 5, 0, 0},
        {2, 2, 0, -1, 7, 0, 2, 6, 0, 0},
        // Three wins: special stage 12, the position kept.
        {3, 3, 0, -1, 12, 1, 3, 7, 0, 0},
        // Its index raised: the order goes on; the previous stage stays the last of the order.
        {3, 3, 1, -1, 0, 0, 3, 7, 0, 0},
        // A beaten opponent's entry is skipped and the position moves past it.
        {4, 4, 1, 4, 2, 0, 5, 0, 0, 0},
        {6, 6, 1, -1, 13, 1, 6, 2, 0, 0},
        {6, 6, 2, -1, 3, 0, 6, 2, 0, 0},
        {8, 8, 2, -1, 10, 0, 8, 3, 0, 0},
        {9, 9, 2, -1, 14, 1, 9, 10, 0, 0},
        {9, 9, 3, -1, 11, 0, 9, 10, 0, 0},
        {10, 10, 3, -1, 9, 0, 10, 11, 0, 0},
        // The last stage (8): its previous stage is the one held before the call.
        {11, 11, 3, -1, 8, 0, 11, 9, 1, 1},
        // Past the last: stage 16 ends the run.
        {12, 12, 3, -1, 16, 0, 12, 9, 1, 1},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        run_state.order_position = s.pos;
        run_state.wins = s.wins;
        run_state.special_index = s.special_index;
        if (s.mark >= 0) run_state.order_area.work[s.mark] = -1;
        stage_next();
        EXPECT_EQ(run_state.stage, s.stage);
        EXPECT_EQ(run_state.special_stage, s.special);
        EXPECT_EQ(run_state.order_position, s.pos_after);
        EXPECT_EQ(run_state.previous_stage, s.previous);
        EXPECT_EQ(run_last_stage, s.last);
        EXPECT_EQ(run_state.stage8_reached, s.final_reached);
    }
    EXPECT_EQ(kept_order(), rule_order(5));
}

TEST_F(StageOrderTest, ForcedStagesAndOrdersWithoutAnEndStayInside) {
    random_state = state_drawing([](uint8_t b) { return (b & 7) == 0; });
    stage_order_pick();
    // A forced stage takes the low byte and counts as a special stage.
    run_state.stage_fixed = 1;
    run_state.forced_stage = 0x10B;
    stage_next();
    EXPECT_EQ(run_state.stage, 11);
    EXPECT_EQ(run_state.special_stage, 1);
    EXPECT_EQ(run_state.order_position, 0);

    // Every entry beaten and no end mark: the walk stops at the array's end.
    run_state.stage_fixed = 0;
    for (int16_t& e : run_state.order_area.work) e = -1;
    stage_next();
    EXPECT_EQ(run_state.stage, 16);
    EXPECT_EQ(run_state.order_position, kOrderEntries);

    // A special-stage index past the table's four pairs enters no special stage.
    for (int i = 0; i < kOrderEntries; ++i) run_state.order_area.work[i] = rule_order(0)[i];
    run_state.order_position = 1, run_state.special_index = 4, run_state.wins = 3;
    stage_next();
    EXPECT_EQ(run_state.stage, 1);
    EXPECT_EQ(run_state.special_stage, 0);
}

TEST_F(StageOrderTest, RareChanceNeedsBothBytesAndDrawsTheSecondOnlyAfterTheFirst) {
    int ones = 0;
    for (uint32_t s = 0; s < 0x10000; ++s) {
        uint16_t model = uint16_t(s);
        const uint8_t first = model_random(model);
        int expected = 0;
        if ((first & 63) == 39) expected = (model_random(model) & 7) == 2 ? 1 : 0;
        random_state = uint16_t(s);
        rare_chance_flag = 7;
        const int32_t got = rare_chance();
        ASSERT_EQ(got, expected) << "state " << s;
        ASSERT_EQ(rare_chance_flag, expected) << "state " << s;
        ASSERT_EQ(random_state, model) << "state " << s;  // one draw, or two after a match
        ones += got;
    }
    EXPECT_GT(ones, 0);
}

}  // namespace
}  // namespace galvo
