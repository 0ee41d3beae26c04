// The surface lurker: the surface rule by phase (clamped to the line, the
// phase set once it is passed); through the object pass, its hidden wait of
// at least 255 passes, the drop 0x21 to the right and down to 0x0320, the
// rise to the line, a hit during the rise resuming the rise.
#include <gtest/gtest.h>

#include "games/morevant/program/enemies/ground/surface_lurker.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kLine = 0x0100;  // $009F = 0x0108

class LurkerSurfaceTest : public RuntimeTest {};

TEST_F(LurkerSurfaceTest, TheSurfaceRuleByPhase) {
    struct Case {
        uint8_t phase;
        uint16_t y;
        uint16_t want_y;
        uint8_t want_phase;
    } const cases[] = {{0, 0x0140, 0x0140, 0}, {0, 0x0100, kLine, 2}, {1, 0x00F0, kLine, 2}, {6, 0x00F0, kLine, 2},
                       {2, 0x0090, kLine, 2},  {3, 0x0200, kLine, 3}, {4, 0x00F0, 0x00F0, 4}, {5, 0x0101, kLine, 2}};
    use_slot(30);
    cells::set_w(kSurfaceLine, kLine + 8);
    for (const Case& c : cases) {
        obj::f(0x38) = c.phase;
        obj::set_w(obj::kY, c.y);
        xr_lurker_keep_on_surface();
        EXPECT_EQ(obj::w(obj::kY), c.want_y) << int{c.phase} << " " << c.y;
        EXPECT_EQ(obj::f(0x38), c.want_phase) << int{c.phase} << " " << c.y;
    }
}

struct LurkLook {
    int frame = 0;
    uint32_t slot = 0;
    int dropped_on = 0;
    uint16_t x_before = 0, x_after = 0;
    int hurt_on = 0;
    int surfaced_on = 0;
    int hidden_from = 0;       // from then on out of view
    int counted_before = -1;   // $1AEF the frame before it is out of view
};
LurkLook& ll() {
    static LurkLook l;
    return l;
}

void look() {
    LurkLook& l = ll();
    ++l.frame;
    const uint32_t s = l.slot;
    if (obj::at(s, obj::kState) == 0) return;
    if (l.hidden_from != 0 && l.frame >= l.hidden_from) {
        if (l.frame == l.hidden_from) l.counted_before = cells::b(0x1AEF);
        obj::at(s, obj::kRunFlags) &= 0xBF;
        return;
    }
    obj::at(s, obj::kRunFlags) |= 0x40;
    if (l.dropped_on == 0 && obj::at_w(s, obj::kY) == 0x0320) {
        l.dropped_on = l.frame;
        l.x_after = obj::at_w(s, obj::kX);
    }
    if (l.hurt_on != 0 && l.frame == l.hurt_on) {
        obj::at(s, obj::kHitPoints) = 1;
        obj::at(s, obj::kState) = 0x8C;
        obj::at(s, obj::kRunFlags) &= 0x7F;
    }
    if (l.surfaced_on == 0 && obj::at(s, 0x38) == 2) l.surfaced_on = l.frame;
}

class LurkerRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        ll() = LurkLook{};
        each_frame() = look;
    }
    // The surface line at 0x0100, the lurker's hit points (3) and its step
    // scripts; the player out of its range.
    static void lurker_tables() {
        stage_start();
        cells::set_w(kSurfaceLine, kLine + 8);
        cells::b(kHiddenHeight) = 0;
        rom_bytes(0, 0xA5FD + 15, {0x00, 0xFE, 0xFF});
        rom_byte(3, 0xF126 + 4 * kLurkerType, 3);
        for (uint8_t low : {0xC2, 0xCA, 0xA6}) step_script(0x21, low, 0x2400 + 0x10 * (low & 0x0F), {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0800);
    }
};

// Rising at 2 pixels a frame from 0x0320 to the line at 0x0100: 272 frames.
TEST_F(LurkerRunTest, ItWaitsHiddenDropsAndRisesToTheLineAHitResumingTheRise) {
    ll().hurt_on = 400;
    test_program().arm = [] {
        lurker_tables();
        step_script(0x21, 0xAA, 0x2480, {3, 0x70});
        ll().x_before = 0x0200;
        ll().slot = place(kLurkerType, 0, 0x0200, 0x0000);
    };
    run_fresh(700);
    const LurkLook& l = ll();
    EXPECT_GE(l.dropped_on, 256) << "at least 255 passes hidden";
    EXPECT_EQ(l.x_after, l.x_before + 0x21);
    ASSERT_NE(l.surfaced_on, 0);
    // The drop, 64 frames out of sight, 272 frames of rising, and the hurt
    // script's frames in between.
    EXPECT_GE(l.surfaced_on - l.dropped_on, 64 + 272);
    EXPECT_EQ(obj::at_w(l.slot, obj::kY), kLine) << "standing on the line";
    EXPECT_EQ(obj::at(l.slot, obj::kHitPoints), 1);
}

// A lurker placed by the stage's list is counted once, by the placement,
// in its type's cell, which is also the block formations' count ($1AEF):
// once it has left the view and gone, the cell is back at 0, so it holds no
// later formation back.
TEST_F(LurkerRunTest, APlacedLurkerIsCountedOnceAndItsEndBringsTheFormationsCountBack) {
    ll().hidden_from = 650;  // standing on the line since frame 600 or so
    test_program().arm = [] {
        lurker_tables();
        ll().slot = place_listed(kLurkerType, 0, 0x0200, 0x0000);
    };
    run_fresh(660);
    EXPECT_NE(ll().surfaced_on, 0);
    EXPECT_EQ(ll().counted_before, 1) << "counted once while it lives";
    EXPECT_EQ(obj::at(ll().slot, obj::kState), 0) << "out of view, gone";
    EXPECT_EQ(cells::b(0x1AEF), 0);
}

}  // namespace
}  // namespace morevant::test
