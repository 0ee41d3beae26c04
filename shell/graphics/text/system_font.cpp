/*
 * Opens the console's font library, renders characters into texture pages as texts need them, and
 * draws or measures strings from the cached glyphs. Open has to succeed first; it creates the
 * library handle, the font handle and both caches. SetText then copies a string and caches its
 * missing glyphs, FitText scales and aligns the result, and DrawText writes it as one run of
 * sprite records. The measuring methods use cached advances, and TextWidth and CharWidth ask the
 * library about characters not yet cached. Once closing for exit has begun, Guard holds threads
 * back from further library calls.
 */
#include "shell/graphics/text/system_font.h"

#include <cstdlib>
#include <cstring>

#include "console/kernel/kernel.h"

namespace font = console::font;

namespace {

// The font library gets its memory through this pair, so the two must stay matched: a block from
// one allocator must not go to another's free.
void* heap_alloc(void*, uint32_t size) { return std::malloc(size); }
void heap_free(void*, void* block) { std::free(block); }

constexpr uint16_t kSpace = 32, kIdeographicSpace = 0x3000;
constexpr uint32_t kAltCharacter = 0x25A1;
constexpr float kFontHorizontalSize = 10.125f;
constexpr int32_t kCellTopMargin = 4;

// Code units of a text up to its 0 or the text limit.
size_t text_units(const uint16_t* s, size_t max_units) {
    // A null string counts as empty. The limit is tested before the unit is read, so a string
    // without a terminating 0 is not read beyond max_units.
    size_t n = 0;
    if (s != nullptr)
        while (n < max_units && s[n] != 0) ++n;
    return n;
}

}  // namespace

CSystemFont::~CSystemFont() {
    pages_.reset();  // gives its slots back while the texture manager is held
    glyphs_.reset();
    // After CloseForExit the library is already closed and the handles hold -1, which CloseLibrary
    // would take for open ones.
    if (!closing_) CloseLibrary();
}

// Does not return once closing_ is set. The sleep sits in an endless loop so that a thread that
// wakes up goes back to sleep instead of carrying on to a closed library.
void CSystemFont::Guard() const {
    if (!closing_) return;
    for (;;) console::SleepThread();
}

// The font goes before the library it was opened from. Zeroed handles make a second call do
// nothing and let Open start afresh.
void CSystemFont::CloseLibrary() {
    if (font_ != 0) font::CloseFont(font_);
    if (lib_ != 0) font::DoneLib(lib_);
    font_ = 0;
    lib_ = 0;
}

// A non-zero lib_ means already open. Each failure after NewLib goes through CloseLibrary, which
// sets lib_ back to 0, so Open can be tried again while error_ keeps the cause. Guard is repeated
// between the library calls because closing may begin between any two of them.
void CSystemFont::Open() {
    if (lib_ != 0) return;
    Guard();
    font::LibParams params{};
    params.max_fonts = 1;
    params.alloc = heap_alloc;
    params.free = heap_free;
    lib_ = font::NewLib(&params, &error_);
    if (lib_ == 0) return;
    font::FontStyle style{};
    style.h_size = kFontHorizontalSize;
    Guard();
    font_index_ = font::FindOptimumFont(lib_, &style, &error_);
    if (font_index_ < 0) return CloseLibrary();
    Guard();
    font_ = font::OpenFont(lib_, font_index_, 0, &error_);
    if (font_ == 0) return CloseLibrary();
    Guard();
    error_ = font::GetFontInfo(font_, &info_);
    // A font without height could not be measured; it is treated as failed.
    if (error_ != font::kFontOk || info_.max_glyph_height_i < 64) {
        // The height is in 1/64 pixel, so a value below 64 is less than one pixel. The library
        // reported success in that case, so an error is put in its place, and info_ is cleared to
        // make MaxGlyphHeight return 0.
        if (error_ == font::kFontOk) error_ = font::kFontErrBadArgument;
        info_ = {};
        return CloseLibrary();
    }
    Guard();
    font::SetAltCharacterCode(lib_, kAltCharacter);
    // The caches are made last, so their presence tells the other methods that the font is ready.
    glyphs_ = std::make_unique<CSysFontGlyphMap>();
    pages_ = std::make_unique<CSysFontPages>();
    // Both spaces are entered by hand with texture -1: DrawText moves on by 8 or 16 for them
    // without a record, and SetText finds them cached and never tries to render them.
    glyphs_->Append({0, 0, 0, 16, kSpace, -1, 8});
    glyphs_->Append({0, 0, 0, 16, kIdeographicSpace, -1, 16});
}

