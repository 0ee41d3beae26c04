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

}  // namespace

void put_shot_tables(std::vector<uint8_t>& image) {
    put_flash_colours(image);
}

}  // namespace morevant::writer
