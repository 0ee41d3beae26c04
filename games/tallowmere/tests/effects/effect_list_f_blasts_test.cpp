// List F's blast, score figure and chain: the blast's triggers, countdown,
// sparks and burst; the figure's award with and without cheat 0; the chain's
// pieces, their trailing gaps, their sound and every break order.
#include <algorithm>
#include <cstdlib>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/tests/effects/effects_fixture.h"
#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere {
namespace {

using ListFBlasts = EffectsTest;

// Builds the blast by hand instead of through a spawner. The allocator's result in A1 is used
// without a test, so the list must have a free slot. Byte 54 selects the trigger the blast listens
// to and also the height of its sparks.
uint32_t blast(uint8_t which) {
    obj_alloc_f();
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, 140);
    obj_set_w(o, obj::x_pixel, 150), obj_set_w(o, obj::y_pixel, 20), obj_set_w(o, obj::z_pixel, 30);
    obj_set_b(o, 54, which);
    return o;
}

// The sound codes queued since the ring was emptied.
std::vector<int> sounds() {
    std::vector<int> out;
    // This is a reference to the ring's own index, so reading consumes the codes: a second call
    // returns only what was queued in between. Entries are two bytes, hence the step of 2, and the
    // mask wraps the index at the end of the ring.
    uint8_t& read = a5_b(kSoundRing.read_index);
    while (read != a5_b(kSoundRing.write_index)) {
        const uint16_t cell = static_cast<uint16_t>(kSoundRing.entries + read);
        out.push_back(a5_rw(cell));
        a5_ww(cell, kFreeEntry);
        read = static_cast<uint8_t>((read + 2) & kRingIndexMask);
    }
    return out;
}

TEST_F(ListFBlasts, ABlastWaitsForItsTriggerThenSparksBurstsAndEnds) {
    a5_wb(kPlayByte, 1);  // in play: the sound ring takes codes
    for (uint8_t which : {0, 1}) {
        SCOPED_TRACE(int{which});
        pools_init();
        sound_ring_reset();
        // A trigger set before the blast is made is lost: its set-up clears both.
        g_blast_triggers[0] = g_blast_triggers[1] = 1;
        const uint32_t b = blast(which);
        frame_f();
        EXPECT_EQ(g_blast_triggers[0], 0);
        EXPECT_EQ(g_blast_triggers[1], 0);
        // The blast waits in routine 2 for as long as no trigger comes, and is drawn meanwhile.
        for (int f = 0; f < 5; ++f) frame_f();
        EXPECT_EQ(obj_b(b, obj::routine), 2);
        EXPECT_EQ(drawn(3), 1);
        // The other trigger does nothing; its own starts the burst.
        g_blast_triggers[which != 0 ? 0 : 1] = 1;
        frame_f();
        EXPECT_EQ(obj_b(b, obj::routine), 2);
        g_blast_triggers[which != 0 ? 1 : 0] = 1;
        frame_f();
        EXPECT_EQ(obj_b(b, obj::routine), 4);
        // The trigger frame only loads the countdown with 7 and queues the sound; counting starts
        // in the next frame.
        EXPECT_EQ(obj_w(b, 100), 7);
        EXPECT_EQ(sounds(), std::vector<int>{86});
        // Counts 6, 5 (three sparks), 4, 3 (the burst), 2, 1 (gone); what each
        // frame made, as it was made.
        struct Made {
            int x, y, z, mask, parameter, direction;
        };
        // A known random word makes the sparks' X values computable further down.
        a5_ww(kRandom1C, 0x0003);
        std::vector<std::vector<Made>> sparks, bursts;
        for (int f = 0; f < 6 && obj_b(b, obj::active) != 0; ++f) {
            // Objects are new when their address was not live before the frame. This has to be
            // noted frame by frame, because sparks and particles move and may be gone by the end.
            const std::vector<uint32_t> s0 = live_f(24), p0 = live_f(4);
            frame_f();
            sparks.push_back({}), bursts.push_back({});
            for (uint32_t s : live_f(24))
                if (std::find(s0.begin(), s0.end(), s) == s0.end())
                    sparks.back().push_back({obj_ws(s, 96), obj_ws(s, 98), obj_ws(s, 100), obj_w(s, 72), obj_b(s, 54), 0});
            for (uint32_t p : live_f(4))
                if (std::find(p0.begin(), p0.end(), p) == p0.end())
                    bursts.back().push_back({x_of(p), y_of(p), z_of(p), 0, obj_b(p, 54), obj_b(p, obj::direction)});
        }
        ASSERT_EQ(sparks.size(), 6u);
        EXPECT_EQ(obj_b(b, obj::active), 0);
        for (int f = 0; f < 6; ++f) {
            // Index 1 is the frame that counts to 5 and index 3 the one that counts to 3; the
            // other frames must make nothing.
            EXPECT_EQ(sparks[f].size(), f == 1 ? 3u : 0u) << f;
            EXPECT_EQ(bursts[f].size(), f == 3 ? 9u : 0u) << f;
        }
        // The sparks: X + 8, -12, -28 plus the random word's low 4 bits (3,
        // then stepped by 17273 a draw), Y + 52 (64 for the second trigger's
        // blast), depth - 1, mask 31.
        std::vector<int> xs;
        for (const Made& s : sparks[1]) {
            xs.push_back(s.x);
            EXPECT_EQ(s.y, 20 + (which != 0 ? 64 : 52));
            EXPECT_EQ(s.z, 29);
            EXPECT_EQ(s.mask, 31);
            EXPECT_LE(s.parameter, 3);
        }
        std::sort(xs.begin(), xs.end());
        // Since 17273 & 15 is 9, the three draws give 3, 12 and 5. The sorted X values are
        // therefore 150 - 28 + 5 = 127, 150 - 12 + 12 = 150 and 150 + 8 + 3 = 161.
        const int r1 = 3, r2 = (3 + 17273) & 15, r3 = (3 + 2 * 17273) & 15;
        EXPECT_EQ(xs, (std::vector<int>{150 - 28 + r3, 150 - 12 + r2, 150 + 8 + r1}));
        for (const Made& p : bursts[3]) {
            const int dx = p.x - 150, dy = p.y - 20;
            EXPECT_TRUE(dx != 0 && std::abs(dx) <= 32 && dx % 4 == 0) << dx;
            EXPECT_TRUE(dy >= 16 && dy <= 64) << dy;
            EXPECT_EQ(p.z, 30);
            // The masks leave the random low bits open: any direction from 24 to 31 and any
            // parameter from 12 to 15 passes.
            EXPECT_EQ(p.direction & 0xF8, 24);
            EXPECT_EQ(p.parameter & 0xFC, 12);
        }
    }
}

