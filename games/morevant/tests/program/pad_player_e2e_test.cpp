// MOREVANT at the pad, the program's own main on the test disc: a player that
// reads the game's memory once a frame (the scheduler's frame counter, work
// RAM $7E:02C3, raised each time task 0 runs; the shell's scene stack and
// display settings) and acts only through the console's pad, while the seam
// program's test card runs. No play has begun (the title's play-mode menu
// begins one), so START opens no pause menu and the game's frames go on;
// SELECT, the shell's display key, steps the display mode and size. (The
// earlier edition's title and menus, played through the pad, come with their
// own tests on this harness.)
#include <gtest/gtest.h>

#include <string>

#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "shell/platform/settings_store.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

namespace t = console::test;
using namespace console::ctrl;

uint8_t frame_counter() { return *wram7e(0x02C3); }

struct Seen {
    int moved_before = 0;         // the counter's moves in 10 frames before START
    bool menu = false;            // a scene opened after START
    int moved_after = 0;          // the counter's moves in 30 frames after START
    int mode_before = -1, size_before = -1;
    int mode_after = -1, size_after = -1;
};

TEST(MorevantPadPlayer, StartOpensNoMenuWithoutAPlayAndSelectStepsTheDisplay) {
    Seen seen;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-pad");
    p.frames = 600;
    run_program_in_process(p, [&seen] {
        // Pad 0 is held back for the scene manager's first frames.
        for (int i = 0; i < 90; ++i) frame();
        uint8_t at = frame_counter();
        for (int i = 0; i < 10; ++i) frame();
        seen.moved_before = static_cast<uint8_t>(frame_counter() - at);
        t::pad_press(kStart, vcount() + 1, 2);
        seen.menu = until(scene_open, 30);
        at = frame_counter();
        for (int i = 0; i < 30; ++i) frame();
        seen.moved_after = static_cast<uint8_t>(frame_counter() - at);
        seen.mode_before = settings_display_mode();
        seen.size_before = settings_screen_size();
        t::pad_press(kSelect, vcount() + 1, 2);
        for (int i = 0; i < 10; ++i) frame();
        seen.mode_after = settings_display_mode();
        seen.size_after = settings_screen_size();
        for (;;) frame();
    });
    EXPECT_GE(seen.moved_before, 9) << "the game's task runs a frame at a time";
    EXPECT_FALSE(seen.menu) << "no pause menu while no play runs";
    EXPECT_GE(seen.moved_after, 29) << "the game's frames go on";
    // A cold start's display: mode 3, size 2; SELECT keeps mode 3 and steps
    // the size (the shell's cycle).
    EXPECT_EQ(seen.mode_before, 3);
    EXPECT_EQ(seen.size_before, 2);
    EXPECT_EQ(seen.mode_after, 3);
    EXPECT_EQ(seen.size_after, 0);
}

}  // namespace
}  // namespace morevant::test
