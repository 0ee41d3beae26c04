// The latching creature (list-A type 60) and its splash fragments (list-F
// type 40): the entry distance, the choice frame that runs twice, the
// contact test's bounds, the latch and hold with the vitality drain, the
// shake-off, the hits, and the fragments' flight, splash and full list.
#include <gtest/gtest.h>

#include "games/tallowmere/program/enemies/latching_creature.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using Creature = EnemiesTest;
using namespace creature;

// A creature acting at (x, height, depth): standing still with a long timer.
uint32_t standing_at(int16_t x, int16_t height, int16_t depth, uint8_t bits = 0) {
    const uint32_t o = EnemiesTest::spawn_a(kType, bits, x, depth);
    obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(height));
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, obj::sub_state, kCreatureStand);
    obj_set_b(o, obj::sub_state2, 2);
    obj_set_w(o, timer, 500);
    obj_set_w(o, obj::vitality, 1);
    obj_set_b(o, obj::hit_flags, 3);
    obj_set_w(o, obj::hitbox, kBodyBox);
    return o;
}
// Runs frames until the creature holds its player (at most 40).
void until_holding(uint32_t o) {
    int n = 0;
    while (obj_b(o, obj::sub_state2) != 4 && n < 40) EnemiesTest::frame(), ++n;
    ASSERT_EQ(obj_b(o, obj::sub_state), kCreatureLatch);
    ASSERT_EQ(obj_b(o, obj::sub_state2), 4);
}

// With +72 = 0 it enters at screen X 352 - (random & 31); it waits until
// X - camera X <= +72, a creature above the floor then drops.
TEST_F(Creature, ItWaitsForItsEntryDistance) {
    struct Case {
        uint16_t random, entry_set;
        int16_t x, height;
        uint8_t bits;
        int16_t entry;
        bool enters;
    } cases[] = {
        {0, 0, 352, 0, 0, 352, true},     {0, 0, 353, 0, 0, 352, false},  {31, 0, 321, 0, 0, 321, true},
        {31, 0, 322, 0, 0, 321, false},   {0x25, 0, 347, 0, 0, 347, true}, {0, 100, 100, 0, 0, 100, true},
        {0, 100, 101, 0, 0, 100, false},  {0, 100, 90, 40, 1, 100, true},  {0, 100, 90, 40, 0, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " random " << c.random);
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        a5_ww(kRandom16, c.random);
        const uint32_t o = spawn_a(kType, c.bits, c.x, 40);
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(c.height));
        obj_set_w(o, entry, c.entry_set);
        frame();
        EXPECT_EQ(obj_ws(o, entry), c.entry);
        EXPECT_EQ(obj_ws(o, obj::vitality), 1);
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), c.enters ? 2 : 0);
        if (c.enters && c.height != 0) {
            EXPECT_EQ(obj_b(o, obj::sub_state), kCreatureJump);
            EXPECT_EQ(obj_b(o, obj::sub_state2), 4);
            EXPECT_EQ(obj_ws(o, obj::ay), -16);
            EXPECT_EQ(obj_ws(o, obj::vz), (c.bits & 1) != 0 ? -64 : 0);
        }
    }
}

// A choice frame runs the acting routine again from its start: the chosen
// step, the contact test, the hit test and the drawing come twice.
TEST_F(Creature, AChoiceFrameRunsTheActingRoutineTwice) {
    player_in_play(0, 100, 40);
    const uint32_t o = standing_at(250, 0, 40);
    frame();
    EXPECT_EQ(draw_list3_count(), 1) << "a stand frame is drawn once";
    obj_set_b(o, obj::sub_state, kCreatureChoose);
    a5_ww(kRandom18, 0);  // choice entry 0: stand
    frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), kCreatureStand);
    EXPECT_EQ(draw_list3_count(), 2);
}

