// A knock-down in a fixed pose (reaction types 12 and 17) holds the first
// frame of its fall for the whole flight; the others animate it.
#include <gtest/gtest.h>

#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/tests/states/states_guard.h"

namespace galvo {
namespace {

using DownPoseTest = StatesGuard;

TEST_F(DownPoseTest, APoseHoldsTheFallsFirstFrame) {
    // The fixture's frames: set s, variant v, frame k shows cell 16s + v + 8k for 50 frames.
    const struct {
        uint8_t type, pose;
        int cell_after;  // after 60 animation steps
    } cases[] = {{9, 0, 16 * 19 + 8}, {12, 1, 16 * 19}, {17, 2, 16 * 19}};
    for (const auto& c : cases) {
        FighterRecord& f = f0();
        f.action() = 7, f.step = 0, f.substep() = 0, f.flying = 0, f.down_pose = 0, f.hit_stop = 5;
        f.reaction_type = c.type, f.reaction_strength = 1, f.hit_dir = 1;
        hit_reaction_run();
        EXPECT_EQ(f.down_pose, c.pose) << int(c.type);
        EXPECT_EQ(f.image, 16 * 19) << int(c.type) << ": the fall's first frame";
        for (int n = 0; n < 60; ++n) player_anim_step();
        EXPECT_EQ(f.image, c.cell_after) << int(c.type);
    }
}

}  // namespace
}  // namespace galvo
