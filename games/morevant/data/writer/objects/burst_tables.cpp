/*
 * Computes puff offsets from a sixteen-point integer sine table and writes them to bank 0. Each
 * offset function turns an entry index into a radius and a circle point, and put_burst_tables
 * stores the results as signed words beside the stages' counts and starts.
 */
#include "games/morevant/data/writer/objects/burst_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

// Sines of the sixteen points of a circle, in 1/64.
constexpr int kSine16[16] = {0, 24, 45, 59, 64, 59, 45, 24, 0, -24, -45, -59, -64, -59, -45, -24};
int sine(uint32_t point) { return kSine16[point % 16]; }
int cosine(uint32_t point) { return kSine16[(point + 4) % 16]; }
// The division truncates towards zero, so opposite points stay exact mirrors.
int16_t scaled(int radius, int unit) { return static_cast<int16_t>(radius * unit / 64); }

void claim16(std::vector<uint8_t>& image, uint32_t address, int16_t value) {
    const auto v = static_cast<uint16_t>(value);
    rom_claim8(image, 0, address, v & 0xFF, "burst tables");
    rom_claim8(image, 0, address + 1, v >> 8, "burst tables");
}

}  // namespace

// Steps of five points reach all 16 directions in 16 entries, while the radius grows from 8 to 54
// and restarts every 24 entries. Entry 1 has radius 10 at point 5, giving (-3, 9).
int16_t burst_offset_x(uint32_t i) { return scaled(8 + 2 * static_cast<int>(i % 24), cosine(5 * i)); }
int16_t burst_offset_y(uint32_t i) { return scaled(8 + 2 * static_cast<int>(i % 24), sine(5 * i)); }
// Ten entries share sixteen points, so the rounded-down steps are uneven: 0, 1, 3, 4, 6, 8 and so
// on.
int16_t ring_offset_x(uint32_t i) { return static_cast<int16_t>(32 * cosine(16 * i / kRingEntries) / 64); }
int16_t ring_offset_y(uint32_t i) { return static_cast<int16_t>(32 * sine(16 * i / kRingEntries) / 64); }
int16_t scatter_offset_x(uint32_t i) { return scaled(i < 8 ? 24 : 64, cosine(3 * i)); }
int16_t scatter_offset_y(uint32_t i) { return scaled(i < 8 ? 16 : 48, sine(7 * i + 2)); }

void put_burst_tables(std::vector<uint8_t>& image) {
    for (uint32_t s = 0; s < kBurstStages; ++s) {
        rom_claim8(image, 0, 0xCB4E + s, kBurstCount[s], "burst tables");
        // Doubled into a byte offset, as the lists hold words: stage 7 starts at entry 28, byte
        // 56.
        claim16(image, 0xCB56 + 2 * s, static_cast<int16_t>(2 * kBurstFirst[s]));
        claim16(image, 0xCB66 + 2 * s, static_cast<int16_t>(2 * kBurstFirst[s]));
    }
    for (uint32_t i = 0; i < kBurstListEntries; ++i) {
        claim16(image, 0xCB76 + 2 * i, burst_offset_x(i));
        claim16(image, 0xCC3E + 2 * i, burst_offset_y(i));
    }
    for (uint32_t i = 0; i < kRingEntries; ++i) {
        claim16(image, 0xD26D + 4 * i, ring_offset_x(i));
        claim16(image, 0xD26F + 4 * i, ring_offset_y(i));
    }
    for (uint32_t i = 0; i < kScatterEntries; ++i) {
        claim16(image, 0xD295 + 2 * i, scatter_offset_x(i));
        claim16(image, 0xD2C9 + 2 * i, scatter_offset_y(i));
    }
}

}  // namespace morevant::writer
