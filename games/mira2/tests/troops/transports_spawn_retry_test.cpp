// The transports group's multi-slot spawners through the spawn list's scan:
// with one slot too few nothing is made and the same record places the
// group at the next scan once the slots are there, at its offsets, and only
// once.
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/raiders/raider.h"
#include "games/mira2/objects/transports/armed_transport.h"
#include "games/mira2/objects/transports/transports.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/troops/transports_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2TransportSpawnRetry = TroopsTest;

TEST_F(Mira2TransportSpawnRetry, AGroupShortOfOneSlotWaitsForTheNextScanAndIsPlacedOnceAtItsOffsets) {
    struct Part {
        int16_t param;
        int dx, dy;
    };
    struct Case {
        const char* name;
        TransportsSpawner spawner;
        std::vector<Part> parts;  // in consecutive slots
    };
    const std::vector<Part> armed = {{560, 0, 0}, {561, 0, 0}, {562, 0, 0}, {563, 0, 0}, {564, 0, 0}};
    const Case cases[] = {
        {"raider", kTrRaiderSpawn, {{700, 0, 0}, {701, 0, 0}, {702, 0, 0}, {703, 0, 0}, {704, 0, 0}}},
        {"mortar transport", kTrTransportMortar, armed},
        {"crew transport", kTrTransportCrew, armed},
        {"hatch transport", kTrTransportHatch, armed},
        {"transport A", kTrSpawnTransportA, {{200, 0, 0}, {201, -28, 0}}},
        {"transport B", kTrSpawnTransportB, {{210, 0, 0}, {211, -32, 0}}},
        {"transport C", kTrSpawnTransportC, {{220, 0, 0}, {221, 0, -24}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        place_player(0, 100, 128);
        OneRecordList l(transports_id(c.spawner));
        const int k = static_cast<int>(c.parts.size());
        // Runs of k - 1 free slots between used ones: slots j*k are used.
        for (int i = 0; i < kPoolASlots; i += k) fill_pool(game_state.objects.pool_a, i + 1, i);
        const int before = used(game_state.objects.pool_a, kPoolASlots);
        spawn_list_scan();
        EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), before);
        EXPECT_EQ(game_state.objects.spawn_table[7][1], 0);
        // Slot 2k comes free: slots k + 1 to 2k are free together.
        pool_a_slot(2 * k).head.state = kObjFree;
        spawn_list_scan();
        for (int p = 0; p < k; ++p) {
            SCOPED_TRACE(p);
            const GameObject& o = pool_a_slot(k + 1 + p);
            EXPECT_EQ(o.head.state, kObjActive);
            EXPECT_EQ(o.head.param, c.parts[p].param);
            EXPECT_EQ(pixels(o.head.x), 300 + c.parts[p].dx);
            EXPECT_EQ(pixels(o.head.y), 128 + c.parts[p].dy);
        }
        EXPECT_NE(game_state.objects.spawn_table[7][1], 0);
        spawn_list_scan();  // alive or done: not placed again
        EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, c.parts[0].param), 1);
    }
}

}  // namespace
