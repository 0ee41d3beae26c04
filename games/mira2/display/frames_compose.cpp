// The compose of the emulated frame image onto the screen: the wallpaper (or
// a cleared screen when there is none) around the layout rectangle, the shown
// part of the frame image in it (smoothed unless the picture keeps its size,
// turned a quarter in display mode 2), then, but for a scene's background
// frame, the shell's overlays, sprites and wireless windows on top.
#include "console/graphics/gu.h"
#include "console/kernel/memory.h"
#include "console/kernel/modules.h"
#include "games/mira2/display/display.h"
#include "shell/graphics/fade_overlay.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"

namespace gu = console::gu;
using psx_draw_internal::g_flags;

namespace {

// The frame image's corners, drawn from the layer's own record.
alignas(16) gu::VertexTexColor16 g_picture[4];

}  // namespace

int32_t psx_frame_compose(int32_t first, int32_t width, int32_t height) {
    psx_draw_to_back_buffer();
    if (settings_wallpaper_set() == 0) psx_screen_clear();
    if (settings_screen_size() != 1) {
        gu::TexFilter(gu::kLinear, gu::kLinear);
        gu::TexWrap(gu::kClamp, gu::kClamp);
    }
    wallpaper_frame_draw();
    psx_screen_layout(width, height);
    psx_screen_quad(g_picture, width, height);
    const PsxLayoutRect& r = psx_layout_rect();
    overlay_set_rect(r.left, r.top, r.right - r.left, r.bottom - r.top);

    // The frame image is drawn with the alpha test off (the blend disabled),
    // with the texture function it needs set here.
    psx_blend_disable();
    gu::Enable(gu::kTexture2D);
    gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
    gu::TexMode(gu::kPsm5551, 0, 0, 0);
    gu::TexImage(0, 512, 256, 512, console::edram() + kEdramFrameImage);
    gu::TexFlush();
    console::DcacheWritebackRange(g_picture, sizeof g_picture);
    gu::DrawArray(gu::kTriangleStrip, gu::kVertexTexColor16, 4, nullptr, g_picture);
    // The engine's texture is no longer the one the texture manager bound.
    if (CTextureMng* tm = CSharedInstance<CTextureMng>::Existing()) tm->Unbind();

    gu::TexFilter(gu::kLinearMipmapLinear, gu::kNearest);
    gu::TexWrap(gu::kRepeat, gu::kRepeat);
    psx_blend_enable();

    // The shell's session status window stands where the module's
    // three-player status step is to run.
    if (!g_flags.overlays_suppressed) psx_frame_compose_overlays();
    return first + 1;
}
