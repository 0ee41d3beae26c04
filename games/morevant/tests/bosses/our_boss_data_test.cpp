// Our stages' bosses and the bosses' tables in our program image, read as
// the program reads them: the placement's column index of each stage's list
// (but the families' stage 6, which has none) finds the stage's boss (and on stages 2-4 the slide gate) in the column of
// its x, every entry inside its column's run; the four-part boss's parts
// start inside the body's walk and vertical limits, the sensor before the
// body; stage 5 is the background-layer boss's arena (its spawner with the
// first columns, the walk out of the stage ending past the boss's walk;
// its grabbers reach the floor's grab height and carry no one into it);
// the coil guardian's sweeps and shot gaps and the stage guardian's walks,
// pauses and delays are never 0 (a count of 0 would run 256 frames); the
// rotating-layer boss's satellites sit on their rings around its centre;
// and the segmented boss's turns take each arc's swing into the other's, its
// flight steps leftward on the one and rightward on the other, its arm comes
// back as far as it went out, its and its crawlers' probe points lie below
// them, and its random lists give every choice it makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "games/morevant/data/writer/objects/boss_tables.h"
#include "games/morevant/data/writer/objects/enemy_placements.h"
#include "games/morevant/data/writer/objects/layer_boss_tables.h"
#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/data/writer/objects/player_tables.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/program/bosses/coil/coil_guardian.h"
#include "games/morevant/program/bosses/four_part/four_part_boss.h"
#include "games/morevant/program/bosses/grabbers/grabbers.h"
#include "games/morevant/program/bosses/guardian/stage_guardian.h"
#include "games/morevant/program/bosses/rotor/rotor_parts.h"
#include "games/morevant/program/bosses/segmented/segmented_boss.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

class OurBossDataTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        load_our_program_image();
    }
};

TEST_F(OurBossDataTest, EachStagesListEndsWithItsBossWhichThePlacementsIndexFinds) {
    // Stage by stage: the boss type and whether a gate stands behind it.
    struct Case {
        uint8_t boss;
        bool gate;
    } const cases[] = {{118, false}, {83, false},   {0x8C, true},  {0x87, true}, {87, true},
                       {0xC1, false}, {0, false},    {0xA1, false}, {0xBA, false}};
    for (uint32_t s = 0; s < 9; ++s) {
        const std::vector<writer::PlacedObject>& list = writer::stage_objects(s);
        const size_t boss = list.size() - (cases[s].gate ? 2 : 1);
        ASSERT_GT(list.size(), 1u);
        if (cases[s].boss != 0) { EXPECT_EQ(list[boss].type, cases[s].boss) << "stage " << s; }
        if (cases[s].gate) {
            EXPECT_EQ(list.back().type, 0x84) << "stage " << s;
            EXPECT_EQ(list.back().parameter, 0) << "a gate that opens";
        }

        // The image holds the list in ascending x: the index's runs are of
        // that order.
        const std::vector<writer::PlacedObject> written = writer::stage_list_as_written(s);
        cells::b(0x028D) = static_cast<uint8_t>(s);
        xr_obj_list_index();
        for (size_t k = 0; k < written.size(); ++k) {
            const uint32_t column = written[k].x >> 5;
            const uint32_t first = cells::b(kColumnFirsts + column), count = cells::b(kColumnCounts + column);
            EXPECT_TRUE(k >= first && k < first + count)
                << "stage " << s << " entry " << k << " x " << written[k].x << ": its column's run is " << first << "+"
                << count;
        }
    }
    // None on the families' stage (its list is the families), nor outside
    // stages 0-8 (stage 9's list is its twelve, its lurker and its
    // machinery).
    std::vector<writer::PlacedObject> extra_enemies, water_enemies;
    writer::append_enemy_placements(writer::kFamiliesStage, extra_enemies);
    writer::append_enemy_placements(9, water_enemies);
    EXPECT_EQ(writer::stage_objects(writer::kFamiliesStage).size(), writer::kEnemyFamilies + extra_enemies.size());
    ASSERT_EQ(water_enemies.size(), 1u);
    EXPECT_EQ(water_enemies[0].type, 85);
    EXPECT_EQ(writer::stage_objects(9).size(), 12u + 1u + writer::machinery_stage_objects(9).size());
}

