// The vanishing thrower (list-A type 24) and its puff (list-F type 8): the
// set-up, the display path and the hiding, the placement beside a player,
// the companions and the projectiles, the hurt, the shake, the vanish and
// its attack roll, the death and what it leaves, and full pools.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/enemies/vanisher24.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {
namespace {

using Vanisher = EnemiesTest;
using namespace vanisher;

constexpr uint16_t kVanisherType = 24;

uint32_t thrower(uint8_t choice, int16_t x, int16_t depth) {
    const uint32_t o = EnemiesTest::spawn_a_set_up(kVanisherType, choice, x, depth);
    obj_set_w(o, obj::hitbox, kBodyBox);
    return o;
}
// Puts it at the start of an attack (its placement done).
void attack_now(uint32_t o, uint8_t choice) {
    obj_set_b(o, attack_choice, choice);
    obj_set_b(o, obj::sub_state, kVanishAttack);
    obj_set_b(o, obj::sub_state2, 0);
}
uint32_t slot(uint16_t first, int i) { return a5_address(first) + static_cast<uint32_t>(i) * 128; }

TEST_F(Vanisher, SetUpStandsTheCameraAndTakesVitalityByPlayersAndDifficulty) {
    struct Case {
        int players;
        uint16_t difficulty;
        int16_t vitality;
    } cases[] = {{1, 0, 320}, {1, 15, 480}, {2, 4, 400}, {2, 14, 520}, {3, 6, 480}, {3, 13, 520}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, difficulty " << c.difficulty);
        obj_pools_init_all();
        a5_wb(kActivePlayerMask, 0);
        a5_wb(kCameraMode, 0);
        a5_ww(kDifficultyWord, c.difficulty);
        for (int n = 0; n < c.players; ++n) player_in_play(n, 100, 40);
        const uint32_t o = thrower(1, 200, 40);
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality);
        EXPECT_EQ(a5_b(kCameraMode), 1);
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_b(o, obj::sub_state), kVanishPath);
        EXPECT_EQ(obj_w(o, timer), 300);
        for (int n = 0; n < 3; ++n) obj_set_b(a5_address(player_record(n)), obj::active, 0);
        obj_set_b(o, obj::active, 0);
    }
}

// The display path visits the 24 stage positions in order and loops over
// 13-23; the phase ends only at the start of a position after the 300
// frames, then it hides for 120 frames before it appears.
TEST_F(Vanisher, TheDisplayPathLoopsThenItHides) {
    struct Stop {
        int16_t x, z;
        uint8_t facing;
    };
    const Stop path[24] = {
        {1488, 88, 0},  {1451, 101, 0}, {1398, 114, 0}, {1344, 128, 0}, {1290, 114, 32}, {1237, 101, 32},
        {1200, 88, 32}, {1237, 75, 32}, {1290, 62, 32}, {1344, 48, 32}, {1398, 62, 0},   {1451, 75, 0},
        {1488, 88, 0},  {1200, 88, 32}, {1451, 101, 0}, {1237, 75, 32}, {1398, 114, 0},  {1290, 62, 32},
        {1344, 128, 0}, {1344, 48, 32}, {1290, 114, 32}, {1398, 62, 0}, {1237, 101, 32}, {1451, 75, 0},
    };
    player_in_play(0, 1300, 80);
    const uint32_t o = thrower(1, 200, 40);
    std::vector<int> visited;
    int frames_run = 0;
    while (obj_b(o, obj::sub_state2) != 4 && frames_run < 2000) {
        const uint8_t before = obj_b(o, obj::sub_state2);
        frame(), ++frames_run;
        if (before == 0 && obj_b(o, obj::sub_state2) == 2) {
            const int i = obj_b(o, path_index);
            visited.push_back(i);
            EXPECT_EQ(obj_ws(o, obj::x_pixel), path[i].x) << "stop " << i;
            EXPECT_EQ(obj_ws(o, obj::z_pixel), path[i].z) << "stop " << i;
            EXPECT_EQ(obj_b(o, obj::flip), path[i].facing) << "stop " << i;
        }
    }
    ASSERT_GT(visited.size(), 24u);
    for (size_t k = 0; k < visited.size(); ++k) EXPECT_EQ(visited[k], k < 24 ? int(k) : 13 + int(k - 24) % 11);
    EXPECT_LT(obj_ws(o, timer), 120 + 1) << "set to 120 on hiding";
    EXPECT_EQ(obj_w(o, timer), 120);
    int hidden = 0;
    while (obj_b(o, obj::sub_state) == kVanishPath && hidden < 500) frame(), ++hidden;
    EXPECT_EQ(hidden, 121);
    EXPECT_EQ(obj_b(o, obj::sub_state), kVanishAppear);
    EXPECT_EQ(obj_b(o, obj::sub_state2), 2);
}

