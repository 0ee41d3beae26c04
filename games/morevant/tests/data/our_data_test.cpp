// Our program image's graphics, map and stage data read through the
// translated routines as the game reads them: the packed streams of entries
// 40 and 41 (all-fill, all-literal and mixed groups) unpack to their bytes,
// the plain decoder agreeing; every stage's parameter table and words; the
// base, stage and set palettes; each map stream against a plain decoder of
// the format; the graphics requests, the scroll pages, the rectangles, the
// tile animations' DMA lists and the byte-pixel background's directory; the
// opening's blocks, which take our pictures' tiles and maps to background 1.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "games/morevant/data/writer/opening_pictures.h"
#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/data/writer/video_tables.h"
#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/program/data/packed_data.h"
#include "games/morevant/program/video/byte_tilemap.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/program/video/stage_tables.h"
#include "games/morevant/program/video/tile_animation.h"
#include "games/morevant/program/video/upload_requests.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "games/morevant/tests/data/reference_map_stream.h"
#include "games/morevant/tests/data/reference_unpack.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kStage = 0x028D;

class OurDataTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        const std::vector<uint8_t> image = writer::program_image();
        std::memcpy(emu_at(kRomImage, static_cast<uint32_t>(image.size())), image.data(), image.size());
        init_constant_tables();
    }
};

TEST_F(OurDataTest, TheStreamsOfEntries40And41UnpackToTheirBytes) {
    struct Case {
        int entry;
        uint32_t source, destination, bytes;
    };
    const Case cases[] = {{40, writer::kEntry40Source, 0x0000, 0x2000}, {41, writer::kEntry41Source, 0x2000, 0x1800}};
    std::set<int> forms;  // 0 all fill, 1 all literal, 2 mixed
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry);
        *reg_y.w = static_cast<uint16_t>(c.entry);
        xr_unpack_entry_by_index();
        const std::vector<uint8_t> plain = writer::packed_plain(c.entry);
        ASSERT_EQ(plain.size(), c.bytes);
        EXPECT_EQ(0, std::memcmp(wram7f(c.destination), plain.data(), c.bytes));
        const uint32_t address = long_address_of_offset(c.source);
        const ReferenceUnpack ref = reference_unpack(static_cast<uint8_t>(address >> 16),
                                                     static_cast<uint16_t>(address), c.bytes / 8);
        EXPECT_EQ(ref.out, plain);
        for (uint32_t at = c.source, g = 0; g < c.bytes / 8; ++g) {
            const uint8_t control = *emu_at(at);
            forms.insert(control == 0 ? 0 : control == 0xFF ? 1 : 2);
            at += 2 + __builtin_popcount(control);
        }
    }
    EXPECT_EQ(forms.size(), 3u) << "groups of every form";
}

TEST_F(OurDataTest, EveryStagesParametersAreItsDefaultsAndItsList) {
    for (uint32_t s = 0; s < writer::kStages; ++s) {
        SCOPED_TRACE(testing::Message() << "stage " << s);
        cells::b(kStage) = static_cast<uint8_t>(s);
        xr_load_stage_params();
        uint8_t expected[256] = {};
        if (s < 2) std::memcpy(expected, writer::kStageDefaults, sizeof writer::kStageDefaults);
        for (const writer::StagePair& p : writer::stage_change_list(s)) expected[p.index] = p.value;
        EXPECT_EQ(0, std::memcmp(cells::bank7e() + kStageParams, expected, 256));
        EXPECT_EQ(cells::b(kStageRange1), writer::stage_range1_start(s));
        EXPECT_EQ(cells::b(kStageRange1 + 1), writer::stage_range1_length(s));
        EXPECT_EQ(cells::b(kStageRange2), writer::stage_range2_start(s));
        EXPECT_EQ(cells::b(kStageRange2 + 1), writer::stage_range2_length(s));
        EXPECT_EQ(cells::w(kStageWord3), writer::stage_word3(s));
    }
}

