// The stage lists of our stage files: each stage's spawn list with its chunk
// table, its event list and its hint map, read from "STAGE%d/S_STAGE%d.BIN"
// when the stage loads and checked whole before anything uses them.
//
// The file (all little-endian):
//   "M2SL", u16 version 1, u16 0
//   u16 n, then n spawn records of 10 bytes, the last the end mark (x 0xFFFF)
//   u16 c, then c chunk entries: the record index where each 256 pixels of
//          scroll x start (chunk k covers map x from 256 k)
//   u16 e, then e bytes of event records (6 bytes each, and the extension
//          bytes of the cursor events), the last the end mark (trigger 0xFFFF)
//   u16 h, then h columns of 24 hint cells (a byte each)
// and nothing after. A file without the header is not one of ours: it gives
// no lists (and one line on standard error). One of ours is refused whole
// when a count runs past the file, the spawn records are not sorted by map x
// or name a spawner that is not one of the game's, a chunk entry lies past
// the list or after the first record its stretch needs (or the entries go
// backwards), an event record names no event routine or its extension runs
// past the list, an end mark is missing, or bytes follow the hint map.
#pragma once
#include <cstdint>
#include <string>

namespace mira2 {

constexpr uint32_t kSpawnRecordBytes = 10;
constexpr uint32_t kEventRecordBytes = 6;
constexpr uint16_t kListEnd = 0xFFFF;
constexpr int kHintRows = 24;
constexpr uint16_t kStageListsVersion = 1;
// Stage files 1-8 (stage index 0-6 is file index + 1; 8 the title data).
constexpr int kStageFiles = 8;
constexpr uint32_t kStageListsBytes = 16384;  // the most one stage's lists may take
constexpr uint32_t kMaxChunks = 256;          // 256 pixels each: the whole 16-bit map x

// The spawn table's second byte (object_area.h): bit 0 the record is done.
constexpr uint8_t kSpawnFinished = 0x01;

// Spawn record fields.
constexpr uint8_t kSpawnAnywhere = 0x80;      // flag bit 7: may appear anywhere in range
constexpr uint8_t kSpawnPlayerMask = 0x03;    // flag bits 0-1: the player condition

struct SpawnList {
    const uint8_t* records = nullptr;  // 10 bytes each, the end mark last
    uint32_t count = 0;                // records with the end mark
    const uint16_t* chunks = nullptr;  // record index of each 256 pixels of scroll x
    uint32_t chunk_count = 0;
};

struct EventList {
    const uint8_t* bytes = nullptr;  // records from the first, the end mark last
    uint32_t size = 0;
};

struct HintMap {
    const uint8_t* cells = nullptr;  // column c, row r at c * 24 + r
    uint32_t columns = 0;
};

struct StageLists {
    SpawnList spawns;
    EventList events;
    HintMap hints;
    uint16_t chunk_table[kMaxChunks];
    uint8_t data[kStageListsBytes];  // the records, events and hint cells the lists point into
};

// Little-endian fields of the lists.
inline uint16_t list_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t list_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<uint32_t>(p[3]) << 24;
}

// Checks a stage file's bytes whole and, when they hold good lists, copies
// them into `out`; null then, else what is wrong (out is left empty).
const char* stage_lists_parse(const uint8_t* bytes, uint32_t size, StageLists& out);

// The extension bytes behind an event record that names `event` (0 for an
// event that reads none).
uint32_t event_extension_bytes(uint32_t event);

// Stage file n's lists as its last load left them (file 1-8), empty when the
// file was missing, not ours or refused; null for n outside 1-8.
const StageLists* stage_lists(int file);

// The stage load's step: the lists of file n from the bytes it read from
// `path`; a file that is not ours or is refused is named on standard error.
void stage_lists_take(int file, const uint8_t* bytes, uint32_t size, const std::string& path);

// Every file's lists empty again (a test's start and end).
void stage_lists_forget();

// The stage set-up's step: spawn_list_index and event_cursor from the lists
// of stage index `stage` (file stage + 1); nothing to spawn or run for a
// stage past the files.
void stage_lists_select(int stage);

// The lists the world frame walks from now on (the opening's, or a test's).
void stage_lists_use(const SpawnList* spawns, const EventList* events);

}  // namespace mira2
