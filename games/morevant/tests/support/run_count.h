// The runs of the program begun since the count was last cleared: the entries
// of the reset routine. The test programs are linked with
// morevant::game_reset_entry wrapped (games/morevant/CMakeLists.txt), so the
// run's entry of the routine (run_game) counts here before the routine runs.
#pragma once
#include <cstdint>

namespace morevant {

int32_t game_runs();
void game_runs_clear();

}  // namespace morevant
