// The special attacks' shots on our program image's tables (the data
// writer's, as the test disc carries it): a spiral shot, put into an attack
// slot, steps its size in eighths of a pixel along 16 directions, stays
// within 64 pixels of its start through its script and then flies straight
// on at 5 pixels a frame; a guard circles the player at its radius entry in
// pixels, a 64th of the circle a frame. In runs of stage 0 through the
// special moves: each fan shot flies straight in its direction of 16 at 4 or
// 3 pixels a frame by its step set until it leaves the view; each looping
// shot loops in view along 16 directions at 4 pixels a frame and leaves
// flying back over the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/morevant/program/attacks/fan_attack.h"
#include "games/morevant/program/attacks/guards.h"
#include "games/morevant/program/attacks/loop_attack.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/attacks/spirals.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/tests/attacks/attack_run_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

using cells::b;

constexpr double kPi = 3.14159265358979323846;

// An attack slot's object after a frame: position in pixels (with the
// fraction), direction +0x11, state +0x0F, +0x2D and +0x2E, the scroll.
struct Seen {
    uint8_t state, type, parameter, direction, code, steps, size;
    double x, y;
    uint16_t scroll_x, scroll_y;
};
std::vector<Seen>& seen_of(int k) {
    static std::vector<Seen> v[kPoolEnd];
    return v[k];
}
void clear_seen() {
    for (uint32_t k = 0; k < kPoolEnd; ++k) seen_of(static_cast<int>(k)).clear();
}
void see_pool() {
    for (uint32_t k = kPoolFirst; k < kPoolEnd; ++k) {
        const uint32_t s = obj::slot(static_cast<int>(k));
        seen_of(static_cast<int>(k))
            .push_back({obj::at(s, obj::kState), obj::at(s, obj::kType), obj::at(s, obj::kParameter),
                        obj::at(s, obj::kDirection), obj::at(s, obj::kHitCode), obj::at(s, obj::kFallSpeed),
                        obj::at(s, 0x2E), obj::at_w(s, obj::kX) + obj::at(s, obj::kPosX) / 256.0,
                        obj::at_w(s, obj::kY) + obj::at(s, obj::kPosY) / 256.0, cells::w(0x15DD), cells::w(0x15E1)});
    }
}

// Frame f's move of a slot's object, from what the frames before and after
// showed.
struct Move {
    double dx, dy;
};
// A difference of pixel positions, the 16-bit words' wrap taken back.
double wrapped(double d) {
    while (d >= 32768) d -= 65536;
    while (d < -32768) d += 65536;
    return d;
}
Move move_at(const std::vector<Seen>& v, size_t f) { return {wrapped(v[f].x - v[f - 1].x), wrapped(v[f].y - v[f - 1].y)}; }

// A step of `speed` pixels at direction d of n (y down the screen); the
// table's steps are whole 256ths, a scaled one `scale` times that rounding.
void expect_step(const Move& m, double speed, int d, int n, const char* what, size_t f, double scale = 1) {
    const double a = 2 * kPi * d / n, within = 0.5 * scale / 256 + 0.005;
    EXPECT_NEAR(m.dx, speed * std::cos(a), within) << what << " frame " << f << " direction " << d;
    EXPECT_NEAR(m.dy, speed * std::sin(a), within) << what << " frame " << f << " direction " << d;
}

// One object put into attack slot 11 (state 12, the count lowered), run
// with the object pass every frame and the frame counter set to the frame's
// number.
struct Put {
    uint8_t type = 0, parameter = 0, facing = 0;
};
Put& put() {
    static Put p;
    return p;
}

class OurAttackObjectFlightTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        port_cells_clear();
        clear_seen();
        put() = {};
        test_program().bodies[0] = pass_every_frame;
        test_program().arm = [] {
            system_task_start(0, 0, 0);
            xr_init_object_slots();
            put_in_attack_slot(put().type, put().parameter, put().facing, 0x0180, 0x0100);
            cells::set_w(0x045B, 0x0180);
            cells::set_w(0x045E, 0x0100);
            b(0x14BA) = kGuardForm;
            b(0x14E7) = 1;
        };
        test_program().frame_work = [] {
            see_pool();
            b(0x02C3) = static_cast<uint8_t>(frames_run());
            if (frames_run() == 5 && put().type == kGuardType) obj::at(obj::slot(11), obj::kTimer) = 0x70;  // appeared
        };
    }
    void TearDown() override {
        port_cells_clear();
        clear_seen();
        TaskRunTest::TearDown();
    }
};

