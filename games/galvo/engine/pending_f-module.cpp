#include "games/galvo/engine/pending_f-module.h"

#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/hot_state.h"

namespace galvo {

namespace pending {
const uint32_t* module_descriptors[24] = {};
int module_inits[24] = {};
}  // namespace pending

namespace {

// A module's start: its descriptor (or fillers) into the side table, then
// the character's projectile routines.
void module_start(int module, CharRoutine init) {
    ++pending::module_inits[module];
    const uint8_t character = uint8_t(module % kCharacters);
    const int words = module < kCharacters ? pad_descriptor_words(character) : kCpuDescriptorWords;
    // Without a test's descriptor: fillers in the routine words, the data
    // words as the side table holds them.
    uint32_t fillers[kCpuDescriptorWords];
    const FighterTable& table = fighter_table(hot_state().current_fighter->side);
    for (int w = 0; w < words; ++w) fillers[w] = fighter_table_word_is_routine(w) ? routine_word(init) : table.words[w];
    const uint32_t* descriptor = pending::module_descriptors[module];
    character_descriptor_install(descriptor != nullptr ? descriptor : fillers, words);
    character_projectiles_enter(character);
}

}  // namespace

void char3_pad_init() { module_start(3, char3_pad_init); }
void char4_pad_init() { module_start(4, char4_pad_init); }
void char5_pad_init() { module_start(5, char5_pad_init); }
void char6_pad_init() { module_start(6, char6_pad_init); }
void char3_cpu_init() { module_start(15, char3_cpu_init); }
void char4_cpu_init() { module_start(16, char4_cpu_init); }
void char5_cpu_init() { module_start(17, char5_cpu_init); }
void char6_cpu_init() { module_start(18, char6_cpu_init); }

}  // namespace galvo
