// Drive control: the drive I/O lock, activation of the drive on "disc0:" and
// the waits for the drive to be ready.
#include "console/graphics/display.h"
#include "console/errors.h"
#include "console/kernel/kernel.h"
#include "console/io/umd.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/disc/disc_access_internal.h"
#include "shell/shell_reset.h"

namespace {

// Negative means the semaphore does not exist.
int g_io_sema = -1;

// Activation results that end the retries: success, a busy drive, no disc.
bool activation_final(int result) {
    return result >= 0 || result == console::kErrorUmdBusy || result == console::kErrorUmdNotReady;
}

}  // namespace

int umd_io_sema_create() {
    if (g_io_sema >= 0) return 0;
    const int id = console::CreateSema("DVD_UMD_IO_SEMA", 0, 1, 1);
    if (id < 0) return id;
    g_io_sema = id;
    return 0;
}

int umd_io_sema_delete() {
    if (g_io_sema < 0) return 0;
    // The order matters: first wake threads waiting for the drive, then take the lock so no locked
    // I/O is under way, then clear the id before deleting, so later calls do not pick up a dead
    // semaphore.
    console::umd::CancelWaitDriveStat();
    console::WaitSema(g_io_sema, 1);
    const int id = g_io_sema;
    g_io_sema = -1;
    console::DeleteSema(id);
    return 0;
}

int umd_io_lock() { return console::WaitSema(g_io_sema, 1); }

int umd_io_unlock() { return console::SignalSema(g_io_sema, 1); }

int umd_activate_thread_main(uint32_t, void*) {
    using namespace console::umd;
    if (GetDriveStat() == kDriveReady) return 0;
    if (CheckMedium() == 0) {
        WaitDriveStat(kMediumPresent);
        if (CheckMedium() == 0) WaitDriveStat(kInitialised);
    }
    const int result = Activate(1, "disc0:");
    // The thread ends only after this wait, so a successful `umd_activate` returns with the wait
    // for the ready state behind it.
    if (result >= 0) WaitDriveStat(kReady);
    return result;
}

// Each attempt uses a new thread and reads the activation result from its exit status. A result
// that is not final waits for one vertical blank and tries again.
int umd_activate() {
    for (;;) {
        const int id = console::CreateThread("DVDUMD_ACTIVATE", umd_activate_thread_main, 50, 2048, 0);
        if (id < 0) return id;
        const int started = console::StartThread(id);
        if (started < 0) {
            // A thread that never ran cannot be waited for.
            console::DeleteThread(id);
            return started;
        }
        const int result = console::WaitThreadEnd(id);
        console::DeleteThread(id);
        if (activation_final(result)) return result;
        console::display::WaitVblankStart();
    }
}

int umd_deactivate() {
    while (console::umd::Deactivate(2, "disc0:") != 0) console::display::WaitVblankStart();
    return 0;
}

// Tries each step once and returns the error, unlike `umd_deactivate`, which repeats until it
// succeeds.
int umd_reactivate() {
    const int result = console::umd::Deactivate(2, "disc0:");
    if (result < 0) return result;
    return console::umd::Activate(1, "disc0:");
}

int umd_wait_ready() {
    // Sleeps before the first test, so even a ready drive costs one 10 ms step.
    do {
        console::DelayThread(10000);
    } while ((console::umd::GetDriveStat() & kDriveReady) == 0);
    return 0;
}

void disc_access_park() {
    // Without this, teardown could wait for ever on a lock held by a parked thread.
    umd_io_unlock();
    // Loops because a wake-up from another thread ends a single sleep.
    for (;;) console::SleepThread();
}

void drive_reset() { g_io_sema = -1; }

void disc_access_reset() {
    drive_reset();
    file_loader_reset();
    async_reader_reset();
}
