// The computer's actions over their frames: the wait kinds, the walks and
// their ends, the jump's planned air attack, the two attack forms and the
// guard that lasts only while a threat is armed.
#include <gtest/gtest.h>

#include "games/galvo/engine/cpu/action_tables.h"
#include "games/galvo/engine/cpu/actions.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/tests/cpu/ai_guard.h"

namespace galvo {
namespace {

class ActionsTest : public AiGuard {
protected:
    // Action `action` fetched with `args`, at step 0 of level `level`.
    void fetched(int action, std::vector<uint8_t> args, int level = 0) {
        FighterRecord& f = fighters[0];
        f.ai_level = int8_t(level), f.ai_phase = 1, f.ai_step = 0, f.ai_action = int8_t(action);
        std::fill(std::begin(f.ai_args), std::end(f.ai_args), uint8_t(0));
        std::copy(args.begin(), args.end(), f.ai_args);
    }
    // Runs the action's step once; true when it ended this frame.
    bool frame() {
        ai_rerun = false;
        ai_run_action();
        return ai_rerun;
    }
    // Frames until the action ends (at most `limit`).
    int frames_to_end(int limit = 300) {
        for (int n = 1; n <= limit; ++n)
            if (frame()) return n;
        return -1;
    }
};

TEST_F(ActionsTest, WaitsByKind) {
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    static const uint8_t neutral[24] = {}, striking[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    f.cpu_delays[3] = 4;
    f.gap = 100;
    // The first timeout entry (draw AND 31 below 8) is 120 frames.
    const struct {
        const char* what;
        std::vector<uint8_t> args;
        int frames;  // to the end, counting the set-up frame
    } cases[] = {
        {"kind 0: delay slot 3", {0, 3}, 4},
        {"kind 6: its own count", {12, 6}, 6},
        {"kind 1: no projectile out", {2}, 1},
        {"kind 2: opponent on the ground ends at once", {4, 10}, 1},
        {"kind 4: opponent's frame neutral", {8}, -1},
    };
    o.anim = neutral;
    for (const auto& c : cases) {
        fetched(0, c.args);
        f.cpu_jump_request = f.cpu_attack_request = f.cpu_guard_request = 1, f.cpu_walk_dir = 1;
        EXPECT_EQ(frames_to_end(50), c.frames) << c.what;
        EXPECT_EQ(f.cpu_jump_request | f.cpu_attack_request | f.cpu_guard_request, 0) << c.what;
        EXPECT_EQ(f.cpu_walk_dir, 3) << c.what;
    }
    // Kind 4 ends once the opponent's frame has a body-box entry.
    fetched(0, {8});
    EXPECT_FALSE(frame());
    o.anim = striking;
    EXPECT_TRUE(frame());
    // Kind 2 with the opponent in the air: on while rising or above p + 40.
    o.airborne = 1, f.opp_vmotion = -1, o.set_y_px(61);
    fetched(0, {4, 20});
    EXPECT_FALSE(frame());
    o.set_y_px(60);
    EXPECT_TRUE(frame());
    o.airborne = 0;
    // Kind 3: on while the gap is at least p, with a drawn timeout.
    uint16_t state = random_state;
    fetched(0, {6, 100});
    EXPECT_FALSE(frame());
    EXPECT_EQ(draws_since(state), 1);
    EXPECT_EQ(f.ai_wait_gap, 100);
    f.gap = 99;
    EXPECT_TRUE(frame());
    // Kind 5 does not check in its first frame, even with its count at 1.
    state = random_state;
    fetched(0, {10, 200, 30});
    EXPECT_FALSE(frame());
    EXPECT_EQ(f.ai_wait_count, int8_t(ai_wait_timeouts[draw_from(state) & 31]));
    EXPECT_EQ(f.ai_wait_height, 30);
    f.ai_wait_count = 1;
    EXPECT_TRUE(frame());
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(ActionsTest, WalksEndNearTheTargetAtAWallOrOnTouching) {
    FighterRecord& f = fighters[0];
    f.facing = 1, f.set_x_px(300);
    // Forward (bit 7 clear) by walk distance [d AND 15]; backward with bit 7.
    const struct {
        uint8_t d;
        uint8_t dir;
        int16_t target;
    } cases[] = {{0x04, 1, 363}, {0x85, 0, 220}, {0x02, 1, 332}};
    for (const auto& c : cases) {
        fetched(1, {c.d});
        EXPECT_FALSE(frame()) << int(c.d);
        EXPECT_EQ(f.cpu_walk_dir, c.dir) << int(c.d);
        EXPECT_EQ(f.ai_target_x, c.target) << int(c.d);
    }
    // Within 4 pixels of the target: done.
    f.set_x_px(f.ai_target_x + 4);
    EXPECT_TRUE(frame());
    // A drawn distance: row d AND 7 by one draw.
    f.set_x_px(300);
    const uint16_t state = random_state;
    fetched(1, {0x41});
    frame();
    EXPECT_EQ(f.ai_target_x, 300 + ai_random_walks[1][draw_from(state) & 31]);
    EXPECT_EQ(draws_since(state), 1);
    // The wall in the walking direction stops it; the other does not.
    f.edge_contact = 1;
    EXPECT_FALSE(frame());
    f.edge_contact = 2;
    EXPECT_TRUE(frame());
    f.edge_contact = 0;
    // Touching bodies end every walk at once.
    bodies_touching = 1;
    for (int action : {1, 2}) {
        fetched(action, {0x04, 0});
        EXPECT_TRUE(frame()) << action;
    }
    bodies_touching = 0;
    // Relative to the opponent: offset n beyond its body edge on this side;
    // with f bit 0 the walk goes on only while the target lies ahead.
    FighterRecord& o = fighters[1];
    o.set_x_px(400), o.half_width = 20, o.facing_wanted = 0;
    f.set_x_px(300);
    fetched(2, {0x00, 30});
    EXPECT_FALSE(frame());
    EXPECT_EQ(f.ai_target_x, 400 - 50);
    EXPECT_EQ(f.cpu_walk_dir, 1);
    fetched(2, {0x81, 30});
    EXPECT_FALSE(frame());
    EXPECT_EQ(f.ai_step, 2);
    EXPECT_EQ(f.ai_target_x, 400 - (20 - 30));
    f.facing = 0;
    EXPECT_TRUE(frame());  // the target is no longer ahead
    // n = 0: the code's offset 16 x (code + 1), negated with bit 7.
    fetched(2, {0x82, 0});
    frame();
    EXPECT_EQ(f.ai_target_x, 400 - (20 - 48));
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(ActionsTest, AJumpPlansItsAirAttackAndEndsOnLanding) {
    FighterRecord& f = fighters[0];
    f.facing = 1;
    set_chance(kCpuChanceAttackWord, false);
    const struct {
        const char* what;
        uint8_t j, a;
        uint8_t armed, throw_req, alt, button, strength;
    } cases[] = {
        {"plain", 0x03, 0x85, 0, 0, 0, 0, 0},
        {"air attack, throw", 0x13, 0x85, 1, 1, 0, 0, 2},
        {"alternative, kick", 0xA2, 0x06, 1, 0, 1, 1, 3},
        {"bit 4 and the chance fails: plain", 0x13, 0x14, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        fetched(4, {c.j, c.a, 70, 50});
        f.strength = 0;
        EXPECT_FALSE(frame()) << c.what;
        EXPECT_EQ(f.cpu_jump_request, 1) << c.what;
        EXPECT_EQ(f.cpu_jump_kind, c.j & 15) << c.what;
        EXPECT_EQ(f.cpu_air_attack_armed, c.armed) << c.what;
        EXPECT_EQ(f.cpu_throw_request, c.throw_req) << c.what;
        EXPECT_EQ(f.cpu_air_alt, c.alt) << c.what;
        EXPECT_EQ(f.ai_air_reach_high, 70) << c.what;
        EXPECT_EQ(f.ai_air_reach_low, 50) << c.what;
        if (c.armed) {
            EXPECT_EQ(f.attack_button, c.button) << c.what;
            EXPECT_EQ(f.strength, c.strength) << c.what;
            EXPECT_EQ(f.attack_kind, 2) << c.what;
        }
    }
    EXPECT_FALSE(frame());  // still on the ground: waits for take-off
    f.airborne = 1;
    EXPECT_FALSE(frame());
    EXPECT_FALSE(frame());
    f.airborne = 0;
    EXPECT_TRUE(frame());
    EXPECT_EQ(f.cpu_jump_request, 0);
}

TEST_F(ActionsTest, AttackFormsSetTheRequest) {
    FighterRecord& f = fighters[0];
    f.facing = 0;
    const struct {
        const char* what;
        int action;
        std::vector<uint8_t> args;
        uint8_t button, strength, throw_req, repeat, special;
        int8_t repeat_count;
    } cases[] = {
        {"long normal", 5, {0x05, 0, 0, 0}, 0, 2, 0, 0, 0, 0},
        {"long repeating", 5, {0x43, 4, 0, 0}, 0, 1, 0, 1, 0, 3},
        {"long special", 5, {0x53, 6, 9, 2}, 1, 3, 0, 0, 2, 0},
        {"long throw", 5, {0x84, 0, 0, 0}, 0, 2, 1, 0, 0, 0},
        {"short normal", 6, {0x04, 0}, 1, 2, 0, 0, 0, 0},
        {"short repeating throw", 6, {0xC5, 3}, 1, 2, 1, 1, 0, 3},
    };
    for (const auto& c : cases) {
        fetched(c.action, c.args);
        f.cpu_repeat_count = 0;
        EXPECT_FALSE(frame()) << c.what;
        EXPECT_EQ(f.cpu_attack_request, 1) << c.what;
        EXPECT_EQ(f.attack_button, c.button) << c.what;
        EXPECT_EQ(f.strength, c.strength) << c.what;
        EXPECT_EQ(f.cpu_throw_request, c.throw_req) << c.what;
        EXPECT_EQ(f.cpu_repeat, c.repeat) << c.what;
        EXPECT_EQ(f.cpu_special_request, c.special) << c.what;
        EXPECT_EQ(f.cpu_repeat_count, c.repeat_count) << c.what;
    }
    // The special's drift and row; the action ends when the request is taken.
    fetched(5, {0x53, 6, 9, 2});
    frame();
    EXPECT_EQ(f.cpu_drift, 9);
    EXPECT_EQ(f.cpu_attack_row, 2);
    EXPECT_FALSE(frame());
    f.cpu_attack_request = 0;
    EXPECT_TRUE(frame());
    // Character 0's special 0 fires a projectile: with one out it becomes the
    // normal attack of the second operand in the same frame.
    static EffectObject shot;
    f.own_projectile = &shot;
    fetched(5, {0x51, 0x04, 9, 2});
    frame();
    EXPECT_EQ(f.cpu_special_request, 0);
    EXPECT_EQ(f.attack_button, 0);
    EXPECT_EQ(f.strength, 2);
    EXPECT_EQ(f.ai_args[0], 0x04);
    EXPECT_EQ(f.ai_args[2], 0);
    f.own_projectile = nullptr;
    // Short form: direction 1 at x up to 640 whatever the facing, else 0.
    for (const auto& [x, dir] : {std::pair{640, 1}, std::pair{641, 0}, std::pair{20, 1}}) {
        f.set_x_px(x);
        fetched(6, {0x02, 0});
        frame();
        EXPECT_EQ(f.cpu_direction, dir) << x;
    }
    // Watching low: the opponent's crouching-frame flag into the crouch, not
    // in a threat reaction.
    static const uint8_t crouching[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    fighters[1].anim = crouching;
    f.ai_watch_low = 1;
    for (const auto& [level, crouch] : {std::pair{0, 1}, std::pair{3, 1}, std::pair{2, 0}}) {
        f.cpu_crouch_request = 0;
        fetched(5, {0x02, 0, 0, 0}, level);
        frame();
        EXPECT_EQ(f.cpu_crouch_request, crouch) << level;
    }
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(ActionsTest, AGuardLastsOnlyWhileAThreatIsArmed) {
    FighterRecord& f = fighters[0];
    static const uint8_t quiet[24] = {}, ends[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    fighters[1].anim = quiet;
    // No threat: the request is dropped in the same frame, the action ends
    // on the next.
    f.ai_threat = 0;
    fetched(7, {0xC1, 10});
    EXPECT_FALSE(frame());
    EXPECT_EQ(f.cpu_guard_request, 0);
    EXPECT_EQ(f.ai_step, 2);
    EXPECT_TRUE(frame());
    // Kinds and times by code.
    const struct {
        std::vector<uint8_t> args;
        uint8_t kind;
        int8_t time;  // -1: drawn
        uint8_t any;
    } cases[] = {
        {{0xC2, 9}, 0x42, 8, 0}, {{3}, 0, 1, 0}, {{0x83}, 2, 1, 0}, {{1}, 1, -1, 0}, {{0x85}, 5, -1, 0x80},
    };
    f.ai_threat = 1;
    for (const auto& c : cases) {
        const uint16_t state = random_state;
        fetched(7, c.args);
        frame();
        EXPECT_EQ(f.cpu_guard_kind, c.kind) << int(c.args[0]);
        EXPECT_EQ(f.cpu_guard_any, c.any) << int(c.args[0]);
        const int8_t drawn = int8_t(ai_guard_times[draw_from(state) & 31] - 1);
        EXPECT_EQ(f.cpu_guard_time, c.time < 0 ? drawn : c.time) << int(c.args[0]);  // one frame counted
        EXPECT_EQ(draws_since(state), c.time < 0 ? 1 : 0) << int(c.args[0]);
    }
    // The opponent's frame byte 22 stops it, unless any frame is guarded.
    fetched(7, {0xC1, 30});
    frame();
    fighters[1].anim = ends;
    EXPECT_TRUE(frame());
    fetched(7, {0x85});
    frame();
    EXPECT_FALSE(frame());
    f.ai_threat = 0;
    EXPECT_TRUE(frame());
    EXPECT_EQ(f.cpu_guard_request, 0);
}

// A guard against a projectile-aware threat while the opponent's projectile
// is out watches byte 15 of the projectile's 24-byte attack record: 0 goes
// on (what follows the projectile's 8-byte frame, a next frame's 224, is not
// its byte 15), nonzero stops it.
TEST_F(ActionsTest, AGuardAgainstAProjectileStopsByItsAttackRecordsByte15) {
    FighterRecord& f = fighters[0];
    static const uint8_t quiet[24] = {};
    static uint8_t record[24] = {};
    fighters[1].anim = quiet;
    fighters[1].own_projectile = &live_shot(250, record);
    f.ai_threat = 1, f.ai_threat_kind = 13;  // a kind that counts projectiles
    fetched(7, {0xC1, 30});
    frame();
    for (int n = 0; n < 5; ++n) EXPECT_FALSE(frame()) << "the record's byte 15 is 0: frame " << n;
    EXPECT_EQ(f.cpu_guard_request, 1);
    record[15] = 1;
    EXPECT_TRUE(frame()) << "the record's byte 15 stops it";
    EXPECT_EQ(f.cpu_guard_request, 0);
    record[15] = 0;
    fighters[1].own_projectile = nullptr;
    f.ai_threat = 0;
}

}  // namespace
}  // namespace galvo
