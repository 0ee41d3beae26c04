// The immediate text and tile writers and the text-layer writers: where the
// cells of a text land (columns 128 bytes apart, rows 4), the codes of each
// form (character - 0x4000 + D4, 1x2 and 2x2 blocks), new lines, blank runs,
// erasing, the registers kept, the rectangle fills, and the number, 2x2 and
// block writers; the typewriter typing a script to its end mark.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/text_writers.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/video_fixture.h"

namespace tallowmere {
namespace {

using tallowmere_test::VideoTest;
using TextWriters = VideoTest;

constexpr uint32_t kPlane0 = 0x28000, kPlane1 = 0x2A000;  // image offsets of A5+0x20000 / A5+0x22000
constexpr uint32_t kRecord = 0x1000;                      // where the tests put their records

struct CellValue {
    uint16_t code, attribute;
    bool operator==(const CellValue&) const = default;
};
CellValue cell(uint32_t plane, int column, int row) {
    CellValue v;
    std::memcpy(&v.code, image_ptr(plane + 128 * column + 4 * row), 2);
    std::memcpy(&v.attribute, image_ptr(plane + 128 * column + 4 * row + 2), 2);
    return v;
}
// How a cell shows in a failed expectation.
void PrintTo(const CellValue& v, std::ostream* os) { *os << std::hex << v.code << "/" << v.attribute; }

// A record: column, row, attribute, then bytes (or words) of text.
void record_bytes(uint8_t column, uint8_t row, uint16_t attribute, const std::vector<uint8_t>& text) {
    uint8_t* p = image_ptr(kRecord);
    p[0] = column, p[1] = row;
    std::memcpy(p + 2, &attribute, 2);
    std::memcpy(p + 4, text.data(), text.size());
    M68kRegs.A4 = image_address(kRecord);
}
void record_words(uint8_t column, uint8_t row, uint16_t attribute, const std::vector<uint16_t>& text) {
    uint8_t* p = image_ptr(kRecord);
    p[0] = column, p[1] = row;
    std::memcpy(p + 2, &attribute, 2);
    std::memcpy(p + 4, text.data(), 2 * text.size());
    M68kRegs.A4 = image_address(kRecord);
}

TEST_F(TextWriters, ByteTextsLandByColumnAndRowWithNewLines) {
    record_bytes(2, 3, 0x0107, {'A', 'B', 47, 'C', 64});
    text_draw();
    EXPECT_EQ(cell(kPlane1, 2, 3), (CellValue{0xC041, 0x0107}));
    EXPECT_EQ(cell(kPlane1, 3, 3), (CellValue{0xC042, 0x0107}));
    EXPECT_EQ(cell(kPlane1, 2, 4), (CellValue{0xC043, 0x0107}));
    EXPECT_EQ(cell(kPlane1, 4, 3), (CellValue{0, 0}));
    EXPECT_EQ(M68kRegs.A4, image_address(kRecord + 4 + 5));  // behind the end mark

    // The same text in the font's second half on plane 0, then erased.
    record_bytes(2, 3, 0x0107, {'A', 'B', 47, 'C', 64});
    text_draw_b();
    EXPECT_EQ(cell(kPlane0, 3, 3), (CellValue{0xC042, 0x0107}));
    record_bytes(2, 3, 0x0107, {'A', 'B', 47, 'C', 64});
    text_erase_hi();
    EXPECT_EQ(cell(kPlane1, 3, 3), (CellValue{0xC020 + 128, 0}));
    EXPECT_EQ(cell(kPlane1, 2, 4), (CellValue{0xC020 + 128, 0}));
}

TEST_F(TextWriters, AnEndMarkAloneWritesNothingAndKeepsTheRegisters) {
    record_bytes(5, 5, 3, {64});
    M68kRegs.D0 = 11, M68kRegs.D1 = 12, M68kRegs.D2 = 13, M68kRegs.D3 = 14, M68kRegs.D4 = 15;
    M68kRegs.A1 = 0x1234, M68kRegs.A2 = 0x5678;
    text_draw_hi();
    EXPECT_EQ(cell(kPlane1, 5, 5), (CellValue{0, 0}));
    EXPECT_EQ(M68kRegs.D0, 11);
    EXPECT_EQ(M68kRegs.D4, 15);
    EXPECT_EQ(M68kRegs.A1, 0x1234u);
    EXPECT_EQ(M68kRegs.A2, 0x5678u);
    EXPECT_EQ(M68kRegs.A4, image_address(kRecord + 5));
}

TEST_F(TextWriters, BlankRunsCountTheirCells) {
    struct Case {
        const char* name;
        bool words;
        uint16_t count;
        int blanks;
    };
    const Case cases[] = {
        {"bytes, 3", false, 3, 3},
        // The count less one taken as a byte: 0 writes 256 blanks. From
        // column 0 they run past plane 1's 64 columns, which the writer does
        // not write (plane 0 and the scroll maps behind it stay).
        {"bytes, 0", false, 0, 256},
        {"words, 4", true, 4, 4},
        {"words, 0", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(image_ptr(kPlane0), 0, 0x8000 + 0x4000);
        uint16_t mark = 0x7777;
        std::memcpy(image_ptr(0x2C000), &mark, 2);  // scroll 2's map
        if (c.words) {
            record_words(0, 0, 9, {0xFFFF, c.count, 0x4041, 0x4040});
            words_draw();
        } else {
            record_bytes(0, 0, 9, {0xFF, static_cast<uint8_t>(c.count), 'A', 64});
            text_draw();
        }
        const int written = std::min(c.blanks, 64);
        for (int col = 0; col < written; ++col) ASSERT_EQ(cell(kPlane1, col, 0), (CellValue{0xC020, 0})) << col;
        if (c.blanks < 64) {
            EXPECT_EQ(cell(kPlane1, c.blanks, 0), (CellValue{static_cast<uint16_t>(c.words ? 0x0041 : 0xC041), 9}));
        }
        EXPECT_EQ(cell(kPlane0, 0, 0), (CellValue{0, 0}));
        uint16_t after;
        std::memcpy(&after, image_ptr(0x2C000), 2);
        EXPECT_EQ(after, 0x7777);
    }
}

TEST_F(TextWriters, WordFormsWriteTheirBlocks) {
    // 1x2: t and t + 16 below; 2x2: t, t + 16 and t + 1, t + 17 beside.
    record_words(1, 2, 6, {0x4100, 0x4102, 0x2F2F, 0x4104, 0x4040});
    words1x2_draw();
    EXPECT_EQ(cell(kPlane1, 1, 2), (CellValue{0x0100, 6}));
    EXPECT_EQ(cell(kPlane1, 1, 3), (CellValue{0x0110, 6}));
    EXPECT_EQ(cell(kPlane1, 2, 2), (CellValue{0x0102, 6}));
    EXPECT_EQ(cell(kPlane1, 1, 4), (CellValue{0x0104, 6}));  // a new line is two rows down

    record_words(10, 0, 2, {0x4200, 0x4202, 0x4040});
    words2x2_draw_hi();
    EXPECT_EQ(cell(kPlane1, 10, 0), (CellValue{0x0280, 2}));
    EXPECT_EQ(cell(kPlane1, 10, 1), (CellValue{0x0290, 2}));
    EXPECT_EQ(cell(kPlane1, 11, 0), (CellValue{0x0281, 2}));
    EXPECT_EQ(cell(kPlane1, 11, 1), (CellValue{0x0291, 2}));
    EXPECT_EQ(cell(kPlane1, 12, 0), (CellValue{0x0282, 2}));  // two columns on

    record_words(10, 0, 2, {0x4200, 0x4040});
    words2x2_erase();
    EXPECT_EQ(cell(kPlane1, 10, 0), (CellValue{static_cast<uint16_t>(612 - 0x4000), 0}));
    EXPECT_EQ(cell(kPlane1, 11, 1), (CellValue{static_cast<uint16_t>(612 - 0x4000 + 17), 0}));
}

TEST_F(TextWriters, TilesAtAnAddressAndRectangles) {
    // tiles_put_at: cells 64 bytes apart (layer 2's map), 0x6640 skips one.
    const uint32_t first = 0x2C000 + 64 * 3 + 4 * 2;
    uint8_t* p = image_ptr(kRecord);
    const uint32_t at = image_address(first);
    std::memcpy(p, &at, 4);
    const uint16_t words[] = {0x0010, 0x0005, 0x6640, 0x0011, 0x0006, 0x2F2F, 0x0012, 0x0007, 0x4040};
    std::memcpy(p + 4, words, sizeof words);
    M68kRegs.A4 = image_address(kRecord);
    M68kRegs.D2 = 77;
    tiles_put_at();
    EXPECT_EQ(word_at(first), 0x4810);
    EXPECT_EQ(word_at(first + 2), 0x0005);
    EXPECT_EQ(word_at(first + 64), 0);  // left unchanged
    EXPECT_EQ(word_at(first + 128), 0x4811);
    EXPECT_EQ(word_at(first + 4), 0x4812);  // the new line: one cell down from the line start
    EXPECT_EQ(M68kRegs.D2, 77);
    EXPECT_EQ(M68kRegs.A4, image_address(kRecord + 4 + sizeof words));

    // A rectangle at row 33 starts at row 1.
    const uint8_t rect[] = {4, 33, 2, 3};
    std::memcpy(image_ptr(kRecord), rect, 4);
    M68kRegs.A4 = image_address(kRecord);
    rect_fill_c0a0();
    for (int c = 4; c < 6; ++c)
        for (int r = 1; r < 4; ++r) EXPECT_EQ(cell(kPlane1, c, r), (CellValue{0xC0A0, 0}));
    EXPECT_EQ(cell(kPlane1, 4, 4), (CellValue{0, 0}));
    EXPECT_EQ(cell(kPlane1, 6, 1), (CellValue{0, 0}));
}

// The panel frame: four rows from tile 0xE00 (+16 a row), each three corner
// tiles (0-2), width - 7 middles (tile 3) and three corners (4-6); a width
// below 7 gives the corners alone; a row of 32 or more is row - 32.
TEST_F(TextWriters, PanelFramesOfFourRowsByTheirWidth) {
    struct Case {
        uint8_t row;
        int16_t width;
        int middles;
    };
    for (const Case c : {Case{3, 26, 19}, Case{35, 7, 0}, Case{3, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " width " << c.width);
        std::memset(image_ptr(kPlane1), 0, 0x2000);
        uint8_t* p = image_ptr(kRecord);
        p[0] = 12, p[1] = c.row;
        const uint16_t attribute = 0x0106;
        std::memcpy(p + 2, &attribute, 2);
        std::memcpy(p + 4, &c.width, 2);
        M68kRegs.A4 = image_address(kRecord);
        M68kRegs.D3 = 33, M68kRegs.A1 = 0x1234;
        panel_frame_draw();
        for (int r = 0; r < 4; ++r) {
            const uint16_t base = static_cast<uint16_t>(0xCE00 + 16 * r);
            std::vector<uint16_t> want = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2)};
            want.insert(want.end(), c.middles, static_cast<uint16_t>(base + 3));
            for (int k = 4; k < 7; ++k) want.push_back(static_cast<uint16_t>(base + k));
            for (size_t i = 0; i < want.size(); ++i)
                EXPECT_EQ(cell(kPlane1, 12 + static_cast<int>(i), 3 + r), (CellValue{want[i], attribute})) << r << " " << i;
            EXPECT_EQ(cell(kPlane1, 12 + static_cast<int>(want.size()), 3 + r), (CellValue{0, 0}));
            EXPECT_EQ(cell(kPlane1, 11, 3 + r), (CellValue{0, 0}));
        }
        EXPECT_EQ(cell(kPlane1, 12, 7), (CellValue{0, 0}));  // four rows only
        EXPECT_EQ(M68kRegs.D3, 33);
        EXPECT_EQ(M68kRegs.A1, 0x1234u);
        EXPECT_EQ(M68kRegs.A4, image_address(kRecord + 6));
    }
}

TEST_F(TextWriters, NumbersInCells) {
    struct Case {
        void (*writer)();
        uint16_t value;
        CellValue tens, ones;
    };
    const Case cases[] = {
        {number2_put, 7, {0xC0A0, 4}, {0xC087, 4}},  // a space, then 7
        {number2_put, 42, {0xC084, 4}, {0xC082, 4}},
        {number2_put_capped, 150, {0xC089, 0}, {0xC089, 0}},  // 99
    };
    for (const Case& c : cases) {
        M68kRegs.A1 = image_address(kPlane1);
        M68kRegs.D0 = c.value;
        c.writer();
        EXPECT_EQ(cell(kPlane1, 0, 0), c.tens) << c.value;
        EXPECT_EQ(cell(kPlane1, 1, 0), c.ones) << c.value;
        EXPECT_EQ(M68kRegs.A1, image_address(kPlane1 + 256));
    }
    // The class select's form, at A4.
    M68kRegs.A4 = image_address(kPlane1 + 4);
    M68kRegs.D0 = 5;
    number2_put_5();
    EXPECT_EQ(cell(kPlane1, 0, 1), (CellValue{0xC020, 5}));
    EXPECT_EQ(cell(kPlane1, 1, 1), (CellValue{0xC035, 5}));

    // Eight BCD digits: leading zeros blank, the last always shown.
    struct Bcd {
        uint32_t value;
        uint16_t codes[8];
    };
    const Bcd bcds[] = {
        {0x00000000, {0xC010, 0xC010, 0xC010, 0xC010, 0xC010, 0xC010, 0xC010, 0xC000}},
        {0x00120305, {0xC010, 0xC010, 0xC001, 0xC002, 0xC000, 0xC003, 0xC000, 0xC005}},
        {0x99999999, {0xC009, 0xC009, 0xC009, 0xC009, 0xC009, 0xC009, 0xC009, 0xC009}},
    };
    for (const Bcd& b : bcds) {
        M68kRegs.A1 = image_address(kPlane1 + 8);
        M68kRegs.A0 = image_address(0x3000);
        M68kRegs.D0 = static_cast<int32_t>(b.value);
        M68kRegs.D1 = 3;
        bcd8_put();
        for (int i = 0; i < 8; ++i) EXPECT_EQ(cell(kPlane1, i, 2), (CellValue{b.codes[i], 3})) << std::hex << b.value;
        EXPECT_EQ(m68k_read_b(image_address(0x3000 + 76)), b.value != 0 ? 1 : 0);
    }
}

TEST_F(TextWriters, LargeCharactersAndBlocks) {
    // Character 17 ('R' of the large font) at position 3 of the row.
    M68kRegs.A4 = image_address(kPlane1 + 4 * 5);
    M68kRegs.D0 = 17, M68kRegs.D1 = 3, M68kRegs.D2 = 8;
    char2x2_put();
    const uint16_t t = 0xC000 + 3492;
    EXPECT_EQ(cell(kPlane1, 6, 5), (CellValue{t, 8}));
    EXPECT_EQ(cell(kPlane1, 6, 6), (CellValue{static_cast<uint16_t>(t + 16), 8}));
    EXPECT_EQ(cell(kPlane1, 7, 5), (CellValue{static_cast<uint16_t>(t + 1), 8}));
    EXPECT_EQ(cell(kPlane1, 7, 6), (CellValue{static_cast<uint16_t>(t + 17), 8}));
    // A code past the table's 34 shows the blank tile, never a read past it.
    M68kRegs.D0 = 200;
    char2x2_code();
    EXPECT_EQ(m68k_low_w(M68kRegs.D0), 612);

    M68kRegs.A1 = image_address(kPlane1 + 128 * 20);
    M68kRegs.D0 = 0x100, M68kRegs.D1 = 1, M68kRegs.D4 = 9;
    block3x4_put();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(cell(kPlane1, 20 + c, r), (CellValue{static_cast<uint16_t>(0xC100 + c + 16 * r),
                                                           static_cast<uint16_t>(c == 3 && r == 2 ? 9 : 1)}));
    M68kRegs.A1 = image_address(kPlane1 + 128 * 30);
    M68kRegs.D0 = 0x40;
    block3x2_put();
    EXPECT_EQ(cell(kPlane1, 30, 0), (CellValue{0xC040, 19}));
    EXPECT_EQ(cell(kPlane1, 31, 2), (CellValue{0xC040 + 1 + 32, 27}));
    EXPECT_EQ(cell(kPlane1, 32, 0), (CellValue{0, 0}));
}

// The starters on a task of the kernel, the typewriter on its own slot: with
// a delay of 0 it types one character a frame (a sleep until woken would
// never reach the end mark).
TEST_F(TextWriters, TheTypewriterTypesItsScriptToTheEndMark) {
    struct Case {
        const char* name;
        void (*starter)();
        std::vector<uint8_t> text;
        int characters;  // the characters typed, each followed by a sleep
        uint32_t plane;
        CellValue first, second, below;
    };
    // Column 4, row 2, attribute 5, delay 0.
    const Case cases[] = {
        {"bytes, second half",
         type_text_1x1_hi,
         {'H', 'I', 47, '!', 64},
         3,
         kPlane1,
         {0xC0C8, 5},
         {0xC0C9, 5},
         {0xC0A1, 5}},
        {"bytes, plane 0", type_text_1x1_b, {'H', 0xFF, 2, 'I', 64}, 2, kPlane0, {0xC048, 5}, {0xC020, 0}, {0, 0}},
        {"only the end mark", type_text_1x1, {64}, 0, kPlane1, {0, 0}, {0, 0}, {0, 0}},
    };
    const tallowmere_test::ProgramState kept;
    const console::RunResult r = tallowmere_test::run_in_task(
        [&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                std::memset(image_ptr(kPlane0), 0, 0x4000);
                std::vector<uint8_t> script = {4, 2, 5, 0, 0, 0};
                script.insert(script.end(), c.text.begin(), c.text.end());
                std::memcpy(image_ptr(kRecord), script.data(), script.size());
                M68kRegs.A4 = image_address(kRecord);
                M68kRegs.A0 = 0xABCD;
                a5_ww(kTypewriterDone, 7);
                c.starter();
                EXPECT_EQ(a5_rl(kTypewriterScript), image_address(kRecord));
                EXPECT_EQ(a5_rw(kTypewriterDone), 0);
                EXPECT_EQ(m68k_low_w(M68kRegs.D0), kTypewriterSlot);
                EXPECT_EQ(M68kRegs.A0, 0xABCDu);
                EXPECT_EQ(task_slot(kTypewriterSlot).state, kTaskNew);
                // The typewriter starts later in this pass and types a character
                // a frame; this task sees the done word the frame after its end.
                const int frames = tallowmere_test::sleep_until([] { return a5_rw(kTypewriterDone) != 0; }, 32);
                EXPECT_EQ(frames, c.characters + 1);
                EXPECT_EQ(a5_rw(kTypewriterDone), 1);
                EXPECT_EQ(task_slot(kTypewriterSlot).state, kTaskFree);
                EXPECT_EQ(cell(c.plane, 4, 2), c.first);
                EXPECT_EQ(cell(c.plane, 5, 2), c.second);
                EXPECT_EQ(cell(c.plane, 4, 3), c.below);
            }
        },
        40);
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
}

}  // namespace
}  // namespace tallowmere
