// The program `tallowmere` headless through the pad: START over the test card
// opens the shell's play-mode menu, a new game starts player 1, the class
// select shows its heading, waits its 16 frames and its ten-second count with
// no button pressed, confirms the class under the cursor and play (mode 12)
// follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/graphics/display.h"
#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/start/class_select.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "testing/harness/run_console.h"

namespace {

using namespace tallowmere;

struct Seen {
    int heading_vblank = -1;  // the class select's heading on the text layer
    int run_vblank = -1;      // its run state began
    int confirm_vblank = -1;  // player 1's class confirmed
    int play_vblank = -1;     // game mode 12
};
Seen g_seen;
int g_vblank = 0;

uint16_t heading_code() {
    return m68k_read_w(m68k_a5_value() + kTextPlane1 + kColumnBytes * 14 + 4 * 3);
}

int watch(uint32_t, void*) {
    for (;;) {
        console::display::WaitVblankStart();
        ++g_vblank;
        const uint8_t mode = a5_b(kGameMode);
        if (mode == 8 && g_seen.heading_vblank < 0 && heading_code() == static_cast<uint16_t>('C' - 0x4000))
            g_seen.heading_vblank = g_vblank;
        if (mode == 8 && g_seen.run_vblank < 0 && a5_b(cs::kScreenState) == 4) g_seen.run_vblank = g_vblank;
        if (g_seen.confirm_vblank < 0 && a5_b(kPlayByte) != 0 && (a5_b(player_record(0) + pr::kClass) & 0xF0) != 0)
            g_seen.confirm_vblank = g_vblank;
        if (g_seen.play_vblank < 0 && mode == 12 && g_seen.confirm_vblank >= 0) g_seen.play_vblank = g_vblank;
    }
    return 0;
}

TEST(TallowmereStart, ANewGameGoesThroughTheClassSelectIntoPlay) {
    const std::string out = harness::temp_dir("tallowmere_start");
    std::filesystem::create_directories(out + "/ms");
    const std::string script = out + "/pad.txt";
    std::ofstream(script) << "400  press START\n"  // the play-mode menu
                             "+60  press CROSS\n"; // new game
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = out + "/ms";
    c.state_dir = out + "/state";
    c.frames = 1500;
    c.pad_script = script;
    g_seen = {};
    g_vblank = 0;
    const tallowmere_test::ProgramState keep;
    const console::RunResult r = harness::run_console(c, [] {
        tallowmere_test::ProgramState::clear();
        const int id = console::CreateThread("watch", watch, 8, 0x10000);
        ASSERT_GT(id, 0);
        console::StartThread(id);
        char name[] = "tallowmere";
        char* argv[] = {name, nullptr};
        module_main(1, argv);
    });
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    const uint8_t mode = a5_b(kGameMode), cls = a5_b(player_record(0) + pr::kClass), mask = a5_b(kActivePlayerMask);
    tallowmere::startup_reset();

    ASSERT_GT(g_seen.heading_vblank, 460) << "the heading after the new game";
    ASSERT_GE(g_seen.run_vblank, g_seen.heading_vblank);
    ASSERT_GT(g_seen.confirm_vblank, 0);
    // 16 frames without buttons, then 600 of the count: the frame after it
    // reaches 0 confirms.
    EXPECT_EQ(g_seen.confirm_vblank - g_seen.run_vblank, 16 + 600);
    EXPECT_GE(g_seen.play_vblank, g_seen.confirm_vblank) << "the end sets mode 12 in the confirming frame";
    EXPECT_EQ(mode, 12);
    EXPECT_EQ(cls, 0xF2) << "class 2, the first of the list, confirmed";
    EXPECT_EQ(mask, 1) << "player 1 alone";
}

}  // namespace
