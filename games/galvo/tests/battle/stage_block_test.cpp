// The stage graphics block: flipped tiles made tiles of their own, the
// ground cut out into its groups' textures, the cells gathered into runs, a
// block refused whole for any fault and left as it was, the image lists,
// the cell plane's placement with the extra rectangles.
#include "games/galvo/engine/battle/planes/stage_block.h"

#include <vector>

#include "games/galvo/engine/battle/planes/cell_plane.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/battle/planes_fixture.h"

namespace galvo_test {
namespace {

using namespace galvo;
using galvo::writer::MapCell;
using galvo::writer::StageBlockWriter;
using galvo::writer::Tile16;
using galvo::writer::Tile8;

Tile16 tile16(int seed) {
    Tile16 t{};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) t[size_t(y * 16 + x)] = uint8_t(1 + (x + 3 * y + seed) % 15);
    return t;
}
Tile8 tile8(int seed) {
    Tile8 t{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) t[size_t(y * 8 + x)] = uint8_t(1 + (x + 5 * y + seed) % 15);
    return t;
}

// Pixel (x, y) of a converted 16 x 16 tile `t` of a texture area.
int area_pixel16(const StageBlock& b, int area_at, uint32_t t, int x, int y) {
    const uint8_t* p = b.data(b.s32(area_at) + (t >> 4) * 2048 + (t & 15) * 8 + y * 128 + x / 2, 1);
    return x % 2 == 0 ? (*p & 15) : (*p >> 4);
}

void put32(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(uint32_t(v) >> (8 * i));
}

class StageBlockTest : public PlanesTest {
protected:
    void SetUp() override {
        PlanesTest::SetUp();
        const uint16_t* first = vram_page(0);
        vram_.assign(first, first + kPageSlots * kPageBytes / 2);
    }
    void TearDown() override {
        std::copy(vram_.begin(), vram_.end(), vram_page(0));
        PlanesTest::TearDown();
    }
    // A block of one layer-1 tile shown in a few cells, a layer-2 tile and
    // a cell: valid, to be changed by each case.
    static StageBlockWriter small() {
        StageBlockWriter w;
        w.pages = galvo::writer::BlockPages{10, 6, 8};
        const uint16_t t = w.layer1_tile(tile16(0));
        w.layer1[0] = MapCell{t, 1};
        w.layer2[0] = MapCell{w.layer2_tile(galvo::writer::Tile32{}), 0};
        w.cells_size(0, 1);
        w.cell_at(0, 0) = MapCell{w.cell_tile(tile8(0)), 0};
        return w;
    }

private:
    std::vector<uint16_t> vram_;
};

TEST_F(StageBlockTest, AMapWithoutFlipsIsAPlainCopyOfTheFirstTilesAndItsCodesStay) {
    StageBlockWriter w = small();
    const uint16_t t2 = w.layer1_tile(tile16(4));
    w.layer1[5] = MapCell{t2, 7};
    const std::vector<uint8_t> bytes = w.build();
    block_put(bytes);
    ASSERT_TRUE(stage_block_convert(buffer()));
    const StageBlock& b = current_stage_block;
    // The sheet's first n tiles (128 bytes each) copied unchanged.
    const uint16_t n = b.u16(kHdrLayer1Free);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(std::memcmp(b.data(b.s32(kHdrLayer1Area), n * 128), b.data(b.s32(kHdrLayer1Sheet), n * 128), n * 128), 0);
    const uint8_t* map = b.data(b.s32(kHdrLayer1Map), 768 * 4);
    EXPECT_EQ(map[5 * 4] | map[5 * 4 + 1] << 8, t2);
    EXPECT_EQ(map[5 * 4 + 2], 7);
}

// The first tiles are copied whole: every line of them, though n tiles of
// bytes from the sheet's start would end inside their row of tiles (3 tiles
// of layer 2 are 12 of its 32 lines, 3 of layer 1 3 of its 16).
TEST_F(StageBlockTest, TheFirstTilesAreCopiedWithAllTheirLines) {
    StageBlockWriter w = small();
    galvo::writer::Tile32 a{}, c{};
    for (size_t i = 0; i < a.size(); ++i) a[i] = uint8_t(1 + i % 15), c[i] = uint8_t(15 - i % 15);
    const uint16_t ta = w.layer2_tile(a), tc = w.layer2_tile(c);
    w.layer2[1] = MapCell{ta, 0};
    w.layer2[2] = MapCell{tc, 0x20};  // a flip: the conversion's copies run
    const uint16_t t2 = w.layer1_tile(tile16(4));
    w.layer1[5] = MapCell{t2, 0x20 | 1};
    block_put(w.build());
    ASSERT_TRUE(stage_block_convert(buffer()));
    const StageBlock& b = current_stage_block;
    struct Layer {
        int sheet, area, free;
        int size, per_row, tiles;
    };
    for (const Layer l : {Layer{kHdrLayer2Sheet, kHdrLayer2Area, kHdrLayer2Free, 32, 8, 4},
                          Layer{kHdrLayer1Sheet, kHdrLayer1Area, kHdrLayer1Free, 16, 16, 3}}) {
        const uint16_t n = b.u16(l.free);
        ASSERT_EQ(n, l.tiles) << "layer of " << l.size;
        for (uint32_t t = 1; t < n; ++t)
            for (int y = 0; y < l.size; ++y) {
                const int64_t at = (t / l.per_row) * 128 * l.size + (t % l.per_row) * l.size / 2 + y * 128;
                EXPECT_EQ(std::memcmp(b.data(b.s32(l.area) + at, l.size / 2), b.data(b.s32(l.sheet) + at, l.size / 2), size_t(l.size / 2)), 0)
                    << "layer of " << l.size << ", tile " << t << ", line " << y;
            }
    }
}

TEST_F(StageBlockTest, AFlippedCellTakesAMirroredTileAndTheSameEntryShareIt) {
    StageBlockWriter w = small();
    const uint16_t t = 1;
    w.layer1[1] = MapCell{t, 0x20 | 1};  // mirrored: tile 2, the first free one
    w.layer1[2] = MapCell{t, 0x60 | 1};  // both ways: tile 3
    w.layer1[3] = MapCell{t, 0x20 | 1};  // as cell 1: tile 2
    w.layer1[4] = MapCell{t, 0x20 | 2};  // mirrored in another palette: tile 4
    block_put(w.build());
    ASSERT_TRUE(stage_block_convert(buffer()));
    const StageBlock& b = current_stage_block;
    const uint8_t* map = b.data(b.s32(kHdrLayer1Map), 768 * 4);
    const int codes[] = {1, 2, 3, 2, 4};
    const int attrs[] = {1, 1, 1, 1, 2};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(map[4 * n] | map[4 * n + 1] << 8, codes[n]) << n;
        EXPECT_EQ(map[4 * n + 2], attrs[n]) << "flip bits cleared, palette kept: " << n;
    }
    const Tile16 plain = tile16(0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(area_pixel16(b, kHdrLayer1Area, 2, x, y), plain[size_t(y * 16 + 15 - x)]) << x << "," << y;
            ASSERT_EQ(area_pixel16(b, kHdrLayer1Area, 3, x, y), plain[size_t((15 - y) * 16 + 15 - x)]) << x << "," << y;
        }
}

