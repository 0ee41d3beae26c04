// The enemy bullets, pellets, shells and puffs: their kinds, the turret
// bullet's life by its range, the rifle bullet's life and walls, the class-A
// limit, the shell's turn, its screen box and its blast, the explosion
// sounds' turn, the pellet's launch and the puffs' pools.
#include <gtest/gtest.h>

#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Bullets = mira2_test::EnemiesTest;

// Nothing here checks the index. The tests that read slot 0 after a shot rely on the spawn taking
// the first free slot of pool B, so they need the earlier slots empty beforehand.
GameObject& pool_b_slot(int i) { return pool_b(game_state.objects)[i]; }

// A spent bullet keeps its slot while its burst plays, so the state alone cannot tell flight from
// burst. Both handlers are compared, because a bullet counts as ended only when its hit handling
// has been switched over as well as its step.
bool ended(const GameObject& b) {
    return b.handler_active == kHandlerAnimStep && b.handler_other == kHandlerAnimStep;
}

// Frames of the object pass until the bullet has ended (its handlers both
// play the burst), or -1.
int frames_until_ended(GameObject& b, int limit) {
    // Counting starts at 1, so the result includes the frame in which the handlers change: a
    // bullet that ends in its very first frame gives 1, not 0.
    for (int f = 1; f <= limit; ++f) {
        run_frames(1);
        if (ended(b)) return f;
        // A slot freed with no burst is reported as -1 and not as a frame number, so a bullet that
        // simply vanishes fails the life tests.
        if (b.head.state == kObjFree) return -1;
    }
    return -1;
}

TEST_F(Mira2Bullets, KindsCarryTheirValues) {
    struct Case {
        const ObjectDescriptor* kind;
        uint8_t attack, layer, speed;
        int16_t box, shot;
        uint8_t flags, class_b;
    };
    const Case cases[] = {
        {&rifle_bullet_kind, 5, 1, 9, 2, 0, 0x39, 1},   {&turret_bullet_kind, 5, 1, 5, 2, 0, 0x59, 1},
        {&pellet_kind, 10, 2, 6, 6, 6, 0x58, 1},        {&shell_kind, 15, 2, 8, 4, 4, 0x59, 2},
        {&shell_puff_kind, 0, 3, 0, 0, 0, 0x1F, 0},     {&puff_kind, 0, 1, 6, 0, 0, 0x1C, 0},
    };
    for (const Case& c : cases) {
        // The trace is the row's index in the table. That needs c to be a reference into the
        // array; a copy would have an address of its own.
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(c.kind->state, kObjActive);
        EXPECT_EQ(c.kind->attack, c.attack);
        EXPECT_EQ(c.kind->layer, c.layer);
        EXPECT_EQ(c.kind->speed_class, c.speed);
        EXPECT_EQ(c.kind->touch_w, c.box);
        EXPECT_EQ(c.kind->touch_h, c.box);
        EXPECT_EQ(c.kind->shot_w, c.shot);
        EXPECT_EQ(c.kind->flags, c.flags);
        EXPECT_EQ(c.kind->class_b, c.class_b);
    }
}

TEST_F(Mira2Bullets, ATurretBulletLivesAQuarterOfItsRange) {
    struct Case {
        int range, frames;
    };
    // 76 gives 19 frames; below 4 the life is 0 and the bullet ends after its
    // first frame, as one of life 1 does; the life keeps six bits.
    const Case cases[] = {{76, 19}, {3, 1}, {0, 1}, {4, 1}, {8, 2}, {255, 63}, {256, 1}};
    // The life is the range divided by four, then cut to six bits: 255 / 4 = 63 fits, while 256 /
    // 4 = 64 wraps to 0 and the bullet ends after one frame, just like range 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        // The slots are wiped for each case so that the shot lands in slot 0, the one looked at
        // below. The sound ring lies outside this memory and needs its own reset, or the 59 of the
        // case before would still be queued.
        std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
        request_rings_reset();
        GameObject shooter{};
        spawn_point(100, 100);
        enemy_bullet_fire(16, c.range, shooter);
        GameObject& b = pool_b_slot(0);
        ASSERT_EQ(b.head.state, kObjActive);
        EXPECT_EQ(b.head.param, kParamTurretBullet);
        EXPECT_EQ(shooter.area[3], 84) << "the shooter's fired byte";
        EXPECT_EQ(sounds(), std::vector<int>{59});
        EXPECT_EQ(pixels(b.head.x), 100);
        EXPECT_EQ(b.direction, 16);
        EXPECT_EQ(frames_until_ended(b, 300), c.frames);
        EXPECT_NE(b.flags & kObjNoContact, 0) << "a spent bullet touches nobody";
        // The frame in which the bullet ended is already behind us, so this is the burst's full
        // length counted from there, and its last frame frees the slot.
        run_frames(kSmallBurstFrames * kSmallBurstFrameLength);
        EXPECT_EQ(b.head.state, kObjFree) << "the burst ends";
    }
}