// A hit met in a choice frame is taken once: one sound, four fragments.
TEST_F(Creature, AHitInAChoiceFrameIsTakenOnce) {
    sound_ring_reset();
    player_in_play(0, 100, 40);
    const uint32_t o = standing_at(250, 0, 40);
    attack_at(250, 40, 1, 5, 0);
    int n = 0;
    while (obj_b(o, obj::routine) == 2 && n < 8) {
        obj_set_b(o, obj::sub_state, kCreatureChoose);
        frame(), ++n;
    }
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(count_of(ring(kSoundRing), 70), 1);
    EXPECT_EQ(list_f_of_type(kFragmentType).size(), 4u);
}

// The contact test with the body box (dz 2, hz 4, dx 0, hx 8, dy 24, hy 16):
// |Z + 2 - z| <= 8, |X - x| <= 28, |Y + 24 - (y + 16)| <= 32, and only a
// player in his normal state whom attacks reach.
TEST_F(Creature, TheContactTestsBounds) {
    struct Case {
        const char* name;
        int16_t dx, dz, height;
        uint8_t passes, routine, sub;
        bool latches;
    } cases[] = {
        {"level", 0, 0, 0, 0, 2, 0, true},         {"28 right", 28, 0, 0, 0, 2, 0, true},
        {"29 right", 29, 0, 0, 0, 2, 0, false},    {"28 left", -28, 0, 0, 0, 2, 0, true},
        {"depth +10", 0, 10, 0, 0, 2, 0, true},    {"depth +11", 0, 11, 0, 0, 2, 0, false},
        {"depth -6", 0, -6, 0, 0, 2, 0, true},     {"depth -7", 0, -7, 0, 0, 2, 0, false},
        {"height 40", 0, 0, 40, 0, 2, 0, true},    {"height 41", 0, 0, 41, 0, 2, 0, false},
        {"attacks pass", 0, 0, 0, 1, 2, 0, false}, {"knocked down", 0, 0, 0, 0, 4, 0, false},
        {"sub-state 5", 0, 0, 0, 0, 2, 5, true},   {"sub-state 6", 0, 0, 0, 0, 2, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, 200, 40);
        obj_set_b(p, latch::kPasses, c.passes);
        obj_set_b(p, obj::routine, c.routine);
        obj_set_b(p, obj::sub_state, c.sub);
        const uint32_t o = standing_at(static_cast<int16_t>(200 + c.dx), c.height, static_cast<int16_t>(40 + c.dz));
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state) == kCreatureLatch, c.latches);
        if (c.latches) {
            EXPECT_EQ(obj_l(o, latched), p);
            EXPECT_EQ(obj_ws(o, obj::z_pixel), 39);
        }
    }
}

// Latched and holding: the player is held (4, 4, 4, 0) with the creature
// as holder; his vitality drains by 1 after 60 frames, then every 10 (the
// strong variant at once, then every 7), each drain a miss for the recorder.
TEST_F(Creature, TheHoldDrainsThePlayersVitality) {
    struct Case {
        uint8_t bits;
        std::vector<int> drains;  // hold frames with a drain
    } cases[] = {{0, {61, 71, 81}}, {0x80, {1, 8, 15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.bits));
        obj_pools_init_all();
        recorder->noMiss = 1;
        const uint32_t p = player_in_play(0, 200, 40);
        const uint32_t o = standing_at(200, 0, 40, c.bits);
        until_holding(o);
        EXPECT_EQ(obj_b(p, obj::routine), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state2), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state3), 0);
        EXPECT_EQ(obj_l(p, latch::kHolder), o);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), 200);
        std::vector<int> drains;
        for (int f = 1; f <= c.drains.back(); ++f) {
            const int16_t before = obj_ws(p, obj::vitality);
            frame();
            if (obj_ws(p, obj::vitality) < before) drains.push_back(f);
            if (f <= c.drains.front()) {
                EXPECT_EQ(recorder->noMiss, f == c.drains.front() ? 0 : 1) << "frame " << f;
            }
        }
        EXPECT_EQ(drains, c.drains);
        EXPECT_EQ(obj_ws(p, obj::vitality), 100 - static_cast<int>(c.drains.size()));
        EXPECT_EQ(obj_b(p, latch::kHeldMark), 1);
    }
}

