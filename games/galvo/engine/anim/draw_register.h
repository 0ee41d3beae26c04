// The per-frame draw registration with its off-screen cull.
#pragma once

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Culls the object against its layer's scroll, then lists it by draw class.
void obj_draw_register(ObjectHead* obj);
void draw_list_add8(EffectObject* obj);
void draw_list_add6(EffectObject* obj);
void draw_list_add4(EffectObject* obj);

}  // namespace galvo
