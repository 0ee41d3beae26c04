// Placeholder for the wallpaper's tile background until CTileBackground
// (shell/graphics, popup frames and tile backgrounds) lands and deletes this
// file: the wallpaper image stretched over the whole screen on layer 0 (the
// game's picture is composed over its middle).
#include <string>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/util/singleton.h"

namespace {
int32_t g_wall_slot = -1;
std::string g_wall_name;
}  // namespace

namespace psx_draw_internal {
void wallpaper_background_forget() {
    if (CTextureMng* tm = CSharedInstance<CTextureMng>::Existing()) tm->Release(g_wall_slot);
    g_wall_slot = -1;
    g_wall_name.clear();
}
}  // namespace psx_draw_internal

void wallpaper_background_draw(const char* image, int32_t rotated, int32_t, int32_t, int32_t, int32_t) {
    CTextureMng* tm = CSharedInstance<CTextureMng>::Acquire();
    CSpriteMng* sm = CSharedInstance<CSpriteMng>::Acquire();
    if (g_wall_name != image) {
        tm->Release(g_wall_slot);
        g_wall_slot = tm->Load(image);
        g_wall_name = image;
    }
    int32_t w = 0, h = 0;
    if (g_wall_slot >= 0) tm->GetImageSize(g_wall_slot, &w, &h);
    if (g_wall_slot >= 0 && sm->PrimRoom() >= sizeof(SprRectTex)) {
        auto* r = static_cast<SprRectTex*>(sm->GetPrimCursor());
        r->head = spr_header(kSprRectTex, g_wall_slot);
        r->head.blend = kSprBlendOff;
        if (rotated) r->head.uv_flags = kUvTurnRight;
        r->x = 0, r->y = 0, r->w = 480, r->h = 272;
        r->color = 0xFFFFFFFF;
        const uint16_t u = static_cast<uint16_t>(w), v = static_cast<uint16_t>(h);
        r->uv[0] = {0, 0}, r->uv[1] = {u, 0}, r->uv[2] = {0, v}, r->uv[3] = {u, v};
        const int32_t layer = 0;
        sm->SetPrimBuffer(&layer, r + 1, 1);
    }
    CSharedInstance<CSpriteMng>::Release();
    CSharedInstance<CTextureMng>::Release();
}
