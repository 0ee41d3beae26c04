// The end of a frame: the compose of the emulated frame image onto the screen
// with the wallpaper and the shell's overlays, the present with its pacing on
// the vertical blank, and the frames the shell runs on its own.
#include "console/graphics/display.h"
#include "console/graphics/gu.h"
#include "console/kernel/memory.h"
#include "console/kernel/modules.h"
#include "shell/graphics/fade_overlay.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/wireless/net_hooks.h"

namespace gu = console::gu;
using namespace psx_draw_internal;

namespace {

void sprites_draw_and_reset() {
    CSpriteMng* m = CSharedInstance<CSpriteMng>::Acquire();
    m->DrawAll();
    m->ResetTags();
    CSharedInstance<CSpriteMng>::Release();
}

// The engine's texture is no longer the one the texture manager bound last.
void texture_manager_forget() {
    CTextureMng* tm = CSharedInstance<CTextureMng>::Acquire();
    tm->Unbind();
    CSharedInstance<CTextureMng>::Release();
}

// The caller's quad is on its stack and may be gone when the engine reads it, so the vertices are
// copied into memory taken from the display list. A list must therefore be open; if no memory is
// given, nothing is drawn.
void draw_quad(const gu::VertexTexColor16 quad[4]) {
    auto* v = static_cast<gu::VertexTexColor16*>(gu::GetMemory(4 * sizeof(gu::VertexTexColor16)));
    if (v == nullptr) return;
    for (int i = 0; i < 4; ++i) v[i] = quad[i];
    console::DcacheWritebackRange(v, 64);
    gu::DrawArray(gu::kTriangleStrip, gu::kVertexTexColor16, 4, nullptr, v);
}

// Gives `n` back when it is a power of two from 1 to 512, else 0: 256 gives 256, while 240, 0 and
// negative sizes give 0.
int32_t pow2_up_to_512(int32_t n) {
    for (int32_t p = 1; p <= 512; p <<= 1)
        if (p == n) return p;
    return 0;
}

}  // namespace

void psx_frame_compose_picture(int32_t width, int32_t height) {
    // The frame image is about to be read as a texture, so the list that painted it must be closed
    // and finished first. The caller needs an open list here and gets the other one back, still
    // open.
    psx_gpu_list_restart();
    psx_draw_to_back_buffer();
    psx_screen_clear();
    if (settings_screen_size() != 1) {
        gu::TexFilter(gu::kLinear, gu::kLinear);
        // Clamping keeps the linear filter from mixing in texels of the opposite edge. Both
        // settings are put back below.
        gu::TexWrap(gu::kClamp, gu::kClamp);
    }
    wallpaper_frame_draw();
    psx_screen_layout(width, height);
    gu::VertexTexColor16 quad[4];
    psx_screen_quad(quad, width, height);
    const PsxLayoutRect& r = psx_layout_rect();
    // The overlay takes a width and height, not edges: left 100 and right 380 give a width of 280.
    overlay_set_rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // The frame image is copied whatever its alpha bit says. With the alpha test on, pixels of
    // alpha 0 would be left out and the cleared screen would show through.
    gu::Disable(gu::kBlend);
    gu::Disable(gu::kAlphaTest);
    gu::Enable(gu::kTexture2D);
    gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
    gu::TexMode(gu::kPsm5551, 0, 0, 0);
    gu::TexImage(0, 512, 256, 512, console::edram() + kEdramFrameImage);
    gu::TexFlush();
    draw_quad(quad);
    texture_manager_forget();
    // These go back to the values of fixed_setup, which runs only at the graphics start, so later
    // drawing relies on them.
    gu::TexFilter(gu::kLinearMipmapLinear, gu::kNearest);
    gu::TexWrap(gu::kRepeat, gu::kRepeat);
    gu::Enable(gu::kBlend);
    gu::Enable(gu::kAlphaTest);
}

int32_t psx_frame_overlays_suppressed() { return g_flags.overlays_suppressed; }

SHELL_REPLACEABLE int32_t psx_frame_compose(int32_t index, int32_t width, int32_t height) {
    psx_frame_compose_picture(width, height);
    if (!g_flags.overlays_suppressed) psx_frame_compose_overlays();
    return index + 1;
}

// The order is the painting order, so what a later call draws lies over the earlier ones.
void psx_frame_compose_overlays() {
    overlay_update();
    overlay_draw();
    sprites_draw_and_reset();
    net_status_window_draw();
    net_status_window_update();
    net_notice_window_draw();
    net_notice_window_update();
    sprites_draw_and_reset();
}

