/*
 * Writes the guards' angles and radii and the spiral shots' script into bank 0, claiming each byte
 * under one table name.
 */
#include "games/morevant/data/writer/objects/attack_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

void put_attack_tables(std::vector<uint8_t>& image) {
    for (uint32_t i = 0; i < 3; ++i) rom_claim8(image, 0, 0xBCF8 + i, kGuardAngles[i], "attack tables");
    for (uint32_t i = 0; i < 16; ++i) rom_claim8(image, 0, 0xBCFB + i, kGuardRadii[i], "attack tables");
    uint32_t at = 0xBC1A;
    for (const auto& pair : kSpiralPairs) {
        rom_claim8(image, 0, at++, pair[0], "attack tables");
        rom_claim8(image, 0, at++, pair[1], "attack tables");
    }
    // The 14 pairs leave `at` at 0xBC36, so the end byte directly follows the last pair.
    rom_claim8(image, 0, at, 0, "attack tables");
}

}  // namespace morevant::writer
