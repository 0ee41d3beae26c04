// The boss entry objects (list-F types 108, 48, 196, 152): the light column's
// descent and its boss at the floor, the column that waits on a full list F,
// the boss taken from the other half of list A or waited for when both are
// full (the twin column's pair whole or not at all), the twin column's linked pair, the rising light
// piece, and the boss pair with its common gauge.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/bosses/boss_entry.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using namespace boss_entry;
using BossEntry = EnemiesTest;

// List F only (the bosses it makes are left to the test).
void frame_f() {
    draw_lists_reset_all();
    objects_f_run();
    a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
}
uint32_t entry(uint16_t type) {
    obj_alloc_f();
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, type);
    return o;
}
// Takes every free slot of list A (the lower half first, or only the one
// named) and marks it with type 0; returns the slots taken.
std::vector<uint32_t> fill_a(bool lower, bool upper) {
    std::vector<uint32_t> taken;
    for (;;) {
        M68kRegs.C = 1;
        if (lower) obj_alloc_a_low();
        if (M68kRegs.C != 0 && upper) obj_alloc_a_high();
        if (M68kRegs.C != 0) break;
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, 0);
        taken.push_back(M68kRegs.A1);
    }
    return taken;
}
std::vector<uint32_t> fill_f() {
    std::vector<uint32_t> taken;
    for (;;) {
        obj_alloc_f();
        if (M68kRegs.C != 0) break;
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, 0);  // the background tile animator: stays
        taken.push_back(M68kRegs.A1);
    }
    return taken;
}
void clear(const std::vector<uint32_t>& slots) {
    for (uint32_t s : slots) obj_set_b(s, obj::active, 0);
}
bool in_upper_half(uint32_t slot) { return slot >= a5_address(kListASlots) + 16 * kObjectBytes; }

// The light column: 4 pixels down every 4 frames, a light piece at each
// step; at the floor the boss with sound 69, then five more pieces and the
// end.
TEST_F(BossEntry, TheLightColumnComesDownAndMakesTheBossAtTheFloor) {
    a5_ww(kCameraX, 100);
    a5_ww(kCameraY, 20);
    const uint32_t o = entry(kLightColumn);
    frame_f();
    EXPECT_EQ(a5_b(kBossFight), 1);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(obj_ws(o, obj::x_pixel), 100 + 288);
    EXPECT_EQ(obj_ws(o, obj::z_pixel), 20 + 96);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 160);
    EXPECT_EQ(count_of(ring(kSoundRing), 5), 1);

    std::vector<int16_t> heights;
    int frames_run = 0;
    while (list_a_of_type(kParryBossType).empty() && frames_run < 400) {
        frame_f(), ++frames_run;
        if (heights.empty() || obj_ws(o, obj::y_pixel) != heights.back()) heights.push_back(obj_ws(o, obj::y_pixel));
    }
    // 160 / 4 = 40 steps to 0, the 41st below it, one every 4 frames from
    // the first frame on.
    EXPECT_EQ(frames_run, 1 + 40 * 4);
    ASSERT_GE(heights.size(), 3u);
    EXPECT_EQ(heights[0], 156);
    EXPECT_EQ(heights[1], 152);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 0);
    const std::vector<uint32_t> bosses = list_a_of_type(kParryBossType);
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(obj_ws(bosses[0], obj::x_pixel), 388);
    EXPECT_EQ(obj_ws(bosses[0], obj::z_pixel), 116);
    EXPECT_EQ(count_of(ring(kSoundRing), 69), 1);
    EXPECT_EQ(obj_b(o, obj::routine), 4);

    // The fade: a piece at the floor every 4 frames, five of them.
    int pieces = 0, n = 0;
    while (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == kLightColumn && n < 100) {
        const size_t before = list_f_of_type(kLightPieceType).size();
        frame_f(), ++n;
        if (list_f_of_type(kLightPieceType).size() > before) ++pieces;
    }
    EXPECT_EQ(pieces, 5);
    EXPECT_EQ(obj_b(o, obj::active), 0);
    clear(bosses);
}

TEST_F(BossEntry, ALightPieceRisesThreePixelsAFrameAndEnds) {
    const uint32_t p = entry(kLightPieceType);
    EnemiesTest::place(p, 50, 10, 60);
    frame_f();
    EXPECT_EQ(obj_b(p, obj::shadow), 3);
    std::vector<int16_t> heights;
    int n = 0;
    while (obj_b(p, obj::active) != 0 && n < 100) {
        frame_f(), ++n;
        heights.push_back(obj_ws(p, obj::y_pixel));
    }
    ASSERT_GE(heights.size(), 2u);
    EXPECT_EQ(heights[0], 13);
    EXPECT_EQ(heights[1], 16);
    EXPECT_LT(n, 100) << "it ends with its animation";
}

