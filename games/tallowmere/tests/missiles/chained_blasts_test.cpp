// The fan of shards, the trail missile, the chained blast, the skimmer, the
// mortar shell and the eruption chain: their spawners, spreads, chains and
// what a full list leaves out.
#include <set>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/missiles/missiles_fixture.h"

namespace tallowmere_test {
namespace {

// Adds nothing to the shared fixture and only gives these tests their own suite name.
class ChainedBlastsTest : public MissilesTest {};

// Directions start at 24 and go up by 2, wrapping from 30 to 0, until 8 is reached: nine shards at
// most. Free slots in both halves are used, so 2 in the lower and 1 in the upper still make three
// shards.
TEST_F(ChainedBlastsTest, FanTakesDirectionsInStepsOfTwoAsFarAsListCAllows) {
    struct Case {
        int lower_free, upper_free;
        std::vector<int> directions;
    } cases[] = {
        {20, 20, {24, 26, 28, 30, 0, 2, 4, 6, 8}},
        {0, 3, {24, 26, 28}},
        {2, 1, {24, 26, 28}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        obj_pools_init_all();
        const std::vector<uint32_t> lower = fill(obj_alloc_c_low, kPoolCLow, c.lower_free);
        const std::vector<uint32_t> upper = fill(obj_alloc_c_high, kPoolCHigh, c.upper_free);
        call(spawn_c_type8_fan, 150, 20, 90, 24, 8);
        std::vector<int> directions;
        for (uint32_t s : list_c(8)) {
            directions.push_back(obj_b(s, obj::direction));
            EXPECT_EQ(px(s), 150);
            EXPECT_EQ(py(s), 20);
            EXPECT_EQ(pz(s), 90);
        }
        // Both lists are sorted because the expected one is written in spawning order, which
        // passes through 0 and so isn't ascending.
        std::sort(directions.begin(), directions.end());
        std::vector<int> expected = c.directions;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(directions, expected) << c.lower_free << " " << c.upper_free;
        EXPECT_TRUE(untouched(lower));
        EXPECT_TRUE(untouched(upper));
    }
}

TEST_F(ChainedBlastsTest, ShardSlowsToAStopAlongItsDirectionThenVanishesIntoItsOwnHalf) {
    // Entry 12's speed 320 decelerated by entry 5's 48: 272 + 224 + ... + 32 = 912 in 1/256
    // pixels before the speed turns; along X for direction 8, up for 0, down for 16.
    struct Case {
        // The 912 units travelled are 3.56 pixels. A shard moving along X ends at 103.56, read as
        // 103, one going up at 23.56, read as 23, and one going down at 16.44, read as 16.
        uint8_t direction;
        int16_t vx, ax, vy, ay, x, y;
    } cases[] = {{8, 272, -48, 0, 0, 103, 20}, {0, 0, 0, 272, -48, 100, 23}, {16, 0, 0, -272, 48, 100, 16}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        const uint32_t s = make_c(8, 0, 100, 20, 100, true);
        obj_set_b(s, obj::direction, c.direction);
        frame();
        EXPECT_EQ(obj_ws(s, obj::vx), c.vx) << int(c.direction);
        EXPECT_EQ(obj_ws(s, obj::ax), c.ax);
        EXPECT_EQ(obj_ws(s, obj::vy), c.vy);
        EXPECT_EQ(obj_ws(s, obj::ay), c.ay);
        EXPECT_EQ(obj_w(s, obj::attack), 1);
        int n = 0;
        while (obj_b(s, obj::routine) == 2 && n < 100) frame(), ++n;
        // The whole long is checked, so no fraction of speed may be left over once the shard has
        // stopped.
        EXPECT_EQ(obj_l(s, obj::vx), 0u);
        EXPECT_EQ(obj_l(s, obj::vy), 0u);
        EXPECT_EQ(obj_b(s, obj::routine), 4);
        EXPECT_EQ(px(s), c.x);
        EXPECT_EQ(py(s), c.y);
        // The shard was made in the upper half. The free count is taken just before it vanishes,
        // so the rise of exactly 1 shows that its slot went back to that half.
        const uint16_t upper = pool_free(kPoolCHigh);
        EXPECT_LT(frames_until_gone(s, 50), 50);
        EXPECT_EQ(pool_free(kPoolCHigh), upper + 1);
    }
}

// An ordinary player gets sub-state 12 and the shard goes to routine 4. For a player whose word 92
// is set, neither happens: the sub-state stays 0 and the shard flies on in routine 2.
TEST_F(ChainedBlastsTest, ShardSnaresThePlayerItTouchesUnlessHeavy) {
    for (bool heavy : {false, true}) {
        obj_pools_init_all();
        const uint32_t p = player_in_play(1, 110, 100);
        obj_set_l(p, 4, 0);
        obj_set_b(p, obj::routine, 2);
        obj_set_w(p, 92, heavy ? 1 : 0);
        const uint32_t s = make_c(8, 0, 100, 0, 100);
        obj_set_b(s, obj::direction, 8);
        frames(4);  // every slot has a staggered frame among four
        EXPECT_EQ(obj_b(p, 5), heavy ? 0 : 12);
        EXPECT_EQ(obj_b(s, obj::routine), heavy ? 2 : 4);
    }
}

// The spawner copies a life of 20 into byte 96 if the owner's byte 102 is 20, and 3 for the other
// marker tried. The missile starts 56 ahead of its owner at X 200, which gives 256 for facing 32.
TEST_F(ChainedBlastsTest, TrailMissileLivesTwentyFramesOnlyForASpawnerWhoseByte102IsTwenty) {
    for (uint8_t marker : {20, 7}) {
        obj_pools_init_all();
        const uint32_t a = spawn_a(120, 1, 200, 100);
        obj_set_b(a, obj::flip, 32);
        obj_set_b(a, 102, marker);
        M68kRegs.A0 = a;
        spawn_c_type24();
        const std::vector<uint32_t> made = list_c(24);
        ASSERT_EQ(made.size(), 1u);
        const uint32_t m = made[0];
        EXPECT_EQ(px(m), 256);
        EXPECT_EQ(py(m), 16);
        EXPECT_EQ(obj_b(m, 96), marker == 20 ? 20 : 3);
        int flying = 0;
        while (obj_b(m, obj::routine) != 4 && flying < 50) frame(), ++flying;
        // The flight lasts one frame longer than the life that was set: 21 frames for 20 and 4
        // frames for 3.
        EXPECT_EQ(flying, marker == 20 ? 21 : 4) << "bursts when its life is 0";
    }
}

// The speed is 1792 (7 pixels per frame) plus 256 for each full four levels of difficulty. Levels
// 0 and 3 give 1792, level 4 gives 2048, level 8 gives 2304 and level 15 gives 2560, with the sign
// taken from the facing.
TEST_F(ChainedBlastsTest, TrailMissileSpeedByDifficultyLevel) {
    struct Case {
        uint16_t difficulty;
        uint8_t facing;
        int16_t vx;
    } cases[] = {{0, 32, 1792}, {3, 32, 1792}, {4, 32, 2048}, {8, 0, -2304}, {15, 32, 2560}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        const uint32_t m = make_c(24, 0, 200, 0, 100);
        obj_set_b(m, obj::flip, c.facing);
        // The life normally comes from the spawner, which is bypassed here, so it is set by hand
        // to keep the missile flying.
        obj_set_b(m, 96, 10);
        frame();
        EXPECT_EQ(obj_ws(m, obj::vx), c.vx) << c.difficulty;
    }
}

// Each blast leaves the next one 40 pixels further on, with its generation in byte 96. For facing
// 0 the chain stands at X 300, 260, 220, 180 and 140, and generation 4 is the last.
TEST_F(ChainedBlastsTest, BlastOnTheGroundWalksForwardAsAChainOfAtMostFive) {
    for (uint8_t facing : {0, 32}) {
        obj_pools_init_all();
        const uint32_t a = spawn_a(120, 0, 0, 0);
        obj_set_b(a, obj::flip, facing);
        call(spawn_c_type32, 300, 0, 100, 1, 0, a);
        std::set<std::pair<int, int>> members;  // (X, generation)
        for (int n = 0; n < 200 && !list_c(32).empty(); ++n) {
            // Collected before the frame runs, so that the first blast is seen too. A blast stays
            // for several frames, and the set keeps just one entry for it.
            for (uint32_t s : list_c(32)) members.insert({px(s), obj_b(s, 96)});
            frame();
        }
        const int step = facing ? 40 : -40;
        std::set<std::pair<int, int>> expected;
        for (int g = 0; g <= 4; ++g) expected.insert({300 + step * g, g});
        EXPECT_EQ(members, expected);
    }
}

// Byte 54 is 0 while the blast is in the air and becomes 1 when it lands. The height and the speed
// along X must then be zero down to the fraction.
TEST_F(ChainedBlastsTest, ThrownBlastLandsAndStartsItsChain) {
    const uint32_t s = make_c(32, 0, 300, 40, 100);
    frame();
    EXPECT_EQ(obj_b(s, obj::direction), 18);
    EXPECT_EQ(obj_b(s, obj::shadow), 1);
    int n = 0;
    while (obj_b(s, 54) == 0 && n < 100) frame(), ++n;
    EXPECT_EQ(obj_b(s, 54), 1);
    EXPECT_EQ(obj_l(s, obj::y), 0u);
    EXPECT_EQ(obj_l(s, obj::vx), 0u);
    EXPECT_EQ(count_of(ring(kSoundRing), 42), 1);
    EXPECT_EQ(list_f(4).size(), 2u) << "two pieces fly up";
}

TEST_F(ChainedBlastsTest, SkimmerSparesThePlayersBodiesForItsFirstEightFrames) {
    call(spawn_c_type44, 300, 0, 100, 32);
    const std::vector<uint32_t> made = list_c(44);
    ASSERT_EQ(made.size(), 1u);
    const uint32_t s = made[0];
    std::vector<int> flags;
    for (int i = 0; i < 10; ++i) frame(), flags.push_back(obj_b(s, obj::hit_flags));
    // The flags go from 3 to 7 on the ninth frame, which adds the bit of value 4. Until then the
    // skimmer can't touch a player's body.
    EXPECT_EQ(flags, (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 3, 7, 7}));
    EXPECT_EQ(obj_ws(s, obj::vx), 1280);
}

TEST_F(ChainedBlastsTest, SkimmerStandsStillWhileFrozen) {
    const uint32_t s = make_c(44, 0, 300, 0, 100);
    a5_wb(kFreezeByte, 1);
    frames(5);
    EXPECT_EQ(px(s), 300);
    a5_wb(kFreezeByte, 0);
    frame();
    // 1280 is 5 pixels per frame, so a single frame after the freeze takes X from 300 to 295. The
    // five frozen frames are not made up for.
    EXPECT_EQ(px(s), 295);
}

// The row less 1 is added to the aimed direction, so aiming at 0 gives 31, 0, 1 and 2 for rows 0
// to 3. Facing 32 reverses the turn, making row 3 give 30. Each row also waits 6 frames longer
// than the one before.
TEST_F(ChainedBlastsTest, ShellSpreadTurnsAndDelaysByItsRow) {
    struct Case {
        uint16_t row;
        uint8_t facing;
        int direction, delay;
    } cases[] = {{0, 0, 31, 0}, {0, 32, 1, 0}, {1, 0, 0, 6}, {2, 0, 1, 12}, {3, 0, 2, 18}, {3, 32, 30, 18}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, 200, 100);
        obj_set_w(p, obj::y_pixel, 120);  // straight above: direction 0 in the X-Y plane
        const uint32_t m = make_c(56, 0, 200, 20, 100);
        obj_set_b(m, obj::flip, c.facing);
        // The row has to be in place before the first frame, because the set-up reads it for both
        // the turn and the delay.
        obj_set_w(m, 72, c.row);
        frame();
        EXPECT_EQ(obj_b(m, obj::direction), c.direction) << c.row << " " << int(c.facing);
        int hidden = 0;
        while (!drawn(m) && hidden < 50) frame(), ++hidden;
        EXPECT_EQ(hidden, c.delay + 1) << "the set-up frame and the delay";
    }
}

TEST_F(ChainedBlastsTest, DroppingShellLeavesAnEruptionOfFiveMembers) {
    const uint32_t p = player_in_play(0, 500, 100);
    (void)p;
    const uint32_t m = make_c(56, 1, 200, 30, 100);
    // A set drops the repeats from frame to frame and keeps the X values in ascending order, so
    // neighbours can be subtracted directly below.
    std::set<int> xs;
    for (int n = 0; n < 300; ++n) {
        for (uint32_t e : list_c(64)) xs.insert(px(e));
        frame();
        // Both conditions are needed: there are no eruptions before the shell lands, and the chain
        // is still running after the shell has gone.
        if (obj_b(m, obj::active) == 0 && list_c(64).empty()) break;
    }
    ASSERT_EQ(xs.size(), 5u);
    std::vector<int> steps(xs.begin(), xs.end());
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], 48) << "entry 4 of the step table";
}

