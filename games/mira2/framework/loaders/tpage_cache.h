// The sprite-tile cache: 900 slots of 16 x 16 tiles in texture pages 28-31
// (15 x 15 tiles a page, 8 pixels in from the page's left and top edges),
// filled on demand from the object data's tiles and reused least recently
// used first.
//
// The slots are linked in one list in order of use, through records of
// {previous, next, tile}; two sentinel records numbered -2 and -1 sit just
// before slot 0: record -2's next is the first (least recently used) slot,
// record -1's previous the last. A slot in no list links to itself. A tile
// map gives, for each tile number, the slot holding it (-1 none).
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int32_t kTpageSlots = 900;
constexpr int32_t kTpageSlotsPerPage = 225;
constexpr int32_t kTileMapEntries = 12288;
constexpr int32_t kTileStagingRing = 64;

struct TpageSlot {
    int16_t previous;
    int16_t next;
    int16_t tile;  // -1 empty
};

struct TpageCache {
    TpageSlot records[2 + kTpageSlots];  // records -2, -1, then slots 0-899
    int16_t tile_map[kTileMapEntries];
    uint16_t staging[kTileStagingRing][64];
    int32_t ring_index;  // the staging buffer the next tile is unpacked into
};

extern TpageCache tpage_cache;

// Record -2 to 899 of the list.
inline TpageSlot& tpage_record(int32_t n) { return tpage_cache.records[n + 2]; }

// Empties the cache: every tile-map entry -1, every slot free, the list in
// the order 899 (first) to 0 (last).
void tpage_cache_reset();

// The slot of sprite tile t, made the most recently used; a tile not cached
// takes the least recently used slot and is unpacked into the ring's next
// staging buffer and uploaded to the slot's place. -1 (the cache unchanged)
// for a tile the object data has none of, tiles 9728 and above among them:
// nothing is to be drawn for it.
int32_t tpage_cache_lookup(uint16_t tile);

// The video-memory position of a slot's tile (x in 16-bit units, y in lines).
int32_t tpage_slot_x(int32_t slot);
int32_t tpage_slot_y(int32_t slot);

// Uploads zeros to the 16 x 16 and 32 x 32 pixel blocks at the origin of
// texture page 6 (x 384, y 0).
void vram_blank_first_tiles();

// Does nothing; the stage flow calls it.
void tpage_cache_noop();

}  // namespace mira2
