// The hit tests: shots against objects (overlap, damage and immunity, the
// destruction's award with the shooter's tag and the doubled-score cheat,
// which records are tested), and objects against the players (the boxes,
// the timers, shields, the ridden vehicle, the contact bonus, hurt and
// fatal hits and the play recorder's miss).
#include <gtest/gtest.h>

#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/shell/game_interface.h"
#include "games/mira2/tests/objects/shots_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;

using Mira2HitTests = mira2_test::ShotsTest;

// Rebuilds slot 4 of pool_a on every call, so a reference from an earlier call then refers to the
// new object. The half sizes of 8 and the 10 hit points suit a default shot, which takes 5 and
// leaves 5. kObjNoContact keeps the players out of the shot tests, because obj_shot_tests also
// runs the contact with players for objects that lack the flag.
GameObject& target(int x = 200, int y = 120, uint16_t hp = 10) {
    GameObject& o = game_state.objects.pool_a[4];
    o = GameObject{};
    o.head.state = kObjActive;
    o.head.x = fixed(x);
    o.head.y = fixed(y);
    o.shot_w = o.shot_h = 8;
    o.hp = hp;
    o.layer = 3;
    o.score_kind = 5;
    o.flags = kObjNoContact;
    return o;
}

// Puts the owner in play as a side effect, since shots of a player who is out are not tested. A
// test that wants another player state must therefore set it after this call. The default place is
// the centre of the default target.
PlayerShot& shot(int player, int k, int x = 200, int y = 120, uint8_t damage = 5) {
    game_state.players[player].head.state = kPlayerNormal;
    PlayerShot& s = player_shots(player)[k];
    s = PlayerShot{};
    s.state = kShotLive;
    s.x = fixed(x);
    s.y = fixed(y);
    s.box_w = s.box_h = 4;
    s.damage = damage;
    s.mode = kShotOrdinary;
    return s;
}

// The comparison is strict: half sizes 8 and 4 add up to 12, so a distance of 11 hits and 12
// misses, on either side. The last two cases have both centres on one point, where 0 is below the
// sum, yet expect no hit: a half size of zero switches a box off.
TEST_F(Mira2HitTests, BoxesMeetWhenTheDistanceIsBelowTheSumOfTheirHalfSizes) {
    struct Case {
        int dx, dy;
        int16_t object_w, shot_w;
        bool hit;
    };
    // Half sizes 8 and 4 on both axes unless the case says otherwise.
    const Case cases[] = {
        {11, 0, 8, 4, true},  {12, 0, 8, 4, false}, {-11, 0, 8, 4, true}, {-12, 0, 8, 4, false},
        {0, 11, 8, 4, true},  {0, 12, 8, 4, false}, {0, -11, 8, 4, true}, {0, 0, 0, 4, false},
        {0, 0, 8, 0, false},
    };
    for (const Case& c : cases) {
        GameObject& o = target();
        o.shot_w = c.object_w;
        PlayerShot& s = shot(0, 0, 200 + c.dx, 120 + c.dy);
        s.box_w = c.shot_w;
        // The result is 1 for a hit and for a miss alike, because it tells that the object lives
        // on. The hit points and the shot's state show what happened.
        EXPECT_EQ(obj_shot_test(o, s, 0), 1);
        EXPECT_EQ(o.hp, c.hit ? 5 : 10) << c.dx << ", " << c.dy << " boxes " << c.object_w << ", " << c.shot_w;
        EXPECT_EQ(s.state, c.hit ? kShotSpent : kShotLive) << c.dx << ", " << c.dy;
    }
}

