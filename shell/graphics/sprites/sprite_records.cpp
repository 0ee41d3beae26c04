/*
 * Holds the per-type record sizes, the default header and the reordering of corner uvs, all free
 * functions that keep no state.
 */
#include "shell/graphics/sprites/sprite_records.h"

#include <utility>

int32_t spr_prim_size(uint8_t type) {
    switch (type) {
        case kSprRectFlat: return sizeof(SprRectFlat);
        case kSprRectTex: return sizeof(SprRectTex);
        case kSprQuadFlat: return sizeof(SprQuadFlat);
        case kSprQuadTex: return sizeof(SprQuadTex);
        case kSprQuadGouraud: return sizeof(SprQuadGouraud);
        default: return 0;
    }
}

SprPrimHeader spr_header(uint8_t type, int32_t texture) {
    SprPrimHeader h{};
    h.type = type;
    // Zero is a valid group, so a header that is merely zeroed would follow group 0; -1 means
    // none.
    h.group = -1;
    h.texture = texture;
    h.palette = nullptr;
    h.z = 0;
    h.uv_flags = 0;
    h.min_filter = kSprFilterLinear;
    h.mag_filter = kSprFilterLinear;
    h.blend = kSprBlendAlpha;
    h.tex_func = kSprTexModulate;
    h.depth_mask = 0;
    h.depth_func = kSprAlways;
    h.alpha_test = kSprAlways;
    h.alpha_ref = 0;
    h.alpha_mask = 255;
    return h;
}

// Corners A top-left, B top-right, C bottom-left, D bottom-right.
void spr_apply_uv_flags(uint8_t flags, SprUv uv[4]) {
    // The corners are copied first, because the result is written back over the same array.
    const SprUv a = uv[0], b = uv[1], c = uv[2], d = uv[3];
    SprUv m[4] = {a, b, c, d};
    if (flags & kUvMirrorX) {
        m[0] = b, m[1] = a, m[2] = d, m[3] = c;
    } else if (flags & kUvMirrorY) {
        m[0] = c, m[1] = d, m[2] = a, m[3] = b;
    }
    SprUv t[4] = {m[0], m[1], m[2], m[3]};
    // The turn reads the mirrored corners, not the originals. Mirror X gives B A D C; turning that
    // right picks elements 2, 0, 3, 1, which is D B C A.
    if (flags & kUvTurnRight) {
        t[0] = m[2], t[1] = m[0], t[2] = m[3], t[3] = m[1];
    } else if (flags & kUvTurnHalf) {
        t[0] = m[3], t[1] = m[2], t[2] = m[1], t[3] = m[0];
    } else if (flags & kUvTurnLeft) {
        t[0] = m[1], t[1] = m[3], t[2] = m[0], t[3] = m[2];
    }
    for (int i = 0; i < 4; ++i) uv[i] = t[i];
}
