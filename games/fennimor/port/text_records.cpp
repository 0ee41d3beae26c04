/*
 * Turns text entries into sprite records for the current frame and lays out the program's text
 * records in Z80 memory. draw_text_entry appends at text_record_count, so several calls add up
 * until build_display empties the list. text_records_install has to complete the first set of
 * records before it copies them to the second.
 */
#include "games/fennimor/port/text_records.h"

#include <cstring>

#include "games/fennimor/data/graphics_sheets.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/rom_services.h"
#include "games/fennimor/program/z80_machine.h"
#include "shell/platform/psx/vram.h"

namespace fennimor {

FenGsSprite text_records[kTextRecords] = {};
int text_record_count = 0;

namespace {

constexpr uint8_t kEndMark = '@';
constexpr uint8_t kColourMark = '%';
constexpr int kEntryText = 6;
constexpr uint16_t kSecondTable = 0x9800;
constexpr uint16_t kSecondRecords = 0x9900;
constexpr int kRecordsCopied = 8;
constexpr uint8_t kSecondColours[kRecordsCopied] = {0, 6, 6, 0, 0, 0, 0, 0};

// The mask turns ASCII digits into their values: "128" is 0x31 0x32 0x38 and gives 100 + 20 + 8.
int three_digits(const uint8_t* p) { return 100 * (p[0] & 15) + 10 * (p[1] & 15) + (p[2] & 15); }

}  // namespace

void draw_text_entry(int colour, const uint8_t* entry) {
    int x = three_digits(entry);
    const int y = three_digits(entry + 3);
    const uint16_t font_page = psx_tpage_id(0, 0, kSheetPlaces[kSheetFont].x, kSheetPlaces[kSheetFont].y);
    for (const uint8_t* p = entry + kEntryText; *p != kEndMark && text_record_count < kTextRecords; ++p) {
        const uint8_t b = *p;
        if (b == kColourMark) {
            // Stepping over the end mark here would send the loop on past the entry.
            if (p[1] == kEndMark) break;  // an entry ending in a lone mark
            colour = *++p & 15;
            continue;
        }
        if (b != ' ') {
            FenGsSprite& r = text_records[text_record_count++];
            r = {};
            r.gs.x = static_cast<int16_t>(x + origin_x);
            r.gs.y = static_cast<int16_t>(y + origin_y);
            r.gs.w = r.gs.h = 8;
            r.gs.tpage = font_page;
            // The low four bits pick the column and the high four the row of 8 x 8 cells: 'A'
            // (0x41) lies at u 8, v 32.
            r.gs.u = static_cast<uint8_t>((b & 15) * 8);
            r.gs.v = static_cast<uint8_t>((b >> 4) * 8);
            r.gs.clut_x = 32;
            r.gs.clut_y = static_cast<uint16_t>(480 + (colour & 15));
            r.gs.r = r.gs.g = r.gs.b = 128;
            r.scale_x = r.scale_y = 1;
        }
        // Spaces advance too, while a colour mark skips this step through continue and takes no
        // width.
        x += 8;
    }
}

void text_records_install() {
    port_text_records_install();
    const uint16_t record3 = kPortTextRecords + 3 * kPortTextRecordBytes;
    const uint8_t bytes3[] = {0x78, 0x78, 0x78, ' ', ' ', kTextEnd};
    std::memcpy(&Z80Memory.bytes[record3], bytes3, sizeof bytes3);
    // The 128 pointers fill 0x9800-0x98FF, right up to the records at 0x9900; the loop after this
    // one fills the first eight records.
    for (int k = 0; k < 128; ++k)
        Z80Memory.write16(static_cast<uint16_t>(kSecondTable + 2 * k),
                          static_cast<uint16_t>(kSecondRecords + kPortTextRecordBytes * k));
    for (int i = 0; i < kRecordsCopied; ++i) {
        const uint16_t from = static_cast<uint16_t>(kPortTextRecords + kPortTextRecordBytes * i);
        const uint16_t to = static_cast<uint16_t>(kSecondRecords + kPortTextRecordBytes * i);
        std::memcpy(&Z80Memory.bytes[to], &Z80Memory.bytes[from], kPortTextRecordBytes);
        Z80Memory[static_cast<uint16_t>(to + 2)] = kSecondColours[i];
    }
}

}  // namespace fennimor
