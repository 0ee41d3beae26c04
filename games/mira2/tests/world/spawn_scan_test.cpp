// The spawn list's scan: the chunk it starts at, the ranges a record must lie
// in, the band just outside the view in normal play (and everywhere during the
// first fill or with flag bit 7), the spawn table's alive and finished bits,
// the player conditions, and what a spawner is handed.
#include <gtest/gtest.h>

#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/world/world_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_world_log;
using mira2_test::world_note;
using mira2_test::WorldTest;

using Mira2SpawnScan = WorldTest;

void note_spawn(const uint8_t* record) {
    const WorldWords& w = game_state.world;
    world_note("spawn " + std::to_string(list_u16(record)) + " at " + std::to_string(w.spawn_x) + "," +
               std::to_string(w.spawn_y) + " tag " + std::to_string(game_state.objects.spawn_tag));
}

// Places a real object, so obj_init marks its record alive.
void place(const uint8_t* record) {
    note_spawn(record);
    GameObject* o = obj_alloc();
    ObjectDescriptor d{};
    d.state = kObjActive;
    obj_init(*o, d, 1);
}

const SpawnRoutine spawners[] = {note_spawn, place};
const ObjectRoutines routines = {nullptr, 0, nullptr, 0, nullptr, 0, spawners, 2, nullptr, 0};

struct Record {
    uint16_t x;
    int16_t y;
    uint8_t tag, flags;
    uint32_t spawner = 0;
};

// A spawn list of hand-made records and chunk entries (as the check would
// never let through, where a case needs it).
struct List {
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> chunks;
    SpawnList list;
    List(const std::vector<Record>& records, std::vector<uint16_t> chunk_entries) : chunks(std::move(chunk_entries)) {
        for (const Record& r : records) {
            const uint8_t b[10] = {uint8_t(r.x), uint8_t(r.x >> 8), uint8_t(r.y), uint8_t(uint16_t(r.y) >> 8),
                                   r.tag, r.flags, uint8_t(r.spawner), uint8_t(r.spawner >> 8), 0, 0};
            bytes.insert(bytes.end(), b, b + 10);
        }
        const uint8_t end[10] = {0xFF, 0xFF};
        bytes.insert(bytes.end(), end, end + 10);
        list = {bytes.data(), static_cast<uint32_t>(records.size() + 1), chunks.data(),
                static_cast<uint32_t>(chunks.size())};
        stage_lists_use(&list, nullptr);
    }
};

TEST_F(Mira2SpawnScan, TheScanStartsAtChunkZeroBelowX64AndAtChunkOneFromX320) {
    use(routines);
    game_state.world.first_fill = 1;
    // Chunk 1 starts (further than it should) past the record at x 300, so
    // that a scan from chunk 1 shows by leaving it out.
    List l({{300, 128, 1, 0}, {520, 128, 2, 0}}, {0, 1, 1});
    struct Case {
        int x;
        std::vector<std::string> spawned;
    };
    const Case cases[] = {
        {0, {"spawn 300 at 300,0 tag 1"}},
        {63, {"spawn 300 at 237,0 tag 1"}},
        {64, {"spawn 300 at 236,0 tag 1"}},
        {319, {"spawn 300 at -19,0 tag 1", "spawn 520 at 201,0 tag 2"}},
        {320, {"spawn 520 at 200,0 tag 2"}},
        {5000, {}},  // past the table: its last chunk, nothing in range
    };
    for (const Case& c : cases) {
        g_world_log.clear();
        scroll_a(c.x, 128);
        spawn_list_scan();
        EXPECT_EQ(g_world_log, c.spawned) << "scroll x " << c.x;
    }
}

