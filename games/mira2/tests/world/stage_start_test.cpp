// Our stages through the game flow's own stage set-up on the test disc: for
// stage index 1-6 of a running game, stage_start loads the stage's files
// (none refused), selects its lists, requests its music and fills the view
// with the records in reach of the stage's camera start.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/mira2/data/writer/disc_files.h"
#include "games/mira2/data/writer/stage_lists_file.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/objects/stage_clock/stage_clock.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/flow/flow_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

struct Start {
    bool reached = false;
    int loaded = -1;
    uint32_t spawn_records = 0;
    std::vector<uint8_t> sounds;
    std::vector<int16_t> params;  // pool A's objects, in slot order
};

Start start(int stage) {
    Start r;
    uint8_t seen = 0;
    run_flow(
        [stage] {
            GameFlowWords& f = game_state.flow;
            f.play_state = kPlayRunning;
            f.players_in_game = 1;
            f.stage_number = static_cast<uint8_t>(stage);
            stage_start();
        },
        [&](int) {
            const SoundPadState& s = game_state.sound_pads;
            for (uint8_t i = seen; i != s.sound_write; i = static_cast<uint8_t>((i + 1) % kRequestRingSlots))
                r.sounds.push_back(s.sound_ring[i]);
            seen = s.sound_write;
            if (game_state.slots[1].entry != time_limit_task) return false;
            r.reached = true;
            r.loaded = loaded_stage;
            const SpawnList* l = game_state.stage.spawn_list_index;
            r.spawn_records = l ? l->count : 0;
            for (const GameObject& o : game_state.objects.pool_a)
                if (o.head.state != kObjFree) r.params.push_back(o.head.param);
            return true;
        },
        2000);
    return r;
}

TEST(OurStagesStart, TheStageSetUpLoadsEachStageAndFillsTheViewFromItsLists) {
    struct Case {
        int stage;
        std::vector<int16_t> first_fill;  // params in pool A after the set-up
    };
    // The records in reach of the camera start (x 0, y as the flow's table):
    // the second stage's two twin-gun bunkers (three slots each, 270-272)
    // and a decoration (280) between them; the third's decoration and
    // bunker; the others place nothing before x 500.
    const Case cases[] = {
        {1, {270, 271, 272, 280, 270, 271, 272}},
        {2, {280, 270, 271, 272}},
        {3, {}},
        {4, {}},
        {5, {}},
        {6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ::testing::internal::CaptureStderr();
        const Start r = start(c.stage);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "no file refused";
        ASSERT_TRUE(r.reached);
        EXPECT_EQ(r.loaded, c.stage + 1);
        const writer::Bytes f = writer::stage_info(c.stage + 1);
        StageLists expected;
        ASSERT_EQ(stage_lists_parse(f.data(), static_cast<uint32_t>(f.size()), expected), nullptr);
        EXPECT_EQ(r.spawn_records, expected.spawns.count);
        // The stage's music: request stage + 2, 15 for the last stage.
        const uint8_t music = static_cast<uint8_t>(c.stage == 6 ? 15 : c.stage + 2);
        EXPECT_NE(std::find(r.sounds.begin(), r.sounds.end(), music), r.sounds.end());
        EXPECT_EQ(r.params, c.first_fill);
    }
}

}  // namespace
