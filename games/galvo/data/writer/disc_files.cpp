/*
 * Builds in memory the set of files that make up the game's disc folder and writes them out. Files
 * with no modelled content come from tagged(), which starts with the file's name and fills the
 * rest with a pattern derived from it; the backup, colour, stage pattern and screen files then get
 * structured data. disc_path_of() gives these files their place from the disc's name table, and an
 * empty path marks a name the table lacks. disc_files() gathers the list, where order matters
 * because add_unique() keeps the first file at a path. write_disc_files() appends the sound files
 * and hands everything to write_files(), which stops at the first failure.
 */
#include "games/galvo/data/writer/disc_files.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "games/galvo/data/writer/ending_files.h"
#include "games/galvo/data/writer/flow_files.h"
#include "games/galvo/data/writer/roll_packs.h"
#include "games/galvo/data/writer/versus_files.h"
#include "games/galvo/data/writer/sound_banks.h"
#include "games/galvo/data/writer/sound_files.h"
#include "games/galvo/data/writer/stage_blocks.h"
#include "games/galvo/engine/files/disc_names.h"

namespace galvo::writer {

namespace {

// Sizes the loaders take (overlay buffers, stage parameters, image layouts).
constexpr uint32_t kGameBytes = 231424;
constexpr uint32_t kSecondGameBytes = 133120;
constexpr uint32_t kDemonstrationBytes = 471040;
constexpr uint32_t kBackupBytes = 712704;
constexpr uint32_t kScreenSetImageBytes = 0x8000;  // 256 x 256 4-bit texels
constexpr uint32_t kStageDataBytes = 4096;
constexpr uint32_t kSideBufferBytes = 0x70000;

}  // namespace

// The vector starts zeroed, so a name shorter than the tag is followed by zeros up to kTagBytes.
// An unknown name still yields a file, with an empty path that write_files() refuses later.
DiscFile tagged(const std::string& file_part, uint32_t bytes) {
    DiscFile f{disc_path_of(file_part), std::vector<uint8_t>(bytes)};
    uint32_t seed = 0;
    // The cast keeps the seed the same whether plain char is signed or not; the sum wraps modulo
    // 2^32.
    for (char c : file_part) seed = seed * 31 + static_cast<uint8_t>(c);
    // Different seeds shift the same ramp. For the name "A" the seed is 65, so byte 100 holds (700
    // + 65) & 0xFF = 253.
    for (uint32_t i = kTagBytes; i < bytes; ++i) f.bytes[i] = static_cast<uint8_t>((i * 7 + seed) & 0xFF);
    // The copy is cut to the shortest of the name, the tag and the file, so a long name or a tiny
    // file cannot overrun.
    std::memcpy(f.bytes.data(), file_part.data(), std::min<size_t>(file_part.size(), std::min<size_t>(kTagBytes, bytes)));
    return f;
}

namespace {

// Low byte first; the caller must leave room for two bytes at `at`.
void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

// Fills the half-open range [from, to) with 16-bit colours that repeat every 32 entries; an odd
// last byte is left alone. The tint must not be negative, since the remainder would then go
// negative and spill into other bits.
void fill_colours(std::vector<uint8_t>& b, size_t from, size_t to, int tint) {
    for (size_t at = from, n = 0; at + 1 < to; at += 2, ++n) {
        const int level = static_cast<int>(n % 32);
        // Bit 15 is set in each colour, with three five-bit fields below it. With n = 1 and tint =
        // 4 the fields are 1, 5 and 30, giving 0xF8A1, stored as A1 F8.
        put16(b, at, static_cast<uint16_t>(0x8000 | level | ((level + tint) % 32) << 5 | ((31 - level) << 10)));
    }
}

namespace {

// The backup file: three 256 x 256 4-bit screen images at 0, 0x8000 and
// 0x10000 (stripes of colour numbers 1-15), the rest the file's pattern.
DiscFile backup_file(const std::string& file_part) {
    DiscFile f = tagged(file_part, kBackupBytes);
    // The first image begins at offset 0, so it overwrites the name that tagged() put there.
    for (uint32_t image = 0; image < 3; ++image)
        for (uint32_t row = 0; row < 256; ++row)
            for (uint32_t x = 0; x < 256; x += 2) {
                const auto left = static_cast<uint8_t>(1 + (x / 16 + image) % 15);
                const auto right = static_cast<uint8_t>(1 + ((x + 1) / 16 + row / 32) % 15);
                // Two texels share a byte, the left one in the low half, so a row takes 128 bytes.
                // For image 1, row 64, x = 32, left is 4 and right is 5: byte 0xA010 becomes 0x54.
                f.bytes[image * kScreenSetImageBytes + row * 128 + x / 2] = static_cast<uint8_t>(left | right << 4);
            }
    return f;
}

// The fighters' colour file: rows of 16 colours, each a fighter's palette
// (colour 0 clear, as every sprite palette has it), colours 1-3 our figures'
// (the roll call's actor draws with them), the rest a tinted ramp; the tag
// in the last 16 bytes, past every row the readers take.
DiscFile colour_file(const std::string& file_part, int tint) {
    DiscFile f = tagged(file_part, kColourFileBytes);
    // The ramp also covers the name at the start of the file, which is why it is written again at
    // kColourFileTagAt.
    fill_colours(f.bytes, 0, kColourFileTagAt, tint);
    // Runs after the ramp so that the first four colours of each 32-byte row replace it.
    for (size_t row = 0; row + 32 <= kColourFileTagAt; row += 32)
        for (int i = 0; i < 4; ++i) put16(f.bytes, row + 2 * size_t(i), kFigureColours[i]);
    // Clears the pattern left by tagged(), so that the name is followed by zeros.
    std::fill(f.bytes.begin() + kColourFileTagAt, f.bytes.end(), uint8_t(0));
    std::memcpy(&f.bytes[kColourFileTagAt], file_part.data(), std::min(file_part.size(), kTagBytes));
    return f;
}

// `pattern_image_bytes` counts only what precedes the stage data in the pattern file; the file
// itself is kStageDataBytes longer.
struct StageSizes {
    const char* program;
    const char* pattern;  // nullptr: the stage has no pattern file
    const char* image;
    uint32_t pattern_image_bytes;
    uint32_t image_bytes;  // 0: no image file is read
};
// Stages 0-14: names and the bytes each file must hold.
constexpr StageSizes kStages[] = {
    {"STG00G.BIN", "ST00G.PAT", "RE00G.ROM", 6144, 0},         {"STG01G.BIN", "ST01G.PAT", "RE01G.ROM", 30720, 20480},
    {"STG02G.BIN", "ST02G.PAT", "RE02G.ROM", 6144, 20480},     {"STG03G.BIN", "ST03G.PAT", "RE03G.ROM", 12288, 28672},
    {"STG04G.BIN", "ST04G.PAT", "RE04G.ROM", 20480, 28672},    {"STG05G.BIN", "ST05G.PAT", "RE05G.ROM", 12288, 43008},
    {"STG06G.BIN", "ST06G.PAT", "RE06G.ROM", 16384, 28672},    {"STG07G.BIN", "ST07G.PAT", "RE07G.ROM", 4096, 73728},
    {"STG08G.BIN", "ST08G.PAT", "RE08G.ROM", 14336, 28672},    {"STG09G.BIN", "ST09G.PAT", "RE09G.ROM", 20480, 0},
    {"STG0AG.BIN", "ST0AG.PAT", "RE0AG.ROM", 18432, 45056},    {"STG0BG.BIN", nullptr, "RE0BG.ROM", 0, 61440},
    {"STG10G.BIN", "BS01G.PAT", "RE00G.ROM", 49152, 0},        {"STG11G.BIN", "BS02G.PAT", "RE00G.ROM", 26624, 0},
    {"STG12G.BIN", "BS03G.PAT", "RE12G.ROM", 16384, 22528},
};
// Indexed by the same stage number as kStages, so the two lists must stay in step.
const char* const kScreenData[] = {"SCRST00G.DAT", "SCRST01G.DAT", "SCRST02G.DAT", "SCRST03G.DAT", "SCRST04G.DAT",
                                   "SCRST05G.DAT", "SCRST06G.DAT", "SCRST07G.DAT", "SCRST08G.DAT", "SCRST09G.DAT",
                                   "SCRST0AG.DAT", "SCRST0BG.DAT", "SCRSTB0G.DAT", "SCRSTB1G.DAT", "SCRSTB2G.DAT"};
const char* const kScreenFiles[] = {"DUMMY.DAT", "SELECTG.BIN", "VSG.BIN",     "CLG.BIN",  "CNG.BIN",     "ENDCMNG.BIN",
                                    "GLE8.CHR",  "OPENG.BIN",   "OPENSCR.DAT", "COLL.BIN", "COLLOBJ2.PSR"};

// Compares paths, not contents: a later file with the same path is dropped silently.
void add_unique(std::vector<DiscFile>& files, DiscFile f) {
    for (const DiscFile& have : files)
        if (have.path == f.path) return;
    files.push_back(std::move(f));
}

}  // namespace

// Matches the part after the last backslash exactly, case included, and returns the first hit with
// forward slashes: an entry "X\Y.BIN" is found by "Y.BIN" and gives "X/Y.BIN".
std::string disc_path_of(const std::string& file_part) {
    for (const char* entry : disc_file_names) {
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

std::vector<DiscFile> disc_files() {
    std::vector<DiscFile> files;
    const char* const letters = "GWQ";
    for (int e = 0; e < 3; ++e) {
        const std::string l(1, letters[e]);
        files.push_back(tagged("GAME" + l + ".BIN", kGameBytes));
        files.push_back(tagged("GAME2" + l + ".BIN", kSecondGameBytes));
        files.push_back(tagged("DEMO" + l + ".BIN", kDemonstrationBytes));
        files.push_back(backup_file("BACKUP" + l + ".BIN"));
        // The tints are 0, 4 and 8, so the three colour files differ in their ramps as well as
        // their names.
        files.push_back(colour_file("PLXX" + l + ".COL", 4 * e));
    }
    files.push_back(tagged("G_KYOTUU.PSR", 0x4000));
    files.push_back(tagged("G_KYOTU.PAT", 0x4000));
    files.push_back(tagged("K_SHADOW.ROM", 64 * 48 * 2));
    files.push_back(tagged("K_SHADOW.PAT", 0x800));
    files.push_back(tagged("GLFI.CHR", 0x8000));
    // The GALVO fighters' character files, each the size of a side buffer.
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B"})
        files.push_back(tagged(std::string("GL0") + digit + ".CHR", kSideBufferBytes));
    // Each stage's screen-data file: its palettes, then its graphics block;
    // its pattern file ends with the block's first 4096 bytes (the stage data
    // with the ground groups and their quads).
    for (size_t n = 0; n < std::size(kStages); ++n) {
        const StageSizes& s = kStages[n];
        const StageArt art = stage_art(int(n));
        add_unique(files, tagged(s.program, 0x4000));
        if (s.pattern != nullptr) {
            // Stage 0 gives 6144 + 4096 = 10240 bytes, with the stage data copied in at 6144. The
            // copy relies on stage_pattern_data() returning no more than kStageDataBytes.
            DiscFile f = tagged(s.pattern, s.pattern_image_bytes + kStageDataBytes);
            const std::vector<uint8_t> data = stage_pattern_data(art.block);
            std::copy(data.begin(), data.end(), f.bytes.begin() + s.pattern_image_bytes);
            add_unique(files, std::move(f));
        }
        // Stages 0, 12 and 13 share an image name but have size 0, so this loop adds no file for
        // it.
        if (s.image_bytes > 0) add_unique(files, tagged(s.image, s.image_bytes));
        DiscFile screen{disc_path_of(kScreenData[n]), art.palettes};
        screen.bytes.insert(screen.bytes.end(), art.block.begin(), art.block.end());
        files.push_back(std::move(screen));
    }
    // The ending's files first: its common file is screen file 5.
    for (DiscFile& f : ending_files()) add_unique(files, std::move(f));
    // A name already supplied by the ending keeps the ending's contents; these patterned files
    // only fill the gaps.
    for (const char* name : kScreenFiles) add_unique(files, tagged(name, 0x4000));
    for (DiscFile& f : flow_files()) add_unique(files, std::move(f));
    for (DiscFile& f : versus_files()) add_unique(files, std::move(f));
    return files;
}

// Files written before a failure stay on disk, and existing files are replaced.
bool write_files(const std::string& folder, const std::vector<DiscFile>& files, const char* writer) {
    for (const DiscFile& f : files) {
        if (f.path.empty()) {
            std::fprintf(stderr, "%s: a file has no place on the disc's table\n", writer);
            return false;
        }
        const std::filesystem::path to = std::filesystem::path(folder) / f.path;
        std::error_code ec;
        // The error code is not examined here: if the folder cannot be made, opening the file
        // fails and the check after close() reports it.
        std::filesystem::create_directories(to.parent_path(), ec);
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
        // Closing before the check flushes the buffer, so a late write error, such as a full disk,
        // is caught too.
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: could not write %s\n", writer, to.c_str());
            return false;
        }
    }
    return true;
}

bool write_disc_files(const std::string& folder) {
    std::vector<DiscFile> files = disc_files();
    // The sound files are appended without the duplicate check, so one with a path already listed
    // would be written later and replace the earlier file.
    for (DiscFile& f : sound_files()) files.push_back(std::move(f));
    for (DiscFile& f : sound_bank_files()) files.push_back(std::move(f));
    return write_files(folder, files, "galvo data writer");
}

}  // namespace galvo::writer
