// The message manager: all of the shell's bitmap-font text. Numbered messages
// come from .MES message files in ten slots (0-3 fixed, 4-9 on demand);
// printf-style ASCII strings are drawn straight from their characters. Glyphs
// come from the two font pages in texture slots 0 and 1 and go into the sprite
// manager's primitive buffer as textured rectangles, one run per call, on the
// layer the caller names. Text can be scaled, given extra line spacing,
// wrapped, aligned, drawn for the rotated display or turned by an angle.
//
// .MES file (little-endian): int32 message count M, then M records of int32
// code count n and n uint16 codes. Codes: 0xFFFF end, 0xFFFE new line,
// 0xFFFD space (8 x scale), otherwise high byte = font page, low byte = cell.
//
// A reference-counted singleton: users hold a CSharedRef<CMessageManager>.
// Main thread only.
#pragma once
#include <cstdint>

#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/util/singleton.h"

constexpr int32_t kMesSlots = 10;
constexpr int32_t kMesFixedSlots = 4;       // slots 0-3
constexpr int32_t kMesAllOnDemand = 10;     // Release(10): slots 4-9
constexpr uint16_t kMesEnd = 0xFFFF, kMesNewLine = 0xFFFE, kMesSpace = 0xFFFD;
constexpr const char* kMesFolder = "DATA/MESSAGE/USA/";
constexpr const char* kMesPlaceholder = "[libfont]";

// Display modes of the message manager.
constexpr int32_t kMesDisplayNormal = 0, kMesDisplayRotated = 1, kMesDisplayUnset = 2;

// A line of system-font text that stands in a message for its placeholder
// (a player's name). The system-font side implements it.
class CMessageTextObject {
public:
    virtual ~CMessageTextObject() = default;
    // Width of the text at the font's own height.
    virtual int32_t FontWidth() const = 0;
    // Width of the text at its scaled height, as drawn.
    virtual int32_t ScaledWidth() const = 0;
    virtual void SetPosition(int32_t x, int32_t y) = 0;
    // Writes the text's own run into the sprite manager's buffer.
    virtual void Draw() = 0;
};

struct MesMessage {
    int32_t count;    // code units stored in the file
    uint16_t* codes;  // count codes, then always one end code
};

struct MesSlot {
    int32_t count;      // messages
    MesMessage* table;  // null = free slot
};

class CMessageManager {
public:
    CMessageManager();
    virtual ~CMessageManager();
    CMessageManager(const CMessageManager&) = delete;
    CMessageManager& operator=(const CMessageManager&) = delete;

    int LoadFonts();
    void Shutdown();
    // Slot 0-3 (4-9 accepted too); 1, or 0 for a slot outside 0-9. A file the
    // pack lacks or that does not hold together leaves the slot empty.
    int FixLoad(int32_t slot, const char* name);
    // The first free slot of 4-9 with the file; -1 when none is free or the
    // file does not load (the slot stays free, so no two users share it).
    int32_t Load(const char* name);
    void Release(int32_t slot);
    void ReleaseAll();

    void Draw(int32_t slot, int32_t message, int32_t x, int32_t y, int32_t wrap, int32_t layer, uint32_t colour,
              int32_t group);
    void DrawAligned(int32_t slot, int32_t message, int32_t x, int32_t y, int32_t layer, uint32_t colour,
                     int32_t group, int32_t alignment);
    void DrawFormat(int32_t x, int32_t y, int32_t pitch, int32_t layer, uint32_t colour, const char* format, ...)
        __attribute__((format(printf, 7, 8)));
    void DrawCells(int32_t x, int32_t y, int32_t pitch, int32_t layer, uint32_t colour, const char* format, ...)
        __attribute__((format(printf, 7, 8)));
    void DrawFormatRotated(int32_t x, int32_t y, int32_t pitch, int32_t layer, uint32_t colour, float degrees,
                           const char* format, ...) __attribute__((format(printf, 8, 9)));

    void SetScaleMode(int32_t mode);
    void SetScale(float value) { scale_ = value; }
    void SetLineSpacing(float value) { line_spacing_ = value; }
    void SetTextObject(CMessageTextObject* text) { text_ = text; }
    float Scale() const { return scale_; }

    // Line -1: the whole message; line n >= 1: line n only. A message or
    // line that does not exist measures 0 x 0.
    void Measure(int32_t slot, int32_t message, int32_t* width, int32_t* height, int32_t line);
    int32_t MeasureFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // 1 + the new-line codes before the end; 0 for a message that does not exist.
    int32_t CountLines(int32_t slot, int32_t message);
    static bool HasPlaceholder(const uint16_t* codes, const char* text);

    // The codes of a message (ending in the end code), or null.
    const uint16_t* Codes(int32_t slot, int32_t message) const;
    int32_t MessageCount(int32_t slot) const;

    MesSlot slots[kMesSlots] = {};
    int32_t display_mode = kMesDisplayUnset;

private:
    int LoadInto(int32_t slot, const char* name);
    // Writes one glyph record; its advance. The page and cell must be valid.
    int32_t EmitGlyph(SprRectTex* record, int32_t page, int32_t cell, int32_t group, int32_t x, int32_t y,
                      uint32_t colour) const;
    int32_t GlyphAdvance(uint16_t code) const;
    void DrawAscii(int32_t x, int32_t y, int32_t pitch, int32_t layer, uint32_t colour, const char* text, bool cells);
    int32_t AsciiWidth(const char* text) const;
    int32_t SpaceAdvance() const;
    int32_t LineHeight() const;
    SprRectTex* Cursor(int32_t* room);

    float scale_ = 1.0f;
    float line_spacing_ = 0.0f;
    CMessageTextObject* text_ = nullptr;
    CSharedRef<CSpriteMng> sprites_;
    CSharedRef<CTextureMng> textures_;
};
