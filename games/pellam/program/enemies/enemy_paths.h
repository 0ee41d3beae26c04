// The path scripts of the enemy groups: entries {heading, delay}, the last
// one with heading 255. Each entry but the last has a figure of its own (the
// sprite drawn for its heading), kept in a list parallel to the entries.
#pragma once
#include <cstdint>

namespace pellam {

// The path table of wave B (indexed by the member's path number) and its size.
constexpr int kWaveBPaths = 1;
extern const uint8_t* const kWaveBPathTable[kWaveBPaths];
constexpr int kWaveBPathEntries = 53;

// The figure of the path entry at `entry`; null for the end entry or for a
// place that is no path entry.
const uint8_t* path_figure(const uint8_t* entry);

}  // namespace pellam
