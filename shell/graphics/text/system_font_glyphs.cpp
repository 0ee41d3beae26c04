#include "shell/graphics/text/system_font_glyphs.h"

#include <vector>

#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/util/singleton.h"

const SysFontGlyph* CSysFontGlyphMap::Find(uint16_t code) const {
    auto it = index_.find(code);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void CSysFontGlyphMap::Append(const SysFontGlyph& glyph) {
    const auto code = static_cast<uint16_t>(glyph.code);
    if (index_.count(code) != 0) return;
    index_.emplace(code, entries_.size());
    entries_.push_back(glyph);
}

CSysFontPages::~CSysFontPages() {
    CTextureMng* tm = CSharedInstance<CTextureMng>::Existing();
    if (tm == nullptr) return;
    for (const SysFontPage& p : pages_) tm->Release(p.texture);
}

bool CSysFontPages::Place(int32_t w, int32_t h, int32_t* x, int32_t* y) {
    SysFontPage& p = current_;
    if (p.texture == -1) return false;
    if (p.page_width - p.cursor_x < w) {
        if (p.page_height - (p.cursor_y + p.row_height) < h) return false;
        p.cursor_x = 0;
        p.cursor_y += p.row_height;
        p.row_height = 0;
    }
    // A cell taller than what is left under the row does not fit either.
    if (p.page_height - p.cursor_y < h) return false;
    if (h > p.row_height) p.row_height = h;
    *x = p.cursor_x;
    *y = p.cursor_y;
    p.cursor_x += w;
    if (!pages_.empty()) pages_.back() = p;
    return true;
}

namespace {

// An AIM image of one empty page: 8-bit palette indices, palette entry i is
// black with alpha i, so the texels are the glyphs' coverage.
std::vector<uint8_t> page_image() {
    constexpr int32_t kData = kSysFontPageSize * kSysFontPageSize;
    std::vector<uint8_t> img(32 + kData + 256 * 4, 0);
    auto put16 = [&](int at, uint16_t v) { img[at] = v & 0xFF, img[at + 1] = v >> 8; };
    put16(0, 32);                // header size
    put16(2, 256);               // palette count
    put16(4, 5);                 // 8-bit palette index
    put16(6, kSysFontPageSize);  // image width, height
    put16(8, kSysFontPageSize);
    put16(10, kSysFontPageSize);  // buffer width (a multiple of 16), height
    put16(12, kSysFontPageSize);
    for (int i = 0; i < 4; ++i) img[28 + i] = static_cast<uint8_t>(kData >> (8 * i));
    uint8_t* pal = img.data() + 32 + kData;
    for (int i = 0; i < 256; ++i) pal[4 * i + 3] = static_cast<uint8_t>(i);  // i << 24, little-endian
    return img;
}

}  // namespace

bool CSysFontPages::NewPage() {
    if (static_cast<int32_t>(pages_.size()) >= kSysFontMaxPages) return false;
    static const std::vector<uint8_t> image = page_image();
    CSharedRef<CTextureMng> tm;
    const int32_t slot = tm->LoadFromMemory(image.data(), image.size());
    if (slot < 0) return false;
    current_ = SysFontPage{kSysFontPageSize, kSysFontPageSize, 0, 0, 0, slot};
    pages_.push_back(current_);
    return true;
}

uint8_t* CSysFontPages::Texels() const {
    if (current_.texture == -1) return nullptr;
    CTextureMng* tm = CSharedInstance<CTextureMng>::Existing();
    if (tm == nullptr) return nullptr;
    const CTextureSlot* s = tm->Slot(current_.texture);
    return s == nullptr ? nullptr : static_cast<uint8_t*>(s->texels);
}
