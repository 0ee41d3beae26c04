// The ground hazards: the lobbed hazard's throw, flight and 90 frames of lying,
// the burn's window, push and damage, the flame puffs, the scattered hazard.
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/missiles/missiles_fixture.h"

namespace tallowmere_test {
namespace {

// Drives the hazards either through the shared frame loop or by calling their routines directly
// with the address registers set, then reads object fields, pool counts and the random words. A
// lobbed hazard finds its thrower through the link at +96, so the thrower has to be made first.
// The thrower sits in list A, which frame() does not run, so its vitality and facing stay as the
// test wrote them. BurnTest builds on this class with one type-92 hazard at (200, 0, 100), and its
// tests point A0 at that hazard before each routine.
class GroundHazardsTest : public MissilesTest {
public:
    // A list-A thrower at (200, 0, 100) with vitality.
    static uint32_t thrower(int16_t vitality = 10, uint8_t facing = 0) {
        const uint32_t t = spawn_a(12, 0, 200, 100);
        obj_set_w(t, obj::vitality, static_cast<uint16_t>(vitality));
        obj_set_b(t, obj::flip, facing);
        return t;
    }
    // The speed goes to +54 through make_c. The link and the delay must be in place before the
    // first frame, because set-up already takes the facing from the thrower.
    static uint32_t lobbed(uint32_t t, uint8_t speed, uint8_t delay) {
        const uint32_t h = make_c(0, speed);
        obj_set_l(h, 96, t);
        obj_set_b(h, 114, delay);
        return h;
    }
};

TEST_F(GroundHazardsTest, LobbedHazardWaitsUnseenThenFliesAndLiesNinetyFrames) {
    const uint32_t h = lobbed(thrower(), 0, 3);
    frame();  // set-up
    // With a delay of 3, the checks find it still waiting after frames 1, 2 and 3, and the fourth
    // frame throws it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(drawn(h)) << "invisible until thrown";
        EXPECT_EQ(obj_b(h, obj::routine), 0);
        frame();
    }
    EXPECT_EQ(obj_b(h, obj::routine), 2) << "thrown after the +114 frames";
    EXPECT_EQ(obj_b(h, obj::shadow), 1);
    EXPECT_EQ(count_of(ring(kSoundRing), 60), 1);
    int flying = 0;
    while (obj_b(h, obj::sub_state) == 0 && flying < 200) frame(), ++flying;
    // The loop above also ends at its cap of 200 frames, so this has to stop the test before the
    // lying time is counted from a hazard still in the air.
    ASSERT_EQ(obj_b(h, obj::sub_state), 2) << "it lands";
    EXPECT_GT(flying, 1);
    // The long covers the fraction as well as the whole pixels, so the hazard must rest at exactly
    // 0 and not just below one pixel.
    EXPECT_EQ(obj_l(h, obj::y), 0u);
    int lying = 0;
    // Counting begins on the landing frame, which is itself drawn, so the 90 includes it. The loop
    // ends on the first frame without a drawing, and the check of the active byte after it tells a
    // freed slot from one merely hidden.
    while (obj_b(h, obj::active) != 0 && drawn(h)) {
        ++lying;
        frame();
        if (lying > 200) break;
    }
    EXPECT_EQ(lying, 90);
    EXPECT_EQ(obj_b(h, obj::active), 0) << "freed the frame after";
}

TEST_F(GroundHazardsTest, ThrowTakesSpeedFacingAndHeightFromItsRowAndDraw) {
    // Facing 0 starts the hazard 24 to the left of the thrower's 200, at 176, and facing 32 starts
    // it at 224. Speed 0 is the odd row: its sign is opposite to the other three, so at facing 0
    // it goes right with +256 while speed 6 goes left with -768. A draw of 1 instead of 0 starts
    // it 8 lower and 8 deeper, at y 16 and z 108.
    struct Case {
        uint8_t speed, facing;
        uint16_t random;
        int16_t vx, x, y, z;
    } cases[] = {
        {0, 0, 0, 256, 176, 24, 100},    {2, 0, 0, -128, 176, 24, 100}, {4, 0, 0, -480, 176, 24, 100},
        {6, 0, 0, -768, 176, 24, 100},   {0, 32, 0, -256, 224, 24, 100}, {6, 32, 0, 768, 224, 24, 100},
        {0, 0, 1, 256, 176, 16, 108},
    };
    for (const Case& c : cases) {
        obj_pools_init_all();
        a5_ww(kRandom1A, c.random);
        // The delay of 5 keeps the hazard waiting after the one frame run here, so the position
        // and speeds read below are the starting ones, before any flight has changed them.
        const uint32_t h = lobbed(thrower(10, c.facing), c.speed, 5);
        frame();
        EXPECT_EQ(obj_ws(h, obj::vx), c.vx) << int(c.speed) << " " << int(c.facing);
        EXPECT_EQ(obj_ws(h, obj::x_pixel), c.x);
        EXPECT_EQ(obj_ws(h, obj::y_pixel), c.y);
        EXPECT_EQ(obj_ws(h, obj::z_pixel), c.z);
        EXPECT_EQ(obj_ws(h, obj::vy), 384);
        EXPECT_EQ(obj_ws(h, obj::ay), -24);
        EXPECT_EQ(obj_b(h, obj::flip), c.facing);
        // The word moves on by 18305 and wraps at 16 bits. The exact value shows that one frame
        // takes one draw, which later draws from the same word depend on.
        EXPECT_EQ(a5_rw(kRandom1A), static_cast<uint16_t>(c.random + 18305));
    }
}

TEST_F(GroundHazardsTest, DefeatedThrowersHazardLiesHarmlessly) {
    const uint32_t t = thrower();
    const uint32_t h = lobbed(t, 0, 1);
    frames(2);
    while (obj_b(h, obj::sub_state) == 0) frame();
    // The player comes in only after the landing and exactly on the hazard, so the distance is 0
    // both ways and position cannot be what spares him.
    const uint32_t p = player_in_play(0, px(h), pz(h));
    // Vitality drops to 0 after the throw and the landing, so the hazard has to look at its
    // thrower while it lies. The 60 frames that follow stay inside the 90 of lying and include
    // many fourth frames, on which a burn would cost vitality.
    obj_set_w(t, obj::vitality, 0);
    frames(60);
    EXPECT_EQ(obj_ws(p, obj::vitality), 100);
    EXPECT_EQ(obj_b(p, 94), 0) << "not pushed either";
}

// The burn on one player, called as the contact routine calls it.
class BurnTest : public GroundHazardsTest {
public:
    uint32_t hazard = 0;
    void SetUp() override {
        GroundHazardsTest::SetUp();
        // The hazard's place is the origin for the distances in the tests below. No frame is run,
        // so it stays unmoved and its signal bytes change only when a test writes them.
        hazard = make_c(92, 0, 200, 0, 100);
    }
    void burn(uint32_t p) {
        M68kRegs.A0 = hazard;
        M68kRegs.A1 = p;
        hazard_player_burn();
    }
};

TEST_F(BurnTest, WindowIsThirtyTwoEachSideAndTwoToEightInDepthOnTheGroundInRoutineTwo) {
    // The distances are the hazard's place minus the player's, and the depth window is lopsided:
    // dz 8 puts the player at z 92 and burns, while dz -3 puts him at 103 and does not. The last
    // row varies the byte at +52, where 3 prevents the burn.
    struct Case {
        int dx, dz, height, routine, flash;
        bool burnt;
    } cases[] = {
        {32, 0, 0, 2, 0, true},   {-32, 0, 0, 2, 0, true},  {33, 0, 0, 2, 0, false}, {-33, 0, 0, 2, 0, false},
        {0, 8, 0, 2, 0, true},    {0, -2, 0, 2, 0, true},   {0, 9, 0, 2, 0, false},  {0, -3, 0, 2, 0, false},
        {0, 0, 4, 2, 0, false},   {0, 0, 0, 4, 0, false},   {0, 0, 0, 2, 3, false},
    };
    for (const Case& c : cases) {
        // own X - player X = dx: the player stands at X - dx.
        const uint32_t p = player_in_play(0, static_cast<int16_t>(200 - c.dx), static_cast<int16_t>(100 - c.dz));
        obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(c.height));
        obj_set_b(p, obj::routine, static_cast<uint8_t>(c.routine));
        obj_set_b(p, 52, static_cast<uint8_t>(c.flash));
        // Every case uses player 0, so the push mark is cleared to make sure the value read below
        // comes from this burn.
        obj_set_b(p, 94, 0);
        // Frame 0 counts as a fourth frame, so a burn that lands also costs vitality and both
        // checks below can see it.
        a5_ww(kModeFrames, 0);
        burn(p);
        EXPECT_EQ(obj_ws(p, obj::vitality), c.burnt ? 99 : 100) << c.dx << " " << c.dz;
        EXPECT_EQ(obj_b(p, 94), c.burnt ? 1 : 0);
    }
}

