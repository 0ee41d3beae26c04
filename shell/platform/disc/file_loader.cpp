// The FileLoader: three handles with synchronous reads. A failed read, seek or
// status request reopens the file at the position reached (OpenFile waits for
// the drive as long as it takes) and tries again.
#include <cstdio>
#include <cstring>

#include "console/errors.h"
#include "console/io/io.h"
#include "console/kernel/kernel.h"
#include "console/io/umd.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/disc/disc_access_internal.h"

namespace {

constexpr const char* kDiscDataPrefix = "disc0:/PSP_GAME/USRDIR/";

// Zero-filled at start, which would read as open descriptors; `build_slots` must run before the
// table is used.
FileLoaderSlot g_slots[kFileLoaderSlots];
bool g_slots_built = false;
int32_t g_shutdown = 0;
char g_upper_name[kFileLoaderPathSize];
char g_made_path[kFileLoaderPathSize];

void build_slots() {
    if (g_slots_built) return;
    for (FileLoaderSlot& s : g_slots) {
        s.descriptor = -1;
        s.position = 0;
        s.path[0] = '\0';
    }
    g_slots_built = true;
}

// Builds the table when needed and returns null for a handle outside 0 to 2, which callers must
// test.
FileLoaderSlot* slot_of(int handle) {
    build_slots();
    if (handle < 0 || handle >= kFileLoaderSlots) {
        debug_check(false, "INVALID_HANDLE!!");
        return nullptr;
    }
    return &g_slots[handle];
}

void check_shutdown() {
    if (g_shutdown == 0) return;
    debug_printf("Already ShutDown FileLoader!!\n");
    // Does not return, so code after `check_shutdown` runs only while the loader is in service.
    disc_access_park();
}

bool drive_ready() { return (console::umd::GetDriveStat() & kDriveReady) != 0; }

// A request the console refuses as malformed fails the same way after any
// number of reopens, so it is answered at once instead of retried.
bool malformed(int64_t result) { return result == console::kErrorInvalidArgument; }

}  // namespace

const char* file_loader_make_path(const char* name, int prefix) {
    // Cleared first, so a refused name yields "". For the same reason `name` must not be an
    // earlier result of this function: it would be emptied before being read.
    g_made_path[0] = '\0';
    if (name == nullptr || std::strlen(name) >= sizeof g_upper_name) {
        debug_check(false, "file_loader_make_path: name too long");
        return g_made_path;
    }
    size_t i = 0;
    for (; name[i] != '\0'; ++i)
        g_upper_name[i] = (name[i] >= 'a' && name[i] <= 'z') ? static_cast<char>(name[i] - 'a' + 'A') : name[i];
    g_upper_name[i] = '\0';
    const int n = prefix != 0 ? std::snprintf(g_made_path, sizeof g_made_path, "%s%s", kDiscDataPrefix, g_upper_name)
                              : std::snprintf(g_made_path, sizeof g_made_path, "%s", g_upper_name);
    // snprintf reports the length it wanted. The prefix takes 23 characters, so a 240-character
    // name needs 263 and is refused, while 232 characters still fit.
    if (n < 0 || static_cast<size_t>(n) >= sizeof g_made_path) {
        debug_check(false, "file_loader_make_path: path too long");
        g_made_path[0] = '\0';
        return g_made_path;
    }
    for (char* p = g_made_path; *p != '\0'; ++p)
        if (*p == '\\') *p = '/';
    return g_made_path;
}

int file_loader_open(const char* name) {
    build_slots();
    for (int i = 0; i < kFileLoaderSlots; ++i) {
        if (g_slots[i].descriptor != -1) continue;
        const char* path = file_loader_make_path(name, 1);
        // Returns before the slot is touched, so it stays free.
        if (path[0] == '\0') return -1;
        // Copied because the static buffer is overwritten by the next path, while `OpenFile` needs
        // this one for each reopen.
        std::memcpy(g_slots[i].path, path, std::strlen(path) + 1);
        // Comes back only once the file is open, so the index returned is a working handle.
        OpenFile(i);
        return i;
    }
    debug_check(false, "INVALID_HANDLE!!");
    return -1;
}

