#include "games/galvo/engine/characters/character_calls.h"

#include "games/galvo/engine/characters/fighter_table.h"

namespace galvo {

namespace {

uint8_t current_side() { return hot_state().current_fighter->side; }

// A module fills the routine words it does not use with its own init
// (word 0): such a filler is never run, and neither is an empty word.
bool filled(uint8_t side, int word) {
    const FighterTable& t = fighter_table(side);
    return t.words[word] != 0 && t.words[word] != t.words[fighter_table_word::init];
}

template <class Fn>
int32_t answer(uint8_t side, int word) {
    return filled(side, word) ? int32_t(table_routine<Fn>(side, word)()) : 0;
}

void run(uint8_t side, int word) {
    if (filled(side, word)) table_routine<CharRoutine>(side, word)();
}

}  // namespace

void input_track() { run(current_side(), fighter_table_word::input_track); }
int32_t stand_check() { return answer<CharCheck>(current_side(), fighter_table_word::stand_check); }
int32_t crouch_check() { return answer<CharCheck>(current_side(), fighter_table_word::crouch_check); }
int32_t air_check() { return answer<CharAirCheck>(current_side(), fighter_table_word::air_check); }
void special_move() { run(current_side(), fighter_table_word::special_move); }
int32_t cpu_attack_start() { return answer<CharAirCheck>(current_side(), fighter_table_word::cpu_attack_start); }

int32_t move_end_check(int32_t side) { return answer<CharCheck>(uint8_t(side), fighter_table_word::move_end_check); }
void normal_attack(int32_t side, int32_t, FighterRecord*) { run(uint8_t(side), fighter_table_word::normal_attack); }

}  // namespace galvo
