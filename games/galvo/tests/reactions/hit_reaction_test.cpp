// Action 7 frame by frame: the knock-back's shake and push (and the attacker
// pushed back at a wall), the trip, the air hit and the knock-downs with the
// attacker pushed while the flying fighter is pinned, ending in the down
// steps or the knock-out.
#include <gtest/gtest.h>

#include "games/galvo/engine/reactions/reaction_tables.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/tests/throws/throws_guard.h"
#include "games/galvo/tests/vitality/feedback_watch.h"

namespace galvo {
namespace {

class HitReactionTest : public ThrowsGuard {
protected:
    void SetUp() override {
        ThrowsGuard::SetUp();
        hot_state().current_fighter = &fighters[1];
        f().set_x_px(200), f().set_y_px(40);
        a().set_x_px(150), a().set_y_px(40);
        f().action() = 7, f().step = 0;
    }
    FighterRecord& f() { return fighters[1]; }  // the one hit
    FighterRecord& a() { return fighters[0]; }  // the attacker
    void react(uint8_t type, uint8_t strength, uint8_t hit_dir) {
        f().reaction_type = type, f().reaction_strength = strength, f().hit_dir = hit_dir;
    }
    // Runs the reaction until it leaves action 7 or `step` becomes `to`; the frames taken.
    int run_until_step(uint8_t to, int limit = 300) {
        for (int n = 1; n <= limit; ++n) {
            hit_reaction_run();
            if (f().action() != 7 || f().phase() != 1 || f().step == to) return n;
        }
        return -1;
    }
};

TEST_F(HitReactionTest, KnockBackPushesAwayByTheStrengthsListThenStands) {
    // Push lists: strength 0 sums to 30 in 11 frames, 1 to 54 in 16, 2 to 78 in 20;
    // types 6 and 11 take strength 0, type 10 strength 2.
    const struct {
        uint8_t type, strength, hit_dir;
        int total, frames;
        uint8_t dust;
    } cases[] = {
        {0, 1, 1, 54, 16, 21}, {0, 0, 0, -30, 11, 16}, {6, 2, 1, 30, 11, 16},
        {10, 0, 1, 78, 20, 24}, {11, 1, 0, -30, 11, 16}, {2, 2, 1, 78, 20, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        f().action() = 7, f().step = 0, f().set_x_px(200), f().hit_stop = 0;
        f().special_buffered = 0, f().cpu_opp_check_kind = 9;
        f().pad_driven = 1, f().facing_wanted = c.hit_dir ^ 1;  // no turn after it
        react(c.type, c.strength, c.hit_dir);
        hit_reaction_run();
        EXPECT_EQ(f().step, 1);
        EXPECT_EQ(f().facing, c.hit_dir ^ 1) << "turned to the attacker";
        EXPECT_EQ(f().shake_list.get(), kShakeList);
        bool dust = false;
        for (int i = 0; i < kEffectCount; ++i)
            dust |= effect_pool[i].in_use && effect_pool[i].type == 53 && effect_pool[i].param == c.dust;
        EXPECT_TRUE(dust) << "the dust of the strength";
        for (int n = 0; n < c.frames; ++n) hit_reaction_run();
        EXPECT_EQ(f().x_px(), 200 + c.total);
        EXPECT_EQ(f().action(), 7) << "the list has not ended yet";
        hit_reaction_run();
        EXPECT_EQ(f().action(), 0) << "stands";
        EXPECT_EQ(f().x_px(), 200 + c.total);
        EXPECT_EQ(f().shake_offset(), 0);
        EXPECT_EQ(f().cpu_opp_check_kind, 1);
    }
}

TEST_F(HitReactionTest, TheShakeRunsThroughTheHitStopAndThePushWaits) {
    react(0, 0, 1);
    f().hit_stop = 3;
    hit_reaction_run();  // start
    const int8_t shake[] = {2, 0, 2, 0};
    for (int n = 0; n < 3; ++n) {
        hit_reaction_run();
        EXPECT_EQ(f().shake_offset(), shake[n]) << n;
        EXPECT_EQ(f().x_px(), 200) << "held by the hit stop";
    }
    hit_reaction_run();
    EXPECT_EQ(f().shake_offset(), 0);
    EXPECT_EQ(f().x_px(), 204);
}

TEST_F(HitReactionTest, AtAWallAFightersBlowPushesTheAttackerBackInstead) {
    // Pushed right (attacker facing right) into the right wall: 54 pixels of
    // strength 1 go to the attacker, to the left; a projectile's push does not.
    const struct {
        const char* what;
        uint8_t hit_kind, latched;
        int8_t edge;
        uint8_t object;
        int fighter_moved, attacker_moved;
    } cases[] = {
        {"right edge", 0, 0, 2, 0, 0, -54},
        {"object on the right", 0, 0, 0, 2, 0, -54},
        {"left edge: not the side pushed to", 0, 0, 1, 0, 54, 0},
        {"projectile", 1, 0, 2, 0, 54, 0},
        {"effect hit: nobody moves", 0, 1, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        f().action() = 7, f().step = 0, f().set_x_px(200), a().set_x_px(150);
        react(0, 1, 1);
        f().hit_kind = c.hit_kind, f().effect_hit_latched = c.latched;
        f().edge_contact = c.edge, f().object_contact = c.object;
        for (int n = 0; n < 17; ++n) hit_reaction_run();
        EXPECT_EQ(f().x_px() - 200, c.fighter_moved) << c.what;
        EXPECT_EQ(a().x_px() - 150, c.attacker_moved) << c.what;
    }
}

TEST_F(HitReactionTest, ATripFliesLandsAndGoesDown) {
    react(7, 1, 1);
    f().hit_stop = 2;
    hit_reaction_run();
    EXPECT_EQ(f().step, 1);
    EXPECT_EQ(f().facing, 0);
    hit_reaction_run();
    hit_reaction_run();
    EXPECT_EQ(f().step, 1) << "the hit stop holds it";
    hit_reaction_run();
    EXPECT_EQ(f().step, 2);
    EXPECT_EQ(f().vx, 512) << "facing left: away is right";
    EXPECT_EQ(f().vy, 1472);
    EXPECT_EQ(f().ay, 72);
    EXPECT_EQ(f().airborne, -1);
    EXPECT_EQ(f().push_list.get(), kPushLists[1]);
    const FeedbackWatch watch;
    ASSERT_GT(run_until_step(3), 0);
    EXPECT_EQ(f().y_px(), 40);
    EXPECT_EQ(f().airborne, 0);
    EXPECT_EQ(f().count(), 10);
    // The landing's feedback: hit type 255 (pattern 7) for the attacker's
    // record, so on the struck fighter's pad.
    EXPECT_TRUE(FeedbackWatch::requested(a().side, 7)) << "the landing's feedback";
    EXPECT_EQ(run_until_step(4), 10) << "ten frames down, then rising";
    EXPECT_EQ(f().effect_guard, 60);
}

TEST_F(HitReactionTest, AnAirHitLandsStraightIntoTheLanding) {
    react(8, 0, 0);
    f().pad_driven = 1, f().facing_wanted = 1;
    f().set_y_px(60);
    f().hit_stop = 0;
    hit_reaction_run();
    hit_reaction_run();
    EXPECT_EQ(f().step, 2);
    EXPECT_EQ(f().y_px(), 76) << "lifted 16";
    EXPECT_EQ(f().vx, -512) << "facing right: away is left";
    const int draw = next_draw();
    ASSERT_GT(run_until_step(99), 0);
    EXPECT_EQ(f().action(), 2) << "airborne, at its landing step";
    EXPECT_EQ(f().step, 2);
    EXPECT_EQ(f().throw_protect, kGetUpDelay[draw]) << "drawn at the landing";
    EXPECT_EQ(f().effect_guard, 120);
    EXPECT_EQ(f().cpu_opp_check_kind, 0);
}

TEST_F(HitReactionTest, KnockDownsByTypeSetTheirPoseAndKnockOutAction) {
    const struct {
        uint8_t type;
        int16_t fly_x, fly_y;
        int16_t down_anim;
        uint8_t pose, out_action, dust;  // the landing dust's size byte
    } cases[] = {
        {9, 512, 1280, 19, 0, 0, 0}, {12, 512, 1280, 19, 1, 2, 15}, {17, 512, 1280, 19, 2, 6, 24},
        {14, 512, 1536, 25, 0, 4, 0}, {15, -512, 1536, 26, 0, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        f().action() = 7, f().step = 0, f().substep() = 0, f().phase() = 1, f().set_y_px(40);
        f().vitality = -1, f().hit_stop = 0, f().edge_contact = f().object_contact = 0, f().down_pose = 0;
        react(c.type, 1, 1);
        for (int i = 0; i < kEffectCount; ++i) effect_pool[i].in_use = 0;
        hit_reaction_run();
        EXPECT_EQ(f().step, 1);
        EXPECT_EQ(f().flying, 1);
        EXPECT_EQ(f().down_pose, c.pose);
        EXPECT_EQ(f().down_anim, c.down_anim);
        hit_reaction_run();
        EXPECT_EQ(f().vx, c.fly_x);
        EXPECT_EQ(f().vy, c.fly_y);
        ASSERT_GT(run_until_step(99), 0);
        EXPECT_EQ(f().phase(), 2) << "knocked out at the flight's end";
        int dusts = 0;
        for (int i = 0; i < kEffectCount; ++i)
            dusts += effect_pool[i].in_use && effect_pool[i].type == 53 && effect_pool[i].param == c.dust;
        EXPECT_EQ(dusts, 1) << "one landing dust";
        EXPECT_EQ(f().action(), c.out_action);
        EXPECT_EQ(f().step, 0);
    }
}

TEST_F(HitReactionTest, TheLongFallWaitsSixtyFramesThenDropsStraight) {
    react(13, 1, 1);
    f().hit_stop = 0;
    hit_reaction_run();
    for (int n = 0; n < 59; ++n) hit_reaction_run();
    EXPECT_EQ(f().flying, 0) << "still standing in the long fall";
    hit_reaction_run();
    EXPECT_EQ(f().flying, 1);
    hit_reaction_run();
    EXPECT_EQ(f().vx, 0);
    EXPECT_EQ(f().vy, 0);
    // Under QZ3 rules character 2 takes the face-up knock-down instead.
    f().action() = 7, f().step = 0, f().substep() = 0, f().flying = 0;
    f().edition = 0, f().character = 2;
    react(13, 1, 1);
    hit_reaction_run();
    EXPECT_EQ(f().reaction_type, 14);
    EXPECT_EQ(f().down_anim, 25);
}

TEST_F(HitReactionTest, APinnedFlyingFighterPushesTheAttackerBack) {
    // Flying right into the right wall: the contact freezes it 12 frames, then
    // each frame pinned there pushes the attacker left by the strength-1 list.
    react(9, 1, 1);
    f().hit_stop = 0;
    f().edge_contact = 2;
    hit_reaction_run();  // set-up and lift-off
    hit_reaction_run();  // the fly set
    hit_reaction_run();  // the wall contact
    EXPECT_EQ(f().wall_hit_freeze, 12);
    for (int n = 0; n < 12; ++n) hit_reaction_run();
    EXPECT_EQ(a().x_px(), 150) << "not during the freeze";
    const int pushes[] = {6, 12, 18};
    for (int p : pushes) {
        hit_reaction_run();
        EXPECT_EQ(a().x_px(), 150 - p);
    }
    // A projectile's knock-down does not push.
    f().action() = 7, f().step = 0, f().substep() = 0, f().flying = 0, f().set_y_px(40);
    f().hit_kind = 1;
    a().set_x_px(150);
    for (int n = 0; n < 30; ++n) hit_reaction_run();
    EXPECT_EQ(a().x_px(), 150);
}

}  // namespace
}  // namespace galvo
