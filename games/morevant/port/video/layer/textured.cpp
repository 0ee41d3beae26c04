// MOREVANT's textured drawing on the shared batch: the quad moved to the page
// its first texture column reaches (no cutting), the flush that draws 4-bit
// and 8-bit runs with their colour table and 16-bit direct-colour runs with
// the colour test, and the environment packet that saves the composed picture
// into video memory when drawing switches back to the area at x 0.
#include <cstring>

#include "console/graphics/gu.h"
#include "console/kernel/modules.h"
#include "games/mira2/platform/vram.h"
#include "games/morevant/port/video/layer/frame_images.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/texture_cache.h"
#include "shell/platform/psx/vram.h"

namespace gu = console::gu;

namespace {

uint16_t read16(const void* p, int at) {
    uint16_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(p) + at, 2);
    return v;
}

const gu::VertexTexColor16* batch_vertices(int32_t first) {
    return reinterpret_cast<const gu::VertexTexColor16*>(
               console::edram() + (psx_gpu_list_index() == 0 ? kEdramBatch0 : kEdramBatch1)) +
           first * 4;
}

// The colour table of the run into the engine (1 block for 4-bit pages, 16
// for 8-bit ones) when it is not the one given last; false when the id names
// no table of the plane.
bool load_clut(PsxDrawState& st) {
    if (st.colour_mode == 16 || (st.clut == st.engine_clut && st.colour_mode == st.engine_mode)) return true;
    const uint16_t* colours = mira2::clut_row(static_cast<uint16_t>(st.clut));
    if (colours == nullptr) return false;
    gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
    gu::ClutLoad(st.colour_mode == 4 ? 1 : 16, colours);
    st.engine_clut = st.clut;
    return true;
}

// The page of the run as the engine's texture, when it is not the one given
// last; false when the id names no page.
bool load_page(PsxDrawState& st) {
    if (st.page == st.engine_page && st.colour_mode == st.engine_mode) return true;
    const uint8_t* texels = psx_texture_page_address(st.page);
    if (texels == nullptr) return false;
    switch (st.colour_mode) {
        case 4:
            gu::TexMode(gu::kPsmT4, 0, 0, 0);
            gu::TexImage(0, 256, 256, 256, texels);
            break;
        case 8:
            gu::TexMode(gu::kPsmT8, 0, 0, 0);
            gu::TexImage(0, 128, 256, 128, texels);
            break;
        default:
            console::DcacheWritebackRange(texels, mira2::kPageBytes);
            gu::TexMode(gu::kPsm5551, 0, 0, 0);
            gu::TexImage(0, 64, 256, 64, texels);
            break;
    }
    gu::TexFlush();
    st.engine_page = st.page;
    return true;
}

}  // namespace

// The quads from the batch start to `end` with the batch's page, colour table
// and colour mode. A run that cannot be drawn (no page, table or mode, or an
// id past the store) is dropped, so it never draws under the next run's page.
int32_t psx_batch_flush(int32_t end) {
    PsxDrawState& st = psx_draw_state();
    const int32_t first = st.batch_start, count = end - first;
    if (count <= 0) return end;
    st.batch_start = end;
    if (st.page == -1 || st.clut == -1 || st.colour_mode == -1) return end;
    if (!load_clut(st) || !load_page(st)) return end;
    st.engine_mode = st.colour_mode;
    const bool direct = st.colour_mode == 16;
    if (direct) {
        psx_blend_disable();
        gu::Enable(gu::kColorTest);
        gu::TexFunc(gu::kTfxModulate, gu::kTccRgb);
    }
    const gu::VertexTexColor16* v = batch_vertices(first);
    console::DcacheWritebackRange(v, static_cast<uint32_t>(count * 4 * sizeof *v));
    gu::DrawArrayN(gu::kTriangleStrip, gu::kVertexTexColor16, 4, count, nullptr, v);
    if (direct) {
        psx_blend_enable();
        gu::Disable(gu::kColorTest);
        gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
    }
    return end;
}

// Colour mode 3 draws nothing. A quad whose first texture column lies past its
// page is moved on to the page it reaches, its columns reduced by the pages'
// width; a page past the store's last (31) draws nothing.
int32_t psx_draw_poly_ft4(const void* prim, int32_t index, int32_t flags) {
    PsxPolyFT4 q;
    std::memcpy(&q, prim, sizeof q);
    const int32_t width = psx_page_texel_width(q.tpage);
    if (width == 0) return index;
    if (q.u0 >= width) {
        const int32_t pages = q.u0 / width;
        const int32_t page = (q.tpage & 0x1F) + pages;
        if (page >= mira2::kPages) return index;
        q.tpage = static_cast<uint16_t>((q.tpage & ~0x1F) | page);
        const int32_t d = width * pages;
        q.u0 = static_cast<uint8_t>(q.u0 - d);
        q.u1 = static_cast<uint8_t>(q.u1 - d);
        q.u2 = static_cast<uint8_t>(q.u2 - d);
        q.u3 = static_cast<uint8_t>(q.u3 - d);
    }
    if (flags & kPsxFlagRawTexture) q.r = q.g = q.b = 128;
    return psx_draw_sprite_batched(&q, index, flags);
}

// Drawing switched to the area at x 0 saves the picture drawn so far (the
// frame image's 256 x 256 from its origin) at (320, 0) of video memory and
// clears the draw buffer; switched to x 320 it only clears. What the batch
// holds is drawn first, so the saved picture is whole and nothing drawn
// before the switch lands after the clear. Then the packet's page word and
// drawing area (y modulo 256, its sign kept) become the current ones.
int32_t psx_prim_apply_env(const void* prim, int32_t index, int32_t) {
    const int16_t x = static_cast<int16_t>(read16(prim, 10));
    if (x == 0 || x == morevant::kStartupRect.x) {
        psx_batch_flush(index);
        if (x == 0) {
            const PsxRect origin{0, 0, 0, 0};
            psx_frame_image_to_vram(&origin, &morevant::kStartupRect);
        }
        psx_screen_clear();
    }
    PsxDrawEnv& env = psx_current_draw_env();
    env.tpage = read16(prim, 8);
    env.clip = {x, static_cast<int16_t>(static_cast<int16_t>(read16(prim, 12)) % 256),
                static_cast<int16_t>(read16(prim, 14)), static_cast<int16_t>(read16(prim, 16))};
    return index;
}
