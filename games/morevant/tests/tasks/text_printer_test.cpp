// The text printer: its script codes one step at a time on a fresh machine
// (the script at ROM 04:$AA56, the glyphs at 03:$EF31), and one run of the
// task entry in a console run (its five-frame cadence, its picture, its end).
#include "games/morevant/program/tasks/text_printer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/platform/psx/vram.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kScriptAt = 0x0100;  // offset of the test's script from $AA56

uint16_t tile(uint32_t offset) { return rd16(wram7f(kMapBuffer + offset)); }

// Script 3 at offset kScriptAt: the start cursor, then `codes`.
void put_script(uint16_t cursor, std::initializer_list<uint8_t> codes) {
    rom_word(kPrinterBank, kPrinterScripts + 6, kScriptAt);
    rom_word(kPrinterBank, kPrinterBase + kScriptAt, cursor);
    uint32_t a = kPrinterBase + kScriptAt + 2;
    for (uint8_t c : codes) rom_byte(kPrinterBank, a++, c);
}

class TextPrinterTest : public RuntimeTest {
protected:
    // Steps until the end (at most `limit` steps): the waits asked for.
    std::vector<int> run_script(int limit = 64) {
        TextPrinter p = text_printer_begin(3);
        std::vector<int> waits;
        for (int i = 0; i < limit; ++i) {
            const PrinterStep s = text_printer_step(p);
            if (s.end) return waits;
            waits.push_back(s.frames);
        }
        ADD_FAILURE() << "no end";
        return waits;
    }
};

TEST_F(TextPrinterTest, AStartCursorAndTheEndCodeWaitOnceAndWriteNothing) {
    put_script(0x0200, {0xFF});
    cells::b(kMapBufferGo) = 7;
    TextPrinter p = text_printer_begin(3);
    const PrinterStep first = text_printer_step(p);
    EXPECT_FALSE(first.end);
    EXPECT_EQ(first.frames, 5);
    EXPECT_TRUE(first.picture) << "the picture loads after the first wait";
    EXPECT_EQ(p.cursor, 0x0200);
    EXPECT_TRUE(text_printer_step(p).end);
    EXPECT_EQ(cells::b(kMapBufferGo), 7);
    for (uint32_t o = 0; o < kMapBufferBytes; o += 2) ASSERT_EQ(tile(o), 0) << o;
}

TEST_F(TextPrinterTest, CharactersOfEachRangeWriteTheirTileAndMark) {
    rom_byte(kPrinterGlyphBank, kPrinterGlyphs + 0x79, 0x11);
    rom_byte(kPrinterGlyphBank, kPrinterGlyphs + 0x05, 0x22);
    // 'A', then 0xF9 (not a control code: glyph of 0x79, mark $21B9), then
    // 0x85 (glyph of 0x05, mark $21B3), each a character of five frames.
    put_script(0x0102, {0x41, 0xF9, 0x85, 0xFF});
    EXPECT_EQ(run_script(), (std::vector<int>{5, 5, 5, 5}));
    EXPECT_EQ(tile(0x102), 0x2180 + 0x41);
    EXPECT_EQ(tile(0x0C2), 0) << "a plain character writes no mark";
    EXPECT_EQ(tile(0x104), 0x2180 + 0x11);
    EXPECT_EQ(tile(0x0C4), 0x21B9);
    EXPECT_EQ(tile(0x106), 0x2180 + 0x22);
    EXPECT_EQ(tile(0x0C6), 0x21B3) << "both upper-range characters mark the row above";
    EXPECT_EQ(cells::b(kMapBufferGo), 3);
}

