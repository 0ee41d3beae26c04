/*
 * Lays out a pack in two passes over a temporary directory tree. The first pass sorts the members
 * into the tree and gives each subdirectory's table its offset, which also fixes the size of the
 * directory block. The second writes the names, counts and offsets into that zero-filled block and
 * appends the member data behind it, noting in the PackImage maps where each record landed.
 * Placement has to be finished before writing starts, because a directory's entry holds the offset
 * of a table that is written later.
 */
#include "tools/testdisc/pack_writer.h"

#include <cctype>
#include <cstring>
#include <stdexcept>

#include "tools/testdisc/le_bytes.h"

namespace testdisc {

namespace {

struct FileNode {
    std::string name;
    std::string path;
    // Borrowed from the caller's member list, not copied; the tree lives only as long as the
    // build_pack call, during which that list stays in place.
    const std::vector<uint8_t>* bytes;
};

struct DirNode {
    std::string name;
    std::string path;
    std::vector<DirNode> dirs;
    std::vector<FileNode> files;
    // File offset of this directory's table, set by place_tables; the root keeps 0, as the file
    // header serves as its table.
    uint32_t table = 0;
};

// Keeps empty parts, so a doubled or trailing '/' reaches check_name as an empty name and is
// refused there.
std::vector<std::string> split_path(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    parts.push_back(part);
    return parts;
}

void check_name(const std::string& name, const std::string& path) {
    if (name.empty()) throw std::invalid_argument("empty name in pack path: " + path);
    // The name must be shorter than its field, so that at least one zero byte ends it.
    if (name.size() >= kPackNameSize) throw std::invalid_argument("name too long in pack path: " + path);
}

// Finds or adds a subdirectory. The reference holds until another directory is added to the same
// parent, which may move its siblings; build_pack follows one path downwards at a time and so
// never keeps a stale one.
DirNode& child_dir(DirNode& dir, const std::string& name) {
    for (DirNode& d : dir.dirs)
        if (d.name == name) return d;
    dir.dirs.push_back(DirNode{name, dir.path + "/" + name, {}, {}, 0});
    return dir.dirs.back();
}

// Tables follow the header in depth-first order, each parent's before its children's.
uint32_t place_tables(DirNode& dir, uint32_t at) {
    // Takes the first free offset and returns the one after the last table. With a single
    // subdirectory holding one file, the root's entries end at 272 + 264 = 536; the table goes
    // there, takes 8 + 268 bytes, and 812 is returned.
    for (DirNode& d : dir.dirs) {
        d.table = at;
        at += kPackTableHeaderSize + kPackDirEntrySize * d.dirs.size() +
              kPackFileEntrySize * d.files.size();
        at = place_tables(d, at);
    }
    return at;
}

void put_name(std::vector<uint8_t>& image, uint32_t at, const std::string& name) {
    std::memcpy(image.data() + at, name.data(), name.size());  // the rest stays zero
}

// Rounds up to a multiple of a, so 812 with a = 16 gives 816; an alignment of 0 or 1 leaves the
// value as it is and avoids a division by zero.
uint32_t align_up(uint32_t v, uint32_t a) { return a <= 1 ? v : (v + a - 1) / a * a; }

// Writes a directory's entries at `at`, and its subdirectories' tables.
void write_entries(const DirNode& dir, uint32_t at, PackImage& out, uint32_t& data_cursor,
                   const PackOptions& options) {
    std::vector<uint8_t>& image = out.bytes;
    for (const DirNode& d : dir.dirs) {
        put_name(image, at, d.name);
        put_le32(image, at + kPackDirEntryTable, d.table);
        out.dir_entry[d.path] = at;
        out.table[d.path] = d.table;
        at += kPackDirEntrySize;
    }
    for (const FileNode& f : dir.files) {
        // The cursor is shared by the whole recursion, so the data follows the order in which the
        // entries are written.
        data_cursor = align_up(data_cursor, options.data_alignment);
        put_name(image, at, f.name);
        put_le32(image, at + kPackFileEntryMemberSize, static_cast<uint32_t>(f.bytes->size()));
        put_le32(image, at + kPackFileEntryData, data_cursor);
        out.file_entry[f.path] = at;
        out.data[f.path] = data_cursor;
        // Growing the image fills the alignment gap with zeros. It may also move the buffer, which
        // is why the address is taken afresh for each copy. An empty member still gets an aligned
        // offset, and the image reaches at least that far.
        if (image.size() < data_cursor + f.bytes->size()) image.resize(data_cursor + f.bytes->size());
        if (!f.bytes->empty()) std::memcpy(image.data() + data_cursor, f.bytes->data(), f.bytes->size());
        data_cursor += static_cast<uint32_t>(f.bytes->size());
        at += kPackFileEntrySize;
    }
    // Descends only once all of this directory's own entries are written, so its files' data comes
    // before that of its subdirectories.
    for (const DirNode& d : dir.dirs) {
        put_le32(image, d.table, static_cast<uint32_t>(d.files.size()));
        put_le32(image, d.table + 4, static_cast<uint32_t>(d.dirs.size()));
        write_entries(d, d.table + kPackTableHeaderSize, out, data_cursor, options);
    }
}

}  // namespace

std::string pack_path(const std::string& path) {
    std::string out = path;
    for (char& c : out) {
        if (c == '\\') c = '/';
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values other than EOF.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

PackImage build_pack(const std::vector<PackMember>& members, const PackOptions& options) {
    const std::string root_name = pack_path(options.root);
    check_name(root_name, root_name);
    if (root_name.find('/') != std::string::npos)
        throw std::invalid_argument("pack root name holds a separator: " + root_name);

    DirNode root{root_name, root_name, {}, {}, 0};
    for (const PackMember& m : members) {
        const std::string path = pack_path(m.path);
        std::vector<std::string> parts = split_path(path);
        if (parts.size() < 2 || parts[0] != root_name)
            throw std::invalid_argument("pack path outside the root " + root_name + ": " + path);
        DirNode* dir = &root;
        for (size_t i = 1; i + 1 < parts.size(); ++i) {
            check_name(parts[i], path);
            dir = &child_dir(*dir, parts[i]);
        }
        check_name(parts.back(), path);
        // Both names are already upper-case here, so paths that differ only in case or in the kind
        // of slash count as the same member.
        for (const FileNode& f : dir->files)
            if (f.name == parts.back()) throw std::invalid_argument("pack member given twice: " + path);
        dir->files.push_back(FileNode{parts.back(), path, &m.bytes});
    }

    const uint32_t root_entries = kPackHeaderSize + kPackDirEntrySize * root.dirs.size() +
                                  kPackFileEntrySize * root.files.size();
    const uint32_t directory_size = place_tables(root, root_entries);

    PackImage out;
    out.directory_size = directory_size;
    out.bytes.assign(directory_size, 0);
    out.table[root.path] = 0;
    put_name(out.bytes, 0, root.name);
    put_le32(out.bytes, kPackHeaderFiles, static_cast<uint32_t>(root.files.size()));
    put_le32(out.bytes, kPackHeaderDirs, static_cast<uint32_t>(root.dirs.size()));
    put_le32(out.bytes, kPackHeaderDirectorySize, directory_size);
    // Data starts right behind the directory block, before the first member's alignment is
    // applied.
    uint32_t data_cursor = directory_size;
    write_entries(root, kPackHeaderSize, out, data_cursor, options);
    return out;
}

}  // namespace testdisc
