// The stage parameter table (defaults for stages 0 and 1, the change lists,
// the three stage words), the stage graphics copies, and palette loading (the
// colour lists with colour 0 of each group forced to 0, the sets by mode, the
// base and stage palettes, the row table, one update request each).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/program/video/stage_tables.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

// Patterned bytes are planted in the ROM image and work RAM, a stage number goes into the cell at
// 0x028D, the xr_ routines run, and the cells they leave are compared with values worked out from
// the same patterns. The patterns encode table, position or stage, so a read from the wrong place
// shows as a wrong number. The parameter block and the palette buffer are first filled with
// markers (0x99 and 0xEE), which tell an untouched byte from one written as 0. Routines that take
// their arguments in the emulated A, X and Y need those set before the call.
constexpr uint32_t kStage = 0x028D;

class StageTablesTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        for (uint32_t i = 0; i < kStageDefaultBytes; ++i) rom_byte(4, kStageDefaults + i, static_cast<uint8_t>(0xA0 + i));
        // Stage s's list at offset 0x40 + 8 s from $9446.
        for (uint32_t s = 0; s < 10; ++s) rom_word(4, kStageListOffsets + 2 * s, 0x40 + 8 * s);
        // Stage 3 names index 0x10 twice to test the order of application; the empty lists of
        // stages 0 and 4 hold just the end byte.
        lists({{0, {}}, {2, {0x05, 0x11, 0x80, 0x22}}, {1, {0x00, 0x33, 0x37, 0x44}}, {3, {0x10, 0x01, 0x10, 0x02}}, {4, {}}});
        // Two bytes a stage, low byte first: stage 1 reads bytes 2 and 3, so the first table gives
        // 0x1312.
        for (uint32_t i = 0; i < 20; ++i) {
            rom_byte(4, kStageRange1Table + i, static_cast<uint8_t>(0x10 + i));
            rom_byte(4, kStageRange2Table + i, static_cast<uint8_t>(0x30 + i));
            rom_byte(4, kStageWord3Table + i, static_cast<uint8_t>(0x50 + i));
        }
    }
    struct List {
        uint32_t stage;
        std::vector<uint8_t> pairs;
    };
    // Writes index and value pairs, then the 0xFF end. Lists start 8 bytes apart, so three pairs
    // and the end are the most that fit before running into the next stage's list.
    static void lists(const std::vector<List>& ls) {
        for (const List& l : ls) {
            uint32_t at = kStageDefaults + 0x40 + 8 * l.stage;
            for (uint8_t b : l.pairs) rom_byte(4, at++, b);
            rom_byte(4, at, 0xFF);
        }
    }
    static void load(uint8_t stage) {
        // The marker makes the zero checks meaningful: a parameter the load fails to clear would
        // read 0x99.
        std::memset(cells::bank7e() + kStageParams, 0x99, 256);
        cells::b(kStage) = stage;
        xr_load_stage_params();
    }
    static uint8_t param(uint32_t i) { return cells::b(kStageParams + i); }
};

TEST_F(StageTablesTest, StagesZeroAndOneStartFromTheDefaultsAndTheOthersFromZero) {
    load(2);
    for (uint32_t i = 0; i < 256; ++i) EXPECT_EQ(param(i), i == 0x05 ? 0x11 : i == 0x80 ? 0x22 : 0) << i;
    load(1);
    // The list is applied over the defaults: index 0x37 is the last of the 56 default bytes and
    // would be 0xD7, but stage 1's pair makes it 0x44.
    for (uint32_t i = 0; i < 256; ++i)
        EXPECT_EQ(param(i), i == 0x00 ? 0x33 : i == 0x37 ? 0x44 : i < 56 ? 0xA0 + i : 0) << i;
    EXPECT_EQ(cells::w(kStageRange1), 0x1312);
    EXPECT_EQ(cells::w(kStageRange2), 0x3332);
    EXPECT_EQ(cells::w(kStageWord3), 0x5352);
    load(0);
    // 0xD7 also shows that the 0x44 left by stage 1 was replaced by the default.
    EXPECT_EQ(param(0x37), 0xA0 + 0x37) << "stage 0's list starts with its end";
    load(3);
    EXPECT_EQ(param(0x10), 0x02) << "the later pair wins";
}

// A list whose end never comes stops after a bank's pairs (the reads wrap in
// bank 04).
TEST_F(StageTablesTest, AListWithoutItsEndStops) {
    // Both halves of the bank are filled, so no wrapped read can meet an 0xFF; each pair is index
    // 7, value 7, and the call returns only if the walk is bounded.
    for (uint32_t a = 0x8000; a < 0x10000; ++a) rom_byte(4, a, 0x07);
    for (uint32_t a = 0; a < 0x8000; ++a) *emu_at(paged_offset(4, a, 0)) = 0x07;
    *reg_x.w = 0;
    xr_apply_stage_param_list();
    EXPECT_EQ(param(7), 0x07);
}

