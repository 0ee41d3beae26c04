// The disc drive: its state word, activation, and the waits for a state.
// Tests take the disc out and put it back (io_testhooks.h).
#include "console/io/umd.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/errors.h"
#include "console/kernel/services.h"
#include "console/kernel/kernel.h"
#include "console/io/umd_internal.h"

namespace console::internal {

namespace {
// The whole state of the drive in one value, so a reset is a single assignment.
struct Drive {
    int word = umd::kReady;
    bool in_drive = true;
    bool ready_before_eject = false;  // insert makes the drive ready again
    // Goes up at each eject. A file keeps the number it was opened under, which tells a disc put
    // back from the one that left.
    uint64_t generation = 0;
    uint64_t cancels = 0;
    bool keep_calls = false;  // for tests, on request
    std::vector<std::string> calls;
};
Drive g_drive;

bool is_disc(const char* device) { return device != nullptr && std::strcmp(device, "disc0:") == 0; }

void log_call(const char* what, int mode, const char* device) {
    if (!g_drive.keep_calls) return;
    char line[96];
    // The cut at 64 characters keeps the line whole: at most 10 + 1 + 11 + 1 + 64 = 87 characters
    // in a buffer of 96.
    std::snprintf(line, sizeof line, "%s %d %.64s", what, mode, device != nullptr ? device : "(null)");
    g_drive.calls.emplace_back(line);
}

// The bits an eject clears. The initialised bit is not among them and survives it.
constexpr int kOutBits = umd::kReady | umd::kMediumPresent;

int wait_for(int state, uint64_t deadline_us) {
    if (InInterrupt()) return kErrorIllegalContext;
    // Comparing with the count at entry lets one cancel end all waits under way without touching
    // later ones.
    const uint64_t cancels = g_drive.cancels;
    // All the asked bits must be set. This is tested first, so a state already reached gives 0
    // even with a timeout of 0.
    while ((g_drive.word & state) != state) {
        if (g_drive.cancels != cancels) return umd::kErrorWaitCancelled;
        if (now_us() >= deadline_us) return kErrorWaitTimeout;
        // Sleeping lets other threads run and change the drive; a change is seen at the next wake,
        // about 1 ms later at most on an idle console.
        DelayThread(1000);
    }
    return 0;
}
}  // namespace

bool disc_in_drive() { return g_drive.in_drive; }
uint64_t disc_generation() { return g_drive.generation; }
void disc_take_out() {
    // A second eject would find ready already cleared and forget that the drive had been ready.
    if (!g_drive.in_drive) return;
    g_drive.in_drive = false;
    // Must be read before the next line clears the bit.
    g_drive.ready_before_eject = (g_drive.word & umd::kReady) != 0;
    g_drive.word &= ~kOutBits;
    ++g_drive.generation;
}

void disc_put_back() {
    if (g_drive.in_drive) return;
    g_drive.in_drive = true;
    g_drive.word |= umd::kMediumPresent | (g_drive.ready_before_eject ? umd::kReady : 0);
}

std::vector<std::string> drive_calls_kept() { return g_drive.calls; }

void umd_reset() { g_drive = Drive{}; }

const TestLog kDriveCallLog{"drive calls",
                            [](bool on) {
                                // Turning the log off keeps its lines, so they can still be read.
                                if (on) g_drive.calls.clear();
                                g_drive.keep_calls = on;
                            },
                            [] { return g_drive.calls.size(); }};

}  // namespace console::internal

namespace console::umd {

using console::internal::g_drive;

int GetDriveStat() { return g_drive.word; }

int CheckMedium() { return g_drive.in_drive ? 1 : 0; }

int Activate(int mode, const char* device) {
    internal::log_call("activate", mode, device);
    if (mode != 1 || !internal::is_disc(device)) return kErrorInvalidArgument;
    if (!g_drive.in_drive) return kErrorUmdNotReady;
    g_drive.word = kMediumPresent | kInitialised | kReady;
    return 0;
}

int Deactivate(int mode, const char* device) {
    internal::log_call("deactivate", mode, device);
    if (mode != 2 || !internal::is_disc(device)) return kErrorInvalidArgument;
    g_drive.word &= ~kReady;
    // Also undoes what an eject remembered, so a drive deactivated while empty does not become
    // ready on insert.
    g_drive.ready_before_eject = false;
    if (g_drive.in_drive) g_drive.word |= kMediumPresent | kInitialised;
    return 0;
}

int WaitDriveStat(int state) { return internal::wait_for(state, UINT64_MAX); }

int WaitDriveStatWithTimer(int state, uint32_t timeout_us) {
    return internal::wait_for(state, now_us() + timeout_us);
}

int CancelWaitDriveStat() {
    ++g_drive.cancels;
    return 0;
}

}  // namespace console::umd