// With list F full the column makes no piece and stays where it is.
TEST_F(BossEntry, TheColumnWaitsAtItsHeightWhileListFIsFull) {
    const uint32_t o = entry(kLightColumn);
    frame_f();
    const std::vector<uint32_t> taken = fill_f();
    for (int n = 0; n < 20; ++n) frame_f();
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 160);
    for (uint32_t t : taken) EXPECT_EQ(obj_w(t, obj::type), 0) << "no slot in use is written";
    for (uint32_t t : taken) M68kRegs.A0 = t, obj_free_f();
    for (int n = 0; n < 4; ++n) frame_f();
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 156);
}

// A full lower half gives the boss a slot of the upper half; with both full
// the column holds at the floor, tries every frame, and makes the boss once
// a slot is free.
TEST_F(BossEntry, TheBossAtTheFloorTakesTheOtherHalfOrWaitsForASlot) {
    struct Case {
        const char* name;
        uint16_t type;
        bool upper_full;
    } cases[] = {
        {"light column, lower half full", kLightColumn, false},
        {"light column, both full", kLightColumn, true},
        {"twin column, lower half full", kTwinColumn, false},
        {"twin column, both full", kTwinColumn, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        sound_ring_reset();
        const uint16_t boss_type = c.type == kLightColumn ? kParryBossType : kTwinType;
        const uint32_t o = entry(c.type);
        frame_f();
        obj_set_w(o, obj::y_pixel, 0);  // one step above the floor
        obj_set_w(o, next_piece, 1);
        std::vector<uint32_t> taken = fill_a(true, c.upper_full);
        frame_f();
        if (!c.upper_full) {
            const std::vector<uint32_t> bosses = list_a_of_type(boss_type);
            ASSERT_FALSE(bosses.empty());
            EXPECT_TRUE(in_upper_half(bosses[0]));
            EXPECT_EQ(obj_b(o, obj::routine), 4);
            clear(bosses);
        } else {
            for (int n = 0; n < 10; ++n) frame_f();
            EXPECT_TRUE(list_a_of_type(boss_type).empty());
            EXPECT_EQ(obj_b(o, obj::routine), 2) << "it holds at the floor";
            EXPECT_EQ(obj_ws(o, obj::y_pixel), 0);
            EXPECT_EQ(count_of(ring(kSoundRing), 69), 0);
            for (uint32_t t : taken) EXPECT_EQ(obj_w(t, obj::type), 0) << "no slot in use is written";
            const auto free_one = [&taken] {
                obj_set_b(taken.back(), obj::active, 0);
                M68kRegs.A0 = taken.back();
                obj_free_a();
                taken.pop_back();
            };
            free_one();
            if (c.type == kTwinColumn) {
                // Room for one twin: the pair is not split; the column holds.
                for (int n = 0; n < 3; ++n) frame_f();
                EXPECT_TRUE(list_a_of_type(boss_type).empty());
                EXPECT_EQ(obj_b(o, obj::routine), 2);
                EXPECT_EQ(obj_l(o, first_boss), 0u);
                free_one();
            }
            frame_f();
            const std::vector<uint32_t> bosses = list_a_of_type(boss_type);
            ASSERT_EQ(bosses.size(), c.type == kTwinColumn ? 2u : 1u);
            EXPECT_EQ(obj_b(o, obj::routine), 4);
            EXPECT_EQ(count_of(ring(kSoundRing), 69), 1);
            if (c.type == kTwinColumn) {
                EXPECT_EQ(obj_l(bosses[0], 112), bosses[1]) << "the twins are linked";
                EXPECT_EQ(obj_l(bosses[1], 112), bosses[0]);
            }
            clear(bosses);
        }
        clear(taken);
        obj_set_b(o, obj::active, 0);
    }
}

TEST_F(BossEntry, TheTwinColumnMakesALinkedPair) {
    a5_ww(kCameraX, 40);
    a5_ww(kCameraY, 8);
    const uint32_t o = entry(kTwinColumn);
    frame_f();
    EXPECT_EQ(obj_ws(o, obj::x_pixel), 40 + 192);
    EXPECT_EQ(obj_ws(o, obj::z_pixel), 8 + 120);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 136);
    int n = 0;
    while (list_a_of_type(kTwinType).empty() && n < 400) frame_f(), ++n;
    EXPECT_EQ(n, 1 + 34 * 4) << "136 / 4 = 34 steps to 0, one more below it";
    const uint32_t first = obj_l(o, first_boss), second = obj_l(o, second_boss);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    struct Want {
        uint32_t slot, partner;
        uint8_t palette, index;
    } wants[] = {{first, second, 30, 0}, {second, first, 31, 1}};
    for (const Want& w : wants) {
        EXPECT_EQ(obj_w(w.slot, obj::type), kTwinType);
        EXPECT_EQ(obj_ws(w.slot, obj::x_pixel), 232);
        EXPECT_EQ(obj_ws(w.slot, obj::z_pixel), 129) << "the column's depth plus 1";
        EXPECT_EQ(obj_ws(w.slot, obj::y_pixel), 0);
        EXPECT_EQ(obj_w(w.slot, 72), 4);
        EXPECT_EQ(obj_b(w.slot, obj::palette), w.palette);
        EXPECT_EQ(obj_b(w.slot, 54), w.index);
        EXPECT_EQ(obj_b(w.slot, 108), w.index);
        EXPECT_EQ(obj_l(w.slot, 112), w.partner);
    }
    clear({first, second});
    obj_set_b(o, obj::active, 0);
}

