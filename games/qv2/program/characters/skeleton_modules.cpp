#include "games/qv2/program/characters/skeleton_modules.h"

#include <initializer_list>

#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/core/hot_state.h"

namespace qv2 {

void no_move() {}
uint8_t no_move_check() { return 0; }
int8_t no_move_air_check() { return 0; }

namespace {

namespace word = galvo::fighter_table_word;

// Words 0 to 17 into the current fighter's side table: the init in word 0,
// no_move in every routine word (1 to 8, 12 to 14) and in word 17, and the
// character's own tables from its data (throw boxes, hold points, animation
// sets, body boxes: words 9, 10, 11, 15, 16; the animation sets are those its
// computer-player module names too).
void skeleton_install(galvo::CharRoutine init, const galvo::CharacterData& data) {
    galvo::FighterRecord* f = galvo::hot_state().current_fighter.get();
    if (f == nullptr) return;
    galvo::PadDescriptor d = galvo::pad_descriptor(init, data);
    d.stand_check = d.crouch_check = d.move_end_check = no_move_check;
    d.air_check = no_move_air_check;
    d.input_track = d.special_move = d.normal_attack = d.victory = no_move;
    uint32_t words[word::used];
    galvo::descriptor_words(d, f->character, words);
    for (int w : {12, 13, 14, word::extra}) words[w] = galvo::routine_word(no_move);
    galvo::character_descriptor_install(words, kSkeletonWords);
}

}  // namespace

void char8_skeleton_init() {
    skeleton_install(char8_skeleton_init, galvo::char8_data());
    // The engine restores character 8's palette from its saved field.
    galvo::FighterRecord* f = galvo::hot_state().current_fighter.get();
    if (f != nullptr) f->palette_saved = f->palette;
}
void char9_skeleton_init() { skeleton_install(char9_skeleton_init, galvo::char9_data()); }
void char10_skeleton_init() { skeleton_install(char10_skeleton_init, galvo::char10_data()); }
void char11_skeleton_init() { skeleton_install(char11_skeleton_init, galvo::char11_data()); }

}  // namespace qv2