TEST_F(ListFBlasts, AChainListMakesOnePiecePerByteLinkedToThePieceBefore) {
    struct Case {
        int list;
        int free;
        std::vector<int> pieces;
    } cases[] = {
        {0, 50, {2, 7, 8, 13}}, {1, 50, {8, 7, 18, 14, 12, 14, 19}}, {2, 50, {19, 14, 11, 0, 24, 0}},
        {3, 50, {14, 24, 6}},   {4, 50, {18, 7, 8, 12, 14, 15, 8}},  {5, 50, {7, 10}},
        {1, 3, {8, 7, 18}},     {3, 1, {14}},                        {6, 50, {14, 23}},
        {19, 50, {25}},         {20, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " free " << c.free);
        pools_init();
        // A short list cuts the chain off at its end: list 1 has seven pieces, but with 3 free
        // slots only 8, 7 and 18 are made.
        fill(obj_alloc_f, free_f, c.free);
        // The chain spawner takes X in D0, height in D1, the list number in D2 and the pieces'
        // acceleration in D3. D2 must come back unchanged.
        M68kRegs.D0 = 160, M68kRegs.D1 = 40, M68kRegs.D2 = c.list, M68kRegs.D3 = 64;
        spawn_f_type240_chain();
        EXPECT_EQ(M68kRegs.D2, c.list);
        std::vector<uint32_t> made = live_f(240);
        // Byte 100 holds a piece's place in the chain, counted from 0. Sorting by it means the
        // checks do not depend on which slots the allocator handed out.
        std::sort(made.begin(), made.end(), [](uint32_t a, uint32_t b) { return obj_b(a, 100) < obj_b(b, 100); });
        ASSERT_EQ(made.size(), c.pieces.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(obj_b(made[i], 54), c.pieces[i]);
            EXPECT_EQ(obj_b(made[i], 100), i);
            EXPECT_EQ(x_of(made[i]), 160);
            EXPECT_EQ(y_of(made[i]), 40);
            EXPECT_EQ(obj_ws(made[i], obj::ax), 64);
            // Every piece but the first keeps the address of its predecessor in the long at 96;
            // the first has none to follow.
            if (i != 0) {
                EXPECT_EQ(obj_l(made[i], 96), made[i - 1]);
            }
        }
    }
}

