// The program-start record a run leaves in its state folder
// (program_start.txt), read as the next run's host reads it. Any bytes are a
// record or are refused; a record read back and written by a run reads back
// the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/kernel/run.h"
#include "testing/harness/run_console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string state = harness::temp_dir("fuzz-state");
    harness::write_file(console::state_program_start_path(state), data, size);
    console::ProgramStartRecord r;
    std::string error;
    const bool read = console::read_program_start(state, &r, &error);
    if (!read && !r.path.empty()) std::abort();  // a refused record leaves nothing behind
    if (read && r.path.empty()) std::abort();
    if (!read || r.path.find('\n') != std::string::npos) return 0;

    // Write it as a run does (the record of a program start) and read it back.
    std::string text = "path " + r.path + "\nargs ";
    if (!r.has_arguments) {
        text += "none";
    } else {
        static const char kHex[] = "0123456789abcdef";
        for (uint8_t b : r.arguments) {
            text += kHex[b >> 4];
            text += kHex[b & 15];
        }
    }
    text += "\n";
    harness::write_file(console::state_program_start_path(state), text.data(), text.size());
    console::ProgramStartRecord again;
    if (!console::read_program_start(state, &again, &error)) std::abort();
    if (again.path != r.path || again.has_arguments != r.has_arguments || again.arguments != r.arguments)
        std::abort();
    return 0;
}