TEST_F(BurnTest, PushFollowsTheDrawAndDamageComesEveryFourthFrameByDifficulty) {
    // The draws 0 to 7 give the four straight directions and then the four diagonals, each one
    // pixel along an axis.
    struct Case {
        uint16_t random;
        int dx, dz;
    } pushes[] = {{0, 1, 0}, {1, -1, 0}, {2, 0, 1}, {3, 0, -1}, {4, 1, 1}, {5, 1, -1}, {6, -1, 1}, {7, -1, -1}};
    for (const Case& c : pushes) {
        const uint32_t p = player_in_play(1, 200, 100);
        a5_ww(kRandom16, c.random);
        // Frame 1 is not a multiple of four, which separates the push from the damage: the player
        // still moves but loses nothing.
        a5_ww(kModeFrames, 1);
        burn(p);
        EXPECT_EQ(px(p), 200 + c.dx);
        EXPECT_EQ(pz(p), 100 + c.dz);
        EXPECT_EQ(obj_ws(p, obj::vitality), 100) << "no damage off the fourth frame";
        EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(c.random + 10358));
    }
    // The rows sit on the edges of the bands, and the loss matches difficulty / 6 + 1 in whole
    // numbers: 5 gives 1, 6 gives 2, 11 gives 2 and 12 gives 3.
    struct Damage {
        uint16_t difficulty;
        int loss;
    } damages[] = {{0, 1}, {5, 1}, {6, 2}, {11, 2}, {12, 3}, {15, 3}};
    for (const Damage& d : damages) {
        const uint32_t p = player_in_play(1, 200, 100);
        a5_ww(kDifficultyWord, d.difficulty);
        a5_ww(kModeFrames, 8);
        recorder->noMiss = 1;
        burn(p);
        EXPECT_EQ(obj_ws(p, obj::vitality), 100 - d.loss) << d.difficulty;
        EXPECT_EQ(recorder->noMiss, 0) << "a burn is a miss";
    }
}

