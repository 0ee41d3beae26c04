// What the shell's drawing targets share: a drawing target in video memory as
// a frame of a module has it, and one textured rectangle drawn from a slot.
#pragma once
#include <cstdint>

#include "console/graphics/gu.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/sprite_records.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/util/singleton.h"

namespace fuzz {

// Screen buffer A as the target, cleared; the engine starts afresh, so the
// texture manager forgets its binding.
inline void begin_target() {
    if (CTextureMng* tm = CSharedInstance<CTextureMng>::Existing()) tm->Unbind();
    alignas(16) static uint8_t list[0x40000];
    namespace gu = console::gu;
    gu::Init();
    gu::Start(gu::kDirect, list, sizeof list);
    gu::DrawBuffer(gu::kPsm5551, nullptr, 512);
    gu::DepthBuffer(reinterpret_cast<void*>(uintptr_t{0x88000}), 512);
    gu::Scissor(0, 0, 480, 272);
    gu::Enable(gu::kScissorTest);
    gu::ClearColor(0);
    gu::Clear(gu::kColorBufferBit);
}

// Draws texture slot `slot`, its w x h texels stretched over a rectangle of
// 2w x 2h pixels (at most the screen), with the filter given.
inline void draw_slot(int32_t slot, int32_t w, int32_t h, bool linear) {
    CSharedRef<CSpriteMng> m;
    SprRectTex r{};
    r.head = spr_header(kSprRectTex, slot);
    r.head.blend = kSprBlendAlpha;
    r.head.tex_func = kSprTexModulate;
    r.head.min_filter = r.head.mag_filter = linear ? kSprFilterLinear : kSprFilterNearest;
    r.x = 0, r.y = 0;
    r.w = w * 2 > 480 ? 480 : w * 2;
    r.h = h * 2 > 272 ? 272 : h * 2;
    r.color = 0xFFFFFFFF;
    const uint16_t u = static_cast<uint16_t>(w), v = static_cast<uint16_t>(h);
    r.uv[0] = {0, 0}, r.uv[1] = {u, 0}, r.uv[2] = {0, v}, r.uv[3] = {u, v};
    m->DrawPrim(reinterpret_cast<uint8_t*>(&r));
}

}  // namespace fuzz