TEST_F(OurAttackObjectFlightTest, ASpiralStepsItsSizeInEighthsAlongSixteenDirectionsNearItsStartThenFliesOn) {
    for (uint8_t facing : {1, 0}) {
        SCOPED_TRACE(int{facing});
        frames_run() = 0;
        clear_seen();
        put().type = kSpiralType;
        put().facing = facing;
        run(160, load_our_program_image);
        const std::vector<Seen>& v = seen_of(11);
        // The flash's 4 frames, the set-up, then a step every frame: the size
        // entry (16 at first) in eighths of a pixel along the direction.
        size_t straight = 0;  // the first frame of the straight flight
        double farthest = 0;
        for (size_t f = 7; f < v.size(); ++f) {
            ASSERT_NE(v[f].state, 0) << "frame " << f << ": no view test here, it flies on";
            // (a turn comes before the frame's step)
            expect_step(move_at(v, f), v[f].size / 8.0, v[f].direction, 16, "spiral", f, v[f].size);
            if (straight == 0 && f > 8 && v[f].direction == v[f - 1].direction && v[f].size == 40 &&
                v[f - 1].size == 40 && f > 70)
                straight = f;
            if (straight == 0) farthest = std::max(farthest, std::hypot(v[f].x - 0x180, v[f].y - 0x100));
        }
        EXPECT_EQ(v[6].size, 16);
        EXPECT_EQ(v[6].direction, 4) << "down at first";
        EXPECT_LE(farthest, 64.0) << "the spiral keeps near its start";
        // The script's 72 frames over, straight on at 5 pixels a frame in the
        // direction fifteen turns on: 4 + 15 = 3 of 16 turning one way, 4 - 15
        // = 5 the other (mirrored about straight down).
        const uint8_t last = facing != 0 ? 3 : 5;
        EXPECT_EQ(v.back().direction, last);
        EXPECT_EQ(v.back().size, 40);
        for (size_t f = v.size() - 60; f < v.size(); ++f) expect_step(move_at(v, f), 5, last, 16, "straight", f, 40);
    }
}

