// The returning, homing and chain shots on our program image's tables (the
// data writer's, as the test disc carries it), in runs of the object pass:
// a returning shot flies its legs out and round, comes back to the player
// wherever the player stands and gives its slot back; a homing shot reaches
// a target on every side of it; the chain shot slows level, turns where its
// speed does and flies on at its start speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/morevant/program/shots/chain_shot.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/shots/shots_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kPlayerX = 0x045B, kPlayerY = 0x045E;
constexpr uint32_t kChainAnchored = 0x3C;

// A traced slot's position after each frame, in pixels (with the fraction),
// and (a chain shot's) its anchored mark and anchor.
struct Point {
    double x, y;
    uint8_t mark;
    uint16_t anchor;
};
std::vector<Point>& path() {
    static std::vector<Point> p;
    return p;
}

// Where the traced slot's object was when it was freed (its position words
// stay in the slot).
Point& freed_at() {
    static Point p;
    return p;
}

double x_of(uint32_t s) { return obj::at_w(s, obj::kX) + obj::at(s, obj::kPosX) / 256.0; }
double y_of(uint32_t s) { return obj::at_w(s, obj::kY) + obj::at(s, obj::kPosY) / 256.0; }

class OurShotFlightTest : public ShotRunTest {
protected:
    void SetUp() override {
        ShotRunTest::SetUp();
        path().clear();
    }
    void TearDown() override {
        path().clear();
        ShotRunTest::TearDown();
    }
    // After each frame: slot s's position while in use, the frame it became
    // free in.
    static void trace_path(uint32_t s) {
        shot_run().traced = s;
        shot_run().after_frame = [](int frame) {
            ShotRun& r = shot_run();
            if (state_of(r.traced) != 0) path().push_back({x_of(r.traced), y_of(r.traced), obj::at(r.traced, kChainAnchored),
                                                          obj::at_w(r.traced, kChainAnchor)});
            else if (r.freed_in == 0) r.freed_in = frame, freed_at() = {x_of(r.traced), y_of(r.traced), 0, 0};
        };
    }
    static void another_run() {
        next_run();
        path().clear();
    }
};

// Out 96 pixels in 24 frames (three legs of 8 at 4 pixels), up round to some
// 77 pixels above its start, then home one step a frame until the player
// catches it: 0 <= player + 12 - shot < 16 on both axes.
TEST_F(OurShotFlightTest, AReturningShotFliesOutRoundAndBackToThePlayerAndGivesItsSlotBack) {
    struct Case {
        uint8_t type, facing;
        int player_dx, player_dy;  // from the shot's start
    };
    static const Case* current;
    const Case cases[] = {
        {13, 0, 0, 0},   {13, 1, 0, 0},  {14, 0, 0, 0},  {14, 1, 0, 0},
        {13, 0, 0, 48},  {14, 1, 0, 48},  // the player below: the way back bends down
        {13, 0, -40, -120}, {14, 1, 40, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << " facing " << int{c.facing} << " player " << c.player_dx << ", "
                                        << c.player_dy);
        current = &c;
        another_run();
        shot_run().setup = [] {
            cells::set_w(kPlayerX, 0x200 + current->player_dx);
            cells::set_w(kPlayerY, 0x200 + current->player_dy);
            const uint32_t s = start_in_second_list(current->type, 0x200, 0x200);
            obj::at(s, obj::kDirection) = current->facing;
            obj::at(s, obj::kFacing) = current->facing;
            trace_path(s);
        };
        run(400, load_our_program_image);
        ASSERT_GT(shot_run().freed_in, 0) << "never caught";
        EXPECT_EQ(second_list_top(), 18) << "its slot back";
        ASSERT_GT(path().size(), 75u);
        const double out = c.facing == 0 ? 1 : -1;
        for (size_t f = 1; f <= 24; ++f) {
            EXPECT_NEAR((path()[f].x - path()[f - 1].x) * out, 4, 0.01) << "frame " << f;
            EXPECT_EQ(path()[f].y, 0x200) << "frame " << f;
        }
        double highest = 0x200;
        for (size_t f = 0; f <= 72; ++f) highest = std::min(highest, path()[f].y);
        EXPECT_NEAR(0x200 - highest, 77, 2) << "up round";
        // Every frame a step of about 4 pixels (a diagonal one is 4 along
        // each axis).
        for (size_t f = 2; f < path().size(); ++f) {
            const double step = std::hypot(path()[f].x - path()[f - 1].x, path()[f].y - path()[f - 1].y);
            EXPECT_NEAR(step, 4, 1.7) << "frame " << f;
        }
        // The way back from the end of the legs (frame 73) is near the
        // shortest: within a third of the straight way.
        const Point back = path()[72];
        const double straight = std::hypot(back.x - (0x200 + c.player_dx), back.y - (0x200 + c.player_dy));
        EXPECT_LE(shot_run().freed_in - 73.0, straight / 4 * 1.34 + 4) << "from " << straight << " pixels";
        const Point caught = freed_at();
        const int gap_x = 0x200 + c.player_dx + 12 - static_cast<int>(std::floor(caught.x));
        const int gap_y = 0x200 + c.player_dy + 12 - static_cast<int>(std::floor(caught.y));
        EXPECT_TRUE(gap_x >= 0 && gap_x < 16 && gap_y >= 0 && gap_y < 16) << gap_x << ", " << gap_y;
    }
}

