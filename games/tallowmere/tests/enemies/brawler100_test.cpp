// The type-100 brawler: `spawn_a_type100` and a full list A, the ride on the
// passing form to the drop-off point and the new carrier after a lost one,
// the claims of two brawlers in one frame, the decision's distance and
// depth classes and the retreat in the strike's cool-down, the reach test's
// edges, the walk's gait and the walk back in from the left edge, the
// blows blocked, shrugged off or knocking down, the killing blow's burst by
// the random word, the capture blow's item and the removal's count.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/tallowmere/program/enemies/raiders/brawler100.h"
#include "games/tallowmere/program/enemies/raiders/swoop_grabber88.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using Brawler100 = EnemiesTest;
using namespace brawler100;

constexpr uint16_t kCamera = 1000, kTimedWaveType = 76;

void camera_at(uint16_t x) { a5_ww(kCameraX, x); }
void claims_cleared() {
    for (int n = 0; n < 3; ++n) obj_set_b(a5_address(player_record(n)), kPlayerClaim, 0);
}
// A list-D slot standing for the creator (the timed wave controller).
uint32_t creator_slot(uint16_t count) {
    obj_alloc_d_low();
    const uint32_t d = M68kRegs.A1;
    obj_set_b(d, obj::active, 1);
    obj_set_w(d, obj::type, kTimedWaveType);
    obj_set_w(d, creator_count, count);
    return d;
}
uint32_t spawn_by(uint32_t d, int16_t x, int16_t z, uint8_t kind) {
    M68kRegs.A0 = d;
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, 0);
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(z));
    m68k_set_low_w(M68kRegs.D3, kind);
    spawn_a_type100();
    return M68kRegs.C != 0 ? 0 : M68kRegs.A1;
}
// A brawler in play at (x, z) relative to the camera, in sub-state `s`.
uint32_t brawler_at(int16_t x, int16_t z, uint8_t s = kDecide) {
    const uint32_t b = EnemiesTest::spawn_a(kType, 0, static_cast<int16_t>(kCamera + x), z);
    obj_set_b(b, obj::routine, 2);
    obj_set_b(b, obj::sub_state, s);
    obj_set_b(b, obj::hit_flags, 3);
    obj_set_w(b, obj::vitality, 40);
    obj_set_b(b, obj::shadow, 6);
    return b;
}
// A long wait that draws no random word while no player is in reach.
void waiting_long(uint32_t b) {
    obj_set_b(b, obj::sub_state, kWait);
    obj_set_w(b, param, 2000);
}
// Strikes the brawler with player `owner`'s attack until it reacts.
void strike_until_struck(uint32_t b, uint8_t kind, int16_t power, uint8_t owner, uint8_t code = 0,
                         uint16_t random16 = 0xFFFF) {
    for (int i = 0; i < 8 && obj_b(b, obj::routine) == 2 && obj_w(b, obj::hit_result) == 0; ++i) {
        EnemiesTest::attack_at(obj_ws(b, obj::x_pixel), obj_ws(b, obj::z_pixel), kind, power, owner, code);
        if (random16 != 0xFFFF) a5_ww(0x8F16, random16);
        claims_cleared();
        EnemiesTest::frame();
    }
    EnemiesTest::attack_clear();
}

TEST_F(Brawler100, TheSpawnerTakesTheUpperHalfFirstAndCountsOnlyWhatItMakes) {
    camera_at(kCamera);
    const uint32_t d = creator_slot(0);
    const uint32_t b = spawn_by(d, kCamera + 384, 90, 4);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(M68kRegs.A0, d);
    EXPECT_EQ(obj_b(b, obj::pool_half), 1);
    EXPECT_EQ(obj_w(b, obj::type), kType);
    EXPECT_EQ(obj_b(b, kind), 4);
    EXPECT_EQ(obj_w(b, creator_type), kTimedWaveType);
    EXPECT_EQ(obj_l(b, creator), d);
    EXPECT_EQ(obj_ws(b, obj::x_pixel), kCamera + 384);
    EXPECT_EQ(obj_ws(b, obj::z_pixel), 90);
    EXPECT_EQ(obj_w(d, creator_count), 1);
    std::vector<uint32_t> taken;
    for (;;) {
        obj_alloc_a_high();
        if (M68kRegs.C != 0) break;
        taken.push_back(M68kRegs.A1);
    }
    const uint32_t lower = spawn_by(d, 10, 10, 0);
    ASSERT_NE(lower, 0u);
    EXPECT_EQ(obj_b(lower, obj::pool_half), 0);
    for (;;) {
        obj_alloc_a_low();
        if (M68kRegs.C != 0) break;
        taken.push_back(M68kRegs.A1);
    }
    EXPECT_EQ(spawn_by(d, 10, 10, 0), 0u);
    EXPECT_EQ(obj_w(d, creator_count), 2) << "list A full: no brawler and no count";
    for (uint32_t o : taken) EXPECT_EQ(obj_b(o, obj::active), 0);
}

