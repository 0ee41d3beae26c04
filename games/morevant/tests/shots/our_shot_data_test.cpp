// Every ordinary shot type on our program image's tables (the data writer's,
// as the test disc carries it), fired facing right over a floor: each plays
// its sound, and every slot of the second free list it and the objects it
// makes took is free again once it has left the view, burst, played out or
// (the returning shots, which never test the view) come back to the player.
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
    } const cases[] = {
        {1, 0x20},  {2, 0x27},  {3, 0x22},  {4, 0x29},  {5, 0x21},  {6, 0x28},  {7, 0x23},  {8, 0x23},
        {9, 0},     {10, 0},    {11, 0x67}, {12, 0x5F}, {13, 0x67}, {14, 0x5F}, {15, 0x3A}, {16, 0x3A},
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
        EXPECT_EQ(second_list_top(), 18);
    }
}

}  // namespace
}  // namespace morevant::test
