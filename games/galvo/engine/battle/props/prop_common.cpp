#include "games/galvo/engine/battle/props/prop_common.h"

namespace galvo {

namespace {

EffectObject* made(EffectObject* o, uint8_t type, uint8_t sub_type, int32_t x, int32_t y) {
    if (o == nullptr) return nullptr;
    o->in_use = 1;
    o->type = type;
    o->sub_type = sub_type;
    o->bank = kStageSpriteBank;
    o->set_x_px(x);
    o->set_y_px(y);
    return o;
}

}  // namespace

EffectObject* prop_spawn(uint8_t type, uint8_t sub_type, int32_t x, int32_t y) {
    return made(obj_alloc(), type, sub_type, x, y);
}

EffectObject* prop_spawn16(uint8_t type, uint8_t sub_type, int32_t x, int32_t y) {
    return made(obj_alloc16(), type, sub_type, x, y);
}

}  // namespace galvo
