#include "games/galvo/engine/anim/draw_register.h"

#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"

namespace galvo {

namespace {

// The horizontal scroll of the object's scroll layer: 0 for 0xff (fixed to
// the screen). A layer byte past 2 counts as fixed to the screen rather than
// reading past the three records.
int16_t cull_scroll(uint8_t scroll_layer) {
    const ScrollRecord* r = scroll_layer_record(scroll_layer);
    return r != nullptr ? r->x_px() : int16_t(0);
}

template <int Lists, int Words>
void list_add(console::Ref32<EffectObject> (&lists)[Lists][Words], uint8_t (&counts)[Lists], EffectObject* obj) {
    obj->visible = 1;
    if (obj->layer >= Lists) return;
    uint8_t& count = counts[obj->layer];
    if (count < Words - 1) lists[obj->layer][count++] = obj;
}

}  // namespace

void draw_list_add8(EffectObject* obj) { list_add(draw_list8, draw_count8, obj); }
void draw_list_add6(EffectObject* obj) { list_add(draw_list6, draw_count6, obj); }
void draw_list_add4(EffectObject* obj) { list_add(draw_list4, draw_count4, obj); }

void obj_draw_register(ObjectHead* obj) {
    const int32_t px = obj->x >> 16;
    if (uint16_t(px - cull_scroll(obj->scroll_layer) + 128) > 640) {
        obj->visible = 0;
        return;
    }
    switch (obj->draw_class) {
    case 4: draw_list_add4(static_cast<EffectObject*>(obj)); break;
    case 6: draw_list_add6(static_cast<EffectObject*>(obj)); break;
    case 8: draw_list_add8(static_cast<EffectObject*>(obj)); break;
    case 16: obj->visible = 1; break;
    default: break;  // classes 10 and 12 keep their visible byte
    }
}

}  // namespace galvo
