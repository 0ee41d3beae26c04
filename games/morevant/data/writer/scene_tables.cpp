/*
 * Writes the scene positions and the delays as one run in bank 00, then three interlude tables.
 */
#include "games/morevant/data/writer/scene_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

void claim16(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    rom_claim8(image, 0, address, value & 0xFF, "scene positions");
    rom_claim8(image, 0, address + 1, (value >> 8) & 0xFF, "scene positions");
}

}  // namespace

void put_scene_tables(std::vector<uint8_t>& image) {
    uint32_t a = kScenePositionTable;
    for (const auto& p : kScenePosition) {
        // The cast keeps the two's complement: x = -16 becomes 0xFFF0, stored as 0xF0, then 0xFF.
        claim16(image, a, static_cast<uint16_t>(p[0]));
        claim16(image, a + 2, static_cast<uint16_t>(p[1]));
        a += 4;
    }
    // The address carries on from the positions: 14 entries of 4 bytes put the first delay at
    // 0xD4D8.
    for (uint8_t d : kSceneAppearDelay) rom_claim8(image, 0, a++, d, "scene delays");
    // Twelve bytes end each table where the next begins: 0xB52E + 12 = 0xB53A.
    for (uint32_t n = 0; n < 12; ++n) {
        rom_put8(image, 0, kInterludeParameterTable + n, n);
        rom_claim8(image, 0, kInterludePictureTable + n, kInterludeFirstPicture + n, "interludes");
        rom_claim8(image, 0, kInterludeScreenTable + n, kInterludeScreen, "interludes");
    }
}

}  // namespace morevant::writer
