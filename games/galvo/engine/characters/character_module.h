// The character modules: two per character, the pad-driven one and the
// computer-driven one, each reached through its init routine. The init copies
// the module's descriptor into the current fighter's side table and enters
// the character's projectile routines; the engine reaches the character only
// through that table from then on.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

constexpr int kCharacterModules = 2 * kCharacters;

// Entries 0 to 11: the pad-driven module of characters 0 to 11; entries 12
// to 23: their computer-driven modules. The edition's program gives it.
struct CharacterModuleTable {
    CharRoutine inits[kCharacterModules];
};
extern const CharacterModuleTable character_module_table;

// Descriptor lengths: the computer-driven one fills words 0 to 32; the
// pad-driven one words 0 to 17, or 0 to 16 for the characters that own no
// word 17 (2, 6, 8, 10, 11). Words a descriptor does not cover keep what an
// earlier init of that side left there.
constexpr int kCpuDescriptorWords = 33;
int pad_descriptor_words(uint8_t character);

// The module entry that `character_module_init` runs for a character.
int character_module_entry(uint8_t character, uint8_t pad_driven);

// On the current fighter: runs the init of entry `character` when the fighter
// is pad-driven, else of entry 12 + `character`. A character outside 0 to 11
// starts no module (the table has no entry for it).
void character_module_init();

// The first two steps of every init: the current fighter's side table gets
// the descriptor's `words` words, word 0 first.
void character_descriptor_install(const uint32_t* descriptor, int words);

}  // namespace galvo
