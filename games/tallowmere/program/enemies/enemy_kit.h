// What the light enemies share: the calls of the object services on an
// object, the animation start and step, sounds and the death award, and the
// live count of the object that placed them.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "games/tallowmere/program/items/item_cells.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/particles/particle_kit.h"

namespace tallowmere {

namespace kit {

using items::random_draw;

// The placing object's link and the live count it keeps.
constexpr uint32_t kOwner = 88;       // long, 0 = none
constexpr uint32_t kOwnerCount = 92;  // word of the owner
constexpr uint16_t kCheatAward = 96;  // added to an award while cheat 0 is on

// A routine run with A0 = `o`; A0 is `o` again after it.
inline void call(uint32_t o, M68kRoutine routine) { on_object(o, routine); }
// Starts sequence `sequence` of the table at host address `table`.
inline void anim_set(uint32_t o, uint32_t table, int sequence) { anim_start(o, table, sequence); }
// One tick; true when the sequence reached its end.
using ::tallowmere::anim_step;
inline void sound(uint32_t o, uint16_t code) { object_sound(o, code); }
// score_award_push with D0 = (+68 & 0x300) | points, plus the cheat's 96.
void award(uint32_t o, uint16_t points);
// The owner (+88, when non-zero, inside the image and active) counts one
// fewer, never below 0.
void owner_count_lower(uint32_t o);
// The player record bits 8-9 of +68 name.
uint32_t hitter(uint32_t o);
// The object's map probe at its X and depth.
void probe(uint32_t o);
// D0-D2 = X, Y, Z words.
void position_d0_d2(int16_t x, int16_t y, int16_t z);
// (frame counter + the runner's D7) & mask is 0 on this object's test frames.
bool paced(uint16_t d7, uint16_t mask);
// The item object of `kind` at (x, y, z).
void item_at(uint32_t o, int16_t x, int16_t y, int16_t z, uint8_t kind);
// A random drop from `table` at the object.
void drop(uint32_t o, uint16_t table);
// Nearest active player into A1 (also returned).
uint32_t nearest_player(uint32_t o);
// A blow of `attack` on the player record p: the play recorder's miss, then
// the attack less the player's defence (+68), at least 1, taken from his
// vitality, not below 0. The vitality left.
int player_blow(uint32_t p, int16_t attack);
// A record pointer that does not name one of the three players (never set,
// or damaged) reads as player 1's.
inline uint32_t record_or_first(uint32_t record) { return player_record_checked(record); }

// Decision tables: rows of 16 (timer, code) pairs, written as runs.
struct DecisionPair {
    uint8_t timer, code;
};
struct DecisionRow {
    DecisionPair pairs[16];
};
struct PairRun {
    uint8_t timer, code, count;
};
constexpr DecisionRow decision_row(std::initializer_list<PairRun> runs) {
    DecisionRow r{};
    int i = 0;
    for (const PairRun& run : runs)
        for (int k = 0; k < run.count && i < 16; ++k) r.pairs[i++] = {run.timer, run.code};
    return r;
}

inline int16_t x_of(uint32_t o) { return obj_ws(o, obj::x_pixel); }
inline int16_t y_of(uint32_t o) { return obj_ws(o, obj::y_pixel); }
inline int16_t z_of(uint32_t o) { return obj_ws(o, obj::z_pixel); }
inline void stop(uint32_t o) {
    for (uint32_t f : {obj::vx, obj::ax, obj::vy, obj::ay, obj::vz, obj::az}) obj_set_w(o, f, 0);
}

}  // namespace kit

}  // namespace tallowmere
