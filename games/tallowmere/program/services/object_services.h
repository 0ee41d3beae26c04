// The object services the object types call: the shared countdown, vitality
// and attack by type, the choice of a target player, the object's collision
// with the stage map, turning, the enemy gauge, class score awards, group
// spawns and random item drops. Translated routines on `M68kRegs`; A0 the
// current object; registers not named as changed keep their values.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// Work-RAM cells.
constexpr uint16_t kCountdownCameraY = 0x9294;  // camera Y when a countdown started
constexpr uint16_t kCountdownKind = 0x92E0;     // word
constexpr uint16_t kFirstGaugeCell = 0x0F94;  // offset in text plane 1 (A5+0x22F94): column 31, row 5
constexpr uint32_t kObjectMapAttribute = 78;  // byte: the last probed cell's attribute

// The two difficulty levels the object types read of the difficulty word:
// 0-3 (its bits 2-3) and 0-7 (the word / 2); a damaged word past 15 reads as
// 15.
int difficulty_level_0_3();
int difficulty_level_0_7();

// D0.w value, D1.w kind: starts the countdown or shortens it; C = 0.
void countdown_set_min();
// D0.w value: D1.l = 3, then countdown_set_min.
void countdown_set_min_kind3();

// D0.w object type: object word +64 (vitality, types 0-29) or +66 (attack,
// types 0-82) by the number of active players and the difficulty. D0.w = the
// table's byte offset, D1.w = the difficulty part.
void obj_set_vitality();
void obj_set_attack();
constexpr int kVitalityTypes = 30, kAttackTypes = 83;
// Per type: rows for 1, 2 and 3 active players, columns difficulty / 2.
extern const std::array<int16_t, kVitalityTypes * 24> kVitalityTable;
extern const std::array<int16_t, kAttackTypes * 24> kAttackTable;

// A1 = the active player nearest the object (X plus depth distance; ties to
// the higher-numbered player). D0-D2.w the distances (0xFFFF for players
// not active), D3 the last depth term.
void target_player_nearest();
// A1 = the active player nearest in depth (ties to the lower-numbered one).
void target_player_nearest_z();
// A1 = a random active player; D0.w the random bits, C = 0.
void target_player_random();

// D0.w X, D1.w depth: the object's collision with the stage map there
// (object +10, +18 pushed; +78 = the cell's attribute); D2 = 0 when there is
// no contact.
void stage_map_probe();

// D0.b target direction: D1.l = +1 (C set), -1 or 0 to turn the object's
// direction +47 toward it; D2.b = the direction.
void obj_turn_step();

// D0.w full vitality: the gauge's step (a cell per eighth) and a full gauge.
void vitality_bar_set();
// D0.w current vitality: redraws the enemy gauge.
void vitality_bar_draw();
// The gauge's step and the cells the last draw showed (variables of the
// module, outside the work RAM).
extern uint16_t g_vitality_bar_step;
extern uint16_t g_vitality_bar_cells;

// D0.w award kind 0-7: the owner (+68 bits 8-9) gets the award of that kind
// for its class. A0 and A1 kept.
void class_score_award();
// D0.w text number: the class text of the player the object's +68 names (bits
// 8-9) for that number into the player's message slot (record +240), with
// the player's bit in A5+0x913D; nothing for a number past the table or for
// bits 8-9 of 3. A0 and A1 kept.
void player_class_text();

// A0 = the parent: up to two list-A objects of type 80 (byte +54 = 1, then
// 0; long +88 = A0), each from the upper half of list A or else the lower
// half, stopping when both are full. A0 kept.
void spawn_a_type80_pair();

// D3.w group 0-5, D0-D2 the position: a group of list-F type-212 objects for
// the number of active players.
void spawn_f212_group();
// D3.w drop table: a random item (or treasure, or nothing) at the object.
void obj_drop_random();

}  // namespace tallowmere