TEST_F(Mira2HitTests, AHitThatLeavesHitPointsFlashesTheObjectAndMakesItImmuneBriefly) {
    GameObject& o = target();
    PlayerShot& s = shot(1, 3, 203, 118);
    // obj_shot_hit is called directly, past the box test and the state check, so the caller passes
    // the shooter's tag: 64 for player index 1. The hit place is then the shot's whole pixels
    // (203, 118), not the object's centre.
    EXPECT_EQ(obj_shot_hit(o, s, 64), 1);
    EXPECT_EQ(o.hp, 5);
    EXPECT_EQ(o.head.state, kObjHit);
    EXPECT_EQ(o.hit_timer, 3);
    EXPECT_EQ(o.flash_timer, 2);
    EXPECT_EQ(o.hit_x, 203);
    EXPECT_EQ(o.hit_y, 118);
    EXPECT_EQ(s.state, kShotSpent);
    EXPECT_TRUE(awards().empty());

    // During its immune frames a shot is spent without damage.
    PlayerShot& t = shot(1, 4);
    EXPECT_EQ(obj_shot_hit(o, t, 64), 1);
    EXPECT_EQ(o.hp, 5);
    EXPECT_EQ(t.state, kShotSpent);

    // An item does not flash.
    GameObject& item = target();
    // This is slot 4 again, so the hit state and the immune frames of the first object are gone
    // and the missing flash can come from is_item alone.
    item.is_item = 3;
    obj_shot_hit(item, shot(0, 0), 0);
    EXPECT_EQ(item.flash_timer, 0);
}

TEST_F(Mira2HitTests, AnObjectHitWithoutDyingIsNotTestedAgainWhileItsStateStaysHit) {
    // With 20 hit points and two shots of 5, a pass that ignored the immune frames would leave 10
    // instead of 15.
    GameObject& o = target(200, 120, 20);
    PlayerShot& first = shot(0, 0);
    PlayerShot& second = shot(0, 1);
    EXPECT_EQ(obj_shot_tests(o), 1);
    // The first hit; the second, in the same pass, met the immune frames.
    EXPECT_EQ(o.hp, 15);
    EXPECT_EQ(first.state, kShotSpent);
    EXPECT_EQ(second.state, kShotSpent);
    // Clearing the timer alone does not make the object a target again: its state is still
    // kObjHit, and a new pass does not start on it. Within the pass above, the state set by the
    // first shot did not stop the second from being tested.
    o.hit_timer = 0;
    PlayerShot& later = shot(2, 0);
    EXPECT_EQ(obj_shot_tests(o), 1);
    EXPECT_EQ(o.hp, 15);
    EXPECT_EQ(later.state, kShotLive);
}

TEST_F(Mira2HitTests, DamageOfTheHitPointsLeftDestroysTheObjectAndAwardsItsKindToTheShooter) {
    struct Case {
        int player;
        uint8_t mode;
        int award;
    };
    // An award holds the kind in its low six bits and the player's index above them: player 1 with
    // kind 5 gives 64 | 5 = 69, player 2 gives 128 | 5 = 133. The shot's mode does not enter the
    // award but is kept in killer.
    const Case cases[] = {{0, kShotOrdinary, 5}, {1, kShotBlast, 64 | 5}, {2, kShotScreenFixed, 128 | 5}};
    for (const Case& c : cases) {
        request_rings_reset();
        // Clearing the shots and the players leaves one shot and one player in play, so no record
        // of the case before can claim the kill.
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        std::memset(&game_state.players, 0, sizeof game_state.players);
        GameObject& o = target(200, 120, 5);
        o.flags = 0;  // may touch players: a destroyed one only draws
        PlayerShot& s = shot(c.player, 0);
        s.mode = c.mode;
        // The draw counts are kept by layer and go on adding up, so the count of layer 3 must
        // start at 0 for the 1 below to mean a single draw.
        game_state.objects.draw_counts[3] = 0;
        EXPECT_EQ(obj_shot_tests(o), 0) << c.player;
        EXPECT_EQ(o.head.state, kObjDestroyed);
        EXPECT_EQ(o.hp, 0);
        EXPECT_EQ(o.killer, c.mode);
        EXPECT_EQ(s.state, kShotSpent);
        EXPECT_EQ(awards(), std::vector<int>{c.award}) << c.player;
        EXPECT_EQ(game_state.objects.draw_counts[3], 1);  // drawn once, as it goes
    }
}

