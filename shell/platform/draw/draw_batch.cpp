// Textured pieces batched per texture page and CLUT in the engine-memory
// vertex buffer, the flat-record ring, and the border bands.
#include "console/graphics/gu.h"
#include "console/kernel/modules.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/texture_cache.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/replaceable.h"

namespace gu = console::gu;
using namespace psx_draw_internal;

namespace {

// A draw command holds only the address of its vertices and the engine reads them later, so a
// record must stay unchanged until its command has run. The ring gives each flat shape a fresh
// record and comes back to an old one only after kFlatRingRecords shapes.
alignas(16) gu::VertexColor16 g_ring[kFlatRingRecords][4];

// Bits 7 and 8 of the page word choose the mode: 0x0085 gives 1, so 8 bits a texel. The -1 for the
// other values makes psx_batch_flush drop the run.
int16_t colour_mode_of(uint16_t tpage) {
    switch ((tpage >> 7) & 3) {
        case 0: return 4;
        case 1: return 8;
        default: return -1;
    }
}

void normal_blend() { gu::BlendFunc(gu::kAdd, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0); }

// Fills the record at the ring's current position but does not move on. psx_draw_flat_record draws
// that record and advances, so each write needs exactly one draw after it, before the next write.
void write_flat(const int32_t xs[4], const int32_t ys[4], uint32_t colour) {
    const PsxDrawState& st = psx_draw_state();
    gu::VertexColor16* rec = g_ring[g_flags.flat_ring];
    for (int i = 0; i < 4; ++i) {
        rec[i].color = colour;
        rec[i].x = static_cast<int16_t>(xs[i] + st.offset_x);
        rec[i].y = static_cast<int16_t>(ys[i] + st.offset_y);
        rec[i].z = -1;
        rec[i].pad = 0;
    }
}

}  // namespace

namespace psx_draw_internal {

void draw_flat(const int32_t xs[4], const int32_t ys[4], uint32_t colour) {
    write_flat(xs, ys, colour);
    psx_draw_flat_record(0, psx_current_draw_env().tpage);
}

}  // namespace psx_draw_internal

SHELL_REPLACEABLE void psx_draw_flat_record(int32_t, uint16_t tpage) {
    const bool darken = ((tpage >> 5) & 3) == 2;
    // The source is multiplied by a fixed 0 and the destination by one minus the source colour. A
    // destination of 200 under a source of 128 ends near 100, white gives black and black changes
    // nothing. Other page words keep the normal source-alpha blend.
    if (darken) gu::BlendFunc(gu::kAdd, gu::kFix, gu::kOneMinusSrcColor, 0, 0);
    gu::Disable(gu::kTexture2D);
    const gu::VertexColor16* rec = g_ring[g_flags.flat_ring];
    // The engine reads memory and not the processor's cache, so the vertices must be written back
    // before the draw.
    console::DcacheWritebackRange(rec, sizeof(g_ring[0]));
    gu::DrawArray(gu::kTriangleStrip, gu::kVertexColor16, 4, nullptr, rec);
    g_flags.flat_ring = (g_flags.flat_ring + 1) % kFlatRingRecords;
    gu::Enable(gu::kTexture2D);
    if (darken) normal_blend();
}

SHELL_REPLACEABLE int32_t psx_draw_sprite_batched(const PsxPolyFT4* q, int32_t index, int32_t flags) {
    const PsxBatchPiece piece = {{q->x0, q->x1, q->x2, q->x3}, {q->y0, q->y1, q->y2, q->y3},
                                 {q->u0, q->u1, q->u2, q->u3}, {q->v0, q->v1, q->v2, q->v3},
                                 q->r, q->g, q->b, q->tpage, q->clut};
    return psx_batch_add(piece, index, flags);
}