TEST_F(TextPrinterTest, MovesNewLinesAndNewCursorsPlaceTheNextCharacter) {
    struct Case {
        const char* what;
        uint16_t start;
        std::vector<uint8_t> codes;
        uint32_t at;       // where the 'B' lands
        int waits;         // waits before the end
    } const cases[] = {
        {"0xFE 0x90 moves by 0x20 (2 n in 8 bits)", 0x0100, {0xFE, 0x90, 0x42}, 0x0120, 2},
        {"0xFE 3 moves by 6", 0x0100, {0xFE, 0x03, 0x42}, 0x0106, 2},
        {"a new line at column 0 of an even row goes two rows down", 0x0080, {0xFD, 0x42}, 0x0100, 3},
        {"a new line at column 0 of an odd row goes one row down", 0x00C0, {0xFD, 0x42}, 0x0100, 3},
        {"a new line mid-row goes to the row pair after", 0x0092, {0xFD, 0x42}, 0x0100, 3},
        {"0xFA reads a new cursor and waits", 0x0100, {0xFA, 0x40, 0x03, 0x42}, 0x0340, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        std::vector<uint8_t> codes = c.codes;
        rom_word(kPrinterBank, kPrinterScripts + 6, kScriptAt);
        rom_word(kPrinterBank, kPrinterBase + kScriptAt, c.start);
        codes.push_back(0xFF);
        for (size_t i = 0; i < codes.size(); ++i) rom_byte(kPrinterBank, kPrinterBase + kScriptAt + 2 + i, codes[i]);
        EXPECT_EQ(static_cast<int>(run_script().size()), c.waits);
        EXPECT_EQ(tile(c.at), 0x2180 + 0x42);
    }
}

TEST_F(TextPrinterTest, ColourClearAndPauseCodesAddNoCharacterWait) {
    // Colour 7 (0x1C00), 'A', pause 9, colour 0xFF (still 0x1C00: three bits),
    // clear, colour 2, 'C'.
    put_script(0x0040, {0xF8, 0x07, 0x41, 0xFC, 0x09, 0xF8, 0xFF, 0xFB, 0xF8, 0x02, 0x43, 0xFF});
    EXPECT_EQ(run_script(), (std::vector<int>{5, 5, 9, 5}));
    EXPECT_EQ(tile(0x0000), 0x21BF | 0x1C00) << "the clear fills with the attribute of its time";
    EXPECT_EQ(tile(0x07FE), 0x21BF | 0x1C00);
    EXPECT_EQ(tile(0x0040), 0x21BF | 0x1C00) << "the clear overwrote the first character";
    EXPECT_EQ(tile(0x0042), (0x2180 + 0x43) | 0x0800) << "the cursor stays where it was through the clear";
    EXPECT_EQ(cells::w(kPrinterAttribute), 0x0800);
    EXPECT_EQ(cells::b(kMapBufferGo), 3) << "each character and the clear count an update";
}

TEST_F(TextPrinterTest, TheScriptNumberIsDoubledInEightBits) {
    // Script 0x83: the offset word at $AA50 + 6, as script 3's.
    rom_word(kPrinterBank, kPrinterScripts + 6, 0x0040);
    EXPECT_EQ(text_printer_begin(0x83).x, 0x0040);
    cells::set_w(kPrinterAttribute, 0x1C00);
    text_printer_begin(3);
    EXPECT_EQ(cells::w(kPrinterAttribute), 0) << "the attribute starts at 0";
}

// The cursor comes from the script: every write stays inside the buffer.
TEST_F(TextPrinterTest, MarksOfRowZeroAndCursorsPastTheBufferWrapIntoIt) {
    rom_byte(kPrinterGlyphBank, kPrinterGlyphs + 0x40, 0x33);
    *wram7f(kMapBuffer - 64) = 0x5A;
    // A marked character at row 0 column 1, then one at 0x0904 (past the
    // buffer's 0x800 bytes), then one at the odd offset 0x07FF.
    put_script(0x0002, {0xC0, 0xFA, 0x04, 0x09, 0x41, 0xFA, 0xFF, 0x07, 0x42, 0xFF});
    run_script();
    EXPECT_EQ(tile(0x0002), 0x2180 + 0x33);
    EXPECT_EQ(tile(0x07C2), 0x21B9) << "the mark of row 0 lands in the buffer's last row";
    EXPECT_EQ(*wram7f(kMapBuffer - 64), 0x5A) << "nothing before the buffer";
    EXPECT_EQ(tile(0x0104), 0x2180 + 0x41);
    EXPECT_EQ(*wram7f(kMapBuffer + 0x7FF), 0xC2) << "an odd cursor's low byte at the end";
    EXPECT_EQ(*wram7f(kMapBuffer + 0x000), 0x21) << "and its high byte at the start";
    EXPECT_EQ(*wram7f(kMapBuffer + kMapBufferBytes), 0) << "nothing after the buffer";
    EXPECT_EQ(*wram7f(kMapBuffer + 0x07BF), 0) << "the odd cursor's mark wraps too";
}

TEST_F(TextPrinterTest, AScriptOfCodesWithoutWaitsGoesOnInTheNextFrame) {
    // 300 colour changes, then 'A': the first 256 codes in one frame.
    rom_word(kPrinterBank, kPrinterScripts + 6, kScriptAt);
    rom_word(kPrinterBank, kPrinterBase + kScriptAt, 0x0000);
    uint32_t a = kPrinterBase + kScriptAt + 2;
    for (int i = 0; i < 300; ++i) {
        rom_byte(kPrinterBank, a++, 0xF8);
        rom_byte(kPrinterBank, a++, 0x01);
    }
    rom_bytes(kPrinterBank, a, {0x41, 0xFF});
    EXPECT_EQ(run_script(), (std::vector<int>{5, 1, 5}));
    EXPECT_EQ(tile(0x0000), (0x2180 + 0x41) | 0x0400);
}

TEST_F(TextPrinterTest, ABankOfNothingButMovesNeverHoldsTheFrame) {
    // A bank of nothing but 0xFE 0xFE ... wraps round for ever: each step ends.
    for (uint32_t a = 0; a < 0x10000; ++a) *rom_ptr(kPrinterBank, a) = 0xFE;
    TextPrinter p = text_printer_begin(0);
    for (int i = 0; i < 600; ++i) ASSERT_FALSE(text_printer_step(p).end);
}

// Task entry 24 with script 3 in slot 6: characters every five frames, the
// picture in video memory after the first wait, the slot free at the end.
void printer_arm() {
    put_script(0x0000, {0x41, 0x42, 0xFF});
    system_task_start(24, 3, 144);
}

TEST_F(TaskRunTest, ThePrinterTaskTypesEveryFiveFramesLoadsItsPictureAndEnds) {
    static std::vector<std::string> seen;
    seen.clear();
    printer_picture_loaded = 0;
    test_program().arm = printer_arm;
    test_program().frame_work = [] {
        seen.push_back(std::to_string(tile(0)) + "," + std::to_string(tile(2)) + "," +
                       std::to_string(*system_task_slot(6)));
    };
    run(18);
    ASSERT_EQ(seen.size(), 18u);
    const std::string a = std::to_string(0x2180 + 0x41), b = std::to_string(0x2180 + 0x42);
    // Frame of the first character, of the second, of the end (slot free).
    size_t first = 0, second = 0, freed = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (first == 0 && seen[i].rfind(a + ",0,", 0) == 0) first = i + 1;
        if (second == 0 && seen[i].rfind(a + "," + b + ",", 0) == 0) second = i + 1;
        if (freed == 0 && second != 0 && seen[i] == a + "," + b + ",0") freed = i + 1;
    }
    ASSERT_NE(first, 0u);
    EXPECT_EQ(second - first, 5u);
    EXPECT_EQ(freed - second, 5u) << "the end code comes after the second character's wait";
    EXPECT_EQ(printer_picture_loaded, 1);
    std::vector<uint16_t> texels(8 * 8);
    const PsxRect r{640, 360, 8, 8};
    psx_vram_store_image(&r, texels.data());
    EXPECT_EQ(texels[0], 0x1111) << "the picture's top edge (colour 1, four texels a word)";
    printer_picture_loaded = 0;
}

}  // namespace
}  // namespace morevant::test
