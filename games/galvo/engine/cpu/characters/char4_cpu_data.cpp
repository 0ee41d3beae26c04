// Character 4's computer play (our own data): the shared block with its own
// scripts. Specials by index: 0x50 projectile, 0x52 spinning kick, 0x54
// rising punch, 0x56 the chain attack (its row in the fourth operand).
// Projectiles from afar, the rising punch against jumps and close attacks,
// the spinning kick from mid range, the chain attack to punish.
#include "games/galvo/engine/cpu/characters/char4_cpu_data.h"

#include "games/galvo/engine/cpu/common_scripts.h"

namespace galvo {
namespace {

constexpr uint16_t kFirstReaches[10] = {92, 146, 156, 132, 132, 132, 132, 132, 142, 142};
const std::array<uint16_t, kAiReachKinds> kDistances = cpu_reaches(kFirstReaches);
const ChanceMasks kChanceCounter = cpu_counter_chances(5);

// A projectile, the rising punch when close, then the spinning kick.
const uint8_t kSubZone[] = {0x62, 0x00, 0x02, 0x00, 0x00, 0x0A, 0x50, 0x00, 0x00, 0x00, 0x00, 0x02,
                            0x00, 0x00, 0x9E, 0x40, 0x0A, 0x54, 0x02, 0x00, 0x00, 0xA0, 0x0A, 0x52,
                            0x04, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x86};
// From far, a projectile; then wait until near.
const uint8_t kSubFar[] = {0x62, 0xA6, 0x50, 0x0A, 0x50, 0x00, 0x00, 0x00, 0xA8, 0x00, 0x06, 0x30, 0x00, 0x84};
// In close: a medium punch, then the chain attack of row 1.
const uint8_t kSubChain[] = {0x64, 0x04, 0x00, 0x20, 0x0A, 0x02, 0x00, 0x00, 0x00, 0x0A,
                             0x56, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x84};
// Guard, or the heavy rising punch when near.
const uint8_t kCounter[] = {0x02, 0xC2, 0x01, 0xAE, 0x00, 0x50, 0x0E, 0x01, 0xB0,
                            0x0A, 0x54, 0x04, 0x00, 0x00, 0xB2, 0x80};
// The rising punch against a low jump.
const uint8_t kAntiAir[] = {0x02, 0xA2, 0x60, 0x0A, 0x54, 0x00, 0x00, 0x00, 0xA4, 0x0E, 0x00, 0x80};
// A projectile from afar against a projectile.
const uint8_t kShotBack[] = {0x02, 0xA6, 0x70, 0x0A, 0x50, 0x02, 0x00, 0x00, 0xA8, 0x0E, 0x01, 0x80};
// On a stunned opponent: the throw if allowed, else the heavy rising punch.
const uint8_t kStunned[] = {0x02, 0x04, 0x00, 0x10, 0xC4, 0x0A, 0x84, 0x00, 0x00,
                            0x00, 0x0A, 0x54, 0x04, 0x00, 0x00, 0x80};
// An opening: the chain attack of row 0.
const uint8_t kPunish[] = {0x02, 0x0A, 0x56, 0x00, 0x00, 0x00, 0x80};

const CpuBlockPlan kPlan = cpu_block_plan_own(
    cpu_block_plan({kSubZone, kSubFar, kCounter, kAntiAir, kStunned, nullptr}, &kChanceCounter, kDistances.data()),
    nullptr, {{4, 1, kSubChain}, {7, 1, kSubChain}}, kShotBack, kPunish);

CpuBlock block;

}  // namespace

void char4_cpu_data_enter(FighterTable& table) { cpu_block_enter(table, block, kPlan); }

}  // namespace galvo
