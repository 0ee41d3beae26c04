// The restart-vector services, the text-record printer and eraser, display
// commands 0 and 1 and the port's replacement records.
#include "games/fennimor/program/rom_services.h"

#include <cstring>

#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

// Provides table lookups and text records on the emulated registers, as the translated routines
// expect them. A display command passes through run_text_command, which swaps some record numbers,
// then z80_text_record_address, which turns the number into an address, and finally write_record,
// which fills the video cells. The port's own records are reached through a table in emulated
// memory, so port_text_records_install must run before one of them is printed.
void z80_add_hl_a() { Z80Regs.HL = static_cast<uint16_t>(Z80Regs.HL + Z80Regs.A); }

// HL is left on the entry and not on the table's start, so a caller with a second lookup must load
// it again.
void z80_table_byte() {
    z80_add_hl_a();
    Z80Regs.A = Z80Memory[Z80Regs.HL];
}

void z80_table_word() {
    // The index is doubled in 8 bits, so 0x80 and above wrap.
    Z80Regs.A = static_cast<uint8_t>(Z80Regs.A * 2);
    // An index of 0x81 has become 2 by now and reads the same word as index 1.
    z80_add_hl_a();
    Z80Regs.DE = Z80Memory.read16(Z80Regs.HL);
    Z80Regs.HL = static_cast<uint16_t>(Z80Regs.HL + 2);
}

namespace {

// Walks the record at HL: each code (or a space, when erasing) into the next
// cell, the record's attribute 0x400 above it. HL ends behind the end mark.
void write_record(bool erase) {
    uint16_t record = Z80Regs.HL;
    uint16_t cell = Z80Memory.read16(record);
    const uint8_t attribute = Z80Memory[static_cast<uint16_t>(record + 2)];
    uint16_t code_at = static_cast<uint16_t>(record + 3);
    for (int n = 0; n < kTextRecordMaxCodes; ++n) {
        const uint8_t code = Z80Memory[code_at];
        code_at = static_cast<uint16_t>(code_at + 1);
        // The position has already moved on, so HL ends behind the mark while the mark itself is
        // not drawn.
        if (code == kTextEnd) break;
        // Erasing still reads every code, because the end mark is what tells how many cells to
        // blank.
        Z80Memory[cell] = erase ? 0x20 : code;
        Z80Memory[static_cast<uint16_t>(cell + kCellAttributeOffset)] = attribute;
        cell = static_cast<uint16_t>(cell + 1);
    }
    Z80Regs.HL = code_at;
    Z80Regs.DE = cell;
    Z80Regs.C = attribute;
}

constexpr uint8_t kCreditRecord = 3;
constexpr uint8_t kCoinPromptRecord = 63;
constexpr uint8_t kNoticeRecord = 30;
constexpr uint8_t kRightsRecord = 23;
constexpr uint8_t kPortRecordFirst = 0x80;
constexpr int kPortRecordsUsed = 3;

void run_text_command(uint8_t record, bool erase) {
    if (record == kCreditRecord) return;
    if (record == kCoinPromptRecord) {
        // The new number lies above the ROM's records, so the lookup below finds it in the port's
        // table.
        record = kPortRecordFirst;
    } else if (!erase && record == kNoticeRecord) {
        record = kPortRecordFirst + 1;
    } else if (!erase && record == kRightsRecord) {
        record = kPortRecordFirst + 2;
    }
    const int address = z80_text_record_address(record);
    // Tested before the cast, which would turn -1 into the address 0xFFFF.
    if (address < 0) return;
    Z80Regs.HL = static_cast<uint16_t>(address);
    write_record(erase);
}

}  // namespace

void z80_print_record() { write_record(false); }
void z80_erase_record() { write_record(true); }

int z80_text_record_address(uint8_t record) {
    if (record < kRomTextRecordCount) {
        return Z80Memory.read16(static_cast<uint16_t>(kRomTextRecordTable + 2 * record));
    }
    if (record >= kPortRecordFirst && record < kPortRecordFirst + kPortRecordsUsed) {
        // The top bit is dropped to index the port's table: 0x82 gives word 2, four bytes in.
        return Z80Memory.read16(static_cast<uint16_t>(kPortTextTable + 2 * (record & 0x7F)));
    }
    return -1;
}

void z80_text_command(uint8_t record) { run_text_command(record, false); }
void z80_erase_text_command(uint8_t record) { run_text_command(record, true); }

namespace {

// A port record in source form; port_text_records_install lays it out in the byte format that
// write_record reads.
struct PortRecord {
    uint16_t cell;
    uint8_t attribute;
    const char* text;
};

// The coin prompt and the two notice lines of the port.
constexpr PortRecord kPortRecords[kPortRecordsUsed] = {
    {0xD207, 0x00, "PRESS START BUTTON"},
    {0xD364, 0x06, "FENNIMOR WORKS 2025-2026."},
    {0xD386, 0x06, "ALL RIGHTS RESERVED."},
};

}  // namespace

void port_text_records_install() {
    // All 128 words receive a slot address, but only the first three slots receive text; the range
    // check in z80_text_record_address keeps the others from being printed.
    for (int i = 0; i < 128; ++i) {
        Z80Memory.write16(static_cast<uint16_t>(kPortTextTable + 2 * i),
                          static_cast<uint16_t>(kPortTextRecords + kPortTextRecordBytes * i));
    }
    std::memset(&Z80Memory.bytes[kPortTextRecords], 0, 8 * kPortTextRecordBytes);
    for (int i = 0; i < kPortRecordsUsed; ++i) {
        const PortRecord& r = kPortRecords[i];
        uint16_t at = static_cast<uint16_t>(kPortTextRecords + kPortTextRecordBytes * i);
        Z80Memory.write16(at, r.cell);
        Z80Memory[static_cast<uint16_t>(at + 2)] = r.attribute;
        at = static_cast<uint16_t>(at + 3);
        // Characters are stored unchanged as tile codes, so an '@' in a text would end the record
        // early. A 32-byte slot less three header bytes and the end mark leaves 28 characters; the
        // longest text here has 25, and one above 28 would run into the next slot.
        for (const char* c = r.text; *c != '\0'; ++c) {
            Z80Memory[at] = static_cast<uint8_t>(*c);
            at = static_cast<uint16_t>(at + 1);
        }
        Z80Memory[at] = kTextEnd;
    }
}

}  // namespace fennimor