TEST_F(ChainedBlastsTest, EruptionMemberWithOneToComeSpawnsNoSuccessor) {
    const uint32_t e = make_c(64, 1, 200, 0, 100);
    obj_set_b(e, obj::direction, 8);
    for (int n = 0; n < 40 && obj_b(e, obj::active) != 0; ++n) {
        frame();
        // The list holds one member while this one lives and none afterwards, so a successor would
        // be seen in whichever frame it appeared.
        EXPECT_EQ(list_c(64).size(), obj_b(e, obj::active) ? 1u : 0u);
    }
}

// A freed slot keeps its old contents, here a link at 98 to an owner that is down. A bomb with
// such a link would be freed at once, so the eruption that takes over the slot must not read it as
// its own owner.
TEST_F(ChainedBlastsTest, EruptionInASlotAnOwnedBombLeftIsNotFreedByThatOwner) {
    const uint32_t gone = spawn_a(120, 0, 0, 0);
    obj_set_b(gone, obj::routine, 4);
    const uint32_t m = make_c(56, 1, 200, 0, 100);
    // Puts the shell straight into the routine that starts the eruption, so the next frame takes a
    // slot from the lower half.
    obj_set_b(m, obj::routine, 4);
    obj_alloc_c_low();
    const uint32_t slot = M68kRegs.A1;
    obj_set_l(slot, 98, gone);  // left by a bomb of that owner
    M68kRegs.A0 = slot;
    obj_free_c_low();
    frame();
    ASSERT_EQ(list_c(64).size(), 1u);
    // Confirms that the eruption really got the prepared slot. Otherwise its survival in the next
    // frame would prove nothing.
    EXPECT_EQ(list_c(64)[0], slot);
    frame();
    EXPECT_EQ(obj_b(slot, obj::active), 1) << "eruptions have no owner";
}

