// The root task's boot step, the attract loop and the demonstrations.
//
// A demonstration ends through the end of play, which replaces slot 0's task
// with end_of_play_task; its call of demo_next then goes on with the attract
// sequence after the demonstration that ended, at once and on slot 0's
// stack, as the jump back into demo_play's caller would: the attract loop
// keeps its place in the work block (attract_step).
#include <cstring>
#include <initializer_list>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/flow/flow_common.h"
#include "games/mira2/framework/flow/flow_tables.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/scores/scores.h"
#include "games/mira2/objects/entry/entry.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/players/life_bar.h"
#include "games/mira2/objects/streaming/plane_streaming.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/hints/hints.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/framework/screens/title_screen.h"
#include "games/mira2/objects/opening/opening.h"
#include "shell/save/system_update.h"

namespace mira2 {

namespace {

// The attract sequence: the opening (unless skipped), then title,
// demonstration, title, high scores, demonstration, title, high scores.
enum AttractStep : uint8_t {
    kStepOpening,
    kStepTitle1,
    kStepDemo1,
    kStepTitle2,
    kStepScores1,
    kStepDemo2,
    kStepTitle3,
    kStepScores2,
    kAttractSteps,
};

constexpr uint16_t kAttractFlags = 14;

void opening_run() {
    GameFlowWords& f = game_state.flow;
    if (f.skip_opening != 0) {
        f.skip_opening = 0;
        return;
    }
    opening_prepare();
    stage_load(8);
    opening_sequence();
}

// The attract sequence from `step` on, for ever.
[[noreturn]] void attract_run(int step) {
    for (;;) {
        for (; step < kAttractSteps; ++step) {
            game_state.flow.attract_step = static_cast<uint8_t>(step);
            switch (step) {
                case kStepOpening: opening_run(); break;
                case kStepDemo1:
                case kStepDemo2: demo_play(); break;
                case kStepScores1:
                case kStepScores2: high_score_screen(); break;
                default: title_screen(); break;
            }
        }
        step = 0;
    }
}

// Slot 0's task when demo_next runs outside it.
[[noreturn]] void attract_resume() { attract_run(game_state.flow.attract_step + 1); }

void attract_clears() {
    screens_clear();
    standard_palettes_load();
}

}  // namespace

void game_root_task() {
    game_boot_step();
    attract_loop();
}

void game_boot_step() {
    // The cycle before ended on the leave flag (a shell's leave request in a
    // game, which does not leave the module): this cycle has begun on it, and
    // with the flag kept the scheduler would end this cycle and every one
    // after at their first task switch.
    game_state.leave_flag = 0;
    GameFlowWords& f = game_state.flow;
    f.language = 'A';
    f.two_player_only = 0;
    std::memcpy(f.high_score, kDefaultHighScores[0].score, sizeof f.high_score);
    difficulty_apply();
    bank1_fixed_load();
    game_state.display.brightness = 0;
    game_state.display.tint = 0;
    game_state.display.text_x = 0;
    game_state.display.text_y = 0;
    task_create(14, score_task);
    task_create(15, start_button_watcher);
}

void attract_loop() {
    GameFlowWords& f = game_state.flow;
    f.interlude_mark = 0;
    f.attract_flag = 0;
    f.play_state = kPlayNone;
    std::memset(f.continue_state, 0, sizeof f.continue_state);
    f.stage_number = 0;
    f.demo_index = 0;
    f.hiscore_changed = 0;
    attract_clears();
    for (const int16_t slot : {1, 5, 9}) task_kill(slot);
    game_flags_set(kAttractFlags);
    stage_counters_clear();
    screens_clear();
    attract_run(kStepOpening);
}

void opening_prepare() {
    title_active = 0;
    line_offsets_all(-1);
}

void demo_play() {
    GameFlowWords& f = game_state.flow;
    title_active = 0;
    object_area_and_spawn_marks_clear();
    text_planes_clear();
    f.players_in_game = 0;
    palette_changed[1] = 1;
    palette_black(palette_memory[1]);
    game_state.game_flags = 0;
    wait_frame();

    task_create(13, press_start_blink_task);
    task_create(2, player1_entry);
    task_create(3, player2_entry);
    if (f.two_player_only == 0) task_create(4, player3_entry);

    const uint8_t demo = f.demo_index < 3 ? f.demo_index : 0;
    for (int p = 0; p < 3; ++p) {
        f.demo_runs[p] = 1;
        f.demo_input[p] = demo_input_table[demo][p];
    }
    f.stage_number = demo;

    for (ChainStep routine = {stage_start}; routine.next != nullptr;) routine = routine.next();
}

ChainStep demo_end() {
    if (game_state.current_slot_number == 0) task_replace(0, end_of_play_task);
    task_create(0, end_of_play_task);
    return {nullptr};
}

void demo_next() {
    GameFlowWords& f = game_state.flow;
    const uint8_t count = system_session_mode() == 1 || net_session_state() != 0 ? 2 : 3;
    ++f.demo_index;
    if (f.demo_index >= count) f.demo_index = 0;
    object_area_and_spawn_marks_clear();
    sound_cmd_240();
    if (game_state.current_slot_number != 0) task_replace(0, attract_resume);
    attract_run(f.attract_step + 1);
}

}  // namespace mira2