TEST_F(Mira2HitTests, TheDoubledScoreCheatAddsTwentySevenToTheKindInARealGameOnly) {
    cheat(kCheatCrashSwitch, 1);
    GameObject& o = target(200, 120, 5);
    // The cheat is on but play_state is not yet kPlayRunning, so the kind stays 5. The second part
    // sets it and gets 5 + 27 = 32 with the same tag of 64.
    obj_shot_hit(o, shot(1, 0), 64);
    EXPECT_EQ(awards(), std::vector<int>{64 | 5});
    request_rings_reset();
    game_state.flow.play_state = kPlayRunning;
    GameObject& p = target(200, 120, 5);
    obj_shot_hit(p, shot(1, 0), 64);
    EXPECT_EQ(awards(), std::vector<int>{64 | 32});
    // A kind that the 27 would carry past six bits keeps to them.
    request_rings_reset();
    GameObject& q = target(200, 120, 5);
    // 40 + 27 = 67, and 67 & 63 = 3. Without the mask the sum would reach bit 6 and the award
    // would read as one of player index 1.
    q.score_kind = 40;
    obj_shot_hit(q, shot(0, 0), 0);
    EXPECT_EQ(awards(), std::vector<int>{(40 + 27) & 63});
}

TEST_F(Mira2HitTests, WhichRecordsAnObjectIsTestedAgainst) {
    struct Case {
        const char* what;
        uint8_t flags;
        bool players_shot, crash_record;
    };
    const Case cases[] = {
        {"both kinds", 0, true, true},
        {"no normal shots", kObjNoShotTest, false, true},
        {"no mega crash", kObjNoCrashTest, true, false},
        {"neither", kObjNoShotTest | kObjNoCrashTest, false, false},
    };
    for (const Case& c : cases) {
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        // 100 hit points outlast both records. Whichever is tested second meets the immune frames
        // and is spent all the same, so a spent state proves that a record was tested even though
        // it did no damage.
        GameObject& o = target(200, 120, 100);
        o.flags = static_cast<uint8_t>(c.flags | kObjNoContact);
        // Besides the shot itself, this call puts player 1 in play, which the crash record needs
        // too: with nobody in play it would not be tested at all.
        PlayerShot& s = shot(1, 19);
        PlayerShot& crash = crash_records()[2];
        crash.state = kShotLive;
        crash.x = fixed(200);
        crash.y = fixed(120);
        crash.box_w = crash.box_h = 100;
        crash.damage = 14;
        EXPECT_EQ(obj_shot_tests(o), 1);
        EXPECT_EQ(s.state, c.players_shot ? kShotSpent : kShotLive) << c.what;
        EXPECT_EQ(crash.state, c.crash_record ? kShotSpent : kShotLive) << c.what;
    }
}

TEST_F(Mira2HitTests, ShotsOfAPlayerOutOfPlayAndCrashRecordsWithNobodyInPlayAreNotTested) {
    GameObject& o = target(200, 120, 100);
    PlayerShot& s = shot(0, 0);
    // This has to follow shot(), which has just set the player to kPlayerNormal. The shot stays
    // live on top of the object because its owner is out.
    game_state.players[0].head.state = kPlayerOut;
    PlayerShot& crash = crash_records()[0];
    crash.state = kShotLive;
    crash.x = fixed(200);
    crash.y = fixed(120);
    crash.box_w = crash.box_h = 100;
    game_state.players[2].head.state = kPlayerDying;  // 32: neither bit 6 nor 7
    obj_shot_tests(o);
    EXPECT_EQ(s.state, kShotLive);
    EXPECT_EQ(crash.state, kShotLive);
    // State 64 has bit 6 set, and one such player is enough for the crash records. Player 0, whose
    // shot lies there as well, is still out.
    game_state.players[2].head.state = kPlayerHurt;  // 64
    obj_shot_tests(o);
    EXPECT_EQ(crash.state, kShotSpent);
}

