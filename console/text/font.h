// The font library: system fonts opened by a library handle, character
// information and glyph images rendered into the caller's 8-bit buffers.
// Metrics are 26.6 fixed point (1/64 pixel) where the field says so.
//
// The console has one system font, a pinned font file of the host rendered
// with FreeType, so its metrics are the same on every run. Character codes are
// UTF-16 units; a code the font lacks (a lone surrogate half included) is
// answered with the alternative character. Every call is refused until the
// font module "disc0:/PSP_GAME/USRDIR/MODULE/LIBFONT.PRX" has been started.
#pragma once
#include <cstdint>

namespace console::font {

// Result codes (0 = success).
constexpr int32_t kFontOk = 0;
constexpr int32_t kFontErrNoMemory = static_cast<int32_t>(0x80460001);
constexpr int32_t kFontErrModuleNotStarted = static_cast<int32_t>(0x80460002);
constexpr int32_t kFontErrBadHandle = static_cast<int32_t>(0x80460003);
constexpr int32_t kFontErrBadArgument = static_cast<int32_t>(0x80460004);
constexpr int32_t kFontErrFontFile = static_cast<int32_t>(0x80460005);
constexpr int32_t kFontErrTooManyFonts = static_cast<int32_t>(0x80460006);
constexpr int32_t kFontErrNoCharacter = static_cast<int32_t>(0x80460007);
constexpr int32_t kFontErrRender = static_cast<int32_t>(0x80460008);

// The font file the system font is rendered from.
inline constexpr const char* kSystemFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The module whose start makes the library available.
inline constexpr const char* kFontModulePath = "disc0:/PSP_GAME/USRDIR/MODULE/LIBFONT.PRX";
// Resolution used when a style gives none.
constexpr float kDefaultDpi = 96.0f;

using LibHandle = int32_t;   // > 0; 0 = none
using FontHandle = int32_t;  // > 0; 0 = none

// Memory callbacks: every block the library needs comes from `alloc` and goes
// back through `free`. File callbacks are not supported (the font is built in)
// and must be null.
struct LibParams {
    void* user_data;
    uint32_t max_fonts;  // fonts open at once, at least 1
    void* (*alloc)(void* user_data, uint32_t size);
    void (*free)(void* user_data, void* block);
    void* file_open;
    void* file_close;
    void* file_read;
    void* file_seek;
};

// A wanted style. Sizes are in points at the style's resolution (96 dots per
// inch when 0); a vertical size of 0 takes the horizontal one.
struct FontStyle {
    float h_size, v_size;
    float h_res, v_res;
    float weight;
    uint16_t family, style, sub_style;
    uint8_t language, region, country;
    char name[64];
    char file_name[64];
    uint32_t attributes;
    uint32_t expire;
};

// What GetFontInfo fills in: the font's extremes for its opened size, in 26.6
// (`_i`) and in pixels (`_f`). Heights and ascenders are whole pixels.
struct FontInfo {
    int32_t max_glyph_width_i, max_glyph_height_i;
    int32_t max_ascender_i, max_descender_i;  // descender below the baseline, negative
    int32_t max_advance_h_i;
    float max_glyph_width_f, max_glyph_height_f;
    float max_ascender_f, max_descender_f;
    float max_advance_h_f;
    FontStyle style;  // the style the font was opened with
    uint8_t bits_per_pixel;  // 8
    uint8_t reserved[264 - 40 - sizeof(FontStyle) - 1];
};
static_assert(sizeof(FontInfo) == 264);

// One character: the bitmap's size and where it sits from the pen position
// (left to the right, top above the baseline, in pixels), and the advances.
struct CharInfo {
    int32_t bitmap_width, bitmap_height;
    int32_t bitmap_left, bitmap_top;
    int32_t width_i, height_i;  // 26.6 outline size
    int32_t advance_h_i, advance_v_i;  // 26.6
};

constexpr int32_t kPixel8 = 2;  // the one pixel format rendered: 8-bit coverage

// A glyph image request: the glyph's bitmap is written with its top-left
// corner at (x_pos_64, y_pos_64) / 64 of the buffer, clipped to the buffer;
// each byte keeps the larger of its value and the glyph's coverage (0-255).
struct GlyphImage {
    int32_t pixel_format;  // kPixel8
    int32_t x_pos_64, y_pos_64;
    uint16_t buf_width, buf_height;
    uint16_t bytes_per_line;
    uint16_t pad;
    void* buffer;
};

LibHandle NewLib(const LibParams* params, int32_t* error);
int32_t DoneLib(LibHandle lib);  // closes the library's fonts too
// The index of the font closest to the style (the console has one, 0), or a
// negative code.
int32_t FindOptimumFont(LibHandle lib, const FontStyle* style, int32_t* error);
// Opens the font found for `style` last (the style's sizes) in mode 0.
FontHandle OpenFont(LibHandle lib, int32_t index, int32_t mode, int32_t* error);
int32_t CloseFont(FontHandle font);
int32_t GetFontInfo(FontHandle font, FontInfo* info);
int32_t SetAltCharacterCode(LibHandle lib, uint32_t code);
int32_t GetCharInfo(FontHandle font, uint32_t code, CharInfo* info);
int32_t GetCharGlyphImage(FontHandle font, uint32_t code, GlyphImage* image);

}  // namespace console::font
