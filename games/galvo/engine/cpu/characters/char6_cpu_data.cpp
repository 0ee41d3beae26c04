#include "games/galvo/engine/cpu/characters/char6_cpu_data.h"

#include "games/galvo/engine/cpu/common_scripts.h"

namespace galvo {
namespace {

constexpr uint16_t kFirstReaches[10] = {90, 130, 140, 120, 120, 120, 120, 120, 130, 130};
const std::array<uint16_t, kAiReachKinds> kDistances = cpu_reaches(kFirstReaches);
const ChanceMasks kChanceCounter = cpu_counter_chances(6);

// The special moves: 0x50 the long spin (its drift in the third operand:
// positive forward), 0x52 the command throw, 0x54 the table attack (row in
// the fourth operand: both follow with the long spin), 0x56 the short spin.
// At range: the long spin drifting forward, then the table attack when
// near.
const uint8_t kSubZone[] = {0x62, 0x00, 0x02, 0x00, 0x00, 0x0A, 0x50, 0x02, 0x01, 0x00, 0x9E,
                            0x38, 0x0A, 0x54, 0x02, 0x00, 0x00, 0xA0, 0x00, 0x08, 0x00, 0x00, 0x86};
// From far, the heavy long spin forward; when near after it, the command
// throw.
const uint8_t kSubFar[] = {0x62, 0xA6, 0x50, 0x0A, 0x50, 0x04, 0x01, 0x00, 0xA8, 0x00, 0x06, 0x30, 0x00,
                           0x9E, 0x40, 0x0A, 0x52, 0x04, 0x00, 0x00, 0xA0, 0x84};
// Near, the medium command throw; else the guard.
const uint8_t kCounter[] = {0x02, 0xC2, 0x01, 0xAE, 0x00, 0x40, 0x0A, 0x52, 0x02, 0x00,
                            0x00, 0xB0, 0x0E, 0x01, 0xB2, 0x80};
// Under a low jump, the short spin.
const uint8_t kAntiAir[] = {0x02, 0xA2, 0x60, 0x0A, 0x56, 0x02, 0x00, 0x00, 0xA4, 0x0E, 0x00, 0x80};
// In close: the throw (code 0x84, the heavy punch's throw or hold) if it
// is allowed, then the table attack of row 1.
const uint8_t kStunned[] = {0x02, 0x04, 0x00, 0x10, 0xC6, 0x0A, 0x84, 0x00, 0x00,
                            0x00, 0x0A, 0x54, 0x02, 0x00, 0x01, 0x80};

const CpuBlockPlan kPlan =
    cpu_block_plan({kSubZone, kSubFar, kCounter, kAntiAir, kStunned, nullptr}, &kChanceCounter, kDistances.data());

CpuBlock block;

}  // namespace

void char6_cpu_data_enter(FighterTable& table) { cpu_block_enter(table, block, kPlan); }

}  // namespace galvo
