// The item object: the effect of each class when taken (vitality, score,
// the full-vitality award, the mystery draw, the class-3 share), the take
// delays of common and ground items, the last 200 frames' blink, the thief's
// rolls, the throw-out of list F and the hopper.
#include <gtest/gtest.h>

#include <tuple>

#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/tests/items/items_fixture.h"

namespace tallowmere {
namespace {

class ItemObject : public ItemsTest {
protected:
    // A list-G item of `kind` at (x, 0, z); the first slot list G gives.
    static uint32_t item_g(uint8_t kind, int16_t x = 100, int16_t z = 50) {
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
        M68kRegs.D1 = 0;
        m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(z));
        M68kRegs.D3 = kind;
        spawn_g_type4();
        EXPECT_TRUE(m68k_cc());
        return M68kRegs.A1;
    }
    // The item as a touch leaves it: taken by player `n`.
    static void touched_by(uint32_t o, int n) {
        obj_set_b(o, obj::routine, 4);
        obj_set_b(o, obj::sub_state3, 0);
        obj_set_w(o, obj::hit_result, static_cast<uint16_t>(0x40 | n << 8));
    }
    static void run(uint32_t o) {
        M68kRegs.A0 = o;
        item_update();
    }
};

// A vitality item taken at full vitality gives the award of kind 4 (71) and
// pushes its own sound and then 29.
TEST_F(ItemObject, AVitalityItemAtFullVitalityBecomesKindFoursAward) {
    const std::tuple<uint8_t, uint16_t, int> cases[] = {
        {5, 114, 0}, {8, 114, 1}, {11, 114, 2}, {16, 72, 0}, {18, 72, 1},
    };
    for (auto [kind, sound, n] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " player " << n);
        sound_ring_reset();
        score_award_queue_reset();
        const uint32_t p = player(n, 100, 50, 100, 100);
        const uint32_t o = item_g(kind);
        touched_by(o, n);
        run(o);
        EXPECT_EQ(sounds(), (std::vector<uint16_t>{sound, 29}));
        EXPECT_EQ(awards(), (std::vector<uint16_t>{static_cast<uint16_t>(n << 8 | 71)}));
        EXPECT_EQ(obj_ws(p, pl::kVitality), 100);
        EXPECT_EQ(obj_b(o, 54), 4);
        EXPECT_EQ(obj_b(o, obj::sub_state3), 2);  // the rising award figure
        obj_pool_init_g();
    }
}

// Below full vitality: the amount, not above the maximum; -1 fills it.
TEST_F(ItemObject, AVitalityItemRestoresItsAmountUpToTheMaximum) {
    const std::tuple<uint8_t, int16_t, int16_t> cases[] = {
        {5, 50, 62}, {8, 50, 60}, {9, 50, 74}, {10, 90, 100}, {11, 10, 100}, {17, 1, 25},
    };
    for (auto [kind, before, after] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind));
        sound_ring_reset();
        const uint32_t p = player(0, 100, 50, before, 100);
        const uint32_t o = item_g(kind);
        touched_by(o, 0);
        run(o);
        EXPECT_EQ(obj_ws(p, pl::kVitality), after);
        EXPECT_EQ(sounds().size(), 1u);
        EXPECT_TRUE(awards().empty());
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(pool_count(kPoolG), 10);
    }
}

// Score items queue their award code for the taker; the figure rises a pixel
// a frame and is gone at the end of its animation.
TEST_F(ItemObject, AScoreItemQueuesItsAwardAndItsFigureRises) {
    const std::tuple<uint8_t, uint16_t> cases[] = {{1, 18}, {2, 23}, {3, 40}, {4, 71}, {12, 3}, {13, 12}, {15, 18}};
    for (auto [kind, award] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind));
        score_award_queue_reset();
        player(2, 100, 50);
        const uint32_t o = item_g(kind);
        obj_set_w(o, obj::y_pixel, 5);
        touched_by(o, 2);
        run(o);
        EXPECT_EQ(awards(), (std::vector<uint16_t>{static_cast<uint16_t>(0x200 | award)}));
        for (int f = 1; f <= 10; ++f) run(o);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), 15);
        int frames = 0;
        while (obj_b(o, obj::active) != 0 && frames < 200) run(o), ++frames;
        EXPECT_LT(frames, 200);
        EXPECT_EQ(pool_count(kPoolG), 10);
    }
}

