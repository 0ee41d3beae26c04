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

// A POSIX shell's command line as it stands (its words quoted by the caller).
ProgramRun run_command(const std::string& command);

// `s` as one word of a POSIX shell's command line.
std::string shell_quote(const std::string& s);

// The argument block of a recorded program start in the host front's
// command-line form (each byte as \xHH, one word a NUL-terminated string), so a
// test can start the next program as a person would.
std::vector<std::string> start_words(const console::ProgramStartRecord& r);

}  // namespace harness