TEST_F(StageBlockTest, AGroundGroupCopiesItsTilesAndClearsItsCellsButTheEdges) {
    StageBlockWriter w = small();
    const uint16_t floor = w.layer1_tile(tile16(9));
    // Start 0xD4 (line 0xD0, 4 lines in), extent 36: c = (4 + 36) >> 4 = 2,
    // plus one for (0xD4 + 36) & 15 = 8: three columns of rows from 13.
    w.groups[0] = galvo::writer::GroundGroup{0xD4, 36, 14};
    for (int col = 0; col < 64; ++col)
        for (int row = 0; row < 16; ++row) w.ground[col * 16 + row] = MapCell{floor, uint8_t(col == 3 ? 0x20 : 0)};
    block_put(w.build());
    ASSERT_TRUE(stage_block_convert(buffer()));
    const StageBlock& b = current_stage_block;
    const int c = 3;
    const Tile16 t = tile16(9);
    const auto texel = [&](int64_t at, int x, int y) {
        const uint8_t* p = b.data(b.s32(kHdrGroundArea0) + at + y * 128 + x / 2, 1);
        return x % 2 == 0 ? (*p & 15) : (*p >> 4);
    };
    // Strip i, row j, cell k at (j + c i) x 2048 + 8 k; cell 3 of strip 0 is
    // mirrored; strip 0's cell 0 again at j x 2048 + c x 8192 + 32.
    for (int i : {0, 2}) {
        for (int j = 0; j < c; ++j) {
            for (int k : {0, 3, 15}) {
                const int64_t at = int64_t(j + c * i) * 2048 + 8 * k;
                const bool mirror = i == 0 && k == 3;
                for (int y = 0; y < 16; y += 5)
                    for (int x = 0; x < 16; x += 3)
                        ASSERT_EQ(texel(at, x, y), t[size_t(y * 16 + (mirror ? 15 - x : x))]) << i << " " << j << " " << k;
            }
        }
    }
    EXPECT_EQ(texel(int64_t(1) * 2048 + int64_t(c) * 8192 + 32, 5, 5), t[5 * 16 + 5]);
    // The cells of rows 13-15: row 13 (j = 0) kept for the group's first
    // 4 lines, row 15 (j = c - 1) kept for its last 8, every column 15 of a
    // strip kept (each is the next strip's first, which clears it); the
    // others cleared.
    const uint8_t* map = b.data(b.s32(kHdrGroundMap), 64 * 16 * 4);
    const auto code = [&](int col, int row) { return map[4 * (col * 16 + row)] | map[4 * (col * 16 + row) + 1] << 8; };
    EXPECT_EQ(code(2, 13), floor);
    EXPECT_EQ(code(2, 14), 0);
    EXPECT_EQ(code(2, 15), floor);
    EXPECT_EQ(code(15, 14), 0) << "strip 0's k = 15 is kept, but strip 1's first column clears it";
    EXPECT_EQ(code(64 - 1, 14), 0) << "the last strip's last column";
    EXPECT_EQ(code(2, 12), floor) << "above the group";
}