TEST_F(OurBossDataTest, StageFiveIsTheBackgroundLayerBossArena) {
    // The boss sets itself at x 0x100 and walks at x 0x80-0x180: its spawner
    // comes first in the list and with the stage's first columns (the view
    // at x 0 as the player starts at 0x80, the placement reaching 0x120
    // ahead of it).
    const std::vector<writer::PlacedObject> written = writer::stage_list_as_written(writer::kLayerBossStage);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front().type, 0xC1);
    EXPECT_EQ(written.front().parameter, 16);
    EXPECT_LE(written.front().x >> 5, 0x120u >> 5);
    // The walk out of the stage ends past the boss's walk and its farthest
    // part, and out of the view there; on the mode-7 stages on their plane;
    // on the other stages at their maps' end.
    int16_t reach = 0;
    for (const auto& o : writer::kLayerBossPartOffsets) reach = std::max<int16_t>(reach, o[0]);
    for (uint32_t s = 0; s < writer::kWalkEndStages; ++s) {
        const uint16_t end = cells::rom_w(0, 0xBAB3 + 2 * s);
        if (s == writer::kLayerBossStage) {
            EXPECT_GT(end, 0x180 + reach);
            EXPECT_LE(end, 0x180 + 0x100) << "a short walk";
        } else if (writer::mode7_stage(s)) {
            // On the mode-7 plane (1024 pixels wide): past the gate behind
            // the boss.
            EXPECT_GT(end, writer::gate_spot(s).x) << "stage " << s;
            EXPECT_LT(end, 0x0400) << "stage " << s;
        } else {
            EXPECT_EQ(end, 0x0FD0) << "stage " << s;
        }
    }
}

TEST_F(OurBossDataTest, TheGrabbersReachTheFloorsGrabHeightAndNeverCarryThePlayerBelowIt) {
    // Each grabber's path as its routine flies it, from the releasing part
    // (parameter 2: its offset entry at 2 x 2) on the boss (y 0x10C) and
    // its spawn offset (entry 0xD0): a first
    // segment of one frame in direction 4, then each entry's frames and turn
    // (negated for the second grabber), until the sixteenth turn; steps of
    // the grabbers' selector 0x3C. A player standing on the arena floor (y
    // 0xC0) lies in the grab box while y - 0x13 <= 0xC0 <= y - 0x0C; the
    // grabbed player is held 18 above the grabber, so a grabber below y
    // 0xC0 + 18 would carry him into the floor.
    const auto step_y = [](uint32_t direction) {
        const uint32_t e = (direction + cells::rom_w(0, 0xA648 + 0x3C)) & 0xFFFF;
        const uint32_t v = cells::rom_b(2, 0xEA5F + e) | cells::rom_b(2, 0xEDD4 + e) << 8 | cells::rom_b(2, 0xF149 + e) << 16;
        return static_cast<int32_t>(v << 8) >> 8;
    };
    const int32_t start = 0x10C + static_cast<int16_t>(cells::rom_w(0, 0xD651 + 2 * 2 + 2)) +
                          static_cast<int16_t>(cells::rom_w(0, 0xEB3F + 0xD0));
    for (const bool second : {false, true}) {
        int32_t y = start * 256;
        int32_t deepest = y;
        bool reaches = false;
        uint32_t direction = 4, left = 1;
        for (uint32_t at = 0; at < 16;) {
            y += step_y(direction);
            deepest = std::max(deepest, y);
            reaches = reaches || ((y >> 8) - 0x13 <= 0xC0 && 0xC0 <= (y >> 8) - 0x0C);
            if (--left != 0) continue;
            left = cells::rom_b(0, kGrabberPath + 2 * at);
            const auto turn = static_cast<uint8_t>(cells::rom_b(0, kGrabberPath + 2 * at + 1) * (second ? -1 : 1));
            direction = (direction + turn) & 15;
            ++at;
        }
        EXPECT_TRUE(reaches) << (second ? "second" : "first") << " grabber";
        EXPECT_LE(deepest >> 8, 0xC0 + 18) << (second ? "second" : "first") << " grabber";
    }
}

