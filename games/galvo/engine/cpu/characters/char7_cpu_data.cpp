#include "games/galvo/engine/cpu/characters/char7_cpu_data.h"

#include "games/galvo/engine/cpu/common_scripts.h"

namespace galvo {
namespace {

constexpr uint16_t kFirstReaches[10] = {100, 150, 160, 136, 136, 136, 136, 136, 146, 146};
const std::array<uint16_t, kAiReachKinds> kDistances = cpu_reaches(kFirstReaches);
const ChanceMasks kChanceCounter = cpu_counter_chances(7);

// The special moves: 0x50 projectile type 1, 0x52 type 2 (the column at its
// side), 0x54 the table attack (row in the fourth operand: row 0 follows
// with type 1, row 1 with type 2), 0x56 the teleport (strength 0 and 1 in
// front of the opponent, 2 behind). With a projectile out each is the
// normal attack its second operand names.
// At range: wait for the projectile to clear, type 1, then the table attack
// when near.
const uint8_t kSubZone[] = {0x62, 0x00, 0x02, 0x00, 0x00, 0x0A, 0x50, 0x02, 0x00, 0x00, 0x9E,
                            0x38, 0x0A, 0x54, 0x02, 0x00, 0x00, 0xA0, 0x00, 0x08, 0x00, 0x00, 0x86};
// From far, the heavy type 1; when near after it, the teleport behind.
const uint8_t kSubFar[] = {0x62, 0xA6, 0x50, 0x0A, 0x50, 0x04, 0x00, 0x00, 0xA8, 0x00, 0x06, 0x30, 0x00,
                           0x9E, 0x40, 0x0A, 0x56, 0x04, 0x00, 0x00, 0xA0, 0x84};
// Near, the column of type 2; else the guard.
const uint8_t kCounter[] = {0x02, 0xC2, 0x01, 0xAE, 0x00, 0x40, 0x0A, 0x52, 0x02, 0x00,
                            0x00, 0xB0, 0x0E, 0x01, 0xB2, 0x80};
// Under a low jump, away by the teleport.
const uint8_t kAntiAir[] = {0x02, 0xA2, 0x60, 0x0A, 0x56, 0x02, 0x00, 0x00, 0xA4, 0x0E, 0x00, 0x80};
// In close: the throw (code 0x84, the heavy punch with box 1) if it is
// allowed, then the table attack of row 1.
const uint8_t kStunned[] = {0x02, 0x04, 0x00, 0x10, 0xC6, 0x0A, 0x84, 0x00, 0x00,
                            0x00, 0x0A, 0x54, 0x02, 0x00, 0x01, 0x80};

const CpuBlockPlan kPlan =
    cpu_block_plan({kSubZone, kSubFar, kCounter, kAntiAir, kStunned, nullptr}, &kChanceCounter, kDistances.data());

CpuBlock block;

}  // namespace

void char7_cpu_data_enter(FighterTable& table) { cpu_block_enter(table, block, kPlan); }

}  // namespace galvo
