// The grabbing brute (list-A type 20): the drop-in and its bounces, the grab's
// reach, the lift, the drain and the throw, the re-targeting rules, the
// answers to hits, the knock-back's chase, the death's award and the
// removal's spawner count, and full pools.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/enemies/grabber20.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {
namespace {

using Grabber = EnemiesTest;
using namespace grabber;

constexpr uint16_t kGrabberType = 20;

// A brute at (x, depth) that starts on the ground, its set-up run, then held
// in the approach's walking step with no re-targeting due.
uint32_t brute_walking(int16_t x, int16_t depth, uint8_t facing) {
    const uint32_t o = EnemiesTest::spawn_a_set_up(kGrabberType, 1, x, depth);
    obj_set_b(o, obj::sub_state, kGrabApproach);
    obj_set_b(o, obj::sub_state2, 2);
    obj_set_b(o, retarget_in, 200);
    obj_set_b(o, obj::flip, facing);
    obj_set_w(o, obj::vx, 0);
    obj_set_w(o, obj::vz, 0);
    obj_set_w(o, obj::hitbox, kBodyBox);
    obj_set_b(o, obj::hit_flags, 3);
    return o;
}

// The active objects of list F of the type.
int list_f_count(uint16_t type) {
    int n = 0;
    for (int i = 0; i < 50; ++i) {
        const uint32_t s = a5_address(kListFSlots) + static_cast<uint32_t>(i) * 128;
        n += obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == type;
    }
    return n;
}

TEST_F(Grabber, SetUpGivesVitality320AndFacesTheTarget) {
    struct Case {
        int players;
        uint16_t difficulty;
        int16_t player_x;
        uint8_t flip;
    } cases[] = {{1, 0, 300, 32}, {2, 7, 100, 0}, {3, 15, 200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, difficulty " << c.difficulty);
        obj_pools_init_all();
        a5_wb(kActivePlayerMask, 0);
        a5_ww(kDifficultyWord, c.difficulty);
        for (int n = 0; n < c.players; ++n) player_in_play(n, c.player_x, 40);
        const uint32_t o = spawn_a(kGrabberType, 1, 200, 40);
        frame();
        EXPECT_EQ(obj_ws(o, obj::vitality), 320);
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_b(o, obj::sub_state), 0);
        EXPECT_EQ(obj_b(o, obj::flip), c.flip);
        for (int n = 0; n < 3; ++n) obj_set_b(a5_address(player_record(n)), obj::active, 0);
        obj_set_b(o, obj::active, 0);
    }
}

// Dropped in from Y + Z = 256: three clouds, a fall held at -1280, the debris
// 32 frames on while still falling (none when it lands before), then bounces
// at 512, 384, 256 and 128 before it walks.
TEST_F(Grabber, TheDropInFallsBouncesAndWalks) {
    struct Case {
        int16_t depth;
        bool debris;
    } cases[] = {{40, true}, {240, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth);
        obj_pools_init_all();
        sound_ring_reset();
        player_in_play(0, 100, c.depth);
        const uint32_t o = spawn_a(kGrabberType, 0, 200, c.depth);
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), 0);
        EXPECT_EQ(obj_b(o, obj::sub_state), 2);
        EXPECT_EQ(obj_ws(o, obj::y_pixel) + obj_ws(o, obj::z_pixel), 256);
        EXPECT_EQ(list_f_count(24), 3) << "the entrance clouds";
        EXPECT_EQ(count_of(ring(kSoundRing), 94), 1);
        // From high enough the fall reaches its fastest before the ground.
        if (c.debris) obj_set_l(o, obj::y, 1000u << 16);
        int16_t fastest = 0;
        std::vector<int16_t> bounces;
        int debris_frame = 0, landing_frame = 0;
        for (int f = 1; f <= 400 && obj_b(o, obj::routine) == 0; ++f) {
            const int before = list_f_count(24);
            frame();
            if (obj_ws(o, obj::vy) < fastest) fastest = obj_ws(o, obj::vy);
            if (list_f_count(24) == before + 7) debris_frame = f;
            if (obj_b(o, obj::sub_state) == 4 && landing_frame == 0) landing_frame = f;
            if (bounces.empty() || bounces.back() != obj_ws(o, bounce)) bounces.push_back(obj_ws(o, bounce));
        }
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(bounces, (std::vector<int16_t>{0, 512, 384, 256, 128, 0}));
        if (c.debris) {
            EXPECT_EQ(fastest, -1280);
            EXPECT_EQ(debris_frame, 32);
        } else {
            EXPECT_EQ(debris_frame, 0);
            EXPECT_LT(landing_frame, 32);
        }
        obj_set_b(o, obj::active, 0);
    }
}

