#include "games/qv2/program/characters/skeleton_modules.h"

#include <initializer_list>

#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/core/hot_state.h"

namespace qv2 {

void no_move() {}
uint8_t no_move_check() { return 0; }
int8_t no_move_air_check() { return 0; }

namespace {

namespace word = galvo::fighter_table_word;

// Words 0 to 17 into the current fighter's side table: the init in word 0,
// no_move in every routine word (1 to 8, 12 to 14) and in word 17. The
// character's own tables (throw boxes, hold points, animation sets, body
// boxes: words 9, 10, 11, 15, 16) are the ones its computer-player module
// names; while the first edition's character data is not in the tree, the
// side table keeps what it holds there.
void skeleton_install(galvo::CharRoutine init) {
    galvo::FighterRecord* f = galvo::hot_state().current_fighter.get();
    if (f == nullptr) return;
    const galvo::FighterTable& table = galvo::fighter_table(f->side);
    uint32_t words[kSkeletonWords];
    for (int w = 0; w < kSkeletonWords; ++w) words[w] = table.words[w];
    words[word::init] = galvo::routine_word(init);
    for (int w : {word::stand_check, word::crouch_check, word::move_end_check})
        words[w] = galvo::routine_word(no_move_check);
    words[word::air_check] = galvo::routine_word(no_move_air_check);
    for (int w : {word::input_track, word::special_move, word::normal_attack, word::victory, 12, 13, 14, word::extra})
        words[w] = galvo::routine_word(no_move);
    galvo::character_descriptor_install(words, kSkeletonWords);
}

}  // namespace

void char8_skeleton_init() {
    skeleton_install(char8_skeleton_init);
    // The engine restores character 8's palette from its saved field.
    galvo::FighterRecord* f = galvo::hot_state().current_fighter.get();
    if (f != nullptr) f->palette_saved = f->palette;
}
void char9_skeleton_init() { skeleton_install(char9_skeleton_init); }
void char10_skeleton_init() { skeleton_install(char10_skeleton_init); }
void char11_skeleton_init() { skeleton_install(char11_skeleton_init); }

}  // namespace qv2
