// Character 11: its modules' words (the second body-box set, the two
// victories); the leap's target edge by the fighter's half of the view and
// the held direction, its cling only from height 64, its stage-11 form; a
// punch in the dive without a direction is the dive attack; the down
// charge on a special stage; the computer's chain attack (any row is row
// 0) and its hops; the hops by strength.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/characters/moves_guard.h"

namespace galvo {
namespace {

constexpr uint16_t kLeft = 0x8000, kRight = 0x2000, kDown = 0x4000, kUp = 0x1000;
constexpr uint16_t kLP = 0x80;

class Char11Test : public MovesGuard {
protected:
    void SetUp() override {
        MovesGuard::SetUp();
        pair(11, 1, 11, 0);
    }
    static FighterRecord& f0() { return fighters[0]; }
    static FighterRecord& f1() { return fighters[1]; }
    static Char11Work& work() { return char11_work(f0()); }
    static void start_special(int kind, int8_t strength) {
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.step = 0, f.substep() = 0, f.hit_stop = 0, f.airborne = 0;
        f.buttons = f.buttons_new = 0;
        work().special_kind = int8_t(kind);
        work().hop_strength = work().dive_strength = strength;
        work().edge_leap = 1;
        f.action() = 6;
    }
    static void run(int frames) {
        for (int n = 0; n < frames && f0().action() == 6; ++n) as(f0()), char11_special_move();
    }
};

TEST_F(Char11Test, TheModulesFillTheirWords) {
    namespace w = fighter_table_word;
    const FighterTable& pad = fighter_table(0);
    const FighterTable& cpu = fighter_table(1);
    EXPECT_EQ(pad.words[w::input_track], routine_word(char11_input_track));
    EXPECT_EQ(pad.words[w::victory], routine_word(char11_victory));
    EXPECT_EQ(cpu.words[w::victory], routine_word(char11_cpu_victory)) << "a victory of its own";
    EXPECT_EQ(cpu.words[w::special_move], routine_word(char11_cpu_special));
    EXPECT_EQ(cpu.words[w::cpu_attack_start], routine_word(char11_cpu_attack_start));
    EXPECT_EQ(cpu.words[w::extra], routine_word(char11_cpu_init)) << "a filler";
    EXPECT_NE(pad.words[w::body_boxes], pad.words[w::reaction_boxes]) << "the set without the item";
    EXPECT_NE(cpu.words[w::body_boxes], pad.words[w::body_boxes]) << "own copies";
    EXPECT_EQ(cpu.words[w::anim_sets], pad.words[w::anim_sets]);
    EXPECT_EQ(cpu_script_data_check(cpu, 11), AiDataError::none);
    const int8_t kBoxes[3][4] = {{-24, 53, 24, 16}, {-29, 52, 29, 30}, {0, 49, 53, 48}};
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(table_data<int8_t>(0, w::throw_boxes)[4 * b + i], kBoxes[b][i]);
            EXPECT_EQ(table_data<int8_t>(1, w::throw_boxes)[4 * b + i], kBoxes[b][i]);
        }
}

// The leap goes to the view's left edge from its left half (less than 192
// pixels right of the camera) with no direction held, to the right edge
// otherwise; a held direction overrides.
TEST_F(Char11Test, TheLeapGoesToTheEdgeOfItsHalfOrTheHeldSide) {
    struct Case {
        int16_t x;
        uint16_t held;
        int32_t target;  // from the camera
    };
    const Case cases[] = {{150, 0, 0}, {191, 0, 0}, {192, 0, 384}, {300, 0, 384}, {150, kRight, 384}, {300, kLeft, 0}};
    const int32_t kept = camera.x;
    camera.x = 40 << 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " held " << c.held);
        start_special(1, 0);
        FighterRecord& f = f0();
        f.set_x_px(int16_t(40 + c.x)), f.set_y_px(40);
        for (int n = 0; n < 40 && f.substep() != 2; ++n) {
            as(f);
            f.buttons = c.held;
            char11_special_move();
        }
        ASSERT_EQ(f.substep(), 2);
        EXPECT_EQ(f.vx, (40 + c.target - (40 + c.x)) * 8);
        EXPECT_EQ(f.vy, (144 - 40) * 8);
        EXPECT_EQ(f.facing, f.vx >= 0 ? 1 : 0);
        EXPECT_EQ(f.airborne, 1);
    }
    camera.x = kept;
}

// At the edge from height 64 the fighter clings, then dives; below it, it
// falls and lands.
TEST_F(Char11Test, TheLeapClingsOnlyFromHeight64) {
    for (int16_t y : {int16_t(64), int16_t(63)}) {
        SCOPED_TRACE(testing::Message() << "y " << y);
        start_special(1, 0);
        FighterRecord& f = f0();
        f.substep() = 2, f.airborne = 1;
        work().arc_phase = 1;
        f.vx = f.vy = 0, f.ay = 0;
        f.set_y_px(y);
        f.edge_contact = 1;
        as(f), char11_special_move();
        if (y >= 64) {
            EXPECT_EQ(f.substep(), 3) << "clinging";
            for (int n = 0; n < 4; ++n) as(f), char11_special_move();
            EXPECT_EQ(f.step, 1) << "the dive";
            EXPECT_EQ(f.attacking, 1);
        } else {
            EXPECT_EQ(f.substep(), 2);
            int n = 0;
            for (; f.action() == 6 && n < 100; ++n) as(f), f.edge_contact = 1, char11_special_move();
            EXPECT_NE(f.action(), 6) << "landed";
            EXPECT_EQ(f.airborne, 0);
        }
    }
}