// The placement beside the player by the two offset tables; a place outside
// camera X + 17 .. + 366 is mirrored to the player's other side.
TEST_F(Vanisher, ItAppearsBesideAPlayerAndMirrorsOutsideTheView) {
    struct Case {
        uint8_t choice;
        int16_t player_x;
        uint16_t r16, r18;
        int16_t x, z;
        uint8_t facing;
    } cases[] = {
        {1, 300, 0, 0, 460, 112, 0},     // first table 160, depth +32
        {0, 300, 30, 2, 476, 106, 0},    // second table's word 15: 176; depth +26
        {0, 300, 8, 16, 412, 48, 0},     // word 4: 112; depth word 8: -32
        {1, 500, 0, 0, 340, 112, 32},    // 660 lies past the view: 500 - 160
        {1, 40, 0, 0, -120, 112, 32},    // 200 lies short of camera X + 17: 40 - 160
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "choice " << int(c.choice) << " player " << c.player_x);
        obj_pools_init_all();
        a5_ww(kCameraX, 200);
        a5_ww(kCameraY, 0);
        player_in_play(0, c.player_x, 80);
        const uint32_t o = thrower(c.choice, 200, 40);
        obj_set_b(o, obj::sub_state, kVanishAppear);
        obj_set_b(o, obj::sub_state2, 0);
        a5_ww(kRandom16, c.r16);
        a5_ww(kRandom18, c.r18);
        frame();
        EXPECT_EQ(obj_ws(o, obj::x_pixel), c.x);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), c.z);
        EXPECT_EQ(obj_b(o, obj::flip), c.facing);
        EXPECT_EQ(obj_b(o, placed_by_camera), 0);
        obj_set_b(o, obj::active, 0);
    }
    a5_ww(kCameraX, 0);
}

TEST_F(Vanisher, WithNoPlayerItWaitsAtTheViewsMiddle) {
    a5_ww(kCameraX, 300);
    a5_ww(kCameraY, 20);
    const uint32_t p = player_in_play(0, 400, 80);
    const uint32_t o = thrower(1, 200, 40);
    obj_set_b(p, obj::active, 0);
    obj_set_b(o, obj::sub_state, kVanishAppear);
    obj_set_b(o, obj::sub_state2, 0);
    frames(100);
    EXPECT_EQ(obj_ws(o, obj::x_pixel), 492);
    EXPECT_EQ(obj_ws(o, obj::z_pixel), 148);
    EXPECT_EQ(obj_b(o, placed_by_camera), 1);
    EXPECT_EQ(obj_b(o, obj::sub_state), kVanishAppear);
    // It looks again each time its finished appearance reports its end (the
    // animation's count wraps every 256 steps).
    obj_set_b(p, obj::active, 1);
    int n = 0;
    while (obj_b(o, obj::sub_state) == kVanishAppear && n < 300) frame(), ++n;
    EXPECT_EQ(obj_b(o, obj::sub_state), kVanishAttack);
    EXPECT_LE(n, 256);
    a5_ww(kCameraX, 0);
    a5_ww(kCameraY, 0);
}

// Two list-B type-8 companions beside it, by its facing, each naming it.
TEST_F(Vanisher, TheSummonCallsTwoCompanions) {
    struct Case {
        uint8_t facing;
        int16_t x0, x1;
    } cases[] = {{0, 208, 184}, {32, 192, 216}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << int(c.facing));
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        const uint32_t o = thrower(0, 200, 60);
        attack_now(o, 0);
        obj_set_b(o, obj::flip, c.facing);
        frame();
        // A fresh pool hands out its highest slot first.
        const uint32_t first = slot(kListBSlots, 15), second = slot(kListBSlots, 14);
        for (uint32_t s : {first, second}) {
            EXPECT_EQ(obj_b(s, obj::active), 1);
            EXPECT_EQ(obj_w(s, obj::type), 8);
            EXPECT_EQ(obj_l(s, companion_owner), o);
        }
        EXPECT_EQ(obj_b(first, 54), 0);
        EXPECT_EQ(obj_ws(first, obj::x_pixel), c.x0);
        EXPECT_EQ(obj_ws(first, obj::z_pixel), 44);
        EXPECT_EQ(obj_b(second, 54), 1);
        EXPECT_EQ(obj_ws(second, obj::x_pixel), c.x1);
        EXPECT_EQ(obj_ws(second, obj::z_pixel), 76);
        obj_set_b(o, obj::active, 0);
    }
}