TEST_F(ListFBlasts, AHeldChainGrowsItsGapsAndSoundsAfterTenFrames) {
    a5_wb(kPlayByte, 1);
    sound_ring_reset();
    a5_wb(kChainBreakOrder, 0);
    M68kRegs.D0 = 160, M68kRegs.D1 = 40, M68kRegs.D2 = 0, M68kRegs.D3 = 256;
    spawn_f_type240_chain();
    std::vector<uint32_t> made = live_f(240);
    std::sort(made.begin(), made.end(), [](uint32_t a, uint32_t b) { return obj_b(a, 100) < obj_b(b, 100); });
    ASSERT_EQ(made.size(), 4u);
    for (int f = 1; f <= 20; ++f) {
        frame_f();
        // Each piece trails the one before by vx / 256 pixels (the one before
        // as the runner last left it), vx growing by 256 a frame until it
        // passes 4096 (17 frames: 4352).
        const int gap = std::min(f, 17);
        EXPECT_EQ(x_of(made[0]), 160) << f;
        EXPECT_EQ(x_of(made[1]) - x_of(made[0]), gap) << f;
        for (size_t i = 1; i < made.size(); ++i) EXPECT_EQ(obj_ws(made[i], obj::vx), 256 * gap) << f << " " << i;
        // Each of the four pieces queues code 114 for itself in frame 10. The call empties the
        // ring in every frame, so a sound in any other frame shows up there.
        EXPECT_EQ(sounds(), f == 10 ? std::vector<int>(4, 114) : std::vector<int>{}) << f;
        EXPECT_EQ(drawn(3), 4);
    }
}

TEST_F(ListFBlasts, EveryBreakOrderSendsThePiecesTheirWay) {
    struct Case {
        uint8_t order;
        int vx_min, vx_max, vy_min, vy_max;
    } cases[] = {
        {1, -511, 511, 1024, 2047}, {2, -2047, -1024, -511, 511}, {3, 1024, 2047, -511, 511},
    };
    // Order 1 sends the pieces up, 2 toward lower X and 3 toward higher X. The main speed is 1024
    // to 2047 and the other component stays within 511 either way.
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.order});
        pools_init();
        // The order byte is held at 0 for one frame, so the pieces are set up as a hanging chain
        // before they are told to break.
        a5_wb(kChainBreakOrder, 0);
        M68kRegs.D0 = 160, M68kRegs.D1 = 40, M68kRegs.D2 = 1, M68kRegs.D3 = 64;
        spawn_f_type240_chain();
        frame_f();
        a5_wb(kChainBreakOrder, c.order);
        a5_ww(kRandom16, 0x1357), a5_ww(kRandom1C, 0x2468);
        frame_f();
        for (uint32_t p : live_f(240)) {
            EXPECT_EQ(obj_b(p, obj::routine), 4);
            EXPECT_EQ(obj_b(p, obj::sub_state3), 2);
            // The acceleration from D3 has to be cleared, otherwise it would go on changing the
            // speed the break has just given.
            EXPECT_EQ(obj_ws(p, obj::ax), 0);
            EXPECT_EQ(obj_ws(p, obj::ay), 0);
            EXPECT_GE(obj_ws(p, obj::vx), c.vx_min);
            EXPECT_LE(obj_ws(p, obj::vx), c.vx_max);
            EXPECT_GE(obj_ws(p, obj::vy), c.vy_min);
            EXPECT_LE(obj_ws(p, obj::vy), c.vy_max);
        }
        // They fly until they leave the screen.
        int frames = 0;
        while (free_f() != 50 && frames < 400) frame_f(), ++frames;
        EXPECT_LT(frames, 400);
    }
}

TEST_F(ListFBlasts, BreakOrderFourMakesEveryPieceAFallingJitter) {
    a5_wb(kChainBreakOrder, 0);
    M68kRegs.D0 = 160, M68kRegs.D1 = 40, M68kRegs.D2 = 5, M68kRegs.D3 = 64;
    spawn_f_type240_chain();
    frame_f();
    a5_wb(kChainBreakOrder, 4);
    frame_f();
    // The pieces turn into type 160, so they are looked up under the new type; list 5 has two of
    // them.
    const std::vector<uint32_t> jitters = live_f(160);
    ASSERT_EQ(jitters.size(), 2u);
    for (uint32_t j : jitters) {
        // A long read covers the routine and the three bytes after it, so the new type starts from
        // its first state with nothing left of the chain's.
        EXPECT_EQ(obj_l(j, obj::routine), 0u);
        EXPECT_EQ(obj_b(j, 54), 1);
        EXPECT_EQ(obj_w(j, 72), 15);
        EXPECT_EQ(obj_l(j, obj::vx), 0u);
        EXPECT_EQ(obj_ws(j, obj::ay), -32);
    }
    int frames = 0;
    while (free_f() != 50 && frames < 200) frame_f(), ++frames;
    EXPECT_LT(frames, 200);
}

