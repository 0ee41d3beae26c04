// The releasing container (list-D type 24) and the hovering hazard (list-A
// type 56). The container drops a falling object from above itself when the
// scrolling brings it near the screen's left edge; when that object lands on
// it, it breaks into five fragments and releases a hazard, which rises, turns
// to the nearest player and hangs in the air, hurting players it touches and
// rising again after each touch, until any player hit destroys it.
#pragma once
#include <cstdint>

namespace tallowmere {

// The type handlers (A0 = the slot; A0 and D7 kept).
void obj_type_d24();
void obj_type_a56();
// D0-D2 = X, Y, Z: a list-A slot (lower half, else upper half) with type
// 56, the position and +54 = 1 (A1); C set and nothing made when both halves
// are full.
void spawn_a_type56();

namespace container {
constexpr uint32_t trigger = 72;  // word, signed: drop once X - camera X <= this
constexpr uint32_t dropped = 96;  // byte
constexpr uint16_t kType = 24;    // list D
constexpr int kDropHeight = 352;
}  // namespace container

namespace hazard {
constexpr uint32_t released = 54;  // byte: 1 = rises out of a container first
constexpr uint32_t timer = 96;     // byte
constexpr uint32_t turn_delay = 97;  // byte: 4-11 once the hover has turned
constexpr uint32_t lifetime = 98;  // word
constexpr uint16_t kType = 56;     // list A
constexpr uint16_t kLifetime = 1800;
constexpr int16_t kAttack = 18;
}  // namespace hazard

enum HazardStep : uint8_t { kHazardRise = 0, kHazardWait = 2, kHazardHover = 4 };

}  // namespace tallowmere