TEST_F(StageBlockTest, AGroupOf255ConvertsNoGroundAndClearsNoCells) {
    StageBlockWriter w = small();
    for (MapCell& c : w.ground) c = MapCell{1, 0};
    block_put(w.build());
    ASSERT_TRUE(stage_block_convert(buffer()));
    const StageBlock& b = current_stage_block;
    const uint8_t* map = b.data(b.s32(kHdrGroundMap), 64 * 16 * 4);
    for (int n = 0; n < 64 * 16; ++n) ASSERT_EQ(map[4 * n], 1) << n;
}

TEST_F(StageBlockTest, ARunEndsAtAPaletteChangeAGapOrTheTextureRowsEnd) {
    StageBlockWriter w = small();
    const uint16_t cell = 1;
    w.cells_size(1, 1);  // columns 32-63
    w.cell_at(0, 0) = MapCell{};
    for (int col : {32, 33, 34}) w.cell_at(col, 0) = MapCell{cell, 3};
    w.cell_at(35, 0) = MapCell{cell, 0x40 | 4};  // a palette of its own, flipped
    w.cell_at(36, 0) = MapCell{cell, 4};
    w.cell_at(40, 0) = MapCell{cell, 4};
    for (int col = 32; col < 64; ++col) w.cell_at(col, 1) = MapCell{cell, 3};
    w.cell_at(5, 2) = MapCell{cell, 3};  // left of the cell columns: not a cell
    block_put(w.build());
    ASSERT_TRUE(stage_block_convert(buffer()));
    // Row 0: three cells, two of palette 4, one after the gap; row 1: 26
    // cells to the texture row's end, then 6.
    struct Run {
        int x, y, width, u, v, attribute;
    } const runs[] = {{256, 0, 24, 0, 0, 3},     {280, 0, 16, 24, 0, 4},   {320, 0, 8, 40, 0, 4},
                      {256, 8, 26 * 8, 48, 0, 3}, {464, 8, 6 * 8, 0, 8, 3}};
    ASSERT_EQ(cell_lists.run_count, 5);
    for (int r = 0; r < 5; ++r) {
        const CellRun& c = cell_lists.runs[r];
        EXPECT_EQ(c.x, runs[r].x) << r;
        EXPECT_EQ(c.y, runs[r].y) << r;
        EXPECT_EQ(c.width, runs[r].width) << r;
        EXPECT_EQ(c.u, runs[r].u) << r;
        EXPECT_EQ(c.v, runs[r].v) << r;
        EXPECT_EQ(c.attribute, runs[r].attribute) << r;
        EXPECT_EQ(c.page_offset, 0) << r;
        EXPECT_EQ(cell_lists.places[r].column, runs[r].x / 8);
    }
}

