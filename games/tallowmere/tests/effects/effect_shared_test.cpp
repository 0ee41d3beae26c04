// The effects of lists E and F: the jitter's tremble and moving centre, the
// hit spark's variants and its fall back to list F, the spinners' turns and
// their change into falling jitters of their own list.
#include <algorithm>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/player_effects.h"
#include "games/tallowmere/tests/effects/effects_fixture.h"

namespace tallowmere {
namespace {

using SharedEffects = EffectsTest;

// Runs the same cases through the list E and list F spawners, each stepped by its own list's
// runner, so both kinds of jitter must give the same offsets.
TEST_F(SharedEffects, AJitterTremblesAroundItsCentreByItsMask) {
    // Mask 15: from 8 left of to 7 right of the centre (and the same in
    // height); mask 0 stays on the centre.
    struct Case {
        uint16_t mask;
        // These are the random words for the x and y offsets. Each offset is the word ANDed with
        // the mask, less half of the mask's span: 0x1238 & 15 is 8, less 8 gives 0; 0xFFF3 & 15 is
        // 3, less 8 gives -5. With mask 31 the half is 16, so 31 gives 15 and 0 gives -16.
        uint16_t b, c;
        int dx, dy;
    } cases[] = {{15, 0, 0, -8, -8}, {15, 15, 7, 7, -1}, {15, 0x1238, 0xFFF3, 0, -5}, {0, 0xFFFF, 0xFFFF, 0, 0},
                 {31, 31, 0, 15, -16}};
    for (M68kRoutine spawner : {spawn_e_type8, spawn_f_type160}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mask " << c.mask << " b " << c.b);
            pools_init();
            const uint32_t j = spawn(spawner, 120, 50, 20, c.mask, 0);
            ASSERT_NE(j, 0u);
            // The words must be in place before the first frame, because a jitter is set up,
            // placed and drawn in that one frame. The first word supplies the flip bit, 0x40.
            a5_ww(kRandom1E, 0x0040), a5_ww(kRandom20, c.b), a5_ww(kRandom22, c.c);
            spawner == spawn_e_type8 ? frame_e() : frame_f();
            EXPECT_EQ(x_of(j), 120 + c.dx);
            EXPECT_EQ(y_of(j), 50 + c.dy);
            EXPECT_EQ(obj_b(j, obj::flip), 0x40);
            EXPECT_EQ(obj_b(j, obj::draw_flags), 2);
            EXPECT_EQ(drawn(3), 1);
        }
    }
}

// Mask 0 takes the tremble away, so the position read back is the moving centre itself.
TEST_F(SharedEffects, AJittersCentreMovesWithItsVelocityAndItEndsWithItsSequence) {
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        pools_init();
        const uint32_t j = spawn(spawn_e_type8, 120, 50, 20, 0, choice);
        obj_set_w(j, obj::vx, 512);  // 2 pixels a frame
        obj_set_w(j, obj::vy, 256);
        frame_e();
        EXPECT_EQ(obj_l(j, obj::frame), frame_of_sequence(effect_anim_table(kAnimParticle), choice != 0 ? 8 : 0));
        int frames = 1;
        // The count starts at 1 because the set-up frame above has already moved the centre once.
        // Positions are checked before each further frame, so the slot is not read after it is
        // freed. The limit of 100 stops a jitter that never ends from hanging the test.
        while (obj_b(j, obj::active) != 0 && frames < 100) {
            EXPECT_EQ(x_of(j), 120 + 2 * frames);
            EXPECT_EQ(y_of(j), 50 + frames);
            frame_e(), ++frames;
        }
        EXPECT_LT(frames, 100);
        EXPECT_EQ(free_e(), 32);
    }
}

