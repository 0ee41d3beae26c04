#include "games/galvo/engine/cpu/char0_cpu_data.h"

#include <array>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/delay_table.h"
#include "games/galvo/engine/cpu/distance_tests.h"
#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/cpu/script_data.h"
#include "games/galvo/engine/fighters/cpu_values.h"

namespace galvo {
namespace {

using Masks = std::array<uint32_t, 32>;

// Chances rising (or falling) evenly from `first` bits at level 0 to `last`
// at level `at`, then staying.
constexpr Masks masks(int first, int last, int at) {
    Masks m{};
    for (int l = 0; l < 32; ++l) {
        const int bits = l >= at ? last : first + ((last - first) * l * 2 + (last > first ? at : -at)) / (2 * at);
        m[size_t(l)] = ai_chance_mask(bits);
    }
    return m;
}

const Masks kChanceScript = masks(3, 32, 31);
const Masks kChanceAttack = masks(8, 31, 23);
const Masks kChanceReact = masks(5, 31, 28);
const Masks kChanceFollow = masks(16, 1, 31);
const Masks kChanceCounter = masks(4, 32, 28);
// Rows: opportunity kinds 0..4; a stunned opponent (kind 4) always.
const std::array<Masks, kAiOpportunityKinds> kChanceGrid = {
    masks(8, 26, 31), masks(8, 26, 31), masks(8, 26, 31), masks(8, 26, 31), masks(32, 32, 31)};

// Reach by threat kind.
constexpr std::array<uint16_t, kAiReachKinds> reaches() {
    std::array<uint16_t, kAiReachKinds> r{};
    constexpr uint16_t kFirst[10] = {90, 144, 154, 130, 130, 130, 130, 130, 140, 140};
    for (int k = 0; k < kAiReachKinds; ++k) {
        r[size_t(k)] = k < 10 ? kFirst[k] : k < 23 ? 120 : k == 23 ? 100 : k < 29 ? 130 : k < 35 ? 160 : 110;
    }
    return r;
}
const std::array<uint16_t, kAiReachKinds> kDistances = reaches();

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

// ---- Sub-scripts.
// Fireball, then rising punches when close, a throw on a stunned opponent.
const uint8_t kSubZone[] = {0x62, 0x00, 0x02, 0x00, 0x00, 0x0A, 0x50, 0x00, 0x00, 0x00, 0x9E, 0x38,
                            0x00, 0x04, 0x36, 0x00, 0x0A, 0x54, 0x00, 0x00, 0x00, 0xA0, 0x9E, 0x38,
                            0x00, 0x04, 0x36, 0x00, 0x0A, 0x54, 0x00, 0x00, 0x00, 0xA0, 0x92, 0x04,
                            0x00, 0x18, 0x00, 0x08, 0x00, 0x00, 0x0C, 0x84, 0x00, 0x94, 0x00, 0x08,
                            0x00, 0x00, 0x86};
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
// From far, a fireball; then wait until near.
const uint8_t kSubFar[] = {0x62, 0xA6, 0x50, 0x0A, 0x50, 0x00, 0x00, 0x00, 0xA8, 0x00, 0x06, 0x30, 0x00, 0x84};
// Near: an attack, else walk in while ahead.
const uint8_t kSubNear[] = {0x62, 0xAE, 0x00, 0x40, 0x0A, 0x0C, 0x00, 0x00, 0x00,
                            0xB0, 0x04, 0x01, 0x20, 0xB2, 0x84};

// ---- Threat scripts.
const uint8_t kGuardMid[] = {0x02, 0x0E, 0x01, 0x80};
const uint8_t kGuardOrCounter[] = {0x02, 0xC2, 0x01, 0xAE, 0x00, 0x50, 0x0E, 0x01, 0xB0,
                                   0x0A, 0x50, 0x04, 0x00, 0x00, 0xB2, 0x80};
const uint8_t kGuardHigh[] = {0x02, 0x0E, 0x00, 0x80};
const uint8_t kGuardLow[] = {0x02, 0x0E, 0x02, 0x80};
const uint8_t kGuardThenPoke[] = {0x02, 0x01, 0x0E, 0xC1, 0x10, 0x0C, 0x06, 0x00, 0x80};
const uint8_t kAntiAir[] = {0x02, 0xA2, 0x60, 0x0A, 0x54, 0x00, 0x00, 0x00, 0xA4, 0x0E, 0x00, 0x80};
const uint8_t kJumpOver[] = {0x02, 0xA6, 0x60, 0x08, 0x11, 0x00, 0x00, 0x00, 0xA8, 0x0E, 0x01, 0x80};

// ---- Opportunity scripts.
const uint8_t kPunish[] = {0x02, 0x0A, 0x0C, 0x00, 0x00, 0x00, 0x80};
const uint8_t kCloseThrow[] = {0x02, 0xBA, 0x26, 0x00, 0xC6, 0x0A, 0x82, 0x00, 0x00, 0x00, 0xBC, 0x80};
const uint8_t kShortPoke[] = {0x02, 0x0C, 0x06, 0x00, 0x80};
const uint8_t kStepIn[] = {0x02, 0x01, 0x04, 0x01, 0x10, 0x0A, 0x08, 0x00, 0x00, 0x00, 0x80};
const uint8_t kStunned[] = {0x02, 0x04, 0x00, 0x10, 0xC4, 0x0A, 0x84, 0x00, 0x00,
                            0x00, 0x0A, 0x50, 0x08, 0x00, 0x00, 0x80};

// A choice list: entry i of each half from a rule over the list's n scripts.
using Choices32 = std::array<uint8_t, 32>;
using Choices64 = std::array<uint8_t, 64>;

// Sub-script choices: the first half cycles through the scripts, the second
// (from the second round on) leans on the later ones.
constexpr Choices64 sub_choices(int n, int shift) {
    Choices64 c{};
    for (int i = 0; i < 32; ++i) {
        c[size_t(i)] = uint8_t(i % n);
        c[size_t(32 + i)] = uint8_t((i / 2 + shift) % n);
    }
    return c;
}
// `first` at the first `count` entries, `other` at the rest.
constexpr Choices32 split(uint8_t first, int count, uint8_t other) {
    Choices32 c{};
    for (int i = 0; i < 32; ++i) c[size_t(i)] = i < count ? first : other;
    return c;
}
// `a` at the first `na` entries, `b` at the next `nb`, `c` at the rest.
constexpr Choices32 split3(uint8_t a, int na, uint8_t b, int nb, uint8_t c) {
    Choices32 out{};
    for (int i = 0; i < 32; ++i) out[size_t(i)] = i < na ? a : i < na + nb ? b : c;
    return out;
}
constexpr Choices64 join(const Choices32& a, const Choices32& b) {
    Choices64 c{};
    for (int i = 0; i < 32; ++i) c[size_t(i)] = a[size_t(i)], c[size_t(32 + i)] = b[size_t(i)];
    return c;
}

// Threat lists. Kind 0: the plain guard 17 times in 32, else guard or
// counter; at very low vitality always the guard.
const Choices64 kThreatPlainChoices = join(split(0, 17, 1), split(0, 32, 0));
// Projectile kinds: guard, jump over from far, low guard; at very low
// vitality guard or jump.
const Choices64 kThreatShotChoices = join(split3(0, 16, 1, 10, 2), split(0, 24, 1));
// Kinds 8 to 15 (mid and low attacks): high, low guard or guard and poke.
const Choices64 kThreatMidChoices = join(split(1, 20, 2), split(0, 16, 1));
// Air attacks (kinds 6, 23, 24): anti-air mostly, else guard.
const Choices32 kThreatAirChoices = split(0, 24, 1);
// Every other kind: high guard, low guard now and then.
const Choices32 kThreatOtherChoices = split(0, 26, 1);

// Opportunity lists, kinds 0..4.
const Choices32 kOpp0Choices = split(0, 24, 1);
const Choices32 kOpp1Choices = split(0, 20, 1);
const Choices32 kOppOnlyFirst = split(0, 32, 0);
const Choices32 kOpp4Choices = split(0, 28, 1);

const Choices64 kSubChoices[kCpuAggressions] = {
    sub_choices(2, 1), sub_choices(3, 1), sub_choices(4, 2), sub_choices(4, 3),
    sub_choices(5, 2), sub_choices(5, 4), sub_choices(6, 3), sub_choices(7, 5),
};

// The 32-bit pointer lists, filled at the first entry (addresses are known
// only when the program runs).
struct Lists {
    uint32_t mains[kCpuAggressions];
    uint32_t sets[kCpuAggressions][1 + 7];
    uint32_t set_words[kCpuAggressions];
    uint32_t threat_plain[2], threat_shot[3], threat_mid[3], threat_air[2], threat_other[2];
    AiChoicePair threats[kAiThreatKinds];
    uint32_t opp0[2], opp1[2], opp2[1], opp3[1], opp4[2];
    AiChoicePair openings[kAiOpportunityKinds];
    bool filled;
};
Lists lists;

template <typename T>
uint32_t address(const T* p) {
    return console::Ref32<const T>(p).raw();
}

void fill_lists() {
    Lists& l = lists;
    const uint8_t* mains[kCpuAggressions] = {kMain0, kMain1, kMain2, kMain3, kMain4, kMain5, kMain6, kMain7};
    // The sub-scripts of each aggression value, in choice-index order.
    const uint8_t* subs[kCpuAggressions][7] = {
        {kSubZone, kSubRush},
        {kSubZone, kSubRush, kSubRetreat},
        {kSubRush, kSubJump, kSubRetreat, kSubFar},
        {kSubZone, kSubJump, kSubPoke, kSubFar},
        {kSubZone, kSubRush, kSubJump, kSubPoke, kSubNear},
        {kSubRush, kSubJump, kSubPoke, kSubFar, kSubNear},
        {kSubZone, kSubJump, kSubPoke, kSubRetreat, kSubFar, kSubNear},
        {kSubZone, kSubRush, kSubJump, kSubPoke, kSubFar, kSubNear, kSubRetreat},
    };
    for (int a = 0; a < kCpuAggressions; ++a) {
        l.mains[a] = address(mains[a]);
        l.sets[a][0] = address(kSubChoices[a].data());
        for (int i = 0; i < 7; ++i) l.sets[a][1 + i] = subs[a][i] ? address(subs[a][i]) : 0;
        l.set_words[a] = address(l.sets[a]);
    }
    auto set = [](uint32_t* out, std::initializer_list<const uint8_t*> scripts) {
        for (const uint8_t* s : scripts) *out++ = address(s);
    };
    set(l.threat_plain, {kGuardMid, kGuardOrCounter});
    set(l.threat_shot, {kGuardMid, kJumpOver, kGuardLow});
    set(l.threat_mid, {kGuardHigh, kGuardLow, kGuardThenPoke});
    set(l.threat_air, {kAntiAir, kGuardHigh});
    set(l.threat_other, {kGuardHigh, kGuardLow});
    for (int k = 0; k < kAiThreatKinds; ++k) {
        AiChoicePair& p = l.threats[k];
        if (k == 0) {
            p = {address(kThreatPlainChoices.data()), address(l.threat_plain)};
        } else if (ai_projectile_kinds[k]) {
            p = {address(kThreatShotChoices.data()), address(l.threat_shot)};
        } else if (ai_low_vitality_kinds[k]) {
            p = {address(kThreatMidChoices.data()), address(l.threat_mid)};
        } else if (k == 6 || k == 23 || k == 24) {
            p = {address(kThreatAirChoices.data()), address(l.threat_air)};
        } else {
            p = {address(kThreatOtherChoices.data()), address(l.threat_other)};
        }
    }
    set(l.opp0, {kPunish, kShortPoke});
    set(l.opp1, {kCloseThrow, kPunish});
    set(l.opp2, {kShortPoke});
    set(l.opp3, {kStepIn});
    set(l.opp4, {kStunned, kPunish});
    l.openings[0] = {address(kOpp0Choices.data()), address(l.opp0)};
    l.openings[1] = {address(kOpp1Choices.data()), address(l.opp1)};
    l.openings[2] = {address(kOppOnlyFirst.data()), address(l.opp2)};
    l.openings[3] = {address(kOppOnlyFirst.data()), address(l.opp3)};
    l.openings[4] = {address(kOpp4Choices.data()), address(l.opp4)};
    l.filled = true;
}

}  // namespace

void char0_cpu_data_enter(FighterTable& table) {
    if (!lists.filled) fill_lists();
    uint32_t* w = table.words;
    w[kCpuChanceScriptWord] = address(kChanceScript.data());
    w[kCpuChoicesAWord] = address(lists.threats);
    w[kCpuChanceGridWord] = address(kChanceGrid[0].data());
    w[kCpuChanceAttackWord] = address(kChanceAttack.data());
    w[kCpuChanceReactWord] = address(kChanceReact.data());
    w[kCpuChanceFollowWord] = address(kChanceFollow.data());
    w[kCpuChanceCounterWord] = address(kChanceCounter.data());
    w[kCpuScriptsWord] = address(lists.mains);
    w[kCpuScriptChoicesWord] = address(lists.set_words);
    w[kCpuDistancesWord] = address(kDistances.data());
    w[kCpuChoicesBWord] = address(lists.openings);
    w[kCpuDelaysWord] = address(cpu_delay_table[0].data());
}

}  // namespace galvo