TEST_F(OurDataTest, ThePalettesComeFromOurListsAndSets) {
    cells::b(kStage) = 4;
    xr_load_base_palettes();
    auto colour = [](uint32_t c) { return cells::w(kPaletteBuffer + 2 * c); };
    // Colour c of a range from colour `first`: list word (c - first) minus
    // the group starts passed.
    auto expect_list = [&](uint32_t list, uint32_t first, uint32_t count) {
        uint32_t i = 0;
        for (uint32_t c = first; c < first + count; ++c) {
            if (c % 16 == 0) {
                EXPECT_EQ(colour(c), 0) << c;
                continue;
            }
            EXPECT_EQ(colour(c), writer::list_colour(list, i++)) << "list " << list << " colour " << c;
        }
    };
    expect_list(28, 0, 16);
    expect_list(30, 128, 64);
    expect_list(8, 192, 64);
    xr_load_palette_rows();
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(colour(193 + i), writer::kRowColours[i]);
    for (uint32_t s : {0u, 7u, 15u}) {
        *reg_a.w = static_cast<uint16_t>(s);
        xr_load_palette_set(kSetOfA);
        for (uint32_t c = 0; c < 128; ++c) ASSERT_EQ(colour(c), writer::set_colour(s, c)) << "set " << s;
    }
}

TEST_F(OurDataTest, EachMapStreamDecodesAsThePlainDecoderReadsIt) {
    std::vector<uint8_t> bank(0x10000);
    for (uint32_t a = 0; a < 0x10000; ++a) bank[a] = *emu_at(paged_offset(4, a, 0));
    for (uint32_t n = 0; n < writer::kMapStreams; ++n) {
        SCOPED_TRACE(testing::Message() << "stream " << n);
        for (uint32_t i = 0; i < kMapBufferBytes; ++i) *wram7f(kMapBuffer + i) = static_cast<uint8_t>(i * 5);
        ReferenceMapStream ref;
        ref.buffer.assign(wram7f(kMapBuffer), wram7f(kMapBuffer) + kMapBufferBytes);
        reference_map_stream(bank, static_cast<uint16_t>(writer::map_stream_address(n)), ref);
        EXPECT_EQ(ref.bytes_read, writer::map_stream(n).size());
        const uint8_t asked = cells::b(kMapBufferGo);
        *reg_a.w = static_cast<uint16_t>(2 * n);
        xr_unpack_map_stream_by_index();
        EXPECT_EQ(0, std::memcmp(wram7f(kMapBuffer), ref.buffer.data(), kMapBufferBytes));
        EXPECT_EQ(cells::b(kMapBufferGo), asked + 1);
        if (n == 3) { EXPECT_EQ(rd16(wram7f(kMapBuffer + 0x0700)), 0x2830) << "stream 3's status line"; }
    }
    EXPECT_EQ(rd16(wram7f(kMapBuffer + 0x0100)), writer::picture_band_word(23)) << "the last interlude's band";
    EXPECT_EQ(rd16(wram7f(kMapBuffer + 0x013E)), writer::picture_band_word(23));
    // Every picture a screen asks for has its own stream: the table's words
    // at the offsets the callers pass are the streams' addresses.
    for (uint32_t n = 0; n < writer::kMapStreams; ++n)
        EXPECT_EQ(cells::rom_w(4, 0xA122 + 2 * n), writer::map_stream_address(n)) << n;
}

