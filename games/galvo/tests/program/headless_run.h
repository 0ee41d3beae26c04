// A headless run of the test program's module on the test disc, as a person
// runs it with tools/run-module: the run's own folder (removed when the test
// ends), the run itself for a number of frames with screenshots every so
// many, and the lines of what it printed.
#pragma once
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace galvo {

// The run's folder, removed when the test ends.
struct RunFolder {
    explicit RunFolder(const std::string& tag) : path(harness::temp_dir(tag)) {}
    ~RunFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    const std::string path;
};

// The module's program on the test disc for `frames` frames, its memory
// stick and console state below `out`; with `every` above 0 a screenshot of
// every `every`th frame lands in `out`.
inline harness::ProgramRun run_headless(const std::string& out, int frames, int every = 0) {
    std::vector<std::string> args = {"--disc",  harness::test_disc_dir(), "--memstick",        out + "/ms",
                                     "--state", out + "/state",           "--frames", std::to_string(frames)};
    if (every > 0) args.insert(args.end(), {"--screenshot-every", std::to_string(every), "--out", out});
    return harness::run_program(build_paths::module_program, args);
}

// Calls `each` with every line of a run's output.
inline void for_each_line(const std::string& output, const std::function<void(const std::string&)>& each) {
    size_t from = 0;
    while (from < output.size()) {
        const size_t end = std::min(output.find('\n', from), output.size());
        each(output.substr(from, end - from));
        from = end + 1;
    }
}

}  // namespace galvo
