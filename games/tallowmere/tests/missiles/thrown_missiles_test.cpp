// The thrown missiles: the horizontal missile's speed, boost, release and
// its two ends; the aimed missile's landing; the snare and what stops it;
// the lobbed bomb's rows, its sound delay and its burst.
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/missiles/missiles_fixture.h"

namespace tallowmere_test {
namespace {

// Each test builds objects straight into the machine's pools, runs whole frames and reads the
// objects' fields back. The setters write through raw addresses, so a width or offset that doesn't
// match the field would change its neighbours. Speeds are in 256ths of a pixel per frame.
class ThrownMissilesTest : public MissilesTest {
public:
    // Puts the thrower at x 200, depth 100. Facing goes into the flip byte, where 32 means toward
    // +X and 0 toward -X; the height is written after the spawn.
    static uint32_t thrower(uint8_t facing, int16_t height = 0) {
        const uint32_t t = spawn_a(32, 0, 200, 100);
        obj_set_b(t, obj::flip, facing);
        obj_set_w(t, obj::y_pixel, static_cast<uint16_t>(height));
        return t;
    }
    // The delay travels as make_c's second argument. The link at 96 must be written before the
    // first frame, because set-up reads the thrower through it and frees a missile whose link is
    // no good.
    static uint32_t horizontal(uint32_t t, uint8_t delay) {
        const uint32_t m = make_c(4, delay);
        obj_set_l(m, 96, t);
        return m;
    }
};

// The cases sit on both sides of each change: stages 5 and 9 give 1536 where 4 and 10 give 1280,
// and at difficulty 8 a draw of 2 adds the boost of 512 while 3 doesn't. The draw of 16 boosts as
// 0 does, so its higher bits must not count.
TEST_F(ThrownMissilesTest, HorizontalMissileSpeedByStageAndBoostByDifficultyMask) {
    struct Case {
        uint8_t stage;
        uint16_t difficulty, random;
        uint8_t facing;
        int16_t vx;
    } cases[] = {
        {0, 0, 0, 32, 1792},  {0, 0, 1, 32, 1280},  {4, 1, 1, 32, 1280},   {5, 0, 1, 32, 1536},
        {9, 0, 1, 0, -1536},  {10, 0, 1, 32, 1280}, {15, 0, 1, 32, 1280},  {0, 8, 2, 32, 1792},
        {0, 8, 3, 32, 1280},  {0, 14, 5, 32, 1792}, {0, 14, 6, 32, 1280},  {0, 15, 16, 0, -1792},
    };
    for (const Case& c : cases) {
        obj_pools_init_all();
        a5_wb(kStageNumber, c.stage);
        a5_ww(kDifficultyWord, c.difficulty);
        a5_ww(kRandom16, c.random);
        // A delay of 5 keeps the missile unreleased through the single frame, so this also proves
        // that speed is settled at set-up. The thrower's height of 8 plus 40 for the hand gives
        // the 48 expected below.
        const uint32_t m = horizontal(thrower(c.facing, 8), 5);
        frame();
        EXPECT_EQ(obj_ws(m, obj::vx), c.vx) << int(c.stage) << " " << c.difficulty << " " << c.random;
        EXPECT_EQ(obj_ws(m, obj::y_pixel), 48) << "hand height";
        EXPECT_EQ(obj_b(m, obj::shadow), 4);
        EXPECT_EQ(obj_b(m, obj::flip), c.facing);
    }
}

TEST_F(ThrownMissilesTest, HorizontalMissileBoostComesOnOneDrawInSixteenWithTheNarrowestMaskAndSixWithTheWidest) {
    for (const auto& [difficulty, boosts] : {std::pair<uint16_t, int>{0, 1}, {6, 2}, {8, 3}, {10, 4}, {14, 6}}) {
        int boosted = 0;
        // Walks every value of the draw's low four bits once, so the tally is the exact number of
        // boosting draws in sixteen.
        for (uint16_t r = 0; r < 16; ++r) {
            obj_pools_init_all();
            a5_ww(kDifficultyWord, difficulty);
            a5_ww(kRandom16, r);
            const uint32_t m = horizontal(thrower(32), 5);
            frame();
            // Counts only the base speed of 1280 plus the boost. The stage isn't written here, so
            // the test relies on a starting stage with that base; at 1536 no draw would be
            // counted.
            boosted += obj_ws(m, obj::vx) == 1280 + 512;
        }
        EXPECT_EQ(boosted, boosts) << difficulty;
    }
}

// The set-up frame already takes one off the wait, so a delay of 3 releases on the third frame,
// not the fourth. Release only changes the routine and plays the sound; the first drawing and the
// first step come a frame later.
TEST_F(ThrownMissilesTest, HorizontalMissileIsUnseenUntilReleasedAfterItsDelay) {
    a5_ww(kRandom16, 1);  // no boost
    const uint32_t m = horizontal(thrower(32), 3);
    frame();
    EXPECT_FALSE(drawn(m));
    frame();
    EXPECT_EQ(obj_b(m, obj::routine), 0);
    EXPECT_FALSE(drawn(m));
    frame();
    EXPECT_EQ(obj_b(m, obj::routine), 2) << "released on the +54th decrement";
    EXPECT_EQ(obj_b(m, obj::hit_flags), 6);
    EXPECT_EQ(count_of(ring(kSoundRing), 57), 1);
    frame();
    EXPECT_TRUE(drawn(m));
    EXPECT_EQ(px(m), 200 + 5) << "1280 a frame is 5 pixels";
}

TEST_F(ThrownMissilesTest, HorizontalMissileStruckLeavesAScoreFigureButTouchingABodyLeavesNone) {
    for (bool struck : {true, false}) {
        obj_pools_init_all();
        // The thrower's height of -40 cancels the 40 of the hand, which brings the missile to
        // height 0, level with the player and the attack.
        const uint32_t m = horizontal(thrower(32, -40), 1);
        frame();  // set-up and release at once
        ASSERT_EQ(obj_b(m, obj::routine), 2);
        // Aims at where the next step of 5 pixels takes the missile, 205, rather than where it is
        // now.
        const int16_t x = static_cast<int16_t>(px(m) + 5);
        if (struck) attack_at(x, 100, 1, 5, 1);
        else player_in_play(0, x, 100);
        frame();
        // A struck missile outlives the hit: it goes unseen into routine 4, the figure is looked
        // for after one more frame, and the slot is free after another. A touch frees the slot in
        // the same frame.
        if (struck) {
            EXPECT_EQ(obj_b(m, obj::routine), 4);
            EXPECT_FALSE(drawn(m));
            frame();
            const std::vector<uint32_t> figures = list_f(176);
            ASSERT_EQ(figures.size(), 1u);
            EXPECT_EQ(obj_b(figures[0], 54), 0);
            EXPECT_EQ(obj_w(figures[0], obj::hit_result) & 0x300, 0x100) << "credits the striker";
            frame();
            EXPECT_EQ(obj_b(m, obj::active), 0);
        } else {
            EXPECT_EQ(obj_b(m, obj::active), 0) << "freed at once";
            EXPECT_TRUE(list_f(176).empty());
        }
        // Takes the struck round's attack away so that the second round meets the player alone.
        attack_clear();
    }
}

TEST_F(ThrownMissilesTest, MissilesWhoseThrowerLinkNamesNoSlotAreFreedAtTheirSetUp) {
    for (uint16_t type : {0, 4}) {
        // The links cover null, a low address, one near the top of the address range, one four
        // bytes off an aligned work RAM address, and one elsewhere in work RAM. Checking for null
        // alone would not pass.
        for (uint32_t link : {0u, 0x10u, 0xFFFFFF00u, a5_address(0xBD00) + 4u, a5_address(0x0B80)}) {
            obj_pools_init_all();
            const uint32_t m = make_c(type, 2);
            obj_set_l(m, 96, link);
            // Type 0 keeps its release wait in this byte, whereas type 4 gets its wait from
            // make_c.
            obj_set_b(m, 114, 1);
            frame();
            EXPECT_EQ(obj_b(m, obj::active), 0) << type << " " << link;
            EXPECT_FALSE(drawn(m));
        }
    }
}

// Guards against counting down before testing: a byte wait of 0 would wrap to 255, a word to
// 65535, and the release would come far too late.
TEST_F(ThrownMissilesTest, AReleaseWaitOfZeroIsDueAtOnce) {
    struct Case {
        uint16_t type;
        uint32_t field;
        bool word;
        int frames;  // to routine 2: the set-up frame first where the type has one
    } cases[] = {{0, 114, false, 2}, {4, 54, false, 1}, {20, 104, true, 1}, {80, 104, true, 1}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        const uint32_t t = thrower(32);
        const uint32_t m = make_c(c.type, 0);
        obj_set_l(m, 96, t);
        // The wait is a word for types 20 and 80 but a byte for the others; a word write there
        // would spill into the next byte.
        if (c.word) {
            obj_set_w(m, c.field, 0);
        } else {
            obj_set_b(m, c.field, 0);
        }
        frames(c.frames);
        EXPECT_EQ(obj_b(m, obj::routine), 2) << c.type;
    }
}

TEST_F(ThrownMissilesTest, AimedMissileLandsWithItsEffectUnlessItsLastContactWasADownPlayer) {
    for (uint16_t result : {0x0040, 0x00C0}) {
        obj_pools_init_all();
        const uint32_t m = make_c(20, 0, 200, 0, 100);
        // Starts in the landing routine, skipping the flight, so the contact result written next
        // is the one the landing judges. Both results carry 0x40 for a touched player; 0x80 is
        // what suppresses the effect.
        obj_set_b(m, obj::routine, 4);
        obj_set_w(m, obj::hit_result, result);
        frame();
        if (result & 0x80) {
            EXPECT_EQ(obj_b(m, obj::active), 0);
            continue;
        }
        EXPECT_TRUE(drawn(m));
        // Starts at 1 for the frame already run and checked above; the limit of 100 stops the loop
        // if the routine never ends.
        int shown = 1;
        while (obj_b(m, obj::routine) == 4 && shown < 100) frame(), shown += drawn(m);
        EXPECT_EQ(shown, 39) << "the landing frame and 38 more";
        frame();
        EXPECT_EQ(obj_b(m, obj::active), 0);
    }
}

TEST_F(ThrownMissilesTest, AimedMissileTakesItsStartFromTheThrowerWhenAsked) {
    const uint32_t t = thrower(0, 10);
    // The 1 asks for the thrower's position, which replaces the zeros given here: 200 - 24 = 176
    // toward the facing side, and 10 + 3 = 13 in height. Facing 0 also yields direction 24, toward
    // -X.
    const uint32_t m = make_c(20, 1, 0, 0, 0);
    obj_set_l(m, 96, t);
    obj_set_w(m, 104, 1);
    frame();
    EXPECT_EQ(obj_b(m, obj::routine), 2);
    EXPECT_EQ(px(m), 176);
    EXPECT_EQ(py(m), 13);
    EXPECT_EQ(pz(m), 100);
    EXPECT_EQ(obj_b(m, obj::direction), 24);
    EXPECT_EQ(count_of(ring(kSoundRing), 62), 1);
}

TEST_F(ThrownMissilesTest, AimedMissileFliesOnThroughThePlayerItHits) {
    // With 0 as second argument the missile keeps the position given and needs no thrower. The
    // first frame releases it, and each later one moves it 7 pixels: 190, 197, 204.
    const uint32_t m = make_c(20, 0, 190, 0, 100);
    obj_set_w(m, 104, 1);
    obj_set_b(m, obj::flip, 32);
    obj_set_b(m, obj::direction, 8);
    const uint32_t p = player_in_play(0, 205, 100);
    frame();
    frame();
    EXPECT_EQ(obj_w(m, obj::hit_result) & 0x40, 0x40) << "it touched the player";
    EXPECT_LT(obj_ws(p, obj::vitality), 100);
    EXPECT_EQ(obj_b(m, obj::routine), 2);
    EXPECT_EQ(px(m), 197);
    frame();
    EXPECT_EQ(px(m), 204) << "and flies on";
}

TEST_F(ThrownMissilesTest, SnareHoldsAStandingPlayerButNotWhenLockedBusyFlashingOrHeavy) {
    enum Block { none, lock, routine, flash, heavy };
    for (Block b : {none, lock, routine, flash, heavy}) {
        obj_pools_init_all();
        // Written in every round, so the lock case's signal doesn't carry over to the next.
        a5_wb(kStageEndSignal, b == lock);
        const uint32_t m = make_c(80, 0, 190, 0, 100);
        obj_set_w(m, 104, 1);
        obj_set_b(m, obj::flip, 32);
        obj_set_b(m, obj::direction, 8);
        const uint32_t p = player_in_play(0, 205, 100);
        // Clears bytes 4 to 7, so a 12 in byte 5 can only come from the snare, and a 0 there shows
        // that a blocked snare left it alone.
        obj_set_l(p, 4, 0);
        obj_set_b(p, obj::routine, 2);
        if (b == routine) obj_set_b(p, obj::routine, 3);
        if (b == flash) obj_set_b(p, 52, 5);
        if (b == heavy) obj_set_w(p, 92, 1);
        frame();  // released
        EXPECT_EQ(obj_w(m, obj::attack), 32);
        frame();
        if (b == none) {
            EXPECT_EQ(obj_b(p, 4), 2);
            EXPECT_EQ(obj_b(p, 5), 12);
            EXPECT_EQ(obj_b(m, obj::routine), 4);
            EXPECT_TRUE(drawn(m));
            EXPECT_EQ(px(m), 190) << "it stops where it snares";
            frame();
            EXPECT_EQ(obj_b(m, obj::active), 0);
        } else {
            EXPECT_EQ(obj_b(p, 5), 0) << int(b);
            EXPECT_EQ(obj_b(m, obj::routine), 2) << "flies on";
            EXPECT_EQ(px(m), 190 + 7) << "1792 a frame is 7 pixels";
        }
    }
    a5_wb(kStageEndSignal, 0);
}

TEST_F(ThrownMissilesTest, SnareThatReachesTheGroundBurstsIntoPiecesAsFarAsListFAllows) {
    for (int keep : {50, 2}) {
        obj_pools_init_all();
        std::vector<uint32_t> taken;
        // Occupies list F until only the wanted number of slots is left; with 50 nothing is taken
        // and all four pieces fit.
        if (keep < 50) taken = fill(obj_alloc_f, kPoolF, keep);
        const uint32_t m = make_c(80, 0, 200, 0, 100);
        obj_set_w(m, 104, 1);
        obj_set_b(m, obj::direction, 12);  // ahead and down
        frame();                            // released
        frame();
        const std::vector<uint32_t> pieces = list_f(204);
        ASSERT_EQ(pieces.size(), static_cast<size_t>(keep < 4 ? keep : 4));
        std::vector<int> directions;
        for (uint32_t f : pieces) directions.push_back(obj_b(f, obj::direction));
        // Sorted so that the comparison doesn't depend on the list's order.
        std::sort(directions.begin(), directions.end());
        if (keep >= 4) {
            EXPECT_EQ(directions, (std::vector<int>{2, 6, 26, 30}));
        } else {
            EXPECT_EQ(directions, (std::vector<int>{2, 6})) << "the first two of 6, 2, 30, 26";
        }
        EXPECT_EQ(obj_b(m, obj::routine), 4);
        // A burst short of slots must drop pieces, not take over objects already in the list.
        EXPECT_TRUE(untouched(taken));
    }
}

// The facing changes the sign of vx only. The start of 100 must fall by exactly vy in the first
// flying frame, 100 - 2.5 = 97.5 for row 0, which leaves no room for gravity.
TEST_F(ThrownMissilesTest, LobbedBombRowsWaitForItsSoundAndFlyInAStraightLine) {
    struct Case {
        uint8_t row, facing;
        int16_t vx, vy;
    } cases[] = {{0, 32, 1280, -640}, {2, 32, 1792, -576}, {4, 32, 2144, -448}, {4, 0, -2144, -448}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        sound_ring_reset();
        const uint32_t b = make_c(72, c.row, 200, 100, 100);
        obj_set_b(b, obj::flip, c.facing);
        // A wait of 2 gives the set-up frame, two waiting frames, the sound on the fourth and the
        // first movement on the fifth.
        obj_set_w(b, 72, 2);
        frame();
        EXPECT_EQ(obj_ws(b, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(b, obj::vy), c.vy);
        frames(2);
        EXPECT_TRUE(drawn(b)) << "drawn while it waits";
        EXPECT_EQ(count_of(ring(kSoundRing), 57), 0);
        EXPECT_EQ(py(b), 100) << "still waiting";
        frame();
        EXPECT_EQ(count_of(ring(kSoundRing), 57), 1);
        frame();
        EXPECT_EQ(obj_l(b, obj::y), static_cast<uint32_t>((100 << 16) + c.vy * 256));
    }
}

TEST_F(ThrownMissilesTest, LobbedBombLandsWithItsSoundAndEndsWithItsLandingAnimation) {
    const uint32_t b = make_c(72, 0, 200, 20, 100);
    obj_set_b(b, obj::flip, 32);
    // Set-up and sound use up these two frames, so the count below holds flying frames only. After
    // eight of them the height is exactly 0, which isn't a landing yet; the ninth reaches -2.5 and
    // is put back to 0.
    frames(2);
    int n = 0;
    while (obj_b(b, obj::sub_state) != 4 && n < 100) frame(), ++n;
    EXPECT_EQ(n, 9) << "20 - 2.5 x 9 is the first height below 0";
    EXPECT_EQ(obj_l(b, obj::y), 0u);
    EXPECT_EQ(count_of(ring(kSoundRing), 35), 1);
    EXPECT_EQ(frames_until_gone(b, 100), 1 + 3 * 6 + 1)
        << "the landing's first record loads, 3 frames of 6 ticks, then routine 4 frees it";
}

TEST_F(ThrownMissilesTest, LobbedBombFreedByAHitIsNotDrawnAndLeavesABurst) {
    const uint32_t b = make_c(72, 0, 200, 0, 100);
    obj_set_b(b, obj::flip, 32);
    frame();
    frame();  // the sound: flying from the next frame
    // The player arrives only now, so the contact falls in the first flying frame, when the bomb's
    // step of 5 pixels takes it from 200 to 205.
    player_in_play(0, 205, 100);
    frame();
    EXPECT_EQ(obj_b(b, obj::active), 0);
    EXPECT_FALSE(drawn(b));
    EXPECT_EQ(list_f(148).size(), 1u);
}

}  // namespace
}  // namespace tallowmere_test