TEST_F(OurAttackObjectFlightTest, AGuardCirclesThePlayerAtItsRadiusEntryInPixels) {
    put().type = kGuardType;
    run(120, load_our_program_image);
    const std::vector<Seen>& v = seen_of(11);
    int checked = 0;
    for (size_t f = 10; f < v.size(); ++f) {
        ASSERT_NE(v[f].state, 0);
        const double dx = v[f].x - 0x180, dy = v[f].y - (0x100 - 4);
        const double r = std::hypot(dx, dy);
        EXPECT_GE(r, 12 - 0.05) << "frame " << f;
        EXPECT_LE(r, 20 + 0.05) << "frame " << f;
        EXPECT_NEAR(r, std::round(r), 0.05) << "a whole radius entry, frame " << f;
        const double a0 = std::atan2(v[f - 1].y - (0x100 - 4), v[f - 1].x - 0x180), a1 = std::atan2(dy, dx);
        double turn = (a1 - a0) * 180 / kPi;
        if (turn < -180) turn += 360;
        EXPECT_NEAR(turn, 360.0 / 64, 0.5) << "a 64th of the circle a frame, frame " << f;
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

// Attack runs of stage 0 that see the attack pool after every frame.
class OurAttackRunFlightTest : public AttackRunTest {
protected:
    void SetUp() override {
        AttackRunTest::SetUp();
        clear_seen();
        poke() = [](int f) {
            attack_poke(f);
            see_pool();
        };
    }
    void TearDown() override {
        clear_seen();
        AttackRunTest::TearDown();
    }
    // The frames (indices into seen_of(k)) in which slot k holds its object
    // of `type` and parameter != 0 at work (set up), as runs from a first to
    // a last frame.
    struct Life {
        int slot;
        size_t first, last;
        bool freed;
    };
    static std::vector<Life> lives(uint8_t type, bool (*counts)(const Seen&)) {
        std::vector<Life> out;
        for (uint32_t k = kPoolFirst; k < kPoolEnd; ++k) {
            const std::vector<Seen>& v = seen_of(static_cast<int>(k));
            for (size_t f = 1; f < v.size(); ++f) {
                if (!(v[f].type == type && v[f].state != 0 && v[f].state != kObjFirstStart && counts(v[f]))) continue;
                size_t g = f;
                while (g + 1 < v.size() && v[g + 1].state != 0 && v[g + 1].type == type) ++g;
                out.push_back({static_cast<int>(k), f, g, g + 1 < v.size()});
                f = g;
            }
        }
        return out;
    }
};

// The view's box in screen pixels, with the margin the view flags give.
bool on_screen(const Seen& s, double margin) {
    const double x = wrapped(s.x - s.scroll_x), y = wrapped(s.y - s.scroll_y);
    return x >= -margin && x < 256 + margin && y >= -margin && y < 224 + margin;
}

TEST_F(OurAttackRunFlightTest, EachFanShotFliesStraightInItsDirectionAtItsSetsSpeedUntilItLeavesTheView) {
    attack_move() = xr_player_special_move_5;
    run(kAttackFrame + 160, load_our_program_image);
    const std::vector<Life> shots = lives(kFanType, [](const Seen& s) { return s.parameter != 0; });
    ASSERT_EQ(shots.size(), 8u);
    for (const Life& l : shots) {
        const std::vector<Seen>& v = seen_of(l.slot);
        const Seen& first = v[l.first];
        SCOPED_TRACE(testing::Message() << "direction " << int{first.direction} << " set " << int{first.steps});
        const double speed = first.steps == kFanStepSetSet ? 4 : 3;
        for (size_t f = l.first + 2; f <= l.last; ++f) expect_step(move_at(v, f), speed, first.direction, 16, "fan", f);
        EXPECT_TRUE(l.freed) << "left the view and was freed";
        EXPECT_TRUE(on_screen(v[l.first], 0)) << "made on screen";
        for (size_t f = l.first; f + 1 < l.last; ++f) EXPECT_TRUE(on_screen(v[f], 48)) << "frame " << f;
        EXPECT_FALSE(on_screen(v[l.last], -8)) << "freed once at the view's edge";
        // Frames alive: the way to the edge at its speed, give or take the
        // view's margin.
        EXPECT_GE(static_cast<double>(l.last - l.first) * speed, 16.0);
    }
}

TEST_F(OurAttackRunFlightTest, EachLoopingShotLoopsInViewAlongSixteenDirectionsAndLeavesBackOverThePlayer) {
    attack_move() = xr_player_special_move_1;
    run(kAttackFrame + 260, load_our_program_image);
    const std::vector<Life> shots = lives(kLoopType, [](const Seen&) { return true; });
    ASSERT_EQ(shots.size(), 8u);
    for (const Life& l : shots) {
        const std::vector<Seen>& v = seen_of(l.slot);
        SCOPED_TRACE(testing::Message() << "slot " << l.slot);
        const double start_x = v[l.first].x;
        int stepped = 0;
        for (size_t f = l.first + 1; f <= l.last; ++f) {
            if (v[f - 1].code >= 5 && v[f - 1].code <= 16) {
                expect_step(move_at(v, f), 4, v[f - 1].direction, 16, "loop", f);
                ++stepped;
            }
            if (v[f].code < 16) { EXPECT_TRUE(on_screen(v[f], 0)) << "looping in view, frame " << f; }
        }
        EXPECT_GT(stepped, 60);
        EXPECT_TRUE(l.freed) << "left the view in its last state";
        // It leaves flying back the way it came, beyond where it started.
        const Seen& out = v[l.last];
        EXPECT_EQ(out.code, 16);
        EXPECT_TRUE(out.direction == 8 || out.direction == 0) << int{out.direction};
        const double back = wrapped(out.direction == 8 ? start_x - out.x : out.x - start_x);
        EXPECT_GT(back, 0) << "past its start";
    }
}

}  // namespace
}  // namespace morevant::test
