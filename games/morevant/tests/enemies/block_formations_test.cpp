// Block formations through the object pass on ground that is solid
// everywhere (our one block attribute): the generator's scroll window, a
// formation of n pieces in n + 1 slots or none, the pieces placed by their
// shape steps from the piece before, the head's hit points gone (score entry
// 0x0F, every piece falls and is deleted, the counts back where they were),
// and the generator's end past 0x0540 collapsing a live formation once.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/enemies/stationary/block_formations.h"
#include "games/morevant/program/objects/placed_types.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint8_t kPieces = 2;
constexpr uint32_t kFormationCount = 0x1A9A + kFormationType;

struct Look {
    int frame = 0;
    int made_on = 0;
    std::vector<uint32_t> slots;
    std::vector<uint16_t> xs;
    int kill_after = 0;       // frames after the formation is made: the head's points gone
    uint16_t scroll_after = 0;  // or the scroll moved there
};
Look& look_state() {
    static Look l;
    return l;
}

class FormationRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        look_state() = Look{};
    }
    // Ground everywhere; n = 2 pieces, a shape pick of 1, x picks of 0;
    // pieces 16 pixels apart in their steps; delays of 2, 4, 6 frames; our
    // scripts; limit 1 formation, probes 2 frames apart at first; the view
    // over the ground's row.
    static void formation_tables(uint16_t scroll) {
        cells::b(0xF000) = 1;
        for (uint32_t a = kBackgroundMap; a < 0xF000; ++a) cells::b(a) = 0;
        cells::set_w(0x15DD, scroll);
        cells::set_w(0x15E1, 0x0500);  // the ground's row on screen
        for (uint32_t r = 0; r < 16; ++r) {
            rom_byte(0, 0xA90A + 16 * 10 + r, kPieces);
            for (uint32_t row = 0x0B; row <= 0x0E; ++row) rom_byte(0, 0xA90A + 16 * row + r, 1);
        }
        for (uint32_t k = 0; k <= kPieces; ++k) {
            rom_byte(2, 0xE375 + k, 0x10);
            rom_byte(0, kFormationDelays + k, static_cast<uint8_t>(2 + 2 * k));
        }
        rom_byte(0, kFormationLimit, 1);
        rom_byte(0, kFormationProbeWait, 2);
        rom_byte(3, 0xF126 + 4 * kFormationType, 5);
        rom_byte(0, 0xA783 + 8 + 5, 1);  // entry 0x0F: 100 points
        step_script(0x21, 0xF0, 0x2400, {0x10});
        step_script(0x21, 0xA8, 0x2410, {0x10});
        step_script(0x21, 0xAA, 0x2420, {3, 0x70});
    }
    static uint32_t generator() {
        const uint32_t s = place(kPlacedType, 6, 0, 0);
        return s;
    }
};

void look() {
    Look& l = look_state();
    ++l.frame;
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) != 0 && obj::at(s, obj::kType) == kFormationType) obj::at(s, obj::kRunFlags) |= 0x40;
    }
    if (l.made_on == 0 && !slots_of_type(kFormationType).empty()) {
        l.made_on = l.frame;
        l.slots = slots_of_type(kFormationType);
        rom_byte(0, kFormationProbeWait, 250);  // no second one during the test
    }
    if (l.made_on != 0 && l.frame == l.made_on + 60) {
        for (uint32_t s : l.slots) l.xs.push_back(obj::at_w(s, obj::kX));
    }
    if (l.made_on != 0 && l.kill_after != 0 && l.frame == l.made_on + l.kill_after) {
        const uint32_t head = l.slots[0];
        obj::at(head, obj::kHitPoints) = 0;
        obj::at(head, obj::kState) = 0x8C;
        obj::set_at_w(head, obj::kDrawFlags, 0);
    }
    if (l.made_on != 0 && l.scroll_after != 0 && l.frame == l.made_on + 60) cells::set_w(0x15DD, l.scroll_after);
}

