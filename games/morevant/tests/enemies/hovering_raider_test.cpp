// The hovering raider through the object pass: perched out of view it does
// nothing even with the player beside it; in view with the player near it
// takes off, climbs and hovers; past its scroll limit it leaves and is
// deleted once out of view; it dives to the player's height, resumes its
// hover after a hit, and on the ground patrols, stands and rushes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/program/enemies/enemy_shots.h"
#include "games/morevant/program/enemies/flyers/hovering_raider.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct RaidLook {
    int frame = 0;
    uint32_t slot = 0;
    bool visible = true;
    int hide_on = 0;
    std::vector<uint8_t> states;
    // The dive's plan as its first frame shows it: frames and x speed.
    uint8_t dive_frames = 0;
    uint16_t dive_speed = 0xFFFF;
    // A hit on this frame, leaving these hit points; the counter around it.
    int hit_on = 0;
    uint8_t hit_points = 0;
    uint8_t count_before_hit = 0, count_after_hit = 0, state_after_hit = 0, hurt_after_hit = 0;
};
RaidLook& rl() {
    static RaidLook l;
    return l;
}

void look() {
    RaidLook& l = rl();
    ++l.frame;
    if (l.hide_on != 0 && l.frame >= l.hide_on) l.visible = false;
    const uint32_t s = l.slot;
    if (obj::at(s, obj::kState) == 0) return;
    if (l.visible) {
        obj::at(s, obj::kRunFlags) |= 0x40;
    } else {
        obj::at(s, obj::kRunFlags) &= 0xBF;
    }
    const uint8_t state = obj::at(s, 0x39);
    if (l.states.empty() || l.states.back() != state) {
        l.states.push_back(state);
        if (state == 12) {
            l.dive_frames = obj::at(s, 0x3B);
            l.dive_speed = obj::at_w(s, 0x17);
        }
    }
    if (l.hit_on != 0 && l.frame == l.hit_on) {
        l.count_before_hit = obj::at(s, 0x3B);
        obj::at(s, obj::kHitPoints) = l.hit_points;
        obj::at(s, obj::kState) = 0x8C;
    }
    if (l.hit_on != 0 && l.frame == l.hit_on + 2) {
        l.count_after_hit = obj::at(s, 0x3B);
        l.state_after_hit = obj::at(s, 0x39);
        l.hurt_after_hit = obj::at(s, 0x31);
    }
}

class RaiderRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        rl() = RaidLook{};
        each_frame() = look;
    }
    static void raider_tables(uint16_t limit) {
        stage_start();
        cells::b(kRaidersAllowed) = 1;
        rom_word(0, kRaiderLimits, limit);
        rom_word(0, 0xA88E + 26, 0x0040);
        for (uint32_t r = 0; r < 16; ++r) rom_byte(0, kRaiderHoverPicks + r, 0);
        rom_byte(0, kRaiderHovers, 200);
        for (uint8_t low : {0xE4, 0xAC}) step_script(0x21, low, 0x2400 + low, {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0210);
        obj::set_at_w(obj::slot(0), obj::kY, 0x0100);
        rl().slot = place(kRaiderType, 0, 0x0200, 0x0100);
    }
    // The raider's hover of `hover` frames ends in the dive (no shot, no
    // arc): its masks are 0.
    static void dive_tables(uint8_t hover) {
        raider_tables(0xFFFF);
        rom_byte(0, kRaiderHovers, hover);
        for (uint32_t i = 0; i < 4; ++i) rom_byte(0, kRaiderShotMasks + i, 0);
        for (uint32_t i = 0; i < 2; ++i) rom_byte(0, kRaiderArcMasks + i, 0);
        for (uint8_t low : {0xB0, 0xA6, 0xB2, 0xE2}) step_script(0x21, low, 0x2400 + low, {0x20});
    }
};

TEST_F(RaiderRunTest, PerchedOutOfViewItWaits) {
    rl().visible = false;
    test_program().arm = [] { raider_tables(0xFFFF); };
    run_fresh(30);
    EXPECT_EQ(rl().states, (std::vector<uint8_t>{0}));
}