// Stage 4 starts with its camera sliding in (mode 7), which shows the
// players once it has slid to X 320: a column made meanwhile waits, neither
// standing the camera nor starting the fight, and comes down once the slide
// has ended.
TEST_F(BossEntry, AColumnWaitsWhileTheStagesCameraSlidesIn) {
    a5_wb(kCameraMode, 7);
    a5_wb(kBossFight, 0);
    const uint32_t o = entry(kTwinColumn);
    for (int n = 0; n < 5; ++n) frame_f();
    EXPECT_EQ(a5_b(kCameraMode), 7);
    EXPECT_EQ(a5_b(kBossFight), 0);
    EXPECT_EQ(obj_b(o, obj::routine), 0);
    a5_wb(kCameraMode, 8);  // the slide's end
    frame_f();
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(a5_b(kBossFight), 1);
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    obj_set_b(o, obj::active, 0);
}

// The boss pair: two type-136 bosses from both sides, each with the pair's
// vitality, the gauge showing both.
TEST_F(BossEntry, TheBossPairComesFromBothSidesWithACommonGauge) {
    a5_ww(kCameraX, 500);
    const uint32_t o = entry(kBossPair);
    frame_f();
    EXPECT_EQ(a5_b(kBossFight), 1);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    const uint32_t first = obj_l(o, first_boss), second = obj_l(o, second_boss);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    const int16_t v = obj_ws(o, obj::vitality);
    EXPECT_GT(v, 0);
    struct Want {
        uint32_t slot, partner;
        int16_t x, vx;
        uint8_t palette, index, flip;
    } wants[] = {{first, second, 916, -384, 28, 0, 0}, {second, first, 468, 384, 29, 2, 32}};
    for (const Want& w : wants) {
        EXPECT_EQ(obj_w(w.slot, obj::type), kPairType);
        EXPECT_EQ(obj_ws(w.slot, obj::x_pixel), w.x);
        EXPECT_EQ(obj_ws(w.slot, obj::z_pixel), 96);
        EXPECT_EQ(obj_ws(w.slot, obj::vx), w.vx);
        EXPECT_EQ(obj_b(w.slot, obj::palette), w.palette);
        EXPECT_EQ(obj_b(w.slot, 54), w.index);
        EXPECT_EQ(obj_b(w.slot, obj::flip), w.flip);
        EXPECT_EQ(obj_ws(w.slot, obj::vitality), v);
        EXPECT_EQ(obj_l(w.slot, 108), w.partner);
    }
    EXPECT_EQ(g_vitality_bar_step, 2 * v / 8) << "the gauge counts both";
    EXPECT_EQ(count_of(ring(kSoundRing), 6), 1);
    frame_f();
    EXPECT_EQ(obj_b(o, obj::active), 0) << "freed on the next frame";
    clear({first, second});
}

// With list A full, or with room for one boss only, the pair waits; it
// comes whole once there is room for both.
TEST_F(BossEntry, TheBossPairWaitsForListA) {
    for (bool one_free : {false, true}) {
        SCOPED_TRACE(one_free);
        obj_pools_init_all();
        std::vector<uint32_t> taken = fill_a(true, true);
        if (one_free) {
            M68kRegs.A0 = taken.back();
            obj_set_b(taken.back(), obj::active, 0);
            obj_free_a();
            taken.pop_back();
        }
        const uint32_t o = entry(kBossPair);
        for (int n = 0; n < 5; ++n) frame_f();
        EXPECT_EQ(obj_b(o, obj::active), 1);
        EXPECT_TRUE(list_a_of_type(kPairType).empty());
        for (uint32_t t : taken) EXPECT_EQ(obj_w(t, obj::type), 0) << "no slot in use is written";
        clear(taken);
        obj_set_b(o, obj::active, 0);
    }
    obj_pools_init_all();
    const uint32_t again = entry(kBossPair);
    frame_f();
    EXPECT_EQ(list_a_of_type(kPairType).size(), 2u);
    clear(list_a_of_type(kPairType));
    obj_set_b(again, obj::active, 0);
}

}  // namespace
}  // namespace tallowmere_test
