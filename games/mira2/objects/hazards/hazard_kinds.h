// What the hazards' files share: a descriptor of the hazards' common form
// and the test for a player in the game near an object horizontally.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr ObjectDescriptor hazard_kind(uint8_t attack, uint8_t layer, uint8_t score, uint16_t hp, int16_t w,
                                       int16_t h, uint8_t flags, uint8_t class_b, uint32_t active, uint32_t other,
                                       ScriptPos script) {
    ObjectDescriptor d{};
    d.state = kObjActive;
    d.anim_timer = 1;
    d.attack = attack;
    d.layer = layer;
    d.score_kind = score;
    d.hp = hp;
    d.touch_w = d.shot_w = w;
    d.touch_h = d.shot_h = h;
    d.flags = flags;
    d.class_b = class_b;
    d.handler_active = active;
    d.handler_other = other;
    d.script = script;
    return d;
}

// A player in the game (state 64 or more) stands within `pixels` of the
// object horizontally.
bool hazard_player_within(const GameObject& o, int pixels);

}  // namespace mira2
