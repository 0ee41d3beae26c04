// MOREVANT's menus at the pad, the program's own main on the test disc: a
// player on a console thread of its own watches the game's memory once a
// frame (the title's cells, the option record, work RAM, the video layer's
// cells, the shell's scene stack) and acts only through the console's pad.
// START on the title opens the shell's play-mode menu, whose new game (CROSS)
// makes the title return and show its menu; "option" opens the option
// screen, where setting A, setting B, a key and the vibration change and work
// RAM $7E:1FD9/$1FDA/$1FDB and the option record follow; the undo (item 7)
// takes the visit's changes back; START leaves for the title menu; "game
// start" (its opening demo skipped with START) plays stage 0, where START
// opens the in-game menu, whose quit answered yes asks for the settings' save
// and runs the game again from its reset, and the shell's save scene opens on
// the frame after (on a new stick it asks to make the system data). The
// opening at the start is skipped with START.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "console/kernel/run.h"
#include "games/morevant/data/tim_images.h"
#include "games/morevant/interfaces/game_interface.h"
#include "games/morevant/interfaces/hidden_mode.h"
#include "games/morevant/interfaces/music_start.h"
#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/interfaces/settings_save.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/menus/menu_overlay.h"
#include "games/morevant/port/menus/option_screen.h"
#include "games/morevant/port/menus/title_sequence.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/runtime/game_modes.h"
#include "games/morevant/program/runtime/reset.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "games/morevant/tests/support/run_count.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "testing/harness/run_console.h"

