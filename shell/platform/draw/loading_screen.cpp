/*
 * Runs a small state machine that draws a caption and a growing bar, one presented frame per step.
 * A step first asks whether the screen has ended; the first one also resets the GPU and loads the
 * picture, and each then advances the progress and draws. The picture must be loaded before a
 * frame, because the sprites take their texture slot from shared state. Once ended, steps return
 * early until a reset clears that state.
 */
#include "shell/platform/draw/loading_screen.h"

#include <cstdint>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/util/singleton.h"
#include "shell/shell_reset.h"

namespace {

constexpr const char* kLoadingImage = "DATA/LOADING/LOADING.AIM";
constexpr int32_t kLoadingLayer = 1;
constexpr int32_t kBarWidth = 173;

int32_t g_ended = 0;
uint8_t g_started = 0;
int32_t g_slot = -1;
float g_progress = 0.0f;
float g_step = 0.0f;

void sprite(SprRectTex* r, int32_t x, int32_t y, int32_t w, int32_t h, uint16_t u0, uint16_t v0, uint16_t u1,
            uint16_t v1) {
    r->head = spr_header(kSprRectTex, g_slot);
    r->x = x, r->y = y, r->w = w, r->h = h;
    r->color = 0xFFFFFFFF;
    r->uv[0] = {u0, v0}, r->uv[1] = {u1, v0}, r->uv[2] = {u0, v1}, r->uv[3] = {u1, v1};
}

}  // namespace

SHELL_REPLACEABLE void loading_screen_set_step(float step) { g_step = step; }
float loading_screen_progress() { return g_progress; }

SHELL_REPLACEABLE void loading_screen_end() {
    if (g_ended) return;
    g_slot = -1;
    g_ended = 1;
}

int loading_screen_begin() {
    if (g_ended) return -1;
    // The started flag is set before the answer returns, so just one call per reset gets 1, and
    // that caller has to load the picture.
    const int first = g_started ? 0 : 1;
    g_started = 1;
    return first;
}

void loading_screen_load_picture() {
    CTextureMng* tm = CSharedInstance<CTextureMng>::Acquire();
    tm->FixLoad(kTexLoading, kLoadingImage);
    CSharedInstance<CTextureMng>::Release();
    g_slot = kTexLoading;
}

void loading_screen_frame() {
    psx_gpu_list_begin();
    psx_draw_to_back_buffer();
    psx_screen_clear();
    g_progress += g_step;
    // The negated test also turns a NaN into 1.0. With a step of 0.065 the sixteenth frame reaches
    // 1.04 and is held at 1.0.
    if (!(g_progress <= 1.0f)) g_progress = 1.0f;

    CSpriteMng* m = CSharedInstance<CSpriteMng>::Acquire();
    // Without room for all three sprites none is queued, but the progress has still moved and the
    // frame is still presented.
    if (m->PrimRoom() >= 3 * sizeof(SprRectTex)) {
        auto* r = static_cast<SprRectTex*>(m->GetPrimCursor());
        // Rounds down: progress 0.5 gives 86 of 173. The same value sets the texture width, so the
        // bar is uncovered rather than stretched.
        const int32_t fill = static_cast<int32_t>(g_progress * kBarWidth);
        sprite(&r[0], 288, 244, 167, 8, 0, 0, 167, 8);
        sprite(&r[1], 285, 256, kBarWidth, 2, 0, 10, kBarWidth, 12);
        sprite(&r[2], 285, 256, fill, 2, 0, 8, static_cast<uint16_t>(fill), 10);
        m->SetPrimBuffer(&kLoadingLayer, r + 3, 3);
    }
    m->DrawAll();
    m->ResetTags();
    CSharedInstance<CSpriteMng>::Release();
    psx_gpu_list_end();
    psx_frame_present();
}

SHELL_REPLACEABLE void loading_screen_step() {
    const int begin = loading_screen_begin();
    if (begin < 0) return;
    if (begin > 0) {
        psx_gpu_reset(0);
        loading_screen_load_picture();
    }
    loading_screen_frame();
}

void loading_screen_reset() {
    g_ended = 0;
    g_started = 0;
    g_slot = -1;
    g_progress = 0.0f;
    g_step = 0.0f;
}
