// Our stages' bosses and the bosses' tables in our program image, read as
// the program reads them: the placement's column index of each stage's list
// (but the families' stage 6, which has none) finds the stage's boss (and on stages 2-4 the slide gate) in the column of
// its x, every entry inside its column's run; the four-part boss's parts
// start inside the body's walk and vertical limits, the sensor before the
// body; stage 5 is the background-layer boss's arena (its spawner with the
// first columns, the walk out of the stage ending past the boss's walk);
// the coil guardian's sweeps and shot gaps and the stage guardian's walks,
// pauses and delays are never 0 (a count of 0 would run 256 frames).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/data/writer/objects/boss_tables.h"
#include "games/morevant/data/writer/objects/enemy_placements.h"
#include "games/morevant/data/writer/objects/layer_boss_tables.h"
#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/data/writer/objects/player_tables.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/program/bosses/coil/coil_guardian.h"
#include "games/morevant/program/bosses/four_part/four_part_boss.h"
#include "games/morevant/program/bosses/guardian/stage_guardian.h"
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
    } const cases[] = {{118, false}, {87, false},   {0x8C, true},  {83, true},   {0x87, true},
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
    // stages 0-8 (stage 9's list is its twelve and its machinery).
    std::vector<writer::PlacedObject> extra_enemies;
    writer::append_enemy_placements(writer::kFamiliesStage, extra_enemies);
    EXPECT_EQ(writer::stage_objects(writer::kFamiliesStage).size(), writer::kEnemyFamilies + extra_enemies.size());
    EXPECT_EQ(writer::stage_objects(9).size(), 12u + writer::machinery_stage_objects(9).size());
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
    // part, and out of the view there; on the other stages at their maps'
    // end.
    int16_t reach = 0;
    for (const auto& o : writer::kLayerBossPartOffsets) reach = std::max<int16_t>(reach, o[0]);
    for (uint32_t s = 0; s < writer::kWalkEndStages; ++s) {
        const uint16_t end = cells::rom_w(0, 0xBAB3 + 2 * s);
        if (s == writer::kLayerBossStage) {
            EXPECT_GT(end, 0x180 + reach);
            EXPECT_LE(end, 0x180 + 0x100) << "a short walk";
        } else {
            EXPECT_EQ(end, 0x0FD0) << "stage " << s;
        }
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

}  // namespace
}  // namespace morevant::test
