// What the game interface, the checkpoint record and the start-up call of
// engine parts that are not in the tree yet, with the names those parts give
// them; minimal stand-ins in pending_g-iface.cpp, each gone when its part
// lands. The arcade run's fields are on RunState (engine/run/run_state.h).
#pragma once
#include <cstdint>

namespace galvo {

// Engine objects and pools: side 0's fields of the fighter record that the
// checkpoint keeps.
uint8_t& fighter_character(int side);    // 0-11
int32_t& fighter_score(int side);        // at most 9999999
uint8_t& fighter_alt_colour(int side);   // 0 or 1

// Stage order: the flag set when the order reaches its end mark 16; a
// further byte of the game flow.
extern int8_t run_end_flag;
extern int8_t flow_extra;

}  // namespace galvo

// Option store and option categories: the shell's factories of the module's
// option menu and option category (shell/graphics/option_menu.h). Result
// evaluator: the shell's factory of the module's evaluator
// (shell/save/result_evaluator.h). The stand-ins give none, which the shell
// takes as a module without them.
