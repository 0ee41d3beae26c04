// The mega crash: its damage by the players in the game, the press and its
// checks, the count and the endless-crash cheat, the blasts on the pools, the
// records' timeline (blasts, shift, huge box, jolts, end), the flash and the
// shake, and the player's protection.
#include <gtest/gtest.h>

#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/crash/mega_crash.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/shell/game_interface.h"
#include "games/mira2/tests/objects/shots_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::pixels;

// Drives the mega crash one frame at a time and checks the player, the shot records and the object
// pools after each step. Tests set up a player with bomber, start the crash with press, then call
// shot_run_all once a frame for the records or crash_flash_step for the flash and shake. The two
// crash records, the players and the objects all live in the shared game_state. A running crash
// blocks a new one, so tests that start several clear game_state.shots between them.
constexpr uint8_t kCrashButton = 0x20;

class Mira2MegaCrash : public mira2_test::ShotsTest {
protected:
    // Returns a reference into game_state after a full reset, so boxes, health and timers are 0
    // unless a test sets them. Direction and velocity start nonzero so that a test can see the
    // press clear them.
    PlayerState& bomber(int index = 0, int x = 200, int y = 120) {
        PlayerState& p = game_state.players[index];
        p = PlayerState{};
        p.head.state = kPlayerNormal;
        p.head.x = fixed(x);
        p.head.y = fixed(y);
        p.player_index = static_cast<uint8_t>(index);
        p.crash_count = 0x10;
        p.direction = 12;
        p.vx = 300;
        p.vy = -300;
        return p;
    }
    static PlayerShot& a() { return crash_records()[0]; }
    static PlayerShot& b() { return crash_records()[1]; }
    // Holds the button for one check only; clearing it afterwards makes the next call count as a
    // new press.
    static void press(PlayerState& p) {
        p.pressed = kCrashButton;
        mega_crash_check(p);
        p.pressed = 0;
    }
};

// The damage is 20 - 3 x (players - 1), held between 14 and 20: three players give 20 - 6 = 14,
// four still give 14 instead of 11, and a count of 0 gives 20 like one player.
TEST_F(Mira2MegaCrash, EachRecordDealsTwentyLessThreeForEveryFurtherPlayer) {
    const int cases[][2] = {{1, 20}, {2, 17}, {3, 14}, {0, 20}, {4, 14}};
    for (const auto& c : cases) {
        // Frees the records of the previous case; with them still live the next press would be
        // refused and the old damage read again.
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        game_state.flow.players_in_game = static_cast<uint8_t>(c[0]);
        PlayerState& p = bomber();
        press(p);
        EXPECT_EQ(a().damage, c[1]) << c[0];
        EXPECT_EQ(b().damage, c[1]) << c[0];
    }
}

TEST_F(Mira2MegaCrash, APressStartsItAndASecondWhileItRunsDoesNothing) {
    PlayerState& p = bomber(1);
    press(p);
    EXPECT_EQ(a().state, kShotLive);
    // The records start at the player's x, 24 pixels either side of its y: 120 + 24 = 144 for A
    // and 120 - 24 = 96 for B.
    EXPECT_EQ(pixels(a().x), 200);
    EXPECT_EQ(pixels(a().y), 144);
    EXPECT_EQ(pixels(b().y), 96);
    EXPECT_EQ(a().owner_index, 1);
    EXPECT_EQ(a().mode, kShotBlast);
    EXPECT_EQ(a().layer, 2);
    EXPECT_EQ(crash_records()[2].state, kShotFree);
    EXPECT_EQ(game_state.shots.crash_owner_tag, 64);
    EXPECT_EQ(p.crash_count, 0x09);
    EXPECT_EQ(p.crash_pose, 65);
    EXPECT_EQ(p.anim_timer, 1);
    EXPECT_EQ(p.direction, 0);
    EXPECT_EQ(p.anim_step, 0);
    EXPECT_EQ(p.crash_timer, 100);
    EXPECT_EQ(p.vx, 0);
    EXPECT_EQ(p.vy, 0);
    EXPECT_EQ(p.invuln_timer, 0);  // protected, not blinking
    EXPECT_EQ(game_state.shots.crash_flash_flag, -1);
    EXPECT_EQ(game_state.shots.crash_flash, 5);
    EXPECT_EQ(sounds(), std::vector<int>{52});
    // Ten frames are well inside the crash's run, so both presses below meet live records: one
    // from another player, one from the owner.
    for (int f = 0; f < 10; ++f) shot_run_all();
    PlayerState& q = bomber(2);
    press(q);
    // With the pose cleared, the refusal of the owner's press does not hang on its crash pose.
    p.crash_pose = 0;
    press(p);
    EXPECT_EQ(q.crash_count, 0x10);
    EXPECT_EQ(p.crash_count, 0x09);
    EXPECT_EQ(game_state.shots.crash_owner_tag, 64);
    EXPECT_EQ(sounds(), std::vector<int>{52});
}

