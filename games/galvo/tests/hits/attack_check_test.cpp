// A fighter's attack on the other and a projectile's: what a blow gives both
// sides, what stops it, the score it earns, the reaction and the side it
// comes from.
#include <gtest/gtest.h>

#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/tests/hits/hits_guard.h"

namespace galvo {
namespace {

// Side 0 at x 100 facing 1, its attack 30 forward at y 80 (class 0, id 3,
// strength 2), level 0; side 1 at x 130 with body box 0 at y 80. Attacker level 0:
// class 0 does 4.
class AttackCheck : public HitsGuard {
protected:
    // The base fixture has to run first, since face_off() and attack(0) work on the state it
    // prepares. Each test then starts from a blow that lands, and changes only the bytes or fields
    // it is about.
    void SetUp() override {
        HitsGuard::SetUp();
        face_off();
        // a_ points at the live attack bytes of side 0, so a later write through it takes effect
        // at the next check without setting the attack up again.
        a_ = attack(0);
        // The offset -30 is mirrored by facing 1: from x 100 the box lies at 130, right on the
        // defender.
        a_[0] = uint8_t(-30), a_[1] = 40, a_[2] = 10, a_[3] = 10;
        a_[kAttackId] = 3, a_[kAttackSound] = 20, a_[kAttackStrength] = 2;
        set_box(0, 1, 0, 40, 10, 10);
        // Selects the entry 1 that set_box just wrote to table 0; without it the defender's frame
        // would not point at that body box.
        frame(1)[kBodyBoxByte] = 1;
        a.cpu_level = 0;
        // Set beforehand so that a landed hit can be seen to clear it.
        d.no_stun_hit = 1;
    }
    // Both names are bound to the global fighter records, so what players_hit_check() does to the
    // fighters shows here as well.
    FighterRecord& a = fighters[0];
    FighterRecord& d = fighters[1];
    uint8_t* a_ = nullptr;
};

TEST_F(AttackCheck, AHitGivesBothSidesHitStopASparkAndTheScore) {
    fighter_attack_check(&a, &d);
    // Class 0 takes 4 from the starting 144. The same 140 marks one landed blow in the other
    // tests.
    EXPECT_EQ(d.vitality, 140);
    EXPECT_EQ(a.hit_stop, 14);
    EXPECT_EQ(d.hit_stop, 14);
    EXPECT_EQ(d.last_hit_id, 3);
    EXPECT_EQ(d.hit_strength, 2);
    EXPECT_EQ(d.no_stun_hit, 0);
    EXPECT_EQ(d.hit_dir, 1);   // the attacker's facing
    EXPECT_EQ(d.reaction, 0);  // level 0 on body box 0, standing
    EXPECT_EQ(d.hit_kind, 0);
    EXPECT_EQ(a.score, 100u);  // entry 1 of class 0
    const auto sparks = effects_of(kSparkEffect);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->sub_type, 2);  // the hit strength
    EXPECT_EQ(sparks[0]->x_px(), 130);
    EXPECT_EQ(sparks[0]->y_px(), 80);
    EXPECT_EQ(sparks[0]->facing, 1);
    EXPECT_EQ(sparks[0]->owner.get(), &a);
}

TEST_F(AttackCheck, TheSameAttackStrikesOnceUntilAFrameWithoutItsBox) {
    fighter_attack_check(&a, &d);
    // The first call left id 3 in last_hit_id, and the attack still carries id 3, so this call
    // does nothing: vitality stays at 140 instead of falling to 136.
    fighter_attack_check(&a, &d);
    EXPECT_EQ(d.vitality, 140);
    // A check on a frame without an attack box resets last_hit_id to 0. That is what lets the same
    // id 3 strike again below, from 140 to 136.
    frame(0)[kAttackBoxByte] = 0;
    fighter_attack_check(&a, &d);
    EXPECT_EQ(d.last_hit_id, 0);
    frame(0)[kAttackBoxByte] = 1;
    fighter_attack_check(&a, &d);
    EXPECT_EQ(d.vitality, 136);
    a_[kAttackId] = uint8_t(-56);  // a long reach carries id 1
    a_[kAttackStrength] = 1;
    // Far beyond the box at x 130, so only the long reach can land here. Its id 1 differs from the
    // stored 3, so no frame without a box is needed in between, and 136 falls to 132.
    d.set_x_px(300);
    fighter_attack_check(&a, &d);
    EXPECT_EQ(d.last_hit_id, 1);
    EXPECT_EQ(d.vitality, 132);
}

// Every case starts at vitality 144, so an "after" of 144 means the blow was stopped and 140 that
// it landed. In the last case the boxes' centres are 30 apart, 130 against 160, too far for their
// sizes of 10 to meet.
TEST_F(AttackCheck, ShieldsRehitGuardsAndMissesStopTheBlow) {
    struct Case {
        const char* what;
        int8_t immune;
        uint8_t shield, invuln;
        int8_t rehit;
        uint8_t hit_type;
        int16_t defender_x;
        int16_t after;
        int8_t rehit_after;
    } const cases[] = {
        {"hit immune", 3, 0, 0, 0, 0, 130, 144, 0},
        {"thrown shield", 0, 1, 0, 0, 0, 130, 144, 0},
        {"ground invulnerable", 0, 0, 1, 0, 0, 130, 144, 0},
        {"rehit guard against hit type 11", 0, 0, 0, 5, 11, 130, 144, 5},
        {"rehit guard against hit type 13", 0, 0, 0, 5, 13, 130, 144, 5},
        {"rehit guard does not stop other hit types", 0, 0, 0, 5, 12, 130, 140, 5},
        {"hit type 11 sets the guard", 0, 0, 0, 0, 11, 130, 140, 18},
        {"out of reach", 0, 0, 0, 0, 0, 160, 144, 0},
    };
    a_[kAttackLevel] = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.hit_immune = c.immune, d.ai_throw_shield = c.shield, d.ground_invuln = c.invuln;
        d.rehit_guard = c.rehit;
        a_[kAttackHitType] = c.hit_type;
        d.set_x_px(c.defender_x);
        // A landed case leaves id 3 and a hit stop of 14 behind. Without this reset the case after
        // it would be refused as a repeat of the same attack, and a stopped blow would still show
        // the old hit stop.
        d.vitality = 144, d.last_hit_id = 0, d.hit_stop = a.hit_stop = 0;
        fighter_attack_check(&a, &d);
        EXPECT_EQ(d.vitality, c.after);
        EXPECT_EQ(d.rehit_guard, c.rehit_after);
        // A stopped blow must leave no hit stop either, so the expected value follows from whether
        // vitality changed.
        EXPECT_EQ(d.hit_stop, c.after == 144 ? 0 : 14);
    }
}

