#include "games/morevant/data/writer/objects/layer_boss_tables.h"

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

constexpr const char* kWho = "background-layer boss tables";

void claim(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    rom_claim8(image, bank, address, value & 0xFF, kWho);
}
void claim16(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    claim(image, 0, address, value);
    claim(image, 0, address + 1, value >> 8);
}
template <size_t N>
void claim_bytes(std::vector<uint8_t>& image, uint32_t address, const uint8_t (&values)[N]) {
    for (size_t i = 0; i < N; ++i) claim(image, 0, address + static_cast<uint32_t>(i), values[i]);
}

// A script table's address in the (low, high) order of the pairs.
void claim_script(std::vector<uint8_t>& image, uint32_t address, uint32_t table) { claim16(image, address, table); }

void put_boss(std::vector<uint8_t>& image) {
    // By the player's direction: to the right and below, to the left and above.
    for (uint32_t i = 0; i < 4; ++i) claim_script(image, 0xD64D + 2 * i, i < 2 ? 0x21A6 : 0x21A8);
    // Entry 0 (the boss's) lies on the last two script pairs.
    for (uint32_t k = 1; k < 8; ++k) {
        claim16(image, 0xD651 + 4 * k, static_cast<uint16_t>(kLayerBossPartOffsets[k][0]));
        claim16(image, 0xD653 + 4 * k, static_cast<uint16_t>(kLayerBossPartOffsets[k][1]));
    }
    claim_bytes(image, 0xD671, kLayerBossWalkCycles);
    claim_bytes(image, 0xD682, kLayerBossAttackWaits);
    claim_bytes(image, 0xD692, kLayerBossWaitAddends);
    claim_bytes(image, 0xD696, kLayerBossShotGaps);
    claim_bytes(image, 0xD69A, kLayerBossAfterSpread);
    claim_bytes(image, 0xD69E, kLayerBossFlinch);
    claim_bytes(image, 0xD6A2, kLayerBossPoses);
    for (uint32_t pose = 0; pose < 3; ++pose) {
        claim_script(image, 0xD6AE + 2 * pose, 0x21B8 + 2 * pose);
        claim16(image, 0xD6B4 + 2 * pose, static_cast<uint16_t>(-2 * static_cast<int>(pose)));
        claim16(image, 0xD6BA + 4 * pose, 4 * pose);
        claim16(image, 0xD6BC + 4 * pose, static_cast<uint16_t>(-2 * static_cast<int>(pose)));
    }
    for (uint32_t d = 0; d < 4; ++d) claim(image, 3, 0xF126 + 4 * kLayerBossHitPointsType + d, kLayerBossHitPoints[d]);
}

void put_grabbers_and_shots(std::vector<uint8_t>& image) {
    for (uint32_t k = 0; k < 16; ++k) {
        claim(image, 0, 0xD6C6 + 2 * k, kGrabberSegmentFrames[k]);
        claim(image, 0, 0xD6C7 + 2 * k, static_cast<uint8_t>(kGrabberTurns[k]));
    }
    // The spread's directions 0-15 run from the right through below to the
    // left: those past straight down are drawn mirrored.
    for (uint32_t d = 0; d < 16; ++d) {
        claim(image, 0, 0xD531 + d, d > 8 ? 1 : 0);
        claim_script(image, 0xD511 + 2 * d, 0x21C0);
    }
}

}  // namespace

void put_layer_boss_tables(std::vector<uint8_t>& image) {
    put_boss(image);
    put_grabbers_and_shots(image);
}

}  // namespace morevant::writer
