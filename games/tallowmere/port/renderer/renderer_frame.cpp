// One frame of the renderer: the list buffers used in turn, the layer order
// from `layer_control`, the compose of the game target onto the screen in the
// chosen screen size, and the present; the binds issued only on change; the
// frame of an open scene of the shell.
#include <cstring>

#include "console/graphics/display.h"
#include "console/graphics/gu.h"
#include "console/kernel/memory.h"
#include "games/tallowmere/port/input_ports.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "games/tallowmere/port/renderer/renderer_internal.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/port/texture_pages.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "shell/graphics/fade_overlay.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/settings_store.h"
#include "shell/wireless/net_hooks.h"

namespace gu = console::gu;

namespace tallowmere {

alignas(16) uint16_t ClutBank[4][32][16];
alignas(16) uint16_t PriorityClut[4][32][16];

namespace render {
FrameState g_frame;
}

namespace {

using render::g_frame;

constexpr uint32_t kListBytes = 0x80000;
alignas(16) uint8_t g_lists[2][kListBytes];
int32_t g_list = 0;  // the buffer of the list being built

const void* g_bound_page = nullptr;
const void* g_bound_clut = nullptr;
// The screen buffer the compose draws into: the one shown next. The engine's
// swap hands back the other, so this follows it from the first present on.
uint32_t g_back = 0x000000;
// Set while the compose draws an open scene's background.
bool g_scene_background = false;

const void* edram_at(uint32_t offset) { return console::edram() + offset; }

void list_open() {
    g_list ^= 1;
    g_bound_page = nullptr;
    g_bound_clut = nullptr;
    gu::Start(gu::kDirect, g_lists[g_list], kListBytes);
}

// The four layer drawers in the order of the 2-bit fields of `layer_control`.
using Drawer = void (*)(int32_t);
constexpr Drawer kDrawers[4] = {sprites_draw, layer1_draw, layer2_draw, layer3_draw};

// The 4-vertex quad of the compose, float texels and positions.
struct ComposeVertex {
    float u, v;
    uint32_t color;
    float x, y, z;
};
constexpr uint32_t kComposeVertex = gu::kTransform2D | gu::kVertex32BitF | gu::kColor8888 | gu::kTexture32BitF;

}  // namespace

ScreenRect screen_rect(int32_t size) {
    switch (size) {
        case 0:
            return {59, 0, 421, 272};
        case 2:
            return {0, 0, 480, 272};
        default:
            return {48, 24, 432, 248};
    }
}

const RenderCounts& render_counts() { return g_frame.counts; }

const uint8_t* render::page_texels(uint32_t page) {
    if (page >= static_cast<uint32_t>(kPages)) {
        ++g_frame.counts.skipped_pages;
        return nullptr;
    }
    return TexturePages[page];
}

void texture_bind(const uint8_t* page) {
    if (page == g_bound_page) return;
    g_bound_page = page;
    gu::TexImage(0, 256, 256, 256, page);
}

void clut_bind(const uint16_t* table) {
    if (table == g_bound_clut) return;
    g_bound_clut = table;
    gu::ClutLoad(1, table);
}

void render::draw_rect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t u, int32_t v, bool mirror_x, bool mirror_y) {
    auto* p = static_cast<gu::VertexTexColor16*>(gu::GetMemory(2 * sizeof(gu::VertexTexColor16)));
    if (p == nullptr) return;
    const int32_t u0 = mirror_x ? u + w : u, u1 = mirror_x ? u : u + w;
    const int32_t v0 = mirror_y ? v + h : v, v1 = mirror_y ? v : v + h;
    p[0] = {static_cast<uint16_t>(u0),
            static_cast<uint16_t>(v0),
            0xFFFFFFFFu,
            static_cast<int16_t>(x),
            static_cast<int16_t>(y),
            kDepth,
            0};
    p[1] = {static_cast<uint16_t>(u1),
            static_cast<uint16_t>(v1),
            0xFFFFFFFFu,
            static_cast<int16_t>(x + w),
            static_cast<int16_t>(y + h),
            kDepth,
            0};
    gu::DrawArray(gu::kSprites, gu::kVertexTexColor16, 2, nullptr, p);
}

void frame_begin() {
    list_open();
    gu::DrawBuffer(gu::kPsm5551, edram_at(kEdramGameTarget), 512);
    gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
    gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit);
}