TEST_F(StageTablesTest, TheGraphicsCopiesFillBank7FByStage) {
    struct Source {
        uint32_t offset, bytes, to;
    };
    // In both tables the three blocks adjoin and add up to 0x10000 bytes, the whole of bank 7F.
    const Source stage0[] = {{paged_offset(4, 0x8000, 0), 0x8000, 0x0000},
                             {paged_offset(5, 0x8000, 0), 0x2000, 0x8000},
                             {paged_offset(5, 0xA000, 0), 0x6000, 0xA000}};
    const Source others[] = {{kWram7E + 0x8000, 0x8000, 0x0000},
                             {paged_offset(0x14, 0x9000, 0), 0x2000, 0x8000},
                             {paged_offset(0x09, 0xA000, 0), 0x6000, 0xA000}};
    // The stage is part of the pattern, so bytes left by the stage 0 pass cannot satisfy the stage
    // 6 pass: block 1, byte 1 is 0x43 for stage 0 and 0x49 for stage 6.
    for (uint8_t stage : {0, 6}) {
        const Source* sources = stage == 0 ? stage0 : others;
        for (int k = 0; k < 3; ++k)
            for (uint32_t i = 0; i < sources[k].bytes; ++i)
                *emu_at(sources[k].offset + i) = static_cast<uint8_t>(k * 0x40 + i * 3 + stage);
        cells::b(kStage) = stage;
        xr_copy_stage_graphics();
        for (int k = 0; k < 3; ++k)
            for (uint32_t i : {0u, 1u, sources[k].bytes / 2, sources[k].bytes - 1})
                EXPECT_EQ(*wram7f(sources[k].to + i), static_cast<uint8_t>(k * 0x40 + i * 3 + stage))
                    << "stage " << int(stage) << " block " << k << " byte " << i;
    }
}

class PaletteLoadingTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // List offsets: t -> 0x100 + 0x80 t; list t's word i = 0x1000 t + i + 1 (16-bit).
        for (uint32_t t = 0; t < 40; t += 2) {
            // The numbers t are even, so lists lie 0x100 bytes apart and their 64 words (0x80
            // bytes) never overlap.
            rom_word(kColourListBank, kColourLists + t, 0x100 + 0x80 * t);
            for (uint32_t i = 0; i < 64; ++i)
                rom_word(kColourListBank, kColourLists + 0x100 + 0x80 * t + 2 * i, list_word(t, i + 1));
        }
        std::memset(cells::bank7e() + kPaletteBuffer, 0xEE, kPaletteBufferBytes);
    }
    // Palette positions are counted in colours here but in bytes in the Y given to copy(), so Y =
    // 28 means colour 14.
    static uint16_t colour(uint32_t c) { return cells::w(kPaletteBuffer + 2 * c); }
    // List t's word i.
    static uint16_t list_word(uint32_t t, uint32_t i) { return static_cast<uint16_t>(0x1000 * t + i); }
    static uint8_t requests() { return cells::b(kPaletteRequest); }
    static void copy(uint16_t count, uint16_t t, uint16_t y) {
        regs(count, t, y);
        xr_copy_palette_words();
    }
};

TEST_F(PaletteLoadingTest, AListCopyForcesEachGroupsFirstColourToZero) {
    copy(16, 4, 0);
    EXPECT_EQ(colour(0), 0);
    // The forced 0 uses up one of the count but no list word: colour 1 gets the list's first word,
    // and a count of 16 reads 15 words.
    for (uint32_t c = 1; c < 16; ++c) EXPECT_EQ(colour(c), 0x4000 + c) << c;
    EXPECT_EQ(colour(16), 0xEEEE);
    EXPECT_EQ(*reg_a.w, 0x4000 + 15) << "the last word written";
    copy(3, 6, 2);
    for (uint32_t c = 1; c <= 3; ++c) EXPECT_EQ(colour(c), 0x6000 + c) << c;
    EXPECT_EQ(colour(4), 0x4004);
    copy(34, 8, 28);  // colours 14-47: groups start at 16 and 32
    EXPECT_EQ(colour(14), 0x8001);
    EXPECT_EQ(colour(15), 0x8002);
    EXPECT_EQ(colour(16), 0);
    EXPECT_EQ(colour(17), 0x8003);
    EXPECT_EQ(colour(32), 0);
    // Of the 34 colours two are forced to 0, so 32 words are read and the last one, 0x8020, lands
    // on colour 47.
    EXPECT_EQ(colour(47), 0x8000 + 32);
    EXPECT_EQ(requests(), 0) << "a bare copy asks for no update";
}

