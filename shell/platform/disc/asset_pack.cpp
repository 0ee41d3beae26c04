/*
 * Opens one archive, keeps its checked directory in memory and serves member loads and seeks from
 * a single FileLoader handle. `pack_load` and `pack_seek` take the pack lock, normalise the path,
 * and either go on with the current member or look the path up through `pack_find`, which selects
 * the entry before reading. All of them share `g_pack`, whose read position must follow each seek
 * and read, because lengths are cut against it. Until `pack_open` has succeeded, the load, find
 * and seek calls return 0.
 */
#include "shell/platform/disc/asset_pack.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "console/io/io.h"
#include "console/kernel/kernel.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/shell_reset.h"

namespace {

struct Pack {
    int handle = -1;                 // FileLoader handle; the pack is closed while -1
    std::vector<uint8_t> directory;  // the first directory-size bytes of the file
    std::set<int32_t> tables;        // offsets of every table the check reached
    // Null makes the next `pack_load` look its path up; otherwise a matching file name continues
    // this member.
    const PackFileEntry* current = nullptr;
    // Stays valid after a refused file, so a later `pack_open` uses the same semaphore again.
    int lock = -1;
    int64_t file_size = 0;
    int64_t position = 0;            // read position of the handle in the file
};

Pack g_pack;

// Gives the lock back on each return path of the function holding it. The semaphore counts to one,
// so a function called under it must not take it again; `pack_find` and `LoadfromPackFile`
// therefore do not lock.
class PackLock {
public:
    PackLock() { console::WaitSema(g_pack.lock, 1); }
    ~PackLock() { console::SignalSema(g_pack.lock, 1); }
    PackLock(const PackLock&) = delete;
    PackLock& operator=(const PackLock&) = delete;
};

// The part of the path after its last '/'.
const char* file_name_part(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// The normalised path, copied out of the FileLoader's static buffer.
std::string normalise(const char* path) {
    const char* p = file_loader_make_path(path ? path : "", 0);
    return p ? p : "";
}

bool is_current(const std::string& path) {
    // Only the last path component counts: with "A/X.BIN" current, "B/X.BIN" matches too. The
    // comparison is case-sensitive and expects a path that `normalise` has upper-cased.
    return g_pack.current != nullptr && std::strcmp(file_name_part(path.c_str()), g_pack.current->name) == 0;
}

// A pack that cannot be used is named on the terminal; the shell's start-up
// ends the run when it has none (shell_startup).
void refuse(int handle, const char* name, const char* reason) {
    debug_printf("pack_open : %s refused: %s\n", name, reason);
    const std::string path = file_loader_make_path(name, 1);
    const std::string what = std::string("a damaged asset pack: ") + reason;
    // `g_pack.handle` is still -1 here, so closing the file and dropping the directory leaves the
    // pack closed.
    CloseFile(handle);
    g_pack.directory.clear();
    g_pack.directory.shrink_to_fit();
    g_pack.tables.clear();
    console::io::DiscFileRefused(path.c_str(), what.c_str());
}

}  // namespace

void pack_open(const char* name) {
    if (g_pack.handle != -1) return;
    // The lock comes before the file, so a failure here leaves no handle to close.
    if (g_pack.lock < 0) {
        const int lock = console::CreateSema("CALLBACK_SEMA", 0, 1, 1);
        if (lock < 0) {
            debug_printf("pack_open : cannot create the pack lock 0x%x\n", static_cast<unsigned>(lock));
            return;
        }
        g_pack.lock = lock;
    }
    const int h = file_loader_open(name);
    if (h < 0) {
        debug_printf("pack_open : %s not opened\n", name);
        return;
    }
    // The FileLoader returns the low 32 bits as a signed number. Going through uint32_t restores
    // large sizes: 3,000,000,000 arrives as -1,294,967,296 and becomes 3,000,000,000 again.
    const int64_t file_size = static_cast<uint32_t>(file_loader_file_size(h));
    uint8_t header[kPackHeaderSize];
    if (file_size < kPackHeaderSize || file_loader_read(h, header, kPackHeaderSize) != kPackHeaderSize)
        return refuse(h, name, "shorter than the directory header");
    const int32_t directory_size = pack_read_int32(header + 268);
    // The lower bound also rejects negative values, which would turn into huge allocation sizes
    // below; the upper bound keeps the allocation within the file's size.
    if (directory_size < kPackHeaderSize || directory_size > file_size)
        return refuse(h, name, "directory size outside the file");
    // The directory size counts from the start of the file, header included, so the header is read
    // a second time as part of it.
    file_loader_seek(h, 0);
    g_pack.directory.assign(static_cast<size_t>(directory_size), 0);
    if (file_loader_read(h, g_pack.directory.data(), directory_size) != directory_size)
        return refuse(h, name, "directory not read whole");
    // Brings the handle back to 0, to agree with the `position` stored below.
    file_loader_seek(h, 0);
    std::string reason;
    if (!pack_directory_check(g_pack.directory.data(), g_pack.directory.size(), file_size, &g_pack.tables,
                              &reason))
        return refuse(h, name, reason.c_str());
    g_pack.file_size = file_size;
    g_pack.position = 0;
    g_pack.current = nullptr;
    // Set last, because the other functions take any value but -1 as a sign that the directory,
    // tables and size are filled in.
    g_pack.handle = h;
}

bool pack_is_open() { return g_pack.handle != -1; }

void pack_forget_current() { g_pack.current = nullptr; }

void pack_select_member(const PackFileEntry* entry) {
    if (entry == nullptr || g_pack.handle == -1) return;
    g_pack.position = file_loader_seek(g_pack.handle, entry->data_offset());
    g_pack.current = entry;
}

int32_t pack_seek_member(const PackFileEntry* entry, int32_t offset) {
    if (entry == nullptr || g_pack.handle == -1) return 0;
    // Widened first, since the sum of two 32-bit values may not fit: 2,000,000,000 + 500,000,000
    // would overflow.
    const int64_t target = int64_t{entry->data_offset()} + offset;
    // The end of the file itself is allowed; a read from there returns 0.
    if (target < 0 || target > g_pack.file_size) {
        debug_printf("pack_seek_member : %s offset %d outside the file\n", entry->name, offset);
        return 0;
    }
    const int32_t at = file_loader_seek(g_pack.handle, static_cast<int32_t>(target));
    g_pack.position = at;
    return at;
}

int32_t LoadfromPackFile(const PackFileEntry* entry, void* buffer, int32_t size) {
    if (entry == nullptr || g_pack.handle == -1) return 0;
    debug_printf("LoadfromPackFile : %s\n", entry->name);
    // Size 0 asks for the full member size even when the position is already inside the member.
    int64_t length = size == 0 ? entry->size() : size;
    const int64_t rest = g_pack.file_size - g_pack.position;
    // With a file of 5000 bytes and the position at 4800, a request for 300 bytes becomes 200.
    if (length > rest) length = rest;
    if (length <= 0 || buffer == nullptr) return 0;
    const int32_t n = file_loader_read(g_pack.handle, buffer, static_cast<int32_t>(length));
    // This step lets a repeated load continue where the previous piece stopped.
    if (n > 0) g_pack.position += n;
    return n;
}

int32_t pack_find(const char* path, void* buffer, int32_t size, int32_t table_offset) {
    // Accepts only table offsets recorded by the directory check, so a lookup does not start at
    // arbitrary bytes.
    if (g_pack.handle == -1 || path == nullptr || g_pack.tables.count(table_offset) == 0) return 0;
    const PackFileEntry* entry =
        pack_directory_lookup(g_pack.directory.data(), g_pack.directory.size(), path, table_offset);
    if (entry == nullptr) return 0;
    // Runs without a buffer as well; `pack_seek` relies on that to make a member current without
    // reading it.
    pack_select_member(entry);
    if (buffer != nullptr) return LoadfromPackFile(entry, buffer, size);
    return entry->size();
}

int32_t pack_load(const char* path, void* buffer, int32_t size) {
    // Tested before locking, because the semaphore may not exist until the pack has been opened.
    if (g_pack.handle == -1) return 0;
    PackLock lock;
    const std::string p = normalise(path);
    if (is_current(p)) {
        if (buffer != nullptr) return LoadfromPackFile(g_pack.current, buffer, size);
        // A size query on the current member leaves the read position alone, so it can be made
        // between two pieces.
        return g_pack.current->size();
    }
    return pack_find(p.c_str(), buffer, size, 0);
}

int32_t pack_seek(const char* path, int32_t offset) {
    if (g_pack.handle == -1) return 0;
    PackLock lock;
    const std::string p = normalise(path);
    if (!is_current(p)) {
        pack_find(p.c_str(), nullptr, 0, 0);  // a hit makes the member current
        // The result of `pack_find` cannot tell an empty member from a missing one, as both give
        // 0, so the current member is checked instead.
        if (!is_current(p)) return 0;
    }
    return pack_seek_member(g_pack.current, offset);
}

// Handle and lock return to -1, so the next `pack_open` creates a lock and opens the file afresh.
void pack_reset() { g_pack = Pack{}; }
