// Character 9's computer play (our own data): the shared block with its own
// scripts. Specials by index: 0x50 projectile, 0x52 low projectile, 0x54
// rising attack, 0x56 leap, 0x58 the chain attack (its row in the fourth
// operand). Projectiles from afar, the rising attack against close attacks
// and jumps, the leap from far, a projectile back at a projectile, the chain
// attack to punish.
#include "games/galvo/engine/cpu/char9_cpu_data.h"

#include "games/galvo/engine/cpu/common_scripts.h"

namespace galvo {
namespace {

constexpr uint16_t kFirstReaches[10] = {110, 150, 160, 128, 128, 128, 136, 128, 140, 144};
const std::array<uint16_t, kAiReachKinds> kDistances = cpu_reaches(kFirstReaches);
const ChanceMasks kChanceCounter = cpu_counter_chances(6);
// Characters 8 to 11 take a sub-script by chance 4 times in 32 at level 0.
const ChanceMasks kChanceScript = chance_masks(4, 32, 31);

// Projectile, the rising attack when close, then the low projectile.
const uint8_t kSubZone[] = {0x62, 0x00, 0x02, 0x00, 0x00, 0x0A, 0x50, 0x00, 0x00, 0x00, 0x00, 0x02,
                            0x00, 0x00, 0x9E, 0x40, 0x0A, 0x54, 0x02, 0x00, 0x00, 0xA0, 0x0A, 0x52,
                            0x04, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x86};
// From far, the low projectile; then wait until near.
const uint8_t kSubFar[] = {0x62, 0xA6, 0x50, 0x0A, 0x52, 0x00, 0x00, 0x00, 0xA8, 0x00, 0x06, 0x30, 0x00, 0x84};
// From far, the leap.
const uint8_t kSubLeap[] = {0x62, 0xA6, 0x50, 0x0A, 0x56, 0x02, 0x00, 0x00, 0xA8, 0x00, 0x00, 0x03, 0x00, 0x84};
// In close: a medium punch, then the chain attack.
const uint8_t kSubChain[] = {0x64, 0x04, 0x00, 0x20, 0x0A, 0x02, 0x00, 0x00, 0x00, 0x0A,
                             0x58, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x84};
// Near: the chain attack of row 1, else walk in while ahead.
const uint8_t kSubChainNear[] = {0x62, 0xAE, 0x00, 0x40, 0x0A, 0x58, 0x00, 0x00, 0x01,
                                 0xB0, 0x04, 0x01, 0x20, 0xB2, 0x84};
// Walk in and throw when the throw test lets it.
const uint8_t kSubThrow[] = {0x62, 0x04, 0x00, 0x18, 0x00, 0x08, 0x00, 0x00, 0xC6, 0x0A, 0x82, 0x00, 0x00, 0x00, 0x84};
// Guard, or the heavy rising attack when near.
const uint8_t kCounter[] = {0x02, 0xC2, 0x01, 0xAE, 0x00, 0x50, 0x0E, 0x01, 0xB0,
                            0x0A, 0x54, 0x04, 0x00, 0x00, 0xB2, 0x80};
// The rising attack against a low jump.
const uint8_t kAntiAir[] = {0x02, 0xA2, 0x60, 0x0A, 0x54, 0x00, 0x00, 0x00, 0xA4, 0x0E, 0x00, 0x80};
// A projectile from afar against a projectile.
const uint8_t kShotBack[] = {0x02, 0xA6, 0x70, 0x0A, 0x50, 0x02, 0x00, 0x00, 0xA8, 0x0E, 0x01, 0x80};
// On a stunned opponent: the throw if allowed, then the heavy rising attack.
const uint8_t kStunned[] = {0x02, 0x04, 0x00, 0x10, 0xC6, 0x0A, 0x84, 0x00, 0x00,
                            0x00, 0x0A, 0x54, 0x04, 0x00, 0x00, 0x80};
// An opening: the chain attack.
const uint8_t kPunish[] = {0x02, 0x0A, 0x58, 0x00, 0x00, 0x00, 0x80};

CpuBlockSpec spec() {
    CpuBlockSpec s =
        cpu_block_spec({kSubZone, kSubFar, kCounter, kAntiAir, kStunned, nullptr}, &kChanceCounter, kDistances.data());
    s.chance_script = &kChanceScript;
    // Our own in place of some shared sub-scripts (the lists keep their sizes).
    s.subs[3].scripts[1] = kSubLeap;
    s.subs[4].scripts[1] = kSubChain;
    s.subs[5].scripts[4] = kSubChainNear;
    s.subs[6].scripts[3] = kSubThrow;
    s.subs[7].scripts[1] = kSubChain;
    s.threat_shot.scripts[2] = kShotBack;
    s.openings[0].scripts[0] = kPunish;
    return s;
}

const CpuBlockSpec kSpec = spec();

CpuBlock block;

}  // namespace

void char9_cpu_data_enter(FighterTable& table) { cpu_block_enter(table, block, kSpec); }

}  // namespace galvo