TEST_F(OurDataTest, TheGraphicsRequestsAndScrollPagesSendOurData) {
    for (uint32_t n = 0; n < writer::kGfxRequestCount; ++n) {
        SCOPED_TRACE(testing::Message() << "request " << n);
        std::memset(vram_image(), 0, kVramImageBytes);
        cells::b(kGfxRequests) = static_cast<uint8_t>(n == 0 ? 0x80 + 0x7F : n);  // 0 is no request
        if (n == 0) continue;
        xr_gfx_requests();
        const writer::GfxRecord& r = writer::kGfxRecords[n];
        const uint32_t first = ((r.source & 0xFFFF) - writer::kTransferDataAddress) / 2;
        for (uint32_t i = 0; i < r.bytes / 2u; ++i)
            ASSERT_EQ(vram_word(r.vram + i), writer::transfer_data_word(first + i)) << "word " << i;
        EXPECT_EQ(vram_word(r.vram + r.bytes / 2u), 0);
    }
    cells::b(kScrollGfxOn) = 1;
    cells::b(kScrollPage) = 2;
    cells::b(kScrollPageSent) = 1;
    std::memset(vram_image(), 0, kVramImageBytes);
    xr_scroll_gfx_upload();
    EXPECT_EQ(vram_word(0x3000), writer::transfer_data_word((0x9000 + 0x400 * 3 - 0x8000) / 2)) << "page record 9";
}

// The colour index at pixel x, y of the 4-bit tile at VRAM word `at`
// (planes 0 and 1 in word y, 2 and 3 in word 8 + y, bit 7 the leftmost).
uint8_t vram_tile_pixel(uint32_t at, uint32_t x, uint32_t y) {
    const uint16_t low = vram_word(at + y), high = vram_word(at + 8 + y);
    const uint32_t bit = 7 - x;
    return static_cast<uint8_t>((low >> bit & 1) | (low >> (8 + bit) & 1) << 1 | (high >> bit & 1) << 2 |
                                (high >> (8 + bit) & 1) << 3);
}

void upload_block_at(uint8_t offset) {
    *reg_a.w = offset;
    xr_vram_upload_by_offset();
}
void upload_block(uint8_t index) {
    *reg_a.w = index;
    xr_vram_upload_by_index();
}

TEST_F(OurDataTest, TheOpeningsBlocksTakeOurPicturesToBackgroundOne) {
    // Each screen's blocks in the order its set-up sends them (by offset, then
    // 37-39 by index on the third); background 1's map at VRAM word 0, its
    // tiles from word 0x2000 (tile t at 0x2000 + 16 t).
    // The third screen also sends the far sky to background 2's map (VRAM
    // word 0x1000, 64 x 32), whose tiles start at 0x2000 too.
    struct Map {
        uint32_t picture, vram;
    };
    struct Screen {
        std::vector<uint8_t> at;
        std::vector<uint8_t> index;
        std::vector<Map> maps;
        uint32_t first_tile;
    };
    const Screen screens[3] = {{{196, 210, 217, 224}, {39}, {{0, 0x0000}}, 512},
                               {{231, 238}, {39}, {{1, 0x0000}}, 0},
                               {{196, 210, 245, 252}, {37, 38, 39}, {{2, 0x0000}, {3, 0x1000}}, 512}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(testing::Message() << "blocks from " << int{screen.at[0]} << ", " << int{screen.at[1]});
        std::memset(vram_image(), 0, kVramImageBytes);
        for (uint8_t a : screen.at) upload_block_at(a);
        for (uint8_t i : screen.index) upload_block(i);
        for (const Map& map : screen.maps) {
            uint32_t clear = 0;
            for (uint32_t r = 0; r < writer::kOpeningMapRows; ++r)
                for (uint32_t c = 0; c < writer::kOpeningMapColumns; ++c) {
                    // Rows 0-31: the left screen's 32 x 32 words, then the
                    // right one's.
                    const uint16_t word = vram_word(map.vram + (c / 32) * 0x400 + 32 * r + c % 32);
                    const uint32_t k = writer::opening_tile(map.picture, c, r);
                    // Only the wall's sky (rows 0-6) is clear.
                    if (k == 0) {
                        ASSERT_EQ(map.picture, 2u);
                        ASSERT_LE(r, 6u);
                        ASSERT_EQ(word, 0) << "column " << c << " row " << r;
                        ++clear;
                        continue;
                    }
                    ASSERT_EQ(word, (screen.first_tile + k) | 7u << 10)
                        << "picture " << map.picture << " column " << c << " row " << r;
                }
            if (map.picture == 2) {
                EXPECT_EQ(clear, 6u * 64 + 32) << "the sky and the battlements' gaps";
            }
        }
        for (uint32_t k = 1; k < writer::kOpeningTiles; ++k)
            for (uint32_t y = 0; y < 8; ++y)
                for (uint32_t x = 0; x < 8; ++x)
                    ASSERT_EQ(vram_tile_pixel(0x2000 + 16 * (screen.first_tile + k), x, y),
                              writer::opening_tile_pixel(k, x, y))
                        << "tile " << k << " pixel " << x << ", " << y;
    }
    // The screens' palette sets give background palette 7 the pictures'
    // colours, none black.
    for (uint32_t s : {14u, 15u, 16u, 18u}) {
        *reg_a.w = static_cast<uint16_t>(s);
        xr_load_palette_set(kSetOfA);
        for (uint32_t i = 1; i < 16; ++i) {
            const uint16_t colour = cells::w(kPaletteBuffer + 2 * (112 + i));
            EXPECT_EQ(colour, writer::opening_colour(i)) << "set " << s << " colour " << i;
            EXPECT_NE(colour, 0) << "set " << s << " colour " << i;
        }
    }
}

