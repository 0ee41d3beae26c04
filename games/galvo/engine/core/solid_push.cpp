/*
 * Tests one fighter against the running effect object, with y growing upwards and the solid's top
 * 48 above its origin. The fighter is set on top, pushed sideways or left alone.
 */
#include "games/galvo/engine/core/solid_push.h"

#include "games/galvo/engine/core/hot_state.h"

namespace galvo {

int32_t solid_object_push(EffectObject* f) {
    const EffectObject* solid = hot_state().current_effect.get();
    f->object_contact = 0;
    if (!solid) {
        f->on_solid = 0;
        return 0;
    }
    const int32_t ox = solid->x_px(), oy = solid->y_px();
    const int32_t fx = f->x_px(), fy = f->y_px();
    const int32_t d = ox - fx;
    const int32_t w = f->half_width + 72;
    // The unsigned wrap turns a negative sum into a large one, so a single compare checks that d
    // lies strictly between -w and w.
    const uint16_t overlap = uint16_t(d + w);
    if (overlap < uint32_t(2 * w) && overlap != 0) {
        f->over_solid = 1;
        const int32_t s = d < 0 ? w : -w;
        const int32_t h = oy - fy + 48;
        if (h >= 0) {
            const int32_t depth = d + s < 0 ? -(d + s) : d + s;
            // Landing needs a fighter that is not rising, is at most 32 below the top, and is no
            // deeper vertically than sideways.
            if (depth >= h && h <= 32 && f->vy <= 0) {
                f->set_y_px(oy + 48);
                f->on_solid = 1;
                return 1;
            }
            f->over_solid = 0;
            f->set_x_px(ox + s);
            // Contact 1 means pushed right, 2 pushed left.
            f->object_contact = d + s > 0 ? 1 : d + s < 0 ? 2 : 0;
        }
    }
    f->on_solid = 0;
    return 0;
}

}  // namespace galvo
