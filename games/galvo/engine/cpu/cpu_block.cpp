#include "games/galvo/engine/cpu/cpu_block.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/delay_table.h"

namespace galvo {
namespace {

template <typename T>
uint32_t address(const T* p) {
    return console::Ref32<const T>(p).raw();
}

void list_words(uint32_t* out, const uint8_t* const* scripts, int count) {
    for (int i = 0; i < count; ++i) out[i] = scripts[i] != nullptr ? address(scripts[i]) : 0;
}

// The threat group of a kind.
int threat_group(int kind) {
    if (kind == 0) return 0;
    if (ai_projectile_kinds[kind]) return 1;
    if (ai_low_vitality_kinds[kind]) return 2;
    if (kind == 6 || kind == 23 || kind == 24) return 3;
    return 4;
}

void fill(const CpuPlay& play, CpuBlock& b, int character) {
    for (int a = 0; a < kCpuAggressions; ++a) {
        b.mains[a] = address(play.mains[a]);
        b.sets[a][0] = address(play.subs[a].choices);
        list_words(b.sets[a] + 1, play.subs[a].scripts, kCpuMaxSubScripts);
        b.set_words[a] = address(b.sets[a]);
    }
    const CpuReactionSet* groups[5] = {&play.threats.plain, &play.threats.shot, &play.threats.mid, &play.threats.air,
                                       &play.threats.other};
    for (int g = 0; g < 5; ++g) list_words(b.threat_scripts[g], groups[g]->scripts, kCpuMaxReactionScripts);
    for (int k = 0; k < kAiThreatKinds; ++k) {
        const int g = threat_group(k);
        b.threats[k] = k < ai_threat_kind_count(character)
                           ? AiChoicePair{address(groups[g]->choices), address(b.threat_scripts[g])}
                           : AiChoicePair{0, 0};
    }
    for (int k = 0; k < kAiOpportunityKinds; ++k) {
        list_words(b.opening_scripts[k], play.openings[k].scripts, kCpuMaxReactionScripts);
        b.openings[k] = {address(play.openings[k].choices), address(b.opening_scripts[k])};
    }
    b.filled = true;
}

}  // namespace

void cpu_block_enter(FighterTable& table, const CpuPlay& play, CpuBlock& block, int character) {
    if (!block.filled) fill(play, block, character);
    uint32_t* w = table.words;
    w[fighter_table_word::cpu_chance_script] = address(play.chance_script);
    w[fighter_table_word::cpu_choices_a] = address(block.threats);
    w[fighter_table_word::cpu_chance_grid] = address(play.chance_grid);
    w[fighter_table_word::cpu_chance_attack] = address(play.chance_attack);
    w[fighter_table_word::cpu_chance_react] = address(play.chance_react);
    w[fighter_table_word::cpu_chance_follow] = address(play.chance_follow);
    w[fighter_table_word::cpu_chance_counter] = address(play.chance_counter);
    w[fighter_table_word::cpu_scripts] = address(block.mains);
    w[fighter_table_word::cpu_script_choices] = address(block.set_words);
    w[fighter_table_word::cpu_distances] = address(play.distances);
    w[fighter_table_word::cpu_choices_b] = address(block.openings);
    w[fighter_table_word::cpu_delays] = address(cpu_delay_table[0].data());
    if (cpu_script_data_check(table, character) != AiDataError::none) {
        for (int word = fighter_table_word::cpu_chance_script; word <= fighter_table_word::cpu_delays; ++word)
            table.words[word] = 0;
    }
}

}  // namespace galvo