// All four spawners of this group are called against a full list, including the fan, which must
// stop at its very first shard.
TEST_F(ChainedBlastsTest, SpawnersSkipTheirObjectWhenListCIsFull) {
    const std::vector<uint32_t> lower = fill(obj_alloc_c_low, kPoolCLow);
    const std::vector<uint32_t> upper = fill(obj_alloc_c_high, kPoolCHigh);
    const uint32_t a = spawn_a(120, 0, 0, 0);
    M68kRegs.A0 = a;
    spawn_c_type24();
    call(spawn_c_type32, 1, 2, 3, 1, 0, a);
    call(spawn_c_type44, 1, 2, 3, 0);
    call(spawn_c_type8_fan, 1, 2, 3, 0, 8);
    EXPECT_TRUE(untouched(lower));
    EXPECT_TRUE(untouched(upper));
}

TEST_F(ChainedBlastsTest, EruptionThrowsTheStruckPlayerUp) {
    const uint32_t p = player_in_play(2, 200, 100);
    // Both halves of each long are given a value, so a result of 0 shows that the fraction was
    // cleared along with the whole speed.
    obj_set_l(p, obj::vx, 0x01000010);
    obj_set_l(p, obj::vz, 0x00200030);
    const uint32_t e = make_c(64, 1, 200, 0, 100);
    obj_set_b(e, obj::direction, 8);
    frame();
    frame();
    EXPECT_EQ(obj_b(p, 79) & 1, 1);
    // 1536 is 6 pixels per frame upwards, and the acceleration of -40 then pulls the player down
    // again.
    EXPECT_EQ(obj_ws(p, obj::vy), 1536);
    EXPECT_EQ(obj_ws(p, obj::ay), -40);
    EXPECT_EQ(obj_l(p, obj::vx), 0u);
    EXPECT_EQ(obj_l(p, obj::vz), 0u);
}