SHELL_REPLACEABLE void psx_frame_finish() {
    psx_gpu_list_end();
    psx_frame_present();
}

SHELL_REPLACEABLE void psx_frame_present() {
    const bool skip = g_flags.frames_to_skip > 0;
    if (skip || !g_flags.swap_enabled) {
        // Only a counted skip uses up the counter. With 2 set and swapping enabled, two calls keep
        // the shown picture and the third swaps.
        if (skip) --g_flags.frames_to_skip;
        psx_screen_clear();
        console::display::WaitVblankStart();
        gu::Sync(gu::kSyncFinish, gu::kSyncWait);
        utility_dialog_update();
        return;
    }
    console::display::WaitVblankStart();
    // The swap comes after the engine has finished, so a half-drawn picture is not shown.
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    utility_dialog_update();
    // The swap returns the buffer to draw into next, which psx_draw_to_back_buffer reads from
    // here.
    g_flags.back_buffer = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(gu::SwapBuffers()));
}

void psx_frame_skip_set(int32_t frames) { g_flags.frames_to_skip = frames; }
int32_t psx_frame_skip_count() { return g_flags.frames_to_skip; }
SHELL_REPLACEABLE void psx_frame_swap_enable(int32_t flag) { g_flags.swap_enabled = flag; }
int32_t psx_frame_swap_enabled() { return g_flags.swap_enabled; }

SHELL_REPLACEABLE void psx_scene_frame_present() {
    // The sprites go into the scene's list, so this must come before the list is closed.
    sprites_draw_and_reset();
    gu::Enable(gu::kTexture2D);
    gu::Disable(gu::kDepthTest);
    psx_gpu_list_end();
    const int32_t swap = g_flags.swap_enabled, skip = g_flags.frames_to_skip;
    // A scene's frame is shown even while the game has swapping off or frames to skip. The game's
    // own values return right after the present, so this frame uses up none of its skips.
    g_flags.swap_enabled = 1;
    g_flags.frames_to_skip = 0;
    psx_frame_present();
    g_flags.swap_enabled = swap;
    g_flags.frames_to_skip = skip;
    psx_pad_update();
    psx_gpu_list_begin();
    gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit);
    g_flags.wallpaper_counter = 0;
    // Set only around this compose, which lays the background for the scene's next frame. The list
    // stays open on return for the scene to draw into.
    g_flags.overlays_suppressed = 1;
    psx_frame_compose(0, psx_display_width(), psx_display_height());
    g_flags.overlays_suppressed = 0;
}

SHELL_REPLACEABLE void psx_wait_frame() { psx_wait_frame_draw(); }

void psx_wait_frame_draw() {
    psx_gpu_list_begin();
    // The image is not cleared, so the game's last picture is composed again.
    psx_draw_to_frame_image();
    psx_batch_flush(0);
    psx_draw_border_bands(0);
    psx_frame_compose(0, psx_display_width(), psx_display_height());
    scene_manager_update();
    psx_pad_update();
    gu::Enable(gu::kTexture2D);
    gu::Disable(gu::kDepthTest);
    psx_frame_finish();
}

SHELL_REPLACEABLE int32_t psx_frame_show_image(const PsxRect* rect, const uint16_t* pixels) {
    if (rect == nullptr || pixels == nullptr) return -1;
    // Both sides must be powers of two: 256 by 128 is accepted, 320 by 240 returns -1 with nothing
    // drawn.
    const int32_t w = pow2_up_to_512(rect->w), h = pow2_up_to_512(rect->h);
    if (w == 0 || h == 0) return -1;
    psx_frame_show_texture(w, h, w, pixels);
    return 0;
}

// Paints the back buffer only; the picture appears when a later present swaps the buffers.
void psx_frame_show_texture(int32_t w, int32_t h, int32_t buffer_width, const uint16_t* pixels) {
    psx_gpu_list_begin();
    psx_draw_to_back_buffer();
    psx_screen_clear();
    g_flags.wallpaper_counter = 0;
    wallpaper_frame_draw();
    psx_screen_layout(psx_display_width(), psx_display_height());
    gu::VertexTexColor16 quad[4];
    psx_screen_quad(quad, psx_display_width(), psx_display_height());
    psx_blend_disable();
    gu::Enable(gu::kTexture2D);
    gu::TexMode(gu::kPsm5551, 0, 0, 0);
    gu::TexImage(0, w, h, buffer_width, pixels);
    gu::TexFlush();
    draw_quad(quad);
    texture_manager_forget();
    psx_blend_enable();
    psx_gpu_list_end();
    // After this wait the engine no longer reads `pixels`, so the caller may reuse that memory.
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
}
