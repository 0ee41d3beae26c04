// Our stage files' lists: the writer's files taken whole, a table of damaged
// files each refused whole (no lists, one line naming the file), a file that
// is not ours giving no lists, and the lists of a stage loaded from a disc.
#include <gtest/gtest.h>

#include <functional>

#include "games/mira2/data/writer/disc_files.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/objects/segments/transports_ids.h"
#include "games/mira2/objects/segments/world_ids.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/loaders/loader_fixture.h"
#include "games/mira2/tests/world/world_fixture.h"

namespace {

using namespace mira2;
namespace w = mira2::writer;
using mira2_test::WorldTest;

using Mira2StageLists = WorldTest;

w::StageContent small_stage() {
    w::StageContent c;
    c.spawns = {{100, 50, 1, 0, world_id(kWorldDecorationSpawn1)},
                {300, 60, 2, 0x80, world_id(kWorldBunkerSpawn1)},
                {600, 70, 3, 2, world_id(kWorldDecorationSpawn2)}};
    c.events = {{0, world_id(kEvBgMode2), {}}, {64, world_id(kEvScrollVelocity), {256, -128}},
                {80, world_id(kEvSound67), {}}};
    c.hint_columns = std::vector<std::vector<uint8_t>>(3, std::vector<uint8_t>(24, 2));
    return c;
}

void put16(w::Bytes& f, size_t at, uint16_t v) {
    f[at] = static_cast<uint8_t>(v);
    f[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The places in small_stage()'s file: header 8, spawn count at 8, records
// from 10 (4 with the end mark), chunk count at 50, chunks 52-57 (3), event
// size at 58, events from 60 (6 + 10 + 6 + end 6 = 28 bytes), hint count at
// 88, cells from 90.
constexpr size_t kRecords = 10, kChunkCount = 50, kChunks = 52, kEventSize = 58, kEvents = 60, kHintCount = 88;

TEST_F(Mira2StageLists, TheWritersFileIsTakenWhole) {
    const w::Bytes f = w::stage_lists_file(small_stage());
    ASSERT_EQ(f.size(), 90u + 3 * 24);
    StageLists l;
    ASSERT_EQ(stage_lists_parse(f.data(), static_cast<uint32_t>(f.size()), l), nullptr);
    EXPECT_EQ(l.spawns.count, 4u);
    EXPECT_EQ(list_u16(l.spawns.records + 20), 600);
    EXPECT_EQ(list_u32(l.spawns.records + 16), world_id(kWorldBunkerSpawn1));
    EXPECT_EQ(list_u16(l.spawns.records + 30), kListEnd);
    ASSERT_EQ(l.spawns.chunk_count, 3u);  // records up to x 600: chunks from 0, 256, 512
    EXPECT_EQ(l.spawns.chunks[0], 0);
    EXPECT_EQ(l.spawns.chunks[1], 1);
    EXPECT_EQ(l.spawns.chunks[2], 2);
    EXPECT_EQ(l.events.size, 28u);
    EXPECT_EQ(list_u16(l.events.bytes + 6), 64);
    EXPECT_EQ(static_cast<int16_t>(list_u16(l.events.bytes + 14)), -128);
    EXPECT_EQ(l.hints.columns, 3u);
    EXPECT_EQ(l.hints.cells[2 * 24 + 23], 2);
    // Every stage file the writer puts on the test disc is taken.
    for (int stage = 1; stage <= kStageFiles; ++stage) {
        const w::Bytes g = w::stage_info(stage);
        EXPECT_EQ(stage_lists_parse(g.data(), static_cast<uint32_t>(g.size()), l), nullptr) << stage;
    }
}

TEST_F(Mira2StageLists, EveryVelocityEventCarriesTwoWordsTheCheckStepsOver) {
    struct Case {
        uint32_t event;
        uint32_t extension;
    };
    const Case cases[] = {
        {world_id(kEvScrollVelocity), 4},
        {world_id(kEvBgVelocity), 4},
        {transports_id(kTrEvTransportVelocity), 4},
        {transports_id(kTrEvVehicleVelocity), 4},
        {transports_id(kTrEvTransportDepart), 0},
        {world_id(kEvSound67), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(event_extension_bytes(c.event), c.extension) << c.event;
        // A list with the event and its words, then another event, is taken.
        w::StageContent content = small_stage();
        std::vector<int16_t> words;
        if (c.extension != 0) words = {512, -64};
        content.events = {{0, c.event, words}, {40, world_id(kEvBgMode2), {}}};
        const w::Bytes f = w::stage_lists_file(content);
        StageLists l;
        EXPECT_EQ(stage_lists_parse(f.data(), static_cast<uint32_t>(f.size()), l), nullptr) << c.event;
        EXPECT_EQ(l.events.size, 6 + c.extension + 6 + 6) << c.event;
    }
}

TEST_F(Mira2StageLists, DamagedListsAreRefusedWhole) {
    struct Case {
        const char* what;
        std::function<void(w::Bytes&)> damage;
    };
    const Case cases[] = {
        {"the version", [](w::Bytes& f) { put16(f, 4, 2); }},
        {"the spawn count past the file", [](w::Bytes& f) { put16(f, 8, 400); }},
        {"no spawn end mark", [](w::Bytes& f) { put16(f, kRecords + 30, 700); }},
        {"an end mark inside the list", [](w::Bytes& f) { put16(f, kRecords + 10, kListEnd); }},
        {"records out of order", [](w::Bytes& f) { put16(f, kRecords + 10, 99); }},
        {"a spawner id outside the segment", [](w::Bytes& f) { f[kRecords + 16] = kWorldSpawners; }},
        {"a spawner id of an empty segment", [](w::Bytes& f) {
             const uint32_t id = routine_id(kSegmentPlayers, 0);  // the players have no spawners
             put16(f, kRecords + 16, static_cast<uint16_t>(id));
             put16(f, kRecords + 18, static_cast<uint16_t>(id >> 16));
         }},
        {"a spawner id past the segments", [](w::Bytes& f) { f[kRecords + 19] = 0x80; }},
        {"no chunk table", [](w::Bytes& f) {
             put16(f, kChunkCount, 0);
             f.erase(f.begin() + kChunks, f.begin() + kChunks + 6);
         }},
        {"a chunk past the list", [](w::Bytes& f) { put16(f, kChunks + 4, 4); }},
        {"a chunk passing over its records", [](w::Bytes& f) { put16(f, kChunks + 2, 2); }},
        {"chunks going backwards", [](w::Bytes& f) { put16(f, kChunks + 4, 0); }},
        {"an event id of no routine", [](w::Bytes& f) { f[kEvents + 2] = kWorldEvents; }},
        {"a velocity's words cut off", [](w::Bytes& f) {
             put16(f, kEventSize, 14);
             f.erase(f.begin() + kEvents + 14, f.begin() + kEvents + 28);
         }},
        {"no event end mark", [](w::Bytes& f) { put16(f, kEvents + 22, 90); }},
        {"bytes after the event end mark", [](w::Bytes& f) {
             put16(f, kEventSize, 30);
             f.insert(f.begin() + kEvents + 28, 2, 0);
         }},
        {"the hint map past the file", [](w::Bytes& f) { put16(f, kHintCount, 4); }},
        {"bytes after the hint map", [](w::Bytes& f) { f.push_back(0); }},
        {"cut anywhere", [](w::Bytes& f) { f.resize(70); }},
    };
    const w::Bytes good = w::stage_lists_file(small_stage());
    StageLists l;
    for (const Case& c : cases) {
        w::Bytes f = good;
        c.damage(f);
        EXPECT_NE(stage_lists_parse(f.data(), static_cast<uint32_t>(f.size()), l), nullptr) << c.what;
        EXPECT_EQ(l.spawns.count, 0u) << c.what;
        EXPECT_EQ(l.events.size, 0u) << c.what;
        EXPECT_EQ(l.hints.columns, 0u) << c.what;
        // Taken at a stage load, the file leaves the stage without lists and is named.
        stage_lists_take(2, good.data(), static_cast<uint32_t>(good.size()), "S_STAGE2.BIN");
        ASSERT_EQ(stage_lists(2)->spawns.count, 4u);
        // (The file is named on standard error once a run; kept off the test's output.)
        ::testing::internal::CaptureStderr();
        stage_lists_take(2, f.data(), static_cast<uint32_t>(f.size()), "S_STAGE2.BIN");
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(stage_lists(2)->spawns.count, 0u) << c.what;
        EXPECT_EQ(stage_lists(2)->events.size, 0u) << c.what;
    }
}

TEST_F(Mira2StageLists, AFileThatIsNotOursGivesNoListsAndALine) {
    w::Bytes f(61584);
    for (size_t i = 0; i < f.size(); ++i) f[i] = static_cast<uint8_t>(i);
    StageLists l;
    EXPECT_STREQ(stage_lists_parse(f.data(), static_cast<uint32_t>(f.size()), l), "not a stage-lists file");
    ::testing::internal::CaptureStderr();
    stage_lists_take(5, f.data(), static_cast<uint32_t>(f.size()), "disc0:/PSP_GAME/USRDIR/MIRA2/PSX_DATA/STAGE5/S_STAGE5.BIN");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "console: disc0:/PSP_GAME/USRDIR/MIRA2/PSX_DATA/STAGE5/S_STAGE5.BIN: not a stage-lists file\n");
    EXPECT_EQ(stage_lists(5)->spawns.count, 0u);
    stage_lists_select(4);
    EXPECT_EQ(game_state.stage.spawn_list_index->count, 0u);
}

TEST_F(Mira2StageLists, AStageLoadedFromTheDiscBringsItsLists) {
    using loaders_test::LoaderTest;
    struct Load : LoaderTest {
        void TestBody() override {}
        using LoaderTest::restore;
        using LoaderTest::run;
    };
    Load::restore();
    Load::run(loaders_test::stage_files(2), [] { stage_load(2); });
    const w::Bytes f = w::stage_info(2);
    StageLists expected;
    ASSERT_EQ(stage_lists_parse(f.data(), static_cast<uint32_t>(f.size()), expected), nullptr);
    stage_lists_select(1);
    const SpawnList* s = game_state.stage.spawn_list_index;
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->count, expected.spawns.count);
    EXPECT_EQ(std::memcmp(s->records, expected.spawns.records, s->count * kSpawnRecordBytes), 0);
    ASSERT_EQ(game_state.stage.event_list->size, expected.events.size);
    EXPECT_EQ(game_state.stage.event_cursor, 0u);
    Load::restore();
}

TEST_F(Mira2StageLists, OurFirstStagePlacesItsObjectsThroughTheGamesSpawners) {
    const w::Bytes f = w::stage_info(1);
    stage_lists_take(1, f.data(), static_cast<uint32_t>(f.size()), "S_STAGE1.BIN");
    stage_lists_select(0);
    game_state.flow.players_in_game = 1;
    game_state.world.first_fill = 136;
    // The stage start at x 0: the two decorations, the soldier between them
    // and the item box, within 256 pixels of the screen's centre (x 96, 180,
    // 250 and 300).
    spawn_list_scan();
    const GameObject* a = game_state.objects.pool_a;
    EXPECT_EQ(a[0].head.param, 280);
    EXPECT_EQ(whole_pixels(a[0].head.x), 96);
    EXPECT_NE(a[1].head.state, kObjFree) << "the soldier";
    EXPECT_EQ(whole_pixels(a[1].head.y), 150);
    EXPECT_EQ(a[2].head.param, 280);
    EXPECT_EQ(whole_pixels(a[2].head.y), 200);
    EXPECT_NE(a[3].head.state, kObjFree) << "the item box";
    EXPECT_EQ(whole_pixels(a[3].head.x), 300);
    EXPECT_EQ(whole_pixels(a[3].head.y), 90);
    EXPECT_EQ(a[4].head.state, kObjFree);
    // Scrolling on to the stage's end (x 256) in normal play: the bunker at
    // 480 comes in three slots as soon as it reaches the band outside the
    // view (x 32: 448 on the screen), the one for two players never, the
    // decoration that may appear anywhere as soon as it is in range (x 172);
    // the objects already alive are not placed again.
    game_state.world.first_fill = 0;
    std::vector<int> spawned_at;
    int used = 4;
    for (int x = 0; x <= 256; ++x) {
        scroll_a(x, 0);
        spawn_list_scan();
        int now = 0;
        for (int i = 0; i < kPoolASlots; ++i) now += a[i].head.state != kObjFree;
        if (now != used) spawned_at.push_back(x);
        used = now;
    }
    EXPECT_EQ(spawned_at, (std::vector<int>{32, 172}));
    EXPECT_EQ(a[4].head.param, 270);
    EXPECT_EQ(whole_pixels(a[4].head.x), 448);
    EXPECT_EQ(whole_pixels(a[4].head.y), 120);
    EXPECT_EQ(a[5].head.param, 271);
    EXPECT_EQ(a[6].head.param, 272);
    EXPECT_EQ(a[7].head.param, 280);
    EXPECT_EQ(whole_pixels(a[7].head.x), 448);
    EXPECT_EQ(a[8].head.state, kObjFree);
}

}  // namespace
