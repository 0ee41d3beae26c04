// Our tables of the bursts and explosions in bank 00: the explosion burst's
// count of puffs by stage ($CB4E, bytes), its start offsets by stage into the
// x and y offset lists ($CB56, $CB66, words) and the lists ($CB76, $CC3E: one
// word a puff, signed pixels); the explosion ring's ten offsets ($D26D: an x
// and a y word each) and the scatter's 24 x and 24 y offsets ($D295, $D2C9;
// entries 0-7 the narrow scatter's, 8-23 the wide one's).
#pragma once
#include <cstdint>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kBurstStages = 8;
// Stage s: kBurstCount[s] puffs from list entry kBurstFirst[s].
constexpr uint8_t kBurstCount[kBurstStages] = {12, 12, 16, 16, 20, 20, 24, 32};
constexpr uint8_t kBurstFirst[kBurstStages] = {0, 4, 8, 12, 16, 20, 24, 28};
constexpr uint32_t kBurstListEntries = 100;  // $CB76 up to $CC3E
constexpr uint32_t kRingEntries = 10, kScatterEntries = 24;

// The burst list's entry i: a widening spiral (x, y in pixels).
int16_t burst_offset_x(uint32_t i);
int16_t burst_offset_y(uint32_t i);
// The ring's entry i (a circle of radius 32) and the scatter's.
int16_t ring_offset_x(uint32_t i);
int16_t ring_offset_y(uint32_t i);
int16_t scatter_offset_x(uint32_t i);
int16_t scatter_offset_y(uint32_t i);

void put_burst_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
