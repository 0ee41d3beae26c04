/*
 * Checks the directory block of an asset pack and finds file entries in it by path, working on the
 * raw bytes without copying them. Both jobs turn a table offset into a DirView and reach the
 * entries by arithmetic from it. The check tests each count, name and offset before relying on it.
 * The lookup repeats none of those tests, so the block must have passed first, and the entry it
 * returns points into that block.
 */
#include "shell/platform/disc/pack_directory.h"

#include <cstring>
#include <utility>
#include <vector>

// Each byte is widened before its shift, so a high byte of 0x80 or more is never shifted into the
// sign of an int. The bytes 10 01 00 00 give 272, and four FF bytes give -1.
int32_t pack_read_int32(const uint8_t* at) {
    return static_cast<int32_t>(uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 |
                                uint32_t{at[3]} << 24);
}

int32_t PackFileEntry::size() const { return pack_read_int32(size_bytes); }
int32_t PackFileEntry::data_offset() const { return pack_read_int32(data_offset_bytes); }
int32_t PackDirEntry::table_offset() const { return pack_read_int32(table_offset_bytes); }

namespace {

// Where a directory's counts and entries are: the header for the root, the
// table for every other directory.
struct DirView {
    int32_t files;
    int32_t dirs;
    int64_t entries;  // offset of the first subdirectory entry
};

// Nothing is tested here: for an offset other than 0 the caller must know that the 8 bytes there
// lie inside the block. A table at 2000 has its entries at 2008.
DirView dir_view(const uint8_t* block, int32_t table_offset) {
    if (table_offset == 0)
        return {pack_read_int32(block + 260), pack_read_int32(block + 264), kPackHeaderSize};
    return {pack_read_int32(block + table_offset), pack_read_int32(block + table_offset + 4),
            int64_t{table_offset} + kPackTableHeaderSize};
}

const PackDirEntry* dir_entry(const uint8_t* block, const DirView& v, int32_t i) {
    return reinterpret_cast<const PackDirEntry*>(block + v.entries + int64_t{i} * kPackDirEntrySize);
}

// File entries follow the last subdirectory entry. With 4 subdirectories in the root, the first
// file entry is at 272 + 4 * 264 = 1328.
const PackFileEntry* file_entry(const uint8_t* block, const DirView& v, int32_t i) {
    return reinterpret_cast<const PackFileEntry*>(block + v.entries + int64_t{v.dirs} * kPackDirEntrySize +
                                                  int64_t{i} * kPackFileEntrySize);
}

bool name_ends(const char* name) { return std::memchr(name, 0, kPackNameSize) != nullptr; }

bool fail(std::string* reason, const std::string& text) {
    if (reason) *reason = text;
    return false;
}

}  // namespace

bool pack_directory_check(const uint8_t* block, size_t block_size, int64_t file_size,
                          std::set<int32_t>* tables, std::string* reason) {
    const int64_t size = static_cast<int64_t>(block_size);
    if (size < kPackHeaderSize) return fail(reason, "directory smaller than its header");
    if (size > file_size) return fail(reason, "directory larger than the file");
    if (!name_ends(reinterpret_cast<const char*>(block))) return fail(reason, "root name not terminated");

    std::set<int32_t> checked;
    std::vector<int32_t> pending{0};
    while (!pending.empty()) {
        const int32_t table = pending.back();
        pending.pop_back();
        if (!checked.insert(table).second) continue;
        const DirView v = dir_view(block, table);
        if (v.files < 0 || v.dirs < 0) return fail(reason, "negative entry count");
        // Summed in 64 bits, because a count of 0x7FFFFFFF times 268 does not fit in 32. This must
        // pass before the loops below touch an entry.
        const int64_t end = v.entries + int64_t{v.dirs} * kPackDirEntrySize + int64_t{v.files} * kPackFileEntrySize;
        if (end > size) return fail(reason, "entries run past the directory block");
        for (int32_t i = 0; i < v.dirs; ++i) {
            const PackDirEntry* d = dir_entry(block, v, i);
            if (!name_ends(d->name)) return fail(reason, "directory name not terminated");
            const int32_t t = d->table_offset();
            // The table's 8 header bytes must fit, since dir_view reads them once this offset is
            // popped.
            if (t <= 0 || int64_t{t} + kPackTableHeaderSize > size)
                return fail(reason, "directory table outside the directory block");
            pending.push_back(t);
        }
        for (int32_t i = 0; i < v.files; ++i) {
            const PackFileEntry* f = file_entry(block, v, i);
            if (!name_ends(f->name)) return fail(reason, "file name not terminated");
            if (f->size() < 0 || f->data_offset() < 0 ||
                int64_t{f->data_offset()} + f->size() > file_size)
                return fail(reason, "member data outside the file");
        }
    }
    // A refusal returns earlier and leaves *tables as it was.
    if (tables) *tables = std::move(checked);
    return true;
}

const PackFileEntry* pack_directory_lookup(const uint8_t* block, size_t block_size,
                                           const char* path, int32_t table_offset) {
    if (block_size < static_cast<size_t>(kPackHeaderSize) || path == nullptr) return nullptr;
    if (table_offset == 0) {
        const char* root = reinterpret_cast<const char*>(block);
        const size_t n = std::strlen(root);
        // Equality over n characters means path has not ended before path[n], so reading it stays
        // in bounds. With the root DATA, "DATAX/A" fails on the X.
        if (std::strncmp(path, root, n) != 0 || path[n] != '/') return nullptr;
        path += n + 1;
    }
    DirView v = dir_view(block, table_offset);
    // Each turn uses up one component of the path, so the loop ends even when tables form a cycle.
    for (;;) {
        const char* slash = std::strchr(path, '/');
        if (slash == nullptr) {
            for (int32_t i = 0; i < v.files; ++i) {
                const PackFileEntry* f = file_entry(block, v, i);
                if (std::strcmp(f->name, path) == 0) return f;
            }
            return nullptr;
        }
        const size_t n = static_cast<size_t>(slash - path);
        const PackDirEntry* found = nullptr;
        for (int32_t i = 0; i < v.dirs && found == nullptr; ++i) {
            const PackDirEntry* d = dir_entry(block, v, i);
            // The component ends at a slash, not a NUL, hence memcmp. The length test keeps "WIN"
            // from matching a stored "WINDOW".
            if (std::strlen(d->name) == n && std::memcmp(d->name, path, n) == 0) found = d;
        }
        if (found == nullptr) return nullptr;
        v = dir_view(block, found->table_offset());
        path = slash + 1;
    }
}
