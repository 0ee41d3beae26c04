/*
 * Turns a plan of native script pointers into the 32-bit address lists that the fighter table's
 * words refer to. The lists are built once, on a block's first entry, and later entries only
 * rewrite the table words. Those words hold addresses inside the block and the plan's arrays, so
 * both must outlive the table's use of them. The checked entry runs a character's own entry first,
 * then validates what it wrote.
 */
#include "games/galvo/engine/cpu/cpu_block.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/delay_table.h"
#include "games/galvo/engine/cpu/distance_tests.h"
#include "games/galvo/engine/fighters/cpu_values.h"

namespace galvo {

namespace {

template <typename T>
uint32_t address(const T* p) {
    return p != nullptr ? console::Ref32<const T>(p).raw() : 0;
}

// Writes all 13 slots, so a shorter script list leaves address 0 in the rest. In `sets` the choice
// list takes word 0 and the scripts start at word 1.
void list_words(const CpuScriptList& list, uint32_t* out) {
    for (int i = 0; i < kCpuListScripts; ++i) out[i] = address(list.scripts[size_t(i)]);
}

AiChoicePair pair(const CpuScriptList& list, const uint32_t* words) { return {address(list.choices), address(words)}; }

void fill(CpuBlock& b, const CpuBlockPlan& s) {
    for (int a = 0; a < kCpuAggressions; ++a) {
        b.mains[a] = address(s.mains[size_t(a)]);
        b.sets[a][0] = address(s.subs[size_t(a)].choices);
        list_words(s.subs[size_t(a)], &b.sets[a][1]);
        b.set_words[a] = address(b.sets[a]);
    }
    const CpuScriptList* threat[5] = {&s.threat_plain, &s.threat_shot, &s.threat_mid, &s.threat_air, &s.threat_other};
    for (int i = 0; i < 5; ++i) list_words(*threat[i], b.threat_lists[i]);
    for (int k = 0; k < kAiThreatKinds; ++k) {
        // The order decides overlaps: a kind marked in both tables takes list 1, and 6, 23 or 24
        // reach list 3 only when neither table marks them.
        const int list = k == 0                         ? 0
                         : ai_projectile_kinds[k]       ? 1
                         : ai_low_vitality_kinds[k]     ? 2
                         : k == 6 || k == 23 || k == 24 ? 3
                                                        : 4;
        b.threats[k] = pair(*threat[list], b.threat_lists[list]);
    }
    for (int k = 0; k < kAiOpportunityKinds; ++k) {
        list_words(s.openings[size_t(k)], b.opening_lists[k]);
        b.openings[k] = pair(s.openings[size_t(k)], b.opening_lists[k]);
    }
    b.filled = true;
}

}  // namespace

std::array<uint16_t, kAiReachKinds> cpu_reaches(const uint16_t (&first)[10]) {
    std::array<uint16_t, kAiReachKinds> r{};
    for (int k = 0; k < kAiReachKinds; ++k) {
        // For example kind 9 takes first[9], 22 gives 120, 23 gives 100, 28 gives 130, 34 gives
        // 160 and 35 gives 110.
        r[size_t(k)] = k < 10 ? first[k] : k < 23 ? 120 : k == 23 ? 100 : k < 29 ? 130 : k < 35 ? 160 : 110;
    }
    return r;
}

void cpu_block_enter(FighterTable& table, CpuBlock& block, const CpuBlockPlan& plan) {
    // A filled block ignores the lists of any later plan, while the chance and distance words
    // below still come from the plan passed in, so a block must keep to one plan.
    if (!block.filled) fill(block, plan);
    uint32_t* w = table.words;
    w[kCpuChanceScriptWord] = address(plan.chance_script->data());
    w[kCpuChoicesAWord] = address(block.threats);
    w[kCpuChanceGridWord] = address(plan.chance_grid->data());
    w[kCpuChanceAttackWord] = address(plan.chance_attack->data());
    w[kCpuChanceReactWord] = address(plan.chance_react->data());
    w[kCpuChanceFollowWord] = address(plan.chance_follow->data());
    w[kCpuChanceCounterWord] = address(plan.chance_counter->data());
    w[kCpuScriptsWord] = address(block.mains);
    w[kCpuScriptChoicesWord] = address(block.set_words);
    w[kCpuDistancesWord] = address(plan.distances);
    w[kCpuChoicesBWord] = address(block.openings);
    w[kCpuDelaysWord] = address(cpu_delay_table[0].data());
}

void cpu_block_enter_checked(FighterTable& table, int character, void (*enter)(FighterTable& table)) {
    enter(table);
    if (cpu_script_data_check(table, character) == AiDataError::none) return;
    // Both end words are included, so no address from a rejected block stays behind.
    for (int w = fighter_table_word::cpu_chance_script; w <= fighter_table_word::cpu_delays; ++w) table.words[w] = 0;
}

}  // namespace galvo