TEST_F(SharedEffects, APlayersSparkleIsARisingJitterOfMaskFifteen) {
    // The rising sparkles of a player out of lives: Y velocity 1024, Y
    // acceleration -32, parameter 7.
    ASSERT_TRUE(player_sparkle(130, 10, 25, 1024, 7, -32));
    const std::vector<uint32_t> made = live_e(8);
    ASSERT_EQ(made.size(), 1u);
    const uint32_t j = made[0];
    EXPECT_EQ(x_of(j), 130);
    EXPECT_EQ(y_of(j), 10);
    EXPECT_EQ(z_of(j), 25);
    EXPECT_EQ(obj_w(j, 72), 15);
    EXPECT_EQ(obj_b(j, 54), 7);
    EXPECT_EQ(obj_ws(j, obj::vy), 1024);
    EXPECT_EQ(obj_ws(j, obj::ay), -32);
    a5_ww(kRandom20, 0), a5_ww(kRandom22, 0);
    // The word at 98 holds the centre already lowered by 8, half the span of mask 15. The
    // acceleration is applied before the move, so the velocity is 992 and adds 3 whole pixels: 10
    // - 8 + 3 = 5.
    frame_e();
    // The centre rises with the sparkle's velocity: 10 - 8 + 1024 / 256 (less the first fall).
    EXPECT_EQ(obj_ws(j, 98), 10 - 8 + (1024 - 32) / 256);
    // With list E full the sparkle reports failure although list F has room, unlike the hit spark,
    // which moves over to list F.
    fill(obj_alloc_e, free_e, 0);
    EXPECT_FALSE(player_sparkle(130, 10, 25, 1024, 7, -32));
}

TEST_F(SharedEffects, AHitSparkTakesListFWhenListEIsFull) {
    struct Case {
        M68kRoutine spawner;
        bool e_full, f_full;
        bool made;
        bool in_f;
    } cases[] = {
        {spawn_e_type32, false, false, true, false}, {spawn_e_type32, true, false, true, true},
        {spawn_e_type32, true, true, false, false},  {spawn_f_type44, false, false, true, true},
        {spawn_f_type44, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "E full " << c.e_full << " F full " << c.f_full);
        pools_init();
        if (c.e_full) fill(obj_alloc_e, free_e, 0);
        if (c.f_full) fill(obj_alloc_f, free_f, 0);
        // The counts are taken after the lists are filled, so a failed spawn can be shown to leave
        // both pools as they were.
        const uint16_t e_before = free_e(), f_before = free_f();
        const uint32_t s = spawn(c.spawner, 100, 40, 20, 2);
        ASSERT_EQ(s != 0, c.made);
        if (!c.made) {
            EXPECT_TRUE(m68k_cs());
            EXPECT_EQ(free_e(), e_before);
            EXPECT_EQ(free_f(), f_before);
            continue;
        }
        EXPECT_EQ(obj_w(s, obj::type), c.in_f ? 44 : 32);
        // The byte at 52 marks a spark that lives in list F; its type word differs too, 44 in
        // place of 32.
        EXPECT_EQ(obj_b(s, 52), c.in_f ? 1 : 0);
        // Run by its own list's runner, drawn on list 0, freed into its list.
        int frames = 0;
        while (obj_b(s, obj::active) != 0 && frames < 100) {
            c.in_f ? frame_f() : frame_e();
            ++frames;
            // The first frame only sets the spark up, so drawing is expected from the second frame
            // until the spark is freed.
            if (obj_b(s, obj::active) != 0 && frames > 1) {
                EXPECT_EQ(drawn(0), 1);
            }
        }
        EXPECT_LT(frames, 100);
        // The list that was not used must keep its earlier count, while the spark's own list must
        // be back to its full size, 32 for E or 50 for F.
        EXPECT_EQ(free_e(), c.in_f ? e_before : 32);
        EXPECT_EQ(free_f(), c.in_f ? 50 : f_before);
    }
}

TEST_F(SharedEffects, AHitSparksVariantChoosesItsSequence) {
    const int kSequences[4] = {0, 2, 4, 7};
    for (int variant = 0; variant < 4; ++variant) {
        pools_init();
        const uint32_t s = spawn(spawn_e_type32, 100, 40, 20, variant);
        frame_e();  // the set-up alone: not yet drawn
        EXPECT_EQ(drawn(0), 0);
        EXPECT_EQ(obj_l(s, obj::frame), frame_of_sequence(effect_anim_table(kAnimHitSpark), kSequences[variant]))
            << variant;
    }
}

