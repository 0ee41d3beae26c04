/*
 * Cuts linked frame runs from one fixed array and remembers each by its four arguments, so a
 * repeated request returns the same pointer. Nothing is given back, so runs in the array stay
 * valid once handed out.
 */
#include "games/galvo/engine/battle/screen/screen_anims.h"

namespace galvo {

namespace {

constexpr int kRoom = 1024;

struct Kept {
    uint16_t first;
    uint8_t frames;
    uint16_t duration;
    bool loop;
    const AnimFrameLinked* anim;
};

AnimFrameLinked g_frames[kRoom];
Kept g_kept[kRoom];
int g_used = 0, g_kept_count = 0;
AnimFrameLinked g_still;

}  // namespace

const AnimFrameLinked* screen_anim(uint16_t first, int frames, uint16_t duration, bool loop) {
    if (frames < 1) frames = 1;
    for (int i = 0; i < g_kept_count; ++i) {
        const Kept& k = g_kept[i];
        if (k.first == first && k.frames == frames && k.duration == duration && k.loop == loop) return k.anim;
    }
    if (g_used + frames > kRoom || g_kept_count == kRoom) {
        g_still = AnimFrameLinked{1, 0, first, {}, &g_still};
        return &g_still;
    }
    AnimFrameLinked* f = &g_frames[g_used];
    g_used += frames;
    for (int i = 0; i < frames; ++i) {
        f[i].duration = duration;
        f[i].attribute = i + 1 == frames && !loop ? int16_t(0x8000) : 0;
        f[i].image = uint16_t(first + i);
        // The last frame links to the first or to itself, so next is never null and a stepper can
        // follow it without a test.
        f[i].next = i + 1 < frames ? &f[i + 1] : loop ? &f[0] : &f[i];
    }
    g_kept[g_kept_count++] = Kept{first, uint8_t(frames), duration, loop, f};
    return f;
}

}  // namespace galvo
