// MOREVANT at the pad, the program's own main on the test disc: a player that
// reads the game's memory once a frame (the title's cells, work RAM, the
// option record, the in-game menu's state, the shell's scene stack and
// display settings) and acts only through the console's pad.
//
// The program as a person meets it: the opening, skipped with START, then
// the title; START opens the shell's play-mode menu, whose new game brings up
// the title's menu; "option" changes setting A, a key and the vibration;
// "game start" (its opening demo skipped with START) plays stage 0, START
// pauses it, and its quit answered
// yes asks for the settings' save: the shell's save scene writes the system
// data onto the stick and the game starts again from its reset at the title,
// whose "exit" leaves for the front end. The next start on that stick finds
// the choices in the game again. And the bare test card (a test's own start
// of it): no play runs, so START opens no menu; SELECT steps the display.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/morevant/interfaces/game_area.h"
#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/menus/menu_overlay.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/menus/title_sequence.h"
#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/runtime/game_modes.h"
#include "games/morevant/program/runtime/reset.h"
#include "games/morevant/tests/support/test_card.h"
#include "shell/platform/game_interface.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "games/morevant/tests/support/run_count.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/exits.h"
#include "testing/harness/run_console.h"

namespace morevant::test {
namespace {

namespace t = console::test;
using namespace console::ctrl;

uint8_t frame_counter() { return wram(0x02C3); }

struct Played {
    uint32_t title_menu_at = 0, options_at = 0, back_at = 0, game_at = 0, pause_at = 0, quit_page_at = 0;
    std::vector<int> chosen;  // $1FD9, $1FDA, the record's +0x104, +0x106, +0x107 as the screen left them
    int runs_before_quit = 0, runs_after_quit = 0;
    std::vector<int> save_messages;
    bool saved_before_title = false;  // the stick's file was there when the title came back
    uint32_t exit_at = 0;
};

std::string system_file(const std::string& out) { return out + "/ms/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT"; }

void play(Played& seen, const std::string& out) {
    if (!to_the_title_menu(1)) return;
    seen.title_menu_at = vcount();

    // "option": setting A one up, function 0 given SQUARE, vibration on.
    press(kDown);
    press(kCross);
    if (!until(option_screen_shown, 120)) return;
    seen.options_at = vcount();
    frames(40);  // the fade-in
    press(kRight);  // item 0, setting A 1 -> 2
    press(kDown, 4), press(kDown, 4), press(kDown, 4), press(kDown, 4), press(kDown);  // item 3
    press(kSquare);  // function 0 takes button 2
    press(kDown, 4), press(kDown, 4), press(kDown);  // item 6
    press(kRight);   // vibration on
    seen.chosen = {wram(kSettingACell), wram(kKeyCodeCell), option_record[kOptSettingA], option_record[kOptKeyIndex],
                   option_record[kOptVibration]};
    press(kStart);
    if (!until([] { return !option_screen_shown() && title_active != 0; }, 240)) return;
    seen.back_at = vcount();

    // "game start": the test card as the game; START pauses it; its quit,
    // answered yes.
    const ToTheQuit to = to_the_quit_question();
    seen.game_at = to.game_at, seen.pause_at = to.pause_at, seen.quit_page_at = to.quit_page_at;
    if (seen.quit_page_at == 0) return;
    seen.runs_before_quit = game_runs();
    press(kCross, 2);
    seen.save_messages = answer_the_save(1200);
    seen.runs_after_quit = game_runs();
    seen.saved_before_title = std::filesystem::exists(system_file(out));

    // The title again, its menu's "exit": the picture fades, the front end
    // starts.
    if (!to_the_title_menu(seen.runs_after_quit)) return;
    press(kDown);
    press(kDown);
    seen.exit_at = vcount();
    press(kCross);
    for (;;) frame();
}

// The shell's game events as the game reports them.
std::vector<std::pair<int32_t, int32_t>> g_events;
void record_event(int32_t event, int32_t value) { g_events.emplace_back(event, value); }

std::vector<uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(MorevantPadPlayer, TheTitleANewGameThePauseAndItsQuitWithTheSaveThenTheFrontEnd) {
    Played seen;
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-pad-play");
    p.frames = 8000;
    g_events.clear();
    game_event_report = record_event;
    const console::RunResult r = run_program_in_process(p, [&seen, &p] { play(seen, p.out); });
    game_event_report = game_event_hook;

    ASSERT_NE(seen.title_menu_at, 0u) << "START on the title opens the play-mode menu; its new game the title's menu";
    ASSERT_NE(seen.options_at, 0u) << "\"option\" opens the option screen";
    // Setting A 2 ($1FD9 4), slots 2, 0, 1, 3 (code 2, index 3), vibration on.
    EXPECT_EQ(seen.chosen, (std::vector<int>{4, 2, 4, 3, 1}));
    ASSERT_NE(seen.back_at, 0u) << "START leaves for the title's menu";
    ASSERT_NE(seen.game_at, 0u) << "\"game start\" starts the game";
    EXPECT_EQ(g_events, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}})) << "and tells the shell, once";
    ASSERT_NE(seen.pause_at, 0u) << "START in the game opens the in-game menu";
    ASSERT_NE(seen.quit_page_at, 0u) << "its quit asks";
    EXPECT_EQ(seen.runs_after_quit, seen.runs_before_quit + 1) << "yes runs the game again from its reset";
    // A new stick: no system data yet, so the save asks to make it.
    EXPECT_EQ(seen.save_messages, (std::vector<int>{6})) << "the save scene's prompts";
    EXPECT_TRUE(seen.saved_before_title) << "the save wrote the system data before the title came back";
    ASSERT_NE(seen.exit_at, 0u) << "the title's menu again";
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(r.program_start.path, kFrontEndPath) << "\"exit\" leaves for the front end";

    // The stick's file begins with the settings store, in which the game's
    // area holds the option screen's choices.
    const std::vector<uint8_t> saved = read_all(system_file(p.out));
    const size_t area = kSettingsRegionOffset + offsetof(SettingsRegion, area);
    ASSERT_GE(saved.size(), area + kGameAreaBytes);
    EXPECT_EQ(saved[area + 0], 4) << "setting A";
    EXPECT_EQ(saved[area + 2], 3) << "the key-assignment index";
    EXPECT_EQ(saved[area + 3], 1) << "vibration";

    // The next start on that stick: the choices are in the game at the title.
    std::vector<int> at_title;
    ProgramConfig again = p;
    again.frames = 900;
    run_program_in_process(again, [&at_title] {
        skip_the_opening(500);
        if (!until_the_title_counts(1, 280)) return;
        at_title = {wram(kSettingACell), wram(kKeyCodeCell), option_record[kOptKeyIndex], option_record[kOptVibration],
                    pad_port_state(0).vibration_enabled};
        for (;;) frame();
    });
    EXPECT_EQ(at_title, (std::vector<int>{4, 2, 3, 1, 1})) << "$1FD9, $1FDA, the record's index and vibration, pad 0's";
}

