// Character 11's computer play (our own data): the shared block with its
// own scripts. Specials by index: 0x50 the hops, 0x52 the leap into the
// dive attack, 0x54 the leap into the air throw, 0x56 the back flip, 0x58
// the chain attack (its one row). The hops from afar, the leaps over
// projectiles and onto the opponent, the back flip away from jumps, the
// throw up close, the chain attack to punish.
#include "games/galvo/engine/cpu/characters/char11_cpu_data.h"

#include "games/galvo/engine/cpu/common_scripts.h"

namespace galvo {
namespace {

constexpr uint16_t kFirstReaches[10] = {96, 140, 150, 126, 126, 126, 132, 126, 136, 136};
const std::array<uint16_t, kAiReachKinds> kDistances = cpu_reaches(kFirstReaches);
const ChanceMasks kChanceCounter = cpu_counter_chances(5);
// Characters 8 to 11 take a sub-script by chance 4 times in 32 at level 0.
const ChanceMasks kChanceScript = chance_masks(4, 32, 31);

// Within reach the chain attack, else the medium hops.
const uint8_t kSubZone[] = {0x64, 0x9E, 0x40, 0x0A, 0x58, 0x00, 0x00, 0x00, 0xA0, 0xA6, 0x40,
                            0x0A, 0x50, 0x02, 0x00, 0x00, 0xA8, 0x00, 0x00, 0x02, 0x00, 0x86};
// From afar, the leap into the dive attack; then wait until near.
const uint8_t kSubFar[] = {0x62, 0xA6, 0x50, 0x0A, 0x52, 0x00, 0x00, 0x00, 0xA8, 0x00, 0x06, 0x30, 0x00, 0x84};
// From further, the leap into the air throw.
const uint8_t kSubThrowLeap[] = {0x62, 0xA6, 0x60, 0x0A, 0x54, 0x02, 0x00, 0x00,
                                 0xA8, 0x00, 0x08, 0x00, 0x00, 0x86};
// From afar, the heavy hops.
const uint8_t kSubHops[] = {0x62, 0xA6, 0x40, 0x0A, 0x50, 0x04, 0x00, 0x00, 0xA8, 0x84};
// In close: the chain attack.
const uint8_t kSubChain[] = {0x62, 0x04, 0x00, 0x20, 0x0A, 0x58, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x84};
// Light punches.
const uint8_t kSubJabs[] = {0x62, 0x0A, 0x40, 0x04, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x86};
// Walk in and throw when the throw test lets it.
const uint8_t kSubThrow[] = {0x62, 0x04, 0x00, 0x14, 0x00, 0x08, 0x00, 0x00, 0xC6, 0x0A, 0x84, 0x00, 0x00, 0x00, 0x84};
// Guard, or the back flip when near.
const uint8_t kCounter[] = {0x02, 0xC2, 0x01, 0xAE, 0x00, 0x50, 0x0E, 0x01, 0xB0,
                            0x0A, 0x56, 0x00, 0x00, 0x00, 0xB2, 0x80};
// The heavy punch against a low jump.
const uint8_t kAntiAir[] = {0x02, 0xA2, 0x60, 0x0A, 0x04, 0x00, 0x00, 0x00, 0xA4, 0x0E, 0x00, 0x80};
// The leap over a projectile from afar.
const uint8_t kLeapOver[] = {0x02, 0xA6, 0x70, 0x0A, 0x52, 0x00, 0x00, 0x00, 0xA8, 0x0E, 0x01, 0x80};
// On a stunned opponent: the throw if allowed, then the heavy hops.
const uint8_t kStunned[] = {0x02, 0x04, 0x00, 0x10, 0xC6, 0x0A, 0x84, 0x00, 0x00,
                            0x00, 0x0A, 0x50, 0x04, 0x00, 0x00, 0x80};
// An opening: the chain attack.
const uint8_t kPunish[] = {0x02, 0x0A, 0x58, 0x00, 0x00, 0x00, 0x80};

const CpuBlockPlan kPlan = cpu_block_plan_own(
    cpu_block_plan({kSubZone, kSubFar, kCounter, kAntiAir, kStunned, nullptr}, &kChanceCounter, kDistances.data()),
    &kChanceScript, {{2, 0, kSubChain}, {3, 2, kSubJabs}, {4, 2, kSubHops}, {5, 0, kSubThrowLeap}, {6, 3, kSubThrow}, {7, 1, kSubChain}},
    kLeapOver, kPunish);

CpuBlock block;

}  // namespace

void char11_cpu_data_enter(FighterTable& table) { cpu_block_enter(table, block, kPlan); }

}  // namespace galvo
