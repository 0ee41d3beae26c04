#include "games/galvo/engine/core/solid_push.h"

#include "games/galvo/engine/core/hot_state.h"

namespace galvo {

namespace {

int32_t pixel(int32_t fixed) { return fixed >> 16; }

// Puts a new pixel into the high half, keeping the fraction.
void set_pixel(int32_t& fixed, int32_t px) { fixed = int32_t((uint32_t(px) << 16) | (uint32_t(fixed) & 0xFFFFu)); }

}  // namespace

int32_t solid_object_push(EffectObject* f) {
    const EffectObject* solid = hot_state().cur_effect.get();
    f->push_dir = 0;
    if (!solid) {
        f->standing = 0;
        return 0;
    }
    const int32_t ox = pixel(solid->x), oy = pixel(solid->y);
    const int32_t fx = pixel(f->x), fy = pixel(f->y);
    const int32_t d = ox - fx;
    const int32_t w = f->half_width + 72;
    const uint16_t overlap = uint16_t(d + w);
    if (overlap < uint32_t(2 * w) && overlap != 0) {
        f->touching = 1;
        const int32_t s = d < 0 ? w : -w;
        const int32_t h = oy - fy + 48;
        if (h >= 0) {
            const int32_t depth = d + s < 0 ? -(d + s) : d + s;
            if (depth >= h && h <= 32 && f->vy <= 0) {
                set_pixel(f->y, oy + 48);
                f->standing = 1;
                return 1;
            }
            f->touching = 0;
            set_pixel(f->x, ox + s);
            f->push_dir = d + s > 0 ? 1 : d + s < 0 ? 2 : 0;
        }
    }
    f->standing = 0;
    return 0;
}

}  // namespace galvo