TEST_F(ChainedBlastsTest, SkimmerStruckByAnAttackBouncesOffWithAScoreFigureButOneThatHurtsLeavesAnEffect) {
    for (bool struck : {true, false}) {
        obj_pools_init_all();
        const uint32_t s = make_c(44, 0, 300, 0, 100);
        frames(9);  // past its grace
        // With facing 0 the skimmer moves towards lower X, so 10 pixels less is just ahead of it.
        // Both the attack and the player are put there, and it runs into them within the four
        // frames allowed below.
        const int16_t ahead = static_cast<int16_t>(px(s) - 10);
        if (struck) {
            attack_at(ahead, 100, 1, 5, 1);
        } else {
            player_in_play(0, ahead, 100);
        }
        int n = 0;
        while (obj_b(s, obj::active) != 0 && obj_b(s, obj::routine) == 2 && n < 4) frame(), ++n;
        attack_clear();
        if (struck) {
            EXPECT_EQ(obj_b(s, obj::routine), 4);
            EXPECT_EQ(obj_ws(s, obj::vx), 256) << "bounces back";
            EXPECT_EQ(obj_ws(s, obj::vy), 512);
            ASSERT_EQ(list_f(176).size(), 1u);
            // Only bits 8 and 9 are looked at, and of these just bit 8 may be set.
            EXPECT_EQ(obj_w(list_f(176)[0], obj::hit_result) & 0x300, 0x100);
            EXPECT_TRUE(list_f(44).empty());
            EXPECT_LT(frames_until_gone(s, 100), 100) << "freed below the ground";
        } else {
            EXPECT_EQ(obj_b(s, obj::active), 0);
            // The effect is in list F and the skimmer in list C. They share the number 44 but are
            // different objects.
            ASSERT_EQ(list_f(44).size(), 1u);
            EXPECT_EQ(pz(list_f(44)[0]), 100);
            EXPECT_TRUE(list_f(176).empty());
        }
    }
}

