// The words of a side's `FighterTable` by name, and their reading: routine
// words hold the code address of a character routine, data words the address
// of a character table, both in 32 bits (the program's image lies in console
// memory, so its addresses fit).
#pragma once
#include <cstdint>

#include "games/galvo/engine/core/hot_state.h"

namespace galvo {

namespace fighter_table_word {
constexpr int init = 0;               // the module's init routine
constexpr int stand_check = 1;        // standing attack check, returns a byte
constexpr int crouch_check = 2;       // crouching attack check, returns a byte
constexpr int air_check = 3;          // airborne attack check, returns a signed byte
constexpr int move_end_check = 4;     // buffered special start at a move's end, returns a byte
constexpr int input_track = 5;        // the command recognisers, every running frame
constexpr int special_move = 6;       // body of action 6
constexpr int normal_attack = 7;      // body of action 5
constexpr int victory = 8;            // the round winner's sequence
constexpr int throw_boxes = 9;        // 4-byte throw boxes by number
constexpr int hold_points = 10;       // hold points by the holder's frame
constexpr int anim_sets = 11;         // animation-set table
constexpr int body_boxes = 15;        // body-box set: six box-table addresses
constexpr int reaction_boxes = 16;    // body-box set after character 11 loses its item
constexpr int extra = 17;             // projectile characters: the cell of their animation arrays
constexpr int cpu_attack_start = 18;  // computer jump attack, returns a signed byte
constexpr int cpu_chance_script = 21;
constexpr int cpu_choices_a = 22;
constexpr int cpu_chance_grid = 23;
constexpr int cpu_chance_attack = 24;
constexpr int cpu_chance_react = 25;
constexpr int cpu_chance_follow = 26;
constexpr int cpu_chance_counter = 27;
constexpr int cpu_scripts = 28;
constexpr int cpu_script_choices = 29;
constexpr int cpu_distances = 30;
constexpr int cpu_choices_b = 31;
constexpr int cpu_delays = 32;
// Words 33 to 35 are never written or read.
constexpr int used = 33;
}  // namespace fighter_table_word

// The routine kinds behind the words.
using CharRoutine = void (*)();       // init, input_track, special_move, normal_attack, victory
using CharCheck = uint8_t (*)();      // stand_check, crouch_check, move_end_check
using CharAirCheck = int8_t (*)();    // air_check, cpu_attack_start

// True for the words that hold routines (0 to 8, 12 to 14, 18 to 20).
bool fighter_table_word_is_routine(int word);

// The table of a side (0 or 1; the low bit is taken).
FighterTable& fighter_table(uint8_t side);

// A routine's code address as a table word; stops the program when the
// address is not in console memory.
uint32_t code_word(const void* code);
template <class Fn>
uint32_t routine_word(Fn fn) {
    return code_word(reinterpret_cast<const void*>(fn));
}

// A routine word of a side's table as a routine of the word's kind (null for 0).
template <class Fn>
Fn table_routine(uint8_t side, int word) {
    return reinterpret_cast<Fn>(static_cast<uintptr_t>(fighter_table(side).words[word]));
}

// A data word of a side's table as the table it holds (null for 0).
template <class T>
const T* table_data(uint8_t side, int word) {
    return console::Ref32<const T>::from_raw(fighter_table(side).words[word]).get();
}

}  // namespace galvo
