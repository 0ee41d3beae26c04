// The text draw: an entry's strings written into bank $7F in word and byte
// form, X not read, D and P kept; entry 0's font copy; entries past the
// table, empty entries, strings past the bank's end and records without an
// end; our entries on our program image.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/data/writer/text_entries.h"
#include "games/morevant/program/stage/text_draw.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

using cells::b;

static_assert(writer::kTextTable == kTextEntryTable && writer::kTextTableEntries == kTextEntries &&
              writer::kTextByteForm == kTextBytes && writer::kTextEnd == kTextRecordEnd);

constexpr uint32_t kTable = 0x8C00;   // ROM bank 00
constexpr uint32_t kRecords = 0xA000; // ROM bank 00, the test's records
constexpr uint8_t kUnwritten = 0x5A;

class TextDrawTest : public RuntimeTest {
protected:
    // Bank $7F's first 8 KB, the map buffer and the bank's last 256 bytes.
    static void fill_bank() {
        for (uint32_t a = 0; a < 0x10000; ++a) *wram7f(a) = kUnwritten;
    }
    static void draw(uint16_t entry, uint16_t x = 0) {
        *reg_x.w = x;
        *reg_y.w = entry;
        xr_text_draw();
    }
    static uint16_t word_at(uint32_t a) { return rd16(wram7f(a)); }
    // Every byte of bank $7F but those listed still unwritten.
    static void expect_only(const std::vector<uint32_t>& written, const char* what) {
        std::vector<bool> mine(0x10000, false);
        for (uint32_t a : written) mine[a] = true;
        for (uint32_t a = 0; a < 0x10000; ++a)
            if (!mine[a]) { ASSERT_EQ(*wram7f(a), kUnwritten) << what << ": $7F:" << std::hex << a; }
    }
};

TEST_F(TextDrawTest, AnEntryWritesItsStringsInWordOrByteFormWhereverXStands) {
    // Entry 5: word form, base 0x2180: "AB" at $7F:9244, "C" at $7F:97FE.
    // Entry 9: byte form, base 0x10: "XY" at $7F:0020.
    rom_word(0, kTable + 2 * 5, kRecords);
    rom_bytes(0, kRecords, {0x00, 0x80, 0x21, 0x44, 0x92, 'A', 'B', 0, 0xFE, 0x97, 'C', 0, 0xFF, 0xFF, 0x00, 0x91, 'Z', 0});
    rom_word(0, kTable + 2 * 9, kRecords + 0x40);
    rom_bytes(0, kRecords + 0x40, {0x02, 0x10, 0x00, 0x20, 0x00, 'X', 'Y', 0, 0xFF, 0xFF});
    struct Case {
        uint16_t entry, x;
        std::vector<std::pair<uint32_t, uint16_t>> words;  // address, word
        std::vector<std::pair<uint32_t, uint8_t>> bytes;
    } const cases[] = {
        {5, 0, {{0x9244, 0x2180 + 'A'}, {0x9246, 0x2180 + 'B'}, {0x97FE, 0x2180 + 'C'}}, {}},
        {5, 91, {{0x9244, 0x2180 + 'A'}, {0x9246, 0x2180 + 'B'}, {0x97FE, 0x2180 + 'C'}}, {}},
        {9, 0, {}, {{0x0020, 0x10 + 'X'}, {0x0021, 0x10 + 'Y'}}},
        {9, 238, {}, {{0x0020, 0x10 + 'X'}, {0x0021, 0x10 + 'Y'}}},
    };
    for (const Case& c : cases) {
        const std::string what = "entry " + std::to_string(c.entry) + " x " + std::to_string(c.x);
        fill_bank();
        b(0x0323) = 0;
        *reg_d = 0x1234;
        *reg_p = 0x31;
        draw(c.entry, c.x);
        std::vector<uint32_t> written;
        for (const auto& [a, v] : c.words) {
            EXPECT_EQ(word_at(a), v) << what;
            written.insert(written.end(), {a, a + 1});
        }
        for (const auto& [a, v] : c.bytes) {
            EXPECT_EQ(*wram7f(a), v) << what;
            written.push_back(a);
        }
        expect_only(written, what.c_str());
        EXPECT_EQ(*reg_d, 0x1234) << what;
        EXPECT_EQ(*reg_p, 0x31) << what;
        EXPECT_EQ(b(0x0323), 0) << what << ": the caller's upload moves it, not the draw";
    }
}

TEST_F(TextDrawTest, EntryZeroCopiesTheFontBeforeItsStrings) {
    for (uint32_t i = 0; i < 0x2000; ++i) rom_byte(5, 0x8000 + i, static_cast<uint8_t>(i * 7 + 1));
    rom_word(0, kTable, kRecords);
    rom_bytes(0, kRecords, {0x02, 0x00, 0x00, 0x10, 0x00, 'Q', 0, 0xFF, 0xFF});
    fill_bank();
    draw(0);
    for (uint32_t i = 0; i < 0x2000; ++i)
        if (i != 0x10) { ASSERT_EQ(*wram7f(i), static_cast<uint8_t>(i * 7 + 1)) << "font byte " << i; }
    EXPECT_EQ(*wram7f(0x10), 'Q') << "the string over the font";
    EXPECT_EQ(*wram7f(0x2000), kUnwritten) << "8 KB and no more";
    // Another entry copies no font.
    fill_bank();
    rom_word(0, kTable + 2, kRecords);
    draw(1);
    EXPECT_EQ(*wram7f(0), kUnwritten);
}

