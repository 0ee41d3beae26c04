/*
 * Spawns the stage objects, builds and keeps their looping animations, and runs the simplest of
 * them, a still sprite. Both spawns pass a pool's record through one helper that fills it in. The
 * animations live in fixed arrays that are only ever added to, so the pointers handed out stay
 * valid. Each is found again by its key or first image, and when room runs out a one-frame loop is
 * given instead.
 */
#include "games/galvo/engine/battle/props/prop_common.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"

namespace galvo {

namespace {

// Takes the allocator's result as it comes, so a full pool's null passes straight on to the
// caller.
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

// Each limit covers both the frames and the kept entries: four patch animations of 64 frames fill
// the room, as would 256 of one frame.
constexpr int kPatchRoom = 256, kFlagRoom = 128;
TilePatchFrame g_patches[kPatchRoom];
struct PatchKept {
    uint16_t key;
    const TilePatchFrame* anim;
};
PatchKept g_patch_kept[kPatchRoom];
int g_patch_used = 0, g_patch_kept_count = 0;
TilePatchFrame g_patch_still;

AnimFrameLinked g_flagged[kFlagRoom];
struct FlaggedKept {
    uint16_t first;
    const AnimFrameLinked* anim;
};
FlaggedKept g_flagged_kept[kFlagRoom];
int g_flagged_used = 0, g_flagged_kept_count = 0;

}  // namespace

// The key alone decides a match: a later call with the same key gets the first call's frames,
// whatever count or duration it asks for.
const TilePatchFrame* prop_patch(uint16_t key, int frames, uint16_t duration) {
    if (frames < 1) frames = 1;
    for (int i = 0; i < g_patch_kept_count; ++i)
        if (g_patch_kept[i].key == key) return g_patch_kept[i].anim;
    if (g_patch_used + frames > kPatchRoom || g_patch_kept_count == kPatchRoom) {
        // One frame shared by all callers past the room and linked to itself; each such call
        // rewrites its duration for all of them.
        g_patch_still = TilePatchFrame{duration, 0, {}, &g_patch_still};
        return &g_patch_still;
    }
    TilePatchFrame* f = &g_patches[g_patch_used];
    for (int i = 0; i < frames; ++i)
        f[i] = TilePatchFrame{duration, int16_t(i & 1), {}, i + 1 < frames ? &f[i + 1] : &f[0]};
    g_patch_used += frames;
    g_patch_kept[g_patch_kept_count++] = PatchKept{key, f};
    return f;
}

// Attributes are copied when the run is first built and ignored on later calls with the same first
// image. The array must hold at least `frames` entries.
const AnimFrameLinked* prop_anim_flags(uint16_t first, const int16_t* attributes, int frames, uint16_t duration) {
    for (int i = 0; i < g_flagged_kept_count; ++i)
        if (g_flagged_kept[i].first == first) return g_flagged_kept[i].anim;
    if (frames < 1 || g_flagged_used + frames > kFlagRoom || g_flagged_kept_count == kFlagRoom)
        return screen_anim(first, 1, duration, true);
    AnimFrameLinked* f = &g_flagged[g_flagged_used];
    g_flagged_used += frames;
    for (int i = 0; i < frames; ++i)
        f[i] = AnimFrameLinked{duration, attributes[i], uint16_t(first + i), {}, i + 1 < frames ? &f[i + 1] : &f[0]};
    g_flagged_kept[g_flagged_kept_count++] = FlaggedKept{first, f};
    return f;
}

// The starting call sets the animation without drawing, so the sprite shows from its second call.
// `pool16` must match the pool the record came from, as it picks which one gets it back.
void prop_still_sprite(EffectObject* o, int layer, const AnimFrameLinked* anim, bool pool16) {
    if (o->state >= 2) {
        if (pool16) obj_free16(o);
        else obj_free(o);
        return;
    }
    if (o->state == 0) {
        o->state = 1;
        o->bank = kStageSpriteBank;
        if (layer >= 0) o->layer = uint8_t(layer);
        obj_anim_set(anim, o);
        return;
    }
    obj_draw_register(o);
}

EffectObject* prop_spawn(uint8_t type, uint8_t sub_type, int32_t x, int32_t y) {
    return made(obj_alloc(), type, sub_type, x, y);
}

EffectObject* prop_spawn16(uint8_t type, uint8_t sub_type, int32_t x, int32_t y) {
    return made(obj_alloc16(), type, sub_type, x, y);
}

}  // namespace galvo
