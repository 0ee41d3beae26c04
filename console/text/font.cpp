// The font library on FreeType. Each library handle is a FreeType library
// whose memory comes from the caller's callbacks; each font handle is a face
// of the pinned font file at the size of the style found last.
#include "console/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "console/text/font_internal.h"
#include "console/kernel/modules.h"
#include "console/kernel/services.h"

namespace console::font {
namespace {

// FreeType keeps pointers to `memory`, and `memory->user` points at `params`, so an entry must
// stay at its address until FT_Done_Library has returned.
struct Lib {
    LibParams params{};
    std::unique_ptr<FT_MemoryRec_> memory;
    FT_Library ft = nullptr;
    uint32_t alt_code = 0;  // 0 = none
    FontStyle found{};      // the style of the last FindOptimumFont
    int32_t open_fonts = 0;
};

// `style` is a copy taken at opening, so a later FindOptimumFont on the same library does not
// change what GetFontInfo reports for this font.
struct Font {
    LibHandle lib = 0;
    FT_Face face = nullptr;
    FontStyle style{};
};

// Libraries and fonts draw from one handle counter, so a library handle passed to a font call is
// not found instead of naming some unrelated font.
struct State {
    std::map<int32_t, Lib> libs;
    std::map<int32_t, Font> fonts;
    int32_t next_handle = 1;
    bool fail_new_lib = false, fail_open = false, fail_info = false;
    bool keep_glyph_log = false;  // for tests, on request
    std::vector<uint32_t> glyph_log;
};

State& state() {
    static State s;
    return s;
}

// The callback takes a 32-bit size, so a request that would not survive the narrowing is refused
// here. A null return is how FreeType learns that memory ran out.
void* ft_alloc(FT_Memory m, long size) {
    const auto* p = static_cast<const LibParams*>(m->user);
    if (size <= 0 || static_cast<unsigned long>(size) > UINT32_MAX) return nullptr;
    return p->alloc(p->user_data, static_cast<uint32_t>(size));
}
void ft_free(FT_Memory m, void* block) {
    const auto* p = static_cast<const LibParams*>(m->user);
    if (block != nullptr) p->free(p->user_data, block);
}
// LibParams has no reallocation callback, so a block is resized by allocate, copy and free. The
// copy covers the smaller of both sizes: shrinking 100 bytes to 40 copies 40. When the allocation
// fails, the old block is left untouched, because FreeType still owns it then.
void* ft_realloc(FT_Memory m, long cur_size, long new_size, void* block) {
    void* fresh = ft_alloc(m, new_size);
    if (fresh == nullptr) return nullptr;
    if (block != nullptr) {
        std::memcpy(fresh, block, static_cast<size_t>(std::min(cur_size, new_size)));
        ft_free(m, block);
    }
    return fresh;
}

bool module_ready() { return module_started(kFontModulePath); }

// Callers may pass no error pointer. The public calls use this in a comma expression, `return
// set_error(...), 0`, to store the code and return in one statement.
void set_error(int32_t* error, int32_t code) {
    if (error != nullptr) *error = code;
}

Lib* find_lib(LibHandle h) {
    auto it = state().libs.find(h);
    return it == state().libs.end() ? nullptr : &it->second;
}
Font* find_font(FontHandle h) {
    auto it = state().fonts.find(h);
    return it == state().fonts.end() ? nullptr : &it->second;
}

// Both round a 26.6 value to whole pixels and stay in 26.6: px_ceil(65) is 128, px_ceil(64) stays
// 64, and px_floor(-130) is -192, which is away from zero for negative values.
int32_t px_ceil(FT_Pos v) { return static_cast<int32_t>((v + 63) & ~FT_Pos{63}); }
int32_t px_floor(FT_Pos v) { return static_cast<int32_t>(v & ~FT_Pos{63}); }

// The face's glyph for a code, or the alternative character's; 0 when neither.
FT_UInt glyph_index(const Font& f, uint32_t code) {
    // Only a complete UTF-16 unit is looked up. A surrogate half or a code such as 0x10000 goes
    // straight to the alternative character. Code 0 gets no alternative, so it ends as
    // kFontErrNoCharacter if the face has no glyph for it.
    const bool unit = code <= 0xFFFF && (code < 0xD800 || code > 0xDFFF);
    FT_UInt index = unit ? FT_Get_Char_Index(f.face, code) : 0;
    if (index == 0 && code != 0) {
        const Lib* lib = find_lib(f.lib);
        if (lib != nullptr && lib->alt_code != 0) index = FT_Get_Char_Index(f.face, lib->alt_code);
    }
    return index;
}

// Loads and renders the code's glyph into the face's slot.
int32_t render(const Font& f, uint32_t code) {
    // The slot belongs to the face and is overwritten by the next render, so callers must copy
    // what they need before rendering another code with this font.
    const FT_UInt index = glyph_index(f, code);
    if (index == 0) return kFontErrNoCharacter;
    if (FT_Load_Glyph(f.face, index, FT_LOAD_RENDER) != 0) return kFontErrRender;
    // GetCharGlyphImage reads one coverage byte per pixel, so another pixel mode is refused. A
    // bitmap without rows, such as a space, has nothing to read and passes whatever its mode.
    if (f.face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && f.face->glyph->bitmap.rows != 0) return kFontErrRender;
    return kFontOk;
}

// Floor division by 64 of a 26.6 position.
int32_t whole_px(int32_t v) { return v >= 0 ? v / 64 : -((-v + 63) / 64); }

}  // namespace

LibHandle NewLib(const LibParams* params, int32_t* error) {
    if (!module_ready()) return set_error(error, kFontErrModuleNotStarted), 0;
    // A request with any file callback is refused outright, since the font file is opened by
    // FreeType from its fixed path.
    if (params == nullptr || params->alloc == nullptr || params->free == nullptr || params->max_fonts == 0 ||
        params->file_open != nullptr || params->file_close != nullptr || params->file_read != nullptr ||
        params->file_seek != nullptr)
        return set_error(error, kFontErrBadArgument), 0;
    State& s = state();
    if (s.fail_new_lib) return set_error(error, kFontErrNoMemory), 0;
    const int32_t h = s.next_handle++;
    // The entry is stored and filled before FT_New_Library, which already allocates through
    // ft_alloc and so reads `params` from its final place.
    Lib& lib = s.libs[h];
    lib.params = *params;
    lib.memory = std::make_unique<FT_MemoryRec_>();
    lib.memory->user = &lib.params;  // map nodes keep their address
    lib.memory->alloc = ft_alloc;
    lib.memory->free = ft_free;
    lib.memory->realloc = ft_realloc;
    if (FT_New_Library(lib.memory.get(), &lib.ft) != 0) {
        // The unused handle number is not given out again; the next library or font gets the
        // following one.
        s.libs.erase(h);
        return set_error(error, kFontErrNoMemory), 0;
    }
    // FT_New_Library creates a library without modules. Without this call there would be no font
    // driver to open a face and no renderer for glyphs.
    FT_Add_Default_Modules(lib.ft);
    set_error(error, kFontOk);
    return h;
}

int32_t DoneLib(LibHandle h) {
    if (!module_ready()) return kFontErrModuleNotStarted;
    Lib* lib = find_lib(h);
    if (lib == nullptr) return kFontErrBadHandle;
    State& s = state();
    // The faces go before the library, because FT_Done_Library would destroy them itself and leave
    // the Font entries with dangling pointers.
    for (auto it = s.fonts.begin(); it != s.fonts.end();) {
        if (it->second.lib == h) {
            FT_Done_Face(it->second.face);
            it = s.fonts.erase(it);
        } else {
            ++it;
        }
    }
    // Freeing still goes through `params` and `memory`, so the entry may be erased only
    // afterwards.
    FT_Done_Library(lib->ft);
    s.libs.erase(h);
    return kFontOk;
}

int32_t FindOptimumFont(LibHandle h, const FontStyle* style, int32_t* error) {
    if (!module_ready()) return set_error(error, kFontErrModuleNotStarted), kFontErrModuleNotStarted;
    Lib* lib = find_lib(h);
    if (lib == nullptr) return set_error(error, kFontErrBadHandle), kFontErrBadHandle;
    // Written as !(h_size > 0) so that a NaN horizontal size is refused as well. A vertical size
    // of 0 is accepted and resolved in OpenFont.
    if (style == nullptr || !(style->h_size > 0.0f) || style->h_size > 512.0f || style->v_size < 0.0f ||
        style->v_size > 512.0f)
        return set_error(error, kFontErrBadArgument), kFontErrBadArgument;
    // The style is remembered per library and OpenFont reads it from here, so this call must come
    // first. A refused style leaves the previous one in force.
    lib->found = *style;
    set_error(error, kFontOk);
    return 0;
}

FontHandle OpenFont(LibHandle h, int32_t index, int32_t mode, int32_t* error) {
    if (!module_ready()) return set_error(error, kFontErrModuleNotStarted), 0;
    Lib* lib = find_lib(h);
    if (lib == nullptr) return set_error(error, kFontErrBadHandle), 0;
    // A library whose `found` is still zeroed has had no successful FindOptimumFont, and opening
    // is refused.
    if (index != 0 || mode != 0 || !(lib->found.h_size > 0.0f)) return set_error(error, kFontErrBadArgument), 0;
    State& s = state();
    if (s.fail_open) return set_error(error, kFontErrNoMemory), 0;
    if (lib->open_fonts >= static_cast<int32_t>(lib->params.max_fonts)) return set_error(error, kFontErrTooManyFonts), 0;
    Font f;
    f.lib = h;
    f.style = lib->found;
    if (FT_New_Face(lib->ft, kSystemFontFile, 0, &f.face) != 0) return set_error(error, kFontErrFontFile), 0;
    const FontStyle& st = f.style;
    const float v_size = st.v_size > 0.0f ? st.v_size : st.h_size;
    const auto h_res = static_cast<FT_UInt>(st.h_res > 0.0f ? st.h_res : kDefaultDpi);
    const auto v_res = static_cast<FT_UInt>(st.v_res > 0.0f ? st.v_res : kDefaultDpi);
    // Sizes are passed in 1/64 point: 10.125 becomes 648, and at 96 dots per inch that is 648 * 96
    // / 72 = 864, or 13.5 pixels. Resolutions lose their fraction in the conversion to FT_UInt.
    if (FT_Set_Char_Size(f.face, static_cast<FT_F26Dot6>(st.h_size * 64.0f), static_cast<FT_F26Dot6>(v_size * 64.0f),
                         h_res, v_res) != 0) {
        // The face is not in the map yet, so neither CloseFont nor DoneLib could release it later.
        FT_Done_Face(f.face);
        return set_error(error, kFontErrFontFile), 0;
    }
    const int32_t fh = s.next_handle++;
    s.fonts[fh] = f;
    ++lib->open_fonts;
    set_error(error, kFontOk);
    return fh;
}

int32_t CloseFont(FontHandle h) {
    if (!module_ready()) return kFontErrModuleNotStarted;
    Font* f = find_font(h);
    if (f == nullptr) return kFontErrBadHandle;
    // The count falls here so that OpenFont can use the place again. `f` points into the map, so
    // the erase has to come last.
    if (Lib* lib = find_lib(f->lib)) --lib->open_fonts;
    FT_Done_Face(f->face);
    state().fonts.erase(h);
    return kFontOk;
}

int32_t GetFontInfo(FontHandle h, FontInfo* info) {
    if (!module_ready()) return kFontErrModuleNotStarted;
    const Font* f = find_font(h);
    // The failure hook answers like an unknown handle, before `info` is looked at.
    if (f == nullptr || state().fail_info) return kFontErrBadHandle;
    if (info == nullptr) return kFontErrBadArgument;
    const FT_Size_Metrics& m = f->face->size->metrics;
    FontInfo out{};
    out.max_ascender_i = px_ceil(m.ascender);
    out.max_descender_i = px_floor(m.descender);
    // The height is taken from the rounded ascender and descender, so the three values agree
    // exactly: 832 and -256 give 1088, or 17 pixels. It is at least one pixel.
    out.max_glyph_height_i = std::max(64, out.max_ascender_i - out.max_descender_i);
    const FT_BBox& box = f->face->bbox;
    // The bounding box is in font units; multiplying by the 16.16 `x_scale` turns its width into
    // 26.6 pixels before rounding up.
    out.max_glyph_width_i = px_ceil(FT_MulFix(box.xMax - box.xMin, m.x_scale));
    out.max_advance_h_i = px_ceil(m.max_advance);
    out.max_glyph_width_f = out.max_glyph_width_i / 64.0f;
    out.max_glyph_height_f = out.max_glyph_height_i / 64.0f;
    out.max_ascender_f = out.max_ascender_i / 64.0f;
    out.max_descender_f = out.max_descender_i / 64.0f;
    out.max_advance_h_f = out.max_advance_h_i / 64.0f;
    out.style = f->style;
    out.bits_per_pixel = 8;
    *info = out;
    return kFontOk;
}

int32_t SetAltCharacterCode(LibHandle h, uint32_t code) {
    if (!module_ready()) return kFontErrModuleNotStarted;
    Lib* lib = find_lib(h);
    if (lib == nullptr) return kFontErrBadHandle;
    if (code > 0xFFFF) return kFontErrBadArgument;
    // Code 0 switches the alternative off. Whether the face has the character is not checked here;
    // if it lacks it, missing codes still end as kFontErrNoCharacter.
    lib->alt_code = code;
    return kFontOk;
}

int32_t GetCharInfo(FontHandle h, uint32_t code, CharInfo* info) {
    if (!module_ready()) return kFontErrModuleNotStarted;
    const Font* f = find_font(h);
    if (f == nullptr) return kFontErrBadHandle;
    if (info == nullptr) return kFontErrBadArgument;
    // The glyph is really rendered, since the bitmap's size and offsets are known only then. For a
    // missing code these are the alternative character's values.
    if (const int32_t r = render(*f, code); r != kFontOk) return r;
    const FT_GlyphSlot g = f->face->glyph;
    CharInfo out{};
    out.bitmap_width = static_cast<int32_t>(g->bitmap.width);
    out.bitmap_height = static_cast<int32_t>(g->bitmap.rows);
    out.bitmap_left = g->bitmap_left;
    out.bitmap_top = g->bitmap_top;
    out.width_i = static_cast<int32_t>(g->metrics.width);
    out.height_i = static_cast<int32_t>(g->metrics.height);
    out.advance_h_i = static_cast<int32_t>(g->advance.x);
    // This is the line height of the opened size, the same for every character of the font.
    out.advance_v_i = static_cast<int32_t>(f->face->size->metrics.height);
    *info = out;
    return kFontOk;
}

int32_t GetCharGlyphImage(FontHandle h, uint32_t code, GlyphImage* image) {
    if (!module_ready()) return kFontErrModuleNotStarted;
    const Font* f = find_font(h);
    if (f == nullptr) return kFontErrBadHandle;
    // Logged before the request is checked, so refused images and missing characters are recorded
    // too, with the code as asked for, not the alternative's. A bad handle is not logged.
    if (state().keep_glyph_log) state().glyph_log.push_back(code);
    // A line at least as long as the buffer is wide keeps a clipped row from running into the next
    // one.
    if (image == nullptr || image->buffer == nullptr || image->pixel_format != kPixel8 ||
        image->bytes_per_line < image->buf_width)
        return kFontErrBadArgument;
    if (const int32_t r = render(*f, code); r != kFontOk) return r;
    const FT_Bitmap& bm = f->face->glyph->bitmap;
    const int32_t x0 = whole_px(image->x_pos_64), y0 = whole_px(image->y_pos_64);
    auto* dst = static_cast<uint8_t*>(image->buffer);
    const int32_t pitch = bm.pitch;
    for (int32_t r = 0; r < static_cast<int32_t>(bm.rows); ++r) {
        const int32_t y = y0 + r;
        if (y < 0 || y >= image->buf_height) continue;
        // With a negative pitch the stored rows are read from last to first: of 10 rows, output
        // row 0 comes from stored row 9.
        const int32_t src_row = pitch >= 0 ? r : static_cast<int32_t>(bm.rows) - 1 - r;
        const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(src_row) * (pitch >= 0 ? pitch : -pitch);
        for (int32_t c = 0; c < static_cast<int32_t>(bm.width); ++c) {
            const int32_t x = x0 + c;
            // Clipping is done per pixel: at x0 = -3 the glyph's first three columns are skipped
            // and the fourth lands in column 0.
            if (x < 0 || x >= image->buf_width) continue;
            uint8_t& out = dst[static_cast<size_t>(y) * image->bytes_per_line + static_cast<size_t>(x)];
            // Keeping the maximum lets neighbouring glyph boxes overlap: an empty pixel of this
            // glyph does not erase ink already there.
            out = std::max(out, src[c]);
        }
    }
    return kFontOk;
}

}  // namespace console::font

