// The reactions: the opportunity scan and the threat detector with their
// chances and cool-downs, the decisions that start, switch and end a
// reaction, the levels a reaction returns to, and the resume policy.
#include <gtest/gtest.h>

#include "games/galvo/engine/characters/projectile_fields.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/actions.h"
#include "games/galvo/engine/cpu/distance_tests.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/cpu/script_select.h"
#include "games/galvo/tests/cpu/ai_guard.h"

namespace galvo {
namespace {

using ReactionsTest = AiGuard;

TEST_F(ReactionsTest, TheOpportunityScanTriesKind4ThenKind3) {
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    // Kind 3's zone: from the opponent's front edge up to twice the zone's x
    // size beyond it, at the same height. Opponent at 200 facing right, half
    // width 20: front 220; zone x size 40 (character 0): 220 to 300.
    o.set_x_px(200), o.half_width = 20, o.facing = 1, o.dizzy = 1;
    f.set_x_px(250);
    f.ai_zone[2] = 40;
    f.ai_react_enable[3] = f.ai_react_enable[4] = 1;
    const struct {
        const char* what;
        bool chance;
        int draws;
        uint8_t seen;
        int8_t kind;
        int8_t cool3, cool4;
    } cases[] = {
        {"kind 4 taken: kind 3 not tried", true, 1, 1, 4, 0, 0},
        {"kind 4 fails: kind 3 tried in the same frame", false, 4, 0, -1, 30, 30},
    };
    for (const auto& c : cases) {
        set_chance(kCpuChanceGridWord, c.chance);
        f.ai_react_cool[3] = f.ai_react_cool[4] = 0, f.ai_opp_seen_kind = -1;
        const uint16_t state = random_state;
        ai_opp_scan();
        EXPECT_EQ(draws_since(state), c.draws) << c.what;
        EXPECT_EQ(f.ai_opp_seen, c.seen) << c.what;
        EXPECT_EQ(f.ai_opp_seen_kind, c.kind) << c.what;
        EXPECT_EQ(f.ai_react_cool[3], c.cool3) << c.what;
        EXPECT_EQ(f.ai_react_cool[4], c.cool4) << c.what;
    }
    // Cooling kinds count down and are not tried.
    ai_opp_scan();
    EXPECT_EQ(f.ai_react_cool[3], 29);
    // The zone's edges: inside at 220 and 300, not at 219 or 301 or at
    // another height.
    set_chance(kCpuChanceGridWord, true);
    o.dizzy = 0;
    const struct {
        int x, y;
        uint8_t seen;
    } zone[] = {{220, 0, 1}, {300, 0, 1}, {219, 0, 0}, {301, 0, 0}, {250, 5, 0}};
    for (const auto& z : zone) {
        f.ai_react_cool[3] = 0;
        f.set_x_px(z.x), f.set_y_px(z.y);
        ai_opp_scan();
        EXPECT_EQ(f.ai_opp_seen, z.seen) << z.x << "," << z.y;
    }
    // Character 7's zone x size, 128, spans 256 pixels beyond the front.
    f.ai_zone[2] = int8_t(uint8_t(128));
    for (const auto& [x, seen] : {std::pair{476, 1}, std::pair{477, 0}}) {
        f.ai_react_cool[3] = 0;
        f.set_x_px(x), f.set_y_px(0);
        ai_opp_scan();
        EXPECT_EQ(f.ai_opp_seen, seen) << x;
    }
}

TEST_F(ReactionsTest, TheThreatTickByMode) {
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    // A threat within reach: the opponent attacks right beside the fighter
    // with threat kind 3 in its frame.
    static const uint8_t attack[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    o.anim = attack, o.attacking = 1, o.set_x_px(300), f.set_x_px(310), f.half_width = 10;
    const struct {
        const char* what;
        uint8_t mode;
        bool chance;
        uint8_t threat;
        int8_t cool;
        int draws;
    } cases[] = {
        {"mode 0: off", 0, true, 0, 0, 0},
        {"mode 1: always", 1, false, 1, 0, 0},
        {"mode 2: by chance", 2, true, 1, 0, 1},
        {"mode 2: failed, one more draw and a cool-down", 2, false, 0, 30, 2},
    };
    for (const auto& c : cases) {
        set_chance(kCpuChanceCounterWord, c.chance);
        f.ai_threat_mode = c.mode, f.ai_threat = 0, f.ai_threat_cool = 0, f.ai_threat_kind_seen = -1;
        const uint16_t state = random_state;
        ai_threat_tick();
        EXPECT_EQ(f.ai_threat, c.threat) << c.what;
        EXPECT_EQ(f.ai_threat_cool, c.cool) << c.what;
        EXPECT_EQ(draws_since(state), c.draws) << c.what;
        if (c.mode) {
            EXPECT_EQ(f.ai_threat_kind_seen, 3) << c.what;
        }
    }
    // A set threat stays without drawing; gone when the opponent stops.
    const uint16_t state = random_state;
    f.ai_threat_mode = 2, f.ai_threat = 1, f.ai_threat_cool = 0;
    ai_threat_tick();
    EXPECT_EQ(f.ai_threat, 1);
    EXPECT_EQ(draws_since(state), 0);
    o.attacking = 0;
    ai_threat_tick();
    EXPECT_EQ(f.ai_threat, 0);
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(ReactionsTest, ReactionsStartSwitchAndEndBackWhereTheyCameFrom) {
    FighterRecord& f = fighters[0];
    ai_select_scripts();
    put(0, {0x62, 0x00, 0, 0, 0, 0x80});
    f.ai_react_enable[0] = 1;
    // A threat at level 1: enables put back, level 2 by kind 3's script.
    f.ai_level = 1, f.ai_threat = 1, f.ai_threat_kind_seen = 3;
    f.ai_react_enable_saved[0] = 0;
    f.cpu_attack_request = f.cpu_guard_request = 1, f.ai_phase = 1;
    ASSERT_EQ(ai_threat_decide(), 1);
    cpu_step_again = 0;
    ai_threat_start(1);
    EXPECT_EQ(f.ai_level, 2);
    EXPECT_EQ(f.ai_return_level, 1);
    EXPECT_EQ(f.ai_threat_kind, 3);
    EXPECT_TRUE(f.ai_script2);
    EXPECT_EQ(f.ai_react_enable[0], 0);
    EXPECT_EQ(f.cpu_attack_request | f.cpu_guard_request | uint8_t(f.ai_phase), 0);
    EXPECT_EQ(cpu_step_again, 1);
    // Once started this frame, no second start.
    EXPECT_EQ(ai_threat_decide(), 0);
    f.ai_threat_started = 0;
    // An opportunity replaces it and keeps the level the threat came from.
    f.ai_opp_seen = 1, f.ai_opp_seen_kind = 4;
    ASSERT_EQ(ai_opp_decide(), 1);
    ai_opp_start(1);
    EXPECT_EQ(f.ai_level, 3);
    EXPECT_EQ(f.ai_return_level, 1);
    EXPECT_EQ(f.ai_opp_kind, 4);
    f.ai_opp_started = 0;
    // At level 3: the same kind is no news, another kind switches; nothing
    // seen ends it unless the script holds.
    EXPECT_EQ(ai_opp_decide(), 0);
    f.ai_opp_seen_kind = 3;
    EXPECT_EQ(ai_opp_decide(), 2);
    f.ai_opp_started = 0, f.ai_opp_seen = 0, f.ai_opp_hold = 1;
    EXPECT_EQ(ai_opp_decide(), 0);
    f.ai_opp_hold = 0;
    ASSERT_EQ(ai_opp_decide(), 3);
    ai_opp_start(3);
    EXPECT_EQ(f.ai_level, 1);
    EXPECT_EQ(f.ai_pos0, 1);
    EXPECT_EQ(f.ai_pos1, 1);
    // A threat in the attack's first frame does not start.
    f.ai_opp_started = 0, f.cpu_attack_started = 1;
    EXPECT_EQ(ai_threat_decide(), 0);
    EXPECT_EQ(new_errors(), 0u);
}

TEST_F(ReactionsTest, TheRecoveryCheckStartsAnOpportunityReaction) {
    FighterRecord& f = fighters[0];
    ai_select_scripts();
    f.cpu_opp_check_kind = 1;
    f.ai_react_enable[1] = 1;
    set_chance(kCpuChanceGridWord, false);
    uint16_t state = random_state;
    EXPECT_EQ(ai_opp_check_recovery(), 0);
    EXPECT_EQ(draws_since(state), 2);
    EXPECT_EQ(f.ai_react_cool[1], 30);
    EXPECT_EQ(ai_opp_check_recovery(), 0);  // cooling: nothing tried
    f.ai_react_cool[1] = 0;
    set_chance(kCpuChanceGridWord, true);
    EXPECT_EQ(ai_opp_check_recovery(), 1);
    EXPECT_EQ(f.ai_level, 3);
    EXPECT_EQ(f.ai_opp_kind, 1);
    EXPECT_EQ(f.ai_opp_started, 1);
    EXPECT_EQ(ai_opp_check_recovery(), 0);  // already started this frame
}

TEST_F(ReactionsTest, TheResumePolicyByHeader) {
    FighterRecord& f = fighters[0];
    ai_select_scripts();
    const struct {
        const char* what;
        int level;
        uint8_t header;
        bool chance;
        int8_t level_after;
        int16_t pos0, pos1;
        int8_t phase;
    } cases[] = {
        {"policy 0: the next command", 0, 0x00, false, 0, 5, 5, 0},
        {"policy 1 then 3: restart the main script", 0, 0x02, false, 0, 1, 5, 0},
        {"policy 1 then 5 at level 1: back to the main script", 1, 0x42, false, 0, 1, 5, 0},
        {"policy 1 then 6, chance: a new sub-script", 0, 0x62, true, 1, 1, 1, 0},
        {"policy 1 then 6, no chance: restart", 0, 0x62, false, 0, 1, 5, 0},
        {"policy 2, chance: policy 0", 1, 0x64, true, 1, 5, 5, 0},
        {"policy 1 in a reaction: it ends", 2, 0x02, false, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set_chance(kCpuChanceScriptWord, c.chance);
        set_chance(kCpuChanceFollowWord, c.chance);
        f.ai_level = int8_t(c.level), f.ai_return_level = 1;
        f.ai_header0 = f.ai_header1 = f.ai_header2 = c.header;
        f.ai_pos0 = f.ai_pos1 = 5, f.ai_phase = 1, f.ai_step = 2;
        f.cpu_attack_request = f.ai_sub_trigger = 1, f.cpu_walk_dir = 0;
        cpu_step_again = 0;
        ai_resume_policy();
        EXPECT_EQ(f.ai_level, c.level_after);
        EXPECT_EQ(f.ai_pos0, c.pos0);
        EXPECT_EQ(f.ai_pos1, c.pos1);
        EXPECT_EQ(f.ai_phase, c.phase);
        EXPECT_EQ(f.cpu_attack_request | f.ai_sub_trigger, 0);
        EXPECT_EQ(f.cpu_walk_dir, 2);
        EXPECT_EQ(cpu_step_again, 0);
    }
    // Policy 7: the computer's return to standing, then its standing action.
    f.ai_level = 0, f.ai_header0 = 0x0E;
    f.action() = 5, f.attacking = 1, f.walk_dir = 0;
    ai_resume_policy();
    EXPECT_EQ(f.action(), 0);
    EXPECT_EQ(f.attacking, 0);
    EXPECT_EQ(f.walk_dir & 2, 2);
}

TEST_F(ReactionsTest, ThreatsComeFromTheProjectileFirstAndJumpsNearTheEdgeBecomeKind23) {
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    f.ai_threat_kind_seen = -1;
    f.set_x_px(300), f.half_width = 10;
    // A live projectile beside the fighter with kind 13 in its attack record
    // wins over the attacking opponent's kind 3; a dead one does not count.
    static const uint8_t shot_record[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13};
    static const uint8_t attack[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    EffectObject& shot = live_shot(305, shot_record);
    o.own_projectile = &shot;
    o.anim = attack, o.attacking = 1, o.set_x_px(310);
    ASSERT_TRUE(ai_threat_detect());
    EXPECT_EQ(f.ai_threat_kind_seen, 13);
    projectile_fields(&shot).hit_live = 0;
    ASSERT_TRUE(ai_threat_detect());
    EXPECT_EQ(f.ai_threat_kind_seen, 3);
    o.own_projectile = nullptr;
    // A negative kind in the frame is none.
    static const uint8_t none[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF};
    o.anim = none;
    EXPECT_FALSE(ai_threat_detect());
    // Kinds 6 and 24 of an airborne opponent within 96 pixels of the view's
    // left edge moving left, or 288 and on moving right, with its own gap
    // within reach 23, become 23.
    const uint16_t* reach = console::Ref32<const uint16_t>::from_raw(
        hot_state().fighter_table[0].words[kCpuDistancesWord]).get();
    o.airborne = 1, o.gap = int16_t(reach[23]);
    camera.set_x_px(100);
    const struct {
        int kind, x, vx;
        int result;
    } cases[] = {
        {6, 195, -1, 23}, {24, 195, -1, 23}, {6, 196, -1, 6}, {6, 195, 0, 6},
        {6, 388, 0, 23},  {24, 387, 0, 24},  {6, 388, -1, 6}, {5, 195, -1, 5},
    };
    for (const auto& c : cases) {
        o.set_x_px(c.x), o.vx = int16_t(c.vx);
        EXPECT_EQ(ai_threat_kind_remap(c.kind), c.result) << c.kind << " at " << c.x << " vx " << c.vx;
    }
    o.gap = int16_t(reach[23] + 1);
    o.set_x_px(195), o.vx = -1;
    EXPECT_EQ(ai_threat_kind_remap(6), 6);
    o.airborne = 0, o.gap = 0;
    EXPECT_EQ(ai_threat_kind_remap(6), 6);
}

// A projectile's threat kind is byte 16 of its 24-byte attack record, not of
// its frames: those are 8 bytes, and what follows its frame there (the next
// frame's 4) is no kind of it. A record of kind 0 is kind 0.
TEST_F(ReactionsTest, AProjectilesThreatKindIsItsAttackRecordsByte16) {
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    f.set_x_px(300), f.half_width = 10;
    o.set_x_px(400);
    static uint8_t record[24] = {};
    for (const uint8_t kind : {13, 1, 0}) {
        record[16] = kind;
        f.ai_threat_kind_seen = -1;
        o.own_projectile = &live_shot(305, record);
        EXPECT_TRUE(ai_threat_detect()) << int(kind);
        EXPECT_EQ(f.ai_threat_kind_seen, kind) << "the record's kind";
    }
    o.own_projectile = nullptr;
}

TEST_F(ReactionsTest, TheTimedSubScriptChance) {
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    f.set_x_px(300), f.half_width = 16, o.set_x_px(380);  // 80 = 16 + 64: near
    f.cpu_delays[1] = 2;
    set_chance(kCpuChanceReactWord, false);
    ai_sub_timer_tick();
    EXPECT_EQ(f.ai_sub_timer, 2);
    ai_sub_timer_tick();
    EXPECT_EQ(f.ai_sub_timer, 1);
    uint16_t state = random_state;
    ai_sub_timer_tick();  // reaches 0: the chance fails
    EXPECT_EQ(draws_since(state), 1);
    EXPECT_EQ(f.ai_sub_trigger, 0);
    EXPECT_EQ(f.ai_sub_cool, 30);
    ai_sub_timer_tick();
    EXPECT_EQ(f.ai_sub_cool, 29);
    f.ai_sub_cool = 0, f.ai_sub_timer = 1;
    set_chance(kCpuChanceReactWord, true);
    ai_sub_timer_tick();
    EXPECT_EQ(f.ai_sub_trigger, 1);
    // The next wait step at level 0 takes it: the sub-script from its first
    // command, the main script keeping its place.
    f.ai_level = 0, f.ai_pos0 = 7, f.ai_pos1 = 9, f.ai_phase = 1;
    ai_rerun = false;
    f.ai_action = 0, f.ai_step = 1, f.ai_args[0] = 12, f.ai_wait_count = 5;
    ai_run_action();
    EXPECT_EQ(f.ai_level, 1);
    EXPECT_EQ(f.ai_pos0, 7);
    EXPECT_EQ(f.ai_pos1, 1);
    EXPECT_EQ(f.ai_phase, 0);
    EXPECT_TRUE(ai_rerun);
    // Far from the opponent, or at another level: all cleared.
    f.ai_level = 0, f.ai_sub_trigger = 1, f.ai_sub_timer = 3;
    o.set_x_px(381);
    ai_sub_timer_tick();
    EXPECT_EQ(f.ai_sub_trigger | uint8_t(f.ai_sub_timer) | uint8_t(f.ai_sub_cool), 0);
}

}  // namespace
}  // namespace galvo
