// The port's own texts: a text-table entry becomes one glyph record of the
// font per drawn character, at the entry's place, with spaces skipped and
// colour marks taking no place, up to the 512 records of a frame; and the text
// records the translated program prints from, installed in Z80 memory.
#include <gtest/gtest.h>

#include <string>

#include "games/fennimor/data/graphics_sheets.h"
#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/text_records.h"
#include "games/fennimor/tests/program_fixture.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

class FennimorTextRecords : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        screen_origin_init();
        text_record_count = 0;
    }
    const PsxGsSprite& record(int n) const { return text_records[n].gs; }
};

TEST_F(FennimorTextRecords, AnEntryBecomesOneGlyphRecordPerCharacter) {
    draw_text_entry(14, "056128PRESS START BUTTON@");
    ASSERT_EQ(text_record_count, 16);  // the two spaces skipped
    const PsxGsSprite& first = record(0);
    EXPECT_EQ(first.x, 56 + origin_x);
    EXPECT_EQ(first.y, 128 + origin_y);
    EXPECT_EQ(first.w, 8);
    EXPECT_EQ(first.h, 8);
    EXPECT_EQ(first.u, ('P' & 15) * 8);
    EXPECT_EQ(first.v, ('P' >> 4) * 8);
    EXPECT_EQ(first.clut_x, 32);
    EXPECT_EQ(first.clut_y, 480 + 14);
    EXPECT_EQ(first.tpage, psx_tpage_id(0, 0, kSheetPlaces[kSheetFont].x, kSheetPlaces[kSheetFont].y));
    EXPECT_EQ(first.r + first.g + first.b, 3 * 128);
    EXPECT_EQ(first.attribute, 0u);
    EXPECT_EQ(record(15).x, 56 + 17 * 8 + origin_x);  // the last 'N', 17 places on
    EXPECT_EQ(record(15).u, ('N' & 15) * 8);
    EXPECT_EQ(record(5).x, 56 + 6 * 8 + origin_x);  // 'S' after the space
}

TEST_F(FennimorTextRecords, ColourMarksTakeNoPlace) {
    struct Case {
        const char* entry;
        int records;
        int second_colour;  // of the second record
    };
    const Case cases[] = {
        {"100050A%3B@", 2, 3},
        {"100050A%\x1B" "B@", 2, 11},  // the mark's low four bits
        {"100050AB@", 2, 6},
        {"100050A%@", 1, -1},  // a lone mark at the end: nothing read past the entry
        {"000000@", 0, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        draw_text_entry(6, c.entry);
        ASSERT_EQ(text_record_count, c.records) << c.entry;
        if (c.second_colour < 0) continue;
        EXPECT_EQ(record(1).x - record(0).x, 8) << c.entry;
        EXPECT_EQ(record(0).clut_y, 480 + 6) << c.entry;
        EXPECT_EQ(record(1).clut_y, 480 + c.second_colour) << c.entry;
    }
}

TEST_F(FennimorTextRecords, TheRecordsOfAFrameStopAt512) {
    struct Case {
        int in_use, after;
    };
    for (const Case& c : {Case{512, 512}, Case{510, 512}, Case{0, 5}}) {
        text_record_count = c.in_use;
        text_records[511].gs.x = 77;
        draw_text_entry(1, "000000ABCDE@");
        EXPECT_EQ(text_record_count, c.after) << c.in_use;
        if (c.in_use == 512) {
            EXPECT_EQ(text_records[511].gs.x, 77);
        }
    }
}

TEST_F(FennimorTextRecords, TheProgramsTextRecordsAreInstalledTwice) {
    text_records_install();
    for (int k = 0; k < 128; k += 37) {
        EXPECT_EQ(Z80Memory.read16(static_cast<uint16_t>(0x9000 + 2 * k)), 0x9100 + 32 * k) << k;
        EXPECT_EQ(Z80Memory.read16(static_cast<uint16_t>(0x9800 + 2 * k)), 0x9900 + 32 * k) << k;
    }
    // Record 3: three 0x78 bytes, two blanks, the end code.
    EXPECT_EQ(cells(0x9160, 6), std::string("\x78\x78\x78  @"));
    const uint8_t colours[8] = {0, 6, 6, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        const uint16_t a = static_cast<uint16_t>(0x9100 + 32 * i), b = static_cast<uint16_t>(0x9900 + 32 * i);
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(b + 2)], colours[i]) << i;
        EXPECT_EQ(Z80Memory.read16(a), Z80Memory.read16(b)) << i;
        EXPECT_EQ(cells(static_cast<uint16_t>(a + 3), 29), cells(static_cast<uint16_t>(b + 3), 29)) << i;
    }
    EXPECT_EQ(Z80Memory.read16(0x9100), 0xD207);  // the start prompt's place
    EXPECT_EQ(cells(0x9103, 19), "PRESS START BUTTON@");
}

}  // namespace
