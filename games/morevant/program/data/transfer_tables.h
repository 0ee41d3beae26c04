// The translated program's transfer tables among the port's start-up tables
// (port/files/startup_tables.h's transfer descriptor tables): the VRAM upload
// table, the two byte-pixel records, the unpack table and the ten stages'
// block lists, each at its fixed place in the 1 KB block. Their sources are
// long pointers (address low, address high, host bank) that
// init_constant_tables makes from the console addresses of the template below
// at run time; the readers reach a table's bytes only inside that table (a
// record past a table's end reads 0).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant {

// VRAM upload table: 48 records of 7 bytes (source long pointer, VRAM word
// address, word count).
constexpr uint32_t kVramUploadTableAt = 0;
constexpr uint32_t kVramUploadRecords = 48;
constexpr uint32_t kVramUploadRecordBytes = 7;
constexpr uint32_t kVramUploadTableBytes = kVramUploadRecords * kVramUploadRecordBytes;
// Byte-pixel records: 2 of 8 bytes (source long pointer, VRAM byte address,
// a byte not read, tile count (0: 256), palette-table base).
constexpr uint32_t kPixelRecordsAt = kVramUploadTableAt + kVramUploadTableBytes;
constexpr uint32_t kPixelRecordBytes = 8;
constexpr uint32_t kPixelRecordsBytes = 2 * kPixelRecordBytes;
// Unpack table: 55 entries of 7 bytes (destination in bank $7F, source long
// pointer, length in bytes).
constexpr uint32_t kUnpackTableAt = kPixelRecordsAt + kPixelRecordsBytes;
constexpr uint32_t kUnpackEntries = 55;
constexpr uint32_t kUnpackEntryBytes = 7;
constexpr uint32_t kUnpackTableBytes = kUnpackEntries * kUnpackEntryBytes;
// Stage block lists: for stages 0-9 a 3-byte header (block count, first
// destination, a byte not read) and 5-byte records (source long pointer,
// length), one list after the other.
constexpr uint32_t kStageBlockListsAt = kUnpackTableAt + kUnpackTableBytes;
constexpr int kStageBlockLists = 10;
constexpr uint32_t kStageBlockHeaderBytes = 3;
constexpr uint32_t kStageBlockRecordBytes = 5;

// The template in console form and the offsets of its console addresses
// (what program_startup_data hands init_constant_tables).
struct TransferTablesTemplate {
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> relocations;
};
const TransferTablesTemplate& transfer_tables_template();

// The console long address (bank << 16 | address) that the paged rule maps to
// EmuMemory offset `offset` (0x110000-0x1FFFFF, banks 0x00-0x1D): the template's form of the
// sources given by their place in the emulated memory.
constexpr uint32_t console_address_of_offset(uint32_t offset) {
    return ((offset - 0x110000) >> 15) << 16 | 0x8000 | (offset & 0x7FFF);
}

// The `width` bytes at `offset` of the table that begins at `table_at` and is
// `table_bytes` long, inside the built tables; null when they do not all lie
// in that table.
const uint8_t* transfer_table_bytes(uint32_t table_at, uint32_t table_bytes, uint32_t offset, uint32_t width);
// A little-endian word and a byte of a table (0 past its end).
uint16_t transfer_table_word(uint32_t table_at, uint32_t table_bytes, uint32_t offset);
uint8_t transfer_table_byte(uint32_t table_at, uint32_t table_bytes, uint32_t offset);

// Stage s's block list: its offset in the built tables and its length in
// bytes (0 for a stage past 9).
uint32_t stage_block_list_at(uint32_t stage);
uint32_t stage_block_list_bytes(uint32_t stage);

}  // namespace morevant
