/*
 * Plays linked frames that carry a tile patch and enters the objects playing them in a fixed list.
 * The first frame is loaded before the entry is sought, so an object still animates when the list
 * is full.
 */
#include "games/galvo/engine/anim/tile_patch.h"

namespace galvo {

TilePatchEntry tile_patch_list[kTilePatchCount];
TilePatchEntry* tile_patch_last = nullptr;

namespace {

void tile_patch_load(EffectObject* obj) {
    const auto* frame = reinterpret_cast<const TilePatchFrame*>(obj->anim.get());
    obj->image = 0;
    obj->timer = frame->duration;
    obj->patch = frame->patch.get();
    obj->attr = frame->attribute;
    obj->anim = reinterpret_cast<const uint8_t*>(frame->next.get());
}

// Called at the end of every set and step; it does nothing.
void tile_patch_hook() {}

}  // namespace

TilePatchEntry* tile_patch_find(const EffectObject* obj) {
    for (TilePatchEntry& e : tile_patch_list)
        if (e.object.get() == obj) return &e;
    // This needs its own pass after the search by object: taking the first free entry at once
    // could list an object twice when its own entry lies further on.
    for (TilePatchEntry& e : tile_patch_list)
        if (e.in_use == 0) return &e;
    return nullptr;
}

TilePatchEntry* tile_patch_anim_set(const TilePatchFrame* frame, EffectObject* obj) {
    obj->anim = reinterpret_cast<const uint8_t*>(frame);
    tile_patch_load(obj);
    TilePatchEntry* e = tile_patch_find(obj);
    tile_patch_last = e;
    if (e) {
        e->in_use = 1;
        e->object = obj;
    }
    tile_patch_hook();
    return e;
}

void tile_patch_anim_step(EffectObject* obj) {
    if (--obj->timer == 0) tile_patch_load(obj);
    tile_patch_hook();
}

}  // namespace galvo
