// Runs a module's real program as a person runs it from a shell, for the
// end-to-end tests: headless always (a test never opens a window, even where
// a display is there), standard output and error together.
#pragma once
#include <string>
#include <vector>

#include "console/kernel/run.h"

namespace harness {

struct ProgramRun {
    int exit_code;       // -1 when the program did not end by itself
    std::string output;  // what it printed on standard output and error
};

// The program at `path` with `args`, each passed as one word.
ProgramRun run_program(const std::string& path, const std::vector<std::string>& args);
// The same without the --headless put in front: the options exactly as given.
ProgramRun run_program_as_given(const std::string& path, const std::vector<std::string>& args);

// A program started in the background with `args` as given and `env`
// (NAME=value words) added to the environment, its standard output and error
// into `output`; it goes with the test however the test ends. Its process id.
int start_program(const std::string& path, const std::vector<std::string>& args, const std::string& output,
                  const std::vector<std::string>& env = {});
// Waits at most `seconds` of host time for a started program to end (it is
// killed when it has not): its exit code (-1 when killed or not ended by
// itself) and what it printed.
ProgramRun finish_program(int pid, const std::string& output, int seconds = 60);

// A POSIX shell's command line as it stands (its words quoted by the caller).
ProgramRun run_command(const std::string& command);

// `s` as one word of a POSIX shell's command line.
std::string shell_quote(const std::string& s);

// The argument block of a recorded program start in the host front's
// command-line form (each byte as \xHH, one word a NUL-terminated string), so a
// test can start the next program as a person would.
std::vector<std::string> start_words(const console::ProgramStartRecord& r);

}  // namespace harness