TEST_F(OurBossDataTest, TheFourPartBossStartsInsideItsWalkAndItsSensorBeforeIt) {
    const auto start = [](uint32_t i, uint32_t word) { return cells::rom_w(0, kFourPartStarts + 4 * i + 2 * word); };
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_LT(static_cast<uint16_t>(start(i, 0) - 0x0F90), 0x120) << "part " << i << " between the walk's edges";
        EXPECT_GE(start(i, 1), 0x298);
        EXPECT_LE(start(i, 1), 0x2E0);
    }
    EXPECT_LT(start(1, 0), start(0, 0)) << "the sensor meets the player first";
    // Up is a negative step, down a positive one.
    EXPECT_EQ(cells::rom_b(0, kFourPartRises + 2), 0xFF);
    EXPECT_EQ(cells::rom_b(0, kFourPartRises + 4 + 2), 0x00);
    EXPECT_NE(cells::rom_b(0, kFourPartRises + 4 + 1) | cells::rom_b(0, kFourPartRises + 4), 0);
}

TEST_F(OurBossDataTest, SweepsWalksPausesAndDelaysAreNeverZero) {
    for (uint32_t r = 0; r < 16; ++r) {
        for (uint32_t t : {kCoilVerticalLengths, kCoilHorizontalLengths, kCoilShotGaps, kGuardianWalks, kGuardianPauses,
                           kGuardianABursts, kGuardianBBursts})
            EXPECT_NE(cells::rom_b(0, t + r), 0) << std::hex << t << " + " << r;
        // The delay rows of ours (level 0 of the first form, levels 2-3 of
        // the second).
        EXPECT_NE(cells::rom_b(0, kGuardianADelays + r), 0) << r;
        EXPECT_NE(cells::rom_b(0, kGuardianBDelays + 32 + r), 0) << r;
    }
    for (uint32_t n = 0; n < kCoilSegments; ++n) EXPECT_NE(cells::rom_b(0, kCoilBurstDelays + n), 0) << n;
}

// The satellites the rotating-layer boss turns: the ring pieces and the core
// 64 pixels from the layer's centre, the outer piece 96, at the direction
// the layer's angle gives ((angle + 0x40 - offset) >> 3 of 32, 0 to the
// right, 8 down), so that the player the zoom centres the layer on stands
// clear of them.
TEST_F(OurBossDataTest, TheRotorsSatellitesSitOnTheirRingsAroundTheLayersCentre) {
    struct Case {
        uint8_t type, offset, angle;
        int dx, dy;
    } const cases[] = {
        {kRotorCoreType, 0x20, 0xE0, 64, 0},   {kRotorCoreType, 0x20, 0x20, 0, 64}, {kOuterPieceType, 0x20, 0xE0, 96, 0},
        {kOuterPieceType, 0x20, 0x60, -96, 0}, {kRingPieceType, 0x80, 0x40, 64, 0}, {kRingPieceType, 0x00, 0x80, 0, -64},
    };
    for (const Case& c : cases) {
        use_slot(19);
        obj::f(obj::kType) = c.type;
        obj::f(0x2D) = c.offset;
        cells::b(kCoreDestroyed) = 0;
        cells::set_w(kRotorCentreX, 0x1C00);
        cells::set_w(kRotorCentreY, 0x0280);
        cells::b(kRotorAngle) = c.angle;
        xr_obj_satellite_follow_rotor();
        EXPECT_EQ(obj::w(obj::kX), 0x1C00 + c.dx) << std::hex << int{c.type} << " angle " << int{c.angle};
        EXPECT_EQ(obj::w(obj::kY), 0x0280 + c.dy) << std::hex << int{c.type} << " angle " << int{c.angle};
    }
}

bool in_arc_a(uint32_t d) { return d >= 10 && d <= 22; }
bool in_arc_b(uint32_t d) { return d >= 26 || d <= 6; }

