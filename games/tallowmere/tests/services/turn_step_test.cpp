// Turning a step toward a direction: the shorter way round the 32
// directions, a half turn the negative way, nothing when already facing it.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {
namespace {

using TurnStep = MachineTest;

TEST_F(TurnStep, TheShorterWayRound) {
    struct Case {
        uint8_t direction, target;
        int32_t step;
    } cases[] = {
        {0, 0, 0},   {0, 1, 1},    {0, 15, 1},  {0, 16, -1}, {0, 17, -1}, {0, 31, -1},
        {30, 2, 1},  {2, 30, -1},  {8, 24, -1}, {24, 8, -1}, {31, 0, 1},  {12, 12, 0},
        {5, 0x25, 1},  // not equal as bytes: the difference masked to 0 turns the positive way
    };
    const uint32_t o = a5_address(0xBD00);
    for (const Case& c : cases) {
        obj_set_b(o, obj::direction, c.direction);
        M68kRegs.A0 = o;
        M68kRegs.D0 = static_cast<int32_t>(0x12345600u | c.target);
        M68kRegs.D1 = 0x77777777;
        obj_turn_step();
        const std::string what = std::to_string(c.direction) + " to " + std::to_string(c.target);
        if (c.target == c.direction) {
            EXPECT_EQ(M68kRegs.D1, 0) << what;
            EXPECT_TRUE(m68k_eq()) << what;
        } else {
            EXPECT_EQ(M68kRegs.D1, c.step) << what;
            EXPECT_EQ(m68k_cs(), c.step == 1) << what;
        }
        EXPECT_EQ(M68kRegs.D2 & 0xFF, c.direction) << what;
        EXPECT_EQ(obj_b(o, obj::direction), c.direction) << what;
    }
}

}  // namespace
}  // namespace tallowmere
