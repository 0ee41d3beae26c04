// Minimal stand-ins: the cache hands out slots in turn, the tile table is a
// table of the stand-in's own in which every tile but 0 is present.
#include "games/mira2/framework/pending_mira2_loaders.h"

namespace mira2 {

int32_t current_display_mode = 0;

namespace {
int32_t g_next_slot = 0;
int32_t g_tiles[9728];
bool g_tiles_set = false;
}  // namespace

void tpage_cache_reset() { g_next_slot = 0; }

int32_t tpage_cache_lookup(uint16_t) {
    const int32_t s = g_next_slot;
    g_next_slot = (g_next_slot + 1) % 900;
    return s;
}

void object_data_load(int32_t mode) { current_display_mode = mode; }

const int32_t* object_tile_table() {
    if (!g_tiles_set) {
        for (int32_t i = 1; i < 9728; ++i) g_tiles[i] = 1;
        g_tiles_set = true;
    }
    return g_tiles;
}

}  // namespace mira2
