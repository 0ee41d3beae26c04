// The enemy missiles of list C and list B's rising emitter: their spawners and
// type handlers. Translated routines on `M68kRegs`. A spawner takes a slot
// (A1) and writes its fields, or makes nothing when the list is full; a
// handler is entered by its list's runner with A0 = the slot and D7 = the
// runner's slot countdown, and returns with A0 and D7 as it found them.
#pragma once
#include <cstdint>

namespace tallowmere {

// ---- Ground hazards (ground_hazards.cpp) ----
// D0-D2 = X, Y, Z: a scattered hazard (type 92).
void spawn_c_type92();
// A0 = the hazard: the players standing on it are pushed and burnt while its
// signal byte +49 is set.
void hazard_players_contact();
// A0 = the hazard, A1 = a player record.
void hazard_player_burn();
// A0 = the hazard: a row of five flame puffs on its marked frames.
void hazard_flame_puffs();
void missile_update_c0();   // lobbed hazard
void missile_update_c92();  // scattered hazard

// ---- Thrown missiles (thrown_missiles.cpp) ----
void missile_update_c4();   // horizontal missile
void missile_update_c20();  // aimed missile
void missile_update_c80();  // snaring missile
void missile_update_c72();  // lobbed bomb

// ---- Sliding and fast missiles, the rising emitter (sliding_missiles.cpp) ----
void missile_update_c12();  // sliding missile
void missile_update_c40();  // deflectable fast missile
void missile_update_c16();  // the emitter's follower
void emitter_update_b8();   // list B: rising emitter

// ---- Chained blasts, fans and skimmers (chained_blasts.cpp) ----
// D0-D2 = X, Y, Z; D3 = first direction; D4 = count - 1: a fan of shards.
void spawn_c_type8_fan();
// A0 = the spawning object: a trail missile ahead of it.
void spawn_c_type24();
// D0-D2 = X, Y, Z; D3 = +54 (0 flying, 1 on the ground); D4 = generation;
// A0 = the spawning object (its facing).
void spawn_c_type32();
// D0-D2 = X, Y, Z; D3 = facing.
void spawn_c_type44();
void missile_update_c8();   // fanned shard
void missile_update_c24();  // trail missile
void missile_update_c32();  // chained blast
void missile_update_c44();  // ground skimmer
void missile_update_c56();  // mortar shell
void missile_update_c64();  // chained eruption

// ---- Attached objects and homing shots (attached_missiles.cpp) ----
// A0 = the owner: an attached swing.
void spawn_c_type52();
// D0-D2 = X, Y, Z; D3 = direction; A0 = the owner: a homing shot.
void spawn_c_type60();
void missile_update_c52();  // attached swing
void missile_update_c60();  // homing shot
void missile_update_c36();  // carried throwable
void missile_update_c48();  // hopping critter
void missile_update_c76();  // orbiting guard
// The live count of the hopping critters, a word of the program kept outside
// the A5 area (image offset 0x18C40, past the upper work RAM): their spawner
// makes one only at 0 and counts it; a removal counts down, never below 0.
constexpr uint32_t kCritterCountOffset = 0x18C40;
uint16_t critter_count();
void critter_count_set(uint16_t n);

// ---- Bombs, rocks and sprays (bombs_rocks.cpp) ----
// D0-D2 = X, Y, Z; D3 = direction; D4 = row 0 or 1: a table-driven bomb.
void spawn_c_type84();
// D0-D2 = X, Y, Z: a falling rock.
void spawn_c_type68();
// D0-D2 = X, Y, Z; A0 = the spawner (its facing): eight spray pellets.
void spawn_c_type88_spray();
// A0 = the mortar: the nearest player's direction and the fall by distance.
void mortar_aim();
void missile_update_c28();  // mortar family
void missile_update_c68();  // falling rock
void missile_update_c84();  // table-driven bomb
void missile_update_c88();  // spray pellet

}  // namespace tallowmere