// The mystery item pushes 117 and then the drawn kind's sound, and gives
// the drawn kind's effect (the table at random word 0 AND 31).
TEST_F(ItemObject, TheMysteryItemGivesTheKindItDraws) {
    const std::tuple<uint16_t, std::vector<uint16_t>, int16_t, std::vector<uint16_t>> cases[] = {
        {0, {117, 29}, 50, {18}},      // kind 1
        {11, {117, 29}, 50, {71}},     // kind 4
        {13, {117, 114}, 62, {}},      // kind 5: 12 vitality
        {20, {117, 117}, 50, {3}},     // kind 12
        {31, {117, 117}, 50, {12}},    // kind 13
        {32 + 17, {117, 114}, 74, {}}, // index 17: kind 9, 24 vitality
    };
    for (const auto& [word, expected_sounds, vitality, expected_awards] : cases) {
        SCOPED_TRACE(testing::Message() << "random word " << word);
        sound_ring_reset();
        score_award_queue_reset();
        const uint32_t p = player(0, 100, 50, 50, 100);
        const uint32_t o = item_g(14);
        touched_by(o, 0);
        a5_ww(kRandom16, word);
        run(o);
        EXPECT_EQ(sounds(), expected_sounds);
        EXPECT_EQ(awards(), expected_awards);
        EXPECT_EQ(obj_ws(p, pl::kVitality), vitality);
        EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(word + 31029));
        obj_pool_init_g();
    }
}

// A class-3 player's excess goes to each other active player below routine
// 4 who is not of class 3, in player order; a full class-3 player passes the
// whole amount on.
TEST_F(ItemObject, AClassThreePlayerSharesWhatOverfills) {
    struct Case {
        int16_t taker_before, amount;
        uint8_t other_class, other_mode;
        bool other_active;
        int16_t taker_after, other_after;
    };
    const Case cases[] = {
        {95, 12, 0, kModeControl, true, 100, 57},  {100, 12, 2, kModeControl, true, 100, 62},
        {80, 12, 0, kModeControl, true, 92, 50},   {95, 12, 3, kModeControl, true, 100, 50},
        {95, 12, 0, kModeHit, true, 100, 50},      {95, 12, 0, kModeControl, false, 100, 50},
        {95, 12, 0, kModeScripted, true, 100, 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.taker_before << " class " << int(c.other_class) << " mode "
                                        << int(c.other_mode) << " active " << c.other_active);
        const uint32_t taker = player(1, 100, 50, c.taker_before, 100, 3);
        const uint32_t other = player(0, 100, 50, 50, 100, c.other_class);
        const uint32_t third = player(2, 100, 50, 50, 100, 0);
        obj_set_b(other, pl::kMode, c.other_mode);
        obj_set_b(other, pl::kActive, c.other_active ? 1 : 0);
        M68kRegs.A1 = taker;
        M68kRegs.D0 = c.amount;
        item_add_vitality();
        EXPECT_EQ(obj_ws(taker, pl::kVitality), c.taker_after);
        EXPECT_EQ(obj_ws(other, pl::kVitality), c.other_after);
        // The third player takes the same excess.
        EXPECT_EQ(obj_ws(third, pl::kVitality), 50 + (c.taker_before + c.amount > 100 ? c.taker_before + c.amount - 100 : 0));
    }
    // A non-sharing class keeps its excess to itself.
    const uint32_t taker = player(0, 100, 50, 95, 100, 1);
    const uint32_t other = player(1, 100, 50, 50, 100, 0);
    M68kRegs.A1 = taker;
    M68kRegs.D0 = 12;
    item_add_vitality();
    EXPECT_EQ(obj_ws(taker, pl::kVitality), 100);
    EXPECT_EQ(obj_ws(other, pl::kVitality), 50);
}