TEST_F(BurnTest, BurnThatEmptiesVitalityKnocksThePlayerOutAtZero) {
    const uint32_t p = player_in_play(2, 200, 100);
    // Difficulty 15 costs 3, so 2 would become -1, or 65535 in the word. The burn must hold it at
    // 0.
    obj_set_w(p, obj::vitality, 2);
    a5_ww(kDifficultyWord, 15);
    obj_set_b(p, obj::sub_state, 7);
    burn(p);
    EXPECT_EQ(obj_ws(p, obj::vitality), 0);
    EXPECT_EQ(obj_b(p, 4), 4);
    EXPECT_EQ(obj_b(p, 5), 12);
    EXPECT_EQ(obj_b(p, 6), 0);
    EXPECT_EQ(obj_b(p, 7), 0);
}

TEST_F(BurnTest, ContactBurnsEveryPlayerOnlyWhileTheSignalByteIsSet) {
    const uint32_t p1 = player_in_play(0, 200, 100), p3 = player_in_play(2, 210, 100);
    a5_ww(kModeFrames, 4);
    M68kRegs.A0 = hazard;
    hazard_players_contact();
    EXPECT_EQ(obj_ws(p1, obj::vitality), 100);
    // The burn looks at the high byte of the signal word. The puffs answer to the low byte, which
    // the next test sets with 0x0001, so the two can be on at different times.
    obj_set_w(hazard, obj::anim_signal, 0x0100);
    M68kRegs.A0 = hazard;
    hazard_players_contact();
    EXPECT_EQ(obj_ws(p1, obj::vitality), 99);
    EXPECT_EQ(obj_ws(p3, obj::vitality), 99);
    // The routine goes through the players using A1, and its caller still needs the hazard in A0
    // afterwards.
    EXPECT_EQ(M68kRegs.A0, hazard);
}

