#include "fuzz/support/console_session.h"

#include <cstdio>
#include <cstdlib>

#include "testing/harness/run_console.h"

namespace fuzz {

const console::RunConfig& session_config() {
    static const console::RunConfig config = [] {
        console::RunConfig c = harness::test_config();
        // Every input is handled in a moment of console time; a longer run is
        // a hang of the code under test.
        c.stall_seconds = 10;
        c.time_limit_seconds = 60;
        // No watchdog thread: its loop would run once a second of host time,
        // and its coverage, which follows the machine's load, would steer the
        // fuzzing. An input that never blocks is caught by libFuzzer's own
        // time limit (-timeout).
        c.watchdog_seconds = 0;
        return c;
    }();
    return config;
}

void run_in_console(const std::function<void()>& body) {
    const console::RunResult r = harness::run_console(session_config(), body);
    if (r.end != console::RunEnd::EntryReturned) {
        std::fprintf(stderr, "fuzz: the console run ended early (exit code %d): %s\n", r.exit_code,
                     r.message.c_str());
        std::abort();
    }
}

}  // namespace fuzz
