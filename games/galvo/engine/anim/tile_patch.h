// Tile-patch animations and the 32-entry list the background pass walks.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

struct TilePatchEntry {
    uint8_t in_use;
    console::Ref32<EffectObject> object;
};
static_assert(sizeof(TilePatchEntry) == 8);

constexpr int kTilePatchCount = 32;
extern TilePatchEntry tile_patch_list[kTilePatchCount];
extern TilePatchEntry* tile_patch_last;  // the entry the last set found

// Starts the animation and lists the object; the entry, or null when the
// list is full (the object is then not listed).
TilePatchEntry* tile_patch_anim_set(const TilePatchFrame* frame, EffectObject* obj);
void tile_patch_anim_step(EffectObject* obj);
// The entry holding the object, else the first free one, else null.
TilePatchEntry* tile_patch_find(const EffectObject* obj);

}  // namespace galvo
