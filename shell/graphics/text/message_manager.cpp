// The message manager's files, fonts, scales and measures. Drawing is in
// message_manager_draw.cpp.
#include "shell/graphics/text/message_manager.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "shell/graphics/text/font_metrics.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/debug_print.h"
#include "shell/shell_reset.h"

namespace {

// Each byte is widened to uint32_t before its shift, so a high top byte cannot overflow a signed
// int, and the address needs no alignment. Bytes FF FF FF FF give -1, which the parser refuses as
// a negative count.
int32_t read_le32(const uint8_t* p) {
    return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
}

// Parses a file image into a message table. Every count is checked against
// the bytes that are left, so a short or damaged file is refused whole
// (false) instead of being read past its end.
bool parse_messages(const uint8_t* bytes, size_t size, MesSlot* slot) {
    if (size < 4) return false;
    const int32_t count = read_le32(bytes);
    // Each message needs at least its own 4-byte count, so a 12-byte file can announce 2 messages
    // at most. Dividing the size, rather than multiplying the count, keeps a huge count from
    // overflowing the test.
    if (count < 0 || static_cast<size_t>(count) > (size - 4) / 4) return false;
    auto* table = new MesMessage[static_cast<size_t>(count) + 1]();  // + 1: never a zero-length array
    size_t at = 4;
    for (int32_t m = 0; m < count; ++m) {
        // With fewer than 4 bytes left, n becomes -1 and takes the same failure path as a negative
        // count. That test also comes first in the next condition, so size - at - 4 is never
        // computed when it would wrap below zero.
        const int32_t n = size - at >= 4 ? read_le32(bytes + at) : -1;
        if (n < 0 || static_cast<size_t>(n) > (size - at - 4) / 2) {
            // Entries 0 to m - 1 own code arrays at this point; entry m has none yet.
            for (int32_t k = 0; k < m; ++k) delete[] table[k].codes;
            delete[] table;
            return false;
        }
        at += 4;
        // One code more than stored: an end code, so every walk over the
        // codes stops inside the block even when the file's message lacks it.
        auto* codes = new uint16_t[static_cast<size_t>(n) + 1];
        for (int32_t i = 0; i < n; ++i) codes[i] = static_cast<uint16_t>(bytes[at + 2 * i] | bytes[at + 2 * i + 1] << 8);
        codes[n] = kMesEnd;
        table[m] = {n, codes};
        at += 2 * static_cast<size_t>(n);
    }
    slot->count = count;
    slot->table = table;
    return true;
}

}  // namespace

CMessageManager::CMessageManager() = default;

CMessageManager::~CMessageManager() { ReleaseAll(); }

int CMessageManager::LoadFonts() {
    const std::string folder = kMesFolder;
    textures_->FixLoad(kTexFont0, (folder + "FONT0.AIM").c_str());
    textures_->FixLoad(kTexFont1, (folder + "FONT1.AIM").c_str());
    return 1;
}

// The messages go together with the two font textures that LoadFonts brought in. ReleaseAll alone
// keeps the fonts, so text can still be drawn from new files after it.
void CMessageManager::Shutdown() {
    ReleaseAll();
    textures_->Release(kTexFont0);
    textures_->Release(kTexFont1);
}

// The slot is emptied before anything can fail, so a failed load leaves it free and a null name
// amounts to a release. The pack is asked twice: with no buffer to learn the size, then with a
// buffer of that size. A second result that differs from the first is a failure.
int CMessageManager::LoadInto(int32_t slot, const char* name) {
    Release(slot);
    if (name == nullptr) return 0;
    const std::string path = std::string(kMesFolder) + name;
    pack_forget_current();
    const int32_t size = pack_load(path.c_str(), nullptr, 0);
    if (size <= 0) return 0;
    std::vector<uint8_t> file(static_cast<size_t>(size));
    pack_forget_current();
    const int32_t got = pack_load(path.c_str(), file.data(), size);
    pack_forget_current();
    if (got != size) return 0;
    return parse_messages(file.data(), file.size(), &slots[slot]) ? 1 : 0;
}

// A slot of 4-9 gets the debug line but is still loaded. The result of LoadInto is dropped, so 1
// means that the slot number was valid, not that the file was read; a caller that needs to know
// must look at the slot's table or MessageCount.
int CMessageManager::FixLoad(int32_t slot, const char* name) {
    if (slot >= kMesFixedSlots) debug_printf("%s FixLoad Error", name != nullptr ? name : "");
    if (slot < 0 || slot >= kMesSlots) return 0;
    LoadInto(slot, name);
    return 1;
}

int32_t CMessageManager::Load(const char* name) {
    for (int32_t s = kMesFixedSlots; s < kMesSlots; ++s)
        if (slots[s].table == nullptr) return LoadInto(s, name) ? s : -1;
    return -1;
}

// kMesAllOnDemand equals kMesSlots, so it is no valid index and has to be handled before the range
// check, which would otherwise ignore it. Resetting the slot to a null table makes a second
// release harmless and marks the slot as free for Load.
void CMessageManager::Release(int32_t slot) {
    if (slot == kMesAllOnDemand) {
        for (int32_t s = kMesFixedSlots; s < kMesSlots; ++s) Release(s);
        return;
    }
    if (slot < 0 || slot >= kMesSlots) return;
    MesSlot& s = slots[slot];
    if (s.table != nullptr) {
        for (int32_t m = 0; m < s.count; ++m) delete[] s.table[m].codes;
        delete[] s.table;
    }
    s = {0, nullptr};
}

void CMessageManager::ReleaseAll() {
    for (int32_t s = 0; s < kMesSlots; ++s) Release(s);
}

