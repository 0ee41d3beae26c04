/*
 * Builds three groups of files in memory, each file a disc path with its bytes, and joins them
 * into one list that GALVO's writer puts on disk. The character files are sized and marked here
 * from kCharFileOffsets, while the credits' and ending's files come from GALVO's helpers. Nothing
 * touches the disk until write_char_files has the full list.
 */
#include "games/qv2/data/writer/char_files.h"

#include <cstdio>
#include <cstring>

#include "games/galvo/data/writer/ending_files.h"
#include "games/qv2/program/graphics/fighter_graphics.h"

namespace qv2::writer {

namespace {

// The caller must have sized bytes to at least at + 4, as the copy checks no bound.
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
        // Sized from offset C, the last block, so its mark always fits.
        std::vector<uint8_t> bytes(o.c + kBlockCBytes);
        // The sum wraps at 256: with id 3, position 254 holds 1. The fill comes first because the
        // tag and marks overwrite parts of it.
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

std::vector<DiscFile> credits_disc_files() {
    constexpr uint32_t kColourBytes = 4 * 2048;
    constexpr int kTint = 9;
    std::vector<DiscFile> files;
    DiscFile colours = galvo::writer::tagged("Z_ESRCOL.PSC", kColourBytes);
    galvo::writer::fill_colours(colours.bytes, 0, kColourBytes, kTint);
    files.push_back(std::move(colours));
    for (const char* s : {"Z_STAGE5.DAT", "Z_STAGE6.DAT", "Z_STAGE7.DAT", "Z_STAGE8.DAT"})
        files.push_back(galvo::writer::tagged(s, kCreditsStageBytes));
    // The credits' objects: the ending's colours and the objects' patterns
    // and cells.
    DiscFile ending_colours = galvo::writer::tagged("Z_END11.PSC", kEndingColourFileBytes);
    galvo::writer::fill_colours(ending_colours.bytes, 0, kEndingColourFileBytes, kTint);
    files.push_back(std::move(ending_colours));
    files.push_back(galvo::writer::tagged("QURAOBJ.PAT", kEndingObjectFileBytes));
    files.push_back(galvo::writer::tagged("QURAOBJ.PSR", kEndingObjectFileBytes));
    return files;
}

std::vector<DiscFile> ending_disc_files() {
    std::vector<DiscFile> files;
    files.push_back(galvo::writer::ending_text_file("ENDCMNQ.BIN"));
    files.push_back(galvo::writer::tagged("ZLE8.CHR", kEndingFighterBytes));
    return files;
}

// The temporary lists live until their loops end, so each file's bytes can be moved out rather
// than copied.
bool write_char_files(const std::string& folder) {
    std::vector<DiscFile> files = char_files();
    for (DiscFile& f : credits_disc_files()) files.push_back(std::move(f));
    for (DiscFile& f : ending_disc_files()) files.push_back(std::move(f));
    return galvo::writer::write_files(folder, files, "qv2 data writer");
}

}  // namespace qv2::writer