// The grab takes a standing player within X -40..40 and depth -4..4 while the
// brute faces the player, and not with the no-harm byte set or a player off
// the ground, flashing or heavy.
TEST_F(Grabber, TheGrabTakesOnlyAPlayerInReachInFront) {
    struct Case {
        const char* name;
        int16_t dx, dz;  // player less brute
        uint8_t facing;
        uint8_t no_harm, flash, height;
        uint16_t heavy;
        bool grabs;
    } cases[] = {
        {"ahead right", 40, 0, 32, 0, 0, 0, 0, true},
        {"too far right", 41, 0, 32, 0, 0, 0, 0, false},
        {"ahead left", -40, 0, 0, 0, 0, 0, 0, true},
        {"too far left", -41, 0, 0, 0, 0, 0, 0, false},
        {"depth 4", 20, 4, 32, 0, 0, 0, 0, true},
        {"depth -4", 20, -4, 32, 0, 0, 0, 0, true},
        {"depth 5", 20, 5, 32, 0, 0, 0, 0, false},
        {"depth -5", 20, -5, 32, 0, 0, 0, 0, false},
        {"behind", 20, 0, 0, 0, 0, 0, 0, false},
        {"no harm", 20, 0, 32, 1, 0, 0, 0, false},
        {"flashing", 20, 0, 32, 0, 1, 0, 0, false},
        {"in the air", 20, 0, 32, 0, 0, 1, 0, false},
        {"heavy", 20, 0, 32, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, static_cast<int16_t>(200 + c.dx), static_cast<int16_t>(40 + c.dz));
        const uint32_t o = brute_walking(200, 40, c.facing);
        a5_wb(kStageEndSignal, c.no_harm);
        obj_set_b(p, 52, c.flash);
        obj_set_w(p, obj::y_pixel, c.height);
        obj_set_w(p, 92, c.heavy);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state) == kGrabHold, c.grabs);
        if (c.grabs) {
            EXPECT_EQ(obj_b(p, obj::routine), 4);
            EXPECT_EQ(obj_b(p, obj::sub_state), 4);
            EXPECT_EQ(obj_l(p, 88), o);
            EXPECT_EQ(obj_ws(p, obj::x_pixel), 200 + (c.facing != 0 ? 36 : -36));
            EXPECT_EQ(obj_ws(p, obj::z_pixel), 41);
        } else {
            EXPECT_EQ(obj_b(p, obj::routine), 2);
        }
        a5_wb(kStageEndSignal, 0);
        obj_set_b(p, 52, 0);
        obj_set_w(p, 92, 0);
        obj_set_b(o, obj::active, 0);
        obj_set_b(p, obj::active, 0);
    }
}

// Grabbed from the left: the lift by class (a class past the table lifts as
// the last, not at all), a point every 4 frames for 64 frames with a miss
// noted, then the throw away from the brute.
TEST_F(Grabber, TheHoldLiftsDrainsAndThrows) {
    struct Case {
        uint8_t player_class;
        int16_t lift;
    } cases[] = {{0, 28}, {1, 36}, {4, 48}, {5, 0}, {9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << int(c.player_class));
        obj_pools_init_all();
        sound_ring_reset();
        recorder->noMiss = 1;
        const uint32_t p = player_in_play(0, 220, 40);
        obj_set_b(p, 54, c.player_class);
        const uint32_t o = brute_walking(200, 40, 32);
        frame();
        ASSERT_EQ(obj_b(o, obj::sub_state), kGrabHold);
        int frames_to_lift = 1;
        while (obj_b(o, obj::sub_state2) == 2 && frames_to_lift < 50) frame(), ++frames_to_lift;
        ASSERT_EQ(obj_b(o, obj::sub_state2), 4);
        EXPECT_EQ(count_of(ring(kSoundRing), 111), 1);
        EXPECT_EQ(obj_ws(p, obj::y_pixel), c.lift);
        EXPECT_EQ(recorder->noMiss, 1);
        const int16_t before = obj_ws(p, obj::vitality);
        frames(63);
        EXPECT_EQ(obj_b(o, obj::sub_state), kGrabHold);
        EXPECT_EQ(before - obj_ws(p, obj::vitality), 16);
        EXPECT_EQ(recorder->noMiss, 0);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), kGrabPause);
        EXPECT_EQ(obj_b(p, obj::routine), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state), 12);
        EXPECT_EQ(obj_ws(p, obj::vy), 1024);
        EXPECT_EQ(obj_ws(p, obj::ay), -40);
        EXPECT_EQ(obj_ws(p, obj::vx), 256);
        EXPECT_EQ(obj_b(p, obj::flip), 32);
        EXPECT_EQ(obj_b(p, 79), 1);
        obj_set_b(o, obj::active, 0);
        obj_set_b(p, obj::active, 0);
    }
}