TEST_F(SharedEffects, EightSpinnersTurnNineStepsDownThenFallAsJitters) {
    // The orb is a list G slot whose fields are written directly, without allocating it; the
    // spinners take their position and the byte at 54 from it.
    const uint32_t orb = a5_address(kListGSlots);
    obj_set_w(orb, obj::x_pixel, 200), obj_set_w(orb, obj::y_pixel, 60), obj_set_w(orb, obj::z_pixel, 40);
    obj_set_b(orb, 54, 3);
    std::vector<uint32_t> spinners;
    // D0 carries the starting direction and A0 the orb. Directions run from 0 to 31, so steps of 4
    // spread eight spinners evenly round the circle.
    for (int d = 0; d < 32; d += 4) spinners.push_back(spawn(spawn_e_type40, d, 0, 0, 0, 0, orb));
    for (size_t i = 0; i < spinners.size(); ++i) {
        EXPECT_EQ(obj_w(spinners[i], obj::type), 40);
        EXPECT_EQ(obj_b(spinners[i], obj::direction), 4 * i);
        EXPECT_EQ(obj_b(spinners[i], 54), 3);
        EXPECT_EQ(x_of(spinners[i]), 200);
    }
    // Turns in frames 5, 8, ..., 29; the ninth changes it.
    for (int f = 1; f <= 29; ++f) {
        frame_e();
        // Frame 5 gives 1 turn, frame 8 gives 2 and frame 29 gives 1 + 24 / 3 = 9. Each turn
        // lowers the direction by one, and the AND with 31 wraps it: the spinner that starts at 0
        // shows 31 after one turn and 23 after nine.
        const int turns = f < 5 ? 0 : 1 + (f - 5) / 3;
        for (size_t i = 0; i < spinners.size(); ++i) {
            const uint32_t s = spinners[i];
            ASSERT_EQ(obj_b(s, obj::active), 1);
            EXPECT_EQ(obj_b(s, obj::direction), (4 * i - turns) & 31) << "frame " << f << " spinner " << i;
            EXPECT_EQ(obj_w(s, obj::type), f < 29 ? 40 : 8) << "frame " << f;
        }
    }
    for (uint32_t s : spinners) {
        // The change reuses the same slot, so what the spinner left behind must be cleared:
        // routine 0 lets the slot begin as a new jitter, and the long reads each check two
        // neighbouring words at once.
        EXPECT_EQ(obj_l(s, obj::routine), 0u);
        EXPECT_EQ(obj_w(s, 72), 15);
        EXPECT_EQ(obj_ws(s, obj::ay), -16);
        EXPECT_EQ(obj_l(s, obj::vx), 0u);
        EXPECT_EQ(obj_l(s, obj::vz), 0u);
        EXPECT_EQ(obj_b(s, 54), 0);
    }
    int frames = 0;
    while (free_e() != 32 && frames < 200) frame_e(), ++frames;
    EXPECT_LT(frames, 200);
}

// In list F the spinner has type 216 and turns into type 160, where list E has 40 and 8. The
// change comes on the same frame, the 29th.
TEST_F(SharedEffects, ASpinnerMadeInListFBecomesAListFJitterAndIsFreedThere) {
    fill(obj_alloc_e, free_e, 0);
    const uint32_t orb = a5_address(kListGSlots);
    const uint32_t s = spawn(spawn_e_type40, 8, 0, 0, 0, 0, orb);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(obj_w(s, obj::type), 216);
    EXPECT_EQ(obj_b(s, 52), 1);
    for (int f = 0; f < 29; ++f) frame_f();
    EXPECT_EQ(obj_w(s, obj::type), 160);
    int frames = 0;
    while (obj_b(s, obj::active) != 0 && frames < 200) frame_f(), ++frames;
    EXPECT_EQ(free_f(), 50);
    // List E was filled beforehand, so a slot wrongly returned to it would show here as a count
    // above 0.
    EXPECT_EQ(free_e(), 0);
    // Both lists full: nothing.
    fill(obj_alloc_f, free_f, 0);
    EXPECT_EQ(spawn(spawn_e_type40, 8, 0, 0, 0, 0, orb), 0u);
}

// Direction 8 moves along x alone and direction 0 along height alone, so the two spinners check
// one component each. A spinner already moves in its set-up frame.
TEST_F(SharedEffects, ASpinnerFliesItsMotionTableWithTheSecondComponentUp) {
    const uint32_t orb = a5_address(kListGSlots);
    obj_set_w(orb, obj::x_pixel, 200), obj_set_w(orb, obj::y_pixel, 60);
    const uint32_t s = spawn(spawn_e_type40, 8, 0, 0, 0, 0, orb);
    frame_e();
    // Motion table 15 (2048, 8 pixels a frame) toward +X.
    EXPECT_EQ(x_of(s), 208);
    EXPECT_EQ(y_of(s), 60);
    // The second frame also moves the first spinner on, but only the new one is read: 2048 / 256 =
    // 8 pixels, from 60 to 68.
    const uint32_t up = spawn(spawn_e_type40, 0, 0, 0, 0, 0, orb);
    frame_e();
    EXPECT_EQ(x_of(up), 200);
    EXPECT_EQ(y_of(up), 68);
}

}  // namespace
}  // namespace tallowmere
