// Every ordinary shot type on our program image's tables (the data writer's,
// as the test disc carries it), fired facing right over a floor: each plays
// its sound, and every slot of the second free list it and the objects it
// makes took is free again once it has left the view, burst or played out.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/shots/shots_fixture.h"

namespace morevant::test {
namespace {

class OurShotDataTest : public ShotRunTest {};

TEST_F(OurShotDataTest, EveryShotTypeEndsAndGivesItsSlotsBack) {
    struct Case {
        uint8_t type;
        int sound;
        bool ends;  // on our data
    } const cases[] = {
        {1, 0x20, true},  {2, 0x27, true},  {3, 0x22, true},  {4, 0x29, true},  {5, 0x21, true},  {6, 0x28, true},
        {7, 0x23, true},  {8, 0x23, true},  {9, 0, true},     {10, 0, true},    {11, 0x67, true}, {12, 0x5F, true},
        {15, 0x3A, true}, {16, 0x3A, true},
        // The way back of the returning shots is not aimed on our data: they
        // fly on (they never test the view).
        {13, 0x67, false}, {14, 0x5F, false},
    };
    static const Case* current;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        current = &c;
        next_run();
        shot_run().view_right = 0x200;
        shot_run().setup = [] {
            floor_from_y(0xC0);
            const uint32_t s = start_in_second_list(current->type, 0x80, 0xB0);
            obj::at(s, obj::kHitPoints) = 1;
        };
        run(800, load_our_program_image);
        ASSERT_EQ(frames_run(), 800);
        if (c.sound != 0) {
            EXPECT_EQ(heard(c.sound).empty() ? 0 : heard(c.sound).front(), 1);
        }
        EXPECT_EQ(second_list_top() == 18, c.ends);
    }
}

}  // namespace
}  // namespace morevant::test
