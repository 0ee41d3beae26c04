// Runs test code on our console: the body runs on "user_main" of a
// fresh console run, which ends when the body returns (or earlier, by a
// program start, a game exit, the frame budget or a stall).
#pragma once
#include <functional>
#include <string>

#include "console/kernel/run.h"

namespace harness {

// A configuration with fresh, empty folders for the disc, the memory stick and
// host0:, and no state folder.
console::RunConfig test_config();

// Runs `body` on "user_main" of a fresh console run, after the run-start work.
console::RunResult run_console(const console::RunConfig& config, const std::function<void()>& body);
// The same on a fresh test_config(), whose folders are removed after the run.
console::RunResult run_console(const std::function<void()>& body);

// Work to run at the start of every run, on "user_main" before the body, in
// the order given. The libraries above the console register theirs (the shell's
// harness registers the shell's reset, testing/shell_harness/), so this
// harness needs nothing above console/.
void on_run_start(void (*work)());

// A new empty folder under the system's temporary folder, removed when the
// process exits.
std::string temp_dir(const std::string& tag);
// Writes a file (creating its folders).
void write_file(const std::string& path, const void* data, size_t length);
// The test disc the build made (its folder stands for "disc0:/PSP_GAME/USRDIR/").
std::string test_disc_dir();

}  // namespace harness
