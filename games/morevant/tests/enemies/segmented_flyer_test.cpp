// The segmented flyer through the object pass: a placer of variant 11 on
// screen makes the leader and its three segments in ascending slots (the
// list's top shuffled first) and counts four in $1AD7; each segment shows
// where the member before it was four frames earlier (the first one shifted
// by the table's offset and 4 lower); the leader's hit points gone, all four
// end, the score is added once and the four slots go back to the general
// list. With three free slots, or $1AD7 at 8, the placer makes nothing.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/morevant/program/enemies/flyers/segmented_flyer.h"
#include "games/morevant/program/objects/placed_types.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kStartX = 0x0300, kStartY = 0x0200;
constexpr uint16_t kFirstSegmentDx = 0x0010;
constexpr int kKillFrame = 80;

struct Seen {
    std::vector<uint32_t> slots;                       // the four, leader first
    std::vector<std::array<uint16_t, 8>> positions;   // per frame: x, y of each
    int frame = 0;
};
Seen& seen() {
    static Seen s;
    return s;
}

class FlyerRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        seen() = Seen{};
    }
    // Our tables for the flyer: 2 hit points, score entry 0 (100 points),
    // the scripts (appearing 3 frames, then the 0x70 mark), a drift of one
    // pixel a frame to the right, the first segment 16 right of the leader.
    static void flyer_tables() {
        rom_byte(3, 0xF126 + 4 * kSegmentedFlyerType, 2);
        rom_byte(0, 0xBE56 + kSegmentedFlyerType, 7);
        rom_byte(0, 0xA783 + 5, 1);
        step_script(0x21, 0xEA, 0x2400, {3, 0x70});
        step_script(0x21, 0xD4, 0x2410, {0x20});
        step_script(0x21, 0xD8, 0x2420, {4, 0x70});
        step_script(0x21, 0xE8, 0x2430, {0x10});
        step_script(0x21, 0xEE, 0x2440, {0x10});
        step_script(0x20, 0x78, 0x2450, {5, 0x70});
        rom_byte(0, 0xB284 + 0x2D, 1);
        rom_byte(0, 0xB3F6 + 0x2D, 0x10);
        rom_words(0, kFlyerSegmentOffsets, {kFirstSegmentDx, kFirstSegmentDx});
        for (uint32_t k = 4; k <= 6; ++k) rom_byte(0, kFlyerSegmentTimers + k, 8);
    }
    static uint32_t placer(uint8_t variant) {
        const uint32_t s = place(kPlacedType, variant, kStartX, kStartY);
        obj::at(s, obj::kRunFlags) = 0x40;
        return s;
    }
};

// Every frame: the group's members kept in view, their places noted, and the
// leader's hit points emptied at the kill frame.
void look() {
    Seen& s = seen();
    ++s.frame;
    if (s.slots.empty()) s.slots = slots_of_type(kSegmentedFlyerType);
    if (s.slots.size() != 4) return;
    std::array<uint16_t, 8> p{};
    for (size_t i = 0; i < 4; ++i) {
        if (obj::at(s.slots[i], obj::kState) != 0) obj::at(s.slots[i], obj::kRunFlags) |= 0x40;
        p[2 * i] = obj::at_w(s.slots[i], obj::kX);
        p[2 * i + 1] = obj::at_w(s.slots[i], obj::kY);
    }
    s.positions.push_back(p);
    if (s.frame == kKillFrame) {
        const uint32_t leader = s.slots[0];
        obj::at(leader, obj::kHitPoints) = 0;
        obj::at(leader, obj::kState) = 0x8C;
        obj::at(leader, obj::kDrawFlags) |= 0x80;
        obj::at(leader, obj::kRunFlags) &= 0x7F;
    }
}

TEST_F(FlyerRunTest, APlacerMakesAGroupThatTrailsAndEndsWhole) {
    test_program().arm = [] {
        stage_start();
        flyer_tables();
        shuffle_free_top({1, 3, 0, 4, 2});
        placer(11);
    };
    each_frame() = look;
    run_fresh(kKillFrame + 30);
    const Seen& s = seen();
    ASSERT_EQ(s.slots.size(), 4u);
    EXPECT_LT(s.slots[0], s.slots[1]);
    EXPECT_LT(s.slots[1], s.slots[2]);
    EXPECT_LT(s.slots[2], s.slots[3]);
    ASSERT_GE(s.positions.size(), 80u);
    // positions[i] is the frame the group was first seen plus i.
    for (size_t t = 56; t + 1 < s.positions.size() && t < 75; ++t) {
        const auto& now = s.positions[t];
        const auto& before = s.positions[t - 4];
        EXPECT_EQ(now[2], static_cast<uint16_t>(before[0] + kFirstSegmentDx)) << t;
        EXPECT_EQ(now[3], static_cast<uint16_t>(before[1] + 4)) << t;
        for (size_t m = 2; m <= 3; ++m) {
            EXPECT_EQ(now[2 * m], before[2 * m - 2]) << "member " << m << " frame " << t;
            EXPECT_EQ(now[2 * m + 1], before[2 * m - 1]) << "member " << m << " frame " << t;
        }
    }
    EXPECT_NE(s.positions[60][0], s.positions[56][0]) << "the leader moves";
    EXPECT_TRUE(slots_of_type(kSegmentedFlyerType).empty());
    EXPECT_EQ(cells::b(kFlyerLive), 0);
    EXPECT_EQ(score_value(), 100u) << "the score once";
    EXPECT_EQ(free_entries(), 31) << "the four slots and the placer's back on the list";
}

TEST_F(FlyerRunTest, ThePlacerMakesNothingWithoutFourSlotsOrWithTwoGroupsAlive) {
    struct Case {
        int free_after_placer;
        uint8_t live;
        bool placer_waits;
    } const cases[] = {{3, 0, false}, {4, 8, true}};
    for (const Case& c : cases) {
        static Case g;
        g = c;
        seen() = Seen{};
        test_program().arm = [] {
            stage_start();
            flyer_tables();
            placer(12);
            while (free_entries() > g.free_after_placer) {
                uint16_t slot = 0;
                xr_alloc_object_slot(slot);
            }
            cells::b(kFlyerLive) = g.live;
        };
        run_fresh(12);
        EXPECT_TRUE(slots_of_type(kSegmentedFlyerType).empty()) << c.free_after_placer;
        EXPECT_EQ(cells::b(kFlyerLive), c.live);
        EXPECT_EQ(slots_of_type(kPlacedType).size(), c.placer_waits ? 1u : 0u);
        EXPECT_EQ(free_entries(), c.free_after_placer + (c.placer_waits ? 0 : 1));
    }
}

}  // namespace
}  // namespace morevant::test
