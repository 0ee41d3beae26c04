// The run: the reset routine entered under abort_game's unwind point. The
// routine is named from this unit, apart from its own, so that a link may
// wrap it (the test programs count the runs that way, tests/support/).
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/program/program_entries.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/reset.h"

namespace morevant {

void run_game() {
    cells::set_w(kResetKeptWord, 0);
    run_until_abort(game_reset_entry);
}

}  // namespace morevant
