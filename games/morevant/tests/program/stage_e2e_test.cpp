// MOREVANT's scrolling stage at the pad, the program's own main on the test
// disc: the title's play-mode menu, its new game and "game start" lead to
// play of stage 0, where the player walks right on the stage's ground while
// RIGHT is held and the camera follows: over 240 frames of play the view
// moves on with the player, CROSS makes it jump and land, the
// layer-1 tile map in the VRAM image is the stage's tiles under the view
// whenever it is looked at, and the stage's objects come as their columns
// enter (a player that reads the game's memory and acts only through the
// pad).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

using namespace console::ctrl;

uint16_t wram_word(uint32_t a) { return static_cast<uint16_t>(wram(a) | wram(a + 1) << 8); }

struct Seen {
    bool title = false, playing = false;
    std::string mode;
    uint16_t first_x = 0, last_x = 0, first_player = 0, last_player = 0;
    std::vector<std::string> faults;
    uint8_t first_column = 0, last_column = 0;
    uint16_t ground_y = 0, top_y = 0, landed_y = 0;
};

void play(Seen& seen) {
    if (!to_the_title_menu(1)) return;
    seen.title = true;
    frames(10);
    press(kCross);  // "game start", where the menu's cursor begins
    skip_the_opening_demo();
    seen.playing = until([] { return wram(0x0278) == 4 && wram(0x028D) == 0; }, 600);
    seen.mode = std::to_string(wram(0x0278)) + "." + std::to_string(wram(0x0279)) + " stage " +
                std::to_string(wram(0x028D));
    if (!seen.playing) return;
    seen.playing = until_the_start_picture_ends();
    if (!seen.playing) return;
    console::test::pad_press(kRight, vcount() + 1, 250);
    frames(2);
    seen.first_x = wram_word(0x15DD);
    seen.first_player = wram_word(0x045B);
    seen.first_column = wram(kForwardColumn);
    for (int f = 1; f <= 240; ++f) {
        frame();
        if (f % 30 != 0) continue;
        const std::string fault = layer1_window_fault(0, wram_word(0x15DD), wram_word(0x15E1));
        if (!fault.empty()) seen.faults.push_back(fault);
    }
    seen.last_x = wram_word(0x15DD);
    seen.last_player = wram_word(0x045B);
    seen.last_column = wram(kForwardColumn);
    // CROSS (the jump button of the default key configuration): up and down
    // again onto the ground.
    frames(20);
    seen.ground_y = wram_word(0x045E);
    seen.top_y = seen.ground_y;
    console::test::pad_press(kCross, vcount() + 1, 2);
    for (int f = 0; f < 90; ++f) {
        frame();
        seen.top_y = std::min(seen.top_y, wram_word(0x045E));
    }
    seen.landed_y = wram_word(0x045E);
    for (;;) frame();
}

TEST(MorevantStage, AGameAtThePadPlaysStageZeroTheViewFollowingThePlayer) {
    Seen seen;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-stage");
    p.frames = 2400;
    const console::RunResult r = run_program_in_process(p, [&seen] { play(seen); });
    ASSERT_TRUE(seen.title) << r.message;
    ASSERT_TRUE(seen.playing) << "\"game start\" leads to play of stage 0 (mode and stage " << seen.mode << ")";
    EXPECT_GT(seen.last_player, seen.first_player + 400) << "the player walked";
    EXPECT_GT(seen.last_x, seen.first_x + 300) << "the view followed";
    EXPECT_EQ(seen.faults, std::vector<std::string>{}) << "the layer-1 map under the view";
    EXPECT_GT(seen.last_column, seen.first_column + 10) << "the placement's columns came in";
    EXPECT_EQ(seen.ground_y, 0x00C0) << "on the ground";
    EXPECT_LT(seen.top_y, seen.ground_y - 40) << "CROSS jumped";
    EXPECT_EQ(seen.landed_y, seen.ground_y) << "and it landed";
}

}  // namespace
}  // namespace morevant::test
