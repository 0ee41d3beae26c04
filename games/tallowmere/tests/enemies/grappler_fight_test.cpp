// A grappler against a standing player whose own routines run: it comes at
// him, lunges, catches him, carries and throws him; the player's held and
// knock-down routines play the grab out and he stands again; every type
// the frames meet has its handler.
#include <gtest/gtest.h>

#include <cstdlib>

#include "games/tallowmere/program/enemies/grappler12.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/players/player_common.h"
#include "games/tallowmere/program/players/player_runner.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere_test {
namespace {

using GrapplerFight = EnemiesTest;
using namespace grappler;

TEST_F(GrapplerFight, AGrapplerCatchesCarriesAndThrowsAPlayerWhoseRoutinesPlayItOut) {
    const uint32_t p = player_in_play(0, 120, 40);
    obj_set_b(p, 54, 2);
    obj_set_b(p, pr::kLives, 2);
    obj_set_w(p, pr::kMaxVitality, 100);
    obj_set_w(p, pr::kDefence, 5);
    player_mode_set(p, 2, 0, 0, 0);
    const uint32_t o = spawn_a(12, 0, 330, 40);

    int caught_at = -1, thrown_at = -1, stood_at = -1, held_frames = 0;
    int16_t vitality_at_catch = 0;
    for (int f = 0; f < 6000 && stood_at < 0; ++f) {
        players_run();
        frame();
        const bool held = obj_b(p, 4) == 4 && obj_b(p, 5) == 4;
        if (held && caught_at < 0) {
            caught_at = f;
            vitality_at_catch = obj_ws(p, obj::vitality);
            EXPECT_EQ(obj_l(p, 88), o);
        }
        if (held) ++held_frames;
        if (caught_at >= 0 && thrown_at < 0 && obj_b(p, 4) == 4 && obj_b(p, 5) == 12) thrown_at = f;
        if (thrown_at >= 0 && obj_b(p, 4) == 2) stood_at = f;
        if (obj_b(o, obj::active) == 0) break;
        // The player only stands: no attack of his disturbs the grab.
        a5_wb(kFrameInputs, 0);
    }
    ASSERT_GE(caught_at, 0) << "the grappler catches the player";
    EXPECT_LT(vitality_at_catch, 100);
    EXPECT_EQ(recorder->noMiss, 0);
    ASSERT_GE(thrown_at, 0) << "and throws him";
    EXPECT_EQ(held_frames, 16) << "held through the carry";
    EXPECT_GE(stood_at, 0) << "the player's routines bring him back to his feet";
    EXPECT_EQ(thrown_at - caught_at, 16) << "the 16-frame carry";
    EXPECT_TRUE(type_standin_log().empty()) << "every object met has its handler";
}

}  // namespace
}  // namespace tallowmere_test
