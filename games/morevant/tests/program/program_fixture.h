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
#include "games/morevant/program/program_seam.h"
#include "shell/graphics/scenes/scene_manager.h"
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
// A shell scene (a menu) is open.
inline bool scene_open() { return scene_manager() != nullptr && scene_manager()->Top() >= 0; }

// The module's cells as a new process has them (a frame budget that runs out
// ends the console run inside a run of the program; the menus' cells, the
// option record, the settings' save request and the remap flag keep what the
// last run left): the seam program's table as the test set it stays.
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
    seam::seam_runs_clear();
    emu_memory_clear();
    machine_state_attach(true);
}

// Runs main with `player` on a thread of its own (it waits for vertical
// blanks, reads the game's memory and presses the pad; it never returns),
// until the run's frame budget or the module's end, from the module's cells
// as a new process has them; afterwards the seam program's table is the
// default again.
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
    c.stand_in_front_end = true;
    const console::RunResult r =
        harness::run_console(c, [&player] { harness::run_module_with_player(std::move(player)); });
    module_cells_as_loaded();
    seam::seam_program_reset();
    return r;
}

}  // namespace morevant::test
