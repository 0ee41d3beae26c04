#include "games/qv2/data/writer/char_files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "games/galvo/engine/files/disc_names.h"
#include "games/qv2/program/graphics/fighter_graphics.h"

namespace qv2::writer {

namespace {

// The disc path (below PSX_DATA) of a file part as the disc's name table has it.
std::string disc_path_of(const std::string& file_part) {
    for (const char* entry : galvo::disc_file_names) {
        const char* part = std::strrchr(entry, '\\');
        part = part != nullptr ? part + 1 : entry;
        if (file_part == part) {
            std::string path = entry;
            for (char& c : path) c = c == '\\' ? '/' : c;
            return path;
        }
    }
    return "";
}

void mark(std::vector<uint8_t>& bytes, uint32_t at, char letter, int id) {
    const uint8_t m[4] = {static_cast<uint8_t>(letter), '@', static_cast<uint8_t>(id), 0x5A};
    std::memcpy(bytes.data() + at, m, sizeof m);
}

}  // namespace

std::vector<DiscFile> char_files() {
    std::vector<DiscFile> files;
    for (int id = 0; id < kCharacters; ++id) {
        char part[16];
        std::snprintf(part, sizeof part, "ZL0%X.CHR", id);
        const CharFileOffsets& o = kCharFileOffsets[id];
        std::vector<uint8_t> bytes(o.c + kBlockCBytes);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i + static_cast<size_t>(id));
        std::memset(bytes.data(), 0, kTagBytes);
        std::memcpy(bytes.data(), part, std::strlen(part));
        mark(bytes, o.a, 'A', id);
        mark(bytes, o.b, 'B', id);
        mark(bytes, o.c, 'C', id);
        files.push_back({disc_path_of(part), std::move(bytes)});
    }
    return files;
}

bool write_char_files(const std::string& folder) {
    for (const DiscFile& f : char_files()) {
        const std::filesystem::path to = std::filesystem::path(folder) / f.path;
        std::error_code ec;
        std::filesystem::create_directories(to.parent_path(), ec);
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", to.string().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace qv2::writer
