// The vitality update: a guarded or new blow starts a reaction, a vitality
// below 0 a knock-out, a throw's pending damage lands with the next blow; a
// fighter whose side already won the round takes a plain reaction.
#include "games/galvo/engine/vitality/vitality_update.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/hits/hits_guard.h"

namespace galvo {
namespace {

// Checks how a fighter's vitality, pending damage and state change after a blow. The fixture makes
// fighters[1] current; the functions under test take no arguments and work on that fighter, while
// scores go to fighters[0]. The first test runs the whole player_vitality_update, which ends in a
// reaction, a knock-out or no change. The other two call knock_out and pending_damage_apply on
// their own.
class VitalityUpdate : public HitsGuard {
protected:
    void SetUp() override {
        HitsGuard::SetUp();
        hot_state().current_fighter = &f;
        round_work.round_winner = 0;
    }
    FighterRecord& f = fighters[1];
    FighterRecord& other = fighters[0];
};

// Score entry 4 is 1000, credited to the opponent's side (side 0).
TEST_F(VitalityUpdate, GuardsBlowsPendingDamageAndKnockOutsByTheRules) {
    struct Case {
        const char* what;
        uint8_t rules, phase, action;
        int8_t blocked;
        // A vitality that differs from seen is a new blow, and pending is taken off with it: 90
        // against 100 with 30 pending ends at 60. With 20 left, 20 - 30 is below 0, so the fighter
        // is knocked out and left at -1.
        int16_t vitality, seen, pending;
        uint8_t final_round;
        // The winning side plus 1, with 0 for none: the fighter is side 1, so 2 means it has
        // already won and 1 that the opponent has.
        int8_t winner;
        // expected
        int reactions;
        int16_t reaction_vitality;
        uint8_t phase_after, action_after;
        int16_t vitality_after, pending_after;
        // The toggle flips for an unguarded new blow, even if pending damage then knocks the
        // fighter out; a guarded blow or a vitality already below 0 leaves it at 0.
        uint8_t toggled;
        uint32_t opponent_score;
    } const cases[] = {
        {"QZ3: a guarded blow reacts", 0, 1, 0, 1, 100, 100, 0, 0, 0, 1, 100, 1, 0, 100, 0, 0, 0},
        {"QZ3: below 0 knocks out by the reaction (13: action 3)", 0, 1, 7, 0, -1, 50, 0, 0, 0, 0, 0, 2, 3, -1, 0, 0, 0},
        {"QZ3: unchanged vitality does nothing", 0, 1, 0, 0, 100, 100, 0, 0, 0, 0, 0, 1, 0, 100, 0, 0, 0},
        {"QZ3: a new blow reacts", 0, 1, 0, 0, 90, 100, 0, 0, 0, 1, 90, 1, 0, 90, 0, 1, 0},
        {"QZ3: pending damage lands with the blow", 0, 1, 0, 0, 90, 100, 30, 0, 0, 1, 60, 1, 0, 60, 0, 1, 1000},
        {"QZ3: pending damage scores in the last round", 0, 1, 0, 0, 90, 100, 30, 1, 0, 1, 60, 1, 0, 60, 0, 1, 1000},
        {"QZ3: pending damage past the vitality knocks out at -1", 0, 1, 0, 0, 20, 100, 30, 0, 0, 0, 0, 2, 3, -1, 0, 1, 1000},
        {"GALVO: nothing outside phase 1", 2, 0, 0, 0, -1, 100, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0},
        {"GALVO: below 0 knocks out even when guarded", 2, 1, 0, 1, -1, 100, 0, 0, 0, 0, 0, 2, 3, -1, 0, 0, 0},
        {"GALVO: a guarded blow reacts", 2, 1, 0, 1, 100, 100, 0, 0, 0, 1, 100, 1, 0, 100, 0, 0, 0},
        {"GALVO: pending damage without its score in the last round", 2, 1, 0, 0, 90, 100, 30, 1, 0, 1, 60, 1, 0, 60, 0, 1, 0},
        {"a thrown fighter is not knocked out before its flight ends", 2, 1, 10, 0, -1, 100, 0, 0, 0, 0, 0, 1, 10, -1, 0, 0, 0},
        {"a side that already won reacts at vitality 0", 2, 1, 0, 0, -1, 100, 30, 0, 2, 1, 0, 1, 0, 0, 0, 0, 1000},
        {"the other side's win does not save it", 2, 1, 0, 0, -1, 100, 0, 0, 1, 0, 0, 2, 3, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.rules_edition() = c.rules, f.phase() = c.phase, f.action() = c.action;
        f.blocked = c.blocked, f.vitality = c.vitality, f.vitality_seen = c.seen;
        f.pending_damage = c.pending, f.pending_score = 4;
        // Reaction 13 serves both outcomes: a plain reaction copies it to reaction_type, and a
        // knock-out turns it into action 3.
        f.reaction = 13, f.hit_toggle = 0;
        f.attacking = f.air_attacking = f.down_pose = f.dizzy = 1;
        f.step = 5;
        match_state.final_round = c.final_round;
        round_work.round_winner = c.winner;
        other.score = 0;
        f.reaction_type = 99;
        player_vitality_update();
        // A reaction latches the blow's reaction and runs action 7 with the new vitality.
        EXPECT_EQ(f.reaction_type == 13, c.reactions == 1);
        if (c.reactions) {
            EXPECT_EQ(f.vitality_seen, c.reaction_vitality);
        }
        EXPECT_EQ(f.phase(), c.phase_after);
        EXPECT_EQ(f.action(), c.reactions ? 7 : c.action_after);
        EXPECT_EQ(f.vitality, c.vitality_after);
        EXPECT_EQ(f.pending_damage, c.pending_after);
        EXPECT_EQ(f.hit_toggle, c.toggled);
        EXPECT_EQ(other.score, c.opponent_score);
        if (c.phase_after == 2) {
            EXPECT_EQ(f.step, 0);
            EXPECT_EQ(f.attacking + f.air_attacking + f.down_pose + f.dizzy, 0);
        }
    }
}

TEST_F(VitalityUpdate, KnockOutActionsComeByReactionType) {
    // Reactions 12 to 15 give actions 2 to 5 and 17 gives 6; the rest, 16 included, give 0.
    const uint8_t expected[18] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 4, 5, 0, 6};
    for (int reaction = 0; reaction < 18; ++reaction) {
        // The knock-out of the previous round of the loop left phase 2, so phase 1 is set again or
        // the check below would prove nothing.
        f.phase() = 1, f.action() = 0, f.reaction = uint8_t(reaction);
        f.vitality = -1;
        knock_out();
        EXPECT_EQ(f.phase(), 2);
        EXPECT_EQ(f.action(), expected[reaction]) << reaction;
    }
}

TEST_F(VitalityUpdate, PendingDamageLandsOnBothVitalitiesWithItsScore) {
    struct Case {
        const char* what;
        uint8_t rules, final_round;
        int16_t pending;
        int16_t after;
        uint32_t score;
    } const cases[] = {
        {"nothing pending", 2, 0, 0, 100, 0},
        {"pending 30", 2, 0, 30, 70, 1000},
        {"GALVO in the last round: no score", 2, 1, 30, 70, 0},
        {"QZ3 in the last round: the score", 0, 1, 30, 70, 1000},
        {"more than is left", 2, 0, 130, -30, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.rules_edition() = c.rules;
        match_state.final_round = c.final_round;
        f.vitality = f.vitality_seen = 100;
        f.pending_damage = c.pending, f.pending_score = 4;
        other.score = 0;
        pending_damage_apply();
        // Nothing is clamped at this step: 100 - 130 stays -30, while the whole update leaves a
        // knocked-out fighter at -1.
        EXPECT_EQ(f.vitality, c.after);
        // Both values fall together; a difference between them would look like a new blow to the
        // next update.
        EXPECT_EQ(f.vitality_seen, c.after);
        EXPECT_EQ(f.pending_damage, 0);
        EXPECT_EQ(other.score, c.score);
    }
}

}  // namespace
}  // namespace galvo