TEST_F(FormationRunTest, TheGeneratorProbesOnlyInsideItsScrollWindow) {
    struct Case {
        uint16_t scroll;
        bool made, ended;
    } const cases[] = {{0x01BF, false, false}, {0x01C0, true, false}, {0x04FF, true, false},
                       {0x0500, false, false}, {0x053F, false, false}, {0x0540, false, true}};
    for (const Case& c : cases) {
        static uint16_t g_scroll;
        g_scroll = c.scroll;
        look_state() = Look{};
        test_program().arm = [] {
            stage_start();
            formation_tables(g_scroll);
            generator();
        };
        each_frame() = look;
        run_fresh(20);
        EXPECT_EQ(look_state().made_on != 0, c.made) << std::hex << c.scroll ;
        EXPECT_EQ(slots_of_type(kPlacedType).empty(), c.ended) << std::hex << c.scroll;
        EXPECT_EQ(cells::b(kFormationsOver), c.ended ? 1 : 0) << std::hex << c.scroll;
    }
}

TEST_F(FormationRunTest, AFormationOfNPiecesNeedsNPlusOneSlots) {
    for (const int free_slots : {kPieces + 1, int{kPieces}}) {
        static int g_free;
        g_free = free_slots;
        look_state() = Look{};
        test_program().arm = [] {
            stage_start();
            formation_tables(0x0200);
            generator();
            while (free_entries() > g_free) {
                uint16_t slot = 0;
                xr_alloc_object_slot(slot);
            }
        };
        each_frame() = look;
        run_fresh(12);
        const bool made = free_slots == kPieces + 1;
        EXPECT_EQ(look_state().slots.size(), made ? kPieces + 1u : 0u) << free_slots;
        EXPECT_EQ(cells::b(kFormationsLive), made ? 1 : 0) << free_slots;
    }
}

// A pick of 0 pieces makes no formation (nothing reserved, nothing made)
// and the generator goes on.
TEST_F(FormationRunTest, APieceCountOfZeroMakesNothing) {
    test_program().arm = [] {
        stage_start();
        formation_tables(0x0200);
        for (uint32_t r = 0; r < 16; ++r) rom_byte(0, 0xA90A + 16 * 10 + r, 0);
        generator();
    };
    each_frame() = look;
    run_fresh(30);
    EXPECT_TRUE(look_state().slots.empty());
    EXPECT_EQ(cells::b(kFormationsLive), 0);
    EXPECT_EQ(free_entries(), 30);
    EXPECT_EQ(slots_of_type(kPlacedType).size(), 1u) << "still probing";
}

TEST_F(FormationRunTest, TheHeadsPointsGoneTheFormationCollapsesAndTheCountsComeBack) {
    look_state().kill_after = 70;
    test_program().arm = [] {
        stage_start();
        formation_tables(0x0200);
        generator();
    };
    each_frame() = look;
    run_fresh(110);
    const Look& l = look_state();
    ASSERT_EQ(l.slots.size(), kPieces + 1u);
    EXPECT_LT(l.slots[0], l.slots[1]);
    EXPECT_LT(l.slots[1], l.slots[2]);
    ASSERT_EQ(l.xs.size(), 3u);
    // Each piece: the one before's x plus its step plus its own (16 each).
    EXPECT_EQ(l.xs[1], static_cast<uint16_t>(l.xs[0] + 0x10 + 0x10));
    EXPECT_EQ(l.xs[2], static_cast<uint16_t>(l.xs[1] + 0x10 + 0x10));
    EXPECT_TRUE(slots_of_type(kFormationType).empty());
    EXPECT_EQ(cells::b(kFormationsLive), 0);
    EXPECT_EQ(cells::b(kFormationCount), 0) << "the type's count back at its start";
    EXPECT_EQ(score_value(), 100u);
    EXPECT_EQ(free_entries(), 30) << "every piece's slot back; the generator holds one";
}

TEST_F(FormationRunTest, TheGeneratorsEndCollapsesALiveFormationOnce) {
    look_state().scroll_after = 0x0600;
    test_program().arm = [] {
        stage_start();
        formation_tables(0x0200);
        generator();
    };
    each_frame() = look;
    run_fresh(400);
    EXPECT_EQ(look_state().slots.size(), kPieces + 1u);
    EXPECT_EQ(cells::b(kFormationsOver), 1);
    EXPECT_TRUE(slots_of_type(kPlacedType).empty());
    EXPECT_TRUE(slots_of_type(kFormationType).empty());
    EXPECT_EQ(cells::b(kFormationsLive), 0) << "counted down once";
    EXPECT_EQ(cells::b(kFormationCount), 0);
    EXPECT_EQ(score_value(), 0u);
}

}  // namespace
}  // namespace morevant::test
