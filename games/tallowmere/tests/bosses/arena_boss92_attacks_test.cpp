// The floating arena boss's attacks: the wind-up by players and difficulty,
// the close attack that becomes the volley before half vitality, the volley
// numbered from 3 and cut short by a full list C, the single shot and the
// ring, the close attack's pair, sweep and strike, and the bound on the wait
// for a release cue that never comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/tallowmere/program/bosses/arena_boss92.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/bosses/arena_boss_fixture.h"

namespace tallowmere_test {
namespace {

using namespace arena;
using ArenaAttacks = ArenaBossTest;

// The wind-up's length is attack index 78 by the number of players and
// difficulty / 2, set in its first frame and counted from the next.
TEST_F(ArenaAttacks, TheWindUpLastsByPlayersAndDifficulty) {
    struct Case {
        int players;
        uint16_t difficulty;
        int frames;
    } cases[] = {{1, 0, 70}, {1, 1, 70}, {2, 6, 45}, {3, 14, 20}, {3, 15, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " " << c.difficulty);
        lists_clear();
        players_out();
        a5_ww(kDifficultyWord, c.difficulty);
        for (int n = 0; n < c.players; ++n) player_in_play(n, 1600, 96);
        const uint32_t b = boss_fighting(1700, 96);
        pattern_next(b, 6);
        frame();
        EXPECT_EQ(obj_w(b, wind_up), c.frames);
        EXPECT_EQ(obj_ws(b, obj::attack), c.frames);
        EXPECT_EQ(frames_until([&] { return obj_b(b, step) != 0; }, 200), c.frames);
    }
}

// The volley: four list-C type-56 objects at X - 16 (X + 16 facing right),
// Y + 80, Z - 1 with +54 = 0, word +72 = 3, 2, 1, 0 and the boss's facing,
// at the cue of the attack's sequence; with two slots of list C's lower half
// free it stops after the first two (3 and 2). Before half vitality the
// close attack winds up and then fires the volley.
TEST_F(ArenaAttacks, TheVolleyFiresFourNumberedFromThreeAndAFullListCCutsItShort) {
    struct Case {
        uint8_t attack, facing;
        int free;
    } cases[] = {{4, 0, 40}, {4, 32, 40}, {4, 0, 2}, {2, 0, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.attack) << " " << int(c.facing) << " " << c.free);
        lists_clear();
        players_out();
        player_in_play(0, 1600, 96);
        std::vector<uint32_t> taken = take_all(obj_alloc_c_low);
        for (int k = 0; k < c.free && !taken.empty(); ++k) {
            M68kRegs.A0 = taken.back();
            obj_free_c_low();
            taken.pop_back();
        }
        const uint32_t b = boss_fighting(1700, 96);
        obj_set_b(b, obj::flip, c.facing);
        pattern_next(b, c.attack);
        frames_until([&] { return !list_c_of_type(kShotType).empty(); }, 200);
        EXPECT_EQ(obj_b(b, pattern), 4);
        const std::vector<uint32_t> shots = list_c_of_type(kShotType);
        ASSERT_EQ(shots.size(), std::min<size_t>(4, c.free));
        std::vector<uint16_t> orders;
        for (uint32_t s : shots) {
            orders.push_back(obj_w(s, 72));
            EXPECT_EQ(obj_ws(s, obj::x_pixel), obj_ws(b, obj::x_pixel) + (c.facing != 0 ? 16 : -16));
            EXPECT_EQ(obj_ws(s, obj::y_pixel), obj_ws(b, obj::y_pixel) + 80);
            EXPECT_EQ(obj_ws(s, obj::z_pixel), 95);
            EXPECT_EQ(obj_b(s, 54), 0);
            EXPECT_EQ(obj_b(s, obj::flip), c.facing);
        }
        std::sort(orders.rbegin(), orders.rend());
        const std::vector<uint16_t> want = c.free >= 4 ? std::vector<uint16_t>{3, 2, 1, 0} : std::vector<uint16_t>{3, 2};
        EXPECT_EQ(orders, want);
        for (uint32_t t : taken) EXPECT_EQ(obj_b(t, obj::active), 0) << "no full slot written";
        EXPECT_EQ(frames_until([&] { return obj_b(b, pattern) != 4; }, 100), 33) << "the timer 32 and one";
    }
}

// The single shot: one type 56 with +54 = 1 and long +98 = the boss, then 57
// frames; the ring: nine type-84 objects at X, Y + 80, Z, eight in the
// directions 0 to 28 and one more in direction 4, then 81 frames.
TEST_F(ArenaAttacks, TheSingleShotIsTiedToTheBossAndTheRingFiresNine) {
    struct Case {
        uint8_t attack;
        uint16_t type;
        int count, after;
    } cases[] = {{6, kShotType, 1, 57}, {14, 84, 9, 81}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.attack));
        lists_clear();
        players_out();
        player_in_play(0, 1600, 96);
        const uint32_t b = boss_fighting(1700, 96);
        pattern_next(b, c.attack);
        frames_until([&] { return !list_c_of_type(c.type).empty(); }, 300);
        const std::vector<uint32_t> made = list_c_of_type(c.type);
        ASSERT_EQ(made.size(), static_cast<size_t>(c.count));
        if (c.attack == 6) {
            EXPECT_EQ(obj_b(made[0], 54), 1);
            EXPECT_EQ(obj_l(made[0], 98), b);
        } else {
            std::vector<int> directions;
            for (uint32_t m : made) directions.push_back(obj_b(m, obj::direction));
            std::sort(directions.begin(), directions.end());
            EXPECT_EQ(directions, (std::vector<int>{0, 4, 4, 8, 12, 16, 20, 24, 28}));
        }
        EXPECT_EQ(frames_until([&] { return obj_b(b, pattern) != c.attack; }, 200), c.after);
    }
}

