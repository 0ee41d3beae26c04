/*
 * Fills the enemies' tables in bank 0 of the ROM image from constants, at fixed addresses. Most
 * bytes go through the claim helpers, which need a free place; the motion values and the directory
 * words use plain puts, since they go over places already in use or filler. Tables by level hold
 * kLevels entries, and the random waits are worked out as base plus step times index.
 */
#include "games/morevant/data/writer/objects/enemy_tables.h"

#include "games/morevant/data/writer/rom_writes.h"
#include "games/morevant/data/writer/rule_tables.h"

namespace morevant::writer {

namespace {

void claim8(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    rom_claim8(image, 0, address, value, "enemy tables");
}
void claim16(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    rom_claim16(image, 0, address, value, "enemy tables");
}

}  // namespace

void put_enemy_tables(std::vector<uint8_t>& image) {
    for (uint32_t l = 0; l < kLevels; ++l) {
        claim8(image, 0xC086 + l, kFlyerLongWait[l]);
        claim8(image, 0xC08A + l, kFlyerGroupLimit[l]);
        claim8(image, 0xC08E + l, kFormationLimit[l]);
        claim8(image, 0xC092 + l, kFormationProbeWait[l]);
        claim8(image, 0xC171 + l, kFlapperWaitByLevel[l]);
        claim8(image, 0xC18B + l, kSentryWaitByLevel[l]);
        claim8(image, 0xCD5C + l, kSwooperLimit[l]);
        claim8(image, 0xD129 + l, kGunnerShotHold[l]);
    }
    // The bound is inclusive: the table is indexed by piece number and has kFormationMostPieces +
    // 1 entries.
    for (uint32_t k = 0; k <= kFormationMostPieces; ++k) claim8(image, 0xC096 + k, kFormationDelays[k]);
    for (uint32_t q = 0; q < kFormationXPicks; ++q) claim16(image, 0xC0EF + 2 * q, formation_probe_x(q));
    for (uint32_t k = 0; k < kFormationDirections; ++k) claim8(image, 0xC0FD + k, formation_direction(k));
    // The flapper waits run from 30 to 90 and the sentry waits from 60 to 180. Each run of 16 ends
    // right before its level bytes, at $C171 and $C18B, so neither can grow.
    for (uint32_t r = 0; r < 16; ++r) {
        claim8(image, 0xC161 + r, kFlapperWaitBase + kFlapperWaitStep * r);
        claim8(image, 0xC17B + r, kSentryWaitBase + kSentryWaitStep * r);
    }
    // The pop-up shooters' tables lie inside the last prize kind set (the
    // prizes read these bytes as kind bytes): the population limit and the
    // hidden delay by difficulty, the wander steps (0: the selector stays),
    // the pellets' sleeps by direction.
    for (uint32_t l = 0; l < kLevels; ++l) {
        claim8(image, 0xC759 + l, kPopupLimit[l]);
        claim16(image, 0xC75D + 2 * l, kPopupHiddenDelay[l]);
    }
    for (uint32_t d = 0; d < 5; ++d) claim8(image, 0xC7AD + d, kPelletSleep[d]);
    // 0xFFF8 is -8 as a 16-bit word.
    claim16(image, 0xC18F, 0xFFF8);  // the sentry's turning step by facing: 8 left, 8 right
    claim16(image, 0xC191, 0x0008);
    for (uint32_t k = 0; k < kEdgeKinds; ++k) {
        claim16(image, 0xCEAD + 2 * k, kEdgeLimit[k]);
        claim8(image, 0xCEB3 + k, kEdgeMaximum[k]);
    }
    for (uint32_t r = 0; r < 16; ++r) claim8(image, 0xD1F1 + r, kHopperPauseBase + kHopperPauseStep * r);
    for (uint32_t l = 0; l < kLevels; ++l) claim8(image, 0xD201 + l, kHopperPauseByLevel[l]);
    for (uint32_t i = 0; i < 8; ++i) claim16(image, 0xD205 + 2 * i, kHopperSpawnX[i]);
    rom_put_motion(image, kHopperHopPreset, kHopperHopVx, kHopperHopVy, kHopperHopAccel);
    rom_put24(image, 0, 0xA561 + kHopperWalkOffset, kHopperWalkVx);
    // An entry is an x word, then a y word: entry 1 puts 12 at $D5D1 and 17 at $D5D3.
    for (uint32_t i = 0; i < 3; ++i) {
        claim16(image, 0xD5CD + 4 * i, static_cast<uint16_t>(kGunnerProbes[i][0]));
        claim16(image, 0xD5CF + 4 * i, static_cast<uint16_t>(kGunnerProbes[i][1]));
    }
    for (uint32_t r = 0; r < 16; ++r) claim8(image, 0xD5D9 + r, kGunnerWalkBase + kGunnerWalkStep * r);
    // Only 15 entries, up to $D5F7: a sixteenth would claim $D5F8, which the level bytes take
    // next.
    for (uint32_t r = 0; r < 15; ++r) claim8(image, 0xD5E9 + r, kGunnerRestBase + kGunnerRestStep * r);
    for (uint32_t l = 0; l < kLevels; ++l) claim8(image, 0xD5F8 + l, kGunnerRestByLevel[l]);
    rom_put24(image, 0, 0xA561 + kGunnerWalkOffset, kGunnerWalkVx);
    for (uint32_t l = 0; l < kLevels; ++l) {
        claim8(image, 0xCD32 + l, kLurkerLandWait[l]);
        claim8(image, 0xCD36 + l, kLurkerFanWait[l]);
        const uint32_t o = kLurkerFanLists + 4 * l;
        claim8(image, 0xDFED + o, kLurkerFans);
        // The values 0, 3 and 6 are the fans' first indexes into the directions at $CD3A. For
        // level 1, o is 0x134: the count lies at $E121, the values at $E122-$E124.
        for (uint32_t f = 0; f < kLurkerFans; ++f) rom_put8(image, 0, 0xDFEE + o + f, 3 * f);
        // The directory word holds the offset from $DFED, not an address.
        rom_put16(image, 0, kLevelDirectories + 0xC0 * l + kLurkerFanEntry, o);
    }
    for (uint32_t i = 0; i < 3 * kLurkerFans; ++i) claim8(image, 0xCD3A + i, kLurkerFanDirections[i]);
    for (uint32_t l = 0; l < kLevels; ++l) {
        // Four lists of 4 bytes fill 0x120-0x12F, right up to the lurker's at 0x130; a longer list
        // would run into them.
        const uint32_t o = kFlapperWaveLists + 4 * l;
        claim8(image, 0xDFED + o, 3);
        for (uint32_t v = 0; v < 3; ++v) claim8(image, 0xDFEE + o + v, kFlapperWave[v]);
        rom_put16(image, 0, kLevelDirectories + 0xC0 * l + kFlapperWaveEntry, o);
    }
}

}  // namespace morevant::writer
