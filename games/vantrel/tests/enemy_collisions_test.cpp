// The player's shots against the enemies, the scores they pay (twice with
// cheat 0), the armoured enemies' hit points, the rams on the escorts and the
// pick-up reach.
#include <gtest/gtest.h>

#include "games/vantrel/tests/enemy_fixture.h"

namespace {

using namespace vantrel;
using vantrel_test::EnemyTest;
using vantrel_test::enemy_state_reset;

// Enemies, shots and escorts are placed at chosen coordinates, one hit test is called directly,
// and the tests read what it left in the status bits, the kill counters and the score. Tables of
// cases drive the family scores, shot boxes, armour and rams; all but the shot boxes run with
// cheat 0 off and on. Score and enemy state build up within a test, so loops that expect a fresh
// score call enemy_state_reset() before each case.
struct ScoreCase {
    const char* what;
    uint8_t status, family, score_class;
    long points;
};

// Status and family together choose the kind of plane, and the class then picks its award. The
// bonus plane differs from a path plane only in its status and pays the same 30 for class 0.
const ScoreCase kScoreCases[] = {
    {"path plane class 0", 0x01, 0x00, 0, 30},     {"path plane class 1", 0x01, 0x00, 1, 50},
    {"path plane class 2", 0x01, 0x00, 2, 100},    {"path plane class 3", 0x01, 0x00, 3, 70},
    {"formation flyer", 0x01, 0x20, 1, 50},        {"swooping plane class 0", 0x01, 0x40, 0, 70},
    {"swooping plane class 1", 0x01, 0x40, 1, 100}, {"swooping plane class 3", 0x01, 0x40, 3, 150},
    {"flank plane class 0", 0x01, 0x80, 0, 150},   {"flank plane class 1", 0x01, 0x80, 1, 200},
    {"flank plane class 3", 0x01, 0x80, 3, 150},   {"bonus plane", 0xC1, 0x00, 0, 30},
};

class FamilyScore : public EnemyTest, public ::testing::WithParamInterface<std::tuple<ScoreCase, bool>> {};

TEST_P(FamilyScore, AShotDownPlanePaysItsFamilysScore) {
    const auto& [c, cheat] = GetParam();
    set_cheat(0, cheat);
    // Set by hand, so that the kill's single decrement shows as 4 to 3.
    live_enemy_count = 4;
    EnemyObject& o = place(3, c.status, c.family, 100, 100);
    o.score_class = c.score_class;
    // Ten pixels left of the enemy is well within a plain shot's reach, which the box cases below
    // put at x 88 to 113 for this enemy.
    PlayerShot& s = shoot(0, 90, 100);
    shot_hit_test(o);
    EXPECT_EQ(score(), c.points * (cheat ? 2 : 1)) << c.what;
    EXPECT_EQ(o.status & kObjHit, kObjHit);
    EXPECT_EQ(s.kill & 1, 1);
    EXPECT_EQ(kills_game[0], 1);
    EXPECT_EQ(kills_stage[0], 1);
    EXPECT_EQ(live_enemy_count, 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, FamilyScore, ::testing::Combine(::testing::ValuesIn(kScoreCases), ::testing::Bool()),
                         [](const auto& info) {
                             // Combine() varies its last argument fastest, so indices 2n and 2n +
                             // 1 are case n without and with the cheat: index 5 is case2_cheat.
                             // Test names must be unique and hold only letters, digits and
                             // underscores.
                             return "case" + std::to_string(info.index / 2) + (std::get<1>(info.param) ? "_cheat" : "");
                         });

TEST_F(EnemyTest, TheDemonstrationPaysNothing) {
    // Cleared play flags mean the demonstration: the plane is still destroyed, but its award is
    // not added.
    play_flags = 0;
    EnemyObject& o = place(0, 0x01, 0x80, 100, 100);
    shoot(0, 90, 100);
    shot_hit_test(o);
    EXPECT_EQ(o.status & kObjHit, kObjHit);
    EXPECT_EQ(score(), 0);
}

TEST_F(EnemyTest, TheFirstShotToHitEndsTheTest) {
    EnemyObject& o = place(0, 0x01, 0x00, 100, 100);
    PlayerShot& first = shoot(0, 90, 100);
    // This shot overlaps the enemy too, but slot 0 is tested first and ends the search. It must
    // stay unspent, and the award must be 30, not 60.
    PlayerShot& second = shoot(1, 90, 104);
    shot_hit_test(o);
    EXPECT_EQ(first.kill & 1, 1);
    EXPECT_EQ(second.kill & 1, 0);
    EXPECT_EQ(score(), 30);
    EXPECT_EQ(kills_game[0], 1);
}

TEST_F(EnemyTest, ShotsThatSparkHaveKilledOrAreNotFlyingAreNotTested) {
    EnemyObject& o = place(0, 0x01, 0x00, 100, 100);
    // All the shots here lie where a plain shot hits, so nothing but its marks keeps each one out
    // of the test.
    shoot(0, 90, 100).flags |= 0x04;
    shoot(1, 90, 100).flags |= 0x08;
    shoot(2, 90, 100).kill = 1;
    shot_hit_test(o);
    // Slot 0 is set up again without its flying bit, while slots 1 and 2 still carry the marks
    // that rule them out.
    shoot(0, 90, 100).flags = 0;
    shot_hit_test(o);
    EXPECT_EQ(o.status & kObjHit, 0);
    EXPECT_EQ(score(), 0);
}

// Position and flags are the shot's. Most rows sit in pairs one pixel apart, either side of an
// edge. A plain shot covers x + 2 to x + 12 and y to y + 5, so x 88 just touches column 100 and 87
// does not. The right escort's shot moves the right edge to x + 34, since 66 + 34 = 100; the left
// escort's moves the left edge to x - 21, since 136 - 21 = 115.
struct BoxCase {
    const char* what;
    uint8_t flags;
    bool powered;
    int x, y;
    bool hit;
};

// The enemy's box is x 100-115, y 100-115.
const BoxCase kBoxCases[] = {
    {"plain shot reaching the left column", 0x01, false, 88, 100, true},
    {"plain shot a pixel short", 0x01, false, 87, 100, false},
    {"plain shot reaching the right column", 0x01, false, 113, 100, true},
    {"plain shot a pixel past", 0x01, false, 114, 100, false},
    {"carrying the right escort's shot", 0x11, false, 66, 100, true},
    {"carrying the right escort's shot, short", 0x11, false, 65, 100, false},
    {"carrying the left escort's shot", 0x21, false, 136, 100, true},
    {"carrying the left escort's shot, past", 0x21, false, 137, 100, false},
    {"powered", 0x01, true, 77, 100, true},
    {"powered, short", 0x01, true, 76, 100, false},
    {"powered with the right escort's shot", 0x11, true, 58, 100, true},
    {"powered with the left escort's shot", 0x21, true, 128, 100, true},
    {"powered with the left escort's shot, past", 0x21, true, 129, 100, false},
    {"rows reaching the bottom line", 0x01, false, 95, 95, true},
    {"rows a line below", 0x01, false, 95, 94, false},
    {"rows at the top line", 0x01, false, 95, 115, true},
    {"rows a line above", 0x01, false, 95, 116, false},
};

class ShotBox : public EnemyTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ShotBox, WidensWithTheEscortShotsAndThePoweredShot) {
    const BoxCase& c = GetParam();
    // Power is one global state, bit 7 here, and not a flag of the single shot as the escorts'
    // shots are.
    powered_shot = c.powered ? 0x80 : 0;
    EnemyObject& o = place(0, 0x01, 0x00, 100, 100);
    shoot(0, c.x, c.y).flags = c.flags;
    shot_hit_test(o);
    EXPECT_EQ((o.status & kObjHit) != 0, c.hit) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShotBox, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EnemyTest, AnEnemyBelowTheBottomEdgeAndAnItemCannotBeShot) {
    // The y has nine bits, and 506 means 6 lines below the bottom edge. Its low byte is 250, the
    // row of the second shot, so a test that compared only the low byte would count a hit.
    EnemyObject& low = place(0, 0x01, 0x00, 100, 256 + 250);
    EnemyObject& item = place(1, 0x81, 0x00, 100, 100);
    shoot(0, 90, 100);
    shoot(1, 90, 250);
    shot_hit_test(low);
    shot_hit_test(item);
    EXPECT_EQ(low.status & kObjHit, 0);
    EXPECT_EQ(item.status & kObjHit, 0);
}

// ---- Armoured enemies ---------------------------------------------------------------

struct ArmourCase {
    // The hit count includes the destroying one, which pays the award instead of the usual 100.
    const char* what;
    uint8_t status, family, group, score_class;
    int level, stage;
    int hits;     // the hit that destroys
    long points;  // its award
};

// A higher level needs fewer hits: the large bomber falls from 30 at level 0 to 10 at level 2. The
// giant's award goes by bands of eight stages, so stage 12 stands for 8-15. For the two-sprite
// bomber, group values 0x00, 0x08 and 0x10 are the rows.
const ArmourCase kArmourCases[] = {
    {"two-sprite bomber row 0, level 0, class 0", 0x01, 0xC0, 0x00, 0, 0, 1, 10, 1000},
    {"two-sprite bomber row 0, level 2, class 1", 0x01, 0xC0, 0x00, 1, 2, 1, 4, 1500},
    {"two-sprite bomber row 1, level 1, class 0", 0x01, 0xC0, 0x08, 0, 1, 1, 8, 1000},
    {"two-sprite bomber row 2, level 3, class 1", 0x01, 0xC0, 0x10, 1, 3, 1, 8, 1500},
    {"large bomber, level 0, class 1", 0x41, 0x00, 0, 1, 0, 1, 30, 2000},
    {"large bomber, level 2, class 0", 0x41, 0x00, 0, 0, 2, 1, 10, 2000},
    {"giant bomber, level 0, stages 0-7", 0x41, 0x40, 0, 0, 0, 5, 70, 20000},
    {"giant bomber, level 1, stages 24-31", 0x41, 0x40, 0, 0, 1, 31, 66, 50000},
    {"giant bomber, level 2, stages 8-15", 0x41, 0x40, 0, 0, 2, 12, 35, 30000},
};

class Armour : public EnemyTest, public ::testing::WithParamInterface<std::tuple<ArmourCase, bool>> {
protected:
    // The family alone is not enough: the two-sprite bomber's 0xC0 contains the giant rows' 0x40,
    // so the status is compared as well.
    static bool giant(const ArmourCase& c) { return c.status == 0x41 && (c.family & kGiantBomber) != 0; }
    EnemyObject& build(const ArmourCase& c) {
        // The hits needed depend on the level and the giant's award on the stage, so both belong
        // to the case.
        game_level = static_cast<uint8_t>(c.level);
        stage_index = static_cast<uint8_t>(c.stage);
        EnemyObject& o = place(0, c.status, c.family, 100, 100);
        o.group = c.group;
        o.score_class = c.score_class;
        if (giant(c)) {
            // The giant is positioned by its second sprite, whereas the large bomber goes through
            // setters that take the whole aircraft.
            o.sprite2.x = 100;
            o.sprite2.y = 100;
        } else if (c.status == 0x41) {
            large_bomber_set_x(o, 100);
            large_bomber_set_y(o, 100);
        }
        return o;
    }
    // A shot into the body (the bombers' boxes begin a few lines up).
    static PlayerShot& fire_at_body(const ArmourCase& c) {
        if (giant(c)) return shoot(0, 100, 120);
        return shoot(0, c.status == 0x41 ? 104 : 100, 112);
    }
};

TEST_P(Armour, EachHitPays100UntilTheLastPaysTheEnemysScore) {
    const auto& [c, cheat] = GetParam();
    set_cheat(0, cheat);
    const long factor = cheat ? 2 : 1;
    EnemyObject& o = build(c);
    for (int hit = 1; hit < c.hits; ++hit) {
        // A new shot in slot 0 each time: the one before has become a spark and is no longer
        // tested.
        PlayerShot& s = fire_at_body(c);
        shot_hit_test(o);
        // Assertions rather than expectations, so a wrong hit count stops at once instead of
        // failing for up to 69 hits.
        ASSERT_EQ(s.flags & 0x04, 0x04) << c.what << " hit " << hit;  // a spark, not a kill
        ASSERT_EQ(o.status & kObjHit, 0) << c.what << " hit " << hit;
        ASSERT_EQ(score(), 100 * hit * factor) << c.what;
        // The flash (the giant bomber's damage flag) once fewer than 3 hits remain.
        const bool flashing = giant(c) ? giant_damage == 1 : (o.blink & 2) != 0;
        // With 10 hits needed, the 7th leaves 3 and does not flash; the 8th leaves 2 and does.
        ASSERT_EQ(flashing, c.hits - hit < 3) << c.what << " hit " << hit;
    }
    PlayerShot& last = fire_at_body(c);
    shot_hit_test(o);
    EXPECT_EQ(last.kill & 1, 1) << c.what;
    EXPECT_EQ(o.status & kObjHit, kObjHit) << c.what;
    EXPECT_EQ(o.blink & 2, 0) << c.what;
    // The giant at level 0 gives 69 * 100 + 20,000 = 26,900, and the cheat doubles the whole sum
    // to 53,800.
    EXPECT_EQ(score(), (100 * (c.hits - 1) + c.points) * factor) << c.what;
    EXPECT_EQ(kills_game[0], 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Armour, ::testing::Combine(::testing::ValuesIn(kArmourCases), ::testing::Bool()),
                         [](const auto& info) {
                             return "case" + std::to_string(info.index / 2) + (std::get<1>(info.param) ? "_cheat" : "");
                         });

TEST_F(EnemyTest, LargeBombersPayMoreForEachOneShotDownBeforeUpTo9000) {
    struct Case {
        int before;
        long points;
    };
    // Each earlier bomber adds 500 to the base of 2,000: 6 give 5,000, and 14 give 2,000 + 7,000,
    // which is the limit of 9,000.
    for (const Case c : {Case{0, 2000}, Case{1, 2500}, Case{6, 5000}, Case{14, 9000}}) {
        enemy_state_reset();
        large_bombers_shot = static_cast<uint8_t>(c.before);
        game_level = 2;
        EnemyObject& o = place(0, 0x41, 0x00, 100, 100);
        large_bomber_set_x(o, 100);
        large_bomber_set_y(o, 100);
        // Level 2 needs 10 hits, so starting from 9 leaves a single shot to fire and no 100-point
        // hits in the score.
        o.hits = 9;  // one hit from its end
        shoot(0, 104, 112);
        shot_hit_test(o);
        EXPECT_EQ(score(), c.points) << c.before;
    }
}

TEST_F(EnemyTest, ALargeBomberInItsSpritePhasesCannotBeHit) {
    EnemyObject& o = place(0, 0x41, 0x00, 100, 100);
    large_bomber_set_x(o, 100);
    large_bomber_set_y(o, 100);
    large_bomber_phase = 3;
    shoot(0, 104, 112);
    shot_hit_test(o);
    EXPECT_EQ(o.hits, 0);
    // The same shot is still flying, since the refused test did not spend it, so the phase alone
    // decides between no hit and one.
    large_bomber_phase = 0;
    shot_hit_test(o);
    EXPECT_EQ(o.hits, 1);
}

TEST_F(EnemyTest, TheLargeBombersWingsAreHitToo) {
    EnemyObject& o = place(0, 0x41, 0x00, 100, 100);
    large_bomber_set_x(o, 100);
    large_bomber_set_y(o, 100);
    // The wings (part 1) at x 84, y 132: columns 92-140, rows 134-140.
    shoot(0, 130, 130);
    shot_hit_test(o);
    EXPECT_EQ(o.hits, 1);
    // Twenty lines higher, the shot's rows start at 150, past the wings' last row of 140, and the
    // count stays at 1.
    shoot(0, 130, 150);
    shot_hit_test(o);
    EXPECT_EQ(o.hits, 1);
}

TEST_F(EnemyTest, ABomberPartlyBelowTheBottomEdgeIsHitDownToTheBottomLine) {
    struct Case {
        const char* what;
        uint8_t family;
        // Subtract 512 for the line: 510 is -2 and 440 is -72.
        int y9;    // the body's (the giant's reference point's) 9-bit y
        bool hit;  // by a shot on rows 0-5
    } cases[] = {
        {"large bomber 2 lines below", 0x00, 510, true},
        {"large bomber 52 lines below", 0x00, 460, true},
        {"large bomber 72 lines below: not tested", 0x00, 440, false},
        {"giant bomber 5 lines below", kGiantBomber, 507, true},
        {"giant bomber 120 lines below", kGiantBomber, 392, false},
    };
    for (const Case& c : cases) {
        enemy_state_reset();
        EnemyObject& o = place(0, 0x41, c.family, 100, c.y9);
        if ((c.family & kGiantBomber) != 0) {
            o.sprite2.x = 100;
            // The sprite's y takes only the low eight bits, so 507 is stored as 251. The reference
            // point has to be set before giant_place() is called.
            o.sprite2.y = static_cast<uint8_t>(c.y9);
            o.b36 = 0x30;
            giant_place(o);
        } else {
            large_bomber_set_x(o, 100);
            large_bomber_set_y(o, static_cast<unsigned>(c.y9));
        }
        // A shot at y 0 covers rows 0-5, so only a part that still reaches above the bottom edge
        // can meet it.
        shoot(0, 104, 0);
        shot_hit_test(o);
        EXPECT_EQ(o.hits, c.hit ? 1 : 0) << c.what;
    }
}

// ---- Rams -------------------------------------------------------------------------

struct RamCase {
    // A ram destroys at once whatever the armour, and the bombers' awards are not the ones they
    // pay when shot down.
    const char* what;
    uint8_t status, family;
    long points;
};

const RamCase kRamCases[] = {
    {"a flank plane pays its score", 0x01, 0x80, 150},
    {"a two-sprite bomber pays 5000", 0x01, 0xC0, 5000},
    {"a large bomber pays 10000", 0x41, 0x00, 10000},
};

class EscortRam : public EnemyTest, public ::testing::WithParamInterface<std::tuple<RamCase, bool>> {};

TEST_P(EscortRam, AnEnemyRammingAnEscortIsDestroyedAndPays) {
    const auto& [c, cheat] = GetParam();
    set_cheat(0, cheat);
    // Out of the enemy's reach, so the escort takes the ram; player_dying is checked at the end to
    // prove it.
    player_x = 200;  // the ship far away
    EnemyObject& o = place(0, c.status, c.family, 100, 100);
    // The escort's box: its y + 4 to + 9 and x + 4 to + 8.
    if (c.status == 0x41) {
        // Each kind of enemy has its own body test, and the case must call the matching one. Here
        // the escort's box is columns 114-118 and rows 114-119.
        large_bomber_set_x(o, 100);
        large_bomber_set_y(o, 100);
        escort(escort_right, 110, 110);
        large_bomber_body_hit_test(o);
    } else if (c.family == 0xC0) {
        // This puts the escort's box at columns 109-113 and rows 104-109.
        escort(escort_right, 105, 100);
        bomber_body_hit_test(o);
    } else {
        escort(escort_right, 100, 100);
        body_hit_test(o);
    }
    EXPECT_EQ(escort_right.flags & 0x04, 0x04) << c.what;
    EXPECT_EQ(o.status & kObjHit, kObjHit) << c.what;
    EXPECT_EQ(score(), c.points * (cheat ? 2 : 1)) << c.what;
    EXPECT_EQ(player_dying, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EscortRam, ::testing::Combine(::testing::ValuesIn(kRamCases), ::testing::Bool()),
                         [](const auto& info) {
                             return "case" + std::to_string(info.index / 2) + (std::get<1>(info.param) ? "_cheat" : "");
                         });

TEST_F(EnemyTest, NoRamIsTestedAgainstAHitEscortADestroyedEnemyTheStageEndOrWithAGiantBomberOn) {
    player_x = 200;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing: they change
        // globals or the enemy they are given.
        void (*arrange)(EnemyObject&);
    };
    const Case cases[] = {
        {"the escort is already hit", [](EnemyObject&) { escort_right.flags |= 0x04; }},
        {"the escort is exploding", [](EnemyObject&) { escort_right.flags |= 0x08; }},
        {"the escort is not attached", [](EnemyObject&) { escort_right.flags &= static_cast<uint8_t>(~0x02); }},
        {"the enemy is being destroyed", [](EnemyObject& o) { o.status |= kObjDestroying; }},
        {"the stage is ending", [](EnemyObject&) { end_state = 1; }},
        {"a giant bomber is on the playfield", [](EnemyObject&) { giant_bomber_on = 1; }},
    };
    for (const Case& c : cases) {
        enemy_state_reset();
        // Set again after each reset, so the ship stays out of the way whatever position the reset
        // gives it.
        player_x = 200;
        EnemyObject& o = place(0, 0x01, 0x80, 100, 100);
        escort(escort_right, 100, 100);
        // Runs after the escort is attached, because some cases add or clear the very flags that
        // attaching it sets up.
        c.arrange(o);
        // Taken after the arrangement, which may itself change the flags; the comparison then
        // shows only what the body test did.
        const uint8_t escort_flags = escort_right.flags;
        body_hit_test(o);
        EXPECT_EQ(escort_right.flags, escort_flags) << c.what;
        EXPECT_EQ(score(), 0) << c.what;
    }
}

TEST_F(EnemyTest, WithAGiantBomberOnEnemyShotsStillHitTheEscorts) {
    giant_bomber_on = 1;
    // The escort's box is columns 100-104 and rows 44-49, and the shot at (100, 45) falls inside.
    // The giant bomber switches off rams, not enemy shots.
    escort(escort_left, 96, 40);
    player_x = 200;
    EnemyShot& s = enemy_shot(0, 100, 45, 10);
    EXPECT_EQ(enemy_shot_side_test(s), 0);
    EXPECT_EQ(escort_left.flags & 0x04, 0x04);
}

TEST_F(EnemyTest, APickUpTouchesTheShipWithinItsReach) {
    // Here 0 means touched and 1 means out of reach. The reach is 15 to the left, 31 to the right
    // and 15 up or down, and the cases step one pixel over each edge.
    struct Case {
        int x, y;
        int result;
    };
    // The ship at (100, 40): x 85-131, y 25-55.
    const Case cases[] = {{85, 40, 0}, {84, 40, 1}, {131, 40, 0}, {132, 40, 1},
                          {100, 25, 0}, {100, 24, 1}, {100, 55, 0}, {100, 56, 1}};
    for (const Case& c : cases) {
        EnemyObject& o = place(0, 0x81, 0x00, c.x, c.y);
        EXPECT_EQ(pickup_touch(o), c.result) << c.x << "," << c.y;
    }
    // With the ship at y 5 the reach goes down to -10, so an item at -8 counts. Its nine-bit y of
    // 504 has to be read as negative; taken as 504 it would be far out of reach.
    player_y = 5;
    EnemyObject& low = place(0, 0x81, 0x00, 100, 512 - 8);  // y -8
    EXPECT_EQ(pickup_touch(low), 0);
}

}  // namespace
