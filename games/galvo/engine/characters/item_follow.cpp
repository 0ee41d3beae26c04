// Effect type 180: the item character 11 wears. Every frame it takes the
// place the wearer's frame gives it and tells the wearer where it is drawn;
// it shows nothing once the item is knocked off or while a frame names none.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/characters/projectile_data.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"

namespace galvo {

namespace {

constexpr uint16_t kItemFrameDuration = 16;
constexpr int16_t kItemFrameFlags = 1;

// The one-frame animation the object shows, kept in its work area (it names
// itself as its next frame).
struct ItemWork {
    AnimFrameLinked frame;
};

uint8_t frame_item_index(const FighterRecord* f) {
    const uint8_t* frame = f->anim.get();
    return frame != nullptr ? frame[kItemIndexByte] : 0;
}

}  // namespace

void item_follow_routine() {
    EffectObject* o = hot_state().current_effect.get();
    FighterRecord* f = o->owner.get();
    if (f == nullptr) return;
    f->item_shown = 0;
    if (f->active() == 0 || f->has_item == 0) return;
    const uint8_t index = frame_item_index(f);
    const ItemPoint* item = index == 255 ? nullptr : item_point(index);
    if (item == nullptr) return;
    o->own_palette = 1;
    o->palette = f->side == 1 ? 16 : 1;
    f->item_shown = 1;
    f->item_dx = item->dx;
    f->item_dy = item->dy;
    f->item_image = item->image;
    o->x = f->x;
    o->y = f->y;
    o->facing = f->facing;
    o->layer = uint8_t(f->side + 4);
    o->quake = f->airborne != 0 ? 1 : 0;
    o->shake_x = f->shake_x;
    o->set_y_px(o->y_px() + item->dy);
    o->set_x_px(o->x_px() + (f->facing == 1 ? -item->dx : item->dx));
    ItemWork& w = effect_work<ItemWork>(o);
    w.frame = AnimFrameLinked{kItemFrameDuration, kItemFrameFlags, uint16_t(item->image), {0, 0}, {}};
    w.frame.next = &w.frame;
    obj_anim_set(&w.frame, o);
    obj_anim_step(o);
    obj_draw_register(o);
}

}  // namespace galvo