// On stage 11 the leap is the climb above the opponent.
TEST_F(Char11Test, OnStage11TheLeapIsTheClimb) {
    const uint16_t kept = run_state.stage;
    for (uint16_t stage : {uint16_t(11), uint16_t(3)}) {
        run_state.stage = stage;
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 0, f.special_taken = 0;
        f.pad_rel = 0;
        for (int i = 0; i < 62; ++i) f.buttons = kDown, f.buttons_new = 0, char11_input_track();
        f.buttons = kUp, char11_input_track();
        f.buttons = kUp | 0x20, f.buttons_new = 0x20, char11_input_track();
        ASSERT_EQ(f.action(), 6) << "stage " << stage;
        EXPECT_EQ(work().edge_leap, stage == 11 ? 0 : 1);
    }
    run_state.stage = kept;
}

// The down charge is not read on a special stage with one pad-driven side.
TEST_F(Char11Test, OnASpecialStageTheLeapNeedsTwoPadSides) {
    const uint8_t kept = run_state.special_stage;
    run_state.special_stage = 1;
    for (uint8_t other : {uint8_t(0), uint8_t(1)}) {
        f1().pad_driven = other;
        FighterRecord& f = as(f0());
        std::memset(f.char_work, 0, sizeof f.char_work);
        f.action() = 0, f.special_taken = 0, f.pad_rel = 0;
        for (int i = 0; i < 62; ++i) f.buttons = kDown, f.buttons_new = 0, char11_input_track();
        f.buttons = kUp, char11_input_track();
        f.buttons = kUp | 0x20, f.buttons_new = 0x20, char11_input_track();
        EXPECT_EQ(f.action() == 6, other == 1) << "side 1 pad-driven " << int(other);
    }
    run_state.special_stage = kept;
}

// A punch in the dive's fall without a direction is the dive attack of the
// leap's strength, never the throw.
TEST_F(Char11Test, APunchInTheDiveWithoutADirectionIsTheDiveAttack) {
    start_special(1, 2);
    FighterRecord& f = f0();
    f.step = 1, f.substep() = 0;
    f.set_y_px(120), f.airborne = 1;
    f1().set_x_px(f.x_px() + 20);
    as(f), char11_special_move();
    EXPECT_EQ(f.hit_immune, 2);
    int n = 0;
    while (f.vy >= 0 && n < 60) as(f), char11_special_move(), ++n;
    f.buttons = 0, f.buttons_new = kLP;
    as(f), char11_special_move();
    EXPECT_EQ(f.step, 1) << "no throw";
    EXPECT_EQ(f.substep(), 2);
    EXPECT_EQ(f.image, 16 * 42 + 9 + 2);
    EXPECT_EQ(f.hit_immune, 0);
}

// The hops: one for the light punch, three for the heavy one.
TEST_F(Char11Test, TheHopsCountByStrength) {
    for (int8_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(testing::Message() << "strength " << int(s));
        start_special(0, s);
        FighterRecord& f = f0();
        f.set_x_px(100), f.set_y_px(40), f.facing = 1;
        f1().set_x_px(3000);
        int hops = 0, n = 0;
        uint8_t was = 0;
        for (; f.action() == 6 && n < 400; ++n) {
            as(f), char11_special_move();
            if (f.step == 2 && was != 2) ++hops;
            was = f.step;
        }
        EXPECT_EQ(hops, s + 1);
        EXPECT_EQ(f.action(), 0);
        EXPECT_EQ(f.y_px(), 40);
    }
}

// The chain attack has one row: any cpu_attack_row reads it; a hit leads
// into the hops with the current strength in the same frame.
TEST_F(Char11Test, TheComputersChainAttackIsRowZeroAndFollowsWithTheHops) {
    for (uint8_t row : {uint8_t(0), uint8_t(3)}) {
        SCOPED_TRACE(testing::Message() << "row " << int(row));
        FighterRecord& c = as(f1());
        std::memset(c.char_work, 0, sizeof c.char_work);
        c.action() = 5, c.step = 0, c.substep() = 0, c.cpu_special_request = 1, c.attack_button = 4;
        c.strength = 1, c.cpu_attack_row = row;
        char11_cpu_normal_attack();
        EXPECT_EQ(c.image, 16 * 35 + 0) << "the row's animation 35, variant 0";
        c.hit_stop = 3;
        for (int i = 0; i < 3; ++i) as(c), char11_cpu_normal_attack();
        as(c), char11_cpu_normal_attack();
        EXPECT_EQ(c.attack_button, 0) << "the hops follow";
        EXPECT_EQ(c.step, 1);
        EXPECT_EQ(char11_work(c).hops_left, 1);
        EXPECT_EQ(c.image, 16 * 41 + 1);
    }
}

}  // namespace
}  // namespace galvo
