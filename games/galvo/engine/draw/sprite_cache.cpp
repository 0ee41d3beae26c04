/*
 * Keeps unpacked cells in video memory between frames and queues the uploads that fill it. A
 * lookup hit or an allocation leaves the slot's position in the draw state, where `cell_upload`
 * reads it, so the position must be chosen before the upload. The current flip bits are part of a
 * cell's identity and must be set before either. Ageing then frees the runs that went unused.
 */
#include "games/galvo/engine/draw/sprite_cache.h"

#include <algorithm>
#include <cstring>

#include "games/galvo/engine/assets/cell_unpack.h"
#include "games/galvo/engine/draw/draw_state.h"

namespace galvo {

CellCacheEntry cell_cache[kCacheEntries];
alignas(8) uint8_t cell_staging[kStagingBytes];

namespace {

// Slots a cell needs: the size byte's high nibble, at least one.
int slots_of(const SpriteCell& cell) { return std::max(1, cell.size >> 4); }

// Slot 18 is the third of group 1: page 17 and row 32, packed as 0x2011.
uint16_t slot_position(int i) {
    const uint8_t page = i < kCacheGroupSlots ? kCachePageGroup0 : kCachePageGroup1;
    return uint16_t(page | (16 * (i % kCacheGroupSlots)) << 8);
}

void take_position(uint16_t position) {
    DrawState& ds = draw_state();
    ds.cache_page = position & 0xFF;
    ds.cache_row = position >> 8;
}

}  // namespace

void cell_staging_rewind() { draw_state().stage_ptr = cell_staging; }

bool cell_cache_lookup(const SpriteCell* cell) {
    const uint8_t key = draw_flip();
    for (int i = 0; i < kCacheEntries; ++i) {
        CellCacheEntry& e = cell_cache[i];
        if (e.state == 0 || e.cell.get() != cell || e.key != key) continue;
        take_position(e.position);
        const int n = slots_of(*cell);
        // Setting bit 7 undoes the ageing: a run of two holds -2, becomes 126 when aged and -2
        // again when used.
        for (int j = i; j < i + n && j < kCacheEntries; ++j) cell_cache[j].state = int8_t(cell_cache[j].state | 0x80);
        return true;
    }
    return false;
}

bool cell_cache_alloc(const SpriteCell* cell) {
    const int n = slots_of(*cell);
    for (int group = 0; group < 2; ++group) {
        CellCacheEntry* slots = cell_cache + group * kCacheGroupSlots;
        // A run stays within one group, because the two groups lie on different pages.
        for (int start = 0; start + n <= kCacheGroupSlots; ++start) {
            bool free = true;
            for (int j = start; j < start + n && free; ++j) free = slots[j].state == 0;
            if (!free) continue;
            for (int j = start; j < start + n; ++j) {
                slots[j].state = int8_t(-n);
                slots[j].key = draw_flip();
                slots[j].cell = cell;
                // Each slot of the run stores the position of the first, where the image starts.
                slots[j].position = slot_position(group * kCacheGroupSlots + start);
            }
            take_position(slots[start].position);
            return true;
        }
    }
    return false;
}

void cell_cache_forget(const SpriteCell* cell) {
    const uint8_t key = draw_flip();
    for (CellCacheEntry& e : cell_cache)
        if (e.state != 0 && e.cell.get() == cell && e.key == key) e = CellCacheEntry{};
}

// Positive states are freed before the marks are cleared; in the other order every entry would
// turn positive and be freed.
void cell_cache_age() {
    for (CellCacheEntry& e : cell_cache)
        if (e.state > 0) e = CellCacheEntry{};
    for (CellCacheEntry& e : cell_cache) e.state = int8_t(e.state & 0x7F);
}

void cell_cache_reset() {
    for (CellCacheEntry& e : cell_cache) e = CellCacheEntry{};
}

bool cell_upload(ObjectHead* obj) {
    DrawState& ds = draw_state();
    const SpriteCell* cell = ds.draw_cell.get();
    const SpriteBank* bank = ds.draw_bank.get();
    if (cell == nullptr || bank == nullptr) return false;
    // The queue and staging checks come before any change, so a false answer leaves both as they
    // were and `new_image` still set.
    if (upload_count < 0 || upload_count >= kUploadQueueSize) return false;
    // The image fills the rows of its slots and no more, so it never reaches
    // into a neighbouring image; its rows are at most a page wide.
    const int row = ds.cache_row & 0xFF;
    // A size byte of 0x28 asks for 40 rows but owns two slots, so 32 are uploaded, or fewer near
    // the page's bottom.
    const int height = std::min({int(cell->size), 16 * slots_of(*cell), 256 - row});
    const int width = std::min(int(cell->width), 64);
    // Staging takes the full size at 128 bytes a row, even when fewer rows are uploaded.
    const size_t bytes = size_t(cell->size) * 128;
    uint8_t* stage = ds.stage_ptr.get();
    if (stage < cell_staging || stage > cell_staging + kStagingBytes ||
        size_t(cell_staging + kStagingBytes - stage) < bytes)
        return false;
    size_t available = 0;
    const uint8_t* packed = sprite_cell_image(*bank, *cell, &available);
    // A damaged stream leaves the rest of its image blank.
    std::memset(stage, 0, bytes);
    if (packed != nullptr) cell_image_unpack(packed, available, stage, bytes);
    ImageUpload& e = upload_queue[upload_count++];
    // The queue keeps a pointer into staging, so the area must not be rewound before the upload is
    // carried out.
    e.pixels = stage;
    // Page 27 with row 128 gives x = 11 x 64 = 704 and y = 128 + 256 = 384.
    e.rect = PsxRect{int16_t((ds.cache_page & 15) * 64), int16_t(row + (ds.cache_page & 16) * 16), int16_t(width),
                     int16_t(height)};
    e.band_flip = uint8_t((ds.draw_flip >> 1) & 1);
    ds.stage_ptr = stage + bytes;
    obj->new_image = 0;
    return true;
}

}  // namespace galvo