// A target 80 pixels away in each of 16 directions, the shot starting to
// the right: it locks on and passes within 6 pixels of it, however far it
// has to turn.
TEST_F(OurShotFlightTest, AHomingShotReachesATargetOnEverySide) {
    static int side;
    for (side = 0; side < 16; ++side) {
        SCOPED_TRACE(side);
        another_run();
        shot_run().setup = [] {
            uint8_t type = 10;  // a type our never-a-target bytes let be a target
            while ((cells::rom_b(0, 0xBB30 + type) & 0x0F) != 0) ++type;
            const double a = 2 * 3.14159265358979323846 * side / 16;
            const uint32_t t = obj::slot(19);
            obj::at(t, obj::kState) = 1;
            obj::at(t, kObjSleepCount) = 0xFF;
            obj::at(t, obj::kType) = type;
            obj::at(t, obj::kDrawFlags) = 0x08;
            obj::set_at_w(t, obj::kX, static_cast<uint16_t>(std::lround(0x200 + 80 * std::cos(a))));
            obj::set_at_w(t, obj::kY, static_cast<uint16_t>(std::lround(0x200 + 80 * std::sin(a))));
            const uint32_t s = start_in_second_list(6, 0x200, 0x200);
            obj::at(s, obj::kParameter) = 0;
            trace_path(s);
        };
        run(200, load_our_program_image);
        const uint32_t t = obj::slot(19);
        double nearest = 1e9;
        for (const Point& p : path()) nearest = std::min(nearest, std::hypot(p.x - obj::at_w(t, obj::kX), p.y - obj::at_w(t, obj::kY)));
        EXPECT_LE(nearest, 6.0);
    }
}

// Over open ground: level all along; 3 pixels a frame losing 1/8 a frame
// until the speed turns (its 25th frame of flight, 34 pixels out), the
// anchor left there; a frame's wait, then 3 pixels a frame again until it
// leaves the view; all mirrored for a shot facing left.
TEST_F(OurShotFlightTest, TheChainShotSlowsLevelTurnsWhereItsSpeedDoesAndFliesOnAtItsStartSpeed) {
    static uint8_t facing;
    for (facing = 0; facing < 2; ++facing) {
        SCOPED_TRACE(int{facing});
        another_run();
        shot_run().view_right = 0x180;
        shot_run().setup = [] {
            const uint32_t s = start_in_second_list(4, 0x80, 0xB0);
            obj::at(s, obj::kDirection) = facing;
            obj::at(s, obj::kFacing) = facing;
            trace_path(s);
        };
        run(120, load_our_program_image);
        ASSERT_GT(shot_run().freed_in, 0) << "left the view";
        std::vector<double> dx;
        for (size_t f = 1; f < path().size(); ++f) {
            EXPECT_EQ(path()[f].y, 0xB0) << "frame " << f;
            double d = path()[f].x - path()[f - 1].x;
            if (d > 32768) d -= 65536;
            dx.push_back(d);
        }
        const double out = facing == 0 ? 1 : -1;
        std::vector<double> expected;
        for (int k = 1; k <= 25; ++k) expected.push_back(out * (0x300 - 0x20 * k) / 256.0);
        expected.push_back(0);  // the wait after the anchoring
        while (expected.size() < dx.size()) expected.push_back(out * 3);
        EXPECT_EQ(dx, expected);
        // Anchored in the 25th frame of flight, 34 pixels out.
        size_t anchored = 0;
        while (anchored < path().size() && path()[anchored].mark == 0) ++anchored;
        EXPECT_EQ(anchored, 25u);
        ASSERT_LT(anchored, path().size());
        EXPECT_EQ(path()[anchored].anchor, facing == 0 ? 0x80 + 34 : 0x80 - 35);  // 34.4 pixels out
    }
}

}  // namespace
}  // namespace morevant::test