TEST_F(OurDataTest, RectanglesAndTileAnimationsMoveOurWords) {
    *reg_a.w = 7;
    xr_copy_tilemap_rect();
    const writer::Rect& r = writer::kRectRecords[1];
    for (uint32_t row = 0; row < r.rows; ++row)
        for (uint32_t i = 0; i < 16; ++i) ASSERT_EQ(vram_word(r.vram + 0x20 * row + i), writer::rect_word(1, 16 * row + i));

    const uint32_t c = kTileAnimChannels;
    cells::b(c + kAnimActive) = 1;
    cells::b(c + kAnimIndex) = 0;
    std::vector<uint16_t> lists, first_words;
    for (int frame = 0; frame < 18; ++frame) {
        xr_tile_anim_frame();
        if (cells::b(c + kAnimUpload) == 0) continue;
        lists.push_back(cells::w(c + kAnimList));
        *reg_x.w = 0;
        xr_tile_anim_upload();
        first_words.push_back(vram_word(0x6800));
        first_words.push_back(vram_word(0x6820));
    }
    EXPECT_EQ(lists, (std::vector<uint16_t>{0xBD40, 0xBD50, 0xBD40})) << "two frames of 8";
    // Source byte i of bank 01 $B000 on is i + 1: the first list's 64 words,
    // the second's two entries of 32 words from $B080 and $B0C0.
    EXPECT_EQ(first_words, (std::vector<uint16_t>{0x0201, 0x4241, 0x8281, 0xC2C1, 0x0201, 0x4241}));
}

TEST_F(OurDataTest, TheDirectorysListsBuildTheStageAndItsBlocksReversed) {
    for (uint32_t b = 0; b < 16; ++b) std::memset(wram7f(kMetatileSource + 0x100 * b), 0x20 * (b % 4) + 2 * b, 0x100);
    for (uint16_t a : {0, 2}) {
        *reg_a.w = a;
        xr_build_byte_tilemap();
        for (uint32_t b = 0; b < 16; ++b) {
            const uint32_t source = a == 0 ? b : 15 - b;
            const uint32_t word = 0x1000 * (b / 4) + 0x20 * (b % 4);
            EXPECT_EQ(vram_image()[kByteTileMap + word], static_cast<uint8_t>(0x20 * (source % 4) + 2 * source))
                << "A " << a << " block " << b;
        }
    }
    for (uint32_t e = 0; e < 0x80; ++e) EXPECT_EQ(cells::rom_b(0, kMetatilePalettes + e), writer::metatile_palette(e));
}

}  // namespace
}  // namespace morevant::test
