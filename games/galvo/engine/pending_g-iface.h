// What the game interface, the checkpoint record and the start-up call of
// engine parts that are not in the tree yet, with the names those parts give
// them; minimal stand-ins in pending_g-iface.cpp, each gone when its part
// lands. The arcade run's fields are on RunState (engine/run/run_state.h),
// side 0's character, score and colour on its FighterRecord.
#pragma once
#include <cstdint>

namespace galvo {

// A further byte of the game flow. (The checkpoint's run-end byte is the
// run's last-stage byte, pending_f-run.h.)
extern int8_t flow_extra;

}  // namespace galvo

// Option store and option categories: the shell's factories of the module's
// option menu and option category (shell/graphics/option_menu.h). Result
// evaluator: the shell's factory of the module's evaluator
// (shell/save/result_evaluator.h). The stand-ins give none, which the shell
// takes as a module without them.
