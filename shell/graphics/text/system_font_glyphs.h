// The system font's glyph cache: the map from character code to the cell that
// holds its rendered image, and the allocator that places cells in 256 x 256
// 8-bit glyph pages held as texture slots.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SysFontGlyph {
    int32_t x, y;           // top-left corner in the glyph page
    int32_t width, height;  // cell size
    int32_t code;           // compared as a 16-bit value
    int32_t texture;        // texture slot of the page, -1 = no image
    int32_t advance;        // pixels
};

class CSysFontGlyphMap {
public:
    // The entry of a code, or none.
    const SysFontGlyph* Find(uint16_t code) const;
    // Appends an entry (a code already present keeps its first entry).
    void Append(const SysFontGlyph& glyph);
    size_t Size() const { return entries_.size(); }

private:
    std::vector<SysFontGlyph> entries_;
    std::unordered_map<uint16_t, size_t> index_;
};

struct SysFontPage {
    int32_t page_width, page_height;  // the texture's power-of-two size
    int32_t cursor_x, cursor_y;
    int32_t row_height;
    int32_t texture;                  // -1 = none yet
};

constexpr int32_t kSysFontPageSize = 256;
// Pages one open font may hold: the cache stops growing there, and further
// new characters are drawn as gaps, so the rest of the shell keeps its
// texture slots.
constexpr int32_t kSysFontMaxPages = 8;

class CSysFontPages {
public:
    CSysFontPages() = default;
    // Gives back every page's texture slot.
    ~CSysFontPages();
    CSysFontPages(const CSysFontPages&) = delete;
    CSysFontPages& operator=(const CSysFontPages&) = delete;

    // A place for a w x h cell in the current page, rows left to right, a new
    // row under the tallest cell of the row; false without a current page or
    // when the page is full.
    bool Place(int32_t w, int32_t h, int32_t* x, int32_t* y);
    // Builds an empty glyph page image, loads it into a texture slot and makes
    // it the current page; false (nothing changes) when the page limit is
    // reached or no slot is free.
    bool NewPage();
    // The current page's 8-bit texels, or none.
    uint8_t* Texels() const;
    const SysFontPage& Current() const { return current_; }
    const std::vector<SysFontPage>& Pages() const { return pages_; }

private:
    SysFontPage current_{kSysFontPageSize, kSysFontPageSize, 0, 0, 0, -1};
    std::vector<SysFontPage> pages_;  // every page used, the current one last
};
