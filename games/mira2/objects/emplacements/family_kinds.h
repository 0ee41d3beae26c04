// What the emplacements group's families build their kinds and tables with:
// a kind that starts active on its first script frame, and the sixteen
// offsets of a circle of radius r, one per even direction (0 right, 8 down).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr ObjectDescriptor family_kind(uint8_t layer, uint8_t flags, uint32_t active, uint32_t other,
                                       ScriptPos script) {
    ObjectDescriptor d{};
    d.state = kObjActive;
    d.anim_timer = 1;
    d.layer = layer;
    d.flags = flags;
    d.handler_active = active;
    d.handler_other = other;
    d.script = script;
    return d;
}

}  // namespace mira2

// The initialiser of an OffsetPair[16]: radius r, one offset per even
// direction.
#define MIRA2_OFFSET_RING(r)                                                                                  \
    {{r, 0}, {r * 15 / 16, r * 6 / 16}, {r * 11 / 16, r * 11 / 16}, {r * 6 / 16, r * 15 / 16}, {0, r},          \
     {-r * 6 / 16, r * 15 / 16}, {-r * 11 / 16, r * 11 / 16}, {-r * 15 / 16, r * 6 / 16}, {-r, 0},              \
     {-r * 15 / 16, -r * 6 / 16}, {-r * 11 / 16, -r * 11 / 16}, {-r * 6 / 16, -r * 15 / 16}, {0, -r},           \
     {r * 6 / 16, -r * 15 / 16}, {r * 11 / 16, -r * 11 / 16}, {r * 15 / 16, -r * 6 / 16}}
