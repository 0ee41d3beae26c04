// The asynchronous reader: eight slots on "host0:" and "disc0:" with chunked
// synchronous reads through a bounce buffer, seeks, and asynchronous reads
// straight into the caller's buffer. A failed step reopens the file at the
// position reached and is repeated, until a reopen fails.
#include <cstring>

#include "console/errors.h"
#include "console/io/io.h"
#include "console/kernel/kernel.h"
#include "console/io/umd.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/disc/disc_access_internal.h"

namespace {

// Static storage starts with descriptor 0, which `is_open` would take for an open file. Reach the
// table through `slot_of`, which writes the real starting values on first use.
AsyncFileSlot g_slots[kAsyncFileSlots];
bool g_slots_built = false;
int32_t g_shutdown = 0;
AsyncOpenStep g_open_step = nullptr;
// One buffer for all slots: it is filled and copied out within a single hold of the drive lock,
// otherwise two readers would mix their data.
uint8_t g_bounce[kReaderChunk];

AsyncFileSlot* slot_of(int slot) {
    if (!g_slots_built) {
        for (AsyncFileSlot& s : g_slots) {
            s.descriptor = kAsyncSlotFree;
            s.path[0] = '\0';
            s.position = 0;
        }
        g_slots_built = true;
    }
    // Slots past the table are refused like negative ones.
    if (slot < 0 || slot >= kAsyncFileSlots) return nullptr;
    return &g_slots[slot];
}

// Free (-1) and reserved (-2) slots both count as not open.
bool is_open(const AsyncFileSlot& s) { return s.descriptor >= 0; }

void check_shutdown() {
    // Does not return once shutdown has begun. Functions that wait for the lock test again after
    // getting it, since the flag may have changed meanwhile.
    if (g_shutdown != 0) disc_access_park();
}

// Tests one bit, because several can be set together: 0x32 means medium present, initialised and
// ready.
bool drive_ready() { return (console::umd::GetDriveStat() & kDriveReady) != 0; }

// A request the console refuses as malformed fails the same way after any
// number of reopens, so it is answered at once instead of retried.
bool malformed(int64_t result) { return result == console::kErrorInvalidArgument; }

// Six is the length of both "host0:" and "disc0:"; the comparison is case-sensitive.
bool has_device(const char* path, const char* device) { return std::strncmp(path, device, 6) == 0; }

}  // namespace

void async_file_set_open_step(AsyncOpenStep step) { g_open_step = step; }

int async_file_open(const char* path, int, int) {
    // Runs before the path is examined, so a refused open advances the loading screen too.
    if (g_open_step != nullptr) g_open_step();
    if (path == nullptr || (!has_device(path, "host0:") && !has_device(path, "disc0:"))) return -1;
    // The terminator needs a byte of its own, so the longest accepted path has 259 characters.
    if (std::strlen(path) >= static_cast<size_t>(kAsyncFilePathSize)) {
        debug_check(false, "async_file_open: path too long");
        return -1;
    }
    for (int i = 0; i < kAsyncFileSlots; ++i) {
        AsyncFileSlot& s = *slot_of(i);
        // Compared with the free value rather than through `is_open`, so a slot reserved by
        // another open is passed over.
        if (s.descriptor != kAsyncSlotFree) continue;
        // Must come before the reopen, which refuses a free slot.
        s.descriptor = kAsyncSlotReserved;
        s.position = 0;
        std::memcpy(s.path, path, std::strlen(path) + 1);
        const int r = async_file_reopen(i);
        // Callers get the slot index, not the descriptor. For a missing file the reopen has
        // already freed the slot.
        return r < 0 ? r : i;
    }
    return -1;
}

int async_file_reopen(int slot) {
    AsyncFileSlot* s = slot_of(slot);
    if (s == nullptr || s->descriptor == kAsyncSlotFree) return -1;
    int64_t saved = 0;
    check_shutdown();
    if (is_open(*s)) {
        umd_io_lock();
        check_shutdown();
        console::io::Close(s->descriptor);
        // Kept so the new descriptor can continue there. A slot that was only reserved leaves
        // `saved` at 0 and needs no seek.
        saved = s->position;
        s->descriptor = kAsyncSlotReserved;
        umd_io_unlock();
    }
    for (;;) {
        if (drive_ready()) {
            umd_io_lock();
            check_shutdown();
            const int fd = console::io::Open(s->path, console::io::kReadOnly);
            if (fd >= 0) {
                // If reading stopped at 204800, the fresh descriptor is moved to 204800 before
                // anyone uses it. A failed seek closes it and the loop starts again.
                const int64_t position = saved != 0 ? console::io::Lseek(fd, saved, console::io::kSeekSet) : s->position;
                if (position >= 0) {
                    s->descriptor = fd;
                    s->position = position;
                    umd_io_unlock();
                    return fd;
                }
                console::io::Close(fd);  // the drive went away again; start over
            } else if (fd == console::kErrorFileNotFound) {
                // A missing file is the one open error that ends the loop; the others are tried
                // again.
                s->descriptor = kAsyncSlotFree;
                umd_io_unlock();
                return fd;
            }
            umd_io_unlock();
        }
        // Sleeps 10 ms with the lock released, so other threads can use the drive in between.
        console::DelayThread(10000);
    }
}