// A count of 0 copies nothing; a range past colour 255 stops at the buffer.
TEST_F(PaletteLoadingTest, AListCopyStaysInsideTheBuffer) {
    // A guard word just past the buffer, which an overrun would replace.
    cells::set_w(kPaletteBuffer + kPaletteBufferBytes, 0x7777);
    copy(0, 4, 0);
    EXPECT_EQ(colour(0), 0xEEEE);
    // Y = 480 is colour 240, a group start: it becomes 0, colours 241-255 take 15 words, and the
    // other 24 of the count are dropped.
    copy(40, 4, 480);
    EXPECT_EQ(colour(255), 0x4000 + 15);
    EXPECT_EQ(cells::w(kPaletteBuffer + kPaletteBufferBytes), 0x7777);
    EXPECT_EQ(cells::w(kPaletteBuffer + kPaletteBufferBytes + 2), 0);
}

TEST_F(PaletteLoadingTest, SetsLoadByModeAndEveryLoadAsksOnce) {
    for (uint32_t s = 0; s < 16; ++s)
        for (uint32_t o = 0; o < 256; o += 2) wr16(rom_ptr(kPaletteSetBank, kPaletteSets + 256 * s + o, 2), 0x100 * s + o);
    cells::b(0x028D) = 3;
    struct Case {
        uint32_t mode;
        uint16_t a;
        uint32_t set, first;
    };
    // A is 0x10B in the first two cases: kSetOfStage must ignore it and take set 3 from the stage
    // cell, while kSetOfA must drop bit 8 and take set 0x0B. Modes 1 and 4 also use the stage's
    // set, not A's 7, and leave colours 0-31 alone.
    const Case cases[] = {{kSetOfStage, 0x10B, 3, 0}, {kSetOfA, 0x10B, 0x0B, 0}, {1, 7, 3, 32}, {4, 7, 3, 32}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << k.mode);
        std::memset(cells::bank7e() + kPaletteBuffer, 0xEE, kPaletteBufferBytes);
        const uint8_t before = requests();
        *reg_a.w = k.a;
        xr_load_palette_set(k.mode);
        // Each colour comes from its own offset in the set, even when the load begins at 32:
        // colour 32 of set 3 is 0x340. Group starts are not forced to 0 here.
        for (uint32_t c = 0; c < 128; ++c)
            ASSERT_EQ(colour(c), c < k.first ? 0xEEEE : 0x100 * k.set + 2 * c) << "colour " << c;
        EXPECT_EQ(colour(128), 0xEEEE);
        EXPECT_EQ(requests(), before + 1);
    }

    // The other loads: each asks once.
    struct Load {
        void (*run)();
        const char* what;
    };
    // The base load fills three separate ranges, yet it too must raise the request count by just
    // one.
    const Load loads[] = {{xr_load_palette_entries, "entries"}, {xr_load_palette_by_index, "by index"},
                          {xr_load_stage_palette, "stage"},     {xr_load_base_palettes, "base"},
                          {xr_load_palette_rows, "rows"}};
    for (const Load& l : loads) {
        regs(4, 2, 2);
        const uint8_t before = requests();
        l.run();
        EXPECT_EQ(requests(), before + 1) << l.what;
    }
}

TEST_F(PaletteLoadingTest, TheStageAndBasePalettesFillTheirRanges) {
    cells::b(0x028D) = 5;
    xr_load_base_palettes();
    EXPECT_EQ(colour(0), 0);
    for (uint32_t c = 1; c < 16; ++c) EXPECT_EQ(colour(c), list_word(28, c));
    EXPECT_EQ(colour(16), 0xEEEE);
    EXPECT_EQ(colour(128), 0);
    EXPECT_EQ(colour(129), list_word(30, 1));
    // Colours 128-191 are four groups, so 64 colours use 60 list words.
    EXPECT_EQ(colour(191), list_word(30, 60));
    EXPECT_EQ(colour(192), 0) << "list 2 x stage from colour 192";
    // Stage 5 selects list 10, whose words start at 0xA001 once cut to 16 bits.
    EXPECT_EQ(colour(193), list_word(10, 1));
    EXPECT_EQ(colour(255), list_word(10, 60));

    for (uint32_t i = 0; i < 8; ++i) rom_byte(kColourListBank, kPaletteRows + i, static_cast<uint8_t>(0x10 + i));
    xr_load_palette_rows();
    EXPECT_EQ(colour(192), 0);
    // Bytes 2 and 3 of the row land here; bytes 0 and 1 would make 0x1110, but colour 192 stays 0.
    // The row changes three colours, and 196 keeps its base value.
    EXPECT_EQ(colour(193), 0x1312);
    EXPECT_EQ(colour(194), 0x1514);
    EXPECT_EQ(colour(195), 0x1716);
    EXPECT_EQ(colour(196), list_word(10, 4));
}

}  // namespace
}  // namespace morevant::test
