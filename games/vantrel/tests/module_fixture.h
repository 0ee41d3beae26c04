// Runs the module as main does, on the test disc: the start-up once, then
// pass after pass (a soft reset ends one and the next begins), for a number
// of vertical blanks. Every pass also gets a probe task in a slot the game
// never uses, which looks at the game once a frame after the game's tasks
// have run; the probe keeps what it sees in variables of the test.
#pragma once
#include <cstring>
#include <string>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/host/headless/pad_script.h"
#include "console/kernel/run.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/enemies/fire.h"
#include "games/vantrel/program/enemies/objects.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/program/player/shots.h"
#include "games/vantrel/program/stage/spawner.h"
#include "games/vantrel/tests/task_fixture.h"
#include "testing/harness/run_console.h"

namespace vantrel_test {

// Passes begun in the run so far.
inline int g_passes = 0;

inline console::RunConfig module_config(const std::string& out, int frames) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = out + "/ms";
    c.state_dir = out + "/state";
    c.frames = frames;
    return c;
}

// The module's state that its start and its first game read before they
// write it, as the program loads it: a run of the module starts as a new
// process would, whatever an earlier run of this process left. (The random
// pool and the frame counter that stirs it, the title's animation turn, the
// enemies, squadrons and formations, the ship's steering and the stage's
// pacing; the card record and the tables are laid out by the start itself.)
inline void module_as_loaded() {
    using namespace vantrel;
    std::memset(random_pool, 0, sizeof random_pool);
    frame_counter = 0;
    elapsed_frames = 0;
    title_animation_count = 0;
    stage_counter = 0;
    game_level = 0;
    enemy_tables_clear();
    builders_clear();
    formation_counters_clear();
    current_row = 0;
    large_fire_interval = 32;
    giant_fire_interval = 64;
    for (PlayerShot& s : player_shots) s = PlayerShot{};
    mix_byte = 0;
    player_input = 0;
    move_flags = 0;
    bank = 40;
    player_dying = 0;
    script_speed = 0;
    fire_held = 0;
    fire_repeat = 0;
    live_main_shots = 0;
    rejoin_target_y = 0;
    squadron_param = 0;
    request_write = request_count = 0;
    spawn_countdown = spawn_interval = 0;
    wave_pause = 0;
    wave_pause_count = wave_pause_length = 0;
    group_gone = 0;
    squadron_counter_pos = 0;
    std::memset(squadron_counters, 0, sizeof squadron_counters);
}

// `probe` is a task entry (it loops, sleeping a frame at a time); it is
// created again at every pass, after the pass's own first tasks.
inline console::RunResult run_module(const std::string& out, int frames, vantrel::TaskEntry probe) {
    g_passes = 0;
    module_as_loaded();
    return harness::run_console(module_config(out, frames), [probe] {
        vantrel::warm_start = 0;
        char name[] = "vantrel";
        char* argv[] = {name, nullptr};
        vantrel::main_startup(1, argv);
        for (;;) {
            vantrel::pass_setup();
            ++g_passes;
            vantrel::task_create(kProbeSlot, probe);
            vantrel::pass_run();
            vantrel::pass_end();
        }
    });
}

// A press of a button `after` frames from now, held for 4 frames.
inline void press(const char* button, uint32_t after = 0) {
    console::test::pad_press(console::pad_button_bits(button), console::display::GetVcount() + after, 4);
}

// A probe's way into a game, at its 100th frame on the title: START opens
// the play-mode menu, which runs over the game while it stands still; its
// cursor starts on new game, which CROSS takes 60 frames later.
inline void new_game_from_title(int probe_frame) {
    if (probe_frame == 100 && vantrel::title_ready == 1 && vantrel::demo_running == 0) {
        press("START");
        press("CROSS", 60);
    }
}

// An 8-digit score as a number.
inline uint32_t score_points(const uint8_t* digits) {
    uint32_t v = 0;
    for (int i = 0; i < vantrel::kScoreDigits; ++i) v = v * 10 + digits[i];
    return v;
}

}  // namespace vantrel_test
