// The console-style platform layer's primitive records: the records that the
// games' code builds in its own memory and links into ordering tables, and the
// initialisers and flag setters that prepare them. Every record is a plain
// little-endian structure in the caller's memory; link words hold 32-bit
// console addresses (0 ends a walk).
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"

struct PsxRect {
    int16_t x, y, w, h;
};
static_assert(sizeof(PsxRect) == 8);

// The head every primitive starts with.
struct PsxPrim {
    uint32_t link;  // address of the next primitive or table entry; 0 ends a walk
    uint8_t r, g, b;
    uint8_t code;   // kind; bit 1 semi-transparent, bit 0 raw texture
};
static_assert(sizeof(PsxPrim) == 8);

struct PsxPolyF4 {
    uint32_t link;
    uint8_t r, g, b, code;
    int16_t x0, y0, x1, y1, x2, y2, x3, y3;  // top left, top right, bottom left, bottom right
};
static_assert(sizeof(PsxPolyF4) == 24);

struct PsxPolyFT4 {
    uint32_t link;
    uint8_t r, g, b, code;
    int16_t x0, y0;
    uint8_t u0, v0;
    uint16_t clut;
    int16_t x1, y1;
    uint8_t u1, v1;
    uint16_t tpage;
    int16_t x2, y2;
    uint8_t u2, v2;
    uint16_t pad2;
    int16_t x3, y3;
    uint8_t u3, v3;
    uint16_t pad3;
};
static_assert(sizeof(PsxPolyFT4) == 40);

struct PsxTile {
    uint32_t link;
    uint8_t r, g, b, code;
    int16_t x, y, w, h;
};
static_assert(sizeof(PsxTile) == 16);

struct PsxSprite {
    uint32_t link;
    uint8_t r, g, b, code;
    int16_t x, y;
    uint8_t u, v;
    uint16_t clut;
    int16_t w, h;
};
static_assert(sizeof(PsxSprite) == 20);

// 8 x 8 and 16 x 16 textured rectangles: their size comes from the code.
struct PsxSprite8 {
    uint32_t link;
    uint8_t r, g, b, code;
    int16_t x, y;
    uint8_t u, v;
    uint16_t clut;
};
using PsxSprite16 = PsxSprite8;
static_assert(sizeof(PsxSprite8) == 16);

struct PsxDrawAreaPrim {
    uint32_t link;
    uint8_t r, g, b, code;
    PsxRect area;
};
static_assert(sizeof(PsxDrawAreaPrim) == 16);

struct PsxMoveImagePrim {
    uint32_t link;
    uint8_t r, g, b, code;
    PsxRect source;
    int16_t x, y;
};
static_assert(sizeof(PsxMoveImagePrim) == 20);

struct PsxTPagePrim {
    uint32_t link;
    uint8_t r, g, b, code;
    uint16_t tpage;
    uint16_t spare;
};
static_assert(sizeof(PsxTPagePrim) == 12);

// The head's colour is the background colour.
struct PsxEnvPrim {
    uint32_t link;
    uint8_t r, g, b, code;
    uint16_t tpage;
    PsxRect clip;  // at byte 10
    uint16_t spare;
};
static_assert(sizeof(PsxEnvPrim) == 20);

// The draw environment (112 bytes, its layout belongs to the environment
// code); the environment initialiser reads its clip rectangle (byte 0),
// texture-page word (byte 20) and background colour (bytes 25-27).
struct PsxDrawEnv;

// Codes of the primitive kinds (the base code; flag bits 0 and 1 add to it).
enum : uint8_t {
    kPsxCodePolyF4 = 0x28,
    kPsxCodePolyFT4 = 0x2C,
    kPsxCodeTile = 0x60,
    kPsxCodeSprite = 0x64,
    kPsxCodeSprite8 = 0x74,
    kPsxCodeSprite16 = 0x7C,
    kPsxCodeDrawArea = 0x80,
    kPsxCodeMoveImage = 0x83,
    kPsxCodeTPage = 0x84,
    kPsxCodeDrawMode = 0x88,
    kPsxCodeEnv = 0x90,
};
constexpr uint8_t kPsxFlagRawTexture = 1;
constexpr uint8_t kPsxFlagSemiTrans = 2;

// The 32-bit link value of a record in console memory (stops the program with
// a clear message for an address outside it), and the record a link names.
inline uint32_t psx_link_to(const void* p) {
    return console::Ref32<uint8_t>(static_cast<uint8_t*>(const_cast<void*>(p))).raw();
}
inline void* psx_link_target(uint32_t link) {
    return console::Ref32<uint8_t>::from_raw(link).get();
}

extern "C" {

void psx_prim_set_next(void* prim, const void* next);
void psx_prim_terminate(void* prim);

void psx_prim_init_poly_f4(PsxPolyF4* prim);
void psx_prim_init_poly_ft4(PsxPolyFT4* prim);
void psx_prim_init_tile(PsxTile* prim);
void psx_prim_init_sprite(PsxSprite* prim);
void psx_prim_init_sprite8(PsxSprite8* prim);
void psx_prim_init_sprite16(PsxSprite16* prim);
void psx_prim_init_draw_area(PsxDrawAreaPrim* prim, const PsxRect* rect);
void psx_prim_init_move_image(PsxMoveImagePrim* prim, const PsxRect* rect, int32_t x, int32_t y);
// The two middle arguments (colour mode and blend of the earlier interface)
// are ignored: only the finished word is stored.
void psx_prim_init_tpage(PsxTPagePrim* prim, int32_t mode, int32_t blend, uint32_t tpage);
void psx_prim_init_draw_mode(PsxTPagePrim* prim, int32_t mode, int32_t blend, uint32_t tpage);
void psx_prim_init_env(PsxEnvPrim* prim, const PsxDrawEnv* env);

void psx_prim_set_semi_trans(void* prim, int32_t on);
void psx_prim_set_shade_tex(void* prim, int32_t on);

}  // extern "C"