// Each case after the first breaks one condition and leaves the others met, so a wrong start
// points to the check that failed.
TEST_F(Mira2MegaCrash, ItNeedsACrashLeftCollisionsOnTheNormalStateAndANewPress) {
    struct Case {
        const char* what;
        uint8_t count, collisions_off, state, pressed;
        bool starts;
    };
    const Case cases[] = {
        {"all met", 0x01, 0, kPlayerNormal, kCrashButton, true},
        {"no crash left", 0x00, 0, kPlayerNormal, kCrashButton, false},
        {"collisions off", 0x01, kGameTrue, kPlayerNormal, kCrashButton, false},
        {"hurt", 0x01, 0, kPlayerHurt, kCrashButton, false},
        {"not pressed", 0x01, 0, kPlayerNormal, 0x10, false},
    };
    for (const Case& c : cases) {
        std::memset(&game_state.shots, 0, sizeof game_state.shots);
        PlayerState& p = bomber();
        p.crash_count = c.count;
        p.head.state = c.state;
        game_state.flow.collisions_off = c.collisions_off;
        p.pressed = c.pressed;
        mega_crash_check(p);
        EXPECT_EQ(a().state != kShotFree, c.starts) << c.what;
    }
}

TEST_F(Mira2MegaCrash, TheCountGoesDownAsADecimalByteUnlessTheCheatIsOnInARealGame) {
    cheat(kCheatWeaponSwitch, 1);  // cheat 7
    PlayerState& p = bomber(2);
    press(p);
    EXPECT_EQ(p.crash_count, 0x09);  // no real game: the cheat does not hold
    for (int plane = 0; plane < kTextPlanes; ++plane) {
        bool shown = false;
        // Looks for a word 0 with a word 9 two words on, the digits of the new count 09, anywhere
        // in the plane; the bound keeps the second read inside it.
        for (int w = 0; w + 2 < kTextPlaneWords; w += 2)
            shown |= text_planes[plane][w] == 0 && text_planes[plane][w + 2] == 9;
        EXPECT_TRUE(shown) << "plane " << plane;
    }
    // The first crash is still live here and would block the second press.
    std::memset(&game_state.shots, 0, sizeof game_state.shots);
    game_state.flow.play_state = kPlayRunning;
    PlayerState& q = bomber(0);
    q.crash_count = 0x01;
    press(q);
    EXPECT_EQ(q.crash_count, 0x01);
    EXPECT_EQ(a().state, kShotLive);
}

// Pool A slot `i` in state 128 with both boxes.
GameObject& target(int i, uint16_t hp, uint8_t flags = 0) {
    GameObject& o = game_state.objects.pool_a[i];
    // The position stays 0, 0, so in the blast test the targets stand far from the crash and are
    // hit all the same.
    o = GameObject{};
    o.head.state = kObjActive;
    o.touch_w = o.touch_h = 8;
    o.shot_w = o.shot_h = 8;
    o.hp = hp;
    o.flags = flags;
    o.score_kind = 3;
    return o;
}

