// Three list-F types that fall from above the screen and neither hit nor can
// be hit: the falling rock (type 28), trailing dust while high up; the ember
// (type 144), rising out of the screen to come back as two falling embers, or
// falling from a random point after a random wait; the dropping boss's
// bouncing debris (type 200), which sprays, falls, bounces with a screen shake
// and fragments until the bounce is weak, lies flashing for 60 frames and is
// freed. Handlers take A0 = the slot and keep A0 and D7.
#pragma once
#include <cstdint>

namespace tallowmere {

namespace falling {
constexpr uint32_t parameter = 54;   // byte: type 144, non-zero = a falling ember
constexpr uint32_t timer = 96;       // byte: types 28 and 144
constexpr uint32_t start_delay = 72; // word: type 200
constexpr uint32_t rest = 116;       // word: type 200
}  // namespace falling

// Spawners: a list-F slot (C set and nothing made when list F is full); A1 =
// the new slot. D0-D2 = X, Y, Z; type 144 also D3 = its parameter.
void spawn_f_type28();
void spawn_f_type144();

void obj_type_f28();
void obj_type_f144();
void obj_type_f200();

}  // namespace tallowmere
