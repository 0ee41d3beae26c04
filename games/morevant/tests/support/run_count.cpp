#include "games/morevant/tests/support/run_count.h"

namespace morevant {
namespace {

int32_t g_runs = 0;

}  // namespace

int32_t game_runs() { return g_runs; }
void game_runs_clear() { g_runs = 0; }

}  // namespace morevant

extern "C" void __real__ZN8morevant16game_reset_entryEv();

// The reset routine as the run enters it: counted, then run.
extern "C" void __wrap__ZN8morevant16game_reset_entryEv() {
    ++morevant::g_runs;
    __real__ZN8morevant16game_reset_entryEv();
}
