// The knock-down: the bounce rule's table of landing speeds, the fall with a
// life left (bounce, lie, life lost, back through the ready pose with 180
// frames of protection), the last fall with neither vitality nor lives
// (slower, ending where it lands, to the record's leaving), getting up on a
// mash, the stage time it leaves, the trap it breaks and the kept motion.
#include <gtest/gtest.h>

#include <tuple>

#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/player_knockdown.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/players/players_fixture.h"

namespace tallowmere_test {
namespace {

using PlayerKnockdown = PlayersTest;

TEST_F(PlayerKnockdown, ALandingBouncesAtItsSpeedLessThreeEightyFourAboveOneTwentyEight) {
    struct Case {
        int landing, bounce;
    };
    const Case kCases[] = {{1024, 640}, {512, 0}, {513, 129}, {600, 216}, {1400, 1016},
                           {2000, 848}, {1100, 716}, {300, 0}, {130, 0}};
    for (const Case& c : kCases) {
        const uint32_t p = player(0, 2);
        mode(p, 4, 12, 2, 2);
        set_pw(p, pl::kXPixel, 200);  // inside the screen's window
        set_pl(p, pl::kY, 1);
        set_pw(p, pl::kVy, static_cast<uint16_t>(-c.landing));
        set_pw(p, pl::kAy, 0);
        set_pw(p, pl::kVx, static_cast<uint16_t>(-200));
        set_pw(p, pl::kAx, 8);
        sounds();
        effects_keep();
        frame();
        EXPECT_EQ(pws(p, pl::kVy), c.bounce) << "landing at " << c.landing;
        EXPECT_EQ(pws(p, pl::kAy), c.bounce != 0 ? -64 : 0) << "landing at " << c.landing;
        EXPECT_EQ(plong(p, pl::kY), 0u);
        EXPECT_EQ(sounds(), std::vector<int>{47});
        EXPECT_EQ(effects_made(24), 1);  // the dust
        EXPECT_EQ(pws(p, pl::kVx), -192);            // still sliding against +8
    }
}

TEST_F(PlayerKnockdown, WithALifeLeftThePlayerBouncesLiesLosesItAndComesBackProtected) {
    const uint32_t p = player(0, 2);
    set_pb(p, pl::kLives, 1);
    set_pw(p, pl::kVitality, 0);
    mode(p, 4, 12);
    set_pw(p, pl::kXPixel, 200);
    sounds();
    frame();
    EXPECT_EQ(pws(p, pl::kVy), 1024);
    EXPECT_EQ(pws(p, pl::kAy), -40);
    EXPECT_EQ(pws(p, pl::kVx), -256);
    EXPECT_EQ(sounds(), std::vector<int>{50});
    bool bounced = false, lay = false;
    ASSERT_GT(frames_until(
                  [&] {
                      bounced |= pb(p, pl::kSubState) == 2 && pws(p, pl::kVy) > 0;
                      lay |= pb(p, pl::kSubState) == 3;
                      return pb(p, pl::kSubMode) == 16;
                  },
                  600),
              0);
    EXPECT_TRUE(bounced);
    EXPECT_TRUE(lay);
    effects_keep();
    frame();
    EXPECT_EQ(pb(p, pl::kLives), 0);
    EXPECT_EQ(mode_of(p), (std::vector<int>{4, 16, 4, 0}));
    EXPECT_EQ(effects_made(0), 1);  // the revival flash
    ASSERT_GT(frames_until([&] { return pb(p, pl::kMode) == 0; }, 200), 0);
    EXPECT_EQ(mode_of(p), (std::vector<int>{0, 4, 2, 0}));
    EXPECT_EQ(pw(p, pl::kVitality), pw(p, pl::kMaxVitality));
    EXPECT_GT(pw(p, pl::kVitality), 0);
    ASSERT_GT(frames_until([&] { return pb(p, pl::kMode) == 2; }, 200), 0);
    EXPECT_EQ(pb(p, pl::kProtect), 180);
    EXPECT_EQ(pb(p, pl::kActive), 1);
}

TEST_F(PlayerKnockdown, WithNoLifeLeftTheFallIsSlowerEndsWhereItLandsAndTheRecordLeaves) {
    const uint32_t p = player(1, 4);
    set_pb(p, pl::kLives, 0);
    set_pw(p, pl::kVitality, 0);
    a5_wl(0x9400 + 0x100 + pr::kScore, 0x00012340);
    mode(p, 4, 12);
    frame();
    EXPECT_EQ(pws(p, pl::kAy), -22);
    obj_pool_init_g();  // the remains take a list-G slot
    effects_keep();
    ASSERT_GT(frames_until([&] { return pb(p, pl::kState) == 6; }, 600), 0);
    EXPECT_EQ(pb(p, pl::kSubState), 3);
    EXPECT_GE(effects_made(8), 8);  // the rising sparkles
    EXPECT_EQ(effects_made(24), 0); // no bounce: it ends where it first lands
    frame();
    EXPECT_EQ(mode_of(p), (std::vector<int>{4, 16, 0, 0}));
    frame();
    EXPECT_EQ(mode_of(p), (std::vector<int>{4, 16, 2, 0}));
    // Eight frames, shown on the odd counts, then the remains.
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        frame();
        shown.push_back(pb(p, pl::kVisible));
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(pb(p, pl::kMode), 6);
    // The remains: one orb of kind 0 or 1 lying in list G.
    int orbs = 0;
    for (int i = 0; i < 10; ++i) {
        const uint32_t g = a5_address(static_cast<uint16_t>(kListGSlots + 128 * i));
        if (obj_b(g, obj::active) != 0 && obj_w(g, obj::type) == 0 && obj_b(g, 54) <= 1) ++orbs;
    }
    EXPECT_EQ(orbs, 1);
    frame();  // the runner takes the record out of play, to the continue
    EXPECT_EQ(pb(p, pl::kActive), 0);
    EXPECT_EQ(pb(p, pl::kJoinState), 8);
    EXPECT_EQ(a5_rl(0x9400 + 0x100 + pr::kScore), 0x00012340u);
    frame();
    EXPECT_EQ(pb(p, pl::kJoinState), 8);  // no longer stepped
}

TEST_F(PlayerKnockdown, ALyingPlayerGetsUpOnTheFrameAfterAMash) {
    const uint32_t p = player(0, 2);
    mode(p, 4, 12, 2, 3);
    set_pb(p, pl::kTimer, 70);
    frames(10);
    EXPECT_EQ(mode_of(p), (std::vector<int>{4, 12, 2, 3}));
    input(0, kInPush1, 0);
    frame();
    EXPECT_EQ(pb(p, pl::kMashCount), 1);
    EXPECT_EQ(mode_of(p), (std::vector<int>{4, 12, 2, 3}));
    input(0, kInPush1, kInPush1);
    frame();
    EXPECT_EQ(mode_of(p), (std::vector<int>{4, 12, 4, 4}));
    ASSERT_GT(frames_until([&] { return pb(p, pl::kMode) == 2; }, 100), 0);
    EXPECT_EQ(pb(p, pl::kProtect), 100);
    // Without a mash the player lies 70 frames.
    const uint32_t q = player(1, 2);
    mode(q, 4, 12, 2, 3);
    set_pb(q, pl::kTimer, 70);
    EXPECT_EQ(frames_until([&] { return pb(q, pl::kState) == 4; }, 100), 70);
}

TEST_F(PlayerKnockdown, OutOfVitalityTheStageTimeIsRestoredOrRaisedToThirty) {
    // With the time gone the count falls back to the kept count (45 here);
    // with time left it is raised to 30, which becomes the kept count too.
    uint8_t* timer = image_ptr(kImageStageTimer);
    for (const auto& [time, count, kept] : {std::tuple{0, 45, 45}, std::tuple{12, 30, 30}, std::tuple{40, 40, 45}}) {
        time_left(uint8_t(time));
        timer[stage_timer::restore] = 45;
        timer[stage_timer::released] = 1;
        const uint32_t p = player(0, 2);
        mode(p, 4, 12, 6, 3);
        set_pb(p, pl::kFallFlags, 0x83);
        M68kRegs.D0 = 0;
        frame();
        EXPECT_EQ(mode_of(p), (std::vector<int>{4, 16, 0, 0}));
        EXPECT_EQ(pb(p, pl::kFallFlags), 0);
        EXPECT_EQ(timer[stage_timer::count], count) << "time " << time;
        EXPECT_EQ(timer[stage_timer::restore], kept) << "time " << time;
        EXPECT_EQ(timer[stage_timer::released], time == 40 ? 1 : 0) << "time " << time;
    }
}

TEST_F(PlayerKnockdown, AKnockDownBreaksARunningTrapAndMayKeepItsMotion) {
    const uint32_t p = player(0, 2);
    mode(p, 4, 12);
    set_pw(p, pl::kTrapTimer, 40);
    effects_keep();
    frame();
    EXPECT_EQ(pw(p, pl::kTrapTimer), 0);
    EXPECT_EQ(effects_made(4), 8);
    // Bit 0 of +79 with a Y acceleration already set keeps the motion.
    const uint32_t q = player(1, 2);
    mode(q, 4, 12);
    set_pw(q, pl::kVx, 700);
    set_pw(q, pl::kVy, 300);
    set_pw(q, pl::kAy, static_cast<uint16_t>(-12));
    set_pb(q, pl::kFallFlags, 1);
    frame();
    EXPECT_EQ(pws(q, pl::kVx), 700);
    EXPECT_EQ(pws(q, pl::kAy), -12);
}

}  // namespace
}  // namespace tallowmere_test
