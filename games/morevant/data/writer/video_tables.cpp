#include "games/morevant/data/writer/video_tables.h"

#include <array>
#include <stdexcept>

#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/data/writer/rom_writes.h"
#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::writer {

namespace {

constexpr uint32_t kPartZeroFirst = 0x110000;  // EmuMemory offset of part 0's first byte

void put_gfx_requests(std::vector<uint8_t>& image) {
    for (uint32_t n = 0; n < 16; ++n)
        rom_put8(image, 0, kGfxRequestOffsets + n, gfx_record_offset(n < kGfxRequestCount ? n : 0));
    for (uint32_t n = 0; n < kGfxRequestCount; ++n) {
        const uint32_t at = kGfxRequestRecords + gfx_record_offset(n);
        rom_put16(image, 0, at, kGfxRecords[n].vram);
        rom_put24(image, 0, at + 2, kGfxRecords[n].source);
        rom_put16(image, 0, at + 5, kGfxRecords[n].bytes);
    }
    for (uint32_t i = 0; i < kTransferDataWords; ++i) rom_put16(image, 1, kTransferDataAddress + 2 * i, transfer_data_word(i));
    for (uint32_t m = 0; m < 3; ++m) {
        rom_put8(image, 0, kMode7Offsets + m, mode7_record_offset(m));
        const uint32_t at = kMode7Records + mode7_record_offset(m);
        rom_put16(image, 0, at, kMode7Maps[m].vram);
        rom_put24(image, 0, at + 2, kMode7Maps[m].source);
        rom_put16(image, 0, at + 5, kMode7Maps[m].bytes);
    }
    for (uint32_t i = 0; i < 0x400; ++i) rom_put8(image, 1, 0xA000 + i, mode7_source_byte(i));
    for (uint32_t i = 0; i < 48; ++i) rom_put8(image, 0, kMode7Block + i, 0x30 + i);
}

void put_rects(std::vector<uint8_t>& image) {
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t at = kRects + 7 * k;
        rom_put16(image, 0, at, kRectRecords[k].vram);
        rom_put24(image, 0, at + 2, kRectRecords[k].source);
        rom_put16(image, 0, at + 5, kRectRecords[k].rows);
        if ((kRectRecords[k].source >> 16) != 1) continue;
        for (uint32_t i = 0; i < 16u * kRectRecords[k].rows; ++i)
            rom_put16(image, 1, (kRectRecords[k].source & 0xFFFF) + 2 * i, rect_word(k, i));
    }
}

// Animation 0 (index 0): two frames of 8, the second's list two entries;
// animation 1 (index 3): one frame of 16.
void put_tile_animations(std::vector<uint8_t>& image) {
    rom_put8(image, 0, kTileAnimTable, 6);
    rom_put16(image, 0, kTileAnimTable + 1, 0xBD20);
    rom_put8(image, 0, kTileAnimTable + 3, 3);
    rom_put16(image, 0, kTileAnimTable + 4, 0xBD30);
    const uint32_t frames[3][3] = {{0xBD20, 8, 0xBD40}, {0xBD23, 8, 0xBD50}, {0xBD30, 16, 0xBD60}};
    for (const auto& f : frames) {
        rom_put8(image, 0, f[0], f[1]);
        rom_put16(image, 0, f[0] + 1, f[2]);
    }
    struct List {
        uint32_t at;
        AnimEntry entry;
        uint8_t more;
    };
    const List lists[4] = {{0xBD40, {0x6800, 0xB000, 1, 0x80}, 0},
                           {0xBD50, {0x6800, 0xB080, 1, 0x40}, 1},
                           {0xBD58, {0x6820, 0xB0C0, 1, 0x40}, 0},
                           {0xBD60, {0x6900, 0xB100, 1, 0x20}, 0}};
    for (const List& l : lists) {
        rom_put16(image, 0, l.at, l.entry.vram);
        rom_put16(image, 0, l.at + 2, l.entry.source);
        rom_put8(image, 0, l.at + 4, l.entry.bank);
        rom_put16(image, 0, l.at + 5, l.entry.bytes);
        rom_put8(image, 0, l.at + 7, l.more);
    }
    for (uint32_t i = 0; i < 0x200; ++i) rom_put8(image, 1, kAnimSourceBase + i, i + 1);
}