// The stream: a projectile every 5 marked frames, kinds 0, 1, 2, 3, 0 ...
// thrown ahead from 70 pixels at height 44 facing the other way; bit 1 of
// the random word's high byte takes the longer throw; a vanish at its end.
TEST_F(Vanisher, TheThrowStreamsProjectilesOfCyclingKinds) {
    struct Case {
        uint8_t facing;
        uint8_t high_byte;
        int16_t x;
    } cases[] = {{0, 2, 130}, {32, 0, 270}};
    std::vector<size_t> counts;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << int(c.facing));
        obj_pools_init_all();
        sound_ring_reset();
        player_in_play(0, 100, 40);
        const uint32_t o = thrower(1, 200, 60);
        attack_now(o, 1);
        obj_set_b(o, obj::flip, c.facing);
        a5_wb(0x8F17, c.high_byte);
        int n = 0;
        while (obj_b(o, obj::sub_state) == kVanishAttack && n < 200) frame(), ++n;
        std::vector<int> kinds;
        for (int i = 19; i >= 0; --i) {  // the lower half hands out downward
            const uint32_t s = slot(kListCSlots, i);
            if (obj_b(s, obj::active) == 0) break;
            EXPECT_EQ(obj_w(s, obj::type), 12);
            EXPECT_EQ(obj_ws(s, obj::x_pixel), c.x);
            EXPECT_EQ(obj_ws(s, obj::y_pixel), 44);
            EXPECT_EQ(obj_ws(s, obj::z_pixel), 60);
            EXPECT_EQ(obj_b(s, obj::flip), 32 - c.facing);
            kinds.push_back(obj_b(s, 54));
        }
        ASSERT_GE(kinds.size(), 3u);
        for (size_t k = 0; k < kinds.size(); ++k) EXPECT_EQ(kinds[k], int(k % 4));
        counts.push_back(kinds.size());
        EXPECT_GE(count_of(ring(kSoundRing), 42), 1);
        EXPECT_EQ(obj_b(o, obj::sub_state), kVanishAppear) << "vanished";
        obj_set_b(o, obj::active, 0);
    }
    EXPECT_GT(counts[0], counts[1]) << "throw-A lasts twice as long as throw-B";
}

// Each attack's stream starts again at kind 0.
TEST_F(Vanisher, EachAttacksStreamStartsAtKindZero) {
    player_in_play(0, 100, 40);
    const uint32_t o = thrower(1, 200, 60);
    attack_now(o, 1);
    frames(12);  // a few thrown, the kind moved on
    ASSERT_NE(obj_b(o, projectile_kind), 0);
    attack_now(o, 1);
    const uint16_t free_before = a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolCLow));
    int n = 0;
    while (a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolCLow)) == free_before && n < 50) frame(), ++n;
    const uint32_t next = slot(kListCSlots, 19 - (20 - free_before));
    EXPECT_EQ(obj_w(next, obj::type), 12);
    EXPECT_EQ(obj_b(next, 54), 0);
}

// A hit stops the stream at once; with list C's lower half full no
// projectile is made and the kind does not advance.
TEST_F(Vanisher, AHitStopsTheStreamAndAFullListCCostsTheProjectiles) {
    player_in_play(0, 100, 40);
    const uint32_t o = thrower(1, 200, 60);
    attack_now(o, 1);
    frames(20);
    const uint32_t made = 20u - a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolCLow));
    ASSERT_GT(made, 0u);
    attack_at(200, 60, 1, 10, 0);
    frame();
    attack_clear();
    EXPECT_EQ(obj_b(o, obj::sub_state), kVanishHurt);
    frames(10);
    EXPECT_EQ(20u - a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolCLow)), made);

    obj_pools_init_all();
    for (int i = 0; i < 20; ++i) obj_alloc_c_low();
    const uint32_t t = thrower(1, 200, 60);
    attack_now(t, 1);
    frames(30);
    EXPECT_EQ(obj_b(t, projectile_kind), 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(obj_b(slot(kListCSlots, i), obj::active), 0);
}