TEST_F(TextDrawTest, BadEntriesDrawNothingOutsideTheirPlaces) {
    struct Case {
        const char* what;
        uint16_t entry;
        std::vector<uint8_t> record;  // at kRecords; empty: the table word is 0
        std::vector<uint32_t> written;
    } const cases[] = {
        {"the entry just past the table", 320, {0x00, 0x00, 0x00, 0x00, 0x10, 'A', 0, 0xFF, 0xFF}, {}},
        {"an entry far past the table", 0xFFFF, {0x00, 0x00, 0x00, 0x00, 0x10, 'A', 0, 0xFF, 0xFF}, {}},
        {"an entry without a record", 3, {}, {}},
        {"a record without strings", 3, {0x00, 0x80, 0x21, 0xFF, 0xFF, 0x00, 0x10, 'A', 0}, {}},
        {"a word string from the bank's last word", 3, {0x00, 0x80, 0x21, 0xFE, 0xFF, 'A', 'B', 0, 0xFF, 0xFF},
         {0xFFFE, 0xFFFF}},
        {"a byte string from the bank's last byte", 3, {0x02, 0x00, 0x00, 0xFE, 0xFF, 'A', 'B', 'C', 0, 0xFF, 0xFF},
         {0xFFFE, 0xFFFF}},
        {"a record without its end", 3, {0x00, 0x80, 0x21}, {}},
    };
    for (const Case& c : cases) {
        fresh();
        const bool no_end = c.record.size() == 3;
        // The record without its end stands one byte on, so that one-string
        // runs (0x0101: "A") fill the bank's rest up to its last byte exactly.
        const uint32_t record = no_end ? kRecords + 1 : kRecords;
        if (!c.record.empty()) {
            const uint32_t slot = c.entry < 320 ? kTable + 2u * c.entry : kTable + 2u * 320;
            rom_word(0, slot, record);
            if (c.entry == 0xFFFF)  // where a reader of the word table would land
                rom_word(0, (kTable + 2u * c.entry) & 0xFFFF, record);
            for (size_t i = 0; i < c.record.size(); ++i)
                rom_byte(0, record + static_cast<uint32_t>(i), c.record[i]);
            if (no_end)
                for (uint32_t a = record + 3; a + 3 <= 0xFFFF; a += 4) rom_bytes(0, a, {0x01, 0x01, 'A', 0});
        }
        fill_bank();
        draw(c.entry);
        std::vector<uint32_t> written = c.written;
        if (no_end) {
            EXPECT_EQ(word_at(0x0101), 0x2180 + 'A') << c.what;
            written.insert(written.end(), {0x0101, 0x0102});
        }
        expect_only(written, c.what);
    }
}

// Our entries: every entry the screens draw has its words (the callers'
// entries: the title's, the logo's, the stage title's and the stages' names,
// the time-up and game-over screens', the continue screen's, the opening's,
// the demo's, the final roll's, the ending's).
class OurTextEntriesTest : public OurStageTest {};

TEST_F(OurTextEntriesTest, EveryEntryTheScreensDrawWritesItsWords) {
    std::vector<uint16_t> entries = {7, 70, 77, 112, 126, 133, 147, 154, 168, 175, 224, 245, 252, 259, 266, 280, 287,
                                     294, 308};
    for (uint8_t s = 0; s < 10; ++s)
        for (uint32_t k = 0; k < 3; ++k) {
            const uint8_t e = cells::rom_b(0, 0xB576 + 4 * s + k);
            if (e != 0) entries.push_back(e);
        }
    for (uint16_t e : entries) {
        for (uint32_t a = 0; a < 0x10000; ++a) *wram7f(a) = 0;
        *reg_y.w = e;
        xr_text_draw();
        uint32_t cells_written = 0;
        for (uint32_t a = 0; a < 0x10000; ++a) cells_written += *wram7f(a) != 0 ? 1 : 0;
        EXPECT_GT(cells_written, 0u) << "entry " << e;
    }
}

TEST_F(OurTextEntriesTest, TheScreensWordsStandWhereTheirScreensShowThem) {
    // Map buffer places (row, column) of our words in the printer's font; the
    // demo's in byte form at $7F:0000 (32 a row), as the zoom screen's mode-7
    // characters of its letters (A-Z 1-26).
    struct Case {
        uint16_t entry;
        uint32_t address;
        std::string text;
        bool bytes;
    } const cases[] = {
        {175, 0x9000 + 64 * 20 + 2 * 12, "MOREVANT", false},
        {70, 0x9000 + 64 * 6 + 2 * 12, "MISSION", false},
        {77, 0x9000 + 64 * 18 + 2 * 12, "PLAYER 1", false},
        {147, 0x9000 + 64 * 10 + 2 * 12, "CONTINUE", false},
        {154, 0x9000 + 64 * 16 + 2 * 12, "NO", false},
        {0x50, 0x9000 + 64 * 12 + 2 * 12, "AREA 1", false},
        {0x7E, 0x9000 + 64 * 12 + 2 * 12, "AREA 5", false},
        {252, 0x9000 + 64 * 12 + 2 * 8, "THE STORY BEGINS", false},
        {259, 32 * 15 + 12, "MOREVANT", true},
    };
    for (const Case& c : cases) {
        *reg_y.w = c.entry;
        xr_text_draw();
        for (size_t i = 0; i < c.text.size(); ++i) {
            const uint8_t ch = static_cast<uint8_t>(c.text[i]);
            if (c.bytes)
                EXPECT_EQ(*wram7f(c.address + static_cast<uint32_t>(i)), ch - 'A' + 1) << c.entry << " " << i;
            else
                EXPECT_EQ(rd16(wram7f(c.address + 2 * static_cast<uint32_t>(i))), 0x2180 + ch) << c.entry << " " << i;
        }
    }
}

}  // namespace
}  // namespace morevant::test
