// The program's own main run in a console run, as the binary runs it on the
// test disc, with a second console thread beside it: a player that watches
// the game's memory (the emulated work RAM, the port's cells, the shell's
// scene stack) once a frame and acts only through the console's pad. What the
// run changes of the module is put back afterwards, as a new process would
// find it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/graphics/display.h"
#include "console/kernel/run.h"
#include "games/morevant/interfaces/hidden_mode.h"
#include "games/morevant/interfaces/music_start.h"
#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/interfaces/settings_save.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/menus/key_assignment.h"
#include "games/morevant/port/menus/menu_overlay.h"
#include "games/morevant/port/menus/title_sequence.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/runtime/game_modes.h"
#include "games/morevant/program/runtime/reset.h"
#include "games/morevant/tests/tasks/test_program.h"
#include "games/morevant/tests/support/run_count.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/save/save_flow.h"
#include "shell/save/scenes/save_scene.h"
#include "testing/harness/module_player.h"
#include "testing/harness/run_console.h"

namespace morevant::test {

struct ProgramConfig {
    std::string out;            // the run's folder: the stick, the state, the pictures
    int64_t frames = 3600;      // the run's frame budget
    int screenshot_every = 0;   // 0: no pictures
};

// The player's helpers: the vertical blank now, the next frame, and a wait
// for a condition of at most `frames` frames (false when it never came).
inline uint32_t vcount() { return console::display::GetVcount(); }
inline void frame() { console::display::WaitVblankStart(); }
template <class F>
bool until(F done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}
// The title sequence counts its frames down waiting for START (the shell's
// play-mode menu) in run `runs` or a later one: its countdown went down by
// one over the last frame.
inline bool until_the_title_counts(int runs, int frames) {
    for (int i = 0; i < frames; ++i) {
        const int32_t before = title_cells.countdown;
        frame();
        if (title_cells.state == kTitleWaitMenu && game_runs() >= runs && title_cells.countdown == before - 1 &&
            title_cells.countdown < kTitleFrames)
            return true;
    }
    return false;
}
// The opening (at the module's start and after an attract's end) runs about
// 1700 frames; a person skips it with START once its first screen's scene
// plays (its scroll has begun). A run restarted at the title has none.
inline void skip_the_opening(int frames) {
    const bool seen = until(
        [] {
            return wram7e(0x0278)[0] == 0 &&
                   (wram7e(0x0279)[0] != 0 || (wram7e(0x15DD)[0] | wram7e(0x15DE)[0]) != 0);
        },
        frames);
    if (seen && wram7e(0x0279)[0] == 0) {
        console::test::pad_press(console::ctrl::kStart, vcount() + 1, 2);
        for (int i = 0; i < 8; ++i) frame();
    }
}
// The title's menu takes input: its countdown went down by one over the last
// frame in the menu's state.
inline bool until_the_title_menu_counts(int frames) {
    for (int i = 0; i < frames; ++i) {
        const int32_t before = title_cells.countdown;
        frame();
        if (title_cells.state == kTitleMenu && title_active != 0 && title_cells.countdown == before - 1) return true;
    }
    return false;
}
// A shell scene (a menu) is open.
inline bool scene_open() { return scene_manager() != nullptr && scene_manager()->Top() >= 0; }
// The id of the scene on top, -1 for none.
inline int top_scene() { return scene_open() ? scene_manager()->Stack(scene_manager()->Top()).id : -1; }
inline void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}
// A press of two frames from the next vertical blank, then time to see it.
inline void press(uint32_t buttons, int after = 8) {
    console::test::pad_press(buttons, vcount() + 1, 2);
    frames(after);
}
inline uint8_t wram(uint32_t address) { return *wram7e(address); }
// The option screen's 384-wide display is up.
inline bool option_screen_shown() { return video.buffers[0].draw.clip.w == 384; }

// From the title's menu, its pictures up: "game start", START in the game,
// the pause page's quit, and "yes" chosen on the quit question (not yet
// decided). The vertical blanks at which the player saw the game, the pause
// page and the quit page (0 for what never came).
struct ToTheQuit {
    uint32_t game_at = 0, pause_at = 0, quit_page_at = 0;
};
// The title waiting for the shell's play-mode menu; START opens it, its new
// game (CROSS, once the window has opened) brings up the title's menu.
inline bool to_the_title_menu(int runs) {
    using namespace console::ctrl;
    skip_the_opening(900);
    if (!until_the_title_counts(runs, 900)) return false;
    frames(60);
    press(kStart, 2);
    if (!until(scene_open, 120) || top_scene() != kScenePlayModeFirst + 1) return false;
    for (int i = 0; i < 10 && title_active == 0; ++i) press(kCross, 30);
    return until([] { return title_active != 0 && title_cells.state == kTitleMenu; }, 120);
}

// The first game of a module run begins with the opening demo: START skips
// it as a person would (a later game has none: nothing to skip).
inline void skip_the_opening_demo() {
    using namespace console::ctrl;
    if (!until([] { return wram(0x02B2) != 0 || wram(0x0278) != 0; }, 120) || wram(0x0278) != 0) return;
    frames(20);
    press(kStart, 2);
}

// "game start" taken from the title menu and the opening demo skipped: on
// to play. False when the title menu never came.
inline bool game_start_from_the_title() {
    if (!to_the_title_menu(1)) return false;
    frames(10);
    press(console::ctrl::kCross);
    skip_the_opening_demo();
    return true;
}

