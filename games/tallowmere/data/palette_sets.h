// The palette sets of the four banks (32 palettes of 16 colour words, 1 KB a
// set): bank 0 sets 0-16, bank 1 sets 0-1, banks 2 and 3 sets 0-18. The
// program's own colours come with its data; these are a consistent set of
// our own (each set a ramp of its own hues at full brightness, colour 15 of
// every palette left for transparency) that the video code loads like them.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr int32_t kPaletteSetWords = 512;
constexpr int32_t kPaletteSetCounts[4] = {17, 2, 19, 19};

// Set `set` of bank `bank`, or null outside the bank's sets.
const uint16_t* palette_set(int32_t bank, int32_t set);

}  // namespace tallowmere
