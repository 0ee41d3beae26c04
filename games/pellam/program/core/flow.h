// The game flow: five levels of state bytes (game_mode, game_phase,
// game_state, game_substate, game_step), each selecting a handler from a
// table; the handlers of the levels and the helpers that move between them.
#pragma once
#include "games/pellam/program/core/routine.h"

namespace pellam {

// Levels of the flow.
enum FlowLevel { kLevelMode = 0, kLevelPhase = 1, kLevelState = 2, kLevelSubstate = 3, kLevelStep = 4 };

// The state byte of a level.
unsigned char& flow_level(FlowLevel level);
// Sets the levels below `level` to 0.
void flow_clear_below(FlowLevel level);
// "Next": the level's value + 1, the lower levels 0.
void flow_next(FlowLevel level);

// Runs table[value of level]. A value outside the table (only a damaged
// stored state can hold one) restarts that level: it and the levels below
// become 0 and nothing runs this frame.
template <size_t N>
inline void tr_dispatch_level(const Routine (&table)[N], FlowLevel level) {
    unsigned char& v = flow_level(level);
    if (v < N) {
        table[v]();
        return;
    }
    v = 0;
    flow_clear_below(level);
}

// Waits the handlers share; each reports in carry (and returns) whether the
// handler moves on.
// Screen wait: carry set while queued screen commands are not drawn yet.
bool tr_screen_wait();
// Frame wait: phase_timer - 1 as a 16-bit value; moves on in the frame in
// which the value before the decrement was 1.
bool tr_frame_wait();
// Tick wait: the byte timer - 1 once every 64 frames (low 6 bits of
// frame_count 0); moves on when it reaches 0.
bool tr_tick_wait(unsigned char& timer);

// Handlers of the flow's own.
void tr_mode_dispatch();    // mode table; a mode outside 0..2 (255) runs nothing
void tr_mode_power_on();    // mode 0
void tr_mode_attract();     // mode 1
void tr_attract_demo();     // mode 1 phase 1, by game_state
void tr_attract_screens();  // mode 1 phase 4, by game_state
void tr_attract_credit();   // mode 1 phase 5, by game_state
void tr_mode_game();        // mode 2, by game_phase
void tr_game_opening();     // mode 2 phase 0, by game_state
void tr_game_play();        // mode 2 phase 1, by game_state
void tr_game_rank_check();  // mode 2 phase 2, by game_state
void tr_game_name_entry();  // mode 2 phase 3: input step, by game_state, start check
void tr_flow_restart();     // every level 0, frame_shell_request = 2

}  // namespace pellam