namespace console::internal {

// Replaces all three flags at once; a caller that wants to change one reads the others first with
// font_failing_calls.
void font_fail_calls(bool new_lib, bool open, bool info) {
    auto& s = font::state();
    s.fail_new_lib = new_lib;
    s.fail_open = open;
    s.fail_info = info;
}

void font_failing_calls(bool* new_lib, bool* open, bool* info) {
    const auto& s = font::state();
    *new_lib = s.fail_new_lib;
    *open = s.fail_open;
    *info = s.fail_info;
}

std::vector<uint32_t> font_glyphs_kept() { return font::state().glyph_log; }
void font_glyphs_clear() { font::state().glyph_log.clear(); }

// Every library, font, failure and the log go: a fresh console.
void font_reset() {
    auto& s = font::state();
    // Faces first, as in DoneLib. Both loops still call the callers' `free` callbacks, so the
    // state is replaced only after them. The new state also restarts handles at 1.
    for (auto& [h, f] : s.fonts) FT_Done_Face(f.face);
    for (auto& [h, lib] : s.libs) FT_Done_Library(lib.ft);
    s = font::State{};
}

const TestLog kFontGlyphLog{"font glyphs",
                            [](bool on) {
                                // Switching on starts an empty log; switching off keeps the
                                // recorded codes readable.
                                if (on) font::state().glyph_log.clear();
                                font::state().keep_glyph_log = on;
                            },
                            [] { return font::state().glyph_log.size(); }};

}  // namespace console::internal
