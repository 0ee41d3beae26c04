/*
 * Turns the raw bytes of a stage file into lists the game can walk. Loading and choosing are
 * separate steps: stage_lists_take parses the bytes into the static holder of that file, and
 * stage_lists_select later points the game state at the holder's lists and rewinds the event
 * cursor. The parser empties the holder, cuts the bytes into sections, runs the spawn, chunk and
 * event checks in that order, and copies only when all have passed. A failure travels up as a
 * text, which is reported with the file's path.
 */
#include "games/mira2/objects/world/stage_lists.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/file_load.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/transports_ids.h"
#include "games/mira2/objects/segments/world_ids.h"

namespace mira2 {

namespace {

// The game state keeps pointers into these holders, so loading a file again changes the lists
// under a stage that is already selected.
StageLists file_lists[kStageFiles];

// Reads the file's sections in order, every read bounded by the file's end.
struct Reader {
    const uint8_t* p;
    uint32_t left;
    bool take(uint32_t n, const uint8_t*& out) {
        // Tested before anything moves, so a failed take leaves the reader where it was.
        if (n > left) return false;
        out = p;
        p += n;
        left -= n;
        return true;
    }
    bool count(uint16_t& n) {
        const uint8_t* q;
        if (!take(2, q)) return false;
        n = list_u16(q);
        return true;
    }
};

void lists_empty(StageLists& l) {
    l.spawns = {};
    l.events = {};
    l.hints = {};
}

const char* spawns_check(const uint8_t* records, uint32_t n) {
    if (n == 0) return "the spawn list has no end mark";
    // Stops one short of the end, because the last record must be the end mark and is tested after
    // the loop. Equal map x values are allowed.
    for (uint32_t i = 0; i + 1 < n; ++i) {
        const uint8_t* r = records + i * kSpawnRecordBytes;
        if (list_u16(r) == kListEnd) return "a spawn record lies past the end mark";
        if (i > 0 && list_u16(r) < list_u16(r - kSpawnRecordBytes)) return "the spawn records are not sorted by map x";
        if (!spawner_lookup(list_u32(r + 6))) return "a spawn record names no spawner of the game";
    }
    if (list_u16(records + (n - 1) * kSpawnRecordBytes) != kListEnd) return "the spawn list has no end mark";
    return nullptr;
}

// Chunk k must start at or before the first record at map x 256 k or more,
// so that no record its stretch of scroll x can reach is passed over.
const char* chunks_check(const uint8_t* chunks, uint32_t c, const uint8_t* records, uint32_t n) {
    if (c == 0) return "the spawn list has no chunk table";
    uint32_t first = 0;  // the first record at map x 256 k or more
    uint16_t before = 0;
    for (uint32_t k = 0; k < c; ++k) {
        const uint16_t at = list_u16(chunks + 2 * k);
        while (first + 1 < n && list_u16(records + first * kSpawnRecordBytes) < 256 * k) ++first;
        if (at >= n) return "a chunk entry lies past the spawn list";
        // With records at x 100, 300, 600 and the end mark, chunk 2 starts at 512 and its first
        // record is 2. An entry of 1 or 2 is accepted, but 3 would skip the record at 600. An
        // earlier entry only costs extra steps.
        if (at > first) return "a chunk entry passes over records of its stretch";
        if (at < before) return "the chunk entries go backwards";
        before = at;
    }
    return nullptr;
}

const char* events_check(const uint8_t* bytes, uint32_t size) {
    uint32_t at = 0;
    while (true) {
        // `at` never passes `size`, as the extension test below ensures, so this subtraction can't
        // wrap.
        if (size - at < kEventRecordBytes) return "the event list has no end mark";
        const uint8_t* r = bytes + at;
        if (list_u16(r) == kListEnd) {
            if (at + kEventRecordBytes != size) return "bytes follow the event list's end mark";
            return nullptr;
        }
        const uint32_t id = list_u32(r + 2);
        if (!event_lookup(id)) return "an event record names no event routine of the game";
        const uint32_t extension = event_extension_bytes(id);
        if (size - at - kEventRecordBytes < extension) return "an event's extension runs past the list";
        at += kEventRecordBytes + extension;
    }
}

}  // namespace

uint32_t event_extension_bytes(uint32_t event) {
    // The velocity events read two words: the scroll's, plane B's, the
    // current transport's and the ridden vehicle's.
    for (uint32_t velocity : {world_id(kEvScrollVelocity), world_id(kEvBgVelocity),
                              transports_id(kTrEvTransportVelocity), transports_id(kTrEvVehicleVelocity)})
        if (event == velocity) return 4;
    return 0;
}

const char* stage_lists_parse(const uint8_t* bytes, uint32_t size, StageLists& out) {
    // Emptied before the first test, so every early return leaves no lists from an earlier load.
    lists_empty(out);
    Reader in{bytes, size};
    const uint8_t* head;
    if (!in.take(8, head) || std::memcmp(head, "M2SL", 4) != 0) return "not a stage-lists file";
    if (list_u16(head + 4) != kStageListsVersion || list_u16(head + 6) != 0) return "an unknown stage-lists version";
    uint16_t n, c, e, h;
    const uint8_t *records, *chunks, *events, *hints;
    if (!in.count(n) || !in.take(n * kSpawnRecordBytes, records)) return "the spawn list runs past the file";
    if (!in.count(c) || !in.take(2u * c, chunks)) return "the chunk table runs past the file";
    if (c > kMaxChunks) return "the chunk table is too long";
    if (!in.count(e) || !in.take(e, events)) return "the event list runs past the file";
    if (!in.count(h) || !in.take(static_cast<uint32_t>(h) * kHintRows, hints)) return "the hint map runs past the file";
    if (in.left != 0) return "bytes follow the hint map";
    // The header has been taken, so size is at least 8. What is copied into data is less than size
    // - 8, which also counts the chunk table and the four counts, so this bounds the copies below.
    if (size - 8 > kStageListsBytes) return "the lists are too large";
    if (const char* what = spawns_check(records, n)) return what;
    // Needs spawns_check to have passed: it relies on sorted records and on at least the end mark
    // being there.
    if (const char* what = chunks_check(chunks, c, records, n)) return what;
    if (const char* what = events_check(events, e)) return what;

    // Good whole: the sections in the holder's own bytes, each at an even place.
    uint8_t* d = out.data;
    std::memcpy(d, records, n * kSpawnRecordBytes);
    out.spawns.records = d;
    out.spawns.count = n;
    d += n * kSpawnRecordBytes;
    // Decoded one by one into aligned 16-bit values; the limit on c above keeps this inside
    // chunk_table.
    for (uint32_t k = 0; k < c; ++k) out.chunk_table[k] = list_u16(chunks + 2 * k);
    out.spawns.chunks = out.chunk_table;
    out.spawns.chunk_count = c;
    std::memcpy(d, events, e);
    out.events.bytes = d;
    out.events.size = e;
    d += e;
    std::memcpy(d, hints, static_cast<size_t>(h) * kHintRows);
    out.hints.cells = d;
    out.hints.columns = h;
    return nullptr;
}

const StageLists* stage_lists(int file) {
    return file >= 1 && file <= kStageFiles ? &file_lists[file - 1] : nullptr;
}

void stage_lists_take(int file, const uint8_t* bytes, uint32_t size, const std::string& path) {
    if (file < 1 || file > kStageFiles) return;
    StageLists& l = file_lists[file - 1];
    // An empty read clears the holder without a report, unlike a refused file.
    if (size == 0) {
        lists_empty(l);
        return;
    }
    if (const char* what = stage_lists_parse(bytes, size, l)) data_file_refused(path, what);
}

void stage_lists_forget() {
    for (StageLists& l : file_lists) lists_empty(l);
}

void stage_lists_select(int stage) {
    // Stage 0 uses file 1. A file in range that gave no lists still yields pointers, to empty
    // lists; only a stage out of range yields null.
    const StageLists* l = stage_lists(stage + 1);
    if (!l) {
        stage_lists_use(nullptr, nullptr);
        return;
    }
    stage_lists_use(&l->spawns, &l->events);
}

// Only the pointers are kept, so the lists must outlive their use. The cursor belongs to the old
// event list and must restart with the new one.
void stage_lists_use(const SpawnList* spawns, const EventList* events) {
    game_state.stage.spawn_list_index = spawns;
    game_state.stage.event_list = events;
    game_state.stage.event_cursor = 0;
}

}  // namespace mira2