// A kind-4 brawler made at the left edge makes its carrier at camera X -
// 16, rides on it at its height - 60 and jumps off once camera X + its
// drop-off offset (64 + the random bits) is no longer beyond it; the
// carrier then climbs away and is freed.
TEST_F(Brawler100, AKind4BrawlerRidesThePassingFormToItsDropOffPoint) {
    for (uint16_t random1a : {0, 0x3F}) {
        SCOPED_TRACE(random1a);
        obj_pools_init_all();
        players_out();
        camera_at(kCamera);
        a5_ww(kCameraY, 0);
        a5_ww(0x8F18, 0);
        a5_ww(0x8F1A, random1a);
        player_in_play(0, kCamera + 300, 90);
        const uint32_t d = creator_slot(0);
        const uint32_t b = spawn_by(d, kCamera, 0, 4);
        play_frames(1);
        EXPECT_EQ(obj_b(b, obj::routine), 0);
        EXPECT_EQ(obj_b(b, obj::sub_state), 1);
        EXPECT_EQ(obj_b(b, obj::flip), kFacingRight);
        const std::vector<uint32_t> forms = list_a_of_type(grabber88::kType);
        ASSERT_EQ(forms.size(), 1u);
        const uint32_t form = forms[0];
        EXPECT_EQ(obj_l(b, target), form);
        EXPECT_EQ(obj_l(form, grabber88::owner), b);
        EXPECT_EQ(obj_ws(b, param), 64 + random1a);
        EXPECT_EQ(obj_ws(b, obj::z_pixel), 88);
        int16_t last_x = obj_ws(b, obj::x_pixel);
        EXPECT_EQ(last_x, kCamera - 16);
        int frames_ridden = 0;
        while (obj_b(b, obj::routine) == 0 && frames_ridden < 200) {
            last_x = obj_ws(b, obj::x_pixel);
            play_frames(1);
            ++frames_ridden;
            if (obj_b(b, obj::routine) == 0) {
                ASSERT_EQ(obj_w(b, obj::x_pixel), obj_w(form, obj::x_pixel));
                ASSERT_EQ(obj_ws(b, obj::y_pixel), obj_ws(form, obj::y_pixel) - 60);
            }
        }
        ASSERT_EQ(obj_b(b, obj::routine), 2);
        EXPECT_LT(last_x, kCamera + 64 + random1a) << "still short of the point the frame before";
        EXPECT_EQ(obj_l(b, target) == form, false);
        EXPECT_EQ(obj_w(b, param), 0);
        for (int i = 0; i < 400 && obj_b(form, obj::active) != 0; ++i) play_frames(1);
        EXPECT_EQ(obj_b(form, obj::active), 0) << "the carrier climbed away";
        for (int i = 0; i < 200 && obj_b(b, obj::sub_state) == kJump; ++i) play_frames(1);
        EXPECT_EQ(obj_ws(b, obj::y_pixel), 0) << "landed";
        EXPECT_EQ(obj_b(b, obj::active), 1);
    }
}

// A carrier lost before the drop-off point sends the brawler back to its
// start-up: the next frame it makes a new carrier at the screen's edge.
// With list A full it makes none and asks again each frame.
TEST_F(Brawler100, ALostCarrierIsReplacedAndAFullListIsAskedAgain) {
    camera_at(kCamera);
    player_in_play(0, kCamera + 300, 90);
    const uint32_t d = creator_slot(0);
    const uint32_t b = spawn_by(d, kCamera + 384, 0, 4);
    play_frames(10);
    EXPECT_EQ(obj_b(b, obj::flip), 0) << "from the right edge";
    const uint32_t first = obj_l(b, target);
    ASSERT_NE(first, 0u);
    M68kRegs.A0 = first;
    obj_free_a();
    play_frames(1);
    EXPECT_EQ(obj_l(b, obj::routine), 0u) << "bytes +4 to +7 cleared";
    play_frames(1);
    const uint32_t second = obj_l(b, target);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(obj_w(second, obj::type), grabber88::kType);
    EXPECT_EQ(obj_ws(b, obj::x_pixel), kCamera + 400);
    EXPECT_EQ(obj_b(b, obj::sub_state), 1);
    // A full list: no carrier, the start-up again next frame.
    M68kRegs.A0 = second;
    obj_free_a();
    const std::vector<uint32_t> taken = list_a_fill();
    play_frames(3);
    EXPECT_EQ(obj_l(b, obj::routine), 0u);
    EXPECT_EQ(list_a_of_type(grabber88::kType).size(), 0u);
    M68kRegs.A0 = taken.back();
    obj_free_a();
    play_frames(1);
    EXPECT_EQ(list_a_of_type(grabber88::kType).size(), 1u);
    EXPECT_EQ(obj_b(b, obj::sub_state), 1);
}

