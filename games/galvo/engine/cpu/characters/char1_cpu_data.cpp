#include "games/galvo/engine/cpu/characters/char1_cpu_data.h"

#include "games/galvo/engine/cpu/common_scripts.h"

namespace galvo {
namespace {

constexpr uint16_t kFirstReaches[10] = {96, 136, 150, 130, 130, 130, 130, 130, 136, 136};
const std::array<uint16_t, kAiReachKinds> kDistances = cpu_reaches(kFirstReaches);
const ChanceMasks kChanceCounter = cpu_counter_chances(5);

// The special moves: 0x50 the rapid punches (strength, frames, drift row:
// negative forward, positive back), 0x52 the dive, 0x54 the rising kick.
// In close: medium rapid punches for 24 frames drifting forward, then the
// rising kick when still near.
const uint8_t kSubZone[] = {0x62, 0x04, 0x00, 0x18, 0x0A, 0x50, 0x02, 0x18, 0xFF, 0x00, 0x00,
                            0x02, 0x00, 0x9E, 0x38, 0x0A, 0x54, 0x02, 0x00, 0x00, 0xA0, 0x86};
// From far, a medium dive; then wait until near.
const uint8_t kSubFar[] = {0x62, 0xA6, 0x50, 0x0A, 0x52, 0x02, 0x00, 0x00, 0xA8, 0x00, 0x06, 0x30, 0x00, 0x84};
// Near, the heavy rising kick; else the guard.
const uint8_t kCounter[] = {0x02, 0xC2, 0x01, 0xAE, 0x00, 0x40, 0x0A, 0x54, 0x04, 0x00,
                            0x00, 0xB0, 0x0E, 0x01, 0xB2, 0x80};
// The rising kick against a low jump.
const uint8_t kAntiAir[] = {0x02, 0xA2, 0x60, 0x0A, 0x54, 0x02, 0x00, 0x00, 0xA4, 0x0E, 0x00, 0x80};
// In close: the hold (code 0x84) if it is allowed, then heavy rapid punches
// for 32 frames.
const uint8_t kStunned[] = {0x02, 0x04, 0x00, 0x10, 0xC6, 0x0A, 0x84, 0x00, 0x00,
                            0x00, 0x0A, 0x50, 0x04, 0x20, 0xFF, 0x80};

const CpuBlockPlan kPlan =
    cpu_block_plan({kSubZone, kSubFar, kCounter, kAntiAir, kStunned, nullptr}, &kChanceCounter, kDistances.data());

CpuBlock block;

}  // namespace

void char1_cpu_data_enter(FighterTable& table) { cpu_block_enter(table, block, kPlan); }

}  // namespace galvo
