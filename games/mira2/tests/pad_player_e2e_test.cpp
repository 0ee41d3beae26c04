// MIRA2 at the pad, the program's own main on the test disc: a player who
// watches the game's memory (player 1's control word and the start bits, as
// the frame's input mapping leaves them) and acts only through the console's
// pad. Each button held alone shows in the control word as the key
// assignment's defaults give it (circle 0x10, cross 0x20, square 0x10, the
// others nothing; the four directions their bits 0-3), two held together
// show both, and a released pad shows 0. Then START: the control word's bit
// 7 and player 1's start bit, and the shell's pause menu over the card; its
// end of play answered yes ends the card's cycle, which leaves through
// game_quit, main's shutdown and the hand-over to the front end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/host/headless/pad_script.h"
#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "games/mira2/framework/game_state.h"
#include "games/mira2/framework/test_card.h"
#include "games/mira2/tests/startup_fixture.h"
#include "testing/harness/frames.h"
#include "testing/harness/run_console.h"

namespace {

namespace t = console::test;

struct Hold {
    const char* buttons;  // the pad script's names, joined by '+'
    uint8_t control;      // player 1's control word while they are held
};

// From the key configuration a cold start resets (button words 0-7 = 0, 0, 0, 0, 2, 0, 2, 1),
// taken through the button order 6, 7, 4, 5, 0, 2, 1, 3 into the game's key words 32, 16, 32,
// 0, ... (CIRCLE, CROSS, SQUARE, ...), and the control word's bits (16: fire 0x10, 32: the mega
// crash 0x20).
const Hold kHolds[] = {
    {"RIGHT", 0x01}, {"LEFT", 0x02},   {"DOWN", 0x04},     {"UP", 0x08},        {"CIRCLE", 0x20},
    {"CROSS", 0x10}, {"SQUARE", 0x20}, {"TRIANGLE", 0x00}, {"R", 0x00},         {"L", 0x00},
    {"CROSS+UP", 0x18}, {"CIRCLE+CROSS+LEFT", 0x32},
};
constexpr int kHoldFrames = 8;  // frames each hold lasts, and each release

uint32_t bits_of(const std::string& names) {
    uint32_t b = 0;
    size_t at = 0;
    while (at <= names.size()) {
        const size_t end = names.find('+', at);
        b |= console::pad_button_bits(names.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return b;
}

// What the player saw: player 1's control word at the last frame of each
// hold and of each release, and the start bits and the word while START was
// held; the vertical blank of the START press.
struct Seen {
    std::vector<int> held, released;
    int start_control = -1, start_bits = -1;
    uint32_t start_at = 0;
};

Seen* g_seen = nullptr;

uint8_t control_word() { return mira2::game_state.sound_pads.control_mapped[0]; }

void frames(int n) {
    for (int i = 0; i < n; ++i) console::display::WaitVblankStart();
}

int player(uint32_t, void*) {
    Seen& seen = *g_seen;
    // Until the card runs its frames.
    while (mira2::test_card_turns[0] < 30) console::display::WaitVblankStart();
    for (const Hold& h : kHolds) {
        const uint32_t b = bits_of(h.buttons);
        t::pad_hold(b);
        frames(kHoldFrames);
        seen.held.push_back(control_word());
        t::pad_release(b);
        frames(kHoldFrames);
        seen.released.push_back(control_word());
    }
    // START, held until the input mapping shows it.
    seen.start_at = console::display::GetVcount();
    t::pad_hold(bits_of("START"));
    for (int i = 0; i < 10 && (control_word() & 0x80) == 0; ++i) console::display::WaitVblankStart();
    seen.start_control = control_word();
    seen.start_bits = mira2::game_state.sound_pads.start_bits;
    t::pad_release(bits_of("START"));
    // The pause menu holds the game's frame: its answers are pressed ahead,
    // as a person who knows the menu would: down to the end of play, decide,
    // and yes (left, decide).
    const uint32_t v = console::display::GetVcount();
    const struct {
        uint32_t after;
        const char* button;
    } answers[] = {{20, "DOWN"}, {24, "DOWN"}, {28, "DOWN"}, {32, "DOWN"}, {38, "CROSS"}, {68, "LEFT"}, {74, "CROSS"}};
    for (const auto& a : answers) t::pad_press(bits_of(a.button), v + a.after, 2);
    for (;;) console::display::WaitVblankStart();
    return 0;
}

TEST(Mira2PadPlayer, ControlWordsFollowTheKeyAssignmentAndThePauseMenuLeavesThroughGameQuit) {
    const std::string out = harness::temp_dir("mira2_pad_player");
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = out + "/ms";
    c.state_dir = out + "/state";
    c.frames = 1200;
    c.screenshot_every = 2;
    c.out_dir = out;
    Seen seen;
    g_seen = &seen;
    const console::RunResult r = harness::run_console(c, [] {
        const mira2_test::LoopState keep;
        const int id = console::CreateThread("player", player, 8, 0x10000);
        ASSERT_GT(id, 0);
        console::StartThread(id);
        char name[] = "mira2";
        char* argv[] = {name, nullptr};
        module_main(1, argv);
    });
    g_seen = nullptr;

    for (const Hold& h : kHolds) EXPECT_NE(bits_of(h.buttons), 0u) << h.buttons << " names buttons of the pad";
    ASSERT_EQ(seen.held.size(), std::size(kHolds));
    for (size_t i = 0; i < std::size(kHolds); ++i) {
        EXPECT_EQ(seen.held[i], kHolds[i].control) << kHolds[i].buttons << " held";
        EXPECT_EQ(seen.released[i], 0) << kHolds[i].buttons << " released";
    }
    EXPECT_EQ(seen.start_control, 0x80) << "START alone";
    EXPECT_EQ(seen.start_bits, 0x80) << "player 1's start bit";

    console::Rgba before, menu;
    const int at = static_cast<int>(seen.start_at / 2 * 2);
    ASSERT_TRUE(harness::read_frame(out, at - 10, &before));
    ASSERT_TRUE(harness::read_frame(out, at + 16, &menu));
    EXPECT_FALSE(harness::shell_menu_open(before)) << "nothing open before START";
    EXPECT_TRUE(harness::shell_menu_open(menu)) << "START opened the pause menu";

    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << "the card's cycle left before the frame budget: " << r.message;
    EXPECT_EQ(r.program_start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
}

}  // namespace
