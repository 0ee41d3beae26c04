// The shared script calls: the walk calls' layer, probe and script (the
// family's walking script of direction / 4, or the wading script over
// second-bank terrain), the sound calls' sound and shared script.
#include <gtest/gtest.h>

#include "games/mira2/objects/bunker/bunker_data.h"
#include "games/mira2/objects/bunker/script_calls.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/world_ids.h"
#include "games/mira2/tests/world/world_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_world_log;
using mira2_test::WorldTest;

using Mira2ScriptCalls = WorldTest;

// The script a call left the object in: the block and the offset of the
// frame record it started (its position is past that record).
std::pair<uint32_t, uint32_t> started(const GameObject& o) {
    return {o.script >> 16, (o.script & 0xFFFF) - kScriptFrameBytes};
}

TEST_F(Mira2ScriptCalls, WalkCallsPickTheDirectionsScriptOrWading) {
    struct Case {
        void (*call)(GameObject&, ScriptPos);
        uint32_t table;
        uint8_t direction, out;
    };
    const Case cases[] = {
        {walk_script_call_a, 0, 0, 0},  {walk_script_call_a, 0, 7, 0}, {walk_script_call_b, 1, 8, 0},
        {walk_script_call_c, 2, 31, 0}, {walk_script_call_b, 1, 12, 0x88},
    };
    for (const Case& c : cases) {
        g_world_log.clear();
        mira2_test::g_block_out = c.out;
        GameObject o{};
        o.head.state = kObjActive;
        o.layer = 2;
        o.probe_dx = 5;
        o.probe_dy = -3;
        o.direction = c.direction;
        c.call(o, 0);
        EXPECT_EQ(o.layer, 4);
        EXPECT_EQ(g_world_log, (std::vector<std::string>{"probe 0,0"}));
        const auto [block, offset] = started(o);
        if (c.out) {
            EXPECT_EQ(block, world_id(kWorldSharedScripts));
            EXPECT_EQ(offset, kWadingScript);
        } else {
            EXPECT_EQ(block, world_id(kWorldWalkScripts));
            EXPECT_EQ(offset, (c.table * kWalkDirections + c.direction / 4u) * kWalkScriptBytes) << int(c.direction);
        }
    }
}

TEST_F(Mira2ScriptCalls, SoundCallsPlaySound39AndTheSharedScript) {
    GameObject o{};
    o.head.state = kObjActive;
    sound39_script_call_b(o, 0);
    EXPECT_EQ(game_state.sound_pads.sound_ring[0], 39);
    EXPECT_EQ(started(o), std::make_pair(world_id(kWorldSharedScripts), kSound39Script[1]));
    sound39_script_call_a(o, 0);
    EXPECT_EQ(started(o), std::make_pair(world_id(kWorldSharedScripts), kSound39Script[0]));
}

}  // namespace
