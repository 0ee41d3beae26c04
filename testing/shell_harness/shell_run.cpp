// Every console run of a test program that links the shell starts with the
// shell's reset, so that no unit carries a state from an earlier run of the
// same process into the next.
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace {

[[maybe_unused]] const bool g_registered = (harness::on_run_start(shell_reset_for_run), true);

}  // namespace