// Two brawlers deciding in one frame, both nearest player 1 (on their
// left): the first claims him, the second takes player 2 (on their right),
// as the direction bit of their actions shows. With every player claimed
// the nearest is taken anyway.
TEST_F(Brawler100, TwoBrawlersNeverClaimOnePlayerInAFrame) {
    camera_at(kCamera);
    const uint32_t p1 = player_in_play(0, kCamera + 100, 90), p2 = player_in_play(1, kCamera + 300, 90);
    const uint32_t a = brawler_at(120, 90), b = brawler_at(130, 90);
    play_frames(1);
    EXPECT_EQ((obj_b(a, action) & 0x80) + (obj_b(b, action) & 0x80), 0x80) << "one toward each player";
    EXPECT_EQ(obj_b(p1, kPlayerClaim), 1);
    EXPECT_EQ(obj_b(p2, kPlayerClaim), 1);
    obj_pools_init_all();
    players_out();
    player_in_play(0, kCamera + 300, 90);
    const uint32_t c = brawler_at(120, 90), e = brawler_at(130, 90);
    play_frames(1);
    EXPECT_EQ(obj_b(c, action) & 0x80, 0x80);
    EXPECT_EQ(obj_b(e, action) & 0x80, 0x80);
    // With no player active a deciding brawler stands and decides again.
    obj_pools_init_all();
    players_out();
    const uint32_t f = brawler_at(200, 90);
    play_frames(5);
    EXPECT_EQ(obj_b(f, obj::sub_state), kDecide);
}

// The decision's row: distance class 0, 1, 2 at 72 and 104 pixels, depth
// class by 5 pixels either way, then four random bits (early stages'
// table).
TEST_F(Brawler100, TheDecisionReadsTheRowOfTheDistanceAndDepthClasses) {
    struct Case {
        int16_t dx, dz;  // player - brawler
        uint16_t random;
        uint8_t action;
    } cases[] = {
        {71, 0, 0, 4},    {72, 0, 0, 2},    {103, 0, 15, 17},  {104, 0, 15, 18}, {-120, 0, 2, 10},
        {40, -5, 0, 5},   {40, -4, 0, 4},   {40, 5, 0, 4},     {40, 6, 0, 3},    {200, 10, 10, 11},
        {200, -10, 6, 11}, {80, 0, 7, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dz << " " << c.random);
        obj_pools_init_all();
        players_out();
        camera_at(kCamera);
        a5_wb(0x8F31, 0);
        player_in_play(0, static_cast<int16_t>(kCamera + 200 + c.dx), static_cast<int16_t>(90 + c.dz));
        const uint32_t b = brawler_at(200, 90);
        a5_ww(0x8F18, c.random);
        play_frames(1);
        EXPECT_EQ(obj_b(b, action) & 0x7F, c.action);
        EXPECT_EQ(obj_b(b, action) & 0x80, c.dx > 0 ? 0x80 : 0);
    }
}

// A strike chosen while its cool-down runs becomes action 5, the nine-step
// walk mirrored toward the side away from the target.
TEST_F(Brawler100, AStrikeInItsCoolDownBecomesANineStepRetreat) {
    camera_at(kCamera);
    a5_wb(0x8F31, 0);
    player_in_play(0, kCamera + 240, 90);  // 40 to the right at the same depth: row 16
    const uint32_t b = brawler_at(200, 90);
    obj_set_b(b, strike_wait, 30);
    a5_ww(0x8F18, 10);  // row 16, column 10: action 17, the strike
    play_frames(1);
    EXPECT_EQ(obj_b(b, action), 0x80 | 5);
    EXPECT_EQ(obj_b(b, obj::sub_state), brawler100::kWalk);
    EXPECT_EQ(obj_b(b, obj::direction), 6) << "direction 2 mirrored: away from the player";
    EXPECT_EQ(obj_w(b, param), 9);
}

