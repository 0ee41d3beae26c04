// Files: descriptors over host files, synchronous reads and seeks, status.
// Only reading is offered: no caller of this system writes a file through
// these calls (save data goes through the save-data utility).
#include "console/io/io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "console/errors.h"
#include "console/kernel/byte_sources.h"
#include "console/kernel/services.h"
#include "console/io/io_state.h"
#include "console/io/umd_internal.h"
#include "console/utility/memstick.h"

namespace console::internal {

namespace {
// The single state behind the calls here and the asynchronous reads, which reach it through
// io_state() and file_entry().
IoState g_io;

// Closes the host descriptors but leaves the entries marked as used. Callers must overwrite the
// entries straight away, or a second pass would close the same numbers again.
void close_all() {
    for (FileEntry& f : g_io.files)
        if (f.used && f.host_fd >= 0) ::close(f.host_fd);
}

// A file missing from the disc: the shell retries such opens for ever, where
// the console stops the run after the configured number of failures in a row.
void count_missing(const ResolvedPath& r) {
    // Named before the limit is looked at, so the file is reported even when the run goes on.
    name_disc_file(r.console_path, "not on the disc (looked for " +
                                       (r.host_path.empty() ? std::string("nothing outside the disc folder") : r.host_path) +
                                       ")");
    // A limit of 0 never ends the run. With 3, the first two failures return to the caller and the
    // third ends the run; a successful Open erases the count, so only failures in a row add up.
    const uint32_t limit = config().missing_file_opens;
    const uint32_t n = ++g_io.missing_opens[r.console_path];
    if (limit == 0 || n < limit) return;
    const std::string looked_for = r.host_path.empty() ? "nothing outside the disc folder" : r.host_path;
    end_run(RunEnd::MissingFile, kExitMissingFile,
            "missing data file: " + r.console_path + " (looked for " + looked_for + ")");
}

// A failed fstat counts as size 0, so callers treat the file as empty.
int64_t file_size(int host_fd) {
    struct stat st;
    return fstat(host_fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
}
}  // namespace

IoState& io_state() { return g_io; }

void name_disc_file(const std::string& console_path, const std::string& what) {
    // emplace reports false for a path already named, so the first reason given for a file is the
    // one printed until io_reset.
    if (!g_io.named_files.emplace(console_path, true).second) return;
    std::fprintf(stderr, "console: %s: %s\n", console_path.c_str(), what.c_str());
}

FileEntry* file_entry(int fd) {
    const int i = fd - kFirstDescriptor;
    // The range check must come before the table is indexed, since `fd` comes straight from the
    // caller.
    if (i < 0 || i >= kMaxDescriptors || !g_io.files[i].used) return nullptr;
    return &g_io.files[i];
}

bool take_read_error() {
    // Zero or less means no failure is planned. A countdown of 3 gives false, false, true, then
    // stays at 0, so one setting fails one read.
    if (g_io.read_error_countdown <= 0) return false;
    return --g_io.read_error_countdown == 0;
}

bool disc_file_stale(const FileEntry& f) {
    // A descriptor outlives its disc: it is stale with the drive empty, and also once the
    // generation differs from the one Open stored. Files on other devices are not affected.
    return f.device == Device::Disc && (!disc_in_drive() || f.disc_generation != disc_generation());
}

// Shared by Read and the completion of an asynchronous read. Returns the bytes read, 0 at the end
// of the file, or a negative error; a removed disc takes precedence over an injected failure.
int file_read(FileEntry& f, void* buffer, uint32_t length, bool injected_failure) {
    if (disc_file_stale(f)) return kErrorMediumRemoved;
    if (injected_failure) return kErrorInjected;
    if (f.device == Device::Disc && g_io.eject_budget_set) {
        const int64_t position = lseek(f.host_fd, 0, SEEK_CUR);
        const int64_t left = file_size(f.host_fd) - position;
        // The budget is charged with what the file can still deliver, not with what was asked.
        // With 100 left in the budget, a request for 4096 bytes with 60 left in the file costs 60
        // and leaves 40.
        const uint64_t delivered = left <= 0 ? 0 : std::min<uint64_t>(length, static_cast<uint64_t>(left));
        // A read that would exceed the budget fails as a whole: nothing is copied and the file
        // position stays put.
        if (delivered > g_io.eject_budget) {
            g_io.eject_budget_set = false;
            disc_take_out();
            return kErrorMediumRemoved;
        }
        g_io.eject_budget -= delivered;
    }
    uint32_t total = 0;
    auto* out = static_cast<uint8_t*>(buffer);
    while (total < length) {
        const ssize_t n = ::read(f.host_fd, out + total, length - total);
        if (n < 0 && errno == EINTR) continue;
        // Data already copied wins over a later error: the caller gets the short count.
        if (n < 0) return total > 0 ? static_cast<int>(total) : kErrorInvalidArgument;
        if (n == 0) break;
        total += static_cast<uint32_t>(n);
    }
    // A read that uses the budget up exactly still succeeds; the disc goes out behind it, and the
    // next read of a disc file finds it gone.
    if (f.device == Device::Disc && g_io.eject_budget_set && g_io.eject_budget == 0) {
        g_io.eject_budget_set = false;
        disc_take_out();
    }
    note_file_bytes(buffer, total, f.console_path);
    return static_cast<int>(total);
}

void io_reset() {
    // Must come first: the assignment below overwrites the host descriptors, which would then stay
    // open.
    close_all();
    g_io = IoState{};
    file_bytes_reset();
}

void io_teardown() {
    close_all();
    // Only the table is cleared, so logs and counts can still be read after the run.
    for (FileEntry& f : g_io.files) f = FileEntry{};
}

}  // namespace console::internal

namespace console::io {

using namespace console::internal;

int Open(const char* path, int flags, int) {
    // Tests both access bits, so write-only, read-write and a value with neither bit are all
    // refused.
    if ((flags & kReadWrite) != kReadOnly) return kErrorNotSupported;
    const ResolvedPath r = resolve_path(config(), path);
    // Checked ahead of the lookup's result, so that an empty drive is not counted as a missing
    // file.
    if (r.device == Device::Disc && !disc_in_drive()) return kErrorMediumRemoved;
    // Without a stick in the slot nothing on it can be opened or found.
    if (r.device == Device::Memstick && !internal::memstick_present()) return kErrorFileNotFound;
    const bool openable = r.found && !r.is_directory &&
                          (r.device == Device::Disc || r.device == Device::Host || r.device == Device::Memstick);
    int host_fd = -1;
    if (openable) host_fd = ::open(r.host_path.c_str(), O_RDONLY | O_CLOEXEC);
    // Covers both a path that was not openable, where host_fd is still -1, and a host open that
    // failed.
    if (host_fd < 0) {
        if (r.device == Device::Disc) count_missing(r);
        return kErrorFileNotFound;
    }
    IoState& s = io_state();
    for (int i = 0; i < kMaxDescriptors; ++i) {
        FileEntry& f = s.files[i];
        if (f.used) continue;
        f = FileEntry{};
        f.used = true;
        f.host_fd = host_fd;
        f.device = r.device;
        f.console_path = r.console_path;
        f.disc_generation = disc_generation();
        if (r.device == Device::Disc) s.missing_opens.erase(r.console_path);
        if (s.keep_read_log) s.open_log.push_back(r.console_path);
        return kFirstDescriptor + i;
    }
    ::close(host_fd);
    return kErrorTooManyFiles;
}

int Close(int fd) {
    FileEntry* f = file_entry(fd);
    if (f == nullptr) return kErrorBadFileDescriptor;
    ::close(f->host_fd);
    *f = FileEntry{};  // an asynchronous read under way is dropped
    return 0;
}

int Read(int fd, void* buffer, uint32_t length) {
    FileEntry* f = file_entry(fd);
    if (f == nullptr) return kErrorBadFileDescriptor;
    // Logged before the checks below, so refused requests appear in the log too.
    if (io_state().keep_read_log) io_state().read_log[f->console_path].push_back(length);
    const bool fail = take_read_error();
    if (f->async_pending) return kErrorAsyncBusy;
    // The byte count is returned as an int, hence the upper limit. A null buffer is accepted only
    // with length 0.
    if (length > INT32_MAX || (buffer == nullptr && length > 0)) return kErrorInvalidArgument;
    return file_read(*f, buffer, length, fail);
}

int64_t Lseek(int fd, int64_t offset, int whence) {
    FileEntry* f = file_entry(fd);
    if (f == nullptr) return kErrorBadFileDescriptor;
    if (f->async_pending) return kErrorAsyncBusy;
    if (disc_file_stale(*f)) return kErrorMediumRemoved;
    int64_t base;
    switch (whence) {
        case kSeekSet: base = 0; break;
        case kSeekCur: base = lseek(f->host_fd, 0, SEEK_CUR); break;
        case kSeekEnd: base = file_size(f->host_fd); break;
        default: return kErrorInvalidArgument;
    }
    int64_t target;
    // The target is worked out here and then set as an absolute position. In a 100-byte file, -20
    // from the end gives 80 and -101 is refused; a target past the end is allowed, and reads there
    // return 0.
    if (__builtin_add_overflow(base, offset, &target) || target < 0) return kErrorInvalidArgument;
    if (lseek(f->host_fd, target, SEEK_SET) < 0) return kErrorInvalidArgument;
    return target;
}

int Getstat(const char* path, Stat* stat) {
    if (stat == nullptr) return kErrorInvalidArgument;
    const ResolvedPath r = resolve_path(config(), path);
    if (r.device == Device::Disc && !disc_in_drive()) return kErrorMediumRemoved;
    if (r.device == Device::Memstick && !internal::memstick_present()) return kErrorFileNotFound;
    struct stat st;
    if (!r.found || ::stat(r.host_path.c_str(), &st) != 0) return kErrorFileNotFound;
    std::memset(stat, 0, sizeof *stat);
    // The kind bits lie above the nine permission bits taken from the host, so the two do not
    // overlap.
    stat->mode = (r.is_directory ? kModeDirectory : kModeFile) | (st.st_mode & 0777);
    stat->attributes = r.is_directory ? kAttributeDirectory : kAttributeFile;
    stat->size = r.is_directory ? 0 : static_cast<int64_t>(st.st_size);
    return 0;
}

void DiscFileRefused(const char* path, const char* what) {
    const ResolvedPath r = resolve_path(config(), path);
    // Using the canonical name makes different spellings of one path count as one file, which is
    // then named once.
    name_disc_file(r.console_path.empty() ? std::string(path) : r.console_path, what);
}

[[noreturn]] void DiscFileRequired(const char* path, const char* what) {
    DiscFileRefused(path, what);
    const ResolvedPath r = resolve_path(config(), path);
    end_run(RunEnd::MissingFile, kExitMissingFile,
            std::string("unusable data file: ") + (r.console_path.empty() ? std::string(path) : r.console_path) +
                " (" + what + ")");
}

}  // namespace console::io

namespace console::internal {

const TestLog kFileReadLog{"file reads",
                           [](bool on) {
                               // Cleared when switched on, not when switched off, so a test can
                               // stop logging and still read what was gathered.
                               if (on) io_state().read_log.clear();
                               if (on) io_state().open_log.clear();
                               io_state().keep_read_log = on;
                           },
                           [] {
                               // Counts read requests over all files; opens are not included.
                               size_t n = 0;
                               for (const auto& [path, reads] : io_state().read_log) n += reads.size();
                               return n;
                           }};

}  // namespace console::internal
