// The cached-cell drawer: an object's cell from its sprite bank, through the
// sprite cache, as 16 x 16 sprites linked into the draw buffer; with the
// screen position of an object and the rotation of tiles.
#pragma once
#include <cstdint>

#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// `screen_x`/`screen_y` of the object at height h (normally its pixel y);
// `quake` set moves it by the round's quake offset.
void object_screen_position(const ObjectHead& obj, int32_t h, uint8_t quake);

// The tile at (tx, ty) turned and scaled about (`screen_x`, `screen_y`) by the
// object's `angle` and `zoom`: the tile's new corner into `rot_x`/`rot_y`.
void tile_rotate(const ObjectHead& obj, int32_t tx, int32_t ty);
// The rotation table entry (cos, sin in 8.8) of an angle byte.
struct RotationEntry {
    int16_t c, s;
};
RotationEntry rotation_entry(uint32_t angle);

// The bank an object's cell comes from (`bank` & 0x7f, or the owner side's
// effect bank for draw classes 4 and 16 when `bank` is 0), or null.
const SpriteBank* object_sprite_bank(const ObjectHead& obj);
// The side of an object: a fighter's own, else its owner's (0 without one).
int32_t object_side(const ObjectHead& obj);

// Draws one object by the cached-cell drawer: flip argument `flip`, forced
// upload for the projectile list; `shake` is subtracted from the screen x
// and `quake` as for the screen position.
void cell_draw_cached(ObjectHead* obj, uint8_t flip, bool forced, int16_t shake, uint8_t quake);
inline void cell_draw_cached(EffectObject* obj, uint8_t flip, bool forced) {
    cell_draw_cached(obj, flip, forced, obj->shake_x, obj->quake);
}

// The sprite walk of `draw_cell` from the cache position, with the object's
// palette, linked at `ot_layer` (or the object's fixed slot of the scene's
// second ordering table).
void sprite_walk(const ObjectHead& obj);

}  // namespace galvo