// A latched player whose vitality is 0 is released at once (4, 12, 0, 0).
TEST_F(Creature, APlayerWithoutVitalityIsReleasedAtOnce) {
    recorder->noMiss = 1;
    const uint32_t p = player_in_play(0, 200, 40);
    const uint32_t o = standing_at(200, 0, 40, 0x80);
    until_holding(o);
    obj_set_w(p, obj::vitality, 0);
    frame();
    EXPECT_EQ(obj_b(p, obj::routine), 4);
    EXPECT_EQ(obj_b(p, obj::sub_state), 12);
    EXPECT_EQ(obj_b(p, obj::sub_state2), 0);
    EXPECT_EQ(recorder->noMiss, 1) << "no drain";
    EXPECT_NE(obj_b(o, obj::sub_state), kCreatureLatch);
}

// The shake-off: a fragment for each new best count of 6 to 9; at 10 the
// creature dies with its points for the escaping player.
TEST_F(Creature, ShakingItOffThrowsFragmentsAndKillsIt) {
    struct Case {
        uint8_t bits;
        uint16_t points;
    } cases[] = {{0, 28}, {0x80, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.bits));
        obj_pools_init_all();
        score_award_queue_reset();
        const uint32_t p = player_in_play(1, 200, 40);
        const uint32_t o = standing_at(200, 0, 40, c.bits);
        until_holding(o);
        obj_set_w(p, obj::vitality, 1000);
        struct Step {
            uint8_t count;
            size_t fragments;
        } steps[] = {{3, 0}, {6, 1}, {6, 1}, {5, 1}, {8, 2}, {7, 2}, {9, 3}};
        for (const Step& s : steps) {
            obj_set_b(p, latch::kShakeCount, s.count);
            frame();
            EXPECT_EQ(list_f_of_type(kFragmentType).size(), s.fragments) << "count " << int(s.count);
            EXPECT_EQ(obj_b(o, obj::active), 1);
        }
        EXPECT_EQ(obj_b(o, best), 9);
        obj_set_b(p, latch::kShakeCount, 10);
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{static_cast<uint16_t>(0x100 | c.points)});
    }
}

// Any player hit: knocked back from the hitter at 768 with four fragments
// flying away from him and a drop; the item hits give no fragments and no
// push, and an item of kind 0 or 3, 16 higher, when the hurt sequence ends.
TEST_F(Creature, APlayerHitKnocksItBackAndBurstsIt) {
    struct Case {
        uint8_t kind, code;
        int16_t hitter_x;
        int16_t vx;
        uint8_t side;
        size_t fragments;
        int item;
    } cases[] = {{1, 0, 100, 768, 1, 4, -1}, {1, 0, 400, -768, 2, 4, -1}, {7, 4, 100, 0, 0, 0, 0}, {7, 5, 400, 0, 0, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << int(c.code) << " hitter " << c.hitter_x);
        obj_pools_init_all();
        score_award_queue_reset();
        player_in_play(0, c.hitter_x, 40);
        const uint32_t o = standing_at(250, 0, 40);
        attack_at(250, 40, c.kind, 5, 0, c.code);
        int n = 0;
        while (obj_b(o, obj::routine) == 2 && n < 8) frame(), ++n;
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::routine), 4);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        const std::vector<uint32_t> pieces = list_f_of_type(kFragmentType);
        ASSERT_EQ(pieces.size(), c.fragments);
        for (uint32_t f : pieces) EXPECT_EQ(obj_b(f, 54), c.side);
        n = 0;
        while (obj_b(o, obj::active) != 0 && n < 60) frame(), ++n;
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{28});
        const uint32_t item = a5_address(0x0C00 + 9 * 128);
        if (c.item >= 0) {
            EXPECT_EQ(obj_w(item, obj::type), 4);
            EXPECT_EQ(obj_b(item, 54), c.item);
            EXPECT_EQ(obj_ws(item, obj::y_pixel), 16);
        }
    }
}

