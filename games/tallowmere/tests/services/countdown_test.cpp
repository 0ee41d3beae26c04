// The shared countdown: started with the camera's Y kept, shortened by a
// smaller or equal value (signed), never lengthened; the kind always taken.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/machine_fixture.h"

namespace tallowmere {
namespace {

using Countdown = MachineTest;

TEST_F(Countdown, StartsOrShortens) {
    struct Case {
        uint16_t running, value, kind;
        uint16_t after;
        bool camera_kept;
    } cases[] = {
        {0, 80, 2, 80, true},     {50, 80, 5, 50, false},   {50, 50, 6, 50, false},
        {50, 30, 7, 30, false},   {50, 0xFFFF, 1, 0xFFFF, false},  // -1 is less
        {0xFFF0, 5, 1, 0xFFF0, false},                              // a negative count stays
        {0, 0, 9, 0, true},
    };
    for (const Case& c : cases) {
        a5_ww(kCountdown, c.running);
        a5_ww(kCountdownKind, 0x1234);
        a5_ww(kCountdownCameraY, 0x4444);
        a5_ww(kCameraY, 0x0321);
        M68kRegs.D0 = static_cast<int32_t>(0xABCD0000u | c.value);
        M68kRegs.D1 = static_cast<int32_t>(0x00070000u | c.kind);
        M68kRegs.C = -1;
        countdown_set_min();
        EXPECT_EQ(a5_rw(kCountdown), c.after) << c.running << " " << c.value;
        EXPECT_EQ(a5_rw(kCountdownKind), c.kind);
        EXPECT_EQ(a5_rw(kCountdownCameraY), c.camera_kept ? 0x0321 : 0x4444);
        EXPECT_TRUE(m68k_cc());
    }
    a5_ww(kCountdown, 0);
    M68kRegs.D1 = -1;
    M68kRegs.D0 = 60;
    countdown_set_min_kind3();
    EXPECT_EQ(M68kRegs.D1, 3);
    EXPECT_EQ(a5_rw(kCountdownKind), 3);
    EXPECT_EQ(a5_rw(kCountdown), 60);
}

}  // namespace
}  // namespace tallowmere
