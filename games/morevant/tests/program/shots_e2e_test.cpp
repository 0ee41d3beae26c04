// MOREVANT's plain shot at the pad, the program's own main on the test disc:
// in play of stage 0 a press of CIRCLE (a shot button) fires a shot of the
// held weapon (type 1 with the weapon of a new game) into the first slot of
// the second free list; it flies along x at its table speed (4 pixels a
// frame in our data) and its slot comes back once it has left the view (a
// player that reads the game's memory and acts only through the pad).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/morevant/tests/program/program_fixture.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

using namespace console::ctrl;

uint16_t wram_word(uint32_t a) { return static_cast<uint16_t>(wram(a) | wram(a + 1) << 8); }

constexpr uint32_t kSlot1 = 0x047D;

struct Seen {
    bool playing = false;
    std::string mode;
    int type = -1;
    std::vector<int> steps;  // x differences, frame to frame, while it flies
    bool freed = false;
    int second_list_top = -1;
};

void play(Seen& seen) {
    if (!to_the_title_menu(1)) return;
    frames(10);
    press(kCross);  // "game start"
    skip_the_opening_demo();
    seen.playing = until([] { return wram(0x0278) == 4 && wram(0x028D) == 0; }, 600);
    seen.mode = std::to_string(wram(0x0278)) + " stage " + std::to_string(wram(0x028D));
    if (!seen.playing) return;
    seen.playing = until_the_start_picture_ends();
    if (!seen.playing) return;
    frames(30);
    console::test::pad_press(kCircle, vcount() + 1, 2);
    if (!until([] { return wram(kSlot1) != 0; }, 30)) return;
    seen.type = wram(kSlot1 + 6);
    uint16_t x = wram_word(kSlot1 + 0x1F);
    for (int f = 0; f < 120 && wram(kSlot1) != 0; ++f) {
        frame();
        if (wram(kSlot1) == 0) break;
        const uint16_t now = wram_word(kSlot1 + 0x1F);
        seen.steps.push_back(static_cast<int16_t>(now - x));
        x = now;
    }
    seen.freed = wram(kSlot1) == 0;
    frames(2);
    seen.second_list_top = wram(0x1445);
    for (;;) frame();
}

TEST(MorevantShots, APlainShotAtThePadFliesAtItsSpeedAndItsSlotComesBack) {
    Seen seen;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-shots");
    p.frames = 1800;
    const console::RunResult r = run_program_in_process(p, [&seen] { play(seen); });
    ASSERT_TRUE(seen.playing) << r.message << " (mode " << seen.mode << ")";
    EXPECT_EQ(seen.type, 1);
    ASSERT_GE(seen.steps.size(), 10u);
    for (size_t i = 1; i < seen.steps.size(); ++i) EXPECT_EQ(seen.steps[i], 4) << i;
    EXPECT_TRUE(seen.freed) << "out of view";
    EXPECT_EQ(seen.second_list_top, 18) << "all ten slots free again";
}

}  // namespace
}  // namespace morevant::test
