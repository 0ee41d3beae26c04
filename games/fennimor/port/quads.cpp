// The module's forms of the platform layer's quad initialiser, textured-quad
// drawer and sprite drawer, on the 48-byte quad.
#include "games/fennimor/port/quads.h"

#include <cstring>

#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/prim.h"

namespace fennimor {

int32_t psx_sprite_vertices(const FenPolyFT4& q, int32_t index, int32_t flags) {
    const FenQuadVertex* p[4] = {&q.p0, &q.p1, &q.p2, &q.p3};
    PsxBatchPiece piece{};
    for (int i = 0; i < 4; ++i) {
        piece.x[i] = p[i]->x;
        piece.y[i] = p[i]->y;
        piece.u[i] = p[i]->u;
        piece.v[i] = p[i]->v;
    }
    piece.r = q.r, piece.g = q.g, piece.b = q.b;
    piece.tpage = q.tpage;
    piece.clut = q.clut;
    return psx_batch_add(piece, index, flags);
}

}  // namespace fennimor

using fennimor::FenPolyFT4;

extern "C" void psx_prim_init_poly_ft4(PsxPolyFT4* prim) {
    auto* q = reinterpret_cast<FenPolyFT4*>(prim);
    q->code = kPsxCodePolyFT4;
    q->spare2 = q->spare3 = fennimor::kQuadSpareWord;
}

// Up to four pieces by colour mode (a page 256, 128 or 64 texels across): the
// part of the quad beyond the page's right edge goes on with the next page.
int32_t psx_draw_poly_ft4(const void* prim, int32_t index, int32_t flags) {
    FenPolyFT4 q;
    std::memcpy(&q, prim, sizeof q);
    int32_t pieces = 0, w = 0;
    switch ((q.tpage >> 7) & 3) {
        case 0: pieces = 1, w = 256; break;
        case 1: pieces = 2, w = 128; break;
        case 2: pieces = 4, w = 64; break;
        default: return index;
    }
    int32_t excess = 0, drawn = 0;
    for (int32_t i = 0; i < pieces; ++i) {
        if (q.p1.u > w) {
            excess = q.p1.u - w;
            drawn = w - q.p0.u;
            q.p1.u = q.p3.u = static_cast<uint16_t>(w);
            q.p1.x = static_cast<int16_t>(q.p1.x - excess);
            q.p3.x = static_cast<int16_t>(q.p3.x - excess);
        }
        if (flags & kPsxFlagRawTexture) q.r = q.g = q.b = 128;
        index = fennimor::psx_sprite_vertices(q, index, flags);
        q.tpage = static_cast<uint16_t>(q.tpage + 1);
        q.p0.x = static_cast<int16_t>(q.p0.x + drawn);
        q.p2.x = static_cast<int16_t>(q.p2.x + drawn);
        q.p1.x = static_cast<int16_t>(q.p0.x + excess);
        q.p3.x = static_cast<int16_t>(q.p2.x + excess);
        q.p0.u = q.p2.u = 0;
        q.p1.u = q.p3.u = static_cast<uint16_t>(excess);
    }
    return index;
}

// A sprite primitive as a 48-byte quad on the draw environment's page: a
// texture reaching past 255 is cut to end at 255, as the shell's drawer does.
int32_t psx_draw_sprite(const void* prim, int32_t index, int32_t flags) {
    PsxSprite s;
    std::memcpy(&s, prim, sizeof s);
    uint16_t tpage = psx_current_draw_env().tpage;
    const int32_t mode = (tpage >> 7) & 3;
    const int32_t page_w = mode == 0 ? 256 : mode == 1 ? 128 : mode == 2 ? 64 : 0;
    int32_t u = s.u, v = s.v, w = s.w, h = s.h;
    if (u >= page_w) {
        tpage = static_cast<uint16_t>(tpage + 1);
        u -= page_w;
    }
    if (!(flags & kPsxFlagSemiTrans)) tpage = static_cast<uint16_t>(tpage & ~0x60);
    if (u + w >= 256) w = 255 - u;
    if (v + h >= 256) h = 255 - v;
    FenPolyFT4 q{};
    q.r = s.r, q.g = s.g, q.b = s.b, q.code = s.code;
    if (flags & kPsxFlagRawTexture) q.r = q.g = q.b = 128;
    const auto x1 = static_cast<int16_t>(s.x + w), y1 = static_cast<int16_t>(s.y + h);
    const auto u1 = static_cast<uint16_t>(u + w), v1 = static_cast<uint16_t>(v + h);
    q.p0 = {s.x, s.y, static_cast<uint16_t>(u), static_cast<uint16_t>(v)};
    q.p1 = {x1, s.y, u1, static_cast<uint16_t>(v)};
    q.p2 = {s.x, y1, static_cast<uint16_t>(u), v1};
    q.p3 = {x1, y1, u1, v1};
    q.clut = s.clut;
    q.tpage = tpage;
    q.spare2 = q.spare3 = fennimor::kQuadSpareWord;
    return fennimor::psx_sprite_vertices(q, index, flags);
}
