#include "games/galvo/data/writer/flow_files.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "games/galvo/data/writer/stage_blocks.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/text/font_pages.h"

namespace galvo::writer {

namespace {

constexpr uint32_t kListFileBytes = 0x4000;
constexpr uint32_t kPortraitFileBytes = 0x2000;
constexpr uint32_t kEndingFileBytes = 0x800;

void put16le(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

std::vector<DiscFile> flow_files() {
    std::vector<DiscFile> files;
    DiscFile select = tagged("G_SEL.DAT", kSelectFileBytes);
    const std::vector<uint8_t> block = screen_backdrop_block();
    if (block.size() > kSelectFileBlockRoom) throw std::runtime_error("the screens' block outgrows its room");
    std::copy(block.begin(), block.end(), select.bytes.begin() + kSelectFileBlock);
    // Its colours: the cell plane's 512 (a ramp), then layer 2's 512, rows of
    // a green ramp of our own (colour 0 of each row clear) for its backdrop.
    fill_colours(select.bytes, kSelectFilePalettes, kSelectFilePalettes + kSelectFileColours * 2, 12);
    for (int i = 0; i < kSelectFileColours; ++i) {
        const int k = i % 16;
        const uint16_t c = k == 0 ? 0 : uint16_t(0x8000 | (k + 2) | (10 + k) << 5 | (4 + k / 2) << 10);
        const size_t at = kSelectFilePalettes + 2 * size_t(kSelectFileColours + i);
        select.bytes[at] = uint8_t(c);
        select.bytes[at + 1] = uint8_t(c >> 8);
    }
    files.push_back(std::move(select));
    // The ending's file: its three blocks lie inside it (the engine's offsets).
    files.push_back(tagged("G_ENDH.DAT", kEndingFileBytes));
    // The title's and the high scores' files carry the same backdrop block
    // where the select file has it (their layer 2).
    for (const char* name : {"G_TITLEU.ROM", "G_RANK.DAT"}) {
        DiscFile f = tagged(name, kSelectFileBlock + kSelectFileBlockRoom);
        std::fill(f.bytes.begin() + kSelectFileBlock, f.bytes.end(), uint8_t(0));
        std::copy(block.begin(), block.end(), f.bytes.begin() + kSelectFileBlock);
        files.push_back(std::move(f));
    }
    // The option screen's font file: our font's two pages (the text page,
    // then the tile page), which its two image lists upload onto the text
    // layer's pages.
    {
        static uint16_t text_page[kFontPageLines * 64], tile_page[kFontPageLines * 64];
        font_pages_make(text_page, tile_page);
        DiscFile font{disc_path_of("USAFONTP.PSR"), std::vector<uint8_t>(2 * kFontPageBytes)};
        for (uint32_t i = 0; i < kFontPageBytes / 2; ++i) {
            put16le(font.bytes, 2 * i, text_page[i]);
            put16le(font.bytes, kFontPageBytes + 2 * i, tile_page[i]);
        }
        files.push_back(std::move(font));
    }
    files.push_back(tagged("K_KANJI.PAT", kListFileBytes));
    for (int list = 0; list < 2; ++list)
        for (int c = 0; c < 12; ++c)
            for (const char* kind : {"PAT", "ROM"}) {
                char name[32];
                std::snprintf(name, sizeof name, "G_CF%d%X.%s", list, c, kind);
                files.push_back(tagged(name, kPortraitFileBytes));
            }
    return files;
}

}  // namespace galvo::writer