// With lists B and F full the summon makes no companion and the vanish no
// puff, and no slot of either list is written; it appears again all the same.
TEST_F(Vanisher, FullListsBAndFCostOnlyTheCompanionsAndThePuff) {
    for (int i = 0; i < 16; ++i) obj_alloc_b();
    for (int i = 0; i < 50; ++i) obj_alloc_f();
    const auto snapshot = [] {
        std::vector<uint8_t> bytes;
        for (uint32_t i = 0; i < 16 * 128; ++i) bytes.push_back(m68k_read_b(a5_address(kListBSlots) + i));
        for (uint32_t i = 0; i < 50 * 128; ++i) bytes.push_back(m68k_read_b(a5_address(kListFSlots) + i));
        return bytes;
    };
    const std::vector<uint8_t> before = snapshot();
    player_in_play(0, 100, 40);
    const uint32_t o = thrower(0, 200, 60);
    attack_now(o, 0);
    int n = 0;
    while (obj_b(o, obj::sub_state) == kVanishAttack && n < 200) frame(), ++n;
    EXPECT_EQ(obj_b(o, obj::sub_state), kVanishAppear);
    EXPECT_TRUE(snapshot() == before);
}

// After the hurt and the shake around where it stood: with vitality left it
// vanishes in a puff and rolls its next attack by the difficulty's row.
TEST_F(Vanisher, WithVitalityLeftTheShakeEndsInAVanishAndARoll) {
    struct Case {
        uint16_t difficulty, nibble;
        uint8_t choice;
    } cases[] = {{0, 11, 1}, {0, 12, 0}, {15, 3, 1}, {15, 4, 0}, {7, 8, 0}, {7, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " nibble " << c.nibble);
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        player_in_play(0, 100, 40);
        const uint32_t o = thrower(1, 200, 60);
        attack_now(o, 1);
        frame();
        attack_at(200, 60, 1, 10, 0);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::sub_state), kVanishHurt);
        int n = 0;
        while (obj_b(o, obj::sub_state2) != 4 && n < 100) frame(), ++n;
        const int16_t stood = obj_ws(o, obj::x_pixel);
        EXPECT_EQ(obj_ws(o, shake_x), stood);
        for (int k = 0; k < 15; ++k) {
            frame();
            EXPECT_LE(std::abs(obj_ws(o, obj::x_pixel) - stood), 3);
        }
        a5_ww(kRandom16, c.nibble);
        frame();
        EXPECT_EQ(obj_ws(o, obj::x_pixel), stood);
        EXPECT_EQ(obj_b(o, obj::sub_state), kVanishAppear);
        EXPECT_EQ(obj_b(o, attack_choice), c.choice);
        uint32_t puff = 0;
        for (int i = 0; i < 50; ++i)
            if (obj_b(slot(kListFSlots, i), obj::active) != 0 && obj_w(slot(kListFSlots, i), obj::type) == 8)
                puff = slot(kListFSlots, i);
        ASSERT_NE(puff, 0u);
        EXPECT_EQ(obj_ws(puff, obj::x_pixel), stood);
        EXPECT_EQ(obj_ws(puff, obj::z_pixel), 60);
        obj_set_b(o, obj::active, 0);
    }
}

// The last blow: the award of entry 55 to the striker, sparks while the
// death runs, then the section transition with row 2 and the slot freed.
TEST_F(Vanisher, TheDeathAwardsAndLeavesTheSectionTransition) {
    score_award_queue_reset();
    player_in_play(2, 100, 40);
    const uint32_t o = thrower(1, 200, 60);
    attack_now(o, 1);
    frame();
    obj_set_w(o, obj::vitality, 5);
    attack_at(200, 60, 1, 10, 2);
    frame();
    attack_clear();
    int n = 0;
    while (obj_b(o, obj::active) != 0 && n < 300) frame(), ++n;
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{0x200 + 55});
    const uint32_t d = slot(kListDSlots, 9);  // the lower half's first handed out
    EXPECT_EQ(obj_w(d, obj::type), 20);
    EXPECT_EQ(obj_b(d, 54), 2);
    EXPECT_EQ(obj_w(d, 100), 120);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolALow)), 16);
}

// The puff plays once and frees itself; one made with a parameter takes the
// second table at its word +72 (a number past it takes the first).
TEST_F(Vanisher, ThePuffPlaysOnceAndFreesItself) {
    struct Case {
        uint8_t parameter;
        uint16_t sequence;
    } cases[] = {{0, 0}, {1, 1}, {1, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "parameter " << int(c.parameter) << " sequence " << c.sequence);
        obj_pools_init_all();
        obj_alloc_f();
        const uint32_t p = M68kRegs.A1;
        obj_set_b(p, obj::active, 1);
        obj_set_w(p, obj::type, 8);
        obj_set_b(p, 54, c.parameter);
        obj_set_w(p, puff_sequence, c.sequence);
        int n = 0;
        while (obj_b(p, obj::active) != 0 && n < 100) objects_f_run(), ++n;
        EXPECT_EQ(obj_b(p, obj::active), 0);
        EXPECT_GT(n, 1);
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolF)), 50);
    }
}

}  // namespace
}  // namespace tallowmere_test