// A player at vitality 1 is drained within 4 frames and thrown at once (one
// at 0 is thrown at once and stays at 0); a hit on the brute or the player
// breaking free ends the hold without a throw.
TEST_F(Grabber, TheHoldEndsAtZeroVitalityOnAHitOrWhenThePlayerBreaksFree) {
    struct Case {
        const char* name;
        int16_t vitality;
        uint8_t flash, break_free;
        uint8_t player_sub_after;
    } cases[] = {
        {"last point", 1, 0, 0, 12},
        {"none left", 0, 0, 0, 12},
        {"hit", 50, 5, 0, 4},
        {"broke free", 50, 0, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, 180, 40);
        const uint32_t o = brute_walking(200, 40, 0);
        frame();
        while (obj_b(o, obj::sub_state2) == 2) frame();
        obj_set_w(p, obj::vitality, static_cast<uint16_t>(c.vitality));
        obj_set_b(o, flash, c.flash);
        obj_set_b(p, 87, c.break_free);
        frames(4);
        EXPECT_EQ(obj_b(o, obj::sub_state), kGrabPause);
        EXPECT_EQ(obj_b(p, obj::sub_state), c.player_sub_after);
        if (c.vitality <= 1) {
            EXPECT_EQ(obj_ws(p, obj::vitality), 0);
            EXPECT_EQ(obj_ws(p, obj::vx), -256) << "thrown to the left";
            EXPECT_EQ(obj_b(p, obj::flip), 0);
        }
        obj_set_b(o, obj::active, 0);
        obj_set_b(p, obj::active, 0);
    }
}

// Re-targeting: a way straight back turns by one direction (up on even
// frames, down on odd ones); while the target is being thrown the brute goes
// for another player by the active mask.
TEST_F(Grabber, ReTargetingAvoidsStraightBackAndTheThrownPlayer) {
    struct Case {
        uint16_t frame;
        uint8_t direction;
    } back[] = {{0, 1}, {1, 15}};
    for (const auto& c : back) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        obj_pools_init_all();
        player_in_play(0, 200, 140);  // straight ahead in +Z: direction 0
        const uint32_t o = brute_walking(200, 40, 32);
        obj_set_b(o, obj::direction, 8);
        obj_set_b(o, retarget_in, 1);
        a5_ww(kModeFrames, c.frame);
        frame();
        EXPECT_EQ(obj_b(o, obj::direction), c.direction);
        EXPECT_EQ(obj_b(o, previous_dir), c.direction);
        obj_set_b(o, obj::active, 0);
    }
    struct Other {
        uint8_t mask;
        int thrown, next;
    } others[] = {{3, 0, 1}, {3, 1, 0}, {5, 0, 2}, {5, 2, 0}, {6, 1, 2}, {6, 2, 1}, {7, 0, 2}, {7, 1, 2}, {7, 2, 0}};
    for (const Other& c : others) {
        SCOPED_TRACE(testing::Message() << "mask " << int(c.mask) << " thrown " << c.thrown);
        obj_pools_init_all();
        a5_wb(kActivePlayerMask, 0);
        for (int n = 0; n < 3; ++n) {
            if ((c.mask >> n & 1) == 0) continue;
            const uint32_t p = player_in_play(n, static_cast<int16_t>(n == c.thrown ? 230 : 400 + 40 * n), 40);
            if (n == c.thrown) {
                obj_set_b(p, obj::routine, 4);
                obj_set_b(p, obj::sub_state, 12);
            }
        }
        const uint32_t o = brute_walking(200, 40, 32);
        obj_set_b(o, retarget_in, 1);
        frame();
        EXPECT_EQ(obj_l(o, target), a5_address(player_record(c.next)));
        for (int n = 0; n < 3; ++n) obj_set_b(a5_address(player_record(n)), obj::active, 0);
        obj_set_b(o, obj::active, 0);
    }
}

