#include "games/galvo/engine/cpu/common_scripts.h"

namespace galvo {

namespace {

const ChanceMasks kChanceScript = chance_masks(3, 32, 31);
const ChanceMasks kChanceAttack = chance_masks(8, 31, 23);
const ChanceMasks kChanceReact = chance_masks(5, 31, 28);
const ChanceMasks kChanceFollow = chance_masks(16, 1, 31);
// Rows: opportunity kinds 0..4; a stunned opponent (kind 4) always.
const std::array<ChanceMasks, kAiOpportunityKinds> kChanceGrid = {
    chance_masks(8, 26, 31), chance_masks(8, 26, 31), chance_masks(8, 26, 31), chance_masks(8, 26, 31),
    chance_masks(32, 32, 31)};

// ---- Main scripts, by cpu_aggression: approach, then sub-scripts by chance.
const uint8_t kMain0[] = {0x62, 0xBE, 0, 1, 0xBE, 1, 1, 0xBE, 2, 1, 0xBE, 4, 1, 0x04, 0x44, 0x00, 0x82};
const uint8_t kMain1[] = {0x62, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x44, 0x00, 0x00, 0x00, 0x01, 0x00, 0x82};
const uint8_t kMain2[] = {0x62, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x44, 0x00, 0x00, 0x00,
                          0x07, 0x00, 0x9C, 0x04, 0x43, 0x00, 0x82};
const uint8_t kMain3[] = {0x62, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x43, 0x00, 0x00, 0x00, 0x05,
                          0x00, 0x9C, 0x02, 0x41, 0x00, 0x00, 0x06, 0x00, 0x82};
const uint8_t kMain4[] = {0x62, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x43, 0x00, 0x9C, 0x00,
                          0x00, 0x07, 0x00, 0x04, 0x45, 0x00, 0x9C, 0x80};
const uint8_t kMain5[] = {0x62, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x43, 0x00, 0x9C, 0x00, 0x00, 0x05,
                          0x00, 0x9C, 0x02, 0xC0, 0x00, 0x00, 0x03, 0x00, 0x80};
const uint8_t kMain6[] = {0x64, 0x8E, 0x00, 0xC0, 0x01, 0x04, 0x42, 0x00, 0x9C, 0x00, 0x00,
                          0x05, 0x00, 0x9C, 0x04, 0x43, 0x00, 0x9C, 0x80};
const uint8_t kMain7[] = {0x62, 0x8E, 0x00, 0xBE, 0, 1, 0xBE, 1, 1, 0xBE, 2, 1, 0xBE, 4, 1,
                          0x04, 0x43, 0x00, 0x9C, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x07, 0x00,
                          0x9C, 0x04, 0x44, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00, 0x9C, 0x80};

// ---- Sub-scripts without a special move.
// In close, two attacks.
const uint8_t kSubRush[] = {0x64, 0x04, 0x00, 0x20, 0x0A, 0x06, 0x00, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x0A, 0x0A, 0x00, 0x00, 0x00, 0x84};
// A jump with a planned kick.
const uint8_t kSubJump[] = {0x62, 0x08, 0x21, 0x04, 0x30, 0x20, 0x00, 0x00, 0x02, 0x00, 0x84};
// A repeating short attack.
const uint8_t kSubPoke[] = {0x62, 0x0C, 0x44, 0x02, 0x00, 0x00, 0x04, 0x00, 0x86};
// Back off, crouch a while, stand.
const uint8_t kSubRetreat[] = {0x64, 0x02, 0xC1, 0x00, 0x00, 0x06, 0x00, 0x06, 0x00,
                               0x00, 0x00, 0x03, 0x00, 0x06, 0x01, 0x84};
// Near: an attack, else walk in while ahead.
const uint8_t kSubNear[] = {0x62, 0xAE, 0x00, 0x40, 0x0A, 0x0C, 0x00, 0x00, 0x00,
                            0xB0, 0x04, 0x01, 0x20, 0xB2, 0x84};

// ---- Threat scripts.
const uint8_t kGuardMid[] = {0x02, 0x0E, 0x01, 0x80};
const uint8_t kGuardHigh[] = {0x02, 0x0E, 0x00, 0x80};
const uint8_t kGuardLow[] = {0x02, 0x0E, 0x02, 0x80};
const uint8_t kGuardThenPoke[] = {0x02, 0x01, 0x0E, 0xC1, 0x10, 0x0C, 0x06, 0x00, 0x80};
const uint8_t kJumpOver[] = {0x02, 0xA6, 0x60, 0x08, 0x11, 0x00, 0x00, 0x00, 0xA8, 0x0E, 0x01, 0x80};

// ---- Opportunity scripts.
const uint8_t kPunish[] = {0x02, 0x0A, 0x0C, 0x00, 0x00, 0x00, 0x80};
const uint8_t kShortPoke[] = {0x02, 0x0C, 0x06, 0x00, 0x80};
const uint8_t kStepIn[] = {0x02, 0x01, 0x04, 0x01, 0x10, 0x0A, 0x08, 0x00, 0x00, 0x00, 0x80};
// The long-form throw with code 0x82 (entry 1 of the throw permissions) when near.
const uint8_t kCloseThrow[] = {0x02, 0xBA, 0x26, 0x00, 0xC6, 0x0A, 0x82, 0x00, 0x00, 0x00, 0xBC, 0x80};

// Threat lists. Kind 0: the plain guard 17 times in 32, else guard or
// counter; at very low vitality always the guard.
const Choices64 kThreatPlainChoices = choice_join(choice_split(0, 17, 1), choice_split(0, 32, 0));
// Projectile kinds: guard, jump over from far, low guard; at very low
// vitality guard or jump.
const Choices64 kThreatShotChoices = choice_join(choice_split3(0, 16, 1, 10, 2), choice_split(0, 24, 1));
// Kinds 8 to 15 (mid and low attacks): high, low guard or guard and poke.
const Choices64 kThreatMidChoices = choice_join(choice_split(1, 20, 2), choice_split(0, 16, 1));
// Air attacks (kinds 6, 23, 24): anti-air mostly, else guard.
const Choices32 kThreatAirChoices = choice_split(0, 24, 1);
// Every other kind: high guard, low guard now and then.
const Choices32 kThreatOtherChoices = choice_split(0, 26, 1);

// Opportunity lists, kinds 0..4.
const Choices32 kOpp0Choices = choice_split(0, 24, 1);
const Choices32 kOpp1Choices = choice_split(0, 20, 1);
const Choices32 kOppOnlyFirst = choice_split(0, 32, 0);
const Choices32 kOpp4Choices = choice_split(0, 28, 1);

const Choices64 kSubChoices[kCpuAggressions] = {
    sub_choices(2, 1), sub_choices(3, 1), sub_choices(4, 2), sub_choices(4, 3),
    sub_choices(5, 2), sub_choices(5, 4), sub_choices(6, 3), sub_choices(7, 5),
};

}  // namespace

CpuBlockPlan cpu_block_plan(const CpuOwnScripts& own, const ChanceMasks* chance_counter, const uint16_t* distances) {
    const uint8_t* const zone = own.zone;
    const uint8_t* const far = own.far;
    return {
        {kMain0, kMain1, kMain2, kMain3, kMain4, kMain5, kMain6, kMain7},
        {{
            {kSubChoices[0].data(), {zone, kSubRush}},
            {kSubChoices[1].data(), {zone, kSubRush, kSubRetreat}},
            {kSubChoices[2].data(), {kSubRush, kSubJump, kSubRetreat, far}},
            {kSubChoices[3].data(), {zone, kSubJump, kSubPoke, far}},
            {kSubChoices[4].data(), {zone, kSubRush, kSubJump, kSubPoke, kSubNear}},
            {kSubChoices[5].data(), {kSubRush, kSubJump, kSubPoke, far, kSubNear}},
            {kSubChoices[6].data(), {zone, kSubJump, kSubPoke, kSubRetreat, far, kSubNear}},
            {kSubChoices[7].data(), {zone, kSubRush, kSubJump, kSubPoke, far, kSubNear, kSubRetreat}},
        }},
        {kThreatPlainChoices.data(), {kGuardMid, own.counter}},
        {kThreatShotChoices.data(), {kGuardMid, kJumpOver, kGuardLow}},
        {kThreatMidChoices.data(), {kGuardHigh, kGuardLow, kGuardThenPoke}},
        {kThreatAirChoices.data(), {own.anti_air, kGuardHigh}},
        {kThreatOtherChoices.data(), {kGuardHigh, kGuardLow}},
        {{
            {kOpp0Choices.data(), {kPunish, kShortPoke}},
            {kOpp1Choices.data(), {own.close_throw != nullptr ? own.close_throw : kCloseThrow, kPunish}},
            {kOppOnlyFirst.data(), {kShortPoke}},
            {kOppOnlyFirst.data(), {kStepIn}},
            {kOpp4Choices.data(), {own.stunned, kPunish}},
        }},
        &kChanceScript,
        &kChanceAttack,
        &kChanceReact,
        &kChanceFollow,
        chance_counter,
        kChanceGrid.data(),
        distances,
    };
}

CpuBlockPlan cpu_block_plan_own(CpuBlockPlan plan, const ChanceMasks* chance_script,
                                std::initializer_list<CpuSubSwap> swaps, const uint8_t* shot_answer,
                                const uint8_t* punish) {
    if (chance_script != nullptr) plan.chance_script = chance_script;
    for (const CpuSubSwap& w : swaps)
        if (w.aggression >= 0 && w.aggression < kCpuAggressions && w.slot >= 0 && w.slot < kCpuListScripts)
            plan.subs[size_t(w.aggression)].scripts[size_t(w.slot)] = w.script;
    if (shot_answer != nullptr) plan.threat_shot.scripts[2] = shot_answer;
    if (punish != nullptr) plan.openings[0].scripts[0] = punish;
    return plan;
}

}  // namespace galvo