TEST_F(ChainedBlastsTest, ObjectsThatMakeObjectsInTheLowerHalfSkipThemWhenItIsFull) {
    enum Maker { shell28, shell56, eruption, guard };
    for (Maker m : {shell28, shell56, eruption, guard}) {
        obj_pools_init_all();
        const uint32_t owner = spawn_a(92, 0, 200, 100);
        obj_set_b(owner, obj::routine, 2);
        uint32_t o = 0;
        uint16_t made = 0;
        // Each maker is put into a state in which it is bound to spawn: the shell of type 56 in
        // its breaking routine, the eruption with 3 to come and the guard with its owner's byte
        // 104 set. The shell of type 28 only needs time.
        switch (m) {
        case shell28: o = make_c(28, 0, 300, 200, 100), made = 28; break;
        case shell56:
            o = make_c(56, 1, 200, 0, 100), made = 64;
            obj_set_b(o, obj::routine, 4);
            break;
        case eruption:
            o = make_c(64, 3, 200, 0, 100), made = 64;
            obj_set_b(o, obj::direction, 8);
            break;
        case guard:
            o = make_c(76, 0, 152, 0, 100), made = 76;
            obj_set_l(o, 98, owner);
            obj_set_b(owner, 104, 1);
            break;
        }
        // The lower half is filled after the maker has been created, so the maker has its own slot
        // and just its offspring find none.
        const std::vector<uint32_t> lower = fill(obj_alloc_c_low, kPoolCLow);
        frames(40);
        size_t others = 0;
        for (uint32_t s : list_c(made)) others += s != o;
        EXPECT_EQ(others, 0u) << int(m);
        if (m == guard) {
            EXPECT_EQ(obj_b(o, obj::sub_state), 4) << "it left the orbit";
        }
        if (m == shell56) {
            EXPECT_EQ(obj_b(o, obj::active), 0) << "the shell ends all the same";
        }
        if (m == shell28) {
            // The wait is set to 8192 when the follow-up falls due and can lose at most 40 in the
            // 40 frames run, so a value above 8152 shows that it was set again although no object
            // was made.
            EXPECT_GT(obj_w(o, 96), 8192 - 40) << "its follow-up was due and the wait set again";
        }
        EXPECT_TRUE(untouched(lower)) << int(m);
        EXPECT_EQ(pool_free(kPoolCHigh), 20) << "never the upper half";
    }
}

}  // namespace
}  // namespace tallowmere_test