TEST_F(Mira2HitTests, ACrashRecordsAwardCarriesTheTagOfItsOwner) {
    // The tag comes from owner_index, not from who is in play: player 0 is put in play in each
    // case. An index past 2 gets the tag of player 2, so 7 gives 128 and the award 133.
    const int owners[][2] = {{0, 0}, {1, 64}, {2, 128}, {7, 128}};
    for (const auto& c : owners) {
        request_rings_reset();
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        game_state.players[0].head.state = kPlayerNormal;
        GameObject& o = target(200, 120, 5);
        PlayerShot& crash = crash_records()[1];
        crash.state = kShotLive;
        crash.x = fixed(200);
        crash.y = fixed(120);
        crash.box_w = crash.box_h = 100;
        crash.damage = 20;
        crash.owner_index = static_cast<uint8_t>(c[0]);
        EXPECT_EQ(obj_shot_tests(o), 0);
        EXPECT_EQ(awards(), std::vector<int>{c[1] | 5}) << c[0];
    }
}

// A player standing at (100, 100) with a body box of 10 x 12 around (0, 4)
// and a bullet box of 4 x 6.
PlayerState& player(int i) {
    // The whole player is cleared first, so the timers, the shield and the ride are zero and the
    // player can be hurt. Tests that need one of them set it after this call.
    PlayerState& p = game_state.players[i];
    p = PlayerState{};
    p.head.state = kPlayerNormal;
    p.head.x = fixed(100);
    p.head.y = fixed(100);
    p.touch_dy = 4;
    p.touch_w = 10;
    p.touch_h = 12;
    p.shot_w = 4;
    p.shot_h = 6;
    p.health = 40;
    return p;
}

GameObject& enemy(int x, int y, uint8_t attack = 6, uint8_t flags = 0) {
    // One slot serves every enemy, so a second call replaces the first. Without flags it is an
    // ordinary object that meets the body box; the bullet flags send it to the bullet box.
    GameObject& o = game_state.objects.pool_a[9];
    o = GameObject{};
    o.head.state = kObjActive;
    o.head.x = fixed(x);
    o.head.y = fixed(y);
    o.touch_w = o.touch_h = 3;
    o.attack = attack;
    o.flags = flags;
    o.class_b = 1;
    o.layer = 2;
    return o;
}

TEST_F(Mira2HitTests, BulletsMeetTheBulletBoxAndOtherObjectsTheBodyBox) {
    struct Case {
        const char* what;
        uint8_t flags;
        int x, y;
        bool hurt;
    };
    // The object's half size of 3 is added to the player's. For bullets that gives 4 + 3 = 7, so x
    // 106 hits and 107 misses. For other objects it gives 13 across and 15 down around y 104: 118
    // is 14 away and hits, 89 is 15 away and misses. The bullet at y 112 shows that the offset of
    // 4 does not move the bullet box: 12 from 100 is outside 6 + 3 = 9.
    const Case cases[] = {
        {"bullet at the bullet box's edge", kObjCountedBullet, 106, 100, true},
        {"bullet just outside it", kObjCountedBullet, 107, 100, false},
        {"uncounted bullet below", kObjUncountedBullet, 100, 108, true},
        {"bullet inside the body box only", kObjCountedBullet, 100, 112, false},
        {"object inside the body box", 0, 112, 112, true},
        {"object just outside it", 0, 113, 100, false},
        {"object below the offset box", 0, 100, 118, true},
        {"object above it", 0, 100, 89, false},
    };
    for (const Case& c : cases) {
        PlayerState& p = player(0);
        enemy(c.x, c.y, 6, c.flags);
        obj_touch_players(game_state.objects.pool_a[9]);
        EXPECT_EQ(p.head.state, c.hurt ? kPlayerHurt : kPlayerNormal) << c.what;
    }
}