// Each fault refuses the block whole: it stays byte for byte as it was, no
// block is current and no runs are kept.
TEST_F(StageBlockTest, ABlockWithAFaultIsRefusedWholeAndLeftAsItWas) {
    struct Case {
        const char* what;
        void (*change)(std::vector<uint8_t>&);
    } const cases[] = {
        {"a layer-1 tile on page 32 (base 30, code 0x200)",
         [](std::vector<uint8_t>& b) { b[kHdrLayer1Page] = 30, b[768 + 1] = 2; }},
        {"cells on page 32", [](std::vector<uint8_t>& b) { b[kHdrCellPage] = 32; }},
        {"a layer-2 tile below page 6", [](std::vector<uint8_t>& b) { b[kHdrLayer2Page] = 2; }},
        {"the layer-1 map past the block", [](std::vector<uint8_t>& b) { put32(b, kHdrLayer1Map, 0x6FF00); }},
        {"a negative sheet offset", [](std::vector<uint8_t>& b) { put32(b, kHdrLayer1Sheet, -4); }},
        {"a texture area past the block for the first free tiles",
         [](std::vector<uint8_t>& b) { b[kHdrLayer1Free] = 0xFF, b[kHdrLayer1Free + 1] = 0x7F; }},
        {"cell columns past 256", [](std::vector<uint8_t>& b) { b[kHdrCellColumns] = 9; }},
        {"193 distinct flipped tiles",
         [](std::vector<uint8_t>& b) {
             const size_t map = 768 + size_t(b[kHdrLayer1Map] | b[kHdrLayer1Map + 1] << 8);
             for (int n = 0; n < 193; ++n) {
                 b[map + 4 * size_t(n)] = 1, b[map + 4 * size_t(n) + 1] = 0;
                 b[map + 4 * size_t(n) + 2] = uint8_t(0x20 + (n % 3) * 0x20 + (n / 3) % 32);
                 b[map + 4 * size_t(n) + 3] = uint8_t(n / 96);
             }
         }},
        {"265 cell runs",
         [](std::vector<uint8_t>& b) {
             const size_t map = 768 + size_t(b[kHdrCellMap] | b[kHdrCellMap + 1] << 8);
             for (int row = 0; row < 32; ++row)
                 for (int col = 0; col < 32; col += 2) b[map + 4 * size_t(col * 32 + row)] = 1;
         }},
        {"a ground group reading past the block",
         [](std::vector<uint8_t>& b) { b[kHdrGroundGroups] = 0xF0, b[kHdrGroundGroups + 1] = 250, put32(b, kHdrGroundMap, 0x6FFF0); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = small().build();
        bytes.resize(kStageHalfBytes);
        c.change(bytes);
        block_put(bytes);
        planes_built = 1;
        EXPECT_FALSE(stage_block_convert(buffer())) << c.what;
        EXPECT_EQ(std::memcmp(buffer(), bytes.data(), bytes.size()), 0) << c.what << ": the block as it was";
        EXPECT_FALSE(current_stage_block.valid()) << c.what;
        EXPECT_EQ(stage_block_accepted, 0) << c.what;
        EXPECT_EQ(cell_lists.run_count, 0) << c.what;
        EXPECT_EQ(planes_built, 0) << c.what;
    }
}

TEST_F(StageBlockTest, ABlockIsConvertedOnceAndTheSecondHalfTakenOutsideSideModeOne) {
    StageBlockWriter w = small();
    w.layer1[1] = MapCell{1, 0x20 | 1};
    w.groups[0] = galvo::writer::GroundGroup{0xD0, 16, 14};
    for (MapCell& c : w.ground) c = MapCell{1, 0};
    block_put(w.build(), 0);
    ASSERT_TRUE(stage_block_convert(buffer()));
    EXPECT_EQ(current_stage_block.base, buffer() + kStageHalfBytes);
    std::vector<uint8_t> once(buffer() + kStageHalfBytes, buffer() + 2 * kStageHalfBytes);
    ASSERT_TRUE(stage_block_convert(buffer()));
    EXPECT_EQ(std::memcmp(buffer() + kStageHalfBytes, once.data(), once.size()), 0) << "nothing converted again";
    EXPECT_EQ(cell_lists.run_count, 1) << "the runs gathered again";
}

// ---- Image lists -------------------------------------------------------------

struct ListEntry {
    int32_t source;
    int16_t x, y, width, height;
    uint8_t flag;
};
void entry_put(std::vector<uint8_t>& b, int i, const ListEntry& e) {
    ImageListEntry l{e.source, e.x, e.y, e.width, e.height, e.flag, {}};
    std::memcpy(&b[kHdrImageList + 16 * size_t(i)], &l, sizeof l);
}
uint16_t vram_at(int x, int y) {
    const int slot = (y / 256) * 16 + (x - 64) / 64;
    return vram_page(slot)[vram_swizzle_index(uint32_t(x % 64), uint32_t(y % 256))];
}

TEST_F(StageBlockTest, TheBlocksImageListGoesOnWhileItsEntriesHaveFlagOneOrTwo) {
    // Images of one 16-bit value at three places: 0x1111 from the first half
    // (offset 0), 0x2222 from the first and 0x3333 from the second half
    // (both offset 64: flag 2 reads the second half outside side mode 1).
    std::vector<uint8_t> bytes(kStageHeaderBytes + 256);
    for (int i = 0; i < 16; ++i) bytes[768 + size_t(i)] = 0x11, bytes[768 + 64 + size_t(i)] = 0x22;
    struct Case {
        const char* what;
        uint8_t flags[3];
        uint8_t mode;
        int uploads;
        uint16_t second;
    } const cases[] = {
        {"flag 0 first: one image", {0, 1, 0}, 1, 1, 0},
        {"1, 2, 0: three images, the second from the second half", {1, 2, 0}, 0, 3, 0x3333},
        {"1, 2, 0 in side mode 1: all from the first half", {1, 2, 0}, 1, 3, 0x2222},
        {"1, 5: stops after its second", {1, 5, 0}, 1, 2, 0x2222},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> clear(kPageSlots * kPageBytes / 2, 0);
        std::copy(clear.begin(), clear.end(), vram_page(0));
        entry_put(bytes, 0, {0, 384, 0, 16, 1, c.flags[0]});
        entry_put(bytes, 1, {64, 384, 1, 16, 1, c.flags[1]});
        entry_put(bytes, 2, {64, 384, 2, 16, 1, c.flags[2]});
        std::memset(buffer(), 0, kBufferBytes);
        std::memcpy(buffer() + (c.mode == 1 ? 0 : kStageHalfBytes), bytes.data(), bytes.size());
        for (int i = 0; i < 16; ++i) buffer()[kStageHalfBytes + 768 + 64 + size_t(i)] = 0x33;
        // The list is read from the selected block (in side mode 0 the second
        // half's); pixels of flag 0 and 1 still come from the first half.
        if (c.mode != 1) std::memcpy(buffer() + 768, bytes.data() + 768, 256);
        side_mode = c.mode;
        EXPECT_TRUE(stage_block_images_upload(buffer())) << c.what;
        EXPECT_EQ(vram_at(384, 0), 0x1111) << c.what;
        EXPECT_EQ(vram_at(384, 1), c.uploads >= 2 ? c.second : 0) << c.what;
        EXPECT_EQ(vram_at(387, 2), c.uploads >= 3 ? 0x2222 : 0) << c.what;
    }
}

// A block of our writer carries its pixels itself and is loaded into the half
// that side mode selects: the first in side mode 1 (a one-player fight), the
// second in side mode 0 (the wireless versus). Either way its images are its
// own layer-1 texture area, uploaded to layer 1's page (x 384, y 0), with
// nothing in the other half to read.
TEST_F(StageBlockTest, AWrittenBlocksImagesAreItsOwnPixelsInEitherHalf) {
    for (const uint8_t mode : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(mode == 1 ? "side mode 1: the first half" : "side mode 0: the second half");
        std::vector<uint16_t> clear(kPageSlots * kPageBytes / 2, 0);
        std::copy(clear.begin(), clear.end(), vram_page(0));
        std::memset(buffer(), 0, kBufferBytes);
        block_put(small().build(), mode);
        ASSERT_TRUE(stage_block_convert(buffer()));
        ASSERT_TRUE(stage_block_images_upload(buffer()));
        const StageBlock& b = current_stage_block;
        const uint8_t* area = b.data(b.s32(kHdrLayer1Area), 128);
        ASSERT_NE(area, nullptr);
        int drawn = 0;
        for (int k = 0; k < 64; ++k) {
            const uint16_t unit = uint16_t(area[2 * k] | area[2 * k + 1] << 8);
            EXPECT_EQ(vram_at(384 + k, 0), unit) << "unit " << k;
            drawn += unit != 0;
        }
        EXPECT_GT(drawn, 0) << "the tile's first line has pixels";
    }
}

TEST_F(StageBlockTest, AListWithoutItsEndOrWithPixelsOutsideItsHalfUploadsNothing) {
    struct Case {
        const char* what;
        int32_t source;
        int16_t width, height;
        bool endless;
    } const cases[] = {
        {"every entry to the header's end with flag 1", 0, 16, 1, true},
        {"pixels past the half", int32_t(kStageHalfBytes) - 800, 256, 16, false},
        {"a negative source", -16, 16, 1, false},
        {"no width", 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(kStageHeaderBytes + 64, 0x44);
        for (int i = 0; i < 42; ++i) entry_put(bytes, i, {0, 384, 0, 16, 1, uint8_t(c.endless ? 1 : 0)});
        entry_put(bytes, 0, {c.source, 384, 0, c.width, c.height, uint8_t(c.endless ? 1 : 0)});
        std::vector<uint16_t> clear(kPageSlots * kPageBytes / 2, 0);
        std::copy(clear.begin(), clear.end(), vram_page(0));
        block_put(bytes);
        EXPECT_FALSE(stage_block_images_upload(buffer())) << c.what;
        EXPECT_EQ(vram_at(384, 0), 0) << c.what;
    }
}

TEST_F(StageBlockTest, AGeneralListEndsAtItsEndFlagAndSkipsPixelsOutsideTheBuffers) {
    std::memset(buffer(), 0x55, 64);
    std::memset(buffer() + kStageHalfBytes, 0x66, 64);
    const int32_t at = int32_t(console::Ref32<uint8_t>(buffer()).raw());
    static uint16_t outside[8] = {0x7777, 0x7777, 0x7777, 0x7777};
    const int32_t out = int32_t(console::Ref32<uint16_t>(outside).raw());
    // Lists of the program's data (console memory).
    static ImageListEntry list[5];
    const ImageListEntry entries[] = {
        {at, 384, 0, 16, 1, 0, {}},
        {at, 384, 1, 16, 1, 2, {}},    // read 0x70000 further outside side mode 1
        {out, 384, 2, 16, 1, 0, {}},   // not in a buffer the loaders know: skipped
        {at, 384, 3, 16, 1, 0x80, {}}, // the last
        {at, 384, 4, 16, 1, 0, {}},
    };
    std::copy(std::begin(entries), std::end(entries), list);
    const ImageListEntry* table[] = {list};
    side_mode = 0;
    EXPECT_TRUE(vram_image_list_load(table, 1, 0));
    EXPECT_EQ(vram_at(384, 0), 0x5555);
    EXPECT_EQ(vram_at(384, 1), 0x6666);
    EXPECT_EQ(vram_at(384, 2), 0);
    EXPECT_EQ(vram_at(384, 3), 0x5555);
    EXPECT_EQ(vram_at(384, 4), 0) << "after the last entry";
    EXPECT_FALSE(vram_image_list_load(table, 1, 1)) << "no list 1";
    static ImageListEntry endless[kImageListMax + 1];
    for (ImageListEntry& e : endless) e = ImageListEntry{at, 384, 5, 16, 1, 0, {}};
    const ImageListEntry* endless_table[] = {endless};
    EXPECT_FALSE(vram_image_list_load(endless_table, 1, 0));
    EXPECT_EQ(vram_at(384, 5), 0) << "a list without its end uploads nothing";
}

// ---- Cell placement and the extra rectangles -----------------------------------

TEST_F(StageBlockTest, CellsFromAStagesThresholdRowFollowLayerOne) {
    cell_lists.run_count = 2;
    cell_lists.places[0] = CellRunPlace{10, 15};
    cell_lists.places[1] = CellRunPlace{10, 16};
    cell_origin_x = 100, cell_origin_y = -4;
    bg1_origin_x = 30, bg1_origin_y = -6;
    bg2_origin_y = -9;
    line_scroll.horizon_line_offset = 5;
    struct Case {
        uint16_t stage;
        int16_t x1, y1;
    } const cases[] = {
        {0, 80 - 100, 128 + 4},             // no threshold: both rows by the foreground
        {10, 80 - 5 - 30 - 64, 128 + 6},    // row 16 from stage 10's threshold: layer 1
        {13, 80 - 100, 128 + 4},            // stage 13's threshold is 17
    };
    for (const Case& c : cases) {
        run_state.stage = c.stage;
        stage_cells_place();
        EXPECT_EQ(cell_lists.sprites[0][0].x, 80 - 100) << c.stage;
        EXPECT_EQ(cell_lists.sprites[0][0].y, 120 + 4) << c.stage;
        EXPECT_EQ(cell_lists.sprites[0][1].x, c.x1) << c.stage;
        EXPECT_EQ(cell_lists.sprites[0][1].y, c.y1) << c.stage;
    }
    cell_lists.places[1] = CellRunPlace{10, 17};
    run_state.stage = 13;
    stage_cells_place();
    EXPECT_EQ(cell_lists.sprites[0][1].y, 136 - (-9 + 16)) << "stage 13 below its row: layer 2's origin + 16";
}

TEST_F(StageBlockTest, ExtraRectanglesShowAnchoredFixedDarkOrHiddenInAColourModulo16) {
    extra_rects_init();
    working_palettes[16 * 2 + 1] = uint16_t(3 | 4 << 5 | 5 << 10);
    fg_scroll.set_x_px(40);
    fg_scroll.set_y_px(100);
    draw_state().draw_ofs_x = 2, draw_state().draw_ofs_y = 3;
    cell_lists.rects[0] = ExtraRect{1, 2, 1, 0, 50, 30, 20, 10};
    cell_lists.rects[1] = ExtraRect{1, 18, 0, 0, 50, 30, 20, 10};  // colour 18: 2 again
    cell_lists.rects[2] = ExtraRect{1, 2, 0, 1, 0, 0, 8, 8};
    cell_lists.rects[3] = ExtraRect{0, 0, 0, 0, 7, 7, 7, 7};
    stage_cells_place();
    const PsxTile* t = cell_lists.extra_tiles[0];
    EXPECT_EQ(t[0].x, 50 + 2 - 40);
    EXPECT_EQ(t[0].y, 100 - 30 + 3) << "anchored: the foreground's y less its own";
    EXPECT_EQ(t[1].x, 52);
    EXPECT_EQ(t[1].y, 33);
    EXPECT_EQ(t[0].r, 24);
    EXPECT_EQ(t[0].g, 32);
    EXPECT_EQ(t[0].b, 40) << "the entry's 5-bit components times 8";
    EXPECT_EQ(t[1].r, 24);
    EXPECT_EQ(t[1].g, 32);
    EXPECT_EQ(t[1].b, 40) << "the colour index is taken modulo 16";
    EXPECT_EQ(t[2].r | t[2].g | t[2].b, 1) << "dark: 1, 1, 1";
    EXPECT_EQ(t[3].y, 288);
    EXPECT_EQ(t[3].w, 16);
}

}  // namespace
}  // namespace galvo_test