namespace {

namespace t = console::test;
using namespace console::ctrl;
using namespace morevant;
using morevant::test::frame;
using morevant::test::scene_open;
using morevant::test::until;
using morevant::test::vcount;

using morevant::test::frames;
using morevant::test::option_screen_shown;
using morevant::test::press;
using morevant::test::top_scene;
using morevant::test::wram;

// The program's main with the player beside it: the game's main task runs
// the game modes, the title and attract over the stub screens.
console::RunResult run_with_player(const std::string& out, int64_t budget, std::function<void()> body) {
    morevant::test::ProgramConfig config;
    config.out = out;
    config.frames = budget;
    return morevant::test::run_program_in_process(config, std::move(body));
}

// What the player saw.
struct Seen {
    uint32_t title_at = 0, menu_scene_at = 0, title_menu_at = 0, options_at = 0;
    bool vram_from_part17 = false;  // the VRAM image holds the data file's part 17
    int menu_scene_id = -1;
    // After each change on the option screen: $1FD9, $1FDB, $1FDA and the
    // record's +0x104, +0x105, +0x106, +0x107.
    std::vector<std::vector<int>> changes;
    std::vector<int> after_undo;
    bool vibrated = false;
    uint32_t back_at_title_menu = 0, game_at = 0, pause_at = 0, quit_page_at = 0;
    int runs_before_quit = 0, runs_after_quit = 0;
    bool save_asked = false;
    std::vector<int> save_messages;
    OptionRecord record_kept{};
};

std::vector<int> cells_and_record() {
    return {wram(kSettingACell),         wram(kSettingBCell),         wram(kKeyCodeCell),
            option_record[kOptSettingA], option_record[kOptSettingB], option_record[kOptKeyIndex],
            option_record[kOptVibration]};
}

void play(Seen& seen) {
    // The title: waiting for the shell's play-mode menu.
    morevant::test::skip_the_opening(900);
    if (!morevant::test::until_the_title_counts(1, 600)) return;
    frames(60);
    seen.title_at = vcount();
    press(kStart, 2);
    if (!until(scene_open, 120)) return;
    seen.menu_scene_at = vcount();
    seen.menu_scene_id = top_scene();
    // Its new game, decided once the window has opened.
    for (int i = 0; i < 10 && title_active == 0; ++i) press(kCross, 30);
    if (!until([] { return title_active != 0 && title_cells.state == kTitleMenu; }, 120)) return;
    seen.title_menu_at = vcount();

    // "option".
    press(kDown);
    press(kCross);
    if (!until(option_screen_shown, 120)) return;
    seen.options_at = vcount();
    seen.vram_from_part17 =
        std::memcmp(emu_at(kVramImage, kVramImageBytes), option_vram_part().data(), kVramImageBytes) == 0;
    frames(40);  // the fade-in
    press(kRight);       // setting A 1 -> 2
    seen.changes.push_back(cells_and_record());
    press(kDown, 4), press(kDown, 4), press(kDown, 4), press(kDown);
    press(kLeft);        // setting B 3 -> 2
    seen.changes.push_back(cells_and_record());
    press(kDown);
    press(kSquare);      // function 0 takes button 2
    seen.changes.push_back(cells_and_record());
    press(kDown, 4), press(kDown, 4), press(kDown);
    press(kRight);       // vibration on, with the test vibration
    seen.vibrated = game_pad_actuators[0][0] == 1;
    seen.changes.push_back(cells_and_record());
    press(kDown);
    press(kCross, 20);   // item 7: the undo
    seen.after_undo = cells_and_record();
    // The changes again, to keep.
    press(kDown);
    press(kRight);
    press(kDown, 4), press(kDown, 4), press(kDown, 4), press(kDown);
    press(kLeft);
    press(kDown);
    press(kSquare);
    press(kDown, 4), press(kDown, 4), press(kDown);
    press(kRight);
    seen.record_kept = option_record;
    press(kStart);
    if (!until([] { return !option_screen_shown() && title_active != 0; }, 240)) return;
    seen.back_at_title_menu = vcount();

    // "game start": the stub game, then its in-game menu, its quit.
    const morevant::test::ToTheQuit to = morevant::test::to_the_quit_question();
    seen.game_at = to.game_at, seen.pause_at = to.pause_at, seen.quit_page_at = to.quit_page_at;
    if (seen.quit_page_at == 0) return;
    seen.runs_before_quit = game_runs();
    t::pad_press(kCross, vcount() + 1, 2);
    for (int f = 0; f < 30; ++f) {
        seen.save_asked = seen.save_asked || settings_save_pending != 0;
        frame();
    }
    seen.runs_after_quit = game_runs();
    // The shell's save scene opens; its question answered yes.
    seen.save_messages = morevant::test::answer_the_save(600);
}

TEST(MorevantMenus, TheTitleTheOptionScreenAndTheInGameMenuAtThePad) {
    Seen seen;
    const std::string out = harness::temp_dir("morevant_menus");
    const console::RunResult r = run_with_player(out, 4000, [&seen] { play(seen); });
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;

    ASSERT_NE(seen.menu_scene_at, 0u) << "START on the title opens a scene";
    EXPECT_EQ(seen.menu_scene_id, kScenePlayModeFirst + 1) << "scene 5, the play-mode menu";
    ASSERT_NE(seen.title_menu_at, 0u) << "its new game (result 0) makes the title return and show its menu";
    ASSERT_NE(seen.options_at, 0u) << "\"option\" opens the option screen";
    EXPECT_TRUE(seen.vram_from_part17) << "its part 17 in the 64 KB VRAM image";
    ASSERT_EQ(seen.changes.size(), 4u);
    // $1FD9, $1FDB, $1FDA, record +0x104, +0x105, +0x106, +0x107.
    EXPECT_EQ(seen.changes[0], (std::vector<int>{4, 4, 2, 4, 4, 2, 0})) << "setting A 2";
    EXPECT_EQ(seen.changes[1], (std::vector<int>{4, 2, 2, 4, 2, 2, 0})) << "setting B 2";
    EXPECT_EQ(seen.changes[2], (std::vector<int>{4, 2, 2, 4, 2, 3, 0})) << "slots 2, 0, 1, 3: code 2, index 3";
    EXPECT_EQ(seen.changes[3], (std::vector<int>{4, 2, 2, 4, 2, 3, 1})) << "vibration on";
    EXPECT_TRUE(seen.vibrated) << "the test vibration in pad 0's actuator block";
    EXPECT_EQ(seen.after_undo, (std::vector<int>{2, 4, 2, 2, 4, 2, 0})) << "item 7 takes the visit's changes back";
    ASSERT_NE(seen.back_at_title_menu, 0u) << "START leaves for the title menu";

    // The record the screen left, stored into the settings store and loaded
    // back.
    option_record = seen.record_kept;
    EXPECT_EQ(option_record[kOptSettingA], 4);
    EXPECT_EQ(option_record[kOptVibration], 1);
    game_area_store();
    option_record = {};
    game_area_load();
    EXPECT_EQ(option_record[kOptSettingA], 4);
    EXPECT_EQ(option_record[kOptSettingB], 2);
    EXPECT_EQ(option_record[kOptKeyIndex], 3);
    EXPECT_EQ(option_record[kOptVibration], 1);
    option_record = {};

    ASSERT_NE(seen.game_at, 0u) << "\"game start\" starts the game";
    ASSERT_NE(seen.pause_at, 0u) << "START in the game opens the in-game menu";
    ASSERT_NE(seen.quit_page_at, 0u) << "its quit asks";
    EXPECT_TRUE(seen.save_asked) << "yes asks for the settings' save";
    EXPECT_EQ(seen.runs_after_quit, seen.runs_before_quit + 1) << "and the game runs again from its reset";
    EXPECT_EQ(seen.save_messages, (std::vector<int>{6})) << "the shell's save scene asks to make the system data";
}

}  // namespace