// The reach test: depth -8 to +4, X within 20 of the point 68 ahead; a
// player whose word +82 is set must face the brawler's way with it.
TEST_F(Brawler100, TheReachTestsEdgesStartAStrikeOrAGuard) {
    struct Case {
        int16_t dx, dz;
        uint16_t attacking;
        uint8_t player_facing;
        uint8_t sub_state;
    } cases[] = {
        {68, 0, 0, 0, kStrike},   {48, 0, 0, 0, kStrike},  {88, 0, 0, 0, kStrike}, {47, 0, 0, 0, kWait},
        {89, 0, 0, 0, kWait},     {68, -8, 0, 0, kStrike}, {68, -9, 0, 0, kWait},  {68, 4, 0, 0, kStrike},
        {68, 5, 0, 0, kWait},     {68, 0, 1, 0x20, kGuard}, {68, 0, 1, 0, kWait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dz << " " << c.attacking);
        obj_pools_init_all();
        players_out();
        camera_at(kCamera);
        a5_wb(0x8F31, 0);
        a5_ww(kDifficultyWord, 14);
        const uint32_t p = player_in_play(0, static_cast<int16_t>(kCamera + 200 + c.dx), static_cast<int16_t>(90 + c.dz));
        obj_set_w(p, 82, c.attacking);
        obj_set_b(p, obj::flip, c.player_facing);
        const uint32_t b = brawler_at(200, 90);
        waiting_long(b);
        obj_set_b(b, obj::flip, kFacingRight);
        a5_ww(0x8F16, 15);  // yes at every difficulty
        a5_ww(0x8F18, 15);
        play_frames(1);
        EXPECT_EQ(obj_b(b, obj::sub_state), c.sub_state);
        if (c.sub_state == kGuard) {
            EXPECT_EQ(obj_l(b, target), p);
        }
    }
}

// Action 12 (kind 0's walk-in): six steps in direction 2, a whole cycle of
// the gait, carry it 72 pixels; at the left edge a waiting brawler walks
// back in quickly, twelve steps toward increasing X.
TEST_F(Brawler100, TheGaitCarriesItSeventyTwoPixelsAndTheLeftEdgeSendsItBackIn) {
    camera_at(kCamera);
    player_in_play(0, kCamera + 360, 40);  // far in depth: out of reach
    const uint32_t d = creator_slot(0);
    const uint32_t b = spawn_by(d, kCamera + 100, 90, 0);
    play_frames(1);
    EXPECT_EQ(obj_b(b, obj::sub_state), brawler100::kWalk);
    EXPECT_EQ(obj_b(b, obj::direction), 2);
    const int32_t start = static_cast<int32_t>(obj_l(b, obj::x));
    for (int i = 0; i < 300 && obj_b(b, obj::sub_state) == brawler100::kWalk; ++i) play_frames(1);
    EXPECT_EQ(static_cast<int32_t>(obj_l(b, obj::x)) - start, 72 << 16);
    // At the left edge.
    obj_pools_init_all();
    const uint32_t w = brawler_at(0, 90);
    waiting_long(w);
    play_frames(1);
    EXPECT_EQ(obj_b(w, obj::sub_state), brawler100::kWalk);
    EXPECT_EQ(obj_b(w, obj::sub_state2), 2);
    EXPECT_EQ(obj_b(w, obj::flip), kFacingRight);
    EXPECT_EQ(obj_b(w, obj::direction), 2);
    EXPECT_EQ(obj_b(w, gait), 1);
    EXPECT_EQ(obj_w(w, param), 12);
    EXPECT_EQ(obj_l(w, target), 0u);
}

// A blow while guarding only pushes it back and counts the block; one while
// its own blow is live is shrugged off; a plain one knocks it down.
TEST_F(Brawler100, BlowsAreBlockedShruggedOffOrKnockItDown) {
    struct Case {
        uint8_t sub_state, reaction;
        bool down;
    } cases[] = {{kGuard, 8, false}, {kWait, 4, false}, {kWait, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.sub_state));
        obj_pools_init_all();
        players_out();
        camera_at(kCamera);
        player_in_play(1, kCamera + 260, 40);
        const uint32_t b = brawler_at(200, 90, c.sub_state);
        obj_set_w(b, param, 500);  // the wait's; the guard sets its own 30 frames
        obj_set_b(b, obj::hit_reaction, c.reaction);
        strike_until_struck(b, 1, 5, 1);
        ASSERT_NE(obj_w(b, obj::hit_result), 0);
        EXPECT_EQ(obj_b(b, obj::routine), c.down ? 4 : 2);
        EXPECT_EQ(obj_b(b, obj::flip), kFacingRight) << "facing the striker";
        if (c.sub_state == kGuard) {
            EXPECT_EQ(obj_b(b, blocks), 1);
            EXPECT_EQ(obj_ws(b, obj::vx), -2048) << "pushed away from the striker";
            EXPECT_EQ(obj_ws(b, obj::ax), 192);
        }
        if (c.down) {
            EXPECT_EQ(obj_b(b, flash), 2);
            EXPECT_EQ(obj_ws(b, obj::vx), -512);
        }
    }
}

