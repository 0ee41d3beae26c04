// Effect objects against the fighters: hazards that strike them, breakables
// and targets they strike, objects a flying fighter breaks.
#include "games/galvo/engine/hits/effect_hits.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/hits/hits_guard.h"

namespace galvo {
namespace {

// The object at x 130, y 40, on the frame `object_frame_` (its attack box is
// side 1's attack-table entry, its body box 0 body-table entry 1); side 0 at
// x 100 facing 1 with its attack 30 forward, side 1 at x 130 with body box 0.
class EffectHits : public HitsGuard {
protected:
    void SetUp() override {
        HitsGuard::SetUp();
        keep_effect_ = hot_state().current_effect;
        keep_destructions_[0] = round_destructions[0], keep_destructions_[1] = round_destructions[1];
        face_off();
        std::memset(object_frame_, 0, sizeof object_frame_);
        e.in_use = 1;
        e.set_x_px(130), e.set_y_px(40);
        for (int t = 0; t < 6; ++t) e.box_tables[t] = fighters[1].box_tables[t];
        e.anim = object_frame_;
        hot_state().current_effect = &e;
        set_box(0, 1, 0, 40, 10, 10);
        frame(0)[kBodyBoxByte] = frame(1)[kBodyBoxByte] = 1;
        strike_ = attack(0);
        strike_[0] = uint8_t(-30), strike_[1] = 40, strike_[2] = 10, strike_[3] = 10, strike_[kAttackId] = 3;
        round_work.round_winner = 0;
    }
    void TearDown() override {
        hot_state().current_effect = keep_effect_;
        round_destructions[0] = keep_destructions_[0], round_destructions[1] = keep_destructions_[1];
        HitsGuard::TearDown();
    }
    // The object's own attack box: at its x, y 80.
    uint8_t* object_attack() {
        object_frame_[kAttackBoxByte] = 1;
        uint8_t* a = attack(1);
        frame(1)[kAttackBoxByte] = 0;  // side 1 itself does not attack
        a[1] = 40, a[2] = 10, a[3] = 10, a[kAttackStrength] = 1;
        return a;
    }
    EffectObject& e = effect_pool[0];
    uint8_t* strike_ = nullptr;
    static inline uint8_t object_frame_[24];
    console::Ref32<EffectObject> keep_effect_;
    uint8_t keep_destructions_[2]{};
};

TEST_F(EffectHits, AHazardStrikesTheFighterUnderItOnceInItsGuardTime) {
    e.type = 4;
    e.hit_dir = 1;
    object_attack();
    effect_attack_check();
    FighterRecord& f = fighters[1];
    EXPECT_EQ(f.effect_guard, 120);
    EXPECT_EQ(f.effect_hit_flag, 1);
    EXPECT_EQ(f.hit_strength, 1);
    EXPECT_EQ(f.no_stun_hit, 1);
    EXPECT_EQ(f.hit_stop, 14);
    EXPECT_EQ(e.hit_stop, 14);
    EXPECT_EQ(e.vitality, -1);
    EXPECT_EQ(f.reaction, 12);
    EXPECT_EQ(f.hit_dir, 1);
    EXPECT_EQ(fighters[0].effect_guard, 0);  // out of the box's reach
    const auto sparks = effects_of(kSparkEffect);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->sub_type, 5);
    EXPECT_EQ(sparks[0]->owner.get(), &f);
    f.reaction = 0;
    effect_attack_check();
    EXPECT_EQ(f.reaction, 0);  // the guard time holds it off
}

TEST_F(EffectHits, AHazardSparesFightersOfOtherRulesOnceTheRoundIsDecided) {
    struct Case {
        const char* what;
        uint8_t rules, active;
        int8_t winner;
        int8_t guard_after;
    } const cases[] = {
        {"undecided", 2, 1, 0, 120},
        {"decided, GALVO rules", 2, 1, 1, 0},
        {"decided, QZ3 rules", 0, 1, 1, 120},
        {"an inactive fighter", 2, 0, 0, 0},
    };
    e.type = 4;
    object_attack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighters[1].rules_edition() = c.rules;
        fighters[1].effect_guard = 0;
        fighters[1].active() = c.active;
        round_work.round_winner = c.winner;
        e.in_use = 1;
        effect_attack_check();
        EXPECT_EQ(fighters[1].effect_guard, c.guard_after);
    }
}

// Class 1: each blow takes strength + 1; 100 stage points for a hit, 1000
// for the destruction, which the side's round display counts.
TEST_F(EffectHits, ABreakableTakesEachNewBlowAndBreaksBelowZero) {
    e.type = 9;
    e.vitality = 5;
    object_frame_[kBodyBoxByte] = 1;
    strike_[kAttackStrength] = 2;
    FighterRecord& f = fighters[0];
    f.stage_points = 0;
    const uint8_t destructions = round_destructions[0];
    effect_attack_check();
    EXPECT_EQ(e.vitality, 2);
    EXPECT_EQ(f.stage_points, 100);
    EXPECT_EQ(e.hit_dir, 1);
    EXPECT_EQ(f.hit_stop, 14);
    effect_attack_check();  // the same attack id again
    EXPECT_EQ(e.vitality, 2);
    strike_[kAttackId] = 4;
    effect_attack_check();
    EXPECT_EQ(e.vitality, -1);
    EXPECT_EQ(e.in_use, 2);
    EXPECT_EQ(f.stage_points, 1100);
    EXPECT_EQ(round_destructions[0] - destructions, 1);
    EXPECT_EQ(effects_of(kSparkEffect).size(), 2u);
    // A stage-13 creature's knock-out is the side's kill, credited once.
    const uint8_t kills = kill_count[0], flash = kill_flash[0];
    EXPECT_EQ(kill_count[0], kills);
    e.in_use = 1, e.vitality = 0;
    creature_kill_counted(&e) = 0;
    strike_[kAttackId] = 5;
    effect_attack_check();
    EXPECT_EQ(kill_count[0] - kills, 1);
    EXPECT_EQ(kill_flash[0], 60);
    e.in_use = 1, e.vitality = 0;
    strike_[kAttackId] = 6;
    effect_attack_check();
    EXPECT_EQ(kill_count[0] - kills, 1) << "its mark stays until its reset";
    kill_count[0] = kills, kill_flash[0] = flash;
}