// A mode other than 0, 1 or 2 leaves the current scale as it is.
void CMessageManager::SetScaleMode(int32_t mode) {
    if (mode == 0) scale_ = 1.0f;
    else if (mode == 1) scale_ = 0.7f;
    else if (mode == 2) scale_ = 1.25f;
}

// The pointer belongs to the slot and dies when the slot is released or loaded again, so callers
// should not keep it across either.
const uint16_t* CMessageManager::Codes(int32_t slot, int32_t message) const {
    if (slot < 0 || slot >= kMesSlots) return nullptr;
    const MesSlot& s = slots[slot];
    if (s.table == nullptr || message < 0 || message >= s.count) return nullptr;
    return s.table[message].codes;
}

int32_t CMessageManager::MessageCount(int32_t slot) const {
    return (slot >= 0 && slot < kMesSlots) ? slots[slot].count : 0;
}

int32_t CMessageManager::SpaceAdvance() const { return static_cast<int32_t>(8.0f * scale_); }

// The sum is cut to whole pixels once, at the end: scale 0.7 with spacing 0.5 gives 11.2 + 5.6 =
// 16.8, so 16.
int32_t CMessageManager::LineHeight() const {
    return static_cast<int32_t>(16.0f * scale_ + 16.0f * scale_ * line_spacing_);
}

int32_t CMessageManager::GlyphAdvance(uint16_t code) const {
    const GlyphMetric* g = font_glyph_metrics(code >> 8, code & 0xFF);
    return g != nullptr ? static_cast<int32_t>(static_cast<float>(g->width) * scale_) : 0;
}

// For the whole message the width is that of the widest line and the height is the sum of each
// line's tallest glyph: lines of 40 x 16 and 56 x 14 measure 56 x 30. Spaces add no height, so an
// empty line counts 0 here, although drawing moves down by LineHeight.
void CMessageManager::Measure(int32_t slot, int32_t message, int32_t* width, int32_t* height, int32_t line) {
    int32_t w = 0, h = 0;
    const uint16_t* codes = Codes(slot, message);
    if (codes != nullptr && (line == -1 || line >= 1)) {
        int32_t number = 1, lw = 0, lh = 0;
        // The loop has no bound of its own; it relies on the end code that parse_messages puts
        // behind every message.
        for (const uint16_t* c = codes;; ++c) {
            const bool counted = line == -1 || number == line;
            if (*c == kMesEnd || *c == kMesNewLine) {
                if (line == -1) {
                    w = lw > w ? lw : w;
                    h += lh;
                } else if (counted) {
                    w = lw, h = lh;
                    break;
                }
                if (*c == kMesEnd) break;
                ++number, lw = 0, lh = 0;
                continue;
            }
            if (!counted) continue;
            if (*c == kMesSpace) {
                lw = static_cast<int32_t>(static_cast<float>(lw) + 8.0f * scale_);
            } else if (const GlyphMetric* g = font_glyph_metrics(*c >> 8, *c & 0xFF)) {
                // The width is cut to whole pixels after each glyph, which matches the advance
                // that EmitGlyph returns. Two glyphs 9 wide at scale 0.7 give 6 + 6 = 12, not
                // 12.6.
                lw = static_cast<int32_t>(static_cast<float>(lw) + static_cast<float>(g->width) * scale_);
                const int32_t gh = static_cast<int32_t>(static_cast<float>(g->height) * scale_);
                lh = gh > lh ? gh : lh;
            }
        }
    }
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
}

int32_t CMessageManager::CountLines(int32_t slot, int32_t message) {
    const uint16_t* c = Codes(slot, message);
    if (c == nullptr) return 0;
    int32_t lines = 1;
    for (; *c != kMesEnd; ++c) lines += *c == kMesNewLine;
    return lines;
}

// Compares the start of the codes only; a placeholder further along is not found. A character's
// code is its ASCII value minus 31, so '[' (91) is code 60. The sum is made in 32 bits because in
// 16 bits the end code plus 31 would wrap round to a small value.
bool CMessageManager::HasPlaceholder(const uint16_t* codes, const char* text) {
    if (codes == nullptr || text == nullptr) return false;
    // The codes end in an end code, which matches no character, so the walk
    // stops at the line's end at the latest.
    for (; *text != '\0'; ++text, ++codes)
        if (static_cast<uint32_t>(*codes) + 31 != static_cast<unsigned char>(*text)) return false;
    return true;
}

int32_t CMessageManager::AsciiWidth(const char* text) const {
    int32_t w = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const int ch = static_cast<unsigned char>(*p);
        if (ch == ' ') {
            w = static_cast<int32_t>(static_cast<float>(w) + 8.0f * scale_);
        } else if (ch > kFontFirstChar && ch <= kFontLastChar) {
            w = static_cast<int32_t>(static_cast<float>(w) + static_cast<float>(kFontPage0[ch - 31].width) * scale_);
        }
    }
    return w;
}

// Text beyond 255 characters is cut before it is measured, just as DrawFormat cuts it before
// drawing.
int32_t CMessageManager::MeasureFormat(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return AsciiWidth(text);
}

// Works on a manager that already exists and does nothing without one. The text object is let go
// but not deleted, and the font textures stay loaded.
void message_manager_reset() {
    CMessageManager* mm = CSharedInstance<CMessageManager>::Existing();
    if (mm == nullptr) return;
    mm->ReleaseAll();
    mm->display_mode = kMesDisplayUnset;
    mm->SetScale(1.0f);
    mm->SetLineSpacing(0.0f);
    mm->SetTextObject(nullptr);
}
