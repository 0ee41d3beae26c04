#include "games/qv2/data/writer/char_files.h"

#include <cstdio>
#include <cstring>

#include "games/qv2/program/graphics/fighter_graphics.h"

namespace qv2::writer {

namespace {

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
        files.push_back({galvo::writer::disc_path_of(part), std::move(bytes)});
    }
    return files;
}

bool write_char_files(const std::string& folder) {
    return galvo::writer::write_files(folder, char_files(), "qv2 data writer");
}

}  // namespace qv2::writer
