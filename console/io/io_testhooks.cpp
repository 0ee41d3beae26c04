/*
 * Drive hooks act on the disc at once, while the budget, read-error and poll hooks store numbers
 * in the shared IoState for later I/O to use. The remaining functions report what the run has
 * recorded.
 */
#include "console/io/io_testhooks.h"

#include "console/io/io_paths.h"
#include "console/io/io_state.h"
#include "console/io/umd_internal.h"

namespace console::test {

using namespace console::internal;

void eject() { disc_take_out(); }
void insert() { disc_put_back(); }

void eject_after_bytes(uint64_t bytes) {
    // Zero more bytes means the point is already reached, so the disc goes now.
    if (bytes == 0) {
        disc_take_out();
        return;
    }
    io_state().eject_budget_set = true;
    io_state().eject_budget = bytes;
}

void read_error_on_call(int k) { io_state().read_error_countdown = k > 0 ? k : 0; }

void async_polls(int n) { io_state().async_polls = n > 0 ? n : 0; }

int open_descriptor_count() {
    int n = 0;
    for (const FileEntry& f : io_state().files) n += f.used ? 1 : 0;
    return n;
}

std::vector<uint32_t> read_log(const std::string& path) {
    // The log is keyed by canonical path.
    const auto it = io_state().read_log.find(canonical_console_path(path.c_str()));
    return it == io_state().read_log.end() ? std::vector<uint32_t>{} : it->second;
}

std::vector<std::string> open_log() { return io_state().open_log; }

std::vector<std::string> drive_calls() { return drive_calls_kept(); }

}  // namespace console::test
