// The computer's distance and height tests, the place a walk relative to the
// opponent heads for, and which threats are within reach.
#include <gtest/gtest.h>

#include "games/galvo/engine/cpu/distance_tests.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/tests/cpu/cpu_guard.h"

namespace galvo {
namespace {

using Distance = CpuGuard;

struct Scene {
    int16_t gap;
    int16_t height_gap;
    int8_t opp_airborne;
    int8_t opp_vmotion;  // the fighter's view of the opponent: -1 falling
};

void put(const Scene& s) {
    FighterRecord& f = fighters[0];
    f.gap = s.gap, f.height_gap = s.height_gap, f.opp_vmotion = s.opp_vmotion;
    fighters[1].airborne = s.opp_airborne;
}

TEST_F(Distance, ForwardTestsByTheirOperands) {
    const struct {
        Scene scene;
        uint8_t opcode, n, b;
        bool holds;
    } cases[] = {
        {{0x37, 0, 0, 0}, 0x9E, 0x38, 0, true},     // gap < n
        {{0x38, 0, 0, 0}, 0x9E, 0x38, 0, false},
        {{-1, 0, 0, 0}, 0x9E, 0x38, 0, false},      // compared unsigned: 0xFFFF
        {{0x51, 0, 0, 0}, 0xA6, 0x50, 0, true},     // gap > n
        {{0x50, 0, 0, 0}, 0xA6, 0x50, 0, false},
        {{0, 0x20, 1, -1}, 0xA2, 0x60, 0, true},    // falling, airborne, height gap < n
        {{0, 0x20, 1, 0}, 0xA2, 0x60, 0, false},
        {{0, 0x20, 0, -1}, 0xA2, 0x60, 0, false},
        {{0, 0x60, 1, -1}, 0xA2, 0x60, 0, false},
        {{0, 0x21, 1, 0}, 0xAA, 0x20, 0, true},     // not falling, airborne, height gap > n
        {{0, 0x21, 1, 1}, 0xAA, 0x20, 0, true},
        {{0, 0x21, 1, -1}, 0xAA, 0x20, 0, false},
        {{0, 0x20, 1, 0}, 0xAA, 0x20, 0, false},
        {{0x25, 0, 1, 0}, 0xBA, 0x26, 0, true},     // near: the body runs
        {{0x26, 0, 1, -1}, 0xBA, 0x26, 0x10, false},  // far, opponent in the air
        {{0x26, 0, 0, 0}, 0xBA, 0x26, 0x10, false},   // far, not falling
        {{0x26, 0x10, 0, -1}, 0xBA, 0x26, 0x10, false},
        {{0x26, 0x0F, 0, -1}, 0xBA, 0x26, 0x10, true},  // far, on the ground, falling, low
        {{0x37, 0, 0, 0}, 0x9F, 0x38, 0, true},     // the low bit is ignored
    };
    for (const auto& c : cases) {
        put(c.scene);
        EXPECT_EQ(ai_test_holds(c.opcode, c.n, c.b), c.holds)
            << "opcode " << int(c.opcode) << " gap " << c.scene.gap << " height " << c.scene.height_gap;
    }
}

TEST_F(Distance, ConditionsOfTheElseTest) {
    static EffectObject shot;
    shot = EffectObject{};
    shot.set_x_px(300);
    const struct {
        Scene scene;
        int8_t level;
        int8_t threat_kind;
        bool shot_out;
        uint8_t c;
        uint16_t v, u;
        bool holds;
    } cases[] = {
        {{0x4F, 0, 0, 0}, 0, 0, false, 0, 0x50, 0, true},
        {{0x50, 0, 0, 0}, 0, 0, false, 0, 0x50, 0, false},
        // A threat of a projectile kind with the shot out: the shot's 40
        // pixels count when nearer than the gap.
        {{0x80, 0, 0, 0}, 2, 0, true, 0, 0x50, 0, true},
        {{0x80, 0, 0, 0}, 2, 13, true, 0, 0x50, 0, true},
        {{0x80, 0, 0, 0}, 2, 3, true, 0, 0x50, 0, false},   // kind 3 counts no projectile
        {{0x80, 0, 0, 0}, 1, 0, true, 0, 0x50, 0, false},   // only in a threat reaction
        {{0x80, 0, 0, 0}, 2, 0, false, 0, 0x50, 0, false},
        {{0x81, 0, 0, 0}, 0, 0, false, 2, 0x80, 0, true},   // gap > v
        {{0x80, 0, 0, 0}, 0, 0, false, 2, 0x80, 0, false},
        {{0, 0x10, 1, -1}, 0, 0, false, 4, 0x20, 0, true},  // falling near
        {{0, 0x10, 1, 0}, 0, 0, false, 4, 0x20, 0, false},
        {{0, 0x30, 1, 1}, 0, 0, false, 6, 0x20, 0, true},   // rising far
        {{0, 0x30, 1, -1}, 0, 0, false, 6, 0x20, 0, false},
        {{0x10, 0x40, 0, 0}, 0, 0, false, 8, 0x20, 0x10, true},   // near
        {{0x60, 0x08, 1, -1}, 0, 0, false, 8, 0x20, 0x10, true},  // or falling near by u
        {{0x60, 0x10, 1, -1}, 0, 0, false, 8, 0x20, 0x10, false},
        {{0x4F, 0, 0, 0}, 0, 0, false, 1, 0x50, 0, true},   // odd c: its even twin
    };
    FighterRecord& f = fighters[0];
    f.set_x_px(260);
    for (const auto& c : cases) {
        put(c.scene);
        f.ai_level = c.level;
        f.ai_threat_kind = c.threat_kind;
        fighters[1].own_projectile = c.shot_out ? &shot : nullptr;
        EXPECT_EQ(ai_condition(c.c, c.v, c.u), c.holds) << "c " << int(c.c) << " gap " << c.scene.gap;
    }
    EXPECT_EQ(new_errors(), 0u);
    fighters[1].own_projectile = nullptr;
}

TEST_F(Distance, ThePlaceRelativeToTheOpponentAndConditionTen) {
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    o.set_x_px(400);
    o.half_width = 20;
    f.ai_target_offset = 16;
    const struct {
        uint8_t opp_facing_wanted;
        int16_t x;
        int16_t target;
        uint8_t ahead;
        bool far;  // condition 10: more than 4 pixels away
    } cases[] = {
        {1, 300, 436, 1, true},   // the point on the larger-x side: 400 + 36
        {0, 300, 364, 1, true},   // on the smaller-x side: 400 - 36
        {0, 368, 364, 0, false},  // 4 pixels beyond: there
        {0, 360, 364, 1, false},
        {0, 369, 364, 0, true},
        {0, 359, 364, 1, true},
    };
    for (const auto& c : cases) {
        o.facing_wanted = c.opp_facing_wanted;
        f.set_x_px(c.x);
        EXPECT_EQ(ai_target_from_opponent(), c.ahead) << c.x;
        EXPECT_EQ(f.ai_target_x, c.target) << c.x;
        EXPECT_EQ(ai_condition(10, 0, 0), c.far) << c.x;
    }
    // While the post-throw hold-off runs the facing is brought up to date first:
    // at 359 and 400 the opponent, on the right, turns to face smaller x.
    o.facing_wanted = 1;
    post_throw_holdoff = 5;
    ai_target_from_opponent();
    EXPECT_EQ(o.facing_wanted, 0);
    EXPECT_EQ(f.ai_target_x, 364) << "taken from the updated facing";
    // A condition past the table is a data error.
    EXPECT_FALSE(ai_condition(12, 0, 0));
    EXPECT_EQ(ai_last_data_error, AiDataError::command);
}

TEST_F(Distance, ThreatsWithinReachByKind) {
    static uint16_t reach[96];
    for (int k = 0; k < 96; ++k) reach[k] = uint16_t(100 + k);
    hot_state().fighter_table[0].words[kCpuDistancesWord] = console::Ref32<uint16_t>(reach).raw();
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    f.half_width = 20;
    o.half_width = 24;
    f.set_x_px(200);
    const struct {
        int kind;
        int16_t opp_x;
        uint8_t opp_facing;
        bool in_reach;
    } cases[] = {
        {0, 235, 0, true},    // within 20 + 16 whatever the facing
        {0, 236, 1, false},   // beyond it, facing away: its front at 260
        {0, 324, 0, true},    // front 300, 100 away: kind 0 reaches 100
        {0, 325, 0, false},
        {5, 329, 0, true},    // kind 5 reaches 105
        {0, 76, 1, true},     // on the other side, front 100
        {0, 76, 0, false},    // facing away
        {63, 300, 0, true},
        {-1, 210, 0, false},  // no kind
    };
    for (const auto& c : cases) {
        o.set_x_px(c.opp_x);
        o.facing = c.opp_facing;
        EXPECT_EQ(ai_threat_in_reach(c.kind, o), c.in_reach) << "kind " << c.kind << " x " << c.opp_x;
    }
    EXPECT_EQ(new_errors(), 0u);
    // A projectile (an engine object, draw class set) is measured from its x.
    static EffectObject shot;
    shot = EffectObject{};
    shot.draw_class = 8;
    shot.set_x_px(300);
    EXPECT_TRUE(ai_threat_in_reach(0, shot));
    shot.set_x_px(301);
    EXPECT_FALSE(ai_threat_in_reach(0, shot));
}

TEST_F(Distance, ThreatKindsPastTheThreatTableAreNoThreat) {
    static uint16_t reach[96];
    for (uint16_t& r : reach) r = 1000;
    hot_state().fighter_table[0].words[kCpuDistancesWord] = console::Ref32<uint16_t>(reach).raw();
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    f.set_x_px(200);
    o.set_x_px(400);
    o.facing = 0;
    const struct {
        uint8_t character;
        int kind;
        bool threat;
        uint32_t errors;
    } cases[] = {
        {0, 63, true, 0},
        {9, 62, true, 0},
        {9, 63, false, 0},  // character 9's table stops at 62
        {0, 64, false, 1},  // reach values exist up to 95, threat pairs do not
        {0, 95, false, 1},
        {9, 96, false, 1},
        {0, 127, false, 1},
    };
    for (const auto& c : cases) {
        f.character = c.character;
        const uint32_t before = ai_data_error_count;
        EXPECT_EQ(ai_threat_kind_known(c.kind), c.threat) << int(c.character) << " " << c.kind;
        EXPECT_EQ(ai_threat_in_reach(c.kind, o), c.threat) << int(c.character) << " " << c.kind;
        EXPECT_EQ(ai_data_error_count - before, 2 * c.errors) << int(c.character) << " " << c.kind;
        if (c.errors) {
            EXPECT_EQ(ai_last_data_error, AiDataError::threat_kind);
        }
    }
}

}  // namespace
}  // namespace galvo
