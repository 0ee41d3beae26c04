#include "games/morevant/data/writer/shot_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

constexpr const char* kWho = "shot tables";

void put_flash_colours(std::vector<uint8_t>& image) {
    // A cold blue-white ramp for the flash's palettes 1-7.
    for (uint32_t c = 0; c < 15; ++c) {
        const uint32_t level = 16 + c;  // 5 bits a channel
        const uint32_t colour = (level << 10) | (level << 5) | 31u;
        rom_claim8(image, 4, 0xA0D7 + 2 * c, colour, kWho);
        rom_claim8(image, 4, 0xA0D8 + 2 * c, colour >> 8, kWho);
    }
}

void claim8(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    rom_claim8(image, 0, address, value, kWho);
}
void claim16(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    claim8(image, address, value & 0xFF);
    claim8(image, address + 1, (value >> 8) & 0xFF);
}

// A step of our own in the step tables of bank 02 (x, y in 1/256 pixels).
void put_step(std::vector<uint8_t>& image, uint32_t entry, int32_t x, int32_t y) {
    const uint32_t x_tables[3] = {0xE000, 0xE375, 0xE6EA}, y_tables[3] = {0xEA5F, 0xEDD4, 0xF149};
    for (uint32_t i = 0; i < 3; ++i) {
        rom_put8(image, 2, x_tables[i] + entry, static_cast<uint32_t>(x) >> (8 * i));
        rom_put8(image, 2, y_tables[i] + entry, static_cast<uint32_t>(y) >> (8 * i));
    }
}

// The spread's six directions by the shot's +0x07 (1 and 4 make no shot):
// entries 865-870 past the motion tables' groups, step group 0x20.
constexpr uint32_t kSpreadSteps = 865;

void put_straight_shots(std::vector<uint8_t>& image) {
    rom_put24(image, 0, 0xA561 + 0x4B, 0x000400);  // the plain shot: 4 pixels a frame
    rom_put24(image, 0, 0xA561 + 0x99, 0x000380);  // the trailing shot: 3.5
    const int32_t spread[6][2] = {{0x400, -0x180}, {0x400, 0}, {0x400, 0x180}, {-0x400, -0x180}, {-0x400, 0}, {-0x400, 0x180}};
    for (uint32_t d = 0; d < 6; ++d) put_step(image, kSpreadSteps + d, spread[d][0], spread[d][1]);
    rom_put16(image, 0, 0xA648 + 0x20, kSpreadSteps);
    for (uint32_t s = 0; s < 6; ++s) {
        claim8(image, 0xBB22 + s, 0);           // the spread's script entry
        claim8(image, 0xBB28 + s, s < 3 ? 0 : 1);  // and facing
    }
    // The homing shots' search starts by +0x07 (0-5): slots 19, 20, 21 for
    // each side, so that the three shots of a spread share out the slots.
    // Their low bytes are also the never-a-target bytes of types 0-9 at
    // $BB30 (all with low bits set: the player and the shots are never
    // targets).
    for (uint32_t s = 0; s < 6; ++s) claim16(image, 0xBB2E + 2 * s, 0x043C + 65 * (19 + s % 3));
    // Their first directions and the facing by direction / 2: step group
    // 0x24 is one of 64 directions, of which the shot steers among the first
    // 32 (the lower half-turn: right, down, left).
    const uint8_t first_directions[6] = {0, 0, 4, 32, 32, 28};
    for (uint32_t s = 0; s < 6; ++s) claim8(image, 0xBB3A + s, first_directions[s]);
    for (uint32_t d = 0; d < 16; ++d) claim8(image, 0xBB40 + d, d >= 8 ? 1 : 0);
    // The trail puff's bob: half a pixel down, half a pixel up.
    const uint8_t bob[8] = {0x80, 0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0x00};
    for (uint32_t i = 0; i < 8; ++i) claim8(image, 0xBC00 + i, bob[i]);
}

}  // namespace

void put_shot_tables(std::vector<uint8_t>& image) {
    put_flash_colours(image);
    put_straight_shots(image);
}

}  // namespace morevant::writer