int32_t psx_batch_add(const PsxBatchPiece& piece, int32_t index, int32_t flags) {
    // The index comes back unchanged, so the next piece takes the same slot.
    if (piece.clut >= kPsxClutRows) return index;
    PsxDrawState& st = psx_draw_state();
    // A full vertex buffer is drawn before it is written again.
    if (index >= kBatchPieces) {
        psx_batch_flush(index);
        index = 0;
        // The flush left batch_start at the old end. Without this reset, later counts would come
        // out negative and the flush would draw nothing.
        st.batch_start = 0;
    }
    const uint32_t colour = rgba(doubled(piece.r), doubled(piece.g), doubled(piece.b),
                                 (flags & kPsxFlagSemiTrans) ? 0x80 : 0xFF);
    gu::VertexTexColor16* v = batch_buffer() + index * 4;
    for (int i = 0; i < 4; ++i) {
        v[i].u = piece.u[i];
        v[i].v = piece.v[i];
        v[i].color = colour;
        v[i].x = static_cast<int16_t>(piece.x[i] + st.offset_x);
        v[i].y = static_cast<int16_t>(piece.y[i] + st.offset_y);
        v[i].z = -1;
        v[i].pad = 0;
    }
    const int16_t page = static_cast<int16_t>(piece.tpage & 0x1F), mode = colour_mode_of(piece.tpage);
    const int16_t clut = static_cast<int16_t>(piece.clut);
    // The first piece after a state reset has no run before it, so it only sets the page, mode and
    // CLUT.
    if (st.page == -1 && st.clut == -1) {
        st.page = page, st.clut = clut, st.colour_mode = mode;
    } else if (page != st.page || mode != st.colour_mode || clut != st.clut) {
        // The new piece is already in the buffer, but `end` is exclusive, so it stays out of this
        // draw. If pieces 0 to 4 share a page and piece 5 changes it, the flush draws five pieces
        // and piece 5 opens the next run. The state may change only afterwards, as the flush draws
        // with the old values.
        psx_batch_flush(index);
        st.page = page, st.clut = clut, st.colour_mode = mode;
    }
    return index + 1;
}

SHELL_REPLACEABLE int32_t psx_batch_flush(int32_t end) {
    PsxDrawState& st = psx_draw_state();
    const int32_t pending = end - st.batch_start;
    if (pending <= 0) return end;
    const int32_t first = st.batch_start;
    // Moved before the checks below, so a run that cannot be drawn is dropped and not drawn later
    // with another page's state.
    st.batch_start = end;
    if (st.page == -1 || st.clut == -1 || st.colour_mode == -1) return end;
    const int32_t rows = st.colour_mode == 4 ? 1 : 16;
    // A 256-colour CLUT needs 16 rows inside the store.
    if (st.clut + rows > static_cast<int32_t>(kPsxClutRows)) return end;
    const uint8_t* texels = psx_texture_page_address(st.page);
    if (texels == nullptr) return end;
    psx_batch_draw_run(texels, psx_clut_row(static_cast<uint32_t>(st.clut)), first, pending);
    return end;
}

void psx_batch_draw_run(const uint8_t* texels, const uint16_t* clut, int32_t first, int32_t count) {
    PsxDrawState& st = psx_draw_state();
    const bool four = st.colour_mode == 4;
    // The mode counts as well as the id: 4-bit mode loaded only one row, so the same CLUT in 8-bit
    // mode needs all 16.
    if (st.clut != st.engine_clut || st.colour_mode != st.engine_mode) {
        gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
        gu::ClutLoad(four ? 1 : 16, clut);
        st.engine_clut = st.clut;
    }
    if (st.page != st.engine_page || st.colour_mode != st.engine_mode) {
        gu::TexMode(four ? gu::kPsmT4 : gu::kPsmT8, 0, 0, 0);
        // Both shapes have rows of 128 bytes: 256 texels at 4 bits or 128 at 8 bits.
        gu::TexImage(0, four ? 256 : 128, 256, four ? 256 : 128, texels);
        gu::TexFlush();
        st.engine_page = st.page;
    }
    // Set after both tests; set any earlier, a mode change would be missed by the texture test.
    st.engine_mode = st.colour_mode;
    const gu::VertexTexColor16* v = batch_buffer() + first * 4;
    // A piece is 64 bytes, four vertices of 16 bytes.
    console::DcacheWritebackRange(v, static_cast<uint32_t>(count * 64));
    gu::DrawArrayN(gu::kTriangleStrip, gu::kVertexTexColor16, 4, count, nullptr, v);
}

// The bands use the flat ring and not the batch. Textured pieces still pending must be flushed
// first, or they would be painted over the bands.
SHELL_REPLACEABLE int32_t psx_draw_border_bands(int32_t index) {
    for (int32_t i = 0; i < 4; ++i) {
        PsxTile t{};
        psx_border_rect(i, &t);
        // The band's position is less the drawing offset, which the flat
        // record adds back, so bands lie in frame-image coordinates. They
        // always mask: black, opaque, with the normal blend.
        const int32_t xs[4] = {t.x, t.x + t.w, t.x, t.x + t.w}, ys[4] = {t.y, t.y, t.y + t.h, t.y + t.h};
        write_flat(xs, ys, rgba(0, 0, 0, 0xFF));
        psx_draw_flat_record(0, 0);
    }
    return index + 4;
}
