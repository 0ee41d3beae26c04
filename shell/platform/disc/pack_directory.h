// The directory of the asset pack DATA.DPC, as it lies at the start of the
// file and in memory: a 272-byte header that is the root's own entry (name,
// file count, subdirectory count, directory size), the root's subdirectory
// entries and file entries, and one table per subdirectory (file count,
// subdirectory count, entries). All integers are int32 little-endian; offsets
// count from the start of the file, which is also the start of the block.
#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

constexpr int32_t kPackNameSize = 260;
constexpr int32_t kPackHeaderSize = 272;
constexpr int32_t kPackDirEntrySize = 264;
constexpr int32_t kPackFileEntrySize = 268;
constexpr int32_t kPackTableHeaderSize = 8;

// A file entry inside the directory block. Byte-aligned, so that it may sit at
// any offset of the block; the integers are read through the accessors.
struct PackFileEntry {
    char name[kPackNameSize];
    uint8_t size_bytes[4];
    uint8_t data_offset_bytes[4];

    int32_t size() const;
    int32_t data_offset() const;
};
static_assert(sizeof(PackFileEntry) == kPackFileEntrySize);

struct PackDirEntry {
    char name[kPackNameSize];
    uint8_t table_offset_bytes[4];

    int32_t table_offset() const;
};
static_assert(sizeof(PackDirEntry) == kPackDirEntrySize);

int32_t pack_read_int32(const uint8_t* at);

// Checks a directory block before anything is looked up in it: the header
// fits, every count is non-negative and every table, entry and name lies
// inside the block, every name ends inside its 260 bytes, table offsets are
// not 0, and every member's data lies inside the file. Tables shared by
// several entries, or reached again through a cycle, are checked once. On
// success `tables` (if given) receives the offsets of every table reached
// (0 for the root); on a refusal `reason` tells what is wrong. `block_size` is
// the header's directory size.
bool pack_directory_check(const uint8_t* block, size_t block_size, int64_t file_size,
                          std::set<int32_t>* tables, std::string* reason);

// Looks up a path (upper case, '/' separators) in a checked block. At table
// offset 0 the path begins with the root name and '/'; at another table
// offset (one that the check reached) the path is relative to that directory.
// The entry, or nullptr.
const PackFileEntry* pack_directory_lookup(const uint8_t* block, size_t block_size,
                                           const char* path, int32_t table_offset);
