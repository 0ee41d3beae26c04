// The lift cage: its record read into its bounds and its window table; the
// window's edges from the camera (cut at screen x 0 and 255, off when wholly
// off screen, the channel's bit cleared once); while its lift is ridden the
// player held in the band and below the ceiling (the low byte alone), the
// shots outside the wider band or above the line removed; its end behind
// the play area's left edge.
#include <gtest/gtest.h>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/group_slots.h"
#include "games/morevant/program/machinery/lift.h"
#include "games/morevant/program/machinery/lift_cage.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

// Record 1: band 0x0200 + 0x0040, ceiling 0x60, window 0x01F0-0x0260.
void cage_records() {
    rom_bytes(0, kCageRecords, {0x00, 0x01, 0x30, 0x00, 0x50, 0xF0, 0x00, 0x60, 0x01});
    rom_bytes(0, kCageRecords + 9, {0x00, 0x02, 0x40, 0x00, 0x60, 0xF0, 0x01, 0x60, 0x02});
}

class CageRoutineTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        cage_records();
        use_slot(20);
    }
};

TEST_F(CageRoutineTest, TheRecordGivesTheBoundsAndTheTable) {
    obj::f(obj::kParameter) = 5;
    *direct_cell(0x60) = 0;
    xr_cage_init();
    EXPECT_EQ(obj::f(kCageLift), 2);
    EXPECT_EQ(obj::w(kCageBandLeft), 0x0200);
    EXPECT_EQ(obj::w(kCageShotLeft), 0x01FC);
    EXPECT_EQ(obj::w(kCageBandWidth), 0x0040);
    EXPECT_EQ(obj::w(kCageShotWidth), 0x0048);
    EXPECT_EQ(obj::f(kCageCeiling), 0x60);
    EXPECT_EQ(obj::w(kCageWindowLeft), 0x01F0);
    EXPECT_EQ(obj::w(kCageWindowRight), 0x0260);
    EXPECT_EQ(obj::w(kCageTable), obj::slot(20) + 0x33);
    EXPECT_EQ(*direct_cell(0x60), 2);
    const uint8_t lines[] = {0x48, 0, 0, 1, 0, 0, 0};
    const uint32_t at[] = {0x33, 0x34, 0x35, 0x39, 0x3A, 0x3B, 0x3C};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(obj::f(at[i]), lines[i]) << at[i];
    obj::f(obj::kParameter) = 0;
    xr_cage_init();
    EXPECT_EQ(obj::f(kCageLift), 1);
    EXPECT_EQ(obj::w(kCageBandLeft), 0x0100);
}

struct WindowCase {
    uint16_t left, right, camera;
    bool on;
    uint8_t l, r;
};

TEST_F(CageRoutineTest, TheWindowsEdgesOnTheScreen) {
    const WindowCase cases[] = {
        {0x0120, 0x0180, 0x0100, true, 0x20, 0x80},
        {0x00F0, 0x0180, 0x0100, true, 0x00, 0x80},   // left of the screen: from x 0
        {0x0120, 0x0230, 0x0100, true, 0x20, 0xFF},   // beyond x 254: cut at 255
        {0x0120, 0x01FF, 0x0100, true, 0x20, 0xFF},
        {0x01FF, 0x0230, 0x0100, false, 0, 0},        // the left edge at x 255: off
        {0x0050, 0x00FF, 0x0100, false, 0, 0},        // the right edge left of the camera: off
        {0x0050, 0x0100, 0x0100, true, 0x00, 0x00},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "-" << c.right << " at " << c.camera);
        *direct_cell(0x69) = 0x81;
        obj::f(kCageWindowOn) = 0x85;
        obj::set_w(kCageTable, 0x1234);
        obj::f(kCageLines + 4) = 0xAA;
        obj::f(kCageLines + 5) = 0xAA;
        obj::set_w(kCageWindowLeft, c.left);
        obj::set_w(kCageWindowRight, c.right);
        cells::set_w(0x15DD, c.camera);
        xr_cage_update_window();
        if (c.on) {
            EXPECT_EQ(obj::f(kCageLines + 3), 0x50);
            EXPECT_EQ(obj::f(kCageLines + 4), c.l);
            EXPECT_EQ(obj::f(kCageLines + 5), c.r);
            EXPECT_EQ(*direct_cell(0x69), 0x85);
            EXPECT_EQ(obj::f(kCageWindowOn), 0x85);
            EXPECT_EQ(*dma_reg(0x4320), 1);
            EXPECT_EQ(*dma_reg(0x4321), 0x26);
            EXPECT_EQ(*dma_reg(0x4322) | *dma_reg(0x4323) << 8, 0x1234);
        } else {
            EXPECT_EQ(*direct_cell(0x69), 0x81);
            EXPECT_EQ(obj::f(kCageWindowOn), 0);
            // Once: with the flag clear, the channel's bit is left alone.
            *direct_cell(0x69) = 0x85;
            xr_cage_update_window();
            EXPECT_EQ(*direct_cell(0x69), 0x85);
        }
    }
}

