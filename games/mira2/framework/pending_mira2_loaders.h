// Stand-ins for the stage data loaders and the sprite-tile cache, which are
// being written on their own branch; the real routines replace these files.
#pragma once
#include <cstdint>

namespace mira2 {

// The display mode whose object data is loaded (0-2).
extern int32_t current_display_mode;

void tpage_cache_reset();
int32_t tpage_cache_lookup(uint16_t tile);
void object_data_load(int32_t mode);
// The object data's tile table (9728 entries, 0 = no tile), or null.
const int32_t* object_tile_table();

}  // namespace mira2