TEST_F(Mira2HitTests, ABulletFliesOnPastAPlayerWhoseTimersRunAndIsSpentByAShieldedOne) {
    uint8_t PlayerState::*timers[] = {&PlayerState::state_timer, &PlayerState::invuln_timer, &PlayerState::crash_timer};
    // Each timer runs alone, so any one of the three must be enough to protect the player. The
    // bullet stays active, unlike one that meets a shield.
    for (auto timer : timers) {
        PlayerState& p = player(0);
        p.*timer = 1;
        GameObject& b = enemy(100, 100, 6, kObjCountedBullet);
        EXPECT_EQ(obj_touch_players(b), 1);
        EXPECT_EQ(b.head.state, kObjActive);
        EXPECT_EQ(p.health, 40);
        p.*timer = 0;
    }
    PlayerState& p = player(0);
    // One shield point takes the whole attack of 6: the health stays at 40, but the player still
    // goes into the hurt state. The hurt kind follows the object's class_b, 2 here and 1 in the
    // contact damage test.
    p.shield = 1;
    GameObject& b = enemy(100, 100, 6, kObjCountedBullet);
    b.class_b = 2;
    obj_touch_players(b);
    EXPECT_EQ(b.head.state, kObjDestroyed);
    EXPECT_EQ(p.shield, 0);
    EXPECT_EQ(p.health, 40);
    EXPECT_EQ(p.head.state, kPlayerHurt);
    EXPECT_EQ(p.hurt_kind, 2);  // knocked back
    EXPECT_EQ(p.hurt_from_x, 100);
}

TEST_F(Mira2HitTests, ContactDamageAddsTheBonusOfThePlayersInTheGameAndTheStagesBonus) {
    struct Case {
        uint8_t players;
        int8_t bonus;
        int health_left;
    };
    // attack 6 against 40 health: + 0, 0, 4, 9 by the players in the game.
    const Case cases[] = {{0, 0, 34}, {1, 0, 34}, {2, 0, 30}, {3, 0, 25}, {3, 5, 20}, {2, -2, 32}};
    for (const Case& c : cases) {
        game_state.flow.players_in_game = c.players;
        game_state.player_words.contact_bonus = c.bonus;
        PlayerState& p = player(1);
        GameObject& o = enemy(100, 100);
        // The place the hurt comes from includes the object's touch offset: 100 + 2 = 102 and 100
        // - 3 = 97. The offsets are small enough for the boxes still to meet.
        o.touch_dx = 2;
        o.touch_dy = -3;
        o.class_b = 1;
        obj_touch_players(o);
        EXPECT_EQ(p.health, c.health_left) << int{c.players} << " " << int{c.bonus};
        EXPECT_EQ(p.head.state, kPlayerHurt);
        EXPECT_EQ(p.state_timer, 0);
        EXPECT_EQ(p.hurt_kind, 1);
        EXPECT_EQ(p.hurt_from_x, 102);
        EXPECT_EQ(p.hurt_from_y, 97);
    }
}

TEST_F(Mira2HitTests, TheLastHealthPointPutsThePlayerIntoDyingWithBothImmunitiesCleared) {
    PlayerState& p = player(2);
    // 6 - 6 = 0, and zero already means dying; one more point would have left the player hurt. The
    // exposed ride sends the damage to the player's health instead of the vehicle's points.
    p.health = 6;  // exactly the attack
    p.state_timer = 0;
    p.invuln_timer = 0;
    p.riding = kPlayerRiding;
    p.ride_exposed = 1;  // riding exposed: the player takes it
    GameObject& o = enemy(100, 100, 6);
    obj_touch_players(o);
    EXPECT_EQ(p.head.state, kPlayerDying);
    EXPECT_EQ(p.health, 0);
    EXPECT_EQ(p.invuln_timer, 0);
    EXPECT_EQ(p.state_timer, 0);
    EXPECT_TRUE(miss_noted());
}