TEST_F(ListFBlasts, APieceWhoseLinkNamesNoListFSlotStaysWhereItIs) {
    a5_wb(kChainBreakOrder, 0);
    // An acceleration of 256 opens a gap of one pixel in the first frame. A piece that followed
    // its link would leave X 160 at once.
    M68kRegs.D0 = 160, M68kRegs.D1 = 40, M68kRegs.D2 = 5, M68kRegs.D3 = 256;
    spawn_f_type240_chain();
    std::vector<uint32_t> made = live_f(240);
    std::sort(made.begin(), made.end(), [](uint32_t a, uint32_t b) { return obj_b(a, 100) < obj_b(b, 100); });
    ASSERT_EQ(made.size(), 2u);
    // The three links are a slot of the wrong list, an address inside a list F slot but not at its
    // start, and zero. All must be refused before anything is read through them for the position.
    for (uint32_t link : {a5_address(kListESlots), a5_address(kListFSlots) + 5, 0u}) {
        obj_set_l(made[1], 96, link);
        frame_f();
        EXPECT_EQ(x_of(made[1]), 160) << link;
    }
}

// The score figure needs the shell's system data for cheat 0.
class ScoreFigure : public tallowmere_test::RecordsTest {
protected:
    using RecordsTest::set_cheat;
};

TEST_F(ScoreFigure, TheFigureQueuesItsAwardForThePlayerWhoEarnedItAndRises) {
    struct Case {
        uint8_t figure;
        uint16_t maker_result;
        bool cheat;
        int award;
    } cases[] = {
        {0, 0x0035, false, 18},         {1, 0x0130, false, 0x100 | 28}, {0, 0x0234, true, 0x200 | (18 + 96)},
        {1, 0x03FF, true, 0x300 | (28 + 96)}, {2, 0x0100, false, -1},
    };
    m68k_load_a5();
    // The award's high byte is that of the maker's hit result, which names the player. The low
    // byte is 18 for figure 0 and 28 for figure 1, plus 96 with the cheat: 0x0234 gives 0x200 |
    // 114. Figure 2 queues nothing, written here as -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "figure " << int{c.figure} << " cheat " << c.cheat);
        set_cheat(26, 1, c.cheat ? 1 : 0);
        obj_pool_init_f();
        // With the ring reset for each case, a write index of 2 means exactly one two-byte award.
        score_award_queue_reset();
        a5_wb(kPlayByte, 1);
        a5_ww(kCameraX, 0), a5_ww(kCameraY, 0);
        const uint32_t maker = a5_address(kListCSlots);
        obj_set_w(maker, obj::hit_result, c.maker_result);
        M68kRegs.D0 = 150, M68kRegs.D1 = 40, M68kRegs.D2 = 30, M68kRegs.D3 = c.figure, M68kRegs.A0 = maker;
        spawn_f_type176();
        ASSERT_TRUE(m68k_cc());
        const uint32_t f = M68kRegs.A1;
        EXPECT_EQ(obj_w(f, obj::hit_result), c.maker_result);
        objects_f_run();
        const uint8_t write = a5_b(kAwardRing.write_index);
        if (c.award < 0) {
            EXPECT_EQ(write, 0);
        } else {
            ASSERT_EQ(write, 2);
            EXPECT_EQ(a5_rw(kAwardRing.entries), c.award);
        }
        // The first run above queued the award and left the height at 40; the rise of one pixel a
        // frame begins with the second run.
        for (int n = 1; n <= 3 && obj_b(f, obj::active) != 0; ++n) {
            objects_f_run();
            EXPECT_EQ(obj_ws(f, obj::y_pixel), 40 + n);
        }
        int frames = 0;
        while (obj_b(f, obj::active) != 0 && frames < 100) objects_f_run(), ++frames;
        // The word at 0x111A is back at 50, the count of list F with every slot free, so the
        // figure has released its own.
        EXPECT_EQ(a5_rw(0x1100 + 2 * 13), 50);
    }
}

}  // namespace
}  // namespace tallowmere