// Score table entries: 1 is 100, 14 is 300. Class 0 on vitality 0 does 1
// and knocks out.
TEST_F(AttackCheck, TheScoreOfABlowFollowsGuardRulesAndTheLastRound) {
    // The rules column is the attacker's edition; 0 is QZ3, the one that still scores in the last
    // possible round. The knock-out case starts at vitality 0, where the 1 point of damage takes
    // the defender below 0 and bit 7 of the attribute selects entry 14, 300 instead of 100.
    struct Case {
        const char* what;
        uint8_t rules, pad_driven, final_round, cls, attribute;
        int16_t vitality;
        uint32_t score;
    } const cases[] = {
        {"a hit", 2, 1, 0, 0, 0, 144, 100},
        {"a guarded blow scores nothing", 2, 1, 0, 2, 0, 144, 0},
        {"the last possible round scores nothing", 2, 1, 1, 0, 0, 144, 0},
        {"QZ3 scores in the last possible round", 0, 1, 1, 0, 0, 144, 100},
        {"a knock-out takes the bit-7 alternate", 2, 1, 0, 0, 0x80, 0, 300},
        {"bit 7 without a knock-out", 2, 1, 0, 0, 0x80, 144, 100},
        {"a computer attacker that has not joined", 2, 0, 0, 0, 0, 144, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a.rules_edition() = c.rules, a.pad_driven = c.pad_driven, a.score = 0;
        match_state.final_round = c.final_round;
        // The guard is decided from the defender's frame: block class 2 makes this attack a
        // guarded one, 0 lets it through.
        frame(1)[kBlockClassByte] = c.cls;
        a_[kAttackAttribute] = c.attribute;
        // The same attack id is used throughout, so last_hit_id must be cleared for each case to
        // strike, and blocked must not carry over from the guarded case.
        d.vitality = d.vitality_seen = c.vitality, d.last_hit_id = 0, d.blocked = 0;
        fighter_attack_check(&a, &d);
        EXPECT_EQ(a.score, c.score);
    }
}

TEST_F(AttackCheck, BothFightersStrikeInOneFrameSideZeroFirst) {
    uint8_t* b = attack(1);
    // A mirror of side 0's attack with its own id 4; the defaults give side 0 no need of a body
    // box, so the next line selects one for this attack to meet.
    b[0] = uint8_t(-30), b[1] = 40, b[2] = 10, b[3] = 10, b[kAttackId] = 4;
    frame(0)[kBodyBoxByte] = 1;
    d.cpu_level = 0;
    // Only the difference is compared, so the counter's value before the test does not matter. Two
    // blows land but it rises by 1, for the one the computer side takes.
    const uint16_t cpu_hits = cpu_hits_count;
    d.pad_driven = 0;  // a computer defender counts the blows it takes
    players_hit_check();
    EXPECT_EQ(d.vitality, 140);
    EXPECT_EQ(a.vitality, 140);
    EXPECT_EQ(cpu_hits_count - cpu_hits, 1);
    const auto sparks = effects_of(kSparkEffect);
    ASSERT_EQ(sparks.size(), 2u);
    EXPECT_EQ(sparks[0]->owner.get(), &d);  // the pool gives its top slot first: the later spark
    EXPECT_EQ(sparks[1]->owner.get(), &a);
}

// The parity of slot plus frame picks the target: slot 1 on even frame 0 checks the opponent, slot
// 1 on odd frame 1 checks the opponent's projectile. A test that changes the slot or the frame
// count changes which half runs.
TEST_F(AttackCheck, AProjectileStrikesTheOpponentOnItsSlotsParityAndClashesOnTheOther) {
    EffectObject& p = projectile_pool[1];
    p.in_use = 1, p.owner = &a, p.edition = 2, p.facing = 1;
    p.set_x_px(100), p.set_y_px(40);
    // The projectile borrows side 0's box tables and, below, its frame, so it carries the same
    // attack: from x 100 it reaches the defender at 130 and does the same 4 damage.
    p.box_tables[4] = a.box_tables[4];
    p.box_tables[5] = a.box_tables[5];
    p.anim = frame(0);
    // projectile_hit_check() takes no arguments; the current projectile and its slot number reach
    // it through these globals, and both must describe the same pool entry.
    hot_state().cur_projectile = &p;
    projectile_slot = 1;
    game_frames_until(1, 0);  // an even frame: the parities differ, the opponent
    projectile_hit_check();
    EXPECT_EQ(d.vitality, 140);
    EXPECT_EQ(p.hit_stop, 14);
    EXPECT_EQ(d.hit_stop, 14);
    EXPECT_EQ(d.hit_dir, 1);
    EXPECT_EQ(d.hit_kind, 1);
    // A projectile's id is kept apart from last_hit_id, and hit_kind is 1 where a fighter's own
    // blow gives 0.
    EXPECT_EQ(d.last_projectile_id, 3);
    EXPECT_EQ(p.vitality, -2);
    EXPECT_EQ(projectile_hit_marker, 1);
    EXPECT_EQ(a.score, 100u);
    EXPECT_EQ(effects_of(kSparkEffect).size(), 1u);
    EXPECT_EQ(effects_of(kKnockOutEffect).size(), 1u);  // every hit that is not a chip

    // Same parity: the opponent's projectile, by the push boxes.
    EffectObject& q = projectile_pool[2];
    q.in_use = 1, q.owner = &d;
    q.set_x_px(110), q.set_y_px(40);
    q.box_tables[5] = a.box_tables[5];
    q.anim = frame(1);
    d.own_projectile = &q;
    // Both projectiles use table 5 of side 0, so this one entry serves as the push box of each. At
    // x 100 and 110 they are 10 apart with a size of 15, so they overlap.
    set_box(5, 1, 0, 20, 15, 20);
    frame(0)[kPushBoxByte] = frame(1)[kPushBoxByte] = 1;
    // Clears the -2 left by the first half, so that the clash shows as exactly -1.
    p.vitality = 0;
    game_frames(1);  // the next frame, odd
    projectile_hit_check();
    EXPECT_EQ(p.vitality, -1);
    EXPECT_EQ(q.vitality, -1);
    EXPECT_EQ(d.vitality, 140);
}

// reaction_decide() is called directly, so no box test or damage comes before it and every input
// is set by hand. An unguarded standing hit of level 0 gives the number of the body box; a guard
// gives 3 standing or 4 crouching, except that hit type 19 gives 3 even to a crouching defender.
TEST_F(AttackCheck, TheReactionFollowsLevelHitTypeAndTheDefendersStance) {
    struct Case {
        const char* what;
        uint8_t level, hit_type;
        int8_t airborne, blocked;
        uint8_t crouching, box;
        int16_t vitality;
        uint8_t a_rules;
        uint8_t reaction, heavy;
        int8_t connected;
    } const cases[] = {
        {"level 0 on body box 1", 0, 0, 0, 0, 0, 1, 100, 2, 1, 0, 0},
        {"level 0 crouching", 0, 0, 0, 0, 1, 1, 100, 2, 5, 0, 0},
        {"level 0 in the air", 0, 0, 1, 0, 0, 1, 100, 2, 8, 0, 0},
        {"level 0 guarded standing", 0, 0, 0, 1, 0, 1, 100, 2, 3, 0, 0},
        {"level 0 guarded crouching", 0, 0, 0, 1, 1, 1, 100, 2, 4, 0, 0},
        {"level 1 trips", 1, 0, 0, 0, 0, 0, 100, 2, 7, 0, 0},
        {"level 2 standing", 2, 0, 0, 0, 0, 0, 100, 2, 6, 0, 0},
        {"level 2 crouching", 2, 0, 0, 0, 1, 0, 100, 2, 5, 0, 0},
        {"level 4 lands: connected", 4, 0, 0, 0, 0, 0, 100, 2, 6, 0, 1},
        {"level 4 lands on a crouching defender", 4, 0, 0, 0, 1, 0, 100, 2, 5, 0, 1},
        {"level 4 knocks out: not connected", 4, 0, 0, 0, 0, 0, -1, 2, 6, 0, 0},
        {"level 4, hit type 18, in the air", 4, 18, 1, 0, 0, 0, 100, 2, 8, 0, -1},
        {"level 4 guarded by a pad-driven GALVO attacker's foe", 4, 0, 0, 1, 0, 0, 100, 2, 3, 0, 1},
        {"level 4 guarded, QZ3 attacker", 4, 0, 0, 1, 0, 0, 100, 0, 3, 0, 0},
        {"hit type 19 in the air", 3, 19, 1, 0, 0, 0, 100, 2, 9, 0, 0},
        {"hit type 19 guarded", 3, 19, 0, 1, 1, 0, 100, 2, 3, 1, 0},
        {"hit type 19 crouching", 3, 19, 0, 0, 1, 0, 100, 2, 5, 1, 0},
        {"hit type 19 standing, QZ3 attacker: not heavy", 3, 19, 0, 0, 0, 0, 100, 0, 6, 0, 0},
        {"hit type 10 in the air", 3, 10, 1, 0, 0, 0, 100, 2, 9, 0, 0},
        {"hit type 16 on the ground stays", 3, 16, 0, 0, 0, 0, 100, 2, 16, 0, 0},
        {"hit type 13 is heavy", 3, 13, 0, 0, 0, 0, 100, 2, 13, 1, 0},
        {"hit type 13 guarded crouching", 3, 13, 0, 1, 1, 0, 100, 2, 4, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a_[kAttackLevel] = c.level, a_[kAttackHitType] = c.hit_type;
        d.airborne = c.airborne, d.blocked = c.blocked, d.vitality = c.vitality;
        frame(1)[kCrouchingByte] = c.crouching;
        // The box that was struck is passed in a global, not as an argument.
        hit_box = c.box;
        a.rules_edition() = c.a_rules;
        // connected is reset because 1 from an earlier case would hide one that leaves it alone.
        // heavy_hit is not: the QZ3 case of hit type 19 follows a heavy one and still expects 0,
        // so the call itself must clear it.
        a.connected = 0;
        reaction_decide(&a, &d, a_);
        EXPECT_EQ(d.reaction, c.reaction);
        EXPECT_EQ(d.heavy_hit, c.heavy);
        EXPECT_EQ(a.connected, c.connected);
    }
}

// The attacker at x 100 faces 0 and stands left of the defender at 130: a
// rule "by position" gives 1, no rule leaves the attacker's facing 0.
TEST_F(AttackCheck, TheSideABlowComesFromFollowsTheAttackersCharacter) {
    struct Case {
        const char* what;
        uint8_t character, rules, hit_type, event, facing_wanted;
        uint8_t hit_dir;
    } const cases[] = {
        {"character 0, event 79 and type 14", 0, 2, 14, 79, 0, 1},
        {"character 0, type 14 without the event", 0, 2, 14, 0, 0, 0},
        {"character 0 under QZ3, type 16", 0, 0, 16, 0, 0, 1},
        {"character 0 under QZ3, event 79 and type 14", 0, 0, 14, 79, 0, 0},
        {"character 4 under QZ3 as character 0", 4, 0, 16, 0, 0, 1},
        {"character 4, event 79 and type 10", 4, 1, 10, 79, 0, 1},
        {"character 1, type 11", 1, 2, 11, 0, 0, 1},
        {"character 2, type 13", 2, 2, 13, 0, 0, 1},
        {"character 5, type 16", 5, 2, 16, 0, 0, 1},
        {"character 6, type 14 under GALVO", 6, 2, 14, 0, 0, 1},
        {"character 6, type 14 under WEXA", 6, 1, 14, 0, 0, 0},
        {"character 8, event 23 inverts", 8, 2, 0, 23, 0, 1},
        {"character 11 takes the wanted facing", 11, 2, 0, 0, 1, 1},
        {"character 11 under QZ3: no change", 11, 0, 0, 0, 1, 0},
        {"character 3: no change", 3, 2, 11, 79, 1, 0},
    };
    // With facing 1 the attacker's facing and the rule by position would both give 1, and no case
    // could tell them apart.
    a.facing = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a.character = c.character, a.rules_edition() = c.rules, a.facing_wanted = c.facing_wanted;
        // The event is the low byte of the frame flags: event 79 gives 0x14F, event 23 gives
        // 0x117.
        a.frame_flags() = int16_t(0x100 | c.event);
        a_[kAttackHitType] = c.hit_type;
        // 7 is neither possible result, so a 0 or 1 afterwards proves that hit_resolve() wrote the
        // direction.
        d.hit_dir = 7;
        hit_resolve(&a, &d, a_);
        EXPECT_EQ(d.hit_dir, c.hit_dir);
    }
}

}  // namespace
}  // namespace galvo
