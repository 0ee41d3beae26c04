// Graphics set-up and shutdown, the vertical-blank hook, the two display
// lists and the engine switches of the platform layer.
#include "console/graphics/display.h"
#include "console/graphics/gu.h"
#include "console/kernel/kernel.h"
#include "console/kernel/memory.h"
#include "shell/graphics/fade_overlay.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/texture_cache.h"
#include "shell/platform/replaceable.h"
#include "shell/shell_reset.h"

namespace gu = console::gu;

namespace psx_draw_internal {

// The lists are used in turn. list_index picks the list and, through batch_buffer, the vertex
// buffer that goes with it.
alignas(16) uint8_t g_lists[2][kDisplayListSize];
Flags g_flags;

void fixed_setup() {
    gu::BlendFunc(gu::kAdd, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0);
    // Pixels with alpha 0 are thrown away, which is what makes texels with a clear alpha bit
    // transparent.
    gu::AlphaFunc(gu::kGreater, 0, 0xFF);
    gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
    gu::TexFilter(gu::kLinearMipmapLinear, gu::kNearest);
    gu::TexWrap(gu::kRepeat, gu::kRepeat);
    gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
    gu::Scissor(0, 0, kScreenWidth, kScreenHeight);
    gu::Disable(gu::kDepthTest);
}

// The buffer changes with list_index, so every psx_gpu_list_begin or restart switches it. Pending
// pieces must be flushed before that, or the flush would read the other buffer.
gu::VertexTexColor16* batch_buffer() {
    return reinterpret_cast<gu::VertexTexColor16*>(console::edram() +
                                                   (g_flags.list_index == 0 ? kEdramBatch0 : kEdramBatch1));
}

}  // namespace psx_draw_internal

using namespace psx_draw_internal;

namespace {
void empty_hook() {}
}  // namespace

bool psx_gpu_initialised() { return g_flags.initialised != 0; }
int32_t psx_gpu_list_index() { return g_flags.list_index; }
uint32_t psx_back_buffer_offset() { return g_flags.back_buffer; }

SHELL_REPLACEABLE int32_t psx_gpu_reset(int32_t mode) {
    if (mode != 0 && mode != 3) return 0;
    // A repeated reset gets -1 here, so the vertical-blank handler is registered only by the call
    // that really starts the graphics.
    if (psx_gpu_init() != -1) {
        console::RegisterSubIntrHandler(console::kVblankInterrupt, 0, psx_vblank_handler, nullptr);
        console::EnableSubIntr(console::kVblankInterrupt, 0);
    }
    return 0;
}

SHELL_REPLACEABLE int32_t psx_gpu_init() { return psx_gpu_start(nullptr); }

int32_t psx_gpu_start(void (*extra_setup)()) {
    if (g_flags.initialised) return -1;
    psx_texture_cache_init();
    empty_hook();
    overlay_init();
    gu::Init();
    psx_gpu_list_begin();
    // The buffer calls take offsets into EDRAM, not processor addresses, hence the casts from
    // plain numbers.
    gu::DrawBuffer(gu::kPsm5551, reinterpret_cast<void*>(uintptr_t{kEdramScreenA}), kBufferStride);
    gu::DispBuffer(kScreenWidth, kScreenHeight, reinterpret_cast<void*>(uintptr_t{kEdramScreenB}), kBufferStride);
    gu::DepthBuffer(reinterpret_cast<void*>(uintptr_t{kEdramDepth}), kBufferStride);
    // Must name the same buffer as the DrawBuffer call above, since the first
    // psx_draw_to_back_buffer uses it before any swap.
    g_flags.back_buffer = kEdramScreenA;
    gu::Offset(0, 0);
    // Every state is turned off first, so only the four enabled below are on, whatever gu::Init
    // left.
    for (int s = 0; s < gu::kStateCount; ++s) gu::Disable(s);
    gu::Enable(gu::kScissorTest);
    gu::Enable(gu::kTexture2D);
    gu::Enable(gu::kBlend);
    gu::Enable(gu::kAlphaTest);
    fixed_setup();
    // Runs after the fixed settings and inside the open list, so a module can override them with
    // engine commands of its own.
    if (extra_setup != nullptr) extra_setup();
    psx_gpu_list_end();
    // The display is turned on only after the set-up list has run and a vertical blank has begun.
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    console::display::WaitVblankStart();
    gu::Display(1);
    g_flags.initialised = 1;
    return 0;
}