TEST_F(Mira2Bullets, NoFreeSlotFiresNothingAndMarksNoShooter) {
    // Marking the state is enough to make a slot look taken. These slots get no kind and no
    // handlers, so the test never runs the object pass over them.
    for (int i = 0; i < kPoolBSlots; ++i) pool_b_slot(i).head.state = kObjActive;
    GameObject shooter{};
    enemy_bullet_fire(0, 76, shooter);
    enemy_pellet_fire(0);
    enemy_shell_fire(0, shooter, nullptr);
    rifle_bullet_fire(0);
    // The shooter starts zeroed, so a 0 here proves the fired byte was not written. The sound
    // queue and the class count must stay untouched too: a refused shot leaves no trace at all.
    EXPECT_EQ(shooter.area[3], 0);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(game_state.objects.bullet_count_a, 0);
}

TEST_F(Mira2Bullets, ARifleBulletLives24FramesOrEndsInAWall) {
    // Class 2 (speed byte 9): one pixel a frame to the right from x 100.
    struct Case {
        int shape, bank;
        int frames;  // until it ends
        int end_x;
    };
    const Case cases[] = {
        {0, 0, 24, 123},  // open ground
        {1, 0, 13, 112},  // a wall from x 112: the step finds it at the bullet
        {1, 1, 24, 123},  // second-bank ground is no wall
    };
    // A bullet moves one time fewer than the frames it lives: 24 frames take it from 100 to 123,
    // and 13 frames take it to 112, the first pixel of the wall's cell.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
        // Wiping the slots goes round the free that lowers the count, so the count has to be put
        // back by hand for the 1 expected below.
        game_state.objects.bullet_count_a = 0;
        // Each case writes the same cell, x 112 to 127 and y 96 to 111, so the wall of the second
        // case is replaced by the third and does not linger.
        put_cell(112, 100, c.shape, c.bank);
        spawn_point(100, 100);
        rifle_bullet_fire_a(0);
        GameObject& b = pool_b_slot(0);
        ASSERT_EQ(b.head.param, kParamRifleBullet);
        EXPECT_EQ(game_state.objects.bullet_count_a, 1);
        EXPECT_EQ(frames_until_ended(b, 100), c.frames);
        EXPECT_EQ(pixels(b.head.x), c.end_x);
        run_frames(kSmallBurstFrames * kSmallBurstFrameLength);
        EXPECT_EQ(b.head.state, kObjFree);
        EXPECT_EQ(game_state.objects.bullet_count_a, 0) << "the free takes it off its class";
    }
}

TEST_F(Mira2Bullets, TheClassALimitStopsOnlyTheLimitedRifleBullet) {
    ObjectArea& a = game_state.objects;
    a.bullet_limit_a = 3;
    // The limit is reached as soon as the count equals it: with 3 of 3 the limited call must leave
    // pool B empty, while the other call goes through and takes the count to 4.
    a.bullet_count_a = 3;
    spawn_point(50, 60);
    rifle_bullet_fire_a(8);
    EXPECT_EQ(used(pool_b(a), kPoolBSlots), 0);
    rifle_bullet_fire(8);
    GameObject& b = pool_b_slot(0);
    ASSERT_EQ(b.head.state, kObjActive);
    EXPECT_EQ(b.head.param, kParamRifleBullet);
    EXPECT_EQ(b.direction, 8);
    EXPECT_EQ(a.bullet_count_a, 4) << "counted, so that its free balances";
    // The free lowers the count whichever call fired the bullet. Had the unlimited shot not been
    // counted, this would leave 2 and let the class hold one bullet too many.
    obj_free(b);
    EXPECT_EQ(a.bullet_count_a, 3);
}

