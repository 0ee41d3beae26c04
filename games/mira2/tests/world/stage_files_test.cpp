// Our seven stages on the test disc: each stage's files load with none
// refused and its lists pass the check whole; every record and event names
// one of the game's routines, lies on its stage's map and in reach of the
// stage's camera; the maps hold the plane positions the bosses of our data
// draw and stamp at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "games/mira2/data/writer/disc_files.h"
#include "games/mira2/data/writer/stage_lists_file.h"
#include "games/mira2/framework/flow/flow_tables.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/objects/bosses/twin_arms.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/carrier_ids.h"
#include "games/mira2/objects/segments/fortress_ids.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/loaders/loader_fixture.h"

namespace {

using namespace mira2;
namespace w = mira2::writer;
using loaders_test::LoaderTest;

class OurStages : public LoaderTest {};

TEST_F(OurStages, EachStagesFilesLoadAndItsListsPassTheCheck) {
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    ::testing::internal::CaptureStderr();
    harness::run_console(config, [] {
        for (int file = 1; file <= 7; ++file) {
            SCOPED_TRACE(file);
            stage_load(file);
            EXPECT_EQ(loaded_stage, file);
            const StageLists* l = stage_lists(file);
            ASSERT_NE(l, nullptr);
            // The lists the stage brings are the writer's, checked whole.
            const w::Bytes f = w::stage_info(file);
            StageLists expected;
            ASSERT_EQ(stage_lists_parse(f.data(), static_cast<uint32_t>(f.size()), expected), nullptr);
            ASSERT_EQ(l->spawns.count, expected.spawns.count);
            EXPECT_GT(l->spawns.count, 5u) << "the stage places its families";
            EXPECT_EQ(std::memcmp(l->spawns.records, expected.spawns.records, l->spawns.count * kSpawnRecordBytes), 0);
            ASSERT_EQ(l->events.size, expected.events.size);
            // The maps as written, whole in the loaders' buffers.
            const w::Bytes a = w::plane_a_map(file), b = w::plane_b_map(file);
            EXPECT_LE(a.size(), kPlaneAMapBytes);
            EXPECT_LE(b.size(), kPlaneBMapBytes);
            EXPECT_TRUE(std::equal(a.begin(), a.end(), plane_a_map));
            EXPECT_TRUE(std::equal(b.begin(), b.end(), plane_b_map));
        }
    });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// The views of plane A's y a record is met from: the stage's camera start,
// but for the twin-arm boss (the first stage's bottom, y 496) and the final
// carrier's deck (the carrier's climb from y 256 up to -256).
struct Views {
    int first, last;
};
Views views_of(int stage, uint32_t spawner) {
    if (spawner == fortress_id(kFtSpawnBoss0)) return {kBoss0ScrollBottom, kBoss0ScrollBottom};
    for (uint32_t deck : {kDkSpawnCannonFirst, kDkSpawnCannon, kDkSpawnShield})
        if (spawner == carrier_id(deck)) return {-256, 256};
    return {stage_camera_start[stage].y, stage_camera_start[stage].y};
}

TEST_F(OurStages, EveryRecordNamesAGameRoutineOnItsStagesMapInReachOfTheCamera) {
    for (int file = 1; file <= 7; ++file) {
        SCOPED_TRACE(file);
        const int stage = file - 1;
        const int length = w::stage_length(file);
        // Plane A's map from the stage's image start (the first stage's
        // comes 96 columns in) is longer than the stage and a screen.
        const int image_columns = w::plane_a_columns(file) - (file == 1 ? 96 : 0);
        EXPECT_GE(image_columns * 16, length + 384);
        EXPECT_LE(w::plane_a_map(file).size(), kPlaneAMapBytes);
        EXPECT_LE(w::plane_b_map(file).size(), kPlaneBMapBytes);
        const w::StageContent c = w::stage_content(file);
        int previous = 0;
        for (const w::SpawnEntry& s : c.spawns) {
            if (s.spawner == 0) continue;  // left out of the file
            SCOPED_TRACE(s.x);
            EXPECT_NE(spawner_lookup(s.spawner), nullptr);
            EXPECT_GE(s.x, previous);
            previous = s.x;
            // The scan reaches a record while the scroll x can come within
            // 256 of it (x + 192) and y within 192 of the camera's y + 128.
            EXPECT_LT(s.x, length);
            const Views v = views_of(stage, s.spawner);
            EXPECT_LE(s.y - 128 - 192, v.last);
            EXPECT_GE(s.y - 128 + 192, v.first);
            EXPECT_GE(s.y, 0);
            EXPECT_LT(s.y, 768);
        }
        for (const w::EventEntry& e : c.events) {
            SCOPED_TRACE(e.trigger);
            EXPECT_NE(event_lookup(e.event), nullptr);
            EXPECT_LT(e.trigger, length);
        }
    }
}

TEST_F(OurStages, TheMapsHoldTheBossesPlanePositions) {
    // Our bastion (stage index 2, file 3) moves plane B to 3568 - x and
    // stamps its damage at (3648, 128) and (3616, 256); our long boss (stage
    // index 4, file 5) stamps plane A at (5616, 352); the heavy tank of the
    // second stage breaks walls at plane-A homes up to (3504, 504); the
    // stage 1 boss's picture at plane B's (3232, 0)
    // and (3168, 0), the stage 3 boss's at plane B's (2976, 632), the stage
    // 5 boss's block at plane A's (5216, 80) with the scroll reaching 4988,
    // the hatch at (3416, 384). Each lies inside its stage's map with room to
    // spare (a screen across, what fits down).
    struct Case {
        int file;
        bool plane_b;
        int x, y;
    };
    const Case cases[] = {{3, true, 3648 + 256, 128 + 256}, {3, true, 3616 + 256, 256 + 256},
                          {5, false, 5616 + 256, 352 + 128}, {2, false, 3504 + 256, 504 + 128},
                          {2, true, 3232 + 256, 256},        {4, true, 2976 + 256, 632 + 128},
                          {6, false, 5216 + 384, 80 + 128},  {6, false, 3416 + 384, 384 + 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.plane_b) {
            EXPECT_LE(c.x, w::plane_b_columns(c.file) * 32);
            EXPECT_LE(c.y, 24 * 32);
        } else {
            EXPECT_LE(c.x, w::plane_a_columns(c.file) * 16);
            EXPECT_LE(c.y, 48 * 16);
        }
    }
}

}  // namespace