void psx_gpu_shutdown() {
    empty_hook();
    overlay_shutdown();
    // The handler goes first, so the game's function is no longer called while the engine is being
    // closed. An open list is then finished before gu::Term.
    console::ReleaseSubIntrHandler(console::kVblankInterrupt, 0);
    if (g_flags.list_open) psx_gpu_list_end();
    gu::Term();
    g_flags.initialised = 0;
}

// Returns the function just set, not the one before it. Null stops the calls.
PsxVsyncFunction psx_vsync_set_callback(PsxVsyncFunction function) {
    g_flags.vsync_function = function;
    return function;
}

// Runs in interrupt context, so the game's function must be short and must not wait.
void psx_vblank_handler(int, void*) {
    if (PsxVsyncFunction f = g_flags.vsync_function) f(0);
}

void psx_gpu_list_begin() {
    if (g_flags.list_open) psx_gpu_list_end();  // the engine takes one list at a time
    g_flags.list_index ^= 1;
    // Waits for the earlier list to finish before a new one starts, so the memory about to be
    // refilled is no longer being read.
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    gu::Start(gu::kDirect, g_lists[g_flags.list_index], kDisplayListSize);
    g_flags.list_open = 1;
}

void psx_gpu_list_end() {
    empty_hook();
    gu::Finish();
    g_flags.list_open = 0;
}

// Waits until everything drawn so far is in memory, then goes on in the other list. Engine
// settings carry over, but batch_buffer changes.
void psx_gpu_list_restart() {
    psx_gpu_list_end();
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    psx_gpu_list_begin();
}

void psx_gpu_list_begin_entry() { psx_gpu_list_begin(); }

void psx_screen_clear() {
    // With a list open, the clear simply joins it. Otherwise it runs in a short list of its own
    // and waits for it, leaving list_index and list_open as they were.
    const bool own = !g_flags.list_open;
    if (own) {
        gu::Start(gu::kDirect, g_lists[g_flags.list_index], kDisplayListSize);
    }
    gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit | gu::kFastClearBit);
    if (own) {
        gu::Finish();
        gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    }
}

// Reads back_buffer at the time of the call, so it must be called again after a swap to aim at the
// new buffer.
void psx_draw_to_back_buffer() {
    gu::DrawBuffer(gu::kPsm5551, reinterpret_cast<void*>(uintptr_t{g_flags.back_buffer}), kBufferStride);
}

void psx_draw_to_frame_image() {
    gu::DrawBuffer(gu::kPsm5551, reinterpret_cast<void*>(uintptr_t{kEdramFrameImage}), kBufferStride);
}

void psx_blend_enable() {
    gu::Enable(gu::kBlend);
    gu::Enable(gu::kAlphaTest);
}
void psx_blend_disable() {
    gu::Disable(gu::kBlend);
    gu::Disable(gu::kAlphaTest);
}
void psx_texture_enable() { gu::Enable(gu::kTexture2D); }
void psx_texture_disable() { gu::Disable(gu::kTexture2D); }

// Puts the layer's remembered state back to its starting values. It makes no engine call itself,
// so an open list is forgotten here, not finished.
void psx_draw_reset() {
    g_flags = Flags{};
    psx_draw_state_reset();
    psx_wallpaper_forget();
    wallpaper_background_forget();
    psx_env_reset();
}
