// Text in the console's system font, for what the shell's bitmap fonts cannot
// show (above all the players' nicknames from other consoles). Each character
// is rendered once into the glyph cache (system_font_glyphs.h); a text object
// is then drawn as one textured rectangle per glyph through the sprite
// manager.
//
// Once the exit path has called CloseForExit, any thread that reaches a font
// library call sleeps for good instead of calling the closed library.
//
// A reference-counted singleton: users hold a CSharedRef<CSystemFont>.
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "console/text/font.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/text/system_font_glyphs.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/util/singleton.h"

// A line of text with a home position, a box it is fitted into and an
// alignment. Owned by its user; the string is the object's own copy.
struct SysFontText {
    int32_t home_x, home_y;
    int32_t x, y;          // where it is drawn
    int32_t width;         // sum of the advances in font pixels
    int32_t height;        // the font's maximum glyph height
    int32_t scaled_width, scaled_height;  // the size drawn
    uint16_t* string;      // zero-terminated copy, or none
    int32_t layer;         // sprite-manager layer
    float scale;           // scaled width / width; set by the creator and FitText
};

// Code units a text keeps; a longer string (a peer's nickname is outside
// input) is cut there.
constexpr int32_t kSysFontTextMaxUnits = 128;
// Advance of a character that has no glyph.
constexpr int32_t kSysFontGapAdvance = 15;

// Alignment: low byte 1 left, 2 centred, 3 right, other x unchanged; bits
// 8-9: 256 top, 512 middle, 768 bottom, 0 y unchanged.
constexpr int32_t kSysFontAlignLeft = 1, kSysFontAlignCentre = 2, kSysFontAlignRight = 3;
constexpr int32_t kSysFontAlignTop = 256, kSysFontAlignMiddle = 512, kSysFontAlignBottom = 768;

class CSystemFont {
public:
    CSystemFont() = default;
    virtual ~CSystemFont();
    CSystemFont(const CSystemFont&) = delete;
    CSystemFont& operator=(const CSystemFont&) = delete;

    // Opens the library and the font and starts the glyph cache; nothing when
    // the library is already open. A failing call leaves its code in
    // LastError and leaves everything closed.
    void Open();
    // Gives back the glyph cache, closes the font and the library.
    void Close();
    // Sets the closing flag, then closes the font and the library; the glyph
    // cache stays, so texts already set can still be drawn.
    void CloseForExit();

    void SetText(SysFontText* text, const uint16_t* string, int32_t layer, int32_t x, int32_t y);
    void ClearText(SysFontText* text);
    void FitText(SysFontText* text, int32_t align, int32_t box_width, int32_t box_height);
    void DrawText(const SysFontText* text);
    // Width of the string (or one character) drawn at that height; 0 without
    // a glyph cache.
    int32_t TextWidth(const uint16_t* string, int32_t height);
    int32_t CharWidth(uint16_t code, int32_t height);
    // Sum of the cached advances, a character not cached counting 15.
    int32_t StringWidth(const uint16_t* string) const;

    bool IsOpen() const { return lib_ != 0; }
    int32_t LastError() const { return error_; }
    int32_t MaxGlyphHeight() const;
    const console::font::FontInfo& Info() const { return info_; }
    const CSysFontGlyphMap* Glyphs() const { return glyphs_.get(); }
    const CSysFontPages* Pages() const { return pages_.get(); }

private:
    // Parks the calling thread for good once the closing flag is set.
    void Guard() const;
    // Renders and caches one code; false when it is not cached.
    bool AddGlyph(uint16_t code);
    // The string's advance sum, asking the library for characters not cached.
    int64_t MeasuredAdvances(const uint16_t* string, size_t max_units);
    void CloseLibrary();
    void Align(int32_t align, int32_t home_x, int32_t home_y, int32_t box_w, int32_t box_h, int32_t w, int32_t h,
               int32_t cur_x, int32_t cur_y);

    int32_t out_x_ = 0, out_y_ = 0;
    console::font::LibHandle lib_ = 0;
    int32_t error_ = 0;
    int32_t font_index_ = 0;
    console::font::FontHandle font_ = 0;
    console::font::FontInfo info_{};
    std::unique_ptr<CSysFontGlyphMap> glyphs_;
    std::unique_ptr<CSysFontPages> pages_;
    uint8_t closing_ = 0;
    CSharedRef<CTextureMng> textures_;
    CSharedRef<CSpriteMng> sprites_;
};