// A blast takes 5 points from an object: 5 become 0 and destroy it, 6 become 1 and leave it hit.
// This is apart from the 20 to 14 damage that the records carry.
TEST_F(Mira2MegaCrash, ABlastClearsTheBulletsAndHitsEveryObjectInPlay) {
    ObjectArea& area = game_state.objects;
    GameObject& five = target(0, 5);
    GameObject& six = target(1, 6);
    GameObject& bullet = target(2, 50, kObjCountedBullet);
    GameObject& loose = target(3, 50, kObjUncountedBullet);
    // It takes both flags to escape the blast; only_crash_test below has just one of them and
    // still loses 5.
    GameObject& immune = target(4, 50, kObjNoShotTest | kObjNoCrashTest);
    GameObject& no_touch = target(5, 50);
    no_touch.touch_w = no_touch.touch_h = 0;
    GameObject& no_shot_box = target(6, 50);
    no_shot_box.shot_w = no_shot_box.shot_h = 0;
    GameObject& only_crash_test = target(7, 50, kObjNoShotTest);
    GameObject& hit_already = target(8, 50);
    hit_already.head.state = kObjHit;
    // The run goes on past pool B into pool C, so the two extra slots show that the clearing stops
    // at the pool's end.
    for (int i = 0; i < kPoolBSlots + 2; ++i) area.pool_b_run[i].head.state = kObjActive;
    area.bullet_count_a = 4;
    area.bullet_count_b = 3;
    missile_count = 2;

    PlayerState& p = bomber(2, 150, 100);
    press(p);
    shot_run_all();  // frame 0: the first blast

    EXPECT_EQ(five.head.state, kObjDestroyed);
    EXPECT_EQ(five.killer, 1);
    EXPECT_EQ(five.hp, 0);
    EXPECT_EQ(five.hit_x, 150);
    EXPECT_EQ(five.hit_y, 124);
    // The 3 is the score_kind given by target; the 128 goes with player index 2.
    EXPECT_EQ(awards(), std::vector<int>{128 | 3});
    EXPECT_EQ(six.head.state, kObjHit);
    EXPECT_EQ(six.hit_timer, 4);
    EXPECT_EQ(six.hp, 1);
    EXPECT_EQ(bullet.head.state, kObjFree);
    EXPECT_EQ(loose.head.state, kObjFree);
    EXPECT_EQ(immune.hp, 50);
    EXPECT_EQ(no_touch.hp, 50);
    EXPECT_EQ(no_shot_box.hp, 50);
    EXPECT_EQ(only_crash_test.hp, 45);
    EXPECT_EQ(hit_already.hp, 50);
    for (int i = 0; i < kPoolBSlots; ++i) EXPECT_EQ(area.pool_b_run[i].head.state, kObjFree) << i;
    EXPECT_EQ(area.pool_b_run[kPoolBSlots].head.state, kObjActive);  // pool C stays
    EXPECT_EQ(area.bullet_count_a, 0);
    EXPECT_EQ(area.bullet_count_b, 0);
    EXPECT_EQ(missile_count, 0);
}

TEST_F(Mira2MegaCrash, TheRecordsBlastShiftTakeTheHugeBoxJoltAndEndOnTheirFrames) {
    PlayerState& p = bomber(0, 200, 120);
    GameObject& o = target(0, 1000);
    o.flags = kObjNoShotTest;
    press(p);
    std::vector<int> blasts, a_x, a_y, b_x, b_y;
    int box_from = -1, box_to = -1, ended = -1;
    for (int f = 0; f < 70; ++f) {
        const uint16_t before = o.hp;
        // A blast leaves the object in the hit state, and objects in that state are skipped, so
        // without this reset only the blast of frame 0 would be seen.
        o.head.state = kObjActive;
        shot_run_all();
        if (o.hp != before) blasts.push_back(f);
        if (a().box_w == 100 && b().box_w == 100 && box_from < 0) box_from = f;
        if (box_from >= 0 && box_to < 0 && a().box_w == 0) box_to = f;
        if (a().state == kShotFree && b().state == kShotFree && ended < 0) ended = f;
        // The records are live from frame 0 without a gap, so an index into these lists is the
        // frame number, up to 60.
        if (a().state != kShotFree) {
            a_x.push_back(pixels(a().x));
            a_y.push_back(pixels(a().y));
            b_x.push_back(pixels(b().x));
            b_y.push_back(pixels(b().y));
        }
    }
    EXPECT_EQ(blasts, (std::vector<int>{0, 12, 24, 36}));
    EXPECT_EQ(box_from, 12);
    EXPECT_EQ(box_to, 55);
    EXPECT_EQ(ended, 61);
    EXPECT_EQ(a().box_h, 0);
    // Frame 5 before the shift, 6 after (200 + 96), the jolts at 12 and 28.
    EXPECT_EQ(a_x[5], 200);
    EXPECT_EQ(a_x[6], 296);
    EXPECT_EQ(b_x[6], 296);
    EXPECT_EQ(a_x[12], 304);
    EXPECT_EQ(a_y[12], 152);
    EXPECT_EQ(b_x[12], 304);
    EXPECT_EQ(b_y[12], 88);
    EXPECT_EQ(a_x[27], 304);
    EXPECT_EQ(a_x[28], 296);
    EXPECT_EQ(a_y[28], 152);
    EXPECT_EQ(b_x[28], 296);
    EXPECT_EQ(b_y[60], 88);
}

// 340 + 96 would be 436, so the shift is cut at 384 for both records.
TEST_F(Mira2MegaCrash, TheShiftStopsAtX384) {
    PlayerState& p = bomber(0, 340, 120);
    press(p);
    for (int f = 0; f <= 6; ++f) shot_run_all();
    EXPECT_EQ(pixels(a().x), 384);
    EXPECT_EQ(pixels(b().x), 384);
}

