/*
 * Returns the engine's shared state to its starting values at several depths. A scene reset runs
 * the stage clear, then the screen phase and the object pools; the fighter and run-state clears
 * are separate calls that it does not make. The restart hands control to a newly started game
 * thread.
 */
#include "games/galvo/engine/objects/resets.h"

#include <cstring>

#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

alignas(4) uint8_t screen_phase[32];

void scene_reset() {
    stage_work_clear();
    scene_objects_reset();
}

void scene_objects_reset() {
    screen_phase_clear();
    obj_pools_reset();
}

void scene_objects_reset_ending() { scene_objects_reset(); }

void screen_phase_clear() { std::memset(screen_phase, 0, sizeof screen_phase); }

void stage_work_clear() {
    // The flag is left at 1, unlike the words and blocks zeroed below.
    stage_work_flag = 1;
    scroll_state_clear();
    for (int16_t& w : stage_scroll_words) w = 0;
    std::memset(stage_work_a, 0, sizeof stage_work_a);
    std::memset(stage_work_b, 0, sizeof stage_work_b);
}

void run_state_clear() { run_state = RunState{}; }

void fighter_state_clear(FighterRecord* f) {
    f->state = 0;
    f->sub_state = 0;
    f->step = 0;
    // The pointers are only dropped; nothing they named is freed here.
    for (auto& part : f->parts) part = nullptr;
    f->bank = 0;
}

void fighters_state_clear() {
    fighter_state_clear(&fighters[0]);
    fighter_state_clear(&fighters[1]);
}

void game_task_restart() {
    // Mode and latch are set before the start call, since control does not come back from it.
    game_mode_restore();
    game_task_latch = 0;
    game_thread_start(game_task);
}

}  // namespace galvo