// A common item can be taken from its 41st frame on (40 frames of delay), a
// ground item the first frame it is at height 0: with vy 1024 and ay -64 it
// comes down to 0 at its 31st move.
TEST_F(ItemObject, TakeDelaysOfCommonAndGroundItems) {
    const std::tuple<uint8_t, int> cases[] = {{1, 41}, {5, 41}, {15, 41}, {12, 31}, {13, 31}};
    for (auto [kind, first] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind));
        player(0, 100, 50, 50, 100);
        const uint32_t o = item_g(kind);
        int taken_at = 0;
        for (int f = 1; f <= 60 && taken_at == 0; ++f) {
            frame_g();
            if (obj_b(o, obj::routine) == 4) taken_at = f;
        }
        EXPECT_EQ(taken_at, first);
        obj_pool_init_g();
    }
}

// The hopper is never taken; it lives its 600 frames (kept in the middle of
// the screen, where a player stands on it).
TEST_F(ItemObject, TheHopperCannotBeTaken) {
    player(0, 200, 50);
    const uint32_t o = item_g(0, 200);
    for (int f = 1; f < 600; ++f) {
        place(o, 200, obj_ws(o, obj::y_pixel), 50);
        frame_g();
        ASSERT_EQ(obj_b(o, obj::routine), 2) << "frame " << f;
    }
    frame_g();
    frame_g();
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

// In their last 200 frames items are drawn on odd counts only.
TEST_F(ItemObject, TheLastTwoHundredFramesBlink) {
    const uint32_t o = item_g(1);
    frame_g();  // set up
    const std::tuple<uint16_t, bool> cases[] = {{203, true}, {201, true}, {200, true}, {199, true},
                                                {198, false}, {197, true}, {2, false}, {1, true}};
    for (auto [after, shown] : cases) {
        SCOPED_TRACE(testing::Message() << "count " << after);
        obj_set_w(o, 96, after + 1u);
        frame_g();
        EXPECT_EQ(obj_w(o, 96), after);
        EXPECT_EQ(drawn(o), shown);
    }
    obj_set_w(o, 96, 0);
    frame_g();
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

// An item rolls for a thief when its count of 180 has run out (its 181st
// frame, 2 in 16) and once more when the next count of 120 has (121 frames
// later, 10 in 16); never on stage 4, in a boss fight, or for kinds 0 and
// 14-18.
TEST_F(ItemObject, ThiefRolls) {
    struct Case {
        uint8_t kind, stage, boss;
        uint16_t first_word, second_word;
        int thief_frame;  // 0: none in 400 frames
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 181},  {1, 0, 0, 1, 0, 181},  {13, 0, 0, 0, 0, 181}, {1, 0, 0, 2, 9, 302},
        {1, 0, 0, 2, 10, 0},   {1, 0, 0, 15, 15, 0},  {1, 4, 0, 0, 0, 0},    {1, 0, 1, 0, 0, 0},
        {15, 0, 0, 0, 0, 0},   {14, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " stage " << int(c.stage) << " boss "
                                        << int(c.boss) << " words " << c.first_word << ", " << c.second_word);
        obj_pool_init_a();
        obj_pool_init_g();
        a5_wb(kThiefPresent, 0);
        a5_wb(kThiefCount, 0);
        a5_wb(kStageNumber, c.stage);
        a5_wb(kBossFight, c.boss);
        a5_ww(kRandom1C, c.first_word);
        const uint32_t o = item_g(c.kind);
        obj_set_w(o, 96, 1000);  // outlives the test
        int thief = 0;
        for (int f = 1; f <= 400 && thief == 0; ++f) {
            if (f == 182) a5_ww(kRandom1C, c.second_word);
            frame_g();
            if (obj_w(o, 96) < 1000 - 400) obj_set_w(o, 96, 1000);
            if (a5_b(kThiefPresent) != 0) thief = f;
        }
        EXPECT_EQ(thief, c.thief_frame);
        if (thief != 0) {
            EXPECT_EQ(a5_b(kThiefCount), 1);
            EXPECT_EQ(obj_w(slot_a(15), obj::type), 72);
            EXPECT_EQ(obj_ws(o, 100), -1);
        }
    }
}

// A thrown-out item (list F) never keeps a speed towards the nearer screen
// edge above 64, and faces its way; on stage 15 it is thrown in directions
// 8-23 only.
TEST_F(ItemObject, ListFThrowOut) {
    for (uint8_t stage : {0, 15}) {
        for (int16_t x : {150, 300}) {
            for (uint16_t d = 0; d < 32; ++d) {
                SCOPED_TRACE(testing::Message() << "stage " << int(stage) << " x " << x << " draw " << d);
                obj_pool_init_f();
                a5_wb(kStageNumber, stage);
                a5_ww(kRandom1A, d);
                m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
                M68kRegs.D1 = 0;
                m68k_set_low_w(M68kRegs.D2, 50);
                M68kRegs.D3 = 1;
                spawn_f_type212();
                const uint32_t o = M68kRegs.A1;
                EXPECT_EQ(obj_w(o, obj::type), 212);
                M68kRegs.A0 = o;
                item_update();
                const int16_t vx = obj_ws(o, obj::vx);
                if (x > 192) EXPECT_LE(vx, 64);
                else EXPECT_GE(vx, -64);
                EXPECT_EQ(obj_b(o, obj::flip), vx >= 0 ? 0x20 : 0);
                EXPECT_EQ(obj_b(o, obj::direction), stage == 15 ? (d & 15) + 8 : d);
                EXPECT_EQ(obj_ws(o, obj::ay), -32);
                // Thrown at 768-1279 up, and one frame's pull of 32 taken.
                EXPECT_GE(obj_ws(o, obj::vy), 768 - 32);
                EXPECT_LE(obj_ws(o, obj::vy), 768 + 511 - 32);
            }
        }
    }
}

// A list-F hopper starts in the air with its hop and lands before hopping.
TEST_F(ItemObject, AListFHopperLandsBeforeItHops) {
    m68k_set_low_w(M68kRegs.D0, 200);
    M68kRegs.D1 = 0;
    m68k_set_low_w(M68kRegs.D2, 50);
    M68kRegs.D3 = 0;
    spawn_f_type212();
    const uint32_t o = M68kRegs.A1;
    std::vector<uint16_t> signals;
    for (int f = 0; f < 200; ++f) {
        frame_g(true);
        if (signals.empty() || signals.back() != obj_w(o, obj::anim_signal)) signals.push_back(obj_w(o, obj::anim_signal));
        if (signals.size() == 4) break;
    }
    EXPECT_EQ(signals, (std::vector<uint16_t>{1, 2, 0, 1}));
}

// Kinds 5 and above glint (palette override) for one frame when their count
// runs out, then draw the next count, (random word 0 AND 63) + 16, the word
// stepping by 14365; lower kinds never glint.
TEST_F(ItemObject, TheGlint) {
    const std::tuple<uint8_t, std::vector<int>> cases[] = {{5, {17, 63}}, {12, {17, 63}}, {4, {}}, {1, {}}};
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind));
        obj_pool_init_g();
        a5_ww(kRandom16, 0);  // counts 16, then (14365 AND 63) + 16 = 45
        const uint32_t o = item_g(kind);
        std::vector<int> glints;
        for (int f = 1; f <= 80; ++f) {
            frame_g();
            if ((obj_b(o, obj::draw_flags) & 1) != 0) glints.push_back(f);
        }
        EXPECT_EQ(glints, expected);
        EXPECT_EQ(obj_b(o, obj::palette), 6);
    }
}

// A kind the tables do not have is freed unrun; a full list makes nothing.
TEST_F(ItemObject, BadKindsAndFullLists) {
    const uint32_t o = item_g(19);
    frame_g();
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_EQ(pool_count(kPoolG), 10);
    for (int i = 0; i < 10; ++i) item_g(1);
    M68kRegs.A1 = 0x1234;
    M68kRegs.D3 = 1;
    spawn_g_type4();
    EXPECT_TRUE(m68k_cs());
    EXPECT_EQ(M68kRegs.A1, 0x1234u);
}

}  // namespace
}  // namespace tallowmere