TEST_F(Mira2Bullets, ABulletThatTouchedAPlayerEnds) {
    spawn_point(100, 100);
    rifle_bullet_fire_a(0);
    GameObject shooter{};
    enemy_bullet_fire(0, 76, shooter);
    // Slot 0 holds the rifle bullet and slot 1 the turret bullet. The second is hit after three
    // frames and checked after four, far below its life of 76 / 4 = 19, so only the hit can have
    // ended it.
    for (int i = 0; i < 2; ++i) {
        GameObject& b = pool_b_slot(i);
        run_frames(1);
        b.head.state = kObjHit;  // the contact test spent it
        run_frames(1);
        EXPECT_TRUE(ended(b)) << i;
        // The script already stands one entry past the burst's start: the burst's first picture is
        // taken in the same frame as the hit, with no idle frame between.
        EXPECT_EQ(b.script, bullet_scripts.small_burst + kScriptFrameBytes) << i;
    }
}

TEST_F(Mira2Bullets, AShellTurnsOneStepFromItsShootersDirection) {
    struct Case {
        int shooter, wanted, shell;
    };
    // The step follows the plain size of the two numbers and does not go round the circle: wanted
    // 31 is more than 0 and gives 1, wanted 0 is less than 31 and gives 30. Equal directions leave
    // the shell unturned.
    const Case cases[] = {{0, 31, 1}, {31, 0, 30}, {10, 5, 9}, {10, 10, 10}, {10, 11, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        // Wiping the whole area also clears the class limits that SetUp raised to 20, and the
        // shell is expected to start all the same.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject shooter{};
        shooter.direction = static_cast<uint8_t>(c.shooter);
        spawn_point(100, 100);
        enemy_shell_fire(c.wanted, shooter, &game_state.players[1].head);
        GameObject& s = pool_b_slot(0);
        ASSERT_EQ(s.head.param, kParamShell);
        EXPECT_EQ(s.direction, c.shell);
    }
}

TEST_F(Mira2Bullets, AShellStartsOnlyInsideTheScreenBoxButItsSoundIsAsked) {
    struct Case {
        int x, y;
        bool started;
    };
    // Inside while |x - 192| < 192 and |y - 128| < 128.
    const Case cases[] = {{383, 255, true}, {1, 1, true},      {384, 100, false},
                          {0, 100, false},  {100, 256, false}, {100, 0, false}, {-10, 100, false}};
    // The bounds are strict on both sides: x 383 is 191 from the middle and passes, x 384 and x 0
    // are both 192 away and fail. For y, 255 is 127 away and passes, while 256 and 0 are 128 away
    // and fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        request_rings_reset();
        GameObject shooter{};
        spawn_point(c.x, c.y);
        enemy_shell_fire(0, shooter, nullptr);
        EXPECT_EQ(sounds(), std::vector<int>{34});
        EXPECT_EQ(pool_b_slot(0).head.state != kObjFree, c.started);
        // Its puff (pool A) goes with a started shell only.
        EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), c.started ? 1 : 0);
    }
}

TEST_F(Mira2Bullets, AShellFlies51FramesThenBurstsAndHitsDoNotStopIt) {
    GameObject shooter{};
    const ObjectHead* target = &game_state.players[2].head;
    spawn_point(100, 100);
    enemy_shell_fire(0, shooter, target);
    GameObject& s = pool_b_slot(0);
    EXPECT_EQ(s.attack, 15);
    EXPECT_EQ(family_work<BulletWork>(s).life, 51);
    EXPECT_EQ(family_work<BulletWork>(s).target.get(), target);
    const GameObject& puff = game_state.objects.pool_a[0];
    EXPECT_EQ(puff.head.param, kParamShellPuff);
    EXPECT_EQ(pixels(puff.head.x), 100);
    EXPECT_EQ(puff.layer, 3);
    run_frames(10);
    // The state is set by hand in place of a contact. The shell must take it as one lost frame,
    // without moving or ageing, and fly on.
    s.head.state = kObjHit;
    run_frames(1);
    EXPECT_EQ(s.head.state, kObjActive) << "back to 128";
    EXPECT_EQ(family_work<BulletWork>(s).life, 41) << "the hit frame does not count";
    run_frames(41);
    // After 10 + 41 counted frames the life is used up, yet the shell still has its flying
    // handler; the burst begins in the frame after.
    EXPECT_EQ(s.handler_active, enemy_handler(kHandlerShellStep));
    // A pixel a frame (speed byte 8) from the second frame on, the hit frame
    // standing.
    EXPECT_EQ(pixels(s.head.x), 100 + 9 + 41);
    run_frames(1);
    EXPECT_TRUE(ended(s));
    // The blast replaces the kind's box of 4 by one of 16 for both touch and shot, so these sizes
    // must be set when the burst begins and not at launch.
    EXPECT_EQ(s.touch_w, 16);
    EXPECT_EQ(s.touch_h, 16);
    EXPECT_EQ(s.shot_w, 16);
    EXPECT_EQ(s.shot_h, 16);
    EXPECT_EQ(sounds(), (std::vector<int>{34, 84}));
    // The shared explosion hurts for all its 48 frames: it has no step that
    // turns the contact off (the props' shell explosion, another script, has).
    EXPECT_FALSE(s.flags & kObjNoContact);
    // The loop stops one frame short of the blast's length, so the slot must still be active after
    // it and be freed by exactly one more frame.
    for (int f = 1; f < kExplosionFrames * kExplosionFrameLength; ++f) {
        run_frames(1);
        ASSERT_FALSE(s.flags & kObjNoContact) << "frame " << f << " of the blast";
    }
    EXPECT_EQ(s.head.state, kObjActive);
    run_frames(1);
    EXPECT_EQ(s.head.state, kObjFree);
}

