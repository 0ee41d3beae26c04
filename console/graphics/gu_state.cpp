// The graphics library's render-state commands: switches, tests, blending,
// texturing and the colour table.
#include <algorithm>
#include <cstring>

#include "console/graphics/ge_internal.h"
#include "console/kernel/memory.h"

namespace console::gu {

using namespace console::ge;

namespace {
// Commands go to record first and change the shared State only when it accepts them, so after a
// list overflows the later commands leave the state as it was. With no list open record still
// returns true, and the state changes with nothing stored. The values wait in State until a draw
// or a clear reads them; nothing is drawn here. TexMode and TexImage describe the bound texture,
// ClutMode and ClutLoad its colour table, and these two call clut_changed when the table's format
// or bytes differ from before.
State& st() { return engine().state; }

// Smallest power of two not below n (1..512); 0 when n is outside that range.
int texture_size(int n) {
    if (n <= 0 || n > 512) return 0;
    // Doubling from 1 turns 480 into 512, while 256 stays 256; the upper bound above keeps the
    // result at 512 or less.
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}
}  // namespace

// The corners are stored as given, neither ordered nor clamped here. The list word carries x0
// alone, which is enough because commands are not read back from the list.
void Scissor(int x0, int y0, int x1, int y1) {
    if (!record(Command::Scissor, uint32_t(x0))) return;
    State& s = st();
    s.scissor_x0 = x0;
    s.scissor_y0 = y0;
    s.scissor_x1 = x1;
    s.scissor_y1 = y1;
    log("scissor %d %d %d %d", x0, y0, x1, y1);
}

void Enable(int state) {
    // The range test comes before record, so a bad number neither indexes enabled nor takes room
    // in the list.
    if (state < 0 || state >= kStateCount || !record(Command::Enable, uint32_t(state))) return;
    st().enabled[state] = true;
    log("enable %d", state);
}

void Disable(int state) {
    if (state < 0 || state >= kStateCount || !record(Command::Disable, uint32_t(state))) return;
    st().enabled[state] = false;
    log("disable %d", state);
}

// Reads the state directly and records nothing; a number out of range gives false. An Enable
// dropped by an overflowed list does not show here.
bool GetStatus(int state) { return state >= 0 && state < kStateCount && st().enabled[state]; }

void ShadeModel(int mode) {
    if (record(Command::ShadeModel, uint32_t(mode))) st().shade = mode;
}

void Color(uint32_t color) {
    // The list word keeps the low 24 bits, losing alpha, but the state takes all 32.
    if (record(Command::Color, color)) st().material = color;
}

void BlendFunc(int op, int src, int dst, uint32_t src_fix, uint32_t dst_fix) {
    // Source alpha over one minus source alpha with kAdd packs as 0 << 8 | 2 << 4 | 3 = 0x23. The
    // fixed colours are not in the word and reach the state only.
    if (!record(Command::BlendFunc, uint32_t(op) << 8 | uint32_t(src) << 4 | uint32_t(dst))) return;
    State& s = st();
    s.blend_op = op;
    s.blend_src = src;
    s.blend_dst = dst;
    s.blend_src_fix = src_fix;
    s.blend_dst_fix = dst_fix;
    log("blend %d %d %d 0x%x 0x%x", op, src, dst, src_fix, dst_fix);
}

void AlphaFunc(int func, int ref, int mask) {
    if (!record(Command::AlphaFunc, uint32_t(func))) return;
    State& s = st();
    s.alpha_func = func;
    // Reference and mask keep their low 8 bits, so 0x1FF becomes 0xFF.
    s.alpha_ref = ref & 0xFF;
    s.alpha_mask = mask & 0xFF;
}

void DepthFunc(int func) {
    if (record(Command::DepthFunc, uint32_t(func))) st().depth_func = func;
}

void DepthMask(int mask) {
    if (record(Command::DepthMask, uint32_t(mask))) st().depth_write = mask == 0;
}

void ColorFunc(int func, uint32_t color, uint32_t mask) {
    if (!record(Command::ColorFunc, uint32_t(func))) return;
    State& s = st();
    s.color_func = func;
    // The top byte, alpha, is dropped from both colour and mask: 0xFF102030 is kept as 0x102030.
    s.color_ref = color & 0xFFFFFF;
    s.color_mask = mask & 0xFFFFFF;
}

void StencilFunc(int func, int ref, int mask) {
    if (!record(Command::StencilFunc, uint32_t(func))) return;
    State& s = st();
    s.stencil_func = func;
    s.stencil_ref = ref & 0xFF;
    s.stencil_mask = mask & 0xFF;
}

void StencilOp(int fail, int zfail, int zpass) {
    if (!record(Command::StencilOp, uint32_t(fail))) return;
    State& s = st();
    s.stencil_fail = fail;
    s.stencil_zfail = zfail;
    s.stencil_zpass = zpass;
}

void PixelMask(uint32_t mask) {
    if (record(Command::PixelMask, mask)) st().pixel_mask = mask;
}

void ClearColor(uint32_t color) {
    if (record(Command::ClearColor, color)) st().clear_color = color;
}

void ClearDepth(unsigned depth) {
    if (record(Command::ClearDepth, depth)) st().clear_depth = depth & 0xFFFF;
}

void ClearStencil(unsigned stencil) {
    if (record(Command::ClearStencil, stencil)) st().clear_stencil = stencil & 0xFF;
}

void TexMode(int psm, int, int, int swizzle) {
    if (!record(Command::TexMode, uint32_t(psm))) return;
    State& s = st();
    // Clamping keeps the format within the eight known codes: 9 becomes kPsmT32 (7) and -1 becomes
    // kPsm5650 (0).
    s.texture.psm = std::clamp(psm, 0, 7);
    s.texture.swizzle = swizzle != 0;
}

void TexImage(int level, int width, int height, int tbw, const void* tbp) {
    if (!record(Command::TexImage, uint32_t(level))) return;
    // Another level has already taken its word in the list, but the bound texture stays as it was.
    if (level != 0) return;  // one level only: no mipmaps
    Engine& e = engine();
    Texture& t = e.state.texture;
    // A 480 x 272 image is bound as 512 x 512, and a size outside 1..512 as 0. The log below shows
    // the caller's sizes, not these.
    t.width = texture_size(width);
    t.height = texture_size(height);
    t.stride = tbw > 0 ? tbw : 0;
    // Only the pointer is kept, so the texels must stay in place until the last draw that uses
    // them.
    t.texels = static_cast<const uint8_t*>(tbp);
    ++e.counters.texture_binds;
    log("texture %d %dx%d %d %p", t.psm, width, height, tbw, tbp);
}

void TexFunc(int tfx, int tcc) {
    if (!record(Command::TexFunc, uint32_t(tfx))) return;
    st().tex_func = tfx;
    st().tex_comp = tcc;
}

void TexFilter(int min, int mag) {
    if (!record(Command::TexFilter, uint32_t(min))) return;
    st().min_filter = min;
    st().mag_filter = mag;
    log("filter %d %d", min, mag);
}

void TexWrap(int u, int v) {
    if (!record(Command::TexWrap, uint32_t(u))) return;
    st().wrap_u = u;
    st().wrap_v = v;
}

// Texels are read from memory on every fetch, so a flush has nothing to drop.
void TexFlush() { record(Command::TexFlush, 0); }
void TexSync() { record(Command::TexSync, 0); }
// Screen-space draws use texel coordinates as given.
void TexScale(float, float) { record(Command::TexScale, 0); }
void TexOffset(float, float) { record(Command::TexOffset, 0); }

void ClutMode(int psm, int shift, int mask, int start) {
    if (!record(Command::ClutMode, uint32_t(psm))) return;
    Clut& c = st().clut;
    // Colour entries have four formats, so an index format such as kPsmT4 (4) is clamped to
    // kPsm8888 (3).
    const int format = std::clamp(psm, 0, 3);
    if (format != c.psm) clut_changed(c);  // the shift, mask and start apply at each look-up
    c.psm = format;
    // Five bits keep the shift at 0..31, a valid amount for a 32-bit value.
    c.shift = shift & 0x1F;
    c.mask = mask & 0xFF;
    c.start = start & 0x1F;
}

void ClutLoad(int blocks, const void* address) {
    if (!record(Command::ClutLoad, uint32_t(blocks))) return;
    Engine& e = engine();
    // Leaves before the address is read; the command keeps its room in the list but the load is
    // not counted.
    if (address == nullptr || blocks <= 0) return;
    // Eight blocks are 256 bytes: 64 entries of 8888 or 128 of a 16-bit format. The cap stops a
    // large count from running past the table.
    const size_t bytes = std::min<size_t>(size_t(blocks) * 32, sizeof e.state.clut.entries);
    const uintptr_t a = reinterpret_cast<uintptr_t>(address);
    size_t n = bytes;
    // A load of 256 bytes that starts 64 bytes before the end of video memory copies 64; the rest
    // of the table keeps its earlier contents.
    if (a >= kEdramBase && a < kEdramBase + kEdramSize) n = std::min<size_t>(n, kEdramBase + kEdramSize - a);
    // The table is a copy taken at the load; a load of the same bytes keeps its decoded entries.
    if (std::memcmp(e.state.clut.entries, address, n) != 0) {
        std::memcpy(e.state.clut.entries, address, n);
        clut_changed(e.state.clut);
    }
    ++e.counters.clut_loads;
    log("clut %d", blocks);
}

}  // namespace console::gu
