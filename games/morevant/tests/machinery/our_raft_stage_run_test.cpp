// Our raft stage played, the player walking right on the pad's cells from the
// stage's start: the stage's set-up starts the event driver, whose record
// (system task 3's slot) gives the water its surface line ($009F) from our
// tables, frame after frame of play; nothing but the program writes it.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/program/machinery/raft_coupling.h"
#include "games/morevant/tests/player/start_picture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

std::vector<uint16_t>& lines() {
    static std::vector<uint16_t> v;
    return v;
}

void note_the_line() { lines().push_back(cells::w(kSurfaceLine)); }

void walk_the_raft_stage() { play_stage_walking_right(writer::kRaftStage, note_the_line); }

class OurRaftStageRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        lines().clear();
        test_program().bodies[0] = walk_the_raft_stage;
    }
};

TEST_F(OurRaftStageRunTest, TheWatersLineComesFromOurTablesThroughThePlay) {
    run(300, load_our_program_image);
    const std::vector<uint16_t>& v = lines();
    ASSERT_GT(v.size(), 100u);
    for (size_t f = 0; f < v.size(); ++f) ASSERT_EQ(v[f], writer::kRaftSurfaceLine) << "frame " << f + 1;
}

}  // namespace
}  // namespace morevant::test
