// The game flow's handler tables and the flow's own handlers: power-on, the
// attract mode's frame, the game mode's dispatch, the name-entry frame and
// the restart after a game.
#include <cstring>

#include "games/pellam/port/renderer.h"
#include "games/pellam/program/attract/attract.h"
#include "games/pellam/program/core/credits.h"
#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/frame.h"
#include "games/pellam/program/core/game_routines.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/attract/opening.h"
#include "games/pellam/program/attract/rank_entry.h"
#include "games/pellam/program/core/random.h"

namespace pellam {

// Returns a reference, so callers change the state bytes through it. kLevelStep leaves the switch
// and gets game_step from the last return.
unsigned char& flow_level(FlowLevel level) {
    switch (level) {
    case kLevelMode: return mem.game_mode;
    case kLevelPhase: return mem.game_phase;
    case kLevelState: return mem.game_state;
    case kLevelSubstate: return mem.game_substate;
    case kLevelStep: break;
    }
    return mem.game_step;
}

// The given level itself is kept; for kLevelStep the loop does not run at all.
void flow_clear_below(FlowLevel level) {
    for (int l = level + 1; l <= kLevelStep; ++l) flow_level(static_cast<FlowLevel>(l)) = 0;
}

// With state 2, substate 3 and step 1, flow_next(kLevelState) gives state 3, substate 0 and step
// 0, and the phase stays. There is no upper check here; tr_dispatch_level resets a value that runs
// past its table.
void flow_next(FlowLevel level) {
    ++flow_level(level);
    flow_clear_below(level);
}

bool tr_screen_wait() {
    // True means keep waiting here, the opposite sense to the two timer waits below.
    cpu.carry = mem.screen_busy != 0;
    return cpu.carry;
}

bool tr_frame_wait() {
    const uint16_t before = be16(mem.phase_timer);
    set_be16(mem.phase_timer, static_cast<uint16_t>(before - 1));
    // A timer of 3 reports true on the third call. A timer of 0 wraps to 0xFFFF and needs 65536
    // calls, so it has to be loaded before the wait starts.
    cpu.carry = before == 1;
    return cpu.carry;
}

bool tr_tick_wait(unsigned char& timer) {
    // The ticks follow the global frame count, not the moment the timer was loaded, so with one
    // call a frame a timer of 2 ends after 65 to 128 frames. A timer already at 0 wraps to 255 if
    // the call falls on a tick.
    if ((mem.frame_count[1] & 0x3F) == 0) --timer;
    cpu.carry = timer == 0;
    return cpu.carry;
}

namespace {

const Routine kModeTable[] = {tr_mode_power_on, tr_mode_attract, tr_mode_game};
// Indexed by game_phase; tr_credit_change_check writes 5 directly to reach tr_attract_credit, so
// that entry must keep its place.
const Routine kAttractTable[] = {tr_attract_seed,   tr_attract_demo,    tr_attract_play_setup,
                                 tr_attract_play,   tr_attract_screens, tr_attract_credit};
const Routine kDemoTable[] = {tr_demo_setup, tr_demo_titles, tr_demo_crafts, tr_demo_enemies, tr_demo_run};
const Routine kScreensTable[] = {tr_screens_clear_a, tr_screens_first, tr_screens_wait_a, tr_screens_second,
                                 tr_screens_wait_b};
const Routine kCreditTable[] = {tr_credit_clear, tr_credit_show, tr_credit_wait};
const Routine kGameTable[] = {tr_game_opening, tr_game_play, tr_game_rank_check, tr_game_name_entry};
const Routine kOpeningTable[] = {tr_opening_start, tr_opening_setup, tr_opening_run};
const Routine kPlayTable[] = {tr_play_start, tr_play_stage_setup, tr_play_stage, tr_play_game_over,
                              tr_play_loop_end};
const Routine kRankTable[] = {tr_rank_clear, tr_rank_player1, tr_rank_player2, tr_rank_best_table,
                              tr_rank_decide};
// The restart is an ordinary state here, reached when the state advances past the outro.
const Routine kEntryTable[] = {tr_entry_intro, tr_entry_run, tr_entry_outro, tr_flow_restart};

void queue(uint8_t command, uint8_t argument) {
    cpu.a = command;
    cpu.b = argument;
    tr_queue_command();
}

}  // namespace

// Mode 255 (bit 6 of switches_a at power-on) has no handler and runs nothing.
void tr_mode_dispatch() { tr_dispatch(kModeTable, mem.game_mode); }

void tr_mode_power_on() {
    mem.boot_frame_flag = 1;
    tr_sprites_clear();
    mem.screen_busy = 1;
    queue(3, 0x2C);
    queue(0, 0);
    overlay_rows_clear();  // the port's screen hook
    mem.video_latch_a = 1;
    mem.video_latch_b = 0;
    mem.scroll_position = 0;
    mem.column_pending = 0;
    mem.in_play = 0;
    set_be16(mem.phase_timer, 0);
    mem.timers = FlowTimers{};
    flow_clear_below(kLevelMode);
    // The value 255 relies on tr_mode_dispatch using tr_dispatch; tr_dispatch_level would set it
    // back to 0 and run the power-on again.
    mem.game_mode = (mem.switches_a & 0x40) ? 255 : 1;
}

void tr_mode_attract() {
    mem.boot_frame_flag = 0;
    tr_dispatch_level(kAttractTable, kLevelPhase);
    tr_credit_change_check();
    // Runs last so that a start wins over the phase 5 the credit check may have just set: it
    // selects mode 2 and clears the phase.
    tr_start_check();
}

void tr_attract_demo() { tr_dispatch_level(kDemoTable, kLevelState); }
void tr_attract_screens() { tr_dispatch_level(kScreensTable, kLevelState); }
void tr_attract_credit() { tr_dispatch_level(kCreditTable, kLevelState); }

void tr_mode_game() { tr_dispatch_level(kGameTable, kLevelPhase); }
void tr_game_opening() { tr_dispatch_level(kOpeningTable, kLevelState); }
void tr_game_play() { tr_dispatch_level(kPlayTable, kLevelState); }
void tr_game_rank_check() { tr_dispatch_level(kRankTable, kLevelState); }

void tr_game_name_entry() {
    tr_inputs_step();
    tr_dispatch_level(kEntryTable, kLevelState);
    tr_start_check();
}

void tr_flow_restart() {
    // Mode 0 makes the next dispatch run tr_mode_power_on, which sets up the video latches and
    // timers again before the attract mode.
    mem.game_mode = 0;
    flow_clear_below(kLevelMode);
    port.frame_shell_request = 2;
}

}  // namespace pellam