// At a stage's start the player stands frozen while the stage-start picture
// (type 0x54 in slot 1) shows, 63 frames: a person waits until it has gone.
// False when it never came or never went.
inline bool until_the_start_picture_ends() {
    constexpr uint32_t kSlot1 = 0x047D;
    if (!until([] { return wram(kSlot1) != 0 && wram(kSlot1 + 6) == 0x54; }, 30)) return false;
    return until([] { return wram(kSlot1) == 0; }, 120);
}

// In play (game mode 4), stage `stage` started as a clear walk's end starts
// it (section 0, game mode 2 with the stage), waited through its start
// picture. False, with what was seen in *log, when it never came.
inline bool start_the_stage_as_a_clear_walk_does(uint8_t stage, std::string* log) {
    constexpr uint32_t kMode = 0x0278, kStage = 0x028D, kSection = 0x028F;
    if (!until([] { return wram(kMode) == 4; }, 1200)) {
        *log = "not in play: mode " + std::to_string(wram(kMode));
        return false;
    }
    *wram7e(kSection) = 0;
    *wram7e(kStage) = stage;
    *wram7e(kMode) = 2;
    if (until([stage] { return wram(kMode) == 4 && wram(kStage) == stage; }, 1200) && until_the_start_picture_ends())
        return true;
    *log = "mode " + std::to_string(wram(kMode)) + " stage " + std::to_string(wram(kStage));
    return false;
}

inline ToTheQuit to_the_quit_question() {
    using namespace console::ctrl;
    ToTheQuit seen;
    if (!until_the_title_menu_counts(200)) return seen;
    frames(10);
    press(kUp);
    press(kCross);
    if (!until([] { return title_cells.cursor == 0 && wram(kTitleChoiceCell) == 0; }, 60)) return seen;
    seen.game_at = vcount();
    skip_the_opening_demo();
    // The stage-name screen first: play begins with game mode 4.
    if (!until([] { return wram(0x0278) == 4; }, 900)) return seen;
    frames(30);
    press(kStart);
    if (!until([] { return video.menu_open_flag != 0 && in_game_menu.state == kMenuPausePage; }, 60)) return seen;
    seen.pause_at = vcount();
    press(kDown);
    press(kDown);
    press(kCross);
    if (!until([] { return in_game_menu.state == kMenuQuitPage; }, 30)) return seen;
    seen.quit_page_at = vcount();
    press(kUp);
    return seen;
}

// The module's cells as a new process has them (a frame budget that runs out
// ends the console run inside a run of the program; the menus' cells, the
// option record, the settings' save request and the remap flag keep what the
// last run left): the program's tables as the test set them stay.
inline void module_cells_as_loaded() {
    run_state_reset();
    main_cells_reset();
    option_record = {};
    title_cells = TitleCells{};
    title_active = 0;
    in_game_menu = InGameMenu{};
    menu_closed = 0;
    key_slots = kKeyRowTable[kDefaultKeyRow];
    hidden_mode = {};
    settings_save_pending = 0;
    bgm_remap_set(0);
    sound_cells_reset();
    game_runs_clear();
    game_modes_cells_reset();
    emu_memory_clear();
    machine_state_attach(true);
}

// The shell's save scene (10) answered as a person who wants the save: each
// question yes (the cursor moved onto it, then CROSS), each message
// acknowledged; the messages in the order shown. Until no scene is open.
inline std::vector<int> answer_the_save(int max_frames) {
    std::vector<int> messages;
    const void* shown_scene = nullptr;
    int shown_state = -1;
    for (int f = 0; f < max_frames; ++f) {
        frame();
        if (!scene_open()) {
            if (shown_scene != nullptr) break;
            continue;
        }
        const CSceneManager::StackEntry& e = scene_manager()->Stack(scene_manager()->Top());
        if (e.id != kSceneSaveFirst) continue;
        const auto* s = static_cast<const CSaveScene*>(e.scene);
        if (s->flow == nullptr || !s->BandOpen() || s->choice == nullptr || s->choice->Pending()) continue;
        const int32_t kind = s->flow->PromptKind();
        if (kind != kPromptQuestion && kind != kPromptTell) continue;
        if (e.scene != shown_scene || s->flow->state != shown_state) {
            int32_t file = 0, message = -1;
            s->flow->Message(&file, &message);
            messages.push_back(message);
            shown_scene = e.scene;
            shown_state = s->flow->state;
        }
        press(kind == kPromptQuestion && s->choice->cursor != 0 ? console::ctrl::kLeft : console::ctrl::kCross, 6);
    }
    return messages;
}

// Runs main with `player` on a thread of its own (it waits for vertical
// blanks, reads the game's memory and presses the pad; it never returns),
// until the run's frame budget or the module's end, from the module's cells
// as a new process has them; afterwards the program's tables are its own
// again.
inline console::RunResult run_program_in_process(const ProgramConfig& p, std::function<void()> player) {
    module_cells_as_loaded();
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = p.out + "/ms";
    c.state_dir = p.out + "/state";
    c.frames = p.frames;
    c.screenshot_every = p.screenshot_every;
    c.out_dir = p.out;
    // As the host front starts it (not --cold): the stick's system data come
    // as the front end would hand them over.
    c.hand_over_from_stick = true;
    const console::RunResult r =
        harness::run_console(c, [&player] { harness::run_module_with_player(std::move(player)); });
    module_cells_as_loaded();
    test_program_uninstall();
    return r;
}

}  // namespace morevant::test
