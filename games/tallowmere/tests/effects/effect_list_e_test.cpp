// List E's own effects: the spout's rise and ring, the particle table's rows,
// the mirror-change mask, the hit flash's and the burst's palettes, the
// spark's throw, the shard's tables and the trail's place behind a blade.
#include <algorithm>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/tests/effects/effects_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere {
namespace {

using ListEEffects = EffectsTest;

// An object the spout is made at: X 200, depth 30 (a list-A slot).
uint32_t marker_object() {
    const uint32_t a = a5_address(kListASlots);
    obj_set_w(a, obj::x_pixel, 200);
    // The height differs from the 0 expected at the spout, so a spawner that copied it along with
    // X and depth would be caught.
    obj_set_w(a, obj::y_pixel, 77);
    obj_set_w(a, obj::z_pixel, 30);
    return a;
}

TEST_F(ListEEffects, TheSpoutRisesFortyEightFramesAndRingsEightParticlesInItsFortyNinth) {
    const uint32_t spout = spawn(spawn_e_type0, 0, 0, 0, 0, 0, marker_object());
    ASSERT_NE(spout, 0u);
    EXPECT_EQ(x_of(spout), 200);
    EXPECT_EQ(y_of(spout), 0);
    EXPECT_EQ(z_of(spout), 30);
    int frames = 0;
    int thrown = 0;
    // The type is tested as well as the active byte, because a freed slot may be taken by another
    // effect. The limit of 100 keeps a spout that does not end from hanging the test.
    while (obj_b(spout, obj::active) != 0 && obj_w(spout, obj::type) == 0 && frames < 100) {
        ++frames;
        frame_e();
        // After 48 frames the speed is exactly 0 with -16 still being added, so frame 49 is the
        // first in which it would turn negative. That is the frame in which the spout ends.
        if (frames == 48) {
            EXPECT_EQ(obj_ws(spout, obj::vy), 0);  // still rising at 0
            EXPECT_EQ(obj_ws(spout, obj::ay), -16);
        }
        // Byte 54 tells the two kinds of particle apart: 0 for those thrown during the rise, 1 for
        // the ring. A particle is counted again in each frame it lives, so the total is only
        // checked for being above zero.
        for (uint32_t p : live_e(4))
            if (obj_b(p, 54) == 0) thrown += obj_b(p, obj::direction) == 16 ? 1 : 0;
    }
    EXPECT_EQ(frames, 49);
    EXPECT_GT(thrown, 0);
    std::vector<int> ring;
    for (uint32_t p : live_e(4))
        if (obj_b(p, 54) == 1) ring.push_back(obj_b(p, obj::direction));
    // Slot order says nothing about direction, hence the sort. On the circle of 32 directions, 28
    // to 31 and 0 to 3 are eight neighbours around 0, which is straight up.
    std::sort(ring.begin(), ring.end());
    EXPECT_EQ(ring, (std::vector<int>{0, 1, 2, 3, 28, 29, 30, 31}));
}

TEST_F(ListEEffects, TheRingStopsAtTheFirstParticleThatFindsNoSlot) {
    for (int free : {0, 1, 5, 8, 12}) {
        SCOPED_TRACE(free);
        pools_init();
        const uint32_t spout = spawn(spawn_e_type0, 0, 0, 0, 0, 0, marker_object());
        // The spout must have its slot before the list is filled, since with no free slots it
        // could not be made at all.
        fill(obj_alloc_e, free_e, free);
        // Setting the routine directly skips the 48 frames of rise and makes the next frame the
        // ring's.
        obj_set_b(spout, obj::routine, 4);
        frame_e();
        const int made = std::min(free, 8);
        EXPECT_EQ(static_cast<int>(live_e(4).size()), made);
        EXPECT_EQ(obj_b(spout, obj::active), 0);
        // The spout's own slot comes back in the same frame, hence the + 1. With 5 free, five
        // particles are made and 1 slot is left; with 12 free, eight are made and 5 are left.
        EXPECT_EQ(free_e(), free - made + 1);
    }
}

TEST_F(ListEEffects, ParticleRowsGiveTheirSpeedSequenceFallAndMask) {
    struct Row {
        int speed, sequence, ay, mask;
    };
    // Motion tables 0, 6-11 of set A move 0, 128, 204, 256, 512, 768, 1024.
    const Row kRows[kParticleRows] = {
        {0, 8, -8, 0},     {204, 8, -8, 0},   {512, 0, -16, 0},  {204, 16, -24, 0}, {256, 16, -24, 0},
        {512, 16, -24, 0}, {768, 16, -16, 0}, {256, 20, -8, 3},  {512, 20, -16, 3}, {768, 20, -20, 3},
        {512, 21, -24, 3}, {768, 21, -16, 3}, {1024, 21, -20, 3}, {768, 22, -24, 3}, {1024, 22, -16, 3},
        {128, 20, -8, 3},  {204, 20, -8, 3},  {256, 20, -8, 3},  {128, 21, -8, 3},  {204, 21, -8, 3},
        {256, 21, -8, 3},  {204, 22, -8, 3},  {256, 22, -8, 3},
    };
    const uint32_t table = effect_anim_table(kAnimParticle);
    for (int row = 0; row < kParticleRows; ++row) {
        // Direction 0 throws straight up, 8 toward +X (32 + 8: the byte is masked).
        for (int direction : {0, 40}) {
            SCOPED_TRACE(testing::Message() << "row " << row << " direction " << direction);
            pools_init();
            const uint32_t p = spawn(spawn_e_type4, 100, 60, 20, direction, row);
            ASSERT_NE(p, 0u);
            frame_e();
            const Row& r = kRows[row];
            const bool up = direction == 0;
            EXPECT_EQ(obj_ws(p, obj::vx), up ? 0 : r.speed);
            EXPECT_EQ(obj_ws(p, obj::vz), 0);
            // Row 1 thrown up gives 204 - 8 = 196; thrown sideways it has vx 204 and only the
            // fall, -8, in vy.
            EXPECT_EQ(obj_ws(p, obj::vy), (up ? r.speed : 0) + r.ay);  // one move: vy += ay
            EXPECT_EQ(obj_ws(p, obj::ay), r.ay);
            EXPECT_EQ(obj_b(p, 96), r.mask);
            EXPECT_EQ(obj_b(p, obj::draw_flags), 2);
            EXPECT_EQ(obj_l(p, obj::frame), frame_of_sequence(table, r.sequence));
            if (r.speed == 0) {
                EXPECT_EQ(x_of(p), 100);  // row 0 never moves sideways
            }
        }
    }
}

TEST_F(ListEEffects, AParticleEndsWithItsSequenceOrBelowTheFloor) {
    // Row 0 from height 60 lives out its sequence; from height 0 it is gone
    // in its first frame (its fall takes it below 0).
    for (int height : {60, 0}) {
        SCOPED_TRACE(height);
        pools_init();
        const uint32_t p = spawn(spawn_e_type4, 100, height, 20, 0, 0);
        frame_e();
        EXPECT_EQ(obj_b(p, obj::active), height != 0 ? 1 : 0);
        int frames = 1;
        while (obj_b(p, obj::active) != 0 && frames < 200) frame_e(), ++frames;
        EXPECT_LT(frames, 200);
        // All 32 slots of list E are free again, so the particle returned its slot and left
        // nothing else behind.
        EXPECT_EQ(free_e(), 32);
    }
}

TEST_F(ListEEffects, TheMirrorMaskPacesTheRandomFlips) {
    // Mask 0 reads the flip word A5+0x8F22 every frame, mask 3 only on frames
    // whose counter is a multiple of 4.
    struct Case {
        int row;
        std::vector<int> reads;  // frames 0-7
    } cases[] = {{1, {1, 1, 1, 1, 1, 1, 1, 1}}, {7, {1, 0, 0, 0, 1, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        pools_init();
        // Starting the counter at 0 lines the frames up with the mask: for mask 3, frames 0 and 4
        // are the ones with counter & 3 equal to 0.
        a5_ww(kModeFrames, 0);
        const uint32_t p = spawn(spawn_e_type4, 100, 200, 20, 0, c.row);
        std::vector<int> reads;
        // A particle that ended early would leave fewer than eight entries, and the comparison
        // after the loop would fail on the length.
        for (int f = 0; f < 8 && obj_b(p, obj::active) != 0; ++f) {
            const uint16_t before = a5_rw(kRandom22);
            frame_e();
            // Reading the flip word also steps it, so a changed value is the sign that the
            // particle drew from it in this frame.
            reads.push_back(a5_rw(kRandom22) != before ? 1 : 0);
            if (reads.back() != 0) {
                // The flip comes from the value before the step, cut to bits 0x60: a word of
                // 0x1234 gives 0x20.
                EXPECT_EQ(obj_b(p, obj::flip), before & 0x60);
            }
        }
        EXPECT_EQ(reads, c.reads);
    }
}

TEST_F(ListEEffects, TheHitFlashAndTheBurstChooseTheirPalettes) {
    struct Case {
        M68kRoutine spawner;
        int parameter;
        int draw_flags, palette;
    } cases[] = {
        {spawn_e_type12, 0x33, 1, 0x33},  // the hit flash in the palette it was given
        {spawn_e_type20, 0, 0, 0},        // the burst in its frames' palette
        {spawn_e_type20, 5, 1, 7},        // a burst with a variant in palette 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        pools_init();
        // The hit flash takes its depth from D3 and its palette from D4.
        const bool flash = c.spawner == spawn_e_type12;
        // The spawn arguments after the routine are D0 to D4 and then A0. A burst takes its depth
        // from D2 and its variant from D3, so the flash needs its 20 one place further on.
        const uint32_t o = spawn(c.spawner, 100, 40, flash ? 0 : 20, flash ? 20 : c.parameter, c.parameter);
        ASSERT_NE(o, 0u);
        EXPECT_EQ(z_of(o), 20);
        frame_e();
        // Flag 1 goes with a palette held in the object, 0 with the palette of the frames. That is
        // why the burst without a variant expects 0 for both.
        EXPECT_EQ(obj_b(o, obj::draw_flags), c.draw_flags);
        EXPECT_EQ(obj_b(o, obj::palette), c.palette);
        EXPECT_EQ(drawn(3), 1);
        int frames = 1;
        while (obj_b(o, obj::active) != 0 && frames < 100) frame_e(), ++frames;
        EXPECT_EQ(free_e(), 32);
    }
}

TEST_F(ListEEffects, TheBurstsSequenceCallsItsRoutine) {
    // The counter is compared with its value before the spawn, so calls made by earlier tests do
    // not matter.
    const uint32_t calls = burst_anim_calls();
    spawn(spawn_e_type20, 100, 40, 20, 0);
    // Thirty frames outlast the whole sequence, as the full free count at the end confirms; the
    // routine must have been called exactly once by then.
    for (int f = 0; f < 30; ++f) frame_e();
    EXPECT_EQ(burst_anim_calls(), calls + 1);
    EXPECT_EQ(free_e(), 32);
}

TEST_F(ListEEffects, TheSparkIsThrownByItsRandomWordsAndFallsAtSixteen) {
    struct Case {
        uint16_t r16, r18, r1a;
        int vx, vy;
    } cases[] = {
        {0x1234, 0x0100, 0, 0x234, 0x100 + 256 - 16},
        {0xFFFF, 0xFFFF, 1, -0x3FF, 0x3FF + 256 - 16},
        {0, 0, 3, 0, 256 - 16},
    };
    // The sideways speed is the low ten bits of the first word, 0x1234 giving 0x234, and is
    // negated in the case whose third word is 1. The upward speed is the low ten bits of the
    // second word plus 256, less the first frame's fall of 16: 0x0100 gives 256 + 256 - 16 = 496.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r16);
        pools_init();
        a5_ww(kRandom16, c.r16), a5_ww(kRandom18, c.r18), a5_ww(kRandom1A, c.r1a);
        const uint32_t s = spawn(spawn_e_type16, 100, 100, 20, 2);
        frame_e();
        EXPECT_EQ(obj_ws(s, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(s, obj::vy), c.vy);
        EXPECT_EQ(obj_b(s, obj::draw_flags), 2);
        // The spark's parameter, 2 here, is the number of its sequence.
        EXPECT_EQ(obj_l(s, obj::frame), frame_of_sequence(effect_anim_table(kAnimSpark), 2));
        // Not animated: the frame stays until it falls below the floor.
        const uint32_t frame = obj_l(s, obj::frame);
        int frames = 1;
        // The frame is compared before each run, while the object is known to be active; after the
        // last run the slot is free and its contents no longer count.
        while (obj_b(s, obj::active) != 0 && frames < 300) {
            EXPECT_EQ(obj_l(s, obj::frame), frame);
            frame_e(), ++frames;
        }
        EXPECT_EQ(free_e(), 32);
    }
}

TEST_F(ListEEffects, TheShardTakesItsDirectionSpeedAndTableFromItsRandomWords) {
    struct Case {
        uint8_t parameter;
        uint16_t r16, r18, r1a;
        int direction, motion, table;
    } cases[] = {
        {0x00, 0, 0, 0, 4, 6, 0},          {0x00, 4, 15, 3, 8, 10, 3},
        {0x80, 4, 12, 1, 28, 9, 1},        {0x83, 0x13, 0x29, 0x22, 27, 8, 14},
        {0x02, 0xFFFF, 0xFFFF, 0xFFFF, 5, 10, 11},
    };
    // The table is four times the parameter's low bits plus the low two bits of the third word:
    // 0x83 with 0x22 gives 4 * 3 + 2 = 14, and 0x02 with 0xFFFF gives 4 * 2 + 3 = 11. Parameters
    // with the top bit set throw to the other side of straight up, at directions 28 and 27 instead
    // of 4 to 8.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "parameter " << int{c.parameter} << " r16 " << c.r16);
        pools_init();
        a5_ww(kRandom16, c.r16), a5_ww(kRandom18, c.r18), a5_ww(kRandom1A, c.r1a);
        const uint32_t s = spawn(spawn_e_type24, 100, 100, 20, c.parameter);
        frame_e();
        EXPECT_EQ(obj_b(s, obj::direction), c.direction);
        EXPECT_EQ(obj_l(s, obj::motion_table), m68k_address(kMotionSetA[static_cast<size_t>(c.motion)]));
        // The expected speeds are read from the motion table itself, so this checks the choice of
        // table and direction and not the numbers stored there.
        const MotionEntry& e = kMotionSetA[static_cast<size_t>(c.motion)][c.direction];
        EXPECT_EQ(obj_ws(s, obj::vx), e.first);
        EXPECT_EQ(obj_ws(s, obj::vy), e.second);  // the second component upward, no fall
        EXPECT_EQ(obj_ws(s, obj::vz), 0);
        EXPECT_EQ(obj_ws(s, obj::ay), 0);
        EXPECT_EQ(obj_l(s, obj::frame), frame_of_sequence(effect_anim_table(kAnimShard0 + c.table), 0));
    }
}

TEST_F(ListEEffects, TheTrailFlickersInTheSixteenPixelsBehindTheBlade) {
    struct Case {
        uint8_t flip;
        uint16_t r16;
        int offset;
    } cases[] = {{0, 0, -16}, {0, 15, -1}, {0, 0x1237, -9}, {0x20, 0, 0}, {0x20, 15, 15}, {0x20, 0x10, 0}};
    const uint32_t blade = a5_address(kPlayerAttackSlots);
    // The offset is the random word's low four bits, less 16 when the blade is not flipped: 0x1237
    // gives 7 - 16 = -9. With flip 0x20 the trail lies on the other side, 0 to 15 pixels toward
    // +X, and 0x10 counts as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip " << int{c.flip} << " random " << c.r16);
        pools_init();
        obj_set_b(blade, obj::flip, c.flip);
        // The high byte of the signal word picks the trail's sequence, so 0x0305 must show
        // sequence 3.
        obj_set_w(blade, obj::anim_signal, 0x0305);
        // D3 carries two bytes: the low one, 0x01, becomes the draw flags and the high one, 0x0A,
        // the palette.
        const uint32_t t = spawn(spawn_e_type36, 150, 40, 20, 0x0A01, 0, blade);
        EXPECT_EQ(obj_b(t, obj::draw_flags), 0x01);
        EXPECT_EQ(obj_b(t, obj::palette), 0x0A);
        EXPECT_EQ(obj_b(t, obj::flip), c.flip);
        // The word is set after the spawn because the trail takes its offset when it runs, not
        // when it is made.
        a5_ww(kRandom16, c.r16);
        frame_e();
        EXPECT_EQ(x_of(t), 150 + c.offset);
        EXPECT_EQ(obj_l(t, obj::frame), frame_of_sequence(effect_anim_table(kAnimTrail), 3));
    }
}

TEST_F(ListEEffects, DamagedBytesAreHeldToTheTablesAndUnknownRoutinesFree) {
    // A particle row past 22 is row 0; a hit-spark variant past 3 its low two bits.
    for (int row : {23, 200}) {
        pools_init();
        // Direction 8 would turn any row's speed into vx. Only row 0 has speed 0, so vx 0 with vy
        // -8 and sequence 8 identifies it.
        const uint32_t p = spawn(spawn_e_type4, 100, 60, 20, 8, row);
        frame_e();
        EXPECT_EQ(obj_ws(p, obj::vx), 0) << row;
        EXPECT_EQ(obj_ws(p, obj::vy), -8) << row;
        EXPECT_EQ(obj_l(p, obj::frame), frame_of_sequence(effect_anim_table(kAnimParticle), 8)) << row;
    }
    pools_init();
    // Variant 6 is held to 6 & 3 = 2, whose sequence is 4.
    const uint32_t s = spawn(spawn_e_type32, 100, 40, 20, 6);
    frame_e();
    EXPECT_EQ(obj_l(s, obj::frame), frame_of_sequence(effect_anim_table(kAnimHitSpark), 4));
    // A routine no state names frees the object into its own list.
    struct Case {
        bool list_f;
        uint16_t type;
    } cases[] = {{false, 0},  {false, 4},   {false, 8},   {false, 12},  {false, 16},  {false, 20},
                 {false, 24}, {false, 32},  {false, 36},  {false, 40},  {true, 20},   {true, 24},
                 {true, 36},  {true, 112},  {true, 120},  {true, 124},  {true, 128},  {true, 140},
                 {true, 148}, {true, 160},  {true, 176},  {true, 192},  {true, 204},  {true, 208},
                 {true, 216}, {true, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.list_f ? "F " : "E ") << c.type);
        pools_init();
        c.list_f ? obj_alloc_f() : obj_alloc_e();
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, c.type);
        // Byte 52 tells which list the object belongs to, 1 for F and 0 for E. It has to agree
        // with the allocator used above, since the free count of that same list is checked below.
        obj_set_b(o, 52, c.list_f ? 1 : 0);
        // Routine 8 stands for the damaged state byte; each of these types must answer it by
        // giving up the object in a single frame.
        obj_set_b(o, obj::routine, 8);
        c.list_f ? frame_f() : frame_e();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(c.list_f ? free_f() : free_e(), c.list_f ? 50 : 32);
        EXPECT_TRUE(type_standin_log().empty());
    }
}

TEST_F(ListEEffects, AFullListMakesNothing) {
    fill(obj_alloc_e, free_e, 0);
    const M68kRoutine spawners[] = {spawn_e_type4, spawn_e_type12, spawn_e_type16, spawn_e_type20, spawn_e_type24};
    for (M68kRoutine s : spawners) {
        M68kRegs.A1 = 0x1234;
        EXPECT_EQ(spawn(s, 1, 2, 3, 4, 5), 0u);
        // Spawners report a full list through the carry flag, which a caller must test before it
        // uses A1.
        EXPECT_TRUE(m68k_cs());
    }
    // These two take their position or look from the object in A0, so they need a real one even
    // when nothing can be made.
    EXPECT_EQ(spawn(spawn_e_type0, 0, 0, 0, 0, 0, marker_object()), 0u);
    EXPECT_EQ(spawn(spawn_e_type36, 0, 0, 0, 0, 0, marker_object()), 0u);
    EXPECT_EQ(free_e(), 0);
}

}  // namespace
}  // namespace tallowmere