TEST_F(Mira2HitTests, AnUnexposedRidersVehicleTakesTheDamage) {
    struct Case {
        const char* what;
        uint8_t vehicle_hp, flags;
        uint8_t state;
        int hp_left;
        bool miss;
    };
    // The vehicle's points stand in for the health, which stays 40 throughout: 20 - 6 leaves 14
    // and a hurt rider, 6 - 6 leaves 0 and a dying one. Losing the vehicle notes no miss, although
    // an exposed rider's death does.
    const Case cases[] = {
        {"a hit the vehicle survives", 20, 0, kPlayerHurt, 14, true},
        {"the vehicle lost", 6, 0, kPlayerDying, 0, false},
        {"a flag-0x80 object does nothing", 20, kObjCountedEnemy, kPlayerNormal, 20, false},
    };
    for (const Case& c : cases) {
        // Set again for each case, since the miss noted in the first one would otherwise still
        // show in the cases that expect none.
        recorder->noMiss = 1;
        PlayerState& p = player(0);
        p.riding = kPlayerRiding;
        p.ride_exposed = 0;
        p.ride_kind = 3;
        p.vehicle_hp = c.vehicle_hp;
        obj_touch_players(enemy(100, 100, 6, c.flags));
        EXPECT_EQ(p.head.state, c.state) << c.what;
        EXPECT_EQ(p.vehicle_hp, c.hp_left) << c.what;
        EXPECT_EQ(p.health, 40) << c.what;
        EXPECT_EQ(miss_noted(), c.miss) << c.what;
    }
}

TEST_F(Mira2HitTests, HurtsWhileRidingTheKindsOfNoMissAreNotNoted) {
    const uint8_t kinds[] = {14, 15, 18, 21, 13};
    for (uint8_t kind : kinds) {
        recorder->noMiss = 1;
        PlayerState& p = player(0);
        p.riding = kPlayerRiding;
        p.ride_kind = kind;
        // Exposed riding makes the hit land on the player for each kind, so the kinds differ in
        // the noted miss alone. Kind 13 is the counter-example that does note it.
        p.ride_exposed = 1;
        obj_touch_players(enemy(100, 100));
        EXPECT_EQ(p.head.state, kPlayerHurt) << int{kind};
        EXPECT_EQ(miss_noted(), kind == 13) << int{kind};
    }
}

TEST_F(Mira2HitTests, NoDamageWithCollisionsOffOrAHarmlessObjectYetTheBulletIsSpent) {
    for (int harmless = 0; harmless < 2; ++harmless) {
        PlayerState& p = player(0);
        game_state.flow.collisions_off = harmless ? 0 : kGameTrue;
        GameObject& b = enemy(100, 100, harmless ? 0 : 6, kObjCountedBullet);
        // The result is 1 although the bullet is destroyed, so it does not tell whether the bullet
        // was spent; the state does. This also differs from the running timers, which let a bullet
        // fly on.
        EXPECT_EQ(obj_touch_players(b), 1);
        EXPECT_EQ(b.head.state, kObjDestroyed);
        EXPECT_EQ(p.head.state, kPlayerNormal);
        EXPECT_EQ(p.health, 40);
    }
}

TEST_F(Mira2HitTests, AnObjectTouchesEachPlayerInTurnAndIsDrawnAfterThem) {
    PlayerState& a = player(0);
    PlayerState& b = player(1);
    PlayerState& c = player(2);
    c.head.state = kPlayerHurt;  // not vulnerable
    // An object that is no bullet is not used up by the first player, so players 0 and 1 each lose
    // 4 from 40. It is still drawn once for the call, not once per player.
    GameObject& o = enemy(100, 100, 4);
    EXPECT_EQ(obj_touch_players(o), 1);
    EXPECT_EQ(a.health, 36);
    EXPECT_EQ(b.health, 36);
    EXPECT_EQ(c.health, 40);
    EXPECT_EQ(game_state.objects.draw_counts[2], 1);
    // Flag 0x04: only drawn.
    PlayerState& d = player(0);
    // The flag stops the contact but not the drawing: layer 2's count goes from 1 to 2 because it
    // was not reset in between.
    GameObject& untouchable = enemy(100, 100, 4, kObjNoContact);
    obj_touch_players(untouchable);
    EXPECT_EQ(d.health, 40);
    EXPECT_EQ(game_state.objects.draw_counts[2], 2);
}

}  // namespace