TEST_F(EffectHits, APropRunsItsStruckRoutineAndAProjectileIsSpentOnIt) {
    e.type = 5;
    e.vitality = 50;
    object_frame_[kBodyBoxByte] = 1;
    EffectObject& p = projectile_pool[0];
    p.in_use = 1, p.owner = &fighters[0], p.facing = 1;
    p.set_x_px(100), p.set_y_px(40);
    p.box_tables[4] = fighters[0].box_tables[4];
    static uint8_t projectile_frame[24];
    projectile_frame[kAttackBoxByte] = 1;
    p.anim = projectile_frame;
    fighters[0].own_projectile = &p;
    frame(0)[kAttackBoxByte] = 0;  // only the projectile strikes
    effect_attack_check();
    // The prop's own struck routine: a crate's five pieces fly off.
    int pieces = 0;
    for (EffectObject& o : effect_pool)
        if (o.in_use && o.type == 68) ++pieces, obj_free(&o);
    EXPECT_EQ(e.vitality, 49);
    EXPECT_EQ(p.vitality, -2);
    EXPECT_EQ(p.hit_stop, 14);
    EXPECT_EQ(pieces, 5);
    EXPECT_EQ(e.in_use, 1);  // a prop is not put out of play
}

// Class 0: parts by body box; score entries 1 (100) for a surviving part,
// 3 (500) for the first part destroyed; a part already gone, or time up,
// guards the blow.
TEST_F(EffectHits, ATargetsPartsFallOneByOneAndAGonePartGuards) {
    e.type = 6;
    object_frame_[kBodyBoxByte] = 1;
    EffectHitBytes& hb = effect_hit_bytes(&e);
    hb = EffectHitBytes{};
    hb.part_vitality[0] = 1;
    FighterRecord& f = fighters[0];
    f.stage_points = 0;
    struct Step {
        const char* what;
        uint8_t id;
        uint8_t time_over;
        int16_t part_after;
        int8_t blocked;
        int32_t points;
        uint8_t destroyed;
    } const steps[] = {
        {"strength 0 takes 1", 3, 0, 0, 0, 100, 0},
        {"the next blow destroys it", 4, 0, -1, 0, 600, 1},
        {"a gone part guards", 5, 0, -1, 1, 600, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        strike_[kAttackId] = s.id;
        round_work.time_over = s.time_over;
        effect_attack_check();
        EXPECT_EQ(hb.part_vitality[0], s.part_after);
        EXPECT_EQ(hb.blocked, s.blocked);
        EXPECT_EQ(f.stage_points, s.points);
        EXPECT_EQ(hb.destroyed, s.destroyed);
    }
    // The wobble pushes toward larger x (script 0) for a striker facing that
    // way; the destroying blow threw the first part's ten pieces.
    for (const EffectObject* w : effects_of(50)) EXPECT_EQ(w->sub_type, 0);
    EXPECT_EQ(effects_of(26).size(), 10u);
    hb.part_vitality[0] = 5;
    round_work.time_over = 1;
    strike_[kAttackId] = 6;
    effect_attack_check();
    EXPECT_EQ(hb.part_vitality[0], 5);
    EXPECT_EQ(hb.blocked, 1);
    EXPECT_FALSE(effects_of(50).empty());
}

// Score entry 4 is 1000, for both sides.
TEST_F(EffectHits, AFighterFlyingIntoABreakableObjectBreaksIt) {
    struct Case {
        const char* what;
        uint8_t type;
        int8_t airborne;
        bool breaks;
    } const cases[] = {
        {"thrown into type 1", 1, -1, true},
        {"knocked flying into type 7", 7, -2, true},
        {"on the ground", 1, 0, false},
        {"type 8 does not break", 8, -1, false},
    };
    set_box(5, 1, 0, 20, 15, 20);
    object_frame_[kPushBoxByte] = 1;
    frame(1)[kPushBoxByte] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e.type = c.type, e.vitality = 3, e.hit_stop = 0, e.in_use = 1;
        fighters[1].airborne = c.airborne, fighters[1].wall_hit_freeze = 0;
        fighters[1].facing = 1, e.index = 0;
        fighters[0].score = fighters[1].score = 0;
        effect_struck_check();
        EXPECT_EQ(e.vitality, c.breaks ? -1 : 3);
        EXPECT_EQ(e.index, c.breaks ? 1 : 0) << "the fighter's facing sends the debris";
        EXPECT_EQ(e.hit_stop, c.breaks ? 6 : 0);
        EXPECT_EQ(fighters[1].wall_hit_freeze, c.breaks ? 6 : 0);
        EXPECT_EQ(fighters[0].score, c.breaks ? 1000u : 0u);
        EXPECT_EQ(fighters[1].score, c.breaks ? 1000u : 0u);
    }
}

}  // namespace
}  // namespace galvo
