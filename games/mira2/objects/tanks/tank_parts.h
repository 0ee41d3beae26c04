// What the tank families share: the descriptor of a part that only follows
// its hull, the hit of a box that shares its hull's hit points, and the aim
// step of a turret that fires volleys of bullets.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

// An offset or a half-size pair, in pixels.
struct BoxPair {
    int16_t x, y;
};

// A part drawn beside its hull, outside the hit tests: state 128, timer 1.
constexpr ObjectKind follower_kind(uint8_t layer, uint8_t flags, uint32_t active, ScriptPos script, uint8_t class_b) {
    return ObjectKind(layer, flags, active, kHandlerAnimStep, script).class_b(class_b);
}

// A hit that did not destroy `box`: the hull it shares its hit points with
// takes the damage too (the box copies the hull's back each frame); sound 47,
// back to 128, the frame's animation.
void shared_box_hit(GameObject& box, GameObject* hull);

// A turret's aim toward direction `aim`: more than one unit off, it turns two
// units toward it (made even) and holds fire; lined up with shots left and
// inside the centre box (|x - 192| < 176, |y - 128| < 112), a bullet of range
// 76 from the muzzle of its direction (muzzles by direction / 2), one shot
// less once it was made.
void turret_volley_step(GameObject& gun, int aim, uint8_t& shots_left, const BoxPair* muzzles);

}  // namespace mira2
