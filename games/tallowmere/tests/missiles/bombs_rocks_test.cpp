// The mortar family (aim, shell and follow-up, dart, fire bomb), the falling
// rock, the table-driven bomb and its owner, the spray and its delays.
#include "games/tallowmere/tests/missiles/missiles_fixture.h"

namespace tallowmere_test {
namespace {

// Adds nothing to the shared fixture and only groups these tests under their own name.
class BombsRocksTest : public MissilesTest {};

// The distance in X is divided by 32 to give k: from X 200, a player at 136 is 64 away (k 2) and
// one at -300 is 500 away (k 15). The far cases check that the row stops at 12, so k 15 and k 68
// both give -4.
TEST_F(BombsRocksTest, MortarAimFallsByDistanceAndTakesTheLastRowForFarTargets) {
    struct Case {
        int16_t player_x, player_z, own_y;
        int direction;
        int16_t ay;
    } cases[] = {
        {200, 300, 40, 24, -128},   // direction 0 (16 or less): straight down
        {180, 100, 40, 24, -128},   // k 0, m 0: i 0
        {136, 100, 40, 24, -20},    // k 2, m 0, low: i 3
        {136, 100, 200, 24, -48},   // k 2, high: i 2
        {72, 84, 40, 24, -6},       // k 4, m 1, low: i 6
        {-300, 100, 40, 24, -4},    // k 15: row 12 at most
        {-2000, 100, 200, 24, -4},  // k 68
    };
    for (const Case& c : cases) {
        obj_pools_init_all();
        player_in_play(0, c.player_x, c.player_z);
        const uint32_t m = make_c(28, 1, 200, c.own_y, 100);
        M68kRegs.A0 = m;
        // Called directly with the object in A0 and no frame run, so the aim is tested without any
        // movement. The starting fall of -128 is the same in all cases and only the acceleration
        // varies.
        mortar_aim();
        EXPECT_EQ(obj_ws(m, obj::vy), -128);
        EXPECT_EQ(obj_ws(m, obj::ay), c.ay) << c.player_x << " " << c.player_z;
        if (c.player_z == 300) {
            EXPECT_EQ(obj_b(m, obj::direction), c.direction);
        }
    }
}

// The shell's first frame moves it from X 300 to 236 and from Y 200 to 144, which is 200 - 64 + 8.
// The follow-up appears at that place on the fourth frame after the set-up, and not before.
TEST_F(BombsRocksTest, ShellStartsLowerAndBackAndSendsItsFollowUpFromThereOnItsFourthLiveFrame) {
    const uint32_t m = make_c(28, 0, 300, 200, 100);
    frame();
    EXPECT_EQ(px(m), 236);
    EXPECT_EQ(py(m), 144) << "64 lower, then 8 up";
    EXPECT_EQ(obj_b(m, obj::direction), 20);
    EXPECT_EQ(count_of(ring(kSoundRing), 44), 1);
    for (int live = 1; live <= 4; ++live) {
        frame();
        size_t followers = 0;
        // Adds 1 for each object of type 28 other than the shell itself.
        for (uint32_t s : list_c(28)) followers += s != m;
        EXPECT_EQ(followers, live < 4 ? 0u : 1u) << live;
    }
    uint32_t f = 0;
    for (uint32_t s : list_c(28))
        if (s != m) f = s;
    ASSERT_NE(f, 0u);
    EXPECT_EQ(obj_b(f, 54), 4);
    EXPECT_EQ(px(f), 236);
    EXPECT_EQ(py(f), 144);
    EXPECT_EQ(pz(f), 100);
    EXPECT_EQ(obj_w(m, 96), 8192);
    frame();
    EXPECT_EQ(px(f), 236) << "a follow-up keeps its place (no second shift)";
    // The follow-up also climbs 8 in its own first frame, from 144 to 152, but it skips the shift
    // of 64 that the shell made.
    EXPECT_EQ(py(f), 152);
    EXPECT_EQ(obj_b(f, obj::direction), 22);
}

TEST_F(BombsRocksTest, DartHurtsAtLeastOnePointAndKeepsAHeavyPlayersState) {
    struct Case {
        bool heavy;
        int16_t vitality, left;
        uint8_t routine, sub_state;
    } cases[] = {{false, 50, 48, 2, 12}, {true, 50, 48, 4, 12}, {false, 2, 0, 4, 12}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, 200, 100);
        // Clears bytes 4 to 7 before the routine is set. Bytes 4 and 5 are read back below as the
        // routine and sub-state.
        obj_set_l(p, 4, 0);
        obj_set_b(p, obj::routine, 2);
        obj_set_w(p, obj::vitality, static_cast<uint16_t>(c.vitality));
        obj_set_w(p, 68, 1000);
        obj_set_w(p, 92, c.heavy ? 1 : 0);
        // Set to 1 so that the 0 expected at the end proves that the hit cleared it.
        recorder->noMiss = 1;
        // The first frame takes 64 off both X and Y, so a dart made at 264, 64 arrives on the
        // ground at X 200, where the player stands. The last case starts with 2 points and ends at
        // exactly 0.
        const uint32_t d = make_c(28, 2, 264, 64, 100);
        frame();
        EXPECT_EQ(px(d), 200);
        EXPECT_EQ(py(d), 0);
        frame();
        EXPECT_EQ(obj_ws(p, obj::vitality), c.left) << "1 by the contact, 1 by the dart";
        EXPECT_EQ(obj_b(p, 4), c.routine);
        EXPECT_EQ(obj_b(p, 5), c.sub_state);
        EXPECT_EQ(recorder->noMiss, 0);
    }
}

TEST_F(BombsRocksTest, DartStruckByAnAttackBurstsIntoFourPieces) {
    const uint32_t d = make_c(28, 2, 264, 64, 100);
    frame();
    // Comes after the first frame because the dart is at X 200 only once its set-up has moved it
    // there from 264.
    attack_at(200, 100, 1, 5, 0);
    frame();
    attack_clear();
    EXPECT_EQ(obj_b(d, obj::active), 0);
    std::vector<int> directions;
    for (uint32_t f : list_f(204)) directions.push_back(obj_b(f, obj::direction));
    std::sort(directions.begin(), directions.end());
    EXPECT_EQ(directions, (std::vector<int>{2, 6, 10, 14}));
}

// The player waits far away while the bomb falls and is put on its landing spot only afterwards.
// Any loss of vitality then comes from the burning and not from the falling bomb.
TEST_F(BombsRocksTest, FireBombLandsAndBurnsThePlayersOnItsMarkedFrames) {
    const uint32_t p = player_in_play(0, 500, 300);
    const uint32_t m = make_c(28, 1, 264, 80, 100);
    frame();
    int n = 0;
    while (obj_b(m, obj::sub_state) == 0 && n < 200) frame(), ++n;
    ASSERT_EQ(obj_b(m, obj::sub_state), 2);
    EXPECT_EQ(py(m), 0);
    place(p, px(m), 0, pz(m));
    int burnt = 0;
    while (obj_b(m, obj::active) != 0 && burnt < 200) {
        frame();
        ++burnt;
        // The attack value is checked only while the bomb is active, as the last pass of the loop
        // may have freed it.
        if (obj_b(m, obj::active)) {
            EXPECT_EQ(obj_w(m, obj::attack), 24);
        }
    }
    EXPECT_LT(obj_ws(p, obj::vitality), 100);
    EXPECT_FALSE(list_f(24).empty()) << "flame puffs";
}

TEST_F(BombsRocksTest, RockFallsFromTheTopOfTheScreenAndBurstsIntoPiecesAndDust) {
    call(spawn_c_type68, 200, 0, 60);
    const uint32_t r = list_c(68).at(0);
    frame();
    EXPECT_EQ(obj_w(r, obj::vitality), 1);
    // The acceleration is drawn from 32 values, -8 down to -39, so the test can only check the
    // range.
    EXPECT_LE(obj_ws(r, obj::ay), -8);
    EXPECT_GE(obj_ws(r, obj::ay), -39);
    EXPECT_LT(py(r), 240 - 60);
    EXPECT_EQ(count_of(ring(kSoundRing), 86), 1);
    // Only list C is run here. The pieces and the dust are made in list F, which stands still, so
    // they are all there to be counted after the burst.
    for (int n = 0; n < 300 && obj_b(r, obj::active) != 0; ++n) frame_c();
    EXPECT_EQ(obj_b(r, obj::active), 0);
    EXPECT_EQ(list_f(4).size(), 3u);
    EXPECT_EQ(list_f(24).size(), 3u);
}

// The last argument of the spawner decides byte 72: 0 gives 10 here, and 1 gives 0 in the next
// test. The owner is linked by hand through the long at 98, and after three frames the bomb is off
// the ground when that owner goes down.
TEST_F(BombsRocksTest, BombVanishesTheFrameItsOwnerIsDownEvenInFlight) {
    const uint32_t a = spawn_a(120, 0, 0, 0);
    obj_set_b(a, obj::routine, 2);
    call(spawn_c_type84, 200, 0, 100, 8, 0);
    const uint32_t b = list_c(84).at(0);
    EXPECT_EQ(obj_ws(b, obj::vy), 768);
    EXPECT_EQ(obj_ws(b, obj::ay), -48);
    EXPECT_EQ(obj_b(b, 72), 10);
    EXPECT_EQ(obj_b(b, obj::hit_flags), 5);
    obj_set_l(b, 98, a);
    frames(3);
    EXPECT_GT(py(b), 0);
    obj_set_b(a, obj::routine, 4);
    frame();
    EXPECT_EQ(obj_b(b, obj::active), 0);
}

TEST_F(BombsRocksTest, BombWithoutAnOwnerLandsAndEndsWithItsLandingAnimation) {
    call(spawn_c_type84, 200, 0, 100, 8, 1);
    const uint32_t b = list_c(84).at(0);
    EXPECT_EQ(obj_b(b, 72), 0);
    EXPECT_EQ(obj_l(b, 98), 0u);
    EXPECT_LT(frames_until_gone(b, 300), 300);
    EXPECT_EQ(count_of(ring(kSoundRing), 56), 2) << "at the landing and again in routine 4";
}

TEST_F(BombsRocksTest, BombSpawnerTakesOnlyListCsLowerHalf) {
    const std::vector<uint32_t> lower = fill(obj_alloc_c_low, kPoolCLow);
    call(spawn_c_type84, 200, 0, 100, 8, 0);
    EXPECT_TRUE(list_c(84).empty());
    // The upper half still has all 20 slots free, so the spawner gave up and did not fall back on
    // it.
    EXPECT_EQ(pool_free(kPoolCHigh), 20);
    EXPECT_TRUE(untouched(lower));
}

TEST_F(BombsRocksTest, SprayPelletKIsUnseenForFourKFramesAndMirrorsWithItsSpawner) {
    for (uint8_t facing : {0, 32}) {
        obj_pools_init_all();
        const uint32_t a = spawn_a(120, 0, 0, 0);
        obj_set_b(a, obj::flip, facing);
        call(spawn_c_type88_spray, 200, 80, 100, 0, 0, a);
        std::vector<uint32_t> pellets = list_c(88);
        ASSERT_EQ(pellets.size(), 8u);
        std::vector<int> first_seen(8, -1);
        for (int f = 1; f <= 40; ++f) {
            frame();
            for (uint32_t s : pellets) {
                const int k = obj_b(s, 54);
                if (first_seen[k] < 0 && drawn(s)) first_seen[k] = f;
            }
        }
        // Pellet 0 shows in frame 1, pellet 1 in frame 5 and pellet 7 in frame 29, so the 40
        // frames above cover all eight.
        for (int k = 0; k < 8; ++k) EXPECT_EQ(first_seen[k], 4 * k + 1) << k;
        for (uint32_t s : pellets) {
            const int k = obj_b(s, 54);
            EXPECT_EQ(obj_b(s, obj::flip), facing);
            // Directions run from 26 for pellet 0 down to 19 for pellet 7. Mirroring takes them
            // from 32, which turns 26 into 6 and 19 into 13.
            EXPECT_EQ(obj_b(s, obj::direction), facing ? (32 - (26 - k)) & 31 : 26 - k);
        }
    }
}

// With three slots left, the spray gets pellets 7, 6 and 5 and then stops. This also fills the
// list for the rock, so the order of the two calls matters.
TEST_F(BombsRocksTest, SprayStopsWhenListCIsFullAndRockSkipsItsObject) {
    const std::vector<uint32_t> lower = fill(obj_alloc_c_low, kPoolCLow);
    const std::vector<uint32_t> upper = fill(obj_alloc_c_high, kPoolCHigh, 3);
    call(spawn_c_type88_spray, 200, 80, 100);
    std::vector<int> ks;
    for (uint32_t s : list_c(88)) ks.push_back(obj_b(s, 54));
    std::sort(ks.begin(), ks.end());
    EXPECT_EQ(ks, (std::vector<int>{5, 6, 7})) << "made from 7 down";
    call(spawn_c_type68, 200, 0, 60);
    EXPECT_TRUE(list_c(68).empty());
    EXPECT_TRUE(untouched(lower));
    EXPECT_TRUE(untouched(upper));
}

}  // namespace
}  // namespace tallowmere_test
