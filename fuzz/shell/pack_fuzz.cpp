// The asset pack: the input is DATA.DPC on the disc. The pack is opened as at
// start-up, then every member its directory names is read whole, read in
// pieces, and sought to and read from at offsets taken from its own bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/console_session.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/disc/pack_directory.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/pack_run.h"

namespace {

constexpr int kMaxMembers = 64;
constexpr int kMaxDepth = 8;

// The member paths of a directory that the pack accepted, walked as the
// lookup walks it (a directory reached again is not walked twice).
void collect(const uint8_t* block, size_t size, int32_t table, const std::string& prefix, int depth,
             std::vector<int32_t>* seen, std::vector<std::string>* paths) {
    if (depth > kMaxDepth || static_cast<int>(paths->size()) >= kMaxMembers) return;
    for (int32_t t : *seen)
        if (t == table) return;
    seen->push_back(table);
    const int64_t counts = table == 0 ? 260 : table;
    const int64_t first = table == 0 ? kPackHeaderSize : int64_t{table} + kPackTableHeaderSize;
    const int32_t files = pack_read_int32(block + counts), dirs = pack_read_int32(block + counts + 4);
    for (int32_t i = 0; i < dirs; ++i) {
        const auto* d = reinterpret_cast<const PackDirEntry*>(block + first + int64_t{i} * kPackDirEntrySize);
        collect(block, size, d->table_offset(), prefix + d->name + "/", depth + 1, seen, paths);
    }
    const int64_t file_entries = first + int64_t{dirs} * kPackDirEntrySize;
    for (int32_t i = 0; i < files && static_cast<int>(paths->size()) < kMaxMembers; ++i) {
        const auto* f = reinterpret_cast<const PackFileEntry*>(block + file_entries + int64_t{i} * kPackFileEntrySize);
        paths->push_back(prefix + f->name);
    }
}

void read_member(const std::string& path) {
    pack_forget_current();
    const int32_t size = pack_load(path.c_str(), nullptr, 0);
    if (size <= 0) return;
    std::vector<uint8_t> whole(static_cast<size_t>(size));
    pack_forget_current();
    const int32_t got = pack_load(path.c_str(), whole.data(), size);
    if (got < 0 || got > size) __builtin_trap();
    // In pieces: each load continues where the last one stopped.
    pack_forget_current();
    std::vector<uint8_t> piece(97);
    for (int32_t done = 0; done < size;) {
        const int32_t n = pack_load(path.c_str(), piece.data(), static_cast<int32_t>(piece.size()));
        if (n <= 0) break;
        done += n;
    }
    // Seeks to offsets the member's own bytes give, inside it and past it.
    for (size_t i = 0; i + 4 <= whole.size() && i < 32; i += 4) {
        const int32_t offset = pack_read_int32(whole.data() + i);
        if (pack_seek(path.c_str(), offset) != 0) pack_load(path.c_str(), piece.data(), static_cast<int32_t>(piece.size()));
    }
    pack_seek(path.c_str(), size);
    pack_load(path.c_str(), piece.data(), 1);
    pack_seek(path.c_str(), -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = fuzz::session_config().disc_dir + "/DATA.DPC";
    harness::write_file(file, data, size);
    fuzz::run_in_console([&] {
        harness::pack_open_fresh();
        if (!pack_is_open()) return;
        std::vector<int32_t> seen;
        std::vector<std::string> paths;
        collect(data, size, 0, std::string(reinterpret_cast<const char*>(data)) + "/", 0, &seen, &paths);
        for (const std::string& p : paths) read_member(p);
        pack_load("NO/SUCH/MEMBER", nullptr, 0);
    });
    return 0;
}
