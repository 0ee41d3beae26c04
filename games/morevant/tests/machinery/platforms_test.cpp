// The platform (type 0xA3): its ride test (a player from below pushed down
// and not riding, one on the top riding at any x in the box, one landing in
// the upper half only within w - 2), the carry in x (a player carried past
// the edge losing its x speed), the shuttle's legs of 128 then 256 frames
// with 40 frames of rest, the falling platform holding the player above
// 0x04E0 and ending off screen, the conveyor moving only the player.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/machinery/platforms.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX = 0x0300, kY = 0x0200;

// Size 0: w 16, h 8; speeds: entry 0 x +0x0080 a frame, entry 1 -0x0080
// (the speed's third byte is its word's high byte: below a pixel a frame).
void platform_tables() {
    rom_bytes(0, kPlatformSizes, {16, 8, 24, 12});
    rom_words(0, kPlatformSpeeds, {0x0080, 0xFF80});
    rom_bytes(0, kPlatformScripts, {0x40, 0x22, 0x40, 0x22});
    rom_bytes(0, 0xA5FD + 0x3F, {0x00, 0x01, 0x00});
}

class PlatformRoutineTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        platform_tables();
        use_slot(25);
        obj::f(obj::kType) = kPlatformType;
        obj::f(obj::kParameter) = 0;
        obj::f(obj::kRunFlags) = 0x40;
        obj::set_w(obj::kX, kX);
        obj::set_w(obj::kY, kY);
        obj::f(kPlatformHalfWidth) = 16;
        obj::f(kPlatformHalfHeight) = 8;
        obj::set_w(kPlatformInnerHalf, 14);
        obj::set_w(kPlatformInnerWidth, 28);
        obj::set_l(obj::kVelX, 0x000080);
    }
};

TEST_F(PlatformRoutineTest, TheRideTestByWhereThePlayerIs) {
    const struct {
        int dx, dy;
        int y_after;  // from the platform's y
        bool rides;
    } cases[] = {
        {0, 3, 7, false},     // below the middle: pushed down to y + h - 1
        {0, -7, -7, true},    // on the top
        {15, -7, -7, true},   // on the top, near the edge: no narrower test
        {10, -3, -7, true},   // landing in the upper half within w - 2
        {15, -3, -3, false},  // within w but not w - 2
        {16, -7, -7, true},   // the box's right edge is in it
        {-16, -7, -7, false}, // its left edge is not (the player's -7 untouched)
        {0, -8, -7, true},    // the box's top line: set on the top
        {0, -9, -9, false},   // above the box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        cells::set_w(kPlayerX, static_cast<uint16_t>(kX + c.dx));
        cells::set_w(kPlayerY, static_cast<uint16_t>(kY + c.dy));
        cells::set_w(kPlayerVelY, 0xFF00);
        xr_obj_platform_ride_test_fresh();
        EXPECT_EQ(cells::w(kPlayerY), static_cast<uint16_t>(kY + c.y_after));
        EXPECT_EQ(obj::f(kPlatformRides), c.rides ? 1 : 0);
        if (c.dy == 3) { EXPECT_EQ(cells::w(kPlayerVelY), 0x0080); }
    }
}

TEST_F(PlatformRoutineTest, TheCarryInXAndTheEdge) {
    obj::f(kPlatformRides) = 1;
    cells::set_l(0x045A, static_cast<uint32_t>(kX) << 8);
    cells::set_w(0x0452, 0x1234);
    cells::b(kPlayerSupports) = 0;
    xr_obj_platform_carry_player_x();
    EXPECT_EQ(cells::l(0x045A) & 0xFFFFFF, (static_cast<uint32_t>(kX) << 8) + 0x80);
    EXPECT_EQ(cells::b(kPlayerSupports), 1);
    EXPECT_EQ(cells::w(0x0452), 0x1234);
    // Carried to the edge: the x speed's two low bytes cleared.
    cells::set_l(0x045A, static_cast<uint32_t>(kX - 17) << 8);
    xr_obj_platform_carry_player_x();
    EXPECT_EQ(cells::w(0x0452), 0x0000);
    EXPECT_EQ(cells::b(kPlayerSupports), 1);
}

struct PlatSeen {
    int frame = 0;
    uint32_t slot = 0;
    int gone_on = 0;
    std::vector<uint16_t> ys, pys, pxs;
    bool keep_in_view = true;
    void (*each)() = nullptr;
};
PlatSeen& pl() {
    static PlatSeen s;
    return s;
}

void look() {
    PlatSeen& s = pl();
    ++s.frame;
    if (s.each != nullptr) s.each();
    if (obj::at(s.slot, obj::kState) == 0) {
        if (s.gone_on == 0) s.gone_on = s.frame;
        return;
    }
    if (s.keep_in_view) obj::at(s.slot, obj::kRunFlags) |= 0x40;
    s.ys.push_back(obj::at_w(s.slot, obj::kY));
    s.pys.push_back(cells::w(kPlayerY));
    s.pxs.push_back(cells::w(kPlayerX));
}

class PlatformRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        pl() = PlatSeen{};
        each_frame() = look;
    }
    static void platform_at(uint8_t parameter, uint16_t player_dy) {
        stage_start();
        platform_tables();
        cells::set_w(kBorderRight, 0x0F00);  // a stage of 16 blocks: its right edge at 0x1000
        step_script(0x22, 0x40, 0x2400, {8});
        cells::set_w(0x14D8, 0);
        cells::set_w(kPlayerX, kX);
        cells::set_w(kPlayerY, static_cast<uint16_t>(kY + player_dy));
        pl().slot = place(kPlatformType, parameter, kX, kY);
    }
};

// The right border: a conveyor and a shuttle on the stage stay; placed past
// its right edge (x 0x1000 of a 16-block stage) they are released by their
// frame handler in their first frame.
TEST_F(PlatformRunTest, PlatformsStayOnTheStageAndGoPastItsRightEdge) {
    struct Case {
        uint8_t parameter;
        uint16_t x;
        bool stays;
    };
    static Case g_case;
    for (const Case& c : {Case{0, 0x0FF0, true}, Case{4, 0x0FF0, true}, Case{0, 0x1000, false}, Case{4, 0x1040, false}}) {
        g_case = c;
        test_program().arm = [] {
            platform_at(g_case.parameter, 0x100);
            obj::set_at_w(pl().slot, obj::kX, g_case.x);
        };
        run_fresh(10);
        EXPECT_EQ(pl().gone_on == 0, c.stays) << "parameter " << int{c.parameter} << " x " << c.x;
        if (!c.stays) { EXPECT_EQ(pl().gone_on, 1) << "parameter " << int{c.parameter}; }
        TearDown();
        SetUp();
    }
}

// The player away: the legs by the y moves (a pixel a frame).
TEST_F(PlatformRunTest, TheShuttlesLegsAre128Then256FramesWith40FramesOfRest) {
    test_program().arm = [] { platform_at(4, 0x100); };
    run_fresh(1 + 128 + 40 + 256 + 40 + 20);
    const PlatSeen& s = pl();
    // Frames 2-129 the first leg down, 130-169 rest, 170-425 back up.
    const auto y = [&s](int frame) { return static_cast<int>(s.ys[static_cast<size_t>(frame - 1)]); };
    EXPECT_EQ(y(1), kY);
    EXPECT_EQ(y(129), kY + 128);
    EXPECT_EQ(y(169), kY + 128);
    EXPECT_EQ(y(170), kY + 127);
    EXPECT_EQ(y(425), kY + 128 - 256);
    EXPECT_EQ(y(465), kY + 128 - 256);
    EXPECT_EQ(y(466), kY + 128 - 255);
}

// Without an x speed (one moves the player off its top in time).
TEST_F(PlatformRunTest, AShuttleCarriesThePlayerOnItsTop) {
    test_program().arm = [] {
        platform_at(4, static_cast<uint16_t>(-7));
        rom_words(0, kPlatformSpeeds, {0, 0});
    };
    run_fresh(60);
    const PlatSeen& s = pl();
    for (size_t i = 2; i < s.ys.size(); ++i) EXPECT_EQ(s.pys[i], s.ys[i] - 7) << i;
    EXPECT_EQ(s.ys.back(), kY + 59);
}

TEST_F(PlatformRunTest, AFallingPlatformHoldsThePlayerAbove0x04E0AndEndsOffScreen) {
    test_program().arm = [] {
        platform_at(8, static_cast<uint16_t>(-7));
        obj::set_at_w(pl().slot, obj::kY, 0x04C0);
        cells::set_w(kPlayerY, 0x04C0 - 7);
        pl().each = [] {
            if (pl().frame == 80) pl().keep_in_view = false, obj::at(pl().slot, obj::kRunFlags) &= 0xBF;
        };
    };
    run_fresh(90);
    const PlatSeen& s = pl();
    EXPECT_GT(s.ys[70], 0x0500);
    for (uint16_t py : s.pys) EXPECT_LE(py, kPlatformFloor);
    EXPECT_EQ(s.pys[70], kPlatformFloor);
    EXPECT_EQ(s.gone_on, 81);
}

TEST_F(PlatformRunTest, AConveyorMovesOnlyThePlayer) {
    test_program().arm = [] {
        platform_at(0, static_cast<uint16_t>(-7));
        cells::set_l(0x045A, static_cast<uint32_t>(kX) << 8);
    };
    run_fresh(9);
    const PlatSeen& s = pl();
    EXPECT_EQ(s.ys.back(), kY);
    // Eight frames of 0x80: 4 pixels.
    EXPECT_EQ(s.pxs.back(), kX + 4);
}

}  // namespace
}  // namespace morevant::test
