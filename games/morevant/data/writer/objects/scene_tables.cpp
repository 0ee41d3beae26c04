/*
 * Fills the image with the scene actors' positions and delays and the interludes' byte tables in
 * bank 00, then with the directory entries and one object list of bank 04.
 */
#include "games/morevant/data/writer/objects/scene_tables.h"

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
        claim16(image, a, static_cast<uint16_t>(p[0]));
        claim16(image, a + 2, static_cast<uint16_t>(p[1]));
        a += 4;
    }
    // By now a has passed the fourteen four-byte entries, so the delays land at $D4D8-$D4DB and
    // move if the number of positions changes.
    for (uint8_t d : kSceneAppearDelay) rom_claim8(image, 0, a++, d, "scene delays");
    // The three tables abut at 12 bytes each, so a thirteenth entry would run into the table
    // behind.
    for (uint32_t n = 0; n < 12; ++n) {
        rom_put8(image, 0, kInterludeParameterTable + n, n);
        rom_claim8(image, 0, kInterludePictureTable + n, kInterludeFirstPicture + 2 * n, "interludes");
        rom_claim8(image, 0, kInterludeScreenTable + n, kInterludeScreen, "interludes");
    }
    for (uint32_t scene = 20; scene < 24; ++scene) {
        // The directory holds offsets from $8000, not addresses: 0x0B00 for scene 22, 0x003F for
        // the others.
        const uint32_t list = (scene == 22 ? kDemoSceneList : kEmptySceneList) - 0x8000;
        rom_claim8(image, 4, kSceneListDirectory + 2 * scene, list & 0xFF, "scene lists");
        rom_claim8(image, 4, kSceneListDirectory + 2 * scene + 1, list >> 8, "scene lists");
    }
    // type, parameter, x, y.
    static constexpr uint8_t kDemoScene[1 + 2 * 6] = {2, 180, 2, 0x60, 0x00, 0xA0, 0x00, 181, 0, 0xA0, 0x00, 0xA0, 0x00};
    for (uint32_t i = 0; i < sizeof kDemoScene; ++i) rom_claim8(image, 4, kDemoSceneList + i, kDemoScene[i], "scene lists");
}

}  // namespace morevant::writer
