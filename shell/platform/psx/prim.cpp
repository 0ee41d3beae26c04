/*
 * Prepares primitive records in the caller's memory by writing the code byte and the few fields
 * that a kind needs at once. The link word is left alone by the initialisers and is set by linking
 * or terminating. An initialiser overwrites the whole code byte, so the flag setters must run
 * after it.
 */
#include "shell/platform/psx/prim.h"

#include <cstring>

#include "shell/platform/replaceable.h"

namespace {

uint8_t& code_of(void* prim) { return static_cast<PsxPrim*>(prim)->code; }

}  // namespace

extern "C" {

void psx_prim_set_next(void* prim, const void* next) {
    static_cast<PsxPrim*>(prim)->link = psx_link_to(next);
}

// psx_ot_walk_next ends at this value just as it does at 0.
void psx_prim_terminate(void* prim) { static_cast<PsxPrim*>(prim)->link = 0xFFFFFFFFu; }

void psx_prim_init_poly_f4(PsxPolyF4* prim) { prim->code = kPsxCodePolyF4; }

SHELL_REPLACEABLE void psx_prim_init_poly_ft4(PsxPolyFT4* prim) {
    prim->code = kPsxCodePolyFT4;
    prim->pad2 = 16;
    prim->pad3 = 16;
}

void psx_prim_init_tile(PsxTile* prim) { prim->code = kPsxCodeTile; }
void psx_prim_init_sprite(PsxSprite* prim) { prim->code = kPsxCodeSprite; }
void psx_prim_init_sprite8(PsxSprite8* prim) { prim->code = kPsxCodeSprite8; }
void psx_prim_init_sprite16(PsxSprite16* prim) { prim->code = kPsxCodeSprite16; }

void psx_prim_init_draw_area(PsxDrawAreaPrim* prim, const PsxRect* rect) {
    prim->code = kPsxCodeDrawArea;
    prim->area = *rect;
}

void psx_prim_init_move_image(PsxMoveImagePrim* prim, const PsxRect* rect, int32_t x, int32_t y) {
    prim->code = kPsxCodeMoveImage;
    prim->source = *rect;
    // Coordinates are cut to their low 16 bits.
    prim->x = static_cast<int16_t>(x);
    prim->y = static_cast<int16_t>(y);
}

void psx_prim_init_tpage(PsxTPagePrim* prim, int32_t, int32_t, uint32_t tpage) {
    prim->code = kPsxCodeTPage;
    prim->tpage = static_cast<uint16_t>(tpage);
}

void psx_prim_init_draw_mode(PsxTPagePrim* prim, int32_t, int32_t, uint32_t tpage) {
    prim->code = kPsxCodeDrawMode;
    prim->tpage = static_cast<uint16_t>(tpage);
}

// PsxDrawEnv is only declared here, so its fields are read by byte offset; memcpy avoids any
// alignment or aliasing demand on them.
void psx_prim_init_env(PsxEnvPrim* prim, const PsxDrawEnv* env) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(env);
    prim->code = kPsxCodeEnv;
    prim->r = bytes[25];
    prim->g = bytes[26];
    prim->b = bytes[27];
    std::memcpy(&prim->tpage, bytes + 20, 2);
    std::memcpy(&prim->clip, bytes + 0, sizeof(PsxRect));
}

// Changes only bit 1: 0x2C becomes 0x2E and back, so the kind and the raw-texture bit survive.
void psx_prim_set_semi_trans(void* prim, int32_t on) {
    if (on != 0)
        code_of(prim) |= kPsxFlagSemiTrans;
    else
        code_of(prim) &= static_cast<uint8_t>(~kPsxFlagSemiTrans);
}

void psx_prim_set_shade_tex(void* prim, int32_t on) {
    if (on != 0)
        code_of(prim) |= kPsxFlagRawTexture;
    else
        code_of(prim) &= static_cast<uint8_t>(~kPsxFlagRawTexture);
}

}  // extern "C"
