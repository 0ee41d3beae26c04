// The two descriptor forms with typed members, as a module's data gives them,
// and their install into the current fighter's side table by word. Routine
// words a module does not use take its init (a filler never called); words
// 12 to 14 are always fillers.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/fighter_table.h"

namespace galvo {

// Words 0 to 17 (0 to 16 for the characters without word 17).
struct PadDescriptor {
    CharRoutine init;
    CharCheck stand_check;
    CharCheck crouch_check;
    CharAirCheck air_check;
    CharCheck move_end_check;
    CharRoutine input_track;
    CharRoutine special_move;
    CharRoutine normal_attack;
    CharRoutine victory;
    const void* throw_boxes;
    const void* hold_points;
    const void* anim_sets;
    const void* body_boxes;
    const void* reaction_boxes;
    const void* extra;  // projectile characters only
};

// Words 0 to 32: the pad-driven words (its checks are the module's init, save
// character 7's air check), then the computer's routines and data.
struct CpuDescriptor {
    PadDescriptor common;
    CharAirCheck cpu_attack_start;
    CharRoutine word19;  // a routine of the character that nothing calls
    CharRoutine word20;
    const void* cpu_chance_script;
    const void* cpu_choices_a;
    const void* cpu_chance_grid;
    const void* cpu_chance_attack;
    const void* cpu_chance_react;
    const void* cpu_chance_follow;
    const void* cpu_chance_counter;
    const void* cpu_scripts;
    const void* cpu_script_choices;
    const void* cpu_distances;
    const void* cpu_choices_b;
    const void* cpu_delays;
};

// A character's data words as both its modules' descriptors take them.
struct CharacterData {
    const void* throw_boxes;
    const void* hold_points;
    const void* anim_sets;
    const void* body_boxes;
    const void* reaction_boxes;
    const void* extra;  // projectile characters only
};

// A module's descriptor with its init and its character's data words; the
// module gives its routines.
PadDescriptor pad_descriptor(CharRoutine init, const CharacterData& data);
CpuDescriptor cpu_descriptor(CharRoutine init, const CharacterData& data);

// The words of a descriptor (33 slots; a pad descriptor fills 17 or 18 by
// `character`). A null routine becomes the init.
void descriptor_words(const PadDescriptor& d, uint8_t character, uint32_t (&words)[fighter_table_word::used]);
void descriptor_words(const CpuDescriptor& d, uint32_t (&words)[fighter_table_word::used]);

// An init's copy of its descriptor into the current fighter's side table.
void descriptor_install(const PadDescriptor& d, uint8_t character);
void descriptor_install(const CpuDescriptor& d);

}  // namespace galvo