// Below half vitality the close attack releases its two type-76 objects (the
// first at X - 48 with +54 = 0 and the second at X + 80 with +54 = 1, the
// other way round facing right), sweeps in depth between 56 and 127 for 129
// frames, then sweeps until level with the nearest player in depth, gives
// its strike signal and strikes 33 frames.
TEST_F(ArenaAttacks, TheCloseAttackReleasesItsPairSweepsAndStrikesWhenLevel) {
    struct Case {
        uint8_t facing;
        int16_t dx0, dx1;
        uint8_t side0, side1;
    } cases[] = {{0, -48, 80, 0, 1}, {32, 48, -80, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.facing));
        lists_clear();
        players_out();
        player_in_play(0, 1600, 60);
        const uint32_t b = boss_fighting(1700, 96);
        obj_set_b(b, close_ready, 1);
        obj_set_b(b, obj::flip, c.facing);
        pattern_next(b, 2);
        a5_ww(kRandom16, 0x0100);  // bit 0 of its high byte: the sweep starts toward +Z
        frames_until([&] { return obj_b(b, step) == 6; }, 300);
        const int16_t x = obj_ws(b, obj::x_pixel);
        const std::vector<uint32_t> pair = list_c_of_type(kCloseType);
        ASSERT_EQ(pair.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            const uint32_t o = pair[static_cast<size_t>(k)];
            const bool first = obj_ws(o, obj::x_pixel) == x + c.dx0;
            EXPECT_TRUE(first || obj_ws(o, obj::x_pixel) == x + c.dx1);
            EXPECT_EQ(obj_b(o, 54), first ? c.side0 : c.side1);
            EXPECT_EQ(obj_l(o, 98), b);
            EXPECT_EQ(obj_ws(o, obj::z_pixel), 96);
        }
        EXPECT_EQ(obj_ws(b, obj::vz), 128);
        EXPECT_EQ(obj_b(b, close_signal), 0);
        int16_t lowest = 1000, highest = -1000;
        const int sweep = frames_until(
            [&] {
                lowest = std::min(lowest, obj_ws(b, obj::z_pixel));
                highest = std::max(highest, obj_ws(b, obj::z_pixel));
                return obj_b(b, step) != 6;
            },
            300);
        EXPECT_EQ(sweep, 129);
        EXPECT_EQ(highest, 127);
        EXPECT_GE(lowest, 56);
        frames_until([&] { return obj_b(b, step) != 8; }, 300);
        EXPECT_EQ(obj_b(b, step), 10);
        EXPECT_EQ(obj_b(b, close_signal), 1);
        EXPECT_LE(std::abs(obj_ws(b, obj::z_pixel) - 60), 8);
        EXPECT_EQ(frames_until([&] { return obj_b(b, pattern) != 2; }, 100), 33);
    }
}

// An attack whose sequence never gives its release cue releases once it has
// waited 240 frames.
TEST_F(ArenaAttacks, AnAttackWithNoReleaseCueReleasesAfterItsBound) {
    player_in_play(0, 1600, 96);
    const uint32_t b = boss_fighting(1700, 96);
    pattern_next(b, 4);
    frame();
    anim_start(b, heavy_boss_anim_table(kArenaWalk), 0);  // a sequence with no cue
    anim_step(b);
    const int waited = frames_until([&] { return !list_c_of_type(kShotType).empty(); }, 400);
    EXPECT_EQ(waited, kCueBound);
    EXPECT_EQ(list_c_of_type(kShotType).size(), 4u);
    EXPECT_EQ(obj_b(b, step), 4);
}

}  // namespace
}  // namespace tallowmere_test
