// The start-up and the frame loop on the test disc: what the start leaves
// (the program at its reset with the port's records, the score labels, the
// picture dark, START let through once), the game frames of the loop, and a
// pass with a restart due, which runs the end of play and the restart
// sequence instead of a game frame.
#include <gtest/gtest.h>

#include <cstring>

#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/pads.h"
#include "games/fennimor/port/picture.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/sound.h"
#include "games/fennimor/port/text_records.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/sound/bgm.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

void start() {
    char name[] = "fennimor";
    char* argv[] = {name, nullptr};
    ASSERT_TRUE(fennimor_start(1, argv));
}

TEST(FennimorFrameLoop, TheStartLeavesTheGameAtItsReset) {
    in_console([] {
        start();
        EXPECT_EQ(start_mode, 3);
        EXPECT_EQ(restart_mark, 0);
        EXPECT_EQ(fade_level, 0);
        EXPECT_EQ(tile_map.gs.r, 0);  // dark until the attract fades in
        EXPECT_EQ(display_width, 256);
        EXPECT_GE(sound_bank, 0);
        EXPECT_EQ(music_level, 8);  // the settings reset's level, from the save record
        EXPECT_EQ(origin_x, -129);
        EXPECT_EQ(origin_y, -123);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xC000 + i)], 0xFF) << i;
        EXPECT_EQ(Z80Memory.read16(0x9000), 0x9100);  // the port's text records
        // The score labels read 1P and 2P.
        EXPECT_EQ(cells(0x05D6, 2), "P@");
        EXPECT_EQ(cells(0x05DD, 2), "P@");
        EXPECT_TRUE(pad_buffers_registered);
    });
}

TEST(FennimorFrameLoop, APassRunsAGameFrame) {
    in_console([] {
        start();
        const int counter = frame_counter;
        frame_loop_pass();
        EXPECT_EQ(frame_counter, counter + 1);
        EXPECT_EQ(Z80Memory[kGameMode], 1);  // the power-on mode moved on to the attract
        EXPECT_EQ(pad_buffers_filled, 1);    // the pad update of the frame's draw filled the buffers
        for (int f = 0; f < 40; ++f) frame_loop_pass();
        EXPECT_GT(fade_level, 0);  // the attract fades in
    });
}

TEST(FennimorFrameLoop, ARestartDueRunsTheRestartInsteadOfAFrame) {
    in_console([] {
        start();
        for (int f = 0; f < 60; ++f) frame_loop_pass();
        // A name kept in the high scores, the pause scene's confirmed quit.
        std::memcpy(&Z80Memory.bytes[0xEE03], "KEPTNAME..", 10);
        std::memcpy(high_score_copy, &Z80Memory.bytes[0xEE00], sizeof high_score_copy);
        Z80Memory[kGameMode] = 3;
        Z80Memory[0xE800] = 0x5A;  // work RAM of the play
        shell_end_play_requests = 1;
        shell_play_ended = 1;
        music_hook_f();
        ASSERT_EQ(bgm_playing(), 1);
        frame_loop_pass();
        EXPECT_EQ(restart_request, 0);
        EXPECT_EQ(restart_mark, 255);
        EXPECT_EQ(fade_level, 0);
        EXPECT_EQ(Z80Memory[0xE800], 0);                 // the program's reset cleared its RAM
        EXPECT_EQ(cells(0xEE03, 10), "KEPTNAME..");      // the kept table back
        EXPECT_EQ(bgm_playing(), 0);                     // the stage music stopped
        EXPECT_EQ(scene_manager()->MenuLock() & 1, 1u);  // pad 0's pause button held
        // The next pass is a game frame again: the power-on mode.
        frame_loop_pass();
        EXPECT_EQ(Z80Memory[kGameMode], 1);
        EXPECT_EQ(restart_mark, 255);
    });
}

}  // namespace