// info_ keeps its old height here, so it is the missing glyph cache that makes TextWidth and
// CharWidth return 0 afterwards.
void CSystemFont::Close() {
    pages_.reset();
    glyphs_.reset();
    Guard();
    CloseLibrary();
}

void CSystemFont::CloseForExit() {
    // The flag is raised before the handles are closed, so a thread arriving at Guard meanwhile
    // parks rather than using them.
    closing_ = 1;
    CloseLibrary();
    // The handles stay as they were: a later use reaches the guard and parks
    // instead of quietly doing nothing.
    lib_ = -1;
    font_ = -1;
}

// Turns 1/64 pixels into whole ones, rounding down: 1500 gives 23.
int32_t CSystemFont::MaxGlyphHeight() const { return info_.max_glyph_height_i / 64; }

// Gets the character's metrics, finds room for its cell, renders it into the page, and caches it
// last. A failure on the way leaves the code uncached, so a later SetText tries it again and until
// then it takes the gap advance.
bool CSystemFont::AddGlyph(uint16_t code) {
    Guard();
    font::CharInfo ci{};
    error_ = font::GetCharInfo(font_, code, &ci);
    if (error_ != font::kFontOk) return false;
    // The left bearing is part of the cell, so DrawText can place the cell right at the pen. Cells
    // share one height, which lets all records of a text use the same y.
    const int32_t cell_w = ci.bitmap_width + ci.bitmap_left;
    const int32_t cell_h = MaxGlyphHeight() + kCellTopMargin;
    // A cell no page can hold is never cached (and opens no page).
    if (cell_w < 0 || cell_w > kSysFontPageSize || cell_h > kSysFontPageSize) return false;
    int32_t cx = 0, cy = 0;
    if (!pages_->Place(cell_w, cell_h, &cx, &cy)) {
        // A full page gets one successor and one more attempt; if that fails too, the character is
        // given up.
        if (!pages_->NewPage() || !pages_->Place(cell_w, cell_h, &cx, &cy)) return false;
    }
    font::GlyphImage img{};
    img.pixel_format = font::kPixel8;
    img.x_pos_64 = (cx + ci.bitmap_left) * 64;
    // Positions are in 1/64 pixel. The baseline lies the top margin plus the ascender below the
    // cell's top, and the bitmap starts bitmap_top above it. With cy = 0, an ascender of 1280 and
    // bitmap_top 15: 256 + 1280 - 960 = 576, which is row 9.
    img.y_pos_64 = (cy + kCellTopMargin) * 64 + info_.max_ascender_i - ci.bitmap_top * 64;
    img.buf_width = kSysFontPageSize;
    img.buf_height = kSysFontPageSize;
    img.bytes_per_line = kSysFontPageSize;
    img.buffer = pages_->Texels();
    if (img.buffer == nullptr) return false;
    Guard();
    error_ = font::GetCharGlyphImage(font_, code, &img);
    if (error_ != font::kFontOk) return false;
    // The page's texture is stored with the glyph because Current changes when a new page is
    // opened.
    glyphs_->Append({cx, cy, cell_w, cell_h, code, pages_->Current().texture, ci.advance_h_i / 64});
    return true;
}

