#include "games/galvo/engine/cpu/characters/char2_cpu_data.h"

#include "games/galvo/engine/cpu/common_scripts.h"

namespace galvo {
namespace {

constexpr uint16_t kFirstReaches[10] = {92, 140, 150, 128, 128, 128, 128, 128, 138, 138};
const std::array<uint16_t, kAiReachKinds> kDistances = cpu_reaches(kFirstReaches);
const ChanceMasks kChanceCounter = cpu_counter_chances(6);

// The special moves: 0x50 the rapid attack (strength, frames), 0x52 the
// dive, 0x54 the table attack (row in the fourth operand: row 0 follows
// with the dive, row 1 with the rapid attack), 0x56 the rising attack.
// In close: the table attack of row 0, then the rapid attack for 30 frames.
const uint8_t kSubZone[] = {0x62, 0x04, 0x00, 0x18, 0x0A, 0x54, 0x02, 0x00, 0x00, 0x00, 0x00,
                            0x02, 0x00, 0x9E, 0x30, 0x0A, 0x50, 0x02, 0x1E, 0x00, 0xA0, 0x86};
// From far, a medium dive; then wait until near.
const uint8_t kSubFar[] = {0x62, 0xA6, 0x50, 0x0A, 0x52, 0x02, 0x00, 0x00, 0xA8, 0x00, 0x06, 0x30, 0x00, 0x84};
// Near, the table attack of row 1; else the guard.
const uint8_t kCounter[] = {0x02, 0xC2, 0x01, 0xAE, 0x00, 0x40, 0x0A, 0x54, 0x02, 0x00,
                            0x01, 0xB0, 0x0E, 0x01, 0xB2, 0x80};
// The rising attack against a low jump.
const uint8_t kAntiAir[] = {0x02, 0xA2, 0x60, 0x0A, 0x56, 0x02, 0x00, 0x00, 0xA4, 0x0E, 0x00, 0x80};
// In close: the hold (code 0x84, the heavy punch with box 0) if it is
// allowed, then the heavy rapid attack for 40 frames.
const uint8_t kStunned[] = {0x02, 0x04, 0x00, 0x10, 0xC6, 0x0A, 0x84, 0x00, 0x00,
                            0x00, 0x0A, 0x50, 0x04, 0x28, 0x00, 0x80};
// The hold when near (its only throw box is box 0, entry 2 of the long form).
const uint8_t kCloseHold[] = {0x02, 0xBA, 0x26, 0x00, 0xC6, 0x0A, 0x84, 0x00, 0x00, 0x00, 0xBC, 0x80};

const CpuBlockPlan kPlan =
    cpu_block_plan({kSubZone, kSubFar, kCounter, kAntiAir, kStunned, kCloseHold}, &kChanceCounter, kDistances.data());

CpuBlock block;

}  // namespace

void char2_cpu_data_enter(FighterTable& table) { cpu_block_enter(table, block, kPlan); }

}  // namespace galvo