// The bare test card, started by the test as task 0's program: no play has
// begun (the title's play-mode menu begins one), so START opens no pause
// menu and the game's frames go on; SELECT, the shell's display key, steps
// the display mode and size.
TEST(MorevantPadPlayer, TheBareCardOpensNoMenuWithoutAPlayAndSelectStepsTheDisplay) {
    struct Seen {
        int moved_before = 0;  // the counter's moves in 10 frames before START
        bool menu = false;     // a scene opened after START
        int moved_after = 0;   // the counter's moves in 30 frames after START
        int mode_before = -1, size_before = -1;
        int mode_after = -1, size_after = -1;
    } seen;
    test_program().bodies[0] = test_card_body;
    test_program_install();
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-pad");
    p.frames = 600;
    run_program_in_process(p, [&seen] {
        // Pad 0 is held back for the scene manager's first frames.
        frames(90);
        uint8_t at = frame_counter();
        frames(10);
        seen.moved_before = static_cast<uint8_t>(frame_counter() - at);
        t::pad_press(kStart, vcount() + 1, 2);
        seen.menu = until(scene_open, 30);
        at = frame_counter();
        frames(30);
        seen.moved_after = static_cast<uint8_t>(frame_counter() - at);
        seen.mode_before = settings_display_mode();
        seen.size_before = settings_screen_size();
        t::pad_press(kSelect, vcount() + 1, 2);
        frames(10);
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