TEST_F(OurBossDataTest, TheSegmentedBossesTurnsStepsProbesAndListsKeepItsFlightInItsArena) {
    // Leaving arc A (directions 10-22) turns into arc B (26-31, 0-6) and back
    // (arc B's 26-31 read at 7-12).
    for (uint32_t d = 0; d < 32; ++d) {
        if (in_arc_a(d)) { EXPECT_TRUE(in_arc_b(cells::rom_b(0, kTurnsFromArcA + d))) << "from arc A at " << d; }
        if (in_arc_b(d)) {
            const uint32_t i = d >= 0x18 ? d - 0x13 : d;
            EXPECT_TRUE(in_arc_a(cells::rom_b(0, kTurnsFromArcB + i))) << "from arc B at " << d;
        }
    }
    use_slot(30);
    const auto step = [](uint8_t base, uint8_t direction, int times) {
        obj::f(obj::kDirection) = direction;
        obj::set_l(obj::kPosX, 0x100000);
        obj::set_l(obj::kPosY, 0x010000);
        for (int k = 0; k < times; ++k) {
            *reg_a.w = base;
            xr_obj_step_by_table();
        }
        return std::pair<int, int>{static_cast<int>(obj::w(obj::kX)) - 0x1000, static_cast<int>(obj::w(obj::kY)) - 0x0100};
    };
    // The flight: a pixel a frame, leftward on arc A, rightward on arc B.
    for (uint8_t d = 0; d < 32; ++d) {
        const auto [dx, dy] = step(0x1A, d, 16);
        EXPECT_NEAR(std::hypot(dx, dy), 16, 1.5) << "direction " << int{d};
        if (in_arc_a(d)) { EXPECT_LT(dx, 0) << "direction " << int{d}; }
        if (in_arc_b(d)) { EXPECT_GT(dx, 0) << "direction " << int{d}; }
    }
    // The arm, in each strike direction the aim gives: 32 frames out, the
    // last segment 64 frames back, as far and along the same way.
    for (uint32_t aim = 0; aim < 0x1B; ++aim) {
        const auto d = static_cast<uint8_t>(cells::rom_b(0, kStrikeDirections + aim));
        ASSERT_LT(d, 32) << "aim " << aim;
        const auto out = step(0x2A, d, 32);
        const auto back = step(0x28, static_cast<uint8_t>(cells::rom_b(0, kPullBackDirections + d / 2)), 64);
        EXPECT_NEAR(std::hypot(out.first, out.second), 32, 1.5) << "direction " << int{d};
        EXPECT_NEAR(out.first + back.first, 0, 1.5) << "direction " << int{d};
        EXPECT_NEAR(out.second + back.second, 0, 1.5) << "direction " << int{d};
    }
    // The body's and the crawler's probe lists: one point straight below.
    for (uint16_t list : {uint16_t{0x4A1D}, uint16_t{0x4A21}}) {
        obj::set_w(obj::kProbeTable, list);
        obj::f(obj::kProbeEntry) = 0;
        obj::set_w(obj::kX, 0x1300);
        obj::set_w(obj::kY, 0x0080);
        xr_obj_probe_point();
        EXPECT_EQ(cells::scratch_w(0x20), 0x1300) << std::hex << list;
        EXPECT_GT(cells::scratch_w(0x22), 0x0080) << std::hex << list;
        EXPECT_LT(cells::scratch_w(0x22), 0x00A0) << std::hex << list;
    }
    // Each level's lists: flight times and bob counts never 0 (0 would run
    // 256 cycles), the arc 0 or 1 (the drop decision: 1), the hover 0 or not:
    // each choice can come.
    for (uint32_t level = 0; level < 4; ++level) {
        const uint32_t directory = cells::rom_w(0, 0xDFE5 + 2 * level);
        const auto values = [directory](uint8_t entry) {
            const uint32_t o = cells::rom_w(0, directory + entry);
            std::vector<uint8_t> v;
            for (uint32_t i = 0; i < cells::rom_b(0, 0xDFED + o); ++i) v.push_back(cells::rom_b(0, 0xDFEE + o + i));
            return v;
        };
        for (uint8_t entry : {kFlightTimes, kBobCycles})
            for (uint8_t v : values(entry)) EXPECT_NE(v, 0) << "level " << level << " list " << int{entry};
        const std::vector<uint8_t> arcs = values(kFlightPatterns), hovers = values(kHoverPicks);
        for (uint8_t v : arcs) EXPECT_LE(v, 1) << "level " << level;
        for (const std::vector<uint8_t>* list : {&arcs, &hovers}) {
            EXPECT_NE(std::count(list->begin(), list->end(), 0), 0) << "level " << level;
            EXPECT_NE(std::count_if(list->begin(), list->end(), [](uint8_t v) { return v != 0; }), 0) << "level " << level;
        }
    }
}

}  // namespace
}  // namespace morevant::test
