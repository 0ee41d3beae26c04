// Stage 0 in a run on our program image: the stage start-up, then 300 play
// frames with the player walking right on the stage's ground (right held
// on the pad's cells), 2 pixels a frame once its start is over. Every 8
// frames the VRAM image's layer-1 map is the stage's tiles under the view;
// each frame $15DD follows the dead zone (the window's right edge 0x80
// pixels in) and stays within $19E6; each listed object is made once, in the
// frame its column is entered; the general free list and the live objects
// of slots 19-49 make 31.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/data/writer/objects/player_tables.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "games/morevant/tests/player/start_picture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::w;

struct Watch {
    uint16_t scroll = 0;
    uint16_t x = 0x0080;
    int walked = 0;  // frames in which the player stepped its walking speed
    std::vector<std::string> faults;
    std::map<int, std::vector<int>> made;  // entry -> frames it was made in
    std::map<int, int> column_at_making;
};
Watch& watch() {
    static Watch v;
    return v;
}

void fault(const std::string& what) {
    if (watch().faults.size() < 8) watch().faults.push_back("frame " + std::to_string(frames_run() + 1) + ": " + what);
}

void play_stage_0() {
    b(0x028D) = 0;
    b(0x028F) = 0;
    xr_stage_start();
    watch().scroll = w(0x15DD);
    for (;;) {
        play_through_the_start_picture();
        b(0x02B8) = 0x01;  // right held
        xr_play_frame();
    }
}

void check_frame() {
    Watch& v = watch();
    const uint16_t x = w(0x045B), scroll = w(0x15DD);
    if (x == v.x + (writer::kPlayerWalkSpeed >> 8)) ++v.walked;
    else if (x != v.x) fault("x " + std::to_string(x) + " after " + std::to_string(v.x));
    v.x = x;
    uint16_t expected = v.scroll;
    if (x > v.scroll + 0x80) expected = static_cast<uint16_t>(x - 0x80);
    if (expected > w(0x19E6)) expected = w(0x19E6);
    if (scroll != expected) fault("scroll x " + std::to_string(scroll) + " for " + std::to_string(expected));
    if (scroll > w(0x19E6)) fault("past the right limit");
    v.scroll = scroll;
    if ((frames_run() + 1) % 8 == 0) {
        const std::string f = layer1_window_fault(0, scroll, w(0x15E1));
        if (!f.empty()) fault(f);
    }
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) != 12) continue;
        const int e = obj::at(s, obj::kRegistration);
        v.made[e].push_back(frames_run() + 1);
        v.column_at_making[e] = b(kForwardColumn);
    }
    if (free_entries() + live_in_19_to_49() != 31)
        fault("free " + std::to_string(free_entries()) + " live " + std::to_string(live_in_19_to_49()));
}

class StageRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        watch() = Watch{};
    }
};

TEST_F(StageRunTest, StageZeroStreamsFollowsAndPlacesForThreeHundredFrames) {
    test_program().bodies[0] = play_stage_0;
    test_program().frame_work = check_frame;
    run(300, load_our_program_image);
    EXPECT_EQ(watch().faults, std::vector<std::string>{});
    // The player walks from the fourth frame on: its start's two frames, the
    // stage-start display's frame, then the first frame of the walk.
    EXPECT_EQ(watch().walked, 300 - 4) << "the player walked every frame once started";
    EXPECT_EQ(w(0x045B), 0x0080 + 2 * watch().walked);
    EXPECT_EQ(w(0x15DD), w(0x045B) - 0x80);
    EXPECT_EQ(w(0x045E), 0x00C0) << "on the ground";
    // The entries whose columns were entered: each made once, as its column
    // came in.
    const std::vector<writer::PlacedObject>& list = writer::stage_objects(0);
    int entered = 0;
    for (size_t e = 0; e < list.size(); ++e) {
        const int column = list[e].x >> 5;
        if (column > b(kForwardColumn)) {
            EXPECT_EQ(watch().made.count(static_cast<int>(e)), 0u) << "entry " << e;
            continue;
        }
        ++entered;
        ASSERT_EQ(watch().made[static_cast<int>(e)].size(), 1u) << "entry " << e;
        EXPECT_EQ(watch().column_at_making[static_cast<int>(e)], column) << "entry " << e;
    }
    EXPECT_EQ(entered, 3);
}

}  // namespace
}  // namespace morevant::test
