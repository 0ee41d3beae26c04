// The opening the attract loop plays before its title and demonstrations:
// five story pages faded in and out over three actors, then a short scroll of
// its own map read right to left, whose event list introduces the characters
// with typed captions and ends with the title logo, and whose spawn list
// places scenery. The actors move on the object task of the cut scenes.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/opening/opening_data.h"

namespace mira2 {

void opening_sequence();
void opening_scroll();

// Event routines of the opening's event list.
int opening_introduce(const uint8_t* record);
int opening_finale(const uint8_t* record);
int opening_flags_event(const uint8_t* record);
int opening_clear_event(const uint8_t* record);

// The actors' handlers.
int opening_walk_step(GameObject& o);
int opening_prop_wait(GameObject& o);
int opening_parallax_step(GameObject& o);
// Spawners of the opening's spawn list (by index: the props 0-23, the
// parallax pieces 0-2).
void opening_prop_spawn(ScriptPos script);
void opening_parallax_spawn(ScriptPos script, ScriptPos later);
// opening_prop_spawn_1 to _24 (N 0-23) and opening_parallax_spawn_1 to _3
// (N 0-2): the spawn list's routines, each with its own scripts.
template <int N>
void opening_prop_spawn_n(const uint8_t*) {
    opening_prop_spawn(prop_scripts[N]);
}
template <int N>
void opening_parallax_spawn_n(const uint8_t*) {
    opening_parallax_spawn(parallax_scripts[N][0], parallax_scripts[N][1]);
}

// The planes' streaming of the opening: a 16-pixel column of plane A or a
// 32-pixel column piece of plane B at plane x, from the opening maps.
void opening_plane_a_refill(int32_t x);
void opening_plane_b_refill(int32_t x);
void opening_plane_a_step();
void opening_plane_b_step();
void opening_planes_fill();

// The main plane's x negated for the lists (which are keyed right to left)
// and turned back; each does nothing when the x is already so.
void opening_x_negate();
void opening_x_restore();

// Work of the opening actors: the walker's place in its pairs and the frames
// left of the pair; the script kept in the work area.
constexpr int kWorkPair = 0, kWorkPairFrames = 1;
constexpr int kAreaLaterScript = 0;

}  // namespace mira2
