// Hit feedback: the vibration pattern of each hit type and the side it goes
// to in plain play and on the special stages, with the projectile marker.
#include <gtest/gtest.h>

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/vitality/vitality_update.h"
#include "games/galvo/tests/hits/hits_guard.h"

namespace galvo {
namespace {

// Checks which vibration pattern a hit asks for and which side's record the request lands in. The
// fixture keeps the flow, ending flag, side mask and pad buffers, then sets plain play with both
// sides enabled and no pad present. One test compares what hit_feedback_pattern returns; the other
// calls hit_feedback and reads the global vibration records and the projectile marker. Both act
// for fighters[0], so side 0 is the fighter's own side and side 1 the opponent's.
class HitFeedback : public HitsGuard {
protected:
    void SetUp() override {
        HitsGuard::SetUp();
        kept_flow_ = game_flow, kept_ending_ = ending_flag, kept_mask_ = active_sides;
        std::memcpy(kept_pads_, pad_buffers, sizeof kept_pads_);
        game_flow.mode = 0, ending_flag = 0, active_sides = 3;
        std::memset(pad_buffers, 0xFF, sizeof pad_buffers);  // no pads: nothing starts a motor
        std::memset(vibration_records, 0, sizeof vibration_records);
        vibration_skip_mark = 0;
        projectile_hit_marker = 0;
        players_byte = 1;
        engine_records.current_options.bytes[kOptionVibration] = 1;  // the SHAKE option on
    }
    void TearDown() override {
        game_flow = kept_flow_, ending_flag = kept_ending_, active_sides = kept_mask_;
        std::memcpy(pad_buffers, kept_pads_, sizeof kept_pads_);
        HitsGuard::TearDown();
    }
    GameFlowState kept_flow_{};
    uint8_t kept_ending_ = 0, kept_mask_ = 0;
    uint8_t kept_pads_[2][kPadBufferBytes]{};
};

TEST_F(HitFeedback, PatternsComeByHitTypeOrTheFightersMove) {
    struct Case {
        const char* what;
        // Negative types come both as -2 and as unsigned bytes: 255 must read as -1 (pattern 7)
        // and 253 as -3 (pattern 9).
        int32_t type;
        // Types without a pattern of their own, such as 0, 1 and 6, fall back on these: action 6
        // in phase 1 or a special request gives 3, otherwise the strength is the pattern, held at
        // 2, so 9 gives 2.
        uint8_t phase, action, special_request, strength;
        int32_t pattern;
    } const cases[] = {
        {"-1", 255, 1, 0, 0, 0, 7}, {"-2", -2, 1, 0, 0, 0, 8}, {"-3", 253, 1, 0, 0, 0, 9},
        {"guarded standing", 3, 1, 0, 0, 0, 6}, {"guarded crouching", 4, 1, 0, 0, 0, 6},
        {"trip", 7, 1, 0, 0, 0, 4}, {"type 10", 10, 1, 0, 0, 2, 3},
        {"type 12", 12, 1, 0, 0, 0, 5}, {"type 13", 13, 1, 0, 0, 0, 5}, {"type 17", 17, 1, 0, 0, 0, 5},
        {"a light attack", 0, 1, 0, 0, 0, 0}, {"a medium attack", 1, 1, 0, 0, 1, 1},
        {"a heavy attack", 6, 1, 0, 0, 2, 2},
        {"in a special move", 0, 1, 6, 0, 0, 3}, {"a computer's special request", 0, 1, 0, 1, 1, 3},
        {"action 6 outside phase 1 is no special move", 0, 2, 6, 0, 1, 1},
        {"a strength past 2 reads as heavy", 0, 1, 0, 0, 9, 2},
    };
    FighterRecord& f = fighters[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.phase() = c.phase, f.action() = c.action;
        f.cpu_special_request = c.special_request, f.strength = c.strength;
        EXPECT_EQ(hit_feedback_pattern(&f, c.type), c.pattern);
    }
}

// Type 7 asks for pattern 4, whose priority 5 lands in the side's record.
// Both pads are present and enabled: a request starts its side's pad and
// the other one, unless bit 7 holds the other pad's half back.
TEST_F(HitFeedback, TheSideFollowsThePlayAndTheProjectileMarkerAddsItsBit) {
    struct Case {
        const char* what;
        uint8_t special, players, flag, marker, effect_blow, landed, on_solid;
        int side;  // -1: nothing sent
        // other_pad is compared only in rows that reach side 1. marker_after shows that plain play
        // uses the marker up (1 to 0), while a special stage with one player leaves it at 1.
        uint8_t other_pad, marker_after;
    } const cases[] = {
        {"plain play: the opponent's side", 0, 1, 0, 0, 0, 0, 0, 1, 1, 0},
        {"plain play with the marker: bit 7, marker cleared", 0, 1, 0, 1, 0, 0, 0, 1, 0, 0},
        {"special stage, two players, flag: the fighter's own side", 1, 3, 1, 0, 0, 0, 0, 0, 0, 0},
        {"special stage, two players, no flag: the other side", 1, 3, 0, 0, 0, 0, 0, 1, 1, 0},
        {"two players: an effect blow on a solid edge sends nothing", 1, 3, 0, 0, 1, 1, 0, -1, 0, 0},
        {"two players: an effect blow standing on the solid", 1, 3, 0, 0, 1, 1, 1, 1, 1, 0},
        {"special stage, one player: the other side", 1, 1, 0, 0, 0, 0, 0, 1, 1, 0},
        {"one player: an effect blow sends nothing", 1, 1, 0, 0, 1, 0, 0, -1, 0, 0},
        {"one player: nothing while the marker is set", 1, 1, 0, 1, 0, 0, 0, -1, 0, 1},
    };
    FighterRecord& f = fighters[0];
    f.phase() = 1;
    active_sides = 3;
    play_kind = 0;  // the pads by the side-enable mask
    // Replaces the fixture's 0xFF in the first byte of each buffer; with no pad present, the
    // active check below would find nothing started.
    for (auto& b : pad_buffers) b[0] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run_state.special_stage = c.special, players_byte = c.players;
        projectile_hit_marker = c.marker;
        f.effect_hit_flag = c.effect_blow, f.landed_on_solid = c.landed, f.on_solid = c.on_solid;
        // Requests stay in the records, so a row that sends nothing would otherwise find the
        // priority 5 of an earlier row.
        std::memset(vibration_records, 0, sizeof vibration_records);
        vibration_skip_mark = 0;
        hit_feedback(&f, 7, c.flag);
        // A side of -1 equals neither index, so both priorities must be 0. The pad started along
        // with the requested one also keeps priority 0, which is why its start is read from active
        // instead.
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(vibration_records[side][0].priority, side == c.side ? 5 : 0) << side;
        if (c.side == 1 && c.flag == 0) {
            EXPECT_EQ(vibration_records[0][0].active, c.other_pad);
        }
        EXPECT_EQ(projectile_hit_marker, c.marker_after);
    }
}

}  // namespace
}  // namespace galvo