TEST_F(BurnTest, FlamePuffsRowOfFiveOnEighthFramesStopsAtAFullList) {
    obj_set_w(hazard, obj::anim_signal, 0x0001);
    obj_set_w(hazard, obj::y_pixel, 6);
    a5_ww(kModeFrames, 3);
    M68kRegs.A0 = hazard;
    hazard_flame_puffs();
    EXPECT_TRUE(list_f(24).empty()) << "only when the frame counter & 7 is 0";
    a5_ww(kModeFrames, 16);
    M68kRegs.A0 = hazard;
    hazard_flame_puffs();
    const std::vector<uint32_t> puffs = list_f(24);
    ASSERT_EQ(puffs.size(), 5u);
    std::vector<int> xs;
    for (uint32_t f : puffs) {
        // The puffs keep their place in the words at +96, +98 and +100. They take the hazard's
        // height of 6 and stand one pixel less deep, at 99 against 100.
        xs.push_back(obj_ws(f, 96));
        EXPECT_EQ(obj_ws(f, 98), 6);
        EXPECT_EQ(obj_ws(f, 100), 99);
        EXPECT_EQ(obj_w(f, 72), 15);
        EXPECT_EQ(obj_b(f, obj::draw_flags), 1);
        EXPECT_EQ(obj_b(f, obj::palette), 10);
        EXPECT_EQ(obj_ws(f, obj::vy), 192);
        EXPECT_EQ(obj_ws(f, obj::ay), 4);
    }
    // Slot order need not be row order, so the places are sorted first. The row is centred on the
    // hazard's 200 in steps of 12, from 176 to 224.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<int>{176, 188, 200, 212, 224}));

    obj_pool_init_f();
    // Two slots are left, so the third puff finds none. The guard bytes in the taken slots would
    // show a write made through a failed allocation.
    const std::vector<uint32_t> taken = fill(obj_alloc_f, kPoolF, 2);
    M68kRegs.A0 = hazard;
    hazard_flame_puffs();
    EXPECT_EQ(list_f(24).size(), 2u) << "the row stops at the first puff without a slot";
    EXPECT_TRUE(untouched(taken));
}

TEST_F(GroundHazardsTest, ScatteredHazardFliesLandsLiesAndGoesBackToItsOwnHalf) {
    call(spawn_c_type92, 300, 0, 100);
    const std::vector<uint32_t> made = list_c(92);
    ASSERT_EQ(made.size(), 1u);
    const uint32_t h = made[0];
    EXPECT_EQ(obj_b(h, obj::pool_half), 0) << "from the lower half first";
    // Read after the spawn, so the count is already one short and must be exactly one higher once
    // the hazard is freed.
    const uint16_t lower = pool_free(kPoolCLow);
    frame();
    EXPECT_EQ(obj_b(h, obj::routine), 2);
    EXPECT_EQ(obj_b(h, obj::shadow), 3);
    EXPECT_GE(obj_ws(h, obj::vy), 1664 - 96);
    EXPECT_TRUE(drawn(h));
    int n = 0;
    while (obj_l(h, obj::vy) != 0 && n < 300) frame(), ++n;
    EXPECT_EQ(obj_l(h, obj::y), 0u) << "lying on the ground";
    EXPECT_EQ(obj_ws(h, obj::vx), 0);
    // The helper returns its limit when the object never goes, so a result below 300 means the
    // slot really was freed.
    EXPECT_LT(frames_until_gone(h, 300), 300) << "freed at the end of its animation";
    EXPECT_EQ(pool_free(kPoolCLow), lower + 1);
}

TEST_F(GroundHazardsTest, ScatteredHazardSpawnerSkipsWhenListCIsFull) {
    const std::vector<uint32_t> lower = fill(obj_alloc_c_low, kPoolCLow);
    call(spawn_c_type92, 300, 0, 100);
    const std::vector<uint32_t> upper_made = list_c(92);
    ASSERT_EQ(upper_made.size(), 1u) << "the upper half when the lower is full";
    EXPECT_EQ(obj_b(upper_made[0], obj::pool_half), 1);
    const std::vector<uint32_t> upper = fill(obj_alloc_c_high, kPoolCHigh);
    // A marker value in A1, which call() does not set. With both halves full, the spawner must
    // return with it unchanged.
    const uint32_t a1 = M68kRegs.A1 = 0x1234;
    call(spawn_c_type92, 300, 0, 100);
    EXPECT_EQ(list_c(92).size(), 1u);
    EXPECT_EQ(M68kRegs.A1, a1);
    EXPECT_TRUE(untouched(lower));
    EXPECT_TRUE(untouched(upper));
}

}  // namespace
}  // namespace tallowmere_test
