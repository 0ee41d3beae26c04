// The sprite cache: 32 slots of 16 pixel rows in video memory into which the
// cells of fighters and cached objects are unpacked, kept while they are drawn
// every frame; the uploads go into the frame end's queue (frame/frame.h).
//
// Group 0 (entries 0-15) lies on page 31 (x 960, y 256), group 1 (entries
// 16-31) on page 17 (x 64, y 256), slot i at row 16 x (i mod 16). Each side's
// fighter body has a fixed slot of its own on page 27 (x 704, y 256): side 0
// row 64, side 1 row 128.
#pragma once
#include <cstddef>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

struct CellCacheEntry {
    int8_t state;       // 0 free; -n in each slot of a run of n; bit 7 clear after aging = unused
    uint8_t key;        // the flip bits the image was unpacked with
    uint16_t position;  // low byte page id, high byte pixel row
    console::Ref32<const SpriteCell> cell;
};
static_assert(sizeof(CellCacheEntry) == 8);

constexpr int kCacheEntries = 32;
constexpr int kCacheGroupSlots = 16;
constexpr uint8_t kCachePageGroup0 = 31;
constexpr uint8_t kCachePageGroup1 = 17;
constexpr uint8_t kFighterPage = 27;
constexpr uint8_t kFighterSlotRow[2] = {64, 128};
extern CellCacheEntry cell_cache[kCacheEntries];

// The staging area the cells are unpacked into (room for a full queue of the
// tallest images, 256 rows of 128 bytes each, many times over).
constexpr int32_t kCellStagingArea = 1095680;
constexpr size_t kStagingBytes = kCellStagingArea;
static_assert(kStagingBytes >= size_t(kUploadQueueSize) * 256 * 128);
extern uint8_t cell_staging[kStagingBytes];
void cell_staging_rewind();

// Looks the cell up with the current `draw_flip`; on a hit takes its slot
// into `cache_page`/`cache_row`, marks its run used and answers true.
bool cell_cache_lookup(const SpriteCell* cell);
// Takes the first free run of the cell's slot count in group 0, then group 1,
// and its position; false (and the position last selected kept) when full.
bool cell_cache_alloc(const SpriteCell* cell);
// Frees the run of the cell with the current `draw_flip` (an allocation
// whose upload could not be queued).
void cell_cache_forget(const SpriteCell* cell);
// Frees every entry not used since the last aging, then clears the marks.
void cell_cache_age();
// Every entry free.
void cell_cache_reset();

// Unpacks `draw_cell` of `draw_bank` with `draw_flip` into the staging area
// and queues its upload (the frame end's `upload_queue`) to
// `cache_page`/`cache_row`, then clears the object's
// `new_image`. When the queue or the staging area is full the upload waits
// for a later frame: nothing is queued, `new_image` stays set, and false is
// answered.
bool cell_upload(ObjectHead* obj);

}  // namespace galvo