TEST_F(Mira2Bullets, ShellsFromStageIndex4OnHitHarder) {
    // Stages 3 and 4 stand on either side of the change. The 20 is written into the object at
    // launch, over the 15 its kind gives.
    for (int stage : {0, 3, 4, 6}) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.flow.stage_number = static_cast<uint8_t>(stage);
        GameObject shooter{};
        spawn_point(100, 100);
        enemy_shell_fire(0, shooter, nullptr);
        EXPECT_EQ(pool_b_slot(0).attack, stage > 3 ? 20 : 15) << stage;
    }
}

TEST_F(Mira2Bullets, ExplosionsAskTheirTwoSoundsInTurn) {
    GameObject& o = game_state.objects.pool_a[5];
    // The same slot is started afresh each time and the sounds still alternate, so the turn is not
    // kept per object.
    for (int i = 0; i < 3; ++i) {
        obj_init(o, shell_puff_kind, 1);
        obj_script_exec(o, bullet_scripts.explosion);
        // A full timer means the script passed its sound entry and reached the first timed picture
        // within the same call; a sound entry must not use up a frame.
        EXPECT_EQ(o.anim_timer, kExplosionFrameLength) << "the script went on";
    }
    EXPECT_EQ(sounds(), (std::vector<int>{84, 56, 84}));
}

TEST_F(Mira2Bullets, APelletShowsAFrameThenFliesItsDirection) {
    spawn_point(80, 90);
    enemy_pellet_fire(8, 99);
    GameObject& p = pool_b_slot(0);
    EXPECT_EQ(p.head.param, kParamPellet);
    EXPECT_EQ(sounds(), std::vector<int>{38});
    run_frames(1);
    EXPECT_EQ(p.vy, 0);
    run_frames(1);
    EXPECT_EQ(p.vx, 0);
    // The class numbers in these tests are the speed byte divided by four: 6 gives 1, 9 gives 2
    // and 12 gives 3.
    EXPECT_EQ(p.vy, speed_class_speeds[1]) << "speed byte 6: class 1, down";
    const int sprite = p.sprite;
    run_frames(4);
    EXPECT_NE(p.sprite, sprite) << "two pictures in turn";
}

TEST_F(Mira2Bullets, APuffTakesPoolBElsePoolAAndDrifts) {
    game_state.objects.spawn_tag = 7;
    spawn_point(30, 40);
    GameObject* p = puff_spawn();
    ASSERT_EQ(p, &pool_b_slot(0));
    EXPECT_EQ(p->spawn_tag, 0);
    EXPECT_EQ(p->head.param, kParamPuff);
    for (int i = 1; i < kPoolBSlots; ++i) pool_b_slot(i).head.state = kObjActive;
    // Set again so that the second spawn also meets a tag other than 0, whatever the first did to
    // it. A puff must not take over a tag meant for another object.
    game_state.objects.spawn_tag = 7;
    GameObject* q = puff_spawn();
    ASSERT_EQ(q, &game_state.objects.pool_a[0]);
    EXPECT_EQ(q->spawn_tag, 0);
    EXPECT_EQ(pixels(q->head.y), 40);
    // The marked slots were never given a kind, so they are freed before the object pass would run
    // them as live objects. Slot 0 holds the first puff and stays.
    for (int i = 1; i < kPoolBSlots; ++i) pool_b_slot(i).head.state = kObjFree;
    run_frames(1);
    EXPECT_EQ(q->vx, speed_class_speeds[1]) << "direction 0";
    EXPECT_EQ(q->vy, 0);
}

}  // namespace
