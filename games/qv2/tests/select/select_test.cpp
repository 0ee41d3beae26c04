// The first edition's selects over eight characters: the 2 x 4 grid cursors
// (wrapping, and the arcade select's with holding edges that steps over a
// player's character), the eight- and twelve-slot lists, the 2 x 6 grid with
// the bosses, the joins that never leave both sides on one character, and
// the clear mark's events.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/tests/modes/flow_fixture.h"
#include "games/qv2/program/select/select_cursors.h"

namespace qv2 {
namespace {

using namespace galvo;

using Qv2Select = FlowTest;

struct Move {
    uint8_t from;
    uint16_t press;
    uint8_t other;  // the other side's character
    uint8_t to;
};

void run_cursor(void (*cursor)(FighterRecord&), const Move& m, bool other_plays) {
    FighterRecord& f = fighters[0];
    f.character = m.from, f.colour = 1, f.select_done = 0, f.buttons_new = m.press;
    fighters[1].character = m.other, fighters[1].pad_driven = other_plays;
    cursor(f);
}

// The grid: row 0 holds 0-3, row 1 holds 4-7.
TEST_F(Qv2Select, TheGridCursorWrapsOverEightCharactersAndNoBoss) {
    const Move cases[] = {{3, kPadRight, 9, 0}, {0, kPadLeft, 9, 3}, {4, kPadLeft, 9, 7}, {7, kPadRight, 9, 4},
                          {1, kPadDown, 9, 5},  {6, kPadUp, 9, 2},   {5, kPadDown, 9, 5}, {2, 0, 9, 2}};
    for (const Move& m : cases) {
        run_cursor(select_grid_cursor, m, true);
        EXPECT_EQ(fighters[0].character, m.to) << int(m.from) << " with " << m.press;
        EXPECT_EQ(fighters[0].colour, m.from == m.to ? 1 : 0) << "a new character clears the alternate colour";
    }
}

TEST_F(Qv2Select, TheArcadeGridHoldsItsEdgesAndStepsOverThePlayersCharacter) {
    const Move cases[] = {
        {3, kPadRight, 5, 3},  // right on column 3 does nothing
        {3, kPadRight, 3, 2},  // ... unless column 3 holds the other side's character
        {2, kPadRight, 3, 2},  // onto him at column 3: back to column 2
        {1, kPadRight, 2, 3},  // one further to the right
        {0, kPadLeft, 5, 0},   // the left edge holds
        {2, kPadLeft, 1, 0},   // one further to the left
        {1, kPadLeft, 0, 1},   // onto him at column 0: column 1
        {1, kPadDown, 5, 1},   // down onto him: row 0
        {6, kPadUp, 2, 6},     // up onto him: row 1
        {4, kPadUp, 3, 0},
    };
    for (const Move& m : cases) {
        run_cursor(versus_grid_cursor, m, true);
        EXPECT_EQ(fighters[0].character, m.to) << int(m.from) << " with " << m.press << " against " << int(m.other);
    }
    // Against the computer the skip does not apply.
    run_cursor(versus_grid_cursor, {1, kPadRight, 2, 2}, false);
    EXPECT_EQ(fighters[0].character, 2);
}

TEST_F(Qv2Select, TheListsReachTheirCharacters) {
    // Eight slots 0, 4, 1, 5, 2, 6, 3, 7, wrapping; no boss.
    std::vector<int> seen;
    fighters[0].character = 0, fighters[0].select_done = 0;
    for (int i = 0; i < 8; ++i) {
        fighters[0].buttons_new = kPadDown;
        select_list_cursor(fighters[0]);
        seen.push_back(fighters[0].character);
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 1, 5, 2, 6, 3, 7, 0}));
    fighters[0].buttons_new = kPadUp;
    select_list_cursor(fighters[0]);
    EXPECT_EQ(fighters[0].character, 7) << "up wraps from slot 0 to 7";
    fighters[0].select_done = 1;
    fighters[0].buttons_new = kPadUp;
    select_list_cursor(fighters[0]);
    EXPECT_EQ(fighters[0].character, 7) << "a side that is done stays";