TEST_F(Mira2MegaCrash, TheHugeBoxHitsAsAMegaCrashRecordWithTheCrashDamage) {
    game_state.flow.players_in_game = 3;
    PlayerState& p = bomber(1, 200, 120);
    press(p);
    // Runs past frame 12, where the huge box begins, and past that frame's blast, so the target
    // made next loses points to the box alone.
    for (int f = 0; f <= 13; ++f) shot_run_all();
    GameObject& o = target(9, 100, kObjNoShotTest | kObjNoContact);
    o.head.x = fixed(290);  // inside record A's box (at 304, 152 after the shift and the jolt)
    o.head.y = fixed(150);
    o.shot_w = o.shot_h = 1;
    EXPECT_EQ(obj_shot_tests(o), 1);
    // Three players give a damage of 14, taken once although two records are live.
    EXPECT_EQ(o.hp, 100 - 14);
    EXPECT_EQ(o.head.state, kObjHit);
}

// The press sets crash_flash to 5. Four steps keep the planes blank, the fifth shows them again
// and takes the first shake word, and the counter then stays at 1 until the end mark clears it.
TEST_F(Mira2MegaCrash, TheFlashBlanksThePlanesThenTheShakeMovesBothAndPutsThemBack) {
    game_state.game_flags = 0xFFFF;
    game_state.world.plane_a.y = fixed(500);
    game_state.world.plane_b.y = fixed(40);
    PlayerState& p = bomber();
    press(p);
    EXPECT_EQ(game_state.game_flags, 0xFFFF & ~12);
    // Each word is added to the y of both planes. The running sum goes 2, -2, -2, 2 and so on,
    // then swings between -1 and 1, and the whole list adds up to 0, which brings the planes back
    // to 500 and 40.
    const int16_t list[] = {2, -4, 0, 4, 0, -4, 0, 4, 0, -4, 0, 4, 0, -2, -1, 2, 0, -2, 0, 2, 0, -2, 0, 2, 0, -2, 0, 1};
    for (int f = 0; f < 4; ++f) {
        crash_flash_step();
        EXPECT_EQ(game_state.game_flags, 0xFFFF & ~12) << f;
        EXPECT_EQ(game_state.shots.crash_flash_flag, -1);
        EXPECT_EQ(pixels(game_state.world.plane_a.y), 500);
    }
    int shift = 0;
    for (int16_t word : list) {
        crash_flash_step();
        shift += word;
        EXPECT_EQ(game_state.game_flags, 0xFFFF);
        EXPECT_EQ(game_state.shots.crash_flash_flag, 0);
        EXPECT_EQ(pixels(game_state.world.plane_a.y), 500 + shift);
        EXPECT_EQ(pixels(game_state.world.plane_b.y), 40 + shift);
        EXPECT_EQ(game_state.shots.crash_flash, 1);
    }
    crash_flash_step();  // the end mark
    EXPECT_EQ(game_state.shots.crash_flash, 0);
    EXPECT_EQ(pixels(game_state.world.plane_a.y), 500);
    EXPECT_EQ(pixels(game_state.world.plane_b.y), 40);
    // A step after the end must leave the planes where they are.
    crash_flash_step();
    EXPECT_EQ(pixels(game_state.world.plane_a.y), 500);
}

// The protection hangs on crash_timer, which the press sets to 100, as invuln_timer stays 0.
TEST_F(Mira2MegaCrash, ThePlayerCannotBeHurtWhileItsProtectionRuns) {
    PlayerState& p = bomber();
    p.touch_w = p.touch_h = 8;
    p.shot_w = p.shot_h = 4;
    p.health = 40;
    press(p);
    // Made after the press and with no shot frame run, so no blast removes the bullet before the
    // touch test.
    GameObject& b = target(3, 1, kObjCountedBullet);
    b.head.x = p.head.x;
    b.head.y = p.head.y;
    b.attack = 10;
    b.touch_w = b.touch_h = 2;
    obj_touch_players(b);
    EXPECT_EQ(b.head.state, kObjActive);
    EXPECT_EQ(p.health, 40);
    // Ends the protection by hand; the same bullet in the same place now hits, and 40 - 10 leaves
    // 30.
    p.crash_timer = 0;
    obj_touch_players(b);
    EXPECT_EQ(b.head.state, kObjDestroyed);
    EXPECT_EQ(p.health, 30);
}

}  // namespace
