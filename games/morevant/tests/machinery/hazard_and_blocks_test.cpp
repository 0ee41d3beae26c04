// The contact hazard and the solid blocks through the object pass: the
// hazard's place and look at its start, its opening that the scroll border
// cannot end and its holding that it can, its touches on the player; the
// block's size from the low bits of its variant, its push only within its
// range, the platform's push at any distance and its count of near frames.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/contact_hazard.h"
#include "games/morevant/program/machinery/solid_blocks.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct Look {
    int frame = 0;
    uint32_t slot = 0;
    int gone_on = 0;
    int hits = 0;
    std::vector<uint8_t> timers;
    std::vector<uint16_t> player_ys;
};
Look& lk() {
    static Look l;
    return l;
}

// After each pass: the object kept in view, a hit on the player counted and
// undone (slot 0 runs no task here), the object's timer and the player's y.
void look() {
    Look& l = lk();
    ++l.frame;
    if (cells::b(kPlayerState) == 0x8C) {
        ++l.hits;
        cells::b(kPlayerState) = 0;
        cells::b(kPlayerFlags) &= 0x7F;
    }
    l.player_ys.push_back(cells::w(kPlayerY));
    if (obj::at(l.slot, obj::kState) == 0) {
        if (l.gone_on == 0) l.gone_on = l.frame;
        return;
    }
    obj::at(l.slot, obj::kRunFlags) |= 0x40;
    l.timers.push_back(obj::at(l.slot, obj::kTimer));
}

// The player's x (now and the frame before) and y.
void player_at(uint16_t x, uint16_t y) {
    cells::set_w(kPlayerX, x);
    cells::set_w(kPlayerSavedX, x);
    cells::set_w(kPlayerY, y);
    cells::set_w(kPlayerTouchY, y);
    cells::set_w(0x14D8, 0);
}

class MachineryRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        lk() = Look{};
        each_frame() = look;
    }
};

constexpr uint16_t kX = 0x0180, kY = 0x0100;

// The opening: a frame of 5 and one of 0x7F, so the timer reads 0x7E at the
// sixth tick (5, 4, 3, 2, 1, then 0 steps on to 0x7F, then 0x7E).
void hazard_tables() {
    step_script(0x20, 0x4A, 0x2400, {5, 0x7F});
    rom_word(0, kHazardFrameTableWord, 0x5A5A);
    player_at(0x0400, 0x0000);
}

TEST_F(MachineryRunTest, TheHazardStartsFourPixelsLowWithItsLook) {
    test_program().arm = [] {
        stage_start();
        hazard_tables();
        // 0x01FE + 4 on the low byte alone: 0x0102 (the carry is lost).
        lk().slot = place(kHazardType, 0, kX, 0x01FE);
        obj::at(lk().slot, obj::kDrawFlags) = 0x5D;
        obj::at(lk().slot, obj::kRunFlags) = 0x00;
    };
    run_fresh(1);
    const uint32_t s = lk().slot;
    EXPECT_EQ(obj::at_w(s, obj::kY), 0x0102);
    EXPECT_EQ(obj::at(s, obj::kDrawFlags) & 0x07, 0x02);
    EXPECT_EQ(obj::at(s, obj::kDrawFlags) & 0x50, 0x50);  // the high bits kept
    EXPECT_EQ(obj::at(s, obj::kRunFlags) & 0x84, 0x04);   // no per-frame handler
    EXPECT_EQ(obj::at(s, obj::kGfxLoaded), 0xFF);
    EXPECT_EQ(obj::at_w(s, obj::kGfxTable), 0x5A5A);
    EXPECT_EQ(obj::at_w(s, obj::kTileSlot), kHazardTiles);
}

// Behind the border from the start: kept through the opening, deleted in
// the first frame of holding.
TEST_F(MachineryRunTest, TheScrollBorderEndsTheHazardOnlyAfterItsOpening) {
    test_program().arm = [] {
        stage_start();
        hazard_tables();
        cells::set_w(kBorderLeft, kX + 0x40);
        lk().slot = place(kHazardType, 0, kX, kY);
    };
    run_fresh(20);
    const Look& l = lk();
    // Frame 1 the start and its first wait; ticks on frames 2-7, the sixth
    // reads 0x7E; frame 8 is holding's first, which deletes it.
    ASSERT_GE(l.timers.size(), 7u);
    EXPECT_EQ(l.timers[6], kHazardOpeningEnd);
    EXPECT_EQ(l.gone_on, 8);
}

TEST_F(MachineryRunTest, AnOpeningThatNeverReadsItsEndKeepsTheHazardAndItsTouches) {
    test_program().arm = [] {
        stage_start();
        step_script(0x20, 0x4A, 0x2400, {4});
        rom_bytes(0, kPlayerBoxes + 2 * kHazardType, {8, 8});
        cells::set_w(kBorderLeft, kX + 0x40);
        cells::b(kPlayerSpareHits) = 9;
        lk().slot = place(kHazardType, 0, kX, kY);
        player_at(kX + 3, kY + 4);
    };
    run_fresh(41);
    const Look& l = lk();
    EXPECT_EQ(l.gone_on, 0);
    // One touch every fourth frame over the 40 frames after the start.
    EXPECT_EQ(l.hits, 10);
}

