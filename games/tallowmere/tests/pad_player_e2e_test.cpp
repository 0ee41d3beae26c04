// TALLOWMERE at the pad, the program's own main on the test disc: a player
// who watches the program's memory (player 1's port byte and the system port
// as the frame's input step leaves them, the program's frame count) and the
// shell's open screen, and acts only through the console's pad. Over the
// attract side's sequence each button held alone shows in player 1's port
// byte as the input ports' table gives it (right, left, down, up bits 0-3,
// square, cross, circle bits 4-6, active low), two held together show both,
// and a released pad shows 0xFF; START then opens the shell's play-mode menu,
// where the player takes new game. In the play the buttons reach the port the
// same way; START opens the pause menu, whose quit, every question answered
// yes, goes through the play's results and the automatic save to the front
// end. On a new stick the program reads the options' defaults in its
// switch bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "games/tallowmere/port/input_ports.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/pad_run.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/shell_pad_player.h"

namespace {

namespace t = console::test;
using shell_harness::SeenScreens;

struct Hold {
    uint32_t buttons;
    uint8_t port;  // player 1's port byte while they are held
};

// The input ports' table: a port bit is 0 while its button is held.
const Hold kHolds[] = {
    {console::ctrl::kRight, 0xFE},   {console::ctrl::kLeft, 0xFD},     {console::ctrl::kDown, 0xFB},
    {console::ctrl::kUp, 0xF7},      {console::ctrl::kSquare, 0xEF},   {console::ctrl::kCross, 0xDF},
    {console::ctrl::kCircle, 0xBF},  {console::ctrl::kTriangle, 0xFF}, {console::ctrl::kCross | console::ctrl::kUp, 0xD7},
    {console::ctrl::kSquare | console::ctrl::kCircle | console::ctrl::kLeft, 0xAD},
};
constexpr int kHoldBlanks = 6;  // blanks each hold lasts, and each release
constexpr uint8_t kStartBit1 = 0x10;      // player 1's start in the system port

// What the player saw in the program's memory: the port byte at the last blank
// of each hold and each release, on the attract side and in the play; the
// system port while START was held.
struct Probe {
    std::vector<int> held, released;
};
struct Seen {
    Probe attract, play;
    int start_port = -1;
    int dip_b = -1, dip_c = -1;  // the switch bytes the program reads on the attract side
    bool play_chosen = false;
};

class TallowmerePlayer : public shell_harness::ShellPadPlayer {
public:
    explicit TallowmerePlayer(Seen& seen) : seen_(seen) {}

private:
    static bool no_play_chosen() { return CSharedRef<CSystemData>()->playMode == 3; }

    // Holds the table's buttons in turn, noting the port; true once done.
    bool probe(Probe& p) {
        const Hold& h = kHolds[hold_];
        if (blank_ == 0) t::pad_hold(h.buttons);
        ++blank_;
        if (blank_ == kHoldBlanks) {
            p.held.push_back(tallowmere::port_copies[0]);
            t::pad_release(h.buttons);
        }
        if (blank_ < 2 * kHoldBlanks) return false;
        p.released.push_back(tallowmere::port_copies[0]);
        blank_ = 0;
        return ++hold_ == static_cast<int>(std::size(kHolds));
    }

    void game(SeenScreens& seen, uint32_t now) override {
        switch (step_) {
        case 0:  // the attract side: the attract sequence runs its frames
            if (tallowmere::a5_rw(tallowmere::kFrameCounter) < 120 || !no_play_chosen()) return;
            if (seen_.dip_b < 0) seen_.dip_b = tallowmere::M68kIo.dip_b, seen_.dip_c = tallowmere::M68kIo.dip_c;
            if (probe(seen_.attract)) hold_ = 0, step_ = 1;
            return;
        case 1:  // START, held until the system port shows it
            t::pad_hold(kStart);
            if ((tallowmere::M68kIo.system_port & kStartBit1) != 0) return;
            seen_.start_port = tallowmere::M68kIo.system_port;
            t::pad_release(kStart);
            step_ = 2;
            return press(0, now, 10);
        case 2:  // the play-mode menu took new game: the play
            if (no_play_chosen() || steady() < 30) return;
            seen_.play_chosen = true;
            if (probe(seen_.play)) step_ = 3;
            return;
        case 3:
            seen.played = true;
            step_ = 4;
            return press(kStart, now, 20);
        default:
            return;
        }
    }

    Seen& seen_;
    int step_ = 0, hold_ = 0, blank_ = 0;
};

TEST(TallowmerePadPlayer, ButtonsReachThePortsAndThePauseMenuQuitsThroughTheResultsToTheFrontEnd) {
    const std::string out = harness::temp_dir("tallowmere_pad_player");
    Seen seen;
    SeenScreens screens;
    TallowmerePlayer player(seen);
    const console::RunResult r = tallowmere_test::run_at_the_pad(out, 4000, [&] { player.step(screens); });

    for (const Probe* p : {&seen.attract, &seen.play}) {
        SCOPED_TRACE(p == &seen.attract ? "over the attract sequence" : "in the play");
        ASSERT_EQ(p->held.size(), std::size(kHolds));
        for (size_t i = 0; i < std::size(kHolds); ++i) {
            EXPECT_EQ(p->held[i], kHolds[i].port) << "hold " << i;
            EXPECT_EQ(p->released[i], 0xFF) << "release " << i;
        }
    }
    EXPECT_EQ(seen.start_port & kStartBit1, 0) << "START clears player 1's start bit";
    // A new stick: the options' defaults (difficulty 3, option 1 = 2, bonus
    // lives 2) in the switch bytes, and the switch the frame count needs.
    EXPECT_EQ(seen.dip_b, 0xEC);
    EXPECT_EQ(seen.dip_c, 0x88);
    EXPECT_TRUE(screens.selected_new_game) << "the play-mode menu offered new game";
    EXPECT_TRUE(seen.play_chosen);
    EXPECT_NE(screens.pause_menu_on_quit, 0u) << "the pause menu's quit";
    EXPECT_NE(screens.quit_question, 0u) << "leave the play?";
    EXPECT_NE(screens.records, 0u) << "the play's results were shown";
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(r.program_start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    EXPECT_TRUE(std::filesystem::exists(out + "/ms/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT"))
        << "the automatic save on the way out";
}

}  // namespace