TEST_F(Mira2SpawnScan, ARecordNearTheViewSpawnsOnlyInTheFirstFillOrWithFlagBit7) {
    use(routines);
    struct Case {
        int dx, dy;  // the record from the scroll position
        uint8_t flags, first_fill;
        bool spawns;
    };
    const Case cases[] = {
        {392, 128, 0, 0, false},       // 200 right of the screen centre
        {392, 128, 0, 136, true},      // during the stage start
        {392, 128, 0x80, 0, true},     // may appear anywhere in range
        {417, 128, 0, 0, true},        // the band just outside: |417 - 192| > 224
        {416, 128, 0, 0, false},
        {449, 128, 0x80, 0, false},    // past the range: |192 - 449| > 256
        {448, 128, 0x80, 0, true},
        {192, 321, 0x80, 0, false},    // |128 - 321| > 192
        {192, 320, 0, 0, true},        // below the view: |320 - 128| > 160
        {192, 288, 0, 0, false},
        {-64, 128, 0x80, 0, true},     // left of the view, within range
        {-65, 128, 0x80, 0, false},
    };
    for (const Case& c : cases) {
        g_world_log.clear();
        std::memset(game_state.objects.spawn_table, 0, sizeof game_state.objects.spawn_table);
        scroll_a(1000, 200);
        game_state.world.first_fill = c.first_fill;
        List l({{static_cast<uint16_t>(1000 + c.dx), static_cast<int16_t>(200 + c.dy), 7, c.flags}}, {0, 0, 0, 0, 0});
        spawn_list_scan();
        EXPECT_EQ(g_world_log.size(), c.spawns ? 1u : 0u) << c.dx << "," << c.dy << " flags " << int(c.flags);
    }
}

TEST_F(Mira2SpawnScan, ASpawnerGetsTheScreenPositionTheTagAndItsRecord) {
    use(routines);
    scroll_a(100, -20);
    game_state.world.first_fill = 1;
    List l({{150, 40, 9, 0}, {160, -30, 0, 0}}, {0});
    spawn_list_scan();
    EXPECT_EQ(g_world_log, (std::vector<std::string>{"spawn 150 at 50,60 tag 9", "spawn 160 at 60,-10 tag 0"}));
}

TEST_F(Mira2SpawnScan, AnAliveRecordNeverSpawnsTwiceAndAFinishedOneNeverAgain) {
    use(routines);
    scroll_a(0, 0);
    List l({{440, 128, 5, 0x80, 1}}, {0, 0});
    spawn_list_scan();
    spawn_list_scan();
    EXPECT_EQ(g_world_log.size(), 1u);
    EXPECT_EQ(game_state.objects.spawn_table[5][1], kSpawnAlive);
    // Scrolled out of view alive: the record may spawn it again.
    obj_free_offscreen(game_state.objects.pool_a[0]);
    spawn_list_scan();
    EXPECT_EQ(g_world_log.size(), 2u);
    // Destroyed for good: the family marks the record finished.
    obj_free(game_state.objects.pool_a[0]);
    game_state.objects.spawn_table[5][1] = kSpawnFinished;
    spawn_list_scan();
    EXPECT_EQ(g_world_log.size(), 2u);
}

TEST_F(Mira2SpawnScan, ThePlayerConditionCountsThePlayersInTheGame) {
    use(routines);
    game_state.world.first_fill = 1;
    scroll_a(0, 0);
    struct Case {
        uint8_t condition, players;
        bool spawns;
    };
    const Case cases[] = {
        {0, 0, true}, {0, 3, true}, {1, 1, true}, {1, 2, false}, {1, 0, false}, {2, 1, false},
        {2, 2, true}, {2, 3, true}, {3, 2, false}, {3, 3, true},
    };
    for (const Case& c : cases) {
        g_world_log.clear();
        game_state.flow.players_in_game = c.players;
        List l({{200, 100, 1, c.condition}}, {0});
        spawn_list_scan();
        EXPECT_EQ(g_world_log.size(), c.spawns ? 1u : 0u) << "condition " << int(c.condition) << " players "
                                                          << int(c.players);
    }
}

TEST_F(Mira2SpawnScan, NoListNothingToScan) {
    use(routines);
    stage_lists_use(nullptr, nullptr);
    spawn_list_scan();
    stage_lists_select(9);  // past the stage files
    spawn_list_scan();
    EXPECT_TRUE(g_world_log.empty());
}

}  // namespace
