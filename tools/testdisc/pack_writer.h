// Builds an asset pack image ("DATA.DPC"): a directory block at the start of
// the file (a 272-byte header that is the root's own entry, then the root's
// subdirectory and file entries, then one table per subdirectory), followed
// by the members' data. Names are stored upper-case; every integer is int32
// little-endian; offsets count from the start of the file.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testdisc {

// The pack's record sizes and field offsets.
constexpr uint32_t kPackNameSize = 260;
constexpr uint32_t kPackHeaderSize = 272;     // root name, file count, dir count, directory size
constexpr uint32_t kPackHeaderFiles = 260;
constexpr uint32_t kPackHeaderDirs = 264;
constexpr uint32_t kPackHeaderDirectorySize = 268;
constexpr uint32_t kPackDirEntrySize = 264;   // name, table offset
constexpr uint32_t kPackDirEntryTable = 260;
constexpr uint32_t kPackFileEntrySize = 268;  // name, member size, data offset
constexpr uint32_t kPackFileEntryMemberSize = 260;
constexpr uint32_t kPackFileEntryData = 264;
constexpr uint32_t kPackTableHeaderSize = 8;  // file count, dir count

struct PackMember {
    std::string path;            // "DATA/WINDOW/WINDOW.AIM"; '\' counts as '/', any case
    std::vector<uint8_t> bytes;
};

struct PackOptions {
    std::string root = "DATA";
    uint32_t data_alignment = 16;  // member data starts at multiples of this (1 = packed)
};

// The image and where each record landed, so that a test can damage a chosen
// field. Keys are upper-case paths: "DATA" is the root, "DATA/WINDOW" a
// directory, "DATA/WINDOW/WINDOW.AIM" a member.
struct PackImage {
    std::vector<uint8_t> bytes;
    uint32_t directory_size = 0;
    std::map<std::string, uint32_t> dir_entry;   // offset of a directory's entry in its parent
    std::map<std::string, uint32_t> table;       // offset of a directory's table (root: 0)
    std::map<std::string, uint32_t> file_entry;  // offset of a member's entry
    std::map<std::string, uint32_t> data;        // offset of a member's data
};

// Entries keep the order in which their paths first appear in `members`.
// Throws std::invalid_argument for a path outside the root, an empty name, a
// name longer than 259 bytes or a member given twice.
PackImage build_pack(const std::vector<PackMember>& members, const PackOptions& options = {});

// The path as the pack stores it: upper-case, '/' separators.
std::string pack_path(const std::string& path);

}  // namespace testdisc