TEST_F(RaiderRunTest, InViewWithThePlayerNearItTakesOffClimbsAndHovers) {
    test_program().arm = [] { raider_tables(0xFFFF); };
    run_fresh(40);
    EXPECT_EQ(rl().states, (std::vector<uint8_t>{0, 2, 4, 8}));
}

TEST_F(RaiderRunTest, PastItsScrollLimitItLeavesAndIsDeletedOutOfView) {
    rl().hide_on = 20;
    test_program().arm = [] {
        raider_tables(0x0100);
        cells::set_w(0x15DD, 0x0100);
    };
    run_fresh(25);
    EXPECT_EQ(obj::at(rl().slot, obj::kState), 0);
    EXPECT_EQ(rl().states.size(), 1u) << "it left from its first check";
}

// The dive after a hover: with the player more than 16 pixels below, the
// frames n are the first with 28 n (n + 1) / 256 at least the drop from
// its y + 16 down to the player's y, the x speed the distance over n, never
// above 4; a player less than 16 below sends it climbing again.
TEST_F(RaiderRunTest, TheDiveReachesThePlayersHeightWithASpeedOfAtMostFour) {
    struct Case {
        int16_t below;  // the player's y under the raider's after the climb
        int16_t dx;     // the player's x right of the raider's
        uint8_t frames;
        uint16_t speed;
        std::vector<uint8_t> states;
    };
    const std::vector<uint8_t> dive{0, 2, 4, 8, 12, 14, 20};
    for (const Case& c : {Case{16 + 49, 42, 21, 2, dive}, Case{16 + 49, 0x200, 21, 4, dive},
                          Case{16 + 49, 0, 21, 0, dive}, Case{15, 42, 0, 0xFFFF, {0, 2, 4, 8, 4, 8}}}) {
        SCOPED_TRACE(c.below);
        SCOPED_TRACE(c.dx);
        rl() = RaidLook{};
        static Case now;
        now = c;
        test_program().arm = [] {
            dive_tables(5);
        };
        each_frame() = [] {
            // The player's place follows the raider until the dive's plan
            // (beside the perch, then dx off once it has taken off).
            const uint8_t state = obj::at(rl().slot, 0x39);
            if (state < 8) {
                const int16_t dx = state == 0 ? 0 : now.dx;
                cells::set_w(0x045E, static_cast<uint16_t>(obj::at_w(rl().slot, obj::kY) + now.below));
                cells::set_w(0x045B, static_cast<uint16_t>(obj::at_w(rl().slot, obj::kX) + dx));
                obj::set_at_w(obj::slot(0), obj::kY, cells::w(0x045E));
                obj::set_at_w(obj::slot(0), obj::kX, cells::w(0x045B));
            }
            look();
        };
        run_fresh(c.speed == 0xFFFF ? 40 : 100);
        EXPECT_EQ(rl().states, c.states);
        if (c.speed != 0xFFFF) {
            EXPECT_EQ(rl().dive_frames, c.frames);
            EXPECT_EQ(rl().dive_speed, c.speed);
        }
    }
}

// A hit that leaves hit points during the hover shows the hurt animation
// and resumes the hover's loop with its counter where it was; the lethal
// hit ends its life (it turns into its pop).
TEST_F(RaiderRunTest, AHitLeavingHitPointsResumesTheHoverTheLethalOneEndsIt) {
    rl().hit_on = 30;
    rl().hit_points = 1;
    test_program().arm = [] { dive_tables(200); };
    run_fresh(34);
    EXPECT_EQ(rl().state_after_hit, 8);
    EXPECT_EQ(rl().hurt_after_hit, 1);
    EXPECT_EQ(rl().count_after_hit, rl().count_before_hit - 1) << "one frame of the hover counted after the hit frame";
    EXPECT_NE(obj::at(rl().slot, obj::kState), 0);

    rl() = RaidLook{};
    rl().hit_on = 30;
    rl().hit_points = 0;
    run_fresh(34);
    EXPECT_EQ(rl().hurt_after_hit, 0) << "no hurt animation";
    const uint8_t count = obj::at(rl().slot, 0x3B);
    run(20);
    EXPECT_NE(obj::at(rl().slot, 0x3B), static_cast<uint8_t>(count - 20)) << "the hover does not go on";
}

