/*
 * Picks the current fighter's module by character and driver and runs its init, which can then
 * copy its descriptor into that fighter's side table through the install below.
 */
#include "games/galvo/engine/characters/character_module.h"

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

int pad_descriptor_words(uint8_t character) {
    switch (character) {
    case 2: case 6: case 8: case 10: case 11: return 17;
    default: return 18;
    }
}

int character_module_entry(uint8_t character, uint8_t pad_driven) {
    // With twelve characters, character 3 gives entry 3 when pad-driven and 15 when
    // computer-driven.
    return pad_driven != 0 ? character : kCharacters + character;
}

void character_module_init() {
    const FighterRecord* f = hot_state().current_fighter.get();
    if (f->character >= kCharacters) return;
    const CharRoutine init = character_module_table.inits[character_module_entry(f->character, f->pad_driven)];
    if (init != nullptr) init();
}

void character_descriptor_install(const uint32_t* descriptor, int words) {
    FighterTable& table = fighter_table(hot_state().current_fighter->side);
    // A longer count is cut to the words in use.
    if (words > fighter_table_word::used) words = fighter_table_word::used;
    for (int i = 0; i < words; ++i) table.words[i] = descriptor[i];
}

}  // namespace galvo