void put_byte_background(std::vector<uint8_t>& image) {
    rom_put16(image, 0, kBlockDirectory, 4);
    rom_put16(image, 0, kBlockDirectory + 2, 36);
    for (uint32_t b = 0; b < 16; ++b) {
        rom_put16(image, 0, kBlockDirectory + 4 + 2 * b, 0x100 * b);
        rom_put16(image, 0, kBlockDirectory + 36 + 2 * b, 0x100 * (15 - b));
    }
    for (uint32_t e = 0; e < 0x80; ++e) rom_put8(image, 0, kMetatilePalettes + e, metatile_palette(e));
}

void put_stage_tables(std::vector<uint8_t>& image) {
    for (uint32_t i = 0; i < 56; ++i) rom_put8(image, 4, 0x9446 + i, kStageDefaults[i]);
    uint32_t p = 56;  // the change lists from $947E on
    for (uint32_t s = 0; s < kStages; ++s) {
        rom_put8(image, 4, 0x9406 + 2 * s, stage_range1_start(s));
        rom_put8(image, 4, 0x9407 + 2 * s, stage_range1_length(s));
        rom_put8(image, 4, 0x941A + 2 * s, stage_range2_start(s));
        rom_put8(image, 4, 0x941B + 2 * s, stage_range2_length(s));
        rom_put16(image, 4, 0x93F2 + 2 * s, stage_word3(s));
        rom_put16(image, 4, 0x942E + 2 * s, p);
        for (const StagePair& pair : stage_change_list(s)) {
            rom_put8(image, 4, 0x9446 + p, pair.index);
            rom_put8(image, 4, 0x9447 + p, pair.value);
            p += 2;
        }
        rom_put8(image, 4, 0x9446 + p, 0xFF);
        p += 2;
    }
    if (0x9446 + p > 0x984F) throw std::logic_error("the stage change lists reach the colour lists");
}

void put_colours(std::vector<uint8_t>& image) {
    // Lists from $9900 (offset 0xB1 from $984F), past the offsets and the row
    // table: list l holds 60 colours (15 for list 28).
    uint32_t at = 0x9900;
    for (uint32_t l = 0; l <= 30; l += 2) {
        rom_put16(image, 4, 0x984F + l, at - 0x984F);
        const uint32_t words = l == 28 ? 15 : 60;
        for (uint32_t i = 0; i < words; ++i, at += 2) rom_put16(image, 4, at, list_colour(l, i));
    }
    for (uint32_t i = 0; i < 3; ++i) rom_put16(image, 4, 0x9879 + 2 * i, kRowColours[i]);
    for (uint32_t s = 0; s < kPaletteSetCount; ++s)
        for (uint32_t c = 0; c < 128; ++c) rom_put16(image, 9, 0xE800 + 256 * s + 2 * c, set_colour(s, c));
}

void put_map_streams(std::vector<uint8_t>& image) {
    for (uint32_t n = 0; n < kMapStreams; ++n) {
        rom_put16(image, 4, kMapStreamTable + 2 * n, map_stream_address(n));
        const std::vector<uint8_t>& s = map_stream(n);
        for (size_t i = 0; i < s.size(); ++i) rom_put8(image, 4, map_stream_address(n) + static_cast<uint32_t>(i), s[i]);
    }
}

void put_packed(std::vector<uint8_t>& image, int entry, uint32_t source) {
    const std::vector<uint8_t> stream = pack_groups(packed_plain(entry));
    for (size_t i = 0; i < stream.size(); ++i) image.at(source - kPartZeroFirst + i) = stream[i];
}