namespace {

// Left alone, the title counts 1800 composed frames down and returns 0 with
// the 1801st; the attract follows (the demo of stage 0: a new game in demo
// playback, its stage set up, its play), and its demo plays on until START:
// then the title at once (no opening, no 62-frame wait), waiting for the
// shell's play-mode menu again, whose next demo would be stage 1's. The
// stage set-up takes its 31 settling frames before the play.
TEST(MorevantMenus, ALeftAloneTitleTimesOutIntoTheAttract) {
    uint32_t counting_at = 0, out_at = 0, attract_at = 0, start_at = 0, again_at = 0;
    int demo_number = -1, next_demo = -1, left_with_start = -1;
    bool played_on = false;
    const std::string out = harness::temp_dir("morevant_title_alone");
    const console::RunResult r = run_with_player(out, 5400, [&] {
        if (!until([] { return title_cells.state == kTitleWaitMenu && title_cells.countdown == kTitleFrames - 1; },
                   2400))
            return;
        counting_at = vcount();
        if (!until([] { return title_cells.countdown < 0; }, 2000)) return;
        out_at = vcount();
        if (!until([] { return wram(kGameMode) == 4 && wram(0x1FB9) == 2; }, 60)) return;
        attract_at = vcount();
        demo_number = wram(0x1FC4);
        next_demo = wram(0x1FC7);
        frames(600);
        played_on = wram(kGameMode) == 4 && wram(0x1FB9) == 2;
        start_at = vcount();
        press(kStart, 2);
        if (!until([] { return wram(kGameMode) == 0; }, 30)) return;
        left_with_start = wram(0x1FEE);
        if (!until([] { return title_cells.countdown == kTitleFrames - 1; }, 200)) return;
        again_at = vcount();
    });
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_NE(counting_at, 0u) << "the title counts";
    ASSERT_NE(out_at, 0u) << "and runs out";
    EXPECT_NEAR(static_cast<int>(out_at - counting_at), kTitleFrames, 1) << "1801 composed frames from the first";
    ASSERT_NE(attract_at, 0u) << "the attract's play follows after the stage set-up";
    EXPECT_NEAR(static_cast<int>(attract_at - out_at), 31, 8) << "the settling frames";
    EXPECT_EQ(demo_number, 0) << "stage 0's demo";
    EXPECT_EQ(next_demo, 1) << "the next is stage 1's";
    EXPECT_TRUE(played_on) << "the demo plays on without a press";
    EXPECT_EQ(left_with_start, 1) << "START ends it";
    ASSERT_NE(again_at, 0u) << "the title comes back after the attract";
    // The title screen's 15 blank frames and its frame before the menu.
    EXPECT_LT(static_cast<int>(again_at - start_at), 40) << "at once, without the opening";
}

}  // namespace