// Each kind of hit on an approaching (or wandering, or chasing) brute of
// vitality 320 struck for 10 by player 2 from its left.
TEST_F(Grabber, EachKindOfHitHasItsAnswer) {
    struct Case {
        const char* name;
        uint8_t kind, code;
        int16_t vitality;
        uint8_t state, wandering;
        uint16_t nibble;  // reaction roll: 0-9 give 0, 10-13 give 1, 14-15 give 2
        uint8_t routine, state_after;
        int16_t vitality_after;
        uint8_t flash_after;
    } cases[] = {
        {"roll 0", 1, 0, 320, kGrabApproach, 0, 0, 2, kGrabApproach, 310, 8},
        {"roll 1: knock-back", 1, 0, 320, kGrabApproach, 0, 10, 2, kGrabKnockBack, 320, 0},
        {"roll 1 while chasing", 1, 0, 320, kGrabChase, 0, 13, 4, kGrabRecoil, 310, 8},
        {"roll 2: recoil", 1, 0, 320, kGrabApproach, 0, 14, 4, kGrabRecoil, 310, 8},
        {"wandering", 1, 0, 320, kGrabWander, 1, 10, 2, kGrabApproach, 310, 8},
        {"last vitality", 1, 0, 10, kGrabApproach, 0, 10, 4, kGrabDeath, 0, 0},
        {"item kind 4", 7, 4, 320, kGrabApproach, 0, 10, 4, kGrabLeave, 310, 0},
        {"item kind 5", 7, 5, 320, kGrabApproach, 0, 10, 4, kGrabLeave, 310, 0},
        {"marked, other code", 7, 0, 320, kGrabApproach, 0, 10, 2, kGrabApproach, 310, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        sound_ring_reset();
        player_in_play(1, 100, 40);
        const uint32_t o = brute_walking(200, 40, 0);
        obj_set_w(o, obj::vitality, static_cast<uint16_t>(c.vitality));
        obj_set_b(o, obj::sub_state, c.state);
        obj_set_b(o, wandering, c.wandering);
        obj_set_b(o, chase_time, 50);
        obj_set_b(o, roll, 0);
        obj_set_w(o, wander_time, 100);
        obj_set_b(o, redirect, 50);
        a5_ww(kRandom1E, c.nibble);
        attack_at(200, 40, c.kind, 10, 1, c.code);
        frame();
        attack_clear();
        EXPECT_EQ(obj_b(o, obj::routine), c.routine);
        EXPECT_EQ(obj_b(o, obj::sub_state), c.state_after);
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality_after);
        EXPECT_EQ(obj_l(o, hitter), a5_address(player_record(1)));
        EXPECT_EQ(obj_b(o, flash) != 0, c.flash_after != 0);
        EXPECT_EQ(count_of(ring(kSoundRing), 99), c.flash_after != 0 ? 1 : 0);
        if (c.state_after == kGrabLeave) { EXPECT_EQ(obj_b(o, item_kind), c.code == 4 ? 0 : 3); }
        obj_set_b(o, obj::active, 0);
    }
}

// The knock-back ends in a chase by the difficulty's mask: always at the
// highest difficulty words, never past bit 3 at the lowest.
TEST_F(Grabber, TheKnockBackEndsInAChaseByTheDifficultysMask) {
    struct Case {
        uint16_t difficulty, nibble;
        uint8_t state;
    } cases[] = {{14, 15, kGrabChase}, {15, 9, kGrabChase}, {0, 3, kGrabChase}, {0, 4, kGrabApproach},
                 {6, 6, kGrabChase}, {6, 7, kGrabApproach}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " nibble " << c.nibble);
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        player_in_play(1, 100, 40);
        const uint32_t o = brute_walking(200, 40, 0);
        obj_set_l(o, hitter, a5_address(player_record(1)));
        obj_set_b(o, obj::sub_state, kGrabKnockBack);
        obj_set_b(o, obj::sub_state2, 0);
        frame();
        EXPECT_EQ(obj_ws(o, obj::vx), 768) << "away from a hitter on its left";
        int n = 0;
        while (obj_b(o, obj::sub_state) == kGrabKnockBack && n < 300) {
            if (obj_b(o, obj::sub_state2) == 8 && obj_w(o, timer) == 1) a5_ww(kRandom16, c.nibble);
            frame(), ++n;
        }
        EXPECT_EQ(obj_b(o, obj::sub_state), c.state);
        EXPECT_EQ(obj_b(o, obj::hit_reaction), 8);
        obj_set_b(o, obj::active, 0);
    }
}