// Stream building: a command of literal words or of one repeated word.
void literal(std::vector<uint8_t>& s, uint16_t offset, const std::vector<uint16_t>& words) {
    s.push_back(static_cast<uint8_t>(words.size() & 0x3F));
    s.push_back(static_cast<uint8_t>(offset)), s.push_back(static_cast<uint8_t>(offset >> 8));
    for (uint16_t w : words) s.push_back(static_cast<uint8_t>(w)), s.push_back(static_cast<uint8_t>(w >> 8));
}
void repeat(std::vector<uint8_t>& s, uint16_t offset, uint32_t count, uint16_t word) {
    s.push_back(static_cast<uint8_t>(0x40 | (count & 0x3F)));
    s.push_back(static_cast<uint8_t>(offset)), s.push_back(static_cast<uint8_t>(offset >> 8));
    s.push_back(static_cast<uint8_t>(word)), s.push_back(static_cast<uint8_t>(word >> 8));
}

// The title picture's words of a string: the text font's tile of each
// character in palette 3.
std::vector<uint16_t> title_words(const char* text) {
    std::vector<uint16_t> words;
    for (const char* c = text; *c != 0; ++c) words.push_back(title_text_word(*c));
    return words;
}

std::vector<uint16_t> status_words(const char* text) {
    std::vector<uint16_t> words;
    for (const char* c = text; *c != 0; ++c) words.push_back(status_text_word(*c));
    return words;
}

std::array<std::vector<uint8_t>, kMapStreams> build_streams() {
    std::array<std::vector<uint8_t>, kMapStreams> s;
    // 0: the status strip's labels (status_font.h), over and beside what the
    // status display draws: the score's six digits at row 3, columns 2-7,
    // the clock's minutes, tens and seconds at columns 26, 28 and 29, the
    // lives at row 4, column 3.
    literal(s[0], status_offset(2, 2), status_words("SCORE"));
    literal(s[0], status_offset(2, 26), status_words("TIME"));
    literal(s[0], status_offset(3, 27), status_words(":"));
    literal(s[0], status_offset(4, 1), status_words("P "));
    // 1: the title's picture: the whole buffer the text screens' blank tile
    // (count 0: 256 words, four times), a bar,
    // the name and the prompt in the text font's words (text_font.h), and a
    // repeated line (bit 7 set: no meaning).
    for (uint16_t o = 0; o < 0x800; o += 0x200) repeat(s[1], o, 0, kTitleBlankWord);
    // The title menu's three rows (the text map's $7F:9412 on, two rows
    // apart): the blank tile in palette 3, in front, so that the entries the
    // menu writes there (their tile bytes alone) show as lit as the name.
    for (uint32_t entry = 0; entry < 3; ++entry)
        repeat(s[1], title_picture_offset(16 + 2 * entry, 9), 10, kTitleMenuBlankWord);
    literal(s[1], title_picture_offset(5, 8), title_words("----------------"));
    literal(s[1], title_picture_offset(8, 12), title_words("MOREVANT"));
    literal(s[1], title_picture_offset(11, 11), title_words("PRESS START"));
    s[1].push_back(0x80 | 0x40 | 16);
    s[1].push_back(static_cast<uint8_t>(title_picture_offset(14, 8)));
    s[1].push_back(static_cast<uint8_t>(title_picture_offset(14, 8) >> 8));
    s[1].push_back(static_cast<uint8_t>(title_text_word('-'))), s[1].push_back(static_cast<uint8_t>(title_text_word('-') >> 8));
    // 2: nothing.
    // 3: a status line: a literal run and a blank run.
    literal(s[3], 0x0700, {0x2830, 0x2831, 0x2832, 0x2833, 0x2834, 0x2835, 0x2836, 0x2837});
    repeat(s[3], 0x0710, 24, 0x0020);
    // 4-23: a band of the picture's own tile over row 4.
    for (uint32_t n = 4; n < kMapStreams; ++n) repeat(s[n], 0x0100, 32, picture_band_word(n));
    for (auto& stream : s) stream.push_back(0);
    return s;
}

}  // namespace