    // Twelve slots with the bosses 10, 11, 9, 8, stepping over the other side.
    const Move skip[] = {{7, kPadDown, 9, 10}, {8, kPadDown, 9, 0}, {0, kPadUp, 9, 8},
                         {0, kPadDown, 4, 1},  {7, kPadDown, 10, 11}, {1, kPadUp, 4, 0}};
    for (const Move& m : skip) {
        run_cursor(select_list_cursor_skip, m, false);
        EXPECT_EQ(fighters[0].character, m.to) << int(m.from) << " against " << int(m.other);
    }
    // The versus list steps over a player's character only.
    run_cursor(versus_list_cursor, {0, kPadDown, 4, 1}, true);
    EXPECT_EQ(fighters[0].character, 1);
    run_cursor(versus_list_cursor, {0, kPadDown, 4, 4}, false);
    EXPECT_EQ(fighters[0].character, 4);
}

TEST_F(Qv2Select, TheBossGridWrapsAndStepsOverTheOtherSide) {
    const Move cases[] = {{3, kPadRight, 0, 10}, {11, kPadRight, 5, 0}, {3, kPadRight, 10, 11}, {11, kPadRight, 0, 1},
                          {0, kPadLeft, 5, 11},  {0, kPadLeft, 11, 10}, {1, kPadDown, 5, 1},   {10, kPadDown, 5, 9},
                          {9, kPadUp, 10, 9}};
    for (const Move& m : cases) {
        run_cursor(select_grid_cursor_boss, m, false);
        EXPECT_EQ(fighters[0].character, m.to) << int(m.from) << " with " << m.press << " against " << int(m.other);
    }
}

// Every join over every start: the two sides never stand on one character.
TEST_F(Qv2Select, AJoinNeverLeavesBothSidesOnOneCharacter) {
    const uint8_t kept_values[] = {0, 3, 4, 7, 9, 255};
    int checked = 0;
    for (uint8_t request = 1; request <= 3; ++request)
        for (uint8_t other = 0; other < 8; ++other)
            for (uint8_t ka : kept_values)
                for (uint8_t kb : kept_values)
                    for (int asked = 0; asked < 4; ++asked) {
                        FighterRecord& a = fighters[0];
                        FighterRecord& b = fighters[1];
                        a.character = request == 2 ? other : 11;
                        b.character = request == 1 ? other : 11;
                        a.last_character = ka, b.last_character = kb;
                        a.continued = asked & 1, b.continued = (asked >> 1) & 1;
                        a.pad_driven = request != 1, b.pad_driven = request != 2;
                        select_join(request, false);
                        ASSERT_NE(a.character, b.character)
                            << "join " << int(request) << " other " << int(other) << " kept " << int(ka) << "/"
                            << int(kb) << " asked " << asked;
                        EXPECT_LT(a.character, 8);
                        EXPECT_LT(b.character, 8);
                        EXPECT_TRUE(a.pad_driven && b.pad_driven);
                        ++checked;
                    }
    EXPECT_GT(checked, 1000);

    struct Case {
        const char* what;
        uint8_t request, a_start, b_start;
        uint8_t a_kept, b_kept, a_asked, b_asked;
        uint8_t a_after, b_after;
    } const cases[] = {
        {"side 1 joins on its default 4", 2, 1, 11, 255, 255, 0, 0, 1, 4},
        {"side 1's default is side 0's: the next", 2, 4, 11, 255, 255, 0, 0, 4, 5},
        {"side 0's default is side 1's: the next", 1, 11, 0, 255, 255, 0, 0, 1, 0},
        {"side 0 takes its kept character", 1, 11, 2, 6, 255, 1, 0, 6, 2},
        {"both asked: both kept", 3, 11, 11, 2, 5, 1, 1, 2, 5},
        {"side 0 asked: side 1 on 4", 3, 11, 11, 6, 255, 1, 0, 6, 4},
        {"side 1 asked for 0: side 0 on 1", 3, 11, 11, 255, 0, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        FighterRecord& a = fighters[0];
        FighterRecord& b = fighters[1];
        a.character = c.a_start, b.character = c.b_start;
        a.last_character = c.a_kept, b.last_character = c.b_kept;
        a.continued = c.a_asked, b.continued = c.b_asked;
        select_join(c.request, false);
        EXPECT_EQ(a.character, c.a_after) << c.what;
        EXPECT_EQ(b.character, c.b_after) << c.what;
    }
}

std::vector<std::pair<int32_t, int32_t>>& events() {
    static std::vector<std::pair<int32_t, int32_t>> e;
    return e;
}

TEST_F(Qv2Select, TheClearMarkReportsEventsAtTwoAndFourCharacters) {
    score_event_hook = [](int32_t e, int32_t v) { events().emplace_back(e, v); };
    events().clear();
    cleared_character_mask = 0;
    demo_flag = 0;
    std::vector<int32_t> seen;
    for (int c : {3, 3, 5, 0, 7, 6}) {
        events().clear();
        character_clear_mark(c);
        seen.push_back(events().empty() ? 0 : events().back().first);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 0, 2, 2, 3, 3}));
    EXPECT_EQ(cleared_character_mask, (1u << 0 | 1u << 3 | 1u << 5 | 1u << 6 | 1u << 7));
    demo_flag = 1;
    character_clear_mark(1);
    EXPECT_EQ(cleared_character_mask & 2u, 0u) << "nothing in the demonstration";
}