TEST_F(MachineryRunTest, TheHoldingHazardKeepsItsPictureAndTouches) {
    test_program().arm = [] {
        stage_start();
        hazard_tables();
        rom_bytes(0, kPlayerBoxes + 2 * kHazardType, {8, 8});
        cells::b(kPlayerSpareHits) = 9;
        lk().slot = place(kHazardType, 0, kX, kY);
        player_at(kX - 7, kY + 4);
    };
    run_fresh(49);
    const Look& l = lk();
    EXPECT_EQ(l.gone_on, 0);
    for (size_t i = 6; i < l.timers.size(); ++i) EXPECT_EQ(l.timers[i], kHazardOpeningEnd) << i;
    EXPECT_EQ(l.hits, 12);
}

// Solid boxes: entry 5 + n (n the variant's low bits) for the block; the
// platform's entry its variant.
void solid_tables(uint16_t block_range, uint16_t platform_range) {
    rom_word(0, 0xA88E + 4, block_range);
    rom_word(0, 0xA88E + 8, platform_range);
    for (uint32_t k = 0; k < 12; ++k) rom_bytes(0, kSolidBoxes + 2 * k, {16, static_cast<uint8_t>(4 + k)});
}

TEST_F(MachineryRunTest, TheBlocksSizeIsTheLowTwoBitsOfItsVariant) {
    test_program().arm = [] {
        stage_start();
        solid_tables(0x40, 0);
        lk().slot = place(kSolidBlockType, 6, kX, kY);
        obj::at(lk().slot, obj::kRunFlags) = 0x10;
        player_at(0x0400, 0);
    };
    run_fresh(2);
    const uint32_t s = lk().slot;
    EXPECT_EQ(obj::at(s, kSolidBox), 7);
    EXPECT_EQ(obj::at(s, obj::kProbeEntry), 8);
    EXPECT_EQ(obj::at_w(s, obj::kProbeTable), kSolidBlockProbes);
    EXPECT_EQ(obj::at(s, obj::kDrawFlags), 3);
    EXPECT_EQ(obj::at(s, obj::kRunFlags) & 0xB0, 0x20);
}

struct PushCase {
    uint8_t type;
    uint16_t range;          // the type's range entry
    uint16_t player_x;
    uint16_t expected_y;     // the player's y after the first frame of work
};

class SolidPushTest : public MachineryRunTest, public ::testing::WithParamInterface<PushCase> {};

// Box 6 (variant 1 of the block; variant 6 of the platform) is 16 wide, 10
// high: a player at y - 4 above the middle stands on top at y - 10 + 1.
TEST_P(SolidPushTest, ThePlayerIsSetOnTopOrLeftAlone) {
    static PushCase c;
    c = GetParam();
    test_program().arm = [] {
        stage_start();
        solid_tables(c.type == kSolidBlockType ? c.range : 0x400, c.type == kSolidBlockType ? 0 : c.range);
        lk().slot = place(c.type, c.type == kSolidBlockType ? 1 : 6, kX, kY);
        player_at(c.player_x, kY - 4);
    };
    run_fresh(3);
    ASSERT_GE(lk().player_ys.size(), 2u);
    EXPECT_EQ(lk().player_ys[0], kY - 4);  // the first frame only waits
    EXPECT_EQ(lk().player_ys[1], c.expected_y);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SolidPushTest,
                         ::testing::Values(PushCase{kSolidBlockType, 0x20, kX + 8, kY - 10 + 1},
                                           // Overlapping boxes, but beyond the block's range.
                                           PushCase{kSolidBlockType, 0x04, kX + 8, kY - 4},
                                           // The platform pushes beyond its range as well.
                                           PushCase{kSolidPlatformType, 0x00, kX + 8, kY - 10 + 1}));

// Near in every frame: one count a frame of work, pushing or not.
TEST_F(MachineryRunTest, ThePlatformCountsEachNearFrame) {
    test_program().arm = [] {
        stage_start();
        solid_tables(0, 0x20);
        cells::b(kPlatformNearCount) = 0;
        lk().slot = place(kSolidPlatformType, 6, kX, kY);
        player_at(kX + 8, kY - 4);
    };
    run_fresh(11);
    EXPECT_EQ(cells::b(kPlatformNearCount), 10);
}

TEST_F(MachineryRunTest, BlocksEndOnlyBehindTheScrollBorder) {
    for (const uint8_t type : {kSolidBlockType, kSolidPlatformType}) {
        static uint8_t t;
        t = type;
        lk() = Look{};
        test_program().arm = [] {
            stage_start();
            solid_tables(0, 0);
            cells::set_w(kBorderLeft, kX + 1);
            lk().slot = place(t, 1, kX, kY);
            player_at(0x0400, 0);
        };
        run_fresh(5);
        EXPECT_EQ(lk().gone_on, 2) << int(type);
    }
}

}  // namespace
}  // namespace morevant::test
