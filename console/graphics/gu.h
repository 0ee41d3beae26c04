// The graphics library: display lists, render state and drawing on the
// graphics engine. Every command is executed by the software renderer as it is
// issued, so drawing is complete whenever the CPU looks at video memory; the
// list buffer still receives one word per command and the vertices taken with
// GetMemory, so a list that would overflow its buffer is refused (never written
// past). Through mode (screen-space 2D) only. README.md fixes the
// raster rules that golden images depend on.
#pragma once
#include <cstddef>
#include <cstdint>

namespace console::gu {

// Result of Finish/Sync for a list that ran out of room (a code of our own).
constexpr int kErrorListOverflow = static_cast<int>(0x80000104u);

// ---- Pixel formats (targets, textures and colour tables) ----
constexpr int kPsm5650 = 0, kPsm5551 = 1, kPsm4444 = 2, kPsm8888 = 3;
constexpr int kPsmT4 = 4, kPsmT8 = 5, kPsmT16 = 6, kPsmT32 = 7;

// ---- Primitives ----
constexpr int kPoints = 0, kLines = 1, kLineStrip = 2, kTriangles = 3, kTriangleStrip = 4, kTriangleFan = 5,
              kSprites = 6;

// ---- Vertex-type word ----
// Texture coordinates (bits 0-1), colour (bits 2-4), position (bits 7-8),
// through mode (bit 23). 0x80011E = u16 u, v; colour 8888; s16 x, y, z.
// 0x80011C = colour 8888; s16 x, y, z.
constexpr uint32_t kTexture8Bit = 1u << 0, kTexture16Bit = 2u << 0, kTexture32BitF = 3u << 0;
constexpr uint32_t kColor5650 = 4u << 2, kColor5551 = 5u << 2, kColor4444 = 6u << 2, kColor8888 = 7u << 2;
constexpr uint32_t kVertex8Bit = 1u << 7, kVertex16Bit = 2u << 7, kVertex32BitF = 3u << 7;
constexpr uint32_t kTransform2D = 1u << 23;
constexpr uint32_t kVertexTexColor16 = kTransform2D | kVertex16Bit | kColor8888 | kTexture16Bit;  // 0x80011E
constexpr uint32_t kVertexColor16 = kTransform2D | kVertex16Bit | kColor8888;                     // 0x80011C

// The two vertex layouts most callers build (16 and 12 bytes).
struct VertexTexColor16 {
    uint16_t u, v;
    uint32_t color;  // 8888, red in the lowest byte
    int16_t x, y, z;
    uint16_t pad;
};
struct VertexColor16 {
    uint32_t color;
    int16_t x, y, z;
    uint16_t pad;
};
static_assert(sizeof(VertexTexColor16) == 16 && sizeof(VertexColor16) == 12);

// ---- Lists ----
constexpr int kDirect = 0, kCall = 1, kSend = 2;
constexpr int kSyncFinish = 0, kSyncSignal = 1, kSyncDone = 2, kSyncList = 3, kSyncSend = 4;
constexpr int kSyncWait = 0, kSyncNoWait = 1;

// ---- States for Enable/Disable ----
constexpr int kAlphaTest = 0, kDepthTest = 1, kScissorTest = 2, kStencilTest = 3, kBlend = 4, kCullFace = 5,
              kDither = 6, kFog = 7, kClipPlanes = 8, kTexture2D = 9, kLighting = 10, kColorTest = 15,
              kColorLogicOp = 16, kFaceNormalReverse = 17, kPatchFace = 18, kFragment2X = 19;
constexpr int kStateCount = 22;

// ---- Tests ----
constexpr int kNever = 0, kAlways = 1, kEqual = 2, kNotEqual = 3, kLess = 4, kLequal = 5, kGreater = 6,
              kGequal = 7;

// ---- Stencil operations ----
constexpr int kKeep = 0, kZero = 1, kReplace = 2, kInvert = 3, kIncr = 4, kDecr = 5;

// ---- Blending ----
constexpr int kAdd = 0, kSubtract = 1, kReverseSubtract = 2, kMin = 3, kMax = 4, kAbs = 5;
// Factors (the same codes for source and destination).
constexpr int kSrcColor = 0, kOneMinusSrcColor = 1, kSrcAlpha = 2, kOneMinusSrcAlpha = 3, kDstAlpha = 4,
              kOneMinusDstAlpha = 5, kDstColor = 6, kOneMinusDstColor = 7, kFix = 10;

// ---- Texturing ----
constexpr int kTfxModulate = 0, kTfxDecal = 1, kTfxBlend = 2, kTfxReplace = 3, kTfxAdd = 4;
constexpr int kTccRgb = 0, kTccRgba = 1;
constexpr int kNearest = 0, kLinear = 1, kNearestMipmapNearest = 4, kLinearMipmapNearest = 5,
              kNearestMipmapLinear = 6, kLinearMipmapLinear = 7;
constexpr int kRepeat = 0, kClamp = 1;

// ---- Shading ----
constexpr int kFlat = 0, kSmooth = 1;

// ---- Clear flags ----
constexpr int kColorBufferBit = 1, kStencilBufferBit = 2, kDepthBufferBit = 4, kFastClearBit = 0x10;

// Video memory as the engine sees it.
void* EdramGetAddr();
uint32_t EdramGetSize();

// Library start and end. Init resets every state to its default.
void Init();
void Term();

// Starts a list in `list` of `size` bytes (the caller's buffer, 16-byte
// aligned). Commands and GetMemory blocks go into the list until Finish.
void Start(int context, void* list, size_t size);
// Ends the list; returns the bytes used, or kErrorListOverflow.
int Finish();
// Waits for drawing (complete at once here); returns 0, or kErrorListOverflow
// when the last list overflowed.
int Sync(int mode, int what);
// Takes `size` bytes inside the open list (vertices); null when the list has no
// room (the list is then marked overflowed).
void* GetMemory(size_t size);

// Buffers, given as offsets from the start of video memory.
void DrawBuffer(int psm, const void* fbp, int fbw);
void DispBuffer(int width, int height, const void* dbp, int dbw);
void DepthBuffer(const void* zbp, int zbw);
// Swaps draw and display buffers: the draw buffer is shown at the next vertical
// blank and the old display buffer becomes the draw buffer, whose offset is returned.
void* SwapBuffers();
int Display(int on);
void Offset(unsigned x, unsigned y);
void Viewport(int cx, int cy, int width, int height);
void DepthRange(int near_z, int far_z);

// Scissor rectangle from (x0, y0) up to but not including (x1, y1).
void Scissor(int x0, int y0, int x1, int y1);

void Enable(int state);
void Disable(int state);
bool GetStatus(int state);

void ShadeModel(int mode);
// Colour of vertices that carry none (8888).
void Color(uint32_t color);

void BlendFunc(int op, int src, int dst, uint32_t src_fix, uint32_t dst_fix);
void AlphaFunc(int func, int ref, int mask);
void DepthFunc(int func);
void DepthMask(int mask);  // non-zero: depth writes off
void ColorFunc(int func, uint32_t color, uint32_t mask);
void StencilFunc(int func, int ref, int mask);
void StencilOp(int fail, int zfail, int zpass);
void PixelMask(uint32_t mask);

void ClearColor(uint32_t color);
void ClearDepth(unsigned depth);
void ClearStencil(unsigned stencil);
// Clears the current draw buffer (and depth buffer) inside the scissor.
void Clear(int flags);

void TexMode(int psm, int maxmips, int a2, int swizzle);
void TexImage(int level, int width, int height, int tbw, const void* tbp);
void TexFunc(int tfx, int tcc);
void TexFilter(int min, int mag);
void TexWrap(int u, int v);
void TexFlush();
void TexSync();
void TexScale(float u, float v);
void TexOffset(float u, float v);

void ClutMode(int psm, int shift, int mask, int start);
// Loads `blocks` blocks of 32 bytes of colour entries from `address`.
void ClutLoad(int blocks, const void* address);

// Draws `count` vertices read from `vertices` (indices are not supported and
// must be null).
void DrawArray(int prim, uint32_t vtype, int count, const void* indices, const void* vertices);
// Draws `prims` primitives of `count` vertices each, read one after the other.
void DrawArrayN(int prim, uint32_t vtype, int count, int prims, const void* indices, const void* vertices);

// Debug text: draws `text` at once into the current draw buffer with its top
// left at (x, y), in colour (8888) and the library's own 8 x 8 font, one cell
// of 8 x 8 pixels a character: characters 32-126 as glyphs (only their set
// pixels are written; no blending or tests), '\n' a new line 8 pixels down at
// x, any other character a hollow box. Clipped to the buffer and the scissor.
void DebugPrint(int x, int y, uint32_t color, const char* text);

}  // namespace console::gu