void OpenFile(int slot) {
    FileLoaderSlot* s = slot_of(slot);
    if (s == nullptr) return;
    int64_t saved = 0;
    check_shutdown();
    if (s->descriptor >= 0) {
        umd_io_lock();
        console::io::Close(s->descriptor);
        s->descriptor = -1;
        // Taken only from a slot that was open. A reused slot may still hold its previous file's
        // position, and must start at 0.
        saved = s->position;
        umd_io_unlock();
    }
    bool opened = false;
    while (!opened) {
        if (drive_ready()) {
            umd_io_lock();
            check_shutdown();
            const int fd = console::io::Open(s->path, console::io::kReadOnly);
            if (fd >= 0) {
                // A read that failed at 5000 continues at 5000 on the new descriptor; for position
                // 0 the seek is skipped, as a new descriptor is already there.
                const int64_t position = saved != 0 ? console::io::Lseek(fd, saved, console::io::kSeekSet) : 0;
                if (position >= 0) {
                    s->descriptor = fd;
                    s->position = position;
                    opened = true;
                } else {
                    console::io::Close(fd);  // the drive went away again; start over
                }
            } else {
                debug_printf("OpenFile Failed!! ErrorID:0x%x", static_cast<unsigned>(fd));
            }
            umd_io_unlock();
        }
        // The 1 ms pause lies outside the lock, so other threads get a turn at the drive. It is
        // also taken once after a successful open.
        console::DelayThread(1000);
    }
    debug_printf("OpenFile : %s\n", s->path);
}

// Makes no shutdown test, so that `ShutDownFileLoader` can use it after setting the flag. Closing
// a handle twice does nothing the second time.
void CloseFile(int handle) {
    FileLoaderSlot* s = slot_of(handle);
    if (s == nullptr || s->descriptor < 0) return;
    umd_io_lock();
    console::io::Close(s->descriptor);
    s->descriptor = -1;
    umd_io_unlock();
    debug_printf("CloseFile : %s\n", s->path);
}

int32_t file_loader_read(int handle, void* buffer, int32_t length) {
    FileLoaderSlot* s = slot_of(handle);
    if (s == nullptr) return 0;
    check_shutdown();
    // Returns 0, just as the end of the file and a malformed request do, so callers compare the
    // count with what they asked for.
    if (s->descriptor < 0 || length <= 0) return 0;
    for (;;) {
        umd_io_lock();
        const int n = console::io::Read(s->descriptor, buffer, static_cast<uint32_t>(length));
        // Moves only on success, so after a failure `OpenFile` returns to the spot where the read
        // began.
        if (n >= 0) s->position += n;
        // Released before the retry, since `OpenFile` takes the same lock and would block on it.
        umd_io_unlock();
        if (n >= 0) return n;
        if (malformed(n)) return 0;
        OpenFile(handle);
    }
}

int32_t file_loader_seek(int handle, int32_t offset) {
    FileLoaderSlot* s = slot_of(handle);
    if (s == nullptr) return -1;
    check_shutdown();
    if (s->descriptor < 0) return -1;
    for (;;) {
        umd_io_lock();
        const int64_t r = console::io::Lseek(s->descriptor, static_cast<int64_t>(offset), console::io::kSeekSet);
        if (r >= 0) s->position = r;
        umd_io_unlock();
        // Positions of 2 GB and above come back as negative numbers, because only the low 32 bits
        // are kept.
        if (r >= 0) return static_cast<int32_t>(static_cast<uint32_t>(s->position));
        if (malformed(r)) return -1;
        // `OpenFile` restores the old position; the loop then repeats the seek from the start of
        // the file.
        OpenFile(handle);
    }
}

int32_t file_loader_file_size(int handle) {
    FileLoaderSlot* s = slot_of(handle);
    if (s == nullptr) return 0;
    check_shutdown();
    if (s->descriptor < 0) return 0;
    // The size is asked for by path rather than by descriptor, so the read position does not move.
    console::io::Stat st{};
    while (console::io::Getstat(s->path, &st) < 0) OpenFile(handle);
    return static_cast<int32_t>(static_cast<uint32_t>(st.size));
}

int file_loader_read_async(int handle, void* buffer, int32_t length) {
    FileLoaderSlot* s = slot_of(handle);
    if (s == nullptr || s->descriptor < 0) return 0;
    for (;;) {
        const int r = console::io::ReadAsync(s->descriptor, buffer, static_cast<uint32_t>(length));
        // Here 1 means started and 0 refused or not open, whereas `async_file_read_async` returns
        // 0 for a started read.
        if (r >= 0) return 1;
        if (malformed(r)) return 0;
        OpenFile(handle);
    }
}

int file_loader_poll_async(int handle, int64_t* result) {
    FileLoaderSlot* s = slot_of(handle);
    if (s == nullptr || s->descriptor < 0) return 0;
    // Gives 1 only for a completed read; one still running, an error and a closed handle all give
    // 0.
    return console::io::PollAsync(s->descriptor, result) == 0 ? 1 : 0;
}

void ShutDownFileLoader() {
    debug_printf("Begin ShutDownFileLoader\n");
    // Raised before the files are closed, so a thread that then calls read or seek parks instead
    // of using a closed slot.
    g_shutdown = 1;
    for (int i = 0; i < kFileLoaderSlots; ++i) CloseFile(i);
    debug_printf("End ShutDownFileLoader\n");
}

// The next use rebuilds the slots as closed and forgets the descriptors they held.
void file_loader_reset() {
    g_slots_built = false;
    g_shutdown = 0;
}
