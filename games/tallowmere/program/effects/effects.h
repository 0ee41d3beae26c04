// The effect objects of lists E and F: their spawners and type handlers.
// Translated routines on `M68kRegs`. A spawner takes a slot of its list (A1,
// C clear) and writes its fields, or returns C set and makes nothing when the
// list is full; it keeps D0-D6 and A0. A handler is entered by its list's
// runner with A0 = the slot and returns with A0 and D7 as it found them.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// ---- List E (effect_list_e.cpp) ----
// A0 = any object: a spout at its X and depth, height 0.
void spawn_e_type0();
// D0-D2 = X, height, depth; D3 = direction; D4 = particle-table row.
void spawn_e_type4();
// D0 = X, D1 = height, D3 = depth; D4 = palette (the hit flash).
void spawn_e_type12();
// D0-D2 = position; D3 = sequence (spark), variant (burst), parameter (shard).
void spawn_e_type16();
void spawn_e_type20();
void spawn_e_type24();
// D0-D2 = position; D3 = display word (+44, +45); A0 = the object that
// leaves the trail (its +46 and word +48 are copied).
void spawn_e_type36();

void spout_update();       // list E 0
void particle_update();    // list E 4
void hit_flash_update();   // list E 12
void spark_update();       // list E 16
void burst_update();       // list E 20
void shard_update();       // list E 24
void trail_update();       // list E 36

constexpr int kParticleRows = 23;

// ---- Lists E and F (effect_shared.cpp) ----
// D0-D2 = position; D3 = tremble mask (word +72); D4 = animation choice.
void spawn_e_type8();
void spawn_f_type160();
// D0-D2 = position; D3 = variant 0-3: list E type 32, else list F type 44.
void spawn_e_type32();
void spawn_f_type44();
// A0 = the creating object (position, +54); D0 = direction: list E type 40,
// else list F type 216.
void spawn_e_type40();

void jitter_update();     // list E 8, list F 160
void hit_spark_update();  // list E 32, list F 44
void spinner_update();    // list E 40, list F 216

// ---- List F sprites (effect_list_f_sprites.cpp) ----
// D0-D2 = position; D3 = parameter +54.
void spawn_f_type20();
// D0-D2 = base position (+96, +98, +100); D3 = mask (word +72); D4 = +54.
void spawn_f_type24();
// D0-D2 = position; D3 = direction.
void spawn_f_type124();
// D0-D2 = position.
void spawn_f_type208();

void effect_update_20();
void effect_update_24();
void effect_update_36();
void effect_update_112();
void effect_update_116();
void effect_update_120();
void effect_update_124();
void effect_update_128();
void effect_update_148();
void effect_update_192();
void effect_update_204();
void effect_update_208();

// ---- List F blasts, score figures and chains (effect_list_f_blasts.cpp) ----
// D0-D2 = position; D3 = figure +54; the caller's (A0) word +68 is copied.
void spawn_f_type176();
// D0 = X, D1 = height of every piece; D2 = chain list; D3 = the pieces' +22.
void spawn_f_type240_chain();

void blast_update_140();
void score_figure_update_176();
void chain_piece_update_240();

// The two trigger words the blasts wait for (module words outside the work
// RAM): a list-A object of the later large types sets them.
extern uint16_t g_blast_triggers[2];
}  // namespace tallowmere
