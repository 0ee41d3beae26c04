/*
 * Keeps recently drawn sprite tiles in video memory. A lookup goes through the tile map to a slot:
 * a hit only moves that slot to the end of the use list, while a miss takes the slot at the front,
 * unpacks the tile and uploads it. The map, the list and the records' tile numbers describe the
 * same slots, so they must change together.
 */
#include "games/mira2/framework/loaders/tpage_cache.h"

#include "games/mira2/framework/loaders/object_data.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"

namespace mira2 {

TpageCache tpage_cache;

namespace {

constexpr int16_t kFirst = -2;  // the record whose next is the first slot
constexpr int16_t kLast = -1;   // the record whose previous is the last slot

// Needs no case for the ends of the list, since the sentinels stand in as neighbours; the slot's
// own links stay stale until append_last sets them.
void unlink(int16_t s) {
    TpageSlot& r = tpage_record(s);
    tpage_record(r.previous).next = r.next;
    tpage_record(r.next).previous = r.previous;
}

void append_last(int16_t s) {
    const int16_t last = tpage_record(kLast).previous;
    TpageSlot& r = tpage_record(s);
    r.previous = last;
    r.next = kLast;
    tpage_record(last).next = s;
    tpage_record(kLast).previous = s;
}

// The cache holds its reset state before the game's first reset.
const bool g_reset_at_start = (tpage_cache_reset(), true);

}  // namespace

void tpage_cache_reset() {
    for (int16_t& e : tpage_cache.tile_map) e = -1;
    for (int16_t s = 0; s < kTpageSlots; ++s) tpage_record(s) = {s, s, tpage_record(s).tile};
    tpage_record(kFirst).next = kLast;
    tpage_record(kLast).previous = kFirst;
    for (int16_t s = 0; s < kTpageSlots; ++s) {
        TpageSlot& r = tpage_record(s);
        if (r.previous != s || r.next != s) continue;
        const int16_t old_first = tpage_record(kFirst).next;
        r = {kFirst, old_first, -1};
        tpage_record(old_first).previous = s;
        tpage_record(kFirst).next = s;
    }
}

// Slot 241 is tile 16 of the second page, column 1 and row 1, so x is 834 + 4 = 838 and y is 264 +
// 16 = 280.
int32_t tpage_slot_x(int32_t slot) {
    static constexpr int32_t kPageX[4] = {770, 834, 898, 962};
    return kPageX[slot / kTpageSlotsPerPage] + 4 * (slot % 15);
}

int32_t tpage_slot_y(int32_t slot) { return 264 + 16 * ((slot % kTpageSlotsPerPage) / 15); }

int32_t tpage_cache_lookup(uint16_t tile) {
    // Tested before the map is indexed, as a 16-bit tile number can exceed the map's 12288
    // entries.
    if (tile_table_entry(tile) == 0) return -1;
    int16_t s = tpage_cache.tile_map[tile];
    if (s >= 0) {
        unlink(s);
        append_last(s);
        return s;
    }
    s = tpage_record(kFirst).next;
    TpageSlot& r = tpage_record(s);
    // The evicted tile must lose its map entry, or its next lookup would return a slot that holds
    // another tile.
    if (r.tile >= 0) tpage_cache.tile_map[r.tile] = -1;
    unlink(s);
    append_last(s);
    r.tile = static_cast<int16_t>(tile);
    tpage_cache.tile_map[tile] = s;

    // A tile is 4 words by 16 lines, so its 64 words fill one staging buffer, which the next 63
    // misses leave alone.
    uint16_t* buffer = tpage_cache.staging[tpage_cache.ring_index];
    object_tile_unpack(tile, reinterpret_cast<uint8_t*>(buffer));
    const PsxRect rect{static_cast<int16_t>(tpage_slot_x(s)), static_cast<int16_t>(tpage_slot_y(s)), 4, 16};
    psx_vram_load_image(&rect, buffer);
    tpage_cache.ring_index = (tpage_cache.ring_index + 1) % kTileStagingRing;
    return s;
}

void vram_blank_first_tiles() {
    static const uint16_t zeros[8 * 32] = {};
    const PsxRect small{384, 0, 4, 16};
    psx_vram_load_image(&small, zeros);
    const PsxRect large{384, 0, 8, 32};
    psx_vram_load_image(&large, zeros);
}

void tpage_cache_noop() {}

}  // namespace mira2