// Makes no shutdown test, because `async_reader_shutdown` calls it with the flag already set and
// would otherwise park itself.
int async_file_close(int slot) {
    AsyncFileSlot* s = slot_of(slot);
    if (s == nullptr) return -1;
    if (is_open(*s)) {
        umd_io_lock();
        console::io::Close(s->descriptor);
        s->descriptor = kAsyncSlotFree;
        umd_io_unlock();
    }
    return 0;
}

int32_t async_file_read(int slot, void* buffer, int32_t length) {
    AsyncFileSlot* s = slot_of(slot);
    if (s == nullptr) return -1;
    check_shutdown();
    if (!is_open(*s) || length <= 0) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    // A length of 500,000 is read as 204,800, 204,800 and 90,400 bytes, with the lock released
    // between chunks.
    int32_t chunk = length < kReaderChunk ? length : kReaderChunk;
    int32_t remaining = length;
    int32_t total = 0;
    while (remaining > 0) {
        if (chunk > remaining) chunk = remaining;
        umd_io_lock();
        const int n = console::io::Read(s->descriptor, g_bounce, static_cast<uint32_t>(chunk));
        if (n < 0) {
            // The lock must be released first, as `async_file_reopen` takes it itself.
            umd_io_unlock();
            // The counters have not moved for the failed chunk, so after a reopen the same chunk
            // is read again. When giving up, the bytes already delivered are still reported.
            if (malformed(n) || async_file_reopen(slot) < 0) return total;
            continue;
        }
        std::memcpy(out, g_bounce, static_cast<size_t>(n));
        out += n;
        s->position += n;
        total += n;
        remaining -= n;
        umd_io_unlock();
        // Zero bytes means the end of the file; the total is then shorter than the length asked
        // for.
        if (n == 0) break;
    }
    return total;
}

int64_t async_file_seek(int slot, int64_t offset, int whence) {
    AsyncFileSlot* s = slot_of(slot);
    if (s == nullptr) return -1;
    check_shutdown();
    if (!is_open(*s)) return -1;
    for (;;) {
        umd_io_lock();
        const int64_t r = console::io::Lseek(s->descriptor, offset, whence);
        if (r >= 0) s->position = r;
        umd_io_unlock();
        if (r >= 0 || malformed(r)) return r;
        // The reopened file stands at `position` again, so repeating a relative seek starts from
        // the same place.
        const int reopened = async_file_reopen(slot);
        if (reopened < 0) return reopened;
    }
}

int async_file_read_async(int slot, void* buffer, int32_t length) {
    AsyncFileSlot* s = slot_of(slot);
    if (s == nullptr) return -1;
    check_shutdown();
    if (!is_open(*s)) return 0;
    while (!drive_ready()) console::DelayThread(10000);
    for (;;) {
        const int r = console::io::ReadAsync(s->descriptor, buffer, static_cast<uint32_t>(length));
        // Success means only that the read has started. `position` moves later, when
        // `finish_async` sees it complete.
        if (r >= 0) return 0;
        if (malformed(r)) return r;
        const int reopened = async_file_reopen(slot);
        if (reopened < 0) return reopened;
    }
}

namespace {
// Polls or waits for the slot's asynchronous read; a slot that is not open
// answers -1, so a caller waiting for it does not wait for ever.
int finish_async(int slot, int64_t* result, int (*platform)(int, int64_t*)) {
    AsyncFileSlot* s = slot_of(slot);
    if (s == nullptr) return -1;
    check_shutdown();
    if (!is_open(*s)) return -1;
    int64_t r = 0;
    const int status = platform(s->descriptor, &r);
    // A read still running, or an error, leaves both `result` and the slot's position untouched.
    if (status != 0) return status;
    if (result != nullptr) *result = r;
    // A completed read can carry a negative result: it is handed to the caller, but the position
    // stays and the return value is still 0.
    if (r > 0) s->position += r;
    return 0;
}
}  // namespace

int async_file_poll(int slot, int64_t* result) { return finish_async(slot, result, console::io::PollAsync); }

int async_file_wait(int slot, int64_t* result) { return finish_async(slot, result, console::io::WaitAsync); }

void async_reader_shutdown() {
    // Set before the closing loop, so a thread that starts a read or seek from now on parks.
    g_shutdown = 1;
    for (int i = 0; i < kAsyncFileSlots; ++i) async_file_close(i);
}

// The table is rebuilt on the next `slot_of`; the loading-screen step stays installed.
void async_reader_reset() {
    g_slots_built = false;
    g_shutdown = 0;
}