const std::vector<StagePair>& stage_change_list(uint32_t stage) {
    static const std::array<std::vector<StagePair>, kStages> kLists = {{
        {},
        {{0x05, 0x01}},
        {{0x01, 0x01}, {0x02, 0x78}, {0x03, 0x0F}, {0x20, 0x01}},
        {{0x10, 0x7A}, {0x10, 0x74}},
        {{0x40, 0x01}, {0x41, 0x1F}, {0x42, 0x2F}},
        {{0x01, 0x01}},
        {{0x80, 0x01}, {0x81, 0x70}},
        {{0x01, 0x01}, {0x07, 0x08}},
        {{0xFE, 0x01}},
        {{0x01, 0x01}, {0x33, 0x7C}},
    }};
    // Every stage's ground block is solid (stage_maps.h), and so is the
    // cart's stretch, a slope on the machinery stage.
    static const std::array<std::vector<StagePair>, kStages> kWithGround = [] {
        std::array<std::vector<StagePair>, kStages> lists = kLists;
        for (uint32_t s = 0; s < kStages; ++s) {
            lists[s].push_back({kFloorBlock, kFloorAttribute});
            lists[s].push_back({kSlopeBlock, s == kMachineryStage ? kCartSlopeAttribute : kFloorAttribute});
        }
        return lists;
    }();
    return kWithGround.at(stage);
}

const std::vector<uint8_t>& map_stream(uint32_t n) {
    static const std::array<std::vector<uint8_t>, kMapStreams> kStreams = build_streams();
    return kStreams.at(n);
}

uint32_t map_stream_address(uint32_t n) {
    uint32_t at = kMapStreamTable + 2 * kMapStreams;
    for (uint32_t i = 0; i < n; ++i) at += static_cast<uint32_t>(map_stream(i).size());
    return at;
}

std::vector<uint8_t> packed_plain(int entry) {
    std::vector<uint8_t> plain;
    if (entry == 40) {
        // Runs of one byte (all-fill groups), distinct bytes (all-literal
        // groups), and a mix (every third byte 0).
        plain.resize(0x2000);
        for (uint32_t i = 0; i < 0x800; ++i) plain[i] = static_cast<uint8_t>(i / 8);
        for (uint32_t i = 0x800; i < 0x1000; ++i) plain[i] = static_cast<uint8_t>(i * 37 + 11);
        for (uint32_t i = 0x1000; i < 0x2000; ++i) plain[i] = i % 3 == 0 ? 0 : static_cast<uint8_t>(i >> 4);
    } else if (entry == 41) {
        // One literal a group in a fill of 0x11 (3 stream bytes a group).
        plain.resize(0x1800);
        for (uint32_t i = 0; i < 0x1800; ++i) plain[i] = i % 8 == 3 ? static_cast<uint8_t>(i >> 3) : 0x11;
    }
    return plain;
}

std::vector<uint8_t> pack_groups(const std::vector<uint8_t>& plain) {
    std::vector<uint8_t> stream;
    for (size_t g = 0; g < plain.size(); g += 8) {
        uint8_t group[8] = {};
        for (size_t k = 0; k < 8 && g + k < plain.size(); ++k) group[k] = plain[g + k];
        // The fill: the group's most frequent byte when it repeats, else a
        // byte the group does not hold (a group of eight literals).
        uint32_t counts[256] = {};
        for (uint8_t b : group) ++counts[b];
        uint32_t fill = 0;
        for (uint32_t v = 0; v < 256; ++v)
            if (counts[v] > counts[fill]) fill = v;
        if (counts[fill] < 2)
            for (fill = 0; counts[fill] != 0; ++fill) {
            }
        uint8_t control = 0;
        for (int k = 0; k < 8; ++k)
            if (group[k] != fill) control = static_cast<uint8_t>(control | 0x80 >> k);
        stream.push_back(control);
        stream.push_back(static_cast<uint8_t>(fill));
        for (int k = 0; k < 8; ++k)
            if (group[k] != fill) stream.push_back(group[k]);
    }
    return stream;
}

void put_video_tables(std::vector<uint8_t>& image) {
    put_gfx_requests(image);
    put_rects(image);
    put_tile_animations(image);
    put_byte_background(image);
    put_stage_tables(image);
    put_colours(image);
    put_map_streams(image);
    put_packed(image, 40, kEntry40Source);
    put_packed(image, 41, kEntry41Source);
    if (pack_groups(packed_plain(41)).size() > 0x15E800 - kEntry41Source)
        throw std::logic_error("entry 41's stream reaches the palette sets");
}

}  // namespace morevant::writer