// A killing blow: the random word A5+0x8F16 read at the knock-down (the
// depth drift) is read again, stepped by 15800: its low two bits 0 burst it
// at once (five pieces, the striker's report 0x20, removal); otherwise it
// flies, blinking every other frame, lands and then bursts.
TEST_F(Brawler100, AKillingBlowBurstsAtOnceOneTimeInFour) {
    for (uint16_t r : {0, 1, 2, 3, 4, 8}) {
        SCOPED_TRACE(r);
        obj_pools_init_all();
        players_out();
        score_award_queue_reset();
        camera_at(kCamera);
        player_in_play(2, kCamera + 260, 40);
        const uint32_t d = creator_slot(1);
        const uint32_t b = brawler_at(200, 90);
        obj_set_l(b, creator, d);
        obj_set_w(b, creator_type, kTimedWaveType);
        waiting_long(b);
        obj_set_w(b, obj::vitality, 1);
        strike_until_struck(b, 1, 5, 2, 0, r);
        const bool at_once = (r & 3) == 0;
        EXPECT_EQ(obj_b(b, obj::active) == 0, at_once);
        if (!at_once) {
            EXPECT_EQ(obj_b(b, obj::routine), 4);
            EXPECT_EQ(list_f_of_type(92).size(), 0u);
            for (int i = 0; i < 200 && obj_b(b, obj::active) != 0; ++i) play_frames(1);
            EXPECT_EQ(obj_b(b, obj::active), 0) << "burst on landing";
        }
        EXPECT_EQ(list_f_of_type(92).size(), 5u);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{0x0220});
        EXPECT_EQ(obj_w(d, creator_count), 0);
    }
}

// A capture blow (the damage mark with kind 4 or 5) knocks it down, holds it
// 16 frames and replaces it with an item, without pieces.
TEST_F(Brawler100, ACaptureBlowLeavesAnItemWithoutABurst) {
    for (uint8_t k : {4, 5}) {
        SCOPED_TRACE(int(k));
        obj_pools_init_all();
        players_out();
        camera_at(kCamera);
        player_in_play(0, kCamera + 260, 40);
        const uint32_t b = brawler_at(200, 90);
        waiting_long(b);
        strike_until_struck(b, 6, 1, 0, k);
        ASSERT_EQ(obj_b(b, obj::routine), 4);
        EXPECT_EQ(obj_w(b, param), 15) << "16 set, the first counted in the frame of the blow";
        play_frames(15);
        EXPECT_EQ(obj_b(b, obj::active), 1);
        play_frames(1);
        EXPECT_EQ(obj_b(b, obj::active), 0);
        EXPECT_EQ(list_f_of_type(92).size(), 0u);
        const uint32_t item = a5_address(kListGSlots + 9 * kObjectBytes);
        EXPECT_EQ(obj_b(item, obj::active), 1);
        EXPECT_EQ(obj_b(item, 54), k == 4 ? 0 : 3);
    }
}

// The removal lowers the creator's count (not below 0) only while the
// creator's slot is active with the type word the brawler noted.
TEST_F(Brawler100, TheRemovalLowersTheCountOnlyWhileTheCreatorKeepsItsType) {
    struct Case {
        uint16_t count, type;
        uint16_t left;
    } cases[] = {{2, kTimedWaveType, 1}, {0, kTimedWaveType, 0}, {2, 40, 2}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        camera_at(kCamera);
        const uint32_t d = creator_slot(c.count);
        const uint32_t b = spawn_by(d, kCamera + 100, 90, 0);
        obj_set_w(d, creator_count, c.count);
        obj_set_w(d, obj::type, c.type);
        obj_set_b(b, obj::routine, 6);
        play_frames(1);
        EXPECT_EQ(obj_b(b, obj::active), 0);
        EXPECT_EQ(obj_w(d, creator_count), c.left) << c.count << " " << c.type;
    }
}

}  // namespace
}  // namespace tallowmere_test
