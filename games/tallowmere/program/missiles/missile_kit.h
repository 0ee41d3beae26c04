// What the list-C missiles share beyond the list-F kit (../particles/
// particle_kit.h): list C's slots, the owner links, the staggered frames, the
// hit test, sounds, attack kinds, the direction moves and the players' state
// bytes, on one object.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/particles/particle_kit.h"

namespace tallowmere {

// The player records' fields the missiles read and write.
namespace pm {
constexpr uint32_t flash = 52;     // byte: non-zero, invulnerable
constexpr uint32_t defence = 68;   // word
constexpr uint32_t heavy = 92;     // word: non-zero, not snared
constexpr uint32_t pushed = 94;    // byte
constexpr uint32_t effects = 79;   // byte
}  // namespace pm

// A fresh slot of list C's lower half, else of its upper half (`take_c`) or
// of the lower half only (`take_c_low`): active 1, the type word, A1 = the
// slot; 0 when there is none (A1 kept, nothing written).
uint32_t take_c(uint16_t type);
uint32_t take_c_low(uint16_t type);
// Frees into the lower half, or into the slot's own half (by +52).
void free_c_low(uint32_t o);
void free_c_own(uint32_t o);

// The slot a long field names, or 0 when it names no object slot of the work
// RAM, one of the 128-byte slots from A5+0x0C00 to A5+0x10BFF (a link never
// set counts as no owner).
uint32_t linked_slot(uint32_t o, uint32_t field);
// The owner is there and still the object it was: active with that type word.
bool owner_is(uint32_t owner, uint16_t type);

// The frame counter word A5+0x8118 and the staggered frames: (frame counter +
// D7) & 3 == 0, a quarter of the slots each frame.
uint16_t frame_count();
bool staggered_frame(int32_t d7);

// `obj_hit_check` on the object: its hit result word +68 (0 = no hit).
uint16_t hit_test(uint32_t o);
// The player record a hit result names (bits 8-9).
uint32_t struck_player(uint32_t o);
// Sound code into the ring; attack kind by `obj_set_attack`.
void sound(uint32_t o, uint16_t code);
void attack_kind(uint32_t o, uint16_t kind);
// Motion entries of set A and B for the direction +47.
void motion_a(uint32_t o, uint16_t entry);
void motion_b(uint32_t o, uint16_t entry);
// The direction moves; `move_dir_xy` answers true when the height has become
// negative. `move_x` and `move_xyz` accumulate the velocities.
bool move_dir_xy(uint32_t o);
void move_dir_xz(uint32_t o);
void move_dir_x(uint32_t o);
void move_x(uint32_t o);
void move_xyz(uint32_t o);
// The map probe and the map attribute under X and Z.
void map_probe(uint32_t o);
uint8_t map_attr(uint32_t o);
// The nearest active player's record (A1 of `target_player_nearest`).
uint32_t nearest_player(uint32_t o);
// The direction from (x1, z1) to (x2, z2) by `direction_between`.
uint8_t direction_from(int16_t x1, int16_t z1, int16_t x2, int16_t z2);
// A player's four state bytes +4 to +7.
void player_state(uint32_t p, uint8_t routine, uint8_t sub_state, uint8_t b6 = 0, uint8_t b7 = 0);
// A byte field from an int (the fields the missiles set are bytes of any sign).
inline void set_b(uint32_t o, uint32_t field, int v) { obj_set_b(o, field, static_cast<uint32_t>(v)); }
// The three position longs of `from` into `to`.
void copy_position(uint32_t to, uint32_t from);
// Integer position words.
inline int16_t px(uint32_t o) { return obj_ws(o, obj::x_pixel); }
inline int16_t py(uint32_t o) { return obj_ws(o, obj::y_pixel); }
inline int16_t pz(uint32_t o) { return obj_ws(o, obj::z_pixel); }
void place(uint32_t o, int x, int y, int z);
// The facing byte set: mirrored, facing larger X.
inline bool facing_set(uint32_t o) { return obj_b(o, obj::flip) != 0; }
// Calls a spawner with D0-D5 (A0 = the object); the new slot (A1), or 0 when
// its list was full (C set).
uint32_t spawn_with(uint32_t o, M68kRoutine spawner, int x, int y, int z, int d3 = 0, int d4 = 0, int d5 = 0);
// A fresh list-F slot of the type at X/Y/Z; 0 when list F is full.
uint32_t spawn_f_at(uint16_t type, int x, int y, int z);
// List-F pieces of the type at the object, one for each direction in turn; the
// row stops at the first piece that finds no slot.
void pieces_f(uint32_t o, uint16_t type, std::initializer_list<uint8_t> directions);
// A release wait counted down: true on the frame it reaches 0. A wait of 0
// (one no thrower writes: they give at least 1) is due at once rather than
// after a wrap of 256 or 65536 frames.
bool wait_due_b(uint32_t o, uint32_t field);
bool wait_due_w(uint32_t o, uint32_t field);
// The owner test of the bombs of type 84 and the eruptions: the long +98
// names an owner whose routine byte is 4 or more (0: no owner).
bool family84_owner_gone(uint32_t o);
// difficulty / 2 (0-7).

}  // namespace tallowmere
