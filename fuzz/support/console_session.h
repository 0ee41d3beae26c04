// Console runs for fuzz targets: a target whose entry point needs a running
// console calls it inside run_in_console, one short console run per input.
// The runs share one set of folders, made once per process, so that an input
// costs a run's start and end and nothing more.
#pragma once
#include <functional>

#include "console/kernel/run.h"

namespace fuzz {

// The configuration every run of this process uses: empty disc, memory stick
// and host0: folders under the system's temporary folder (the target may
// write files there before a run), no state folder, logs off.
const console::RunConfig& session_config();

// Runs `body` on "user_main" of a fresh console run. A run that does not end
// with the body's return (a console thread died, a stall) aborts the process,
// so that libFuzzer reports the input.
void run_in_console(const std::function<void()>& body);

}  // namespace fuzz