// text->string must be null or an array from an earlier SetText, since it is deleted here. The
// struct owns the new copy until the next SetText or ClearText.
void CSystemFont::SetText(SysFontText* text, const uint16_t* string, int32_t layer, int32_t x, int32_t y) {
    if (text == nullptr || lib_ == 0 || !glyphs_ || !pages_) return;
    // The copy is made before the old one goes, so a text set from its own
    // string stays whole.
    const size_t n = text_units(string, kSysFontTextMaxUnits);
    auto* copy = new uint16_t[n + 1];
    if (n != 0) std::memcpy(copy, string, n * sizeof(uint16_t));
    copy[n] = 0;
    delete[] text->string;
    text->string = copy;
    // Glyphs are cached before the width is taken, because StringWidth counts a gap for each
    // character it does not find. A character that cannot be added does not stop the text.
    for (size_t i = 0; i < n; ++i)
        if (glyphs_->Find(text->string[i]) == nullptr) AddGlyph(text->string[i]);
    text->width = StringWidth(text->string);
    text->height = MaxGlyphHeight();
    text->scaled_width = text->width;
    text->scaled_height = text->height;
    text->layer = layer;
    text->home_x = text->x = x;
    text->home_y = text->y = y;
}

void CSystemFont::ClearText(SysFontText* text) {
    if (text == nullptr) return;
    text->x = text->y = text->width = text->height = 0;
    delete[] text->string;
    text->string = nullptr;
}

// The low byte of align picks left, centre or right, and the 0x300 bits pick the vertical place;
// an axis with no choice keeps its current position. With home_x 10, a box of 200 and a width of
// 80, centre gives 70 and right gives 130. The result is left in out_x_ and out_y_ for the caller
// to fetch at once.
void CSystemFont::Align(int32_t align, int32_t home_x, int32_t home_y, int32_t box_w, int32_t box_h, int32_t w,
                        int32_t h, int32_t cur_x, int32_t cur_y) {
    switch (align & 0xFF) {
        case 1: out_x_ = home_x; break;
        case 2: out_x_ = home_x + (box_w >> 1) - (w >> 1); break;
        case 3: out_x_ = home_x + box_w - w; break;
        default: out_x_ = cur_x; break;
    }
    switch (align & 0x300) {
        case kSysFontAlignTop: out_y_ = home_y; break;
        case kSysFontAlignMiddle: out_y_ = home_y + (box_h >> 1) - (h >> 1); break;
        case kSysFontAlignBottom: out_y_ = home_y + box_h - h; break;
        default: out_y_ = cur_y; break;
    }
}

// The text takes the box's height and keeps its proportions: 120 x 24 in a box 36 high becomes 180
// wide, scale 1.5. box_width serves alignment alone and does not limit the width. Aligning from
// the home position keeps repeated calls from drifting.
void CSystemFont::FitText(SysFontText* text, int32_t align, int32_t box_width, int32_t box_height) {
    if (text == nullptr || text->width == 0 || text->height <= 0) return;
    text->scaled_height = box_height;
    text->scaled_width = static_cast<int32_t>(int64_t{box_height} * text->width / text->height);
    Align(align, text->home_x, text->home_y, box_width, box_height, text->scaled_width, text->scaled_height, text->x,
          text->y);
    text->x = out_x_;
    text->y = out_y_;
    text->scale = static_cast<float>(text->scaled_width) / static_cast<float>(text->width);
}

