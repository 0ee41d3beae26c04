// The scenery segment's tables: every handler, call, script block and
// spawner id it numbers names a routine, and each spawner id makes the
// kind it is named for (the stage data names them by these ids).
#include <gtest/gtest.h>

#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2ScenerySegment = SceneryTest;

// Walks each id range from 0 to its count and looks every number up through the scenery segment,
// so a gap in a table fails here and not when a stage first uses the id. The second test then runs
// chosen spawners and checks what they put in the pool.
TEST_F(Mira2ScenerySegment, EveryIdNamesARoutine) {
    for (uint32_t i = 0; i < kSceneryHandlers; ++i) EXPECT_NE(handler_lookup(routine_id(kSegmentScenery, i)), nullptr) << i;
    for (uint32_t i = 0; i < kSceneryCalls; ++i) EXPECT_NE(call_lookup(routine_id(kSegmentScenery, i)), nullptr) << i;
    for (uint32_t i = 0; i < kSceneryScriptBlocks; ++i) {
        const ScriptBlock* b = script_block_lookup(routine_id(kSegmentScenery, i));
        // Stops the test on a missing block, because the next line reads through the pointer.
        ASSERT_NE(b, nullptr) << i;
        EXPECT_GT(b->count, 0u) << i;
    }
    for (uint32_t i = 0; i < kScenerySpawners; ++i) EXPECT_NE(spawner_lookup(routine_id(kSegmentScenery, i)), nullptr) << i;
    // The first number past the end must give null, so the lookup has to check its range.
    EXPECT_EQ(handler_lookup(routine_id(kSegmentScenery, kSceneryHandlers)), nullptr);
    EXPECT_EQ(spawner_lookup(routine_id(kSegmentScenery, kScenerySpawners)), nullptr);
}

TEST_F(Mira2ScenerySegment, EachSpawnerMakesItsKind) {
    struct Case {
        uint32_t spawner;
        int param;
    };
    // The ids are plain numbers so that one can be reached by arithmetic: the id just before
    // bunker b's makes bunker a, param 151.
    const Case cases[] = {
        {kScenerySpawnTrapPostR, 680},     {kScenerySpawnTrapPostL, 680},     {kScenerySpawnMineA, 600},
        {kScenerySpawnMineB, 601},         {kScenerySpawnScenery1, 590},      {kScenerySpawnScenery3, 590},
        {kScenerySpawnBlastSprite, 625},   {kScenerySpawnBarrier, 730},       {kScenerySpawnBuilding, 980},
        {kScenerySpawnBuildingParts, 981}, {kScenerySpawnMapTargetA, 153},    {kScenerySpawnMapBunkerB - 1, 151},
        {kScenerySpawnMapBunkerB, 152},    {kScenerySpawnGate, 400},          {kScenerySpawnLongBoss, 370},
        {kScenerySpawnSceneryPiece0, 380}, {kScenerySpawnSceneryPiece6, 380}, {kScenerySpawnBeamBarrier0, 360},
        {kScenerySpawnBeamBarrier1, 360},  {kScenerySpawnDropTower, 320},     {kScenerySpawnUpCannon, 330},
        {kScenerySpawnBlock, 340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawner);
        // An empty pool gives spawners that need several slots in a row their room, and keeps
        // earlier cases out of the count.
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        const SpawnRecord r = record_at(1000, 200, 0, 200, 120);
        spawner_lookup(scenery_spawner(static_cast<ScenerySpawner>(c.spawner)))(r.bytes);
        // Companions carry other params, such as a trap post's pillar (681 beside 680), so exactly
        // one match is expected.
        EXPECT_EQ(count_param(c.param), 1);
    }
}

}  // namespace