using Splash = EnemiesTest;

uint32_t splash_from(uint32_t maker, int16_t height, uint8_t side) {
    M68kRegs.A0 = maker;
    m68k_set_low_w(M68kRegs.D0, 200);
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(height));
    m68k_set_low_w(M68kRegs.D2, 40);
    m68k_set_low_w(M68kRegs.D3, side);
    spawn_f_type40();
    return M68kRegs.C != 0 ? 0 : M68kRegs.A1;
}
void frame_f() {
    draw_lists_reset_all();
    objects_f_run();
    a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
}

// Side 1 flies right, 2 left, others by a random bit; it rises at 512-1023,
// falls at -24 a frame, splashes where it lands and vanishes.
TEST_F(Splash, AFragmentFliesSplashesAndVanishes) {
    struct Case {
        uint8_t side;
        uint16_t random1, random2;
        int sign;
    } cases[] = {{1, 0x155, 0, 1}, {2, 0x155, 0, -1}, {0, 0x155, 1, -1}, {0, 0x155, 0, 1}, {9, 0x155, 1, -1}};
    const uint32_t maker = a5_address(kListASlots);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side));
        obj_pools_init_all();
        a5_ww(kRandom16, c.random1);
        a5_ww(kRandom18, c.random2);
        obj_set_b(maker, obj::palette, 0);
        const uint32_t f = splash_from(maker, 8, c.side);
        ASSERT_NE(f, 0u);
        EXPECT_EQ(obj_w(f, obj::type), kFragmentType);
        frame_f();
        EXPECT_EQ(obj_ws(f, obj::vx), c.sign * 0x155);
        EXPECT_GE(obj_ws(f, obj::vy) + 24, 0x200);
        EXPECT_LE(obj_ws(f, obj::vy) + 24, 0x3FF);
        EXPECT_EQ(obj_ws(f, obj::ay), -24);
        int n = 0;
        while (obj_b(f, obj::routine) == 2 && n < 200) frame_f(), ++n;
        EXPECT_EQ(obj_b(f, obj::routine), 4);
        n = 0;
        while (obj_b(f, obj::active) != 0 && n < 20) frame_f(), ++n;
        EXPECT_EQ(obj_b(f, obj::active), 0);
    }
}

// The maker's palette gives the fragments palette 15 by override; a full
// list F makes none and writes nowhere.
TEST_F(Splash, ThePaletteAndAFullList) {
    const uint32_t maker = a5_address(kListASlots);
    obj_set_b(maker, obj::palette, 15);
    const uint32_t f = splash_from(maker, 8, 1);
    ASSERT_NE(f, 0u);
    EXPECT_EQ(obj_w(f, obj::draw_flags), 0x0F03);
    for (;;) {
        obj_alloc_f();
        if (M68kRegs.C != 0) break;
    }
    std::vector<uint8_t> before;
    for (uint32_t i = 0; i < 50 * kObjectBytes; ++i) before.push_back(m68k_read_b(list_f_slot(0) + i));
    M68kRegs.A1 = maker;
    EXPECT_EQ(splash_from(maker, 8, 1), 0u);
    EXPECT_EQ(M68kRegs.A1, maker);
    for (uint32_t i = 0; i < 50 * kObjectBytes; ++i) ASSERT_EQ(m68k_read_b(list_f_slot(0) + i), before[i]) << i;
    EXPECT_EQ(obj_w(maker, obj::type), 0);
}

}  // namespace
}  // namespace tallowmere_test