// The death: the drop, 36 frames lying with smoke, then the award of entry
// 48 to the last striker (twice with the award cheat) and the removal.
TEST_F(Grabber, TheDeathAwardsTheLastStrikerAndLeaves) {
    struct Case {
        uint8_t owner;
        bool cheat;
        uint16_t award;
    } cases[] = {{0, false, 0x30}, {2, false, 0x230}, {1, true, 0x130 + 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "owner " << int(c.owner));
        obj_pools_init_all();
        score_award_queue_reset();
        set_cheat(26, 1, c.cheat ? 1 : 0);
        player_in_play(c.owner, 100, 40);
        const uint32_t o = brute_walking(200, 40, 0);
        obj_set_w(o, obj::vitality, 5);
        attack_at(200, 40, 1, 10, c.owner);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::sub_state), kGrabDeath);
        int n = 0;
        while (obj_b(o, obj::active) != 0 && n < 400) frame(), ++n;
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{c.award});
        set_cheat(26, 1, 0);
    }
}

// A dying brute is drawn only when the runner's slot count plus the frame
// counter is odd: two lying side by side in neighbouring slots take turns.
TEST_F(Grabber, DyingBrutesAreDrawnOnAlternateFramesTakingTurns) {
    player_in_play(0, 300, 40);
    const uint32_t first = brute_walking(100, 40, 0);
    const uint32_t second = brute_walking(160, 40, 0);
    ASSERT_EQ(first - second, 128u) << "neighbouring slots";
    for (uint32_t o : {first, second}) {
        obj_set_b(o, obj::routine, 4);
        obj_set_b(o, obj::sub_state, kGrabDeath);
        obj_set_b(o, obj::sub_state2, 4);
        obj_set_w(o, timer, 200);
    }
    std::vector<uint32_t> drawn;
    for (int f = 0; f < 4; ++f) {
        frame();
        ASSERT_EQ(a5_rw(kDrawListCounts + 2 * 3), 1) << "frame " << f;
        drawn.push_back(m68k_read_l(m68k_read_l(a5_address(kDrawListTops + 4 * 3))));
    }
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_EQ(drawn[0], drawn[2]);
    EXPECT_EQ(drawn[1], drawn[3]);
}

// The removal lowers the ambush spawner's count, not below 0, and only
// while the slot is still an active ambush spawner (a slot freed and taken
// by another type keeps its word).
TEST_F(Grabber, TheRemovalLowersOnlyALiveAmbushSpawnersCount) {
    struct Case {
        const char* name;
        uint8_t active;
        uint16_t type, count, after;
    } cases[] = {
        {"live spawner", 1, 16, 2, 1}, {"at 0", 1, 16, 0, 0}, {"freed", 0, 16, 2, 2}, {"reused", 1, 20, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        const uint32_t s = a5_address(kListDSlots);
        obj_set_b(s, obj::active, c.active);
        obj_set_w(s, obj::type, c.type);
        obj_set_w(s, 92, c.count);
        player_in_play(0, 100, 40);
        const uint32_t o = brute_walking(200, 40, 0);
        obj_set_l(o, spawner, s);
        obj_set_b(o, obj::routine, 6);
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(obj_w(s, 92), c.after);
        obj_set_b(s, obj::active, 0);
    }
}

// With list F full the clouds and the debris are not made and no slot of the
// list is written; the brute falls on.
TEST_F(Grabber, AFullListFCostsOnlyTheEffects) {
    for (int i = 0; i < 50; ++i) obj_alloc_f();
    std::vector<uint8_t> before(50 * 128);
    for (size_t i = 0; i < before.size(); ++i) before[i] = m68k_read_b(a5_address(kListFSlots) + static_cast<uint32_t>(i));
    player_in_play(0, 100, 40);
    const uint32_t o = spawn_a(kGrabberType, 0, 200, 40);
    frames(150);
    EXPECT_NE(obj_b(o, obj::sub_state), 2) << "it has landed";
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(m68k_read_b(a5_address(kListFSlots) + static_cast<uint32_t>(i)), before[i]) << "byte " << i;
    obj_set_b(o, obj::active, 0);
}

}  // namespace
}  // namespace tallowmere_test
