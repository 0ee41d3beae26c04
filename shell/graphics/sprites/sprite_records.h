// The sprite manager's primitive records: what every writer of the primitive
// buffer writes, back to back, one run after another. Every record starts with
// the same header (render state of its own); the body depends on the type.
// Colours are 8888 with red in the lowest byte; positions are pixels of the
// 480 x 272 screen.
#pragma once
#include <cstdint>

class CPaletteHolder;

enum SprPrimType : uint8_t {
    kSprRectFlat = 1,     // flat rectangle
    kSprRectTex = 2,      // textured rectangle
    kSprQuadFlat = 3,     // flat quad
    kSprQuadTex = 4,      // textured quad
    kSprQuadGouraud = 5,  // quad with a colour per corner
};

// Uv flags: mirrors (bit 1 only without bit 0), then turns (bit 3 only
// without bit 2, bit 4 only without bits 2 and 3).
constexpr uint8_t kUvMirrorX = 1, kUvMirrorY = 2, kUvTurnRight = 4, kUvTurnHalf = 8, kUvTurnLeft = 16;
// Filters: 0 linear, 1 nearest. Blend: 0 off, 1 alpha, 2 additive.
constexpr uint8_t kSprFilterLinear = 0, kSprFilterNearest = 1;
constexpr uint8_t kSprBlendOff = 0, kSprBlendAlpha = 1, kSprBlendAdd = 2;
constexpr uint8_t kSprTexModulate = 0, kSprTexReplace = 1;
// Comparison table index: 0 always, 1 less, 2 less or equal, 3 equal,
// 4 greater, 5 greater or equal. Alpha test field 1 = test off.
constexpr uint8_t kSprAlways = 0, kSprAlphaTestOff = 1;

struct SprPrimHeader {
    uint8_t type;
    int32_t group;             // offset group 0-254, -1 none
    int32_t texture;           // texture slot, -1 none
    CPaletteHolder* palette;   // palette to load instead of the texture's own, or none
    int32_t z;                 // depth of every vertex
    uint8_t uv_flags;
    uint8_t min_filter;
    uint8_t mag_filter;
    uint8_t blend;
    uint8_t tex_func;
    uint8_t depth_mask;        // 0 writes on; bit 0 set writes off; others leave it
    uint8_t depth_func;
    uint8_t alpha_test;
    uint8_t alpha_ref;
    uint8_t alpha_mask;
};

struct SprUv {
    uint16_t u, v;
};
struct SprVec3 {
    float x, y, z;
};

// Corner order everywhere: top-left, top-right, bottom-left, bottom-right.
struct SprRectFlat {
    SprPrimHeader head;
    int32_t x, y, w, h;
    uint32_t color;
};
struct SprRectTex {
    SprPrimHeader head;
    int32_t x, y, w, h;
    uint32_t color;
    SprUv uv[4];
};
struct SprQuadFlat {
    SprPrimHeader head;
    SprVec3 v[4];
    uint32_t color;
};
struct SprQuadTex {
    SprPrimHeader head;
    SprVec3 v[4];
    uint32_t color;
    SprUv uv[4];
};
struct SprQuadGouraud {
    SprPrimHeader head;
    SprVec3 v[4];
    uint32_t colors[4];
};

// The full size of a record of that type, 0 for a type outside 1-5.
int32_t spr_prim_size(uint8_t type);

// A header with the common defaults: no group, no texture, no palette, z 0,
// no uv flags, linear filters, alpha blend, modulate, depth writes on, depth
// test always, alpha test always (on) with reference 0 and mask 255.
SprPrimHeader spr_header(uint8_t type, int32_t texture);

// Applies uv flags to four corner coordinates in place.
void spr_apply_uv_flags(uint8_t flags, SprUv uv[4]);