struct CageSeen {
    uint32_t slot = 0;
    int frame = 0, gone_on = 0;
};
CageSeen& cs() {
    static CageSeen s;
    return s;
}

class CageRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        cs() = CageSeen{};
        each_frame() = [] {
            CageSeen& s = cs();
            ++s.frame;
            if (s.gone_on == 0 && obj::at(s.slot, obj::kState) == 0) s.gone_on = s.frame;
        };
    }
};

struct BandCase {
    uint8_t riding;
    uint16_t x;
    uint8_t y_low;
    uint16_t x_after;
    uint8_t y_low_after;
    bool stopped;
};

class CageBandTest : public CageRunTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(CageBandTest, ThePlayerIsHeldInTheBandWhileTheLiftIsRidden) {
    static BandCase c;
    c = GetParam();
    test_program().arm = [] {
        stage_start();
        cage_records();
        cells::b(kLiftRiding) = c.riding;
        cells::set_w(kPlayerX, c.x);
        cells::set_w(kPlayerY, 0x0100 | c.y_low);
        cells::set_w(kPlayerVelY, 0x1234);
        cells::b(kPlayerVelYHigh) = 0xFF;
        cs().slot = place(kCageType, 1, 0, 0);
    };
    run_fresh(3);
    EXPECT_EQ(cells::w(kPlayerX), c.x_after);
    EXPECT_EQ(cells::w(kPlayerY), 0x0100 | c.y_low_after);  // the high byte untouched
    EXPECT_EQ(cells::w(kPlayerVelY) == 0 && cells::b(kPlayerVelYHigh) == 0, c.stopped);
}

INSTANTIATE_TEST_SUITE_P(Bounds, CageBandTest,
                         ::testing::Values(BandCase{2, 0x01F0, 0x80, 0x0200, 0x80, false},
                                           BandCase{2, 0x0200, 0x80, 0x0200, 0x80, false},  // at the bound
                                           BandCase{2, 0x0240, 0x80, 0x0240, 0x80, false},  // at bound + width
                                           BandCase{2, 0x0241, 0x80, 0x0240, 0x80, false},
                                           BandCase{2, 0x0220, 0x60, 0x0220, 0x60, true},   // on the line: held
                                           BandCase{2, 0x0220, 0x20, 0x0220, 0x60, true},
                                           BandCase{2, 0x0220, 0x61, 0x0220, 0x61, false},
                                           BandCase{1, 0x01F0, 0x20, 0x01F0, 0x20, false}));  // the other lift

// Shots in slots 1-5: the band (0x01FC, 0x0244], below line 0x60.
uint32_t* shot_slots() {
    static uint32_t slots[5];
    return slots;
}

TEST_F(CageRunTest, ShotsOutsideTheWiderBandOrAboveTheLineAreRemoved) {
    test_program().arm = [] {
        stage_start();
        cage_records();
        cells::b(kLiftRiding) = 2;
        cells::set_w(kPlayerX, 0x0220);
        cells::set_w(kPlayerY, 0x0180);
        const struct {
            uint16_t x, y;
        } shots[] = {{0x01FC, 0x80}, {0x01FD, 0x80}, {0x0244, 0x80}, {0x0245, 0x80}, {0x0220, 0x60}};
        // The shots' slots taken from the group A list and counted in their
        // type as the fire routine does, so that their release gives both back.
        for (int k = 1; k <= 5; ++k) {
            xr_alloc_group_a_slot();
            const uint32_t s = *reg_x.w;
            shot_slots()[k - 1] = s;
            ++cells::b(kTypeLiveCounts + 1);
            obj::at(s, obj::kState) = 1;
            obj::at(s, 1) = 200;  // asleep: no task of their own
            obj::at(s, obj::kType) = 1;
            obj::set_at_w(s, obj::kX, shots[k - 1].x);
            obj::set_at_w(s, obj::kY, shots[k - 1].y);
        }
        cs().slot = place(kCageType, 1, 0, 0);
    };
    run_fresh(3);
    const bool stays[] = {false, true, true, false, false};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(obj::at(shot_slots()[k - 1], obj::kState) != 0, stays[k - 1]) << k;
}

// Only the second lift's cage turns the background-3 window select off.
TEST_F(CageRunTest, BehindThePlayAreasLeftEdgeTheCageEnds) {
    for (const uint8_t variant : {0, 1}) {
        static uint8_t v;
        v = variant;
        cs() = CageSeen{};
        test_program().arm = [] {
            stage_start();
            cage_records();
            cells::set_w(kBorderLeft, 0x0261);
            cs().slot = place(kCageType, v, 0, 0);
        };
        run_fresh(4);
        EXPECT_EQ(cs().gone_on, 2) << int(variant);
        EXPECT_EQ(*direct_cell(0x60), variant == 0 ? 2 : 0) << int(variant);
    }
}

}  // namespace
}  // namespace morevant::test
