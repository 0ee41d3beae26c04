// What the engine's main loop calls of engine parts and shell parts that are
// not in the tree yet (or not linked into the engine's tests), each with the
// name and arguments its owner gives it, and minimal stand-ins
// (pending_g-loop.cpp) that note each call so the loop's order can be
// watched. Each goes when its owner lands.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The battle engine's screen layers (screen_layers_draw), the memory card,
// the wireless link and the modes' title-next and demonstration-next flags.
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/modes/mode_state.h"  // title_next_flag, demo_next_flag
#include "games/galvo/engine/ending/ending_text.h"

namespace galvo {

// Memory-card backup: card_init is engine/backup/card_device.h's (its call is
// noted here too).



// Fight task: the match statistics of both side records (side 0's
// rounds-won byte included, side 1's not).
void side_match_stats_clear();

// Ending flow: ending/ending_text.h (its stop is noted here too).


// Wireless play: engine/wireless/net_link.h (its steps are noted here too).

// What the stand-ins were asked, in order, for the loop's tests.
namespace pending {
extern std::vector<std::string> loop_calls;
// Notes a call; past kLoopNotes notes no more are kept, so that a program
// running for hours keeps no ever-growing list (the tests clear it first).
constexpr size_t kLoopNotes = 4096;
void loop_note(const char* call);
}  // namespace pending

}  // namespace galvo