// A side's reset: character 0, or 4 when the computer steers the side and
// the other side holds character 0.
TEST_F(Qv2Select, AResetSideStartsOnZeroOrOnFourBesideAnotherZero) {
    struct Case {
        int side;
        bool pad_driven;
        uint8_t other;
        uint8_t start;
    } const cases[] = {{0, true, 0, 0}, {1, true, 0, 0}, {1, false, 0, 4}, {0, false, 0, 4},
                       {1, false, 3, 0}, {0, false, 4, 0}};
    for (const Case& c : cases) {
        fighters[c.side].pad_driven = c.pad_driven;
        fighters[1 - c.side].character = c.other;
        EXPECT_EQ(select_side_reset_character(fighters[c.side]), c.start)
            << "side " << c.side << (c.pad_driven ? " played" : " computer") << " beside " << int(c.other);
    }
}

// The grid select's side step: a pad-driven side moves on the 2 x 4 grid,
// the side the player's pad chooses for on the 2 x 6 grid with the bosses;
// a confirm waits 45 frames, then holds the side 48 frames, counted down;
// the select's clock at 0 chooses without a press.
TEST_F(Qv2Select, TheGridSelectsSideStepsItsCursorConfirmsAndCountsItsHold) {
    struct Case {
        bool pad_driven;
        uint8_t from;
        uint16_t press;
        uint8_t to;
    } const moves[] = {{true, 3, kPadRight, 0}, {false, 3, kPadRight, 10}, {false, 0, kPadLeft, 11},
                       {true, 0, kPadLeft, 3}};
    FighterRecord& pad = fighters[0];
    FighterRecord& side = fighters[1];
    for (const Case& c : moves) {
        pad.pad_driven = 1, pad.character = 6, pad.buttons = 0, pad.buttons_new = c.press;
        side.pad_driven = c.pad_driven, side.character = c.from, side.chosen = side.select_done = 0;
        side.select_confirm_wait = 0;
        select_state.clock = 100;
        select_side_step(side, pad);
        EXPECT_EQ(side.character, c.to) << (c.pad_driven ? "played" : "computer") << " from " << int(c.from);
        EXPECT_EQ(side.chosen, 0);
    }

    demo_flag = 0, stage_order_taken = 1, opponent_marks = 1;
    side.pad_driven = 0, side.character = 9, side.chosen = side.select_done = 0, side.select_confirm_wait = 0;
    pad.buttons_new = 0;
    select_state.clock = 0;
    select_side_step(side, pad);
    EXPECT_EQ(side.chosen, 1) << "the clock's end chooses";
    EXPECT_EQ(side.select_confirm_wait, kConfirmFrames);
    EXPECT_EQ(side.character, 9) << "a boss may be the computer's";
    for (int i = 0; i < kConfirmFrames; ++i) select_side_step(side, pad);
    EXPECT_EQ(side.select_done, 1);
    EXPECT_EQ(side.select_hold, 48);
    for (int i = 0; i < 48 + 5; ++i) select_side_step(side, pad);
    EXPECT_EQ(side.select_hold, 0) << "the hold counts down and stops at 0";
    EXPECT_EQ(side.select_done, 1);
    pad.buttons = 0x0003;
    select_side_step(side, pad);
    EXPECT_EQ(side.select_done, 0) << "the held word 0x0003 reopens the choice";
    EXPECT_EQ(side.character, select_side_reset_character(side));

    side.pad_driven = 1, side.chosen = side.select_done = 0, side.select_confirm_wait = 0;
    pad.buttons = 0, pad.buttons_new = 0;
    select_state.clock = 5;
    select_side_step(side, pad);
    EXPECT_EQ(side.chosen, 0) << "no press, clock running: nothing chosen";
}

}  // namespace
}  // namespace qv2