// On the ground: after the dive, the rise and the long hover it descends a
// pixel a frame onto the ground, patrols (a pixel a frame, turning whenever
// it is outside its anchor, 20 left of the landing, to anchor + 39), stands,
// and with every ground action a rush it runs at the player at 2 pixels a
// frame until it is more than 80 past, then patrols again.
struct GroundLook {
    uint16_t landing_x = 0, patrol_low = 0xFFFF, patrol_high = 0;
    uint16_t rush_end_x = 0, player_x = 0;
    bool grounded = false, rushed = false;
};
GroundLook& gl() {
    static GroundLook l;
    return l;
}

TEST_F(RaiderRunTest, OnTheGroundItPatrolsItsStretchStandsAndRushesPastThePlayer) {
    gl() = GroundLook{};
    test_program().arm = [] {
        dive_tables(5);
        rom_bytes(0, 0xA5FD + 54, {0x00, 0x01, 0x00});  // the descent
        rom_bytes(0, 0xA561 + 78, {0x00, 0x01, 0x00});  // the patrol
        rom_bytes(0, 0xA561 + 84, {0x00, 0x02, 0x00});  // the rush
        for (uint32_t r = 0; r < 16; ++r) {
            rom_byte(0, kRaiderPatrols + r, 60);
            rom_byte(0, kRaiderStands + r, 5);
        }
        for (uint32_t i = 0; i < 0x40; ++i) rom_byte(0, kRaiderGroundActions + i, 3);
    };
    each_frame() = [] {
        const uint32_t s = rl().slot;
        const uint8_t state = obj::at(s, 0x39);
        GroundLook& g = gl();
        if (state < 8) {
            cells::set_w(0x045E, static_cast<uint16_t>(obj::at_w(s, obj::kY) + 16 + 49));
            cells::set_w(0x045B, obj::at_w(s, obj::kX));
        }
        if (state == 22 && !g.grounded) {
            g.grounded = true;
            ground_from_y(static_cast<uint16_t>((obj::at_w(s, obj::kY) + 16) & 0xFFF0));
        }
        if (state == 24 && g.landing_x == 0) {
            g.landing_x = static_cast<uint16_t>(obj::at_w(s, 0x1A) + 20);
            // The player 100 to the right, on the ground.
            g.player_x = static_cast<uint16_t>(g.landing_x + 100);
            cells::set_w(0x045B, g.player_x);
            cells::set_w(0x045E, obj::at_w(s, obj::kY));
        }
        if (state == 24 && g.rushed && g.rush_end_x == 0) g.rush_end_x = obj::at_w(s, obj::kX);
        if (state == 24 && !g.rushed) {
            g.patrol_low = std::min(g.patrol_low, obj::at_w(s, obj::kX));
            g.patrol_high = std::max(g.patrol_high, obj::at_w(s, obj::kX));
        }
        if (state == 32) g.rushed = true;
        obj::set_at_w(obj::slot(0), obj::kX, cells::w(0x045B));
        obj::set_at_w(obj::slot(0), obj::kY, cells::w(0x045E));
        look();
    };
    run_fresh(700);
    const GroundLook& g = gl();
    const std::vector<uint8_t> want{0, 2, 4, 8, 12, 14, 20, 22, 24, 26, 32, 24};
    ASSERT_GE(rl().states.size(), want.size());
    EXPECT_EQ(std::vector<uint8_t>(rl().states.begin(), rl().states.begin() + static_cast<long>(want.size())), want);
    EXPECT_GE(g.patrol_low, static_cast<uint16_t>(g.landing_x - 20 - 1)) << "a turn's step below the anchor at most";
    EXPECT_LE(g.patrol_high, static_cast<uint16_t>(g.landing_x - 20 + 40)) << "a turn's step past anchor + 39 at most";
    EXPECT_GE(g.patrol_high - g.patrol_low, 39) << "60 frames of patrol reach both ends of the stretch";
    EXPECT_GT(g.rush_end_x, static_cast<uint16_t>(g.player_x + 80));
    EXPECT_LE(g.rush_end_x, static_cast<uint16_t>(g.player_x + 80 + 2)) << "it stops as soon as it is past";
}

}  // namespace
}  // namespace morevant::test