void render_frame() {
    // The sprites' place in the order: the first 2-bit field, from bits 12
    // down to bits 6, that names them.
    std::memset(&g_frame, 0, sizeof g_frame);
    const uint16_t control = M68kIo.layer_control;
    constexpr int kFieldBits[4] = {12, 10, 8, 6};
    for (int c = 0; c < 4; ++c)
        if (((control >> kFieldBits[c]) & 3) == 0) {
            g_frame.sprites_order = c + 1;
            break;
        }
    g_frame.counts.sprites_order = g_frame.sprites_order;

    frame_begin();
    palettes_convert();
    gu::ClutMode(gu::kPsm4444, 0, 0xFF, 0);
    gu::TexMode(gu::kPsmT4, 0, 0, 0);
    // Bits 6-7 first (order 3) up to bits 12-13 (order 0, on top).
    for (int i = 0; i < 4; ++i) kDrawers[(control >> (6 + 2 * i)) & 3](3 - i);
    frame_compose(0, kPictureWidth, kPictureHeight);

    scene_manager_update();
    overlay_update();
    overlay_draw();
    sprite_flush();
    frame_end();
}

int32_t frame_compose(int32_t first, int32_t width, int32_t height) {
    gu::DrawBuffer(gu::kPsm5551, edram_at(g_back), 512);
    gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit);
    int32_t size = settings_screen_size();
    if (size < 0 || size > 2) size = 1;
    gu::TexFilter(size == 1 ? gu::kNearest : gu::kLinear, size == 1 ? gu::kNearest : gu::kLinear);
    // The wallpaper around the picture: the shell's frame, with its hole set
    // by the shell's layout of a picture of this size.
    psx_screen_layout(width, height);
    wallpaper_frame_draw();
    g_bound_page = g_bound_clut = nullptr;

    const ScreenRect r = screen_rect(size);
    auto* q = static_cast<ComposeVertex*>(gu::GetMemory(4 * sizeof(ComposeVertex)));
    if (q != nullptr) {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float l = static_cast<float>(r.left), t = static_cast<float>(r.top);
        const float rt = static_cast<float>(r.right), b = static_cast<float>(r.bottom);
        q[0] = {0.0f, 0.0f, 0xFFFFFFFFu, l, t, 0.5f};
        q[1] = {w, 0.0f, 0xFFFFFFFFu, rt, t, 0.5f};
        q[2] = {0.0f, h, 0xFFFFFFFFu, l, b, 0.5f};
        q[3] = {w, h, 0xFFFFFFFFu, rt, b, 0.5f};
    }
    overlay_set_rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    gu::Disable(gu::kBlend);
    gu::Enable(gu::kTexture2D);
    gu::TexMode(gu::kPsm5551, 0, 0, 0);
    gu::TexImage(0, 512, 256, 512, edram_at(kEdramGameTarget));
    gu::TexFlush();
    if (q != nullptr) gu::DrawArray(gu::kTriangleStrip, kComposeVertex, 4, nullptr, q);
    gu::TexFilter(gu::kLinearMipmapLinear, gu::kNearest);
    gu::TexWrap(gu::kRepeat, gu::kRepeat);
    gu::Enable(gu::kBlend);

    if (!g_scene_background) {
        net_status_window_update();
        net_status_window_draw();
        net_notice_window_update();
        net_notice_window_draw();
        sprite_flush();
    }
    return first + 1;
}

void frame_end() {
    gu::Finish();
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    console::display::WaitVblankStart();
    utility_dialog_update();
    g_back = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(gu::SwapBuffers()));
}

void game_picture_frame() {
    overlay_update();
    overlay_draw();
    sprite_flush();
    frame_end();
    input_ports_update();
    list_open();
    wallpaper_frame_reset();
    g_scene_background = true;
    frame_compose(0, kPictureWidth, kPictureHeight);
    g_scene_background = false;
}

void frame_buffers_reset() {
    g_back = 0x000000;
    g_list = 0;
    g_bound_page = g_bound_clut = nullptr;
    g_scene_background = false;
}

void frame_list_open_clear() {
    list_open();
    gu::DrawBuffer(gu::kPsm5551, edram_at(g_back), 512);
    gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit);
}

void frame_list_present() { frame_end(); }

void frame_back_clear_finish() {
    gu::DrawBuffer(gu::kPsm5551, edram_at(g_back), 512);
    gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit);
    gu::Finish();
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
}

}  // namespace tallowmere

// The shell's frame of an open scene is the module's: the last game picture
// under the scene.
void psx_scene_frame_present() { tallowmere::game_picture_frame(); }
