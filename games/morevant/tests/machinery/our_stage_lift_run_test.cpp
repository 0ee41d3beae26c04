// Our machinery stage played, the player walking right on the pad's cells
// from the stage's start: the boarding lift takes the player on (the riding
// layer $14C4 = 1), the exit lift sends the player's task to its exit
// routine and lets the player off ($14C4 = 0), and the player walks on in
// its own loop past the lifts; on its way the stage's formation generator
// ends past scroll 0x0540 and gives the bridge its signal ($1FAF), after
// which the bridge's blocks stand.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/program/machinery/collapsing_bridge.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/player/player_resume_routines.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "games/morevant/tests/player/start_picture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::w;

struct Walked {
    std::vector<uint16_t> x;
    std::vector<uint8_t> riding;
    int exit_routine_on = 0;
    int signal_on = 0, blocks_on = 0, marker_on = 0;
    uint8_t stage_before = 0, stage_after = 0, part_after = 0;
    uint16_t scroll_at_signal = 0;
};
Walked& walked() {
    static Walked v;
    return v;
}

void note_the_frame() {
    Walked& v = walked();
    v.x.push_back(w(0x045B));
    v.riding.push_back(b(0x14C4));
    if (v.exit_routine_on == 0 && (cells::l(0x043E) & 0xFFFFFF) == code_address_of(xr_player_lift_exit_entry))
        v.exit_routine_on = static_cast<int>(v.x.size());
    const int f = static_cast<int>(v.x.size());
    if (v.signal_on == 0 && b(0x1FAF) != 0) {
        v.signal_on = f;
        v.scroll_at_signal = w(0x15DD);
    }
    // The marker is made as the camera brings it in, before the player
    // reaches its x; what the stage cells hold then, and 60 frames on.
    if (v.marker_on == 0 && w(0x045B) >= writer::kAreaMarkerX - 0x100) {
        v.marker_on = f;
        v.stage_before = b(0x028D);
    }
    if (v.marker_on != 0 && f == v.marker_on + 60) {
        v.stage_after = b(0x028D);
        v.part_after = b(0x028F);
    }
    if (v.blocks_on == 0)
        for (int k = 1; k < kObjectSlots; ++k) {
            const uint32_t slot = obj::slot(k);
            if (obj::at(slot, obj::kState) != 0 && obj::at(slot, obj::kType) == kBridgeBlockType) v.blocks_on = f;
        }
}

void walk_the_machinery_stage() { play_stage_walking_right(writer::kMachineryStage, note_the_frame); }

class OurStageLiftRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        walked() = Walked{};
        test_program().bodies[0] = walk_the_machinery_stage;
    }
};

TEST_F(OurStageLiftRunTest, TheLiftsTakeTheWalkingPlayerOnAndLetItOff) {
    run(900, load_our_program_image);
    const Walked& v = walked();
    ASSERT_FALSE(v.x.empty());
    int boarded = 0, left = 0;
    for (size_t f = 1; f < v.riding.size(); ++f) {
        if (boarded == 0 && v.riding[f] == 1) boarded = static_cast<int>(f);
        if (boarded != 0 && left == 0 && v.riding[f] == 0) left = static_cast<int>(f);
    }
    ASSERT_GT(boarded, 0) << "taken on by the boarding lift";
    EXPECT_GT(v.exit_routine_on, boarded) << "the exit lift's routine";
    EXPECT_GT(left, v.exit_routine_on) << "let off";
    EXPECT_GT(v.x.back(), 0x0400) << "walked on past the lifts";
}

// Nothing but the stage's own objects sets the bridge's signal.
TEST_F(OurStageLiftRunTest, TheFormationsEndGivesTheBridgeItsSignalAndItsBlocksStand) {
    run(1400, load_our_program_image);
    const Walked& v = walked();
    ASSERT_GT(v.signal_on, 0) << "signal set; the player reached x " << v.x.back();
    EXPECT_GE(v.scroll_at_signal, 0x0540) << "the generator ends only past its window";
    EXPECT_GT(v.blocks_on, v.signal_on) << "the blocks stand once the signal is set";
}

// The area marker at the stage's end, met in play, takes the stage and part of
// the area the options name: area 7 stage 4 part 1, area 8 stage 6 part 0,
// area 15 stage 9 part 1; until then the stage is ours.
uint8_t& options_area() {
    static uint8_t a = 0;
    return a;
}
void walk_from_the_options_area() {
    b(0x1FDD) = options_area();
    walk_the_machinery_stage();
}

TEST_F(OurStageLiftRunTest, TheAreaMarkerAtTheEndGivesTheOptionsAreasStageAndPart) {
    const struct {
        uint8_t area, stage, part;
    } cases[] = {{7, 4, 1}, {8, 6, 0}, {15, 9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << int{c.area});
        walked() = Walked{};
        options_area() = c.area;
        test_program().bodies[0] = walk_from_the_options_area;
        run(4000, load_our_program_image);
        const Walked& v = walked();
        ASSERT_GT(v.marker_on, 0) << "the player reaches the stage's end; at x " << v.x.back();
        EXPECT_EQ(v.stage_before, writer::kMachineryStage);
        EXPECT_EQ(v.stage_after, c.stage);
        EXPECT_EQ(v.part_after, c.part);
        EXPECT_EQ(b(0x1FDD), c.area);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace morevant::test
