// Character 9's computer play (our own data): projectiles from afar (the low
// one too), the rising attack against jumps and close attacks, the leap
// over projectiles, the chain attack as its punisher. Specials by index:
// 0x50 projectile, 0x52 low projectile, 0x54 rising attack, 0x56 leap,
// 0x58 the chain attack (its row in the fourth operand).
#include "games/galvo/engine/cpu/char9_cpu_data.h"

#include "games/galvo/engine/cpu/cpu_block.h"

namespace galvo {
namespace {

const CpuMasks kChanceScript = cpu_masks(4, 32, 31);
const CpuMasks kChanceAttack = cpu_masks(8, 31, 23);
const CpuMasks kChanceReact = cpu_masks(5, 31, 27);
const CpuMasks kChanceFollow = cpu_masks(16, 1, 31);
const CpuMasks kChanceCounter = cpu_masks(6, 32, 29);
const std::array<CpuMasks, kAiOpportunityKinds> kChanceGrid = {
    cpu_masks(8, 26, 31), cpu_masks(8, 26, 31), cpu_masks(8, 26, 31), cpu_masks(8, 26, 31), cpu_masks(32, 32, 31)};

// Reach by threat kind: a long reach against projectiles.
constexpr std::array<uint16_t, kAiReachKinds> reaches() {
    std::array<uint16_t, kAiReachKinds> r{};
    constexpr uint16_t kFirst[10] = {110, 150, 160, 128, 128, 128, 136, 128, 140, 144};
    for (int k = 0; k < kAiReachKinds; ++k)
        r[size_t(k)] = k < 10 ? kFirst[k] : k < 23 ? 124 : k == 23 ? 104 : k < 29 ? 132 : k < 35 ? 170 : 112;
    return r;
}
const std::array<uint16_t, kAiReachKinds> kDistances = reaches();

// ---- Main scripts, by cpu_aggression.
const uint8_t kMain0[] = {0x62, 0xBE, 0, 1, 0xBE, 1, 1, 0xBE, 2, 1, 0xBE, 4, 1, 0x04, 0x45, 0x00, 0x82};
const uint8_t kMain1[] = {0x62, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x45, 0x00, 0x00, 0x00, 0x02, 0x00, 0x82};
const uint8_t kMain2[] = {0x62, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x44, 0x00, 0x00, 0x00,
                          0x06, 0x00, 0x9C, 0x04, 0x43, 0x00, 0x82};
const uint8_t kMain3[] = {0x62, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x44, 0x00, 0x00, 0x00, 0x04,
                          0x00, 0x9C, 0x02, 0x42, 0x00, 0x00, 0x06, 0x00, 0x82};
const uint8_t kMain4[] = {0x62, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x43, 0x00, 0x9C, 0x00,
                          0x00, 0x07, 0x00, 0x04, 0x45, 0x00, 0x9C, 0x80};
const uint8_t kMain5[] = {0x62, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x43, 0x00, 0x9C, 0x00, 0x00,
                          0x05, 0x00, 0x9C, 0x02, 0xC1, 0x00, 0x00, 0x03, 0x00, 0x80};
const uint8_t kMain6[] = {0x64, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x42, 0x00, 0x9C, 0x00, 0x00,
                          0x05, 0x00, 0x9C, 0x04, 0x44, 0x00, 0x9C, 0x80};
const uint8_t kMain7[] = {0x62, 0x8E, 0x00, 0xBE, 0, 1, 0xBE, 1, 1, 0xBE, 2, 1, 0xBE, 4, 1, 0x04, 0x42, 0x00,
                          0x9C, 0x00, 0x00, 0x07, 0x00, 0x9C, 0x04, 0x43, 0x00, 0x00, 0x00, 0x05, 0x00, 0x9C, 0x80};

// ---- Sub-scripts.
// Projectile, the rising attack when close, then the low projectile.
const uint8_t kSubZone[] = {0x62, 0x00, 0x02, 0x00, 0x00, 0x0A, 0x50, 0x00, 0x00, 0x00, 0x00, 0x02,
                            0x00, 0x00, 0x9E, 0x40, 0x0A, 0x54, 0x02, 0x00, 0x00, 0xA0, 0x0A, 0x52,
                            0x04, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x86};
// In close: a punch, then the chain attack.
const uint8_t kSubRush[] = {0x64, 0x04, 0x00, 0x20, 0x0A, 0x02, 0x00, 0x00, 0x00, 0x0A,
                            0x58, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x84};
// A jump with a planned heavy kick.
const uint8_t kSubJump[] = {0x62, 0x08, 0x21, 0x04, 0x30, 0x20, 0x00, 0x00, 0x02, 0x00, 0x84};
// From far, the leap.
const uint8_t kSubLeap[] = {0x62, 0xA6, 0x50, 0x0A, 0x56, 0x02, 0x00, 0x00,
                            0xA8, 0x00, 0x00, 0x03, 0x00, 0x84};
// A repeating kick.
const uint8_t kSubPoke[] = {0x62, 0x0C, 0x44, 0x02, 0x00, 0x00, 0x04, 0x00, 0x86};
// Back off, crouch a while, stand.
const uint8_t kSubRetreat[] = {0x64, 0x02, 0xC2, 0x00, 0x00, 0x06, 0x00, 0x06, 0x00,
                               0x00, 0x00, 0x02, 0x00, 0x06, 0x01, 0x84};
// From far, the low projectile; then wait until near.
const uint8_t kSubFar[] = {0x62, 0xA6, 0x50, 0x0A, 0x52, 0x00, 0x00, 0x00, 0xA8, 0x00, 0x06, 0x30, 0x00, 0x84};
// Near: the chain attack of row 1, else walk in while ahead.
const uint8_t kSubNear[] = {0x62, 0xAE, 0x00, 0x40, 0x0A, 0x58, 0x00, 0x00, 0x01,
                            0xB0, 0x04, 0x01, 0x20, 0xB2, 0x84};
// Walk in and throw when the throw test lets it.
const uint8_t kSubThrow[] = {0x62, 0x04, 0x00, 0x18, 0x00, 0x08, 0x00, 0x00,
                             0xC6, 0x0A, 0x82, 0x00, 0x00, 0x00, 0x84};

// ---- Threat scripts.
const uint8_t kGuardMid[] = {0x02, 0x0E, 0x01, 0x80};
const uint8_t kGuardOrRise[] = {0x02, 0xC2, 0x01, 0xAE, 0x00, 0x50, 0x0E, 0x01, 0xB0,
                                0x0A, 0x54, 0x04, 0x00, 0x00, 0xB2, 0x80};
const uint8_t kGuardHigh[] = {0x02, 0x0E, 0x00, 0x80};
const uint8_t kGuardLow[] = {0x02, 0x0E, 0x02, 0x80};
const uint8_t kGuardThenPoke[] = {0x02, 0x01, 0x0E, 0xC1, 0x10, 0x0C, 0x04, 0x00, 0x80};
const uint8_t kAntiAir[] = {0x02, 0xA2, 0x60, 0x0A, 0x54, 0x00, 0x00, 0x00, 0xA4, 0x0E, 0x00, 0x80};
const uint8_t kLeapOver[] = {0x02, 0xA6, 0x60, 0x0A, 0x56, 0x04, 0x00, 0x00, 0xA8, 0x0E, 0x01, 0x80};
const uint8_t kShotBack[] = {0x02, 0xA6, 0x70, 0x0A, 0x50, 0x02, 0x00, 0x00, 0xA8, 0x0E, 0x01, 0x80};

// ---- Opportunity scripts.
const uint8_t kPunish[] = {0x02, 0x0A, 0x58, 0x00, 0x00, 0x00, 0x80};
const uint8_t kCloseThrow[] = {0x02, 0xBA, 0x26, 0x00, 0xC6, 0x0A, 0x82, 0x00, 0x00, 0x00, 0xBC, 0x80};
const uint8_t kShortPoke[] = {0x02, 0x0C, 0x02, 0x00, 0x80};
const uint8_t kStepIn[] = {0x02, 0x01, 0x04, 0x01, 0x10, 0x0A, 0x04, 0x00, 0x00, 0x00, 0x80};
const uint8_t kStunned[] = {0x02, 0x04, 0x00, 0x10, 0xC6, 0x0A, 0x84, 0x00, 0x00,
                            0x00, 0x0A, 0x54, 0x04, 0x00, 0x00, 0x80};

// Threat lists. Kind 0: the plain guard 16 times in 32, else guard or the
// rising attack; at very low vitality always the guard.
const CpuChoices64 kThreatPlainChoices = cpu_join(cpu_split(0, 16, 1), cpu_split(0, 32, 0));
// Projectile kinds: guard, leap over from far, a projectile back; at very
// low vitality guard or leap.
const CpuChoices64 kThreatShotChoices = cpu_join(cpu_split3(0, 14, 1, 10, 2), cpu_split(0, 22, 1));
const CpuChoices64 kThreatMidChoices = cpu_join(cpu_split(1, 18, 2), cpu_split(0, 16, 1));
const CpuChoices32 kThreatAirChoices = cpu_split(0, 26, 1);
const CpuChoices32 kThreatOtherChoices = cpu_split(0, 24, 1);

const CpuChoices32 kOpp0Choices = cpu_split(0, 22, 1);
const CpuChoices32 kOpp1Choices = cpu_split(0, 20, 1);
const CpuChoices32 kOppOnlyFirst = cpu_split(0, 32, 0);
const CpuChoices32 kOpp4Choices = cpu_split(0, 28, 1);

const CpuChoices64 kSubChoices[kCpuAggressions] = {
    cpu_sub_choices(2, 1), cpu_sub_choices(3, 1), cpu_sub_choices(4, 2), cpu_sub_choices(4, 3),
    cpu_sub_choices(5, 2), cpu_sub_choices(6, 4), cpu_sub_choices(7, 3), cpu_sub_choices(8, 5),
};

const CpuPlay kPlay = {
    kChanceScript.data(),
    kChanceGrid[0].data(),
    kChanceAttack.data(),
    kChanceReact.data(),
    kChanceFollow.data(),
    kChanceCounter.data(),
    kDistances.data(),
    {kMain0, kMain1, kMain2, kMain3, kMain4, kMain5, kMain6, kMain7},
    {
        {kSubChoices[0].data(), {kSubZone, kSubRush}},
        {kSubChoices[1].data(), {kSubZone, kSubRush, kSubRetreat}},
        {kSubChoices[2].data(), {kSubRush, kSubJump, kSubRetreat, kSubFar}},
        {kSubChoices[3].data(), {kSubZone, kSubLeap, kSubPoke, kSubFar}},
        {kSubChoices[4].data(), {kSubZone, kSubRush, kSubJump, kSubPoke, kSubNear}},
        {kSubChoices[5].data(), {kSubRush, kSubJump, kSubPoke, kSubFar, kSubNear, kSubThrow}},
        {kSubChoices[6].data(), {kSubZone, kSubJump, kSubPoke, kSubRetreat, kSubFar, kSubNear, kSubLeap}},
        {kSubChoices[7].data(), {kSubZone, kSubRush, kSubJump, kSubPoke, kSubFar, kSubNear, kSubRetreat, kSubThrow}},
    },
    {
        {kThreatPlainChoices.data(), {kGuardMid, kGuardOrRise}},
        {kThreatShotChoices.data(), {kGuardMid, kLeapOver, kShotBack}},
        {kThreatMidChoices.data(), {kGuardHigh, kGuardLow, kGuardThenPoke}},
        {kThreatAirChoices.data(), {kAntiAir, kGuardHigh}},
        {kThreatOtherChoices.data(), {kGuardHigh, kGuardLow}},
    },
    {
        {kOpp0Choices.data(), {kPunish, kShortPoke}},
        {kOpp1Choices.data(), {kCloseThrow, kPunish}},
        {kOppOnlyFirst.data(), {kShortPoke}},
        {kOppOnlyFirst.data(), {kStepIn}},
        {kOpp4Choices.data(), {kStunned, kPunish}},
    },
};

CpuBlock block;

}  // namespace

void char9_cpu_data_enter(FighterTable& table) { cpu_block_enter(table, kPlay, block, 9); }

}  // namespace galvo
