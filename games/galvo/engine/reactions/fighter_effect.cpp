/*
 * Takes an object from the pool, marks it in use and fills in its type, position, facing and
 * owner. A full pool gives null, so callers must test the result before writing further fields.
 */
#include "games/galvo/engine/reactions/fighter_effect.h"

#include "games/galvo/engine/objects/pools.h"

namespace galvo {

EffectObject* fighter_effect_spawn(uint8_t type, uint8_t sub_type, int32_t x_px, int32_t y_px, uint8_t facing,
                                   FighterRecord* owner) {
    EffectObject* o = obj_alloc();
    if (o == nullptr) return nullptr;
    o->in_use = 1;
    o->type = type;
    o->sub_type = sub_type;
    o->set_x_px(x_px);
    o->set_y_px(y_px);
    o->facing = facing;
    o->owner = owner;
    return o;
}

}  // namespace galvo