void CSystemFont::DrawText(const SysFontText* text) {
    if (text == nullptr || lib_ == 0 || text->string == nullptr || text->width == 0 || !glyphs_) return;
    CSpriteMng& sm = *sprites_;
    auto* start = static_cast<SprRectTex*>(sm.GetPrimCursor());
    // Room for the records and the link word behind them.
    const size_t room = sm.PrimRoom() > sizeof(SprLinkWord) ? sm.PrimRoom() - sizeof(SprLinkWord) : 0;
    const size_t max_records = room / sizeof(SprRectTex);
    SprRectTex* r = start;
    int32_t pen = 0;
    for (const uint16_t* s = text->string; *s != 0; ++s) {
        const SysFontGlyph* g = glyphs_->Find(*s);
        if (g == nullptr) {
            pen = static_cast<int32_t>(pen + kSysFontGapAdvance * text->scale);
            continue;
        }
        // Spaces, and glyphs for which the buffer has no room left, get no record but still move
        // the pen.
        if (g->texture != -1 && static_cast<size_t>(r - start) < max_records) {
            r->head = spr_header(kSprRectTex, g->texture);
            r->x = text->x + pen;
            r->y = text->y;
            r->w = static_cast<int32_t>(g->width * text->scale);
            r->h = text->scaled_height;
            r->color = 0xFFFFFFFFu;
            const auto u0 = static_cast<uint16_t>(g->x), v0 = static_cast<uint16_t>(g->y);
            const auto u1 = static_cast<uint16_t>(g->x + g->width), v1 = static_cast<uint16_t>(g->y + g->height);
            r->uv[0] = {u0, v0}, r->uv[1] = {u1, v0}, r->uv[2] = {u0, v1}, r->uv[3] = {u1, v1};
            ++r;
        }
        pen = static_cast<int32_t>(pen + g->advance * text->scale);
    }
    const int32_t layer = text->layer;
    sm.SetPrimBuffer(&layer, r, static_cast<int32_t>(r - start));
}

// Gives the unscaled width from the cache alone, without rendering or asking the library. A
// missing character counts the same gap that DrawText leaves for it.
int32_t CSystemFont::StringWidth(const uint16_t* string) const {
    if (!glyphs_ || string == nullptr) return 0;
    int64_t sum = 0;
    const size_t n = text_units(string, kSysFontTextMaxUnits);
    for (size_t i = 0; i < n; ++i) {
        const SysFontGlyph* g = glyphs_->Find(string[i]);
        sum += g != nullptr ? g->advance : kSysFontGapAdvance;
    }
    return static_cast<int32_t>(sum);
}

// Characters outside the cache are measured through the library but not added, so measuring uses
// up no page space. One the library cannot measure adds nothing. Callers must have checked glyphs_
// first.
int64_t CSystemFont::MeasuredAdvances(const uint16_t* string, size_t max_units) {
    int64_t sum = 0;
    const size_t n = text_units(string, max_units);
    for (size_t i = 0; i < n; ++i) {
        if (const SysFontGlyph* g = glyphs_->Find(string[i])) {
            sum += g->advance;
            continue;
        }
        Guard();
        font::CharInfo ci{};
        if (font::GetCharInfo(font_, string[i], &ci) == font::kFontOk) sum += ci.advance_h_i / 64;
    }
    return sum;
}

// The advances are summed at the font's own size and scaled once, so rounding does not build up
// per character: a sum of 90 at height 36 with a font height of 24 gives 135. The product is made
// in 64 bits before dividing.
int32_t CSystemFont::TextWidth(const uint16_t* string, int32_t height) {
    // Without a glyph cache, or a font without height, nothing can be measured.
    const int32_t max_h = MaxGlyphHeight();
    if (!glyphs_ || max_h <= 0) return 0;
    return static_cast<int32_t>(int64_t{height} * MeasuredAdvances(string, kSysFontTextMaxUnits) / max_h);
}

int32_t CSystemFont::CharWidth(uint16_t code, int32_t height) {
    const int32_t max_h = MaxGlyphHeight();
    if (!glyphs_ || max_h <= 0) return 0;
    // The code is wrapped as a string of one unit to share the same measuring path; code 0 reads
    // as an empty string and measures 0.
    const uint16_t one[2] = {code, 0};
    return static_cast<int32_t>(int64_t{height} * MeasuredAdvances(one, 1) / max_h);
}
