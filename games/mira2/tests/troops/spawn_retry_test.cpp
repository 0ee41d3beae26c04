// The troops' multi-slot spawners through the spawn list's scan: with one
// slot too few nothing is made and the same record places its group at the
// next scan once the slots are there, never twice.
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/objects/ambush/ambush.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/grenadier/grenadier.h"
#include "games/mira2/objects/lurker/lurker.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/troops/troops_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2TroopSpawnRetry = TroopsTest;

TEST_F(Mira2TroopSpawnRetry, AGroupShortOfOneSlotWaitsForTheNextScanAndIsPlacedOnce) {
    struct Case {
        const char* name;
        TroopSpawner spawner;
        int16_t param;        // the group's main object
        bool short_pool_c;    // short of its pool-C slot, else of a second consecutive pool-A slot
    };
    const Case cases[] = {{"grenadier", kTroopSpawnGrenadier, kParamGrenadierLegs, false},
                          {"ambusher", kTroopSpawnAmbusherB, kParamAmbusher, true},
                          {"lurker", kTroopSpawnLurkerNear, kParamLurker, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        place_player(0, 100, 128);
        OneRecordList l(troop_id(c.spawner));
        if (c.short_pool_c) {
            fill_pool(pool_c(game_state.objects), kPoolCSlots);
        } else {
            for (int i = 0; i < kPoolASlots; i += 2) fill_pool(game_state.objects.pool_a, i + 1, i);
        }
        const int a_before = used(game_state.objects.pool_a, kPoolASlots);
        const int c_before = used(pool_c(game_state.objects), kPoolCSlots);
        spawn_list_scan();
        EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), a_before);
        EXPECT_EQ(used(pool_c(game_state.objects), kPoolCSlots), c_before);
        EXPECT_EQ(game_state.objects.spawn_table[7][1], 0);
        // The slots come free: the same record places the group.
        if (c.short_pool_c)
            pool_c_slot(3).head.state = kObjFree;
        else
            pool_a_slot(10).head.state = kObjFree;  // slots 9 to 11 free together
        spawn_list_scan();
        GameObject* o = find_param(game_state.objects.pool_a, kPoolASlots, c.param);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(pixels(o->head.x), 300);
        EXPECT_EQ(pixels(o->head.y), 128);
        EXPECT_NE(game_state.objects.spawn_table[7][1], 0);
        spawn_list_scan();  // alive: not placed again
        EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, c.param), 1);
    }
}

}  // namespace
