#include "games/galvo/data/writer/versus_files.h"

#include <cstdlib>

#include "games/galvo/engine/versus/versus_art.h"

namespace galvo::writer {

namespace {
constexpr uint32_t kScreenDataBytes = 0x4000;
constexpr uint32_t kPatternBytes = 0x10000;
constexpr int kPageWidth = 256, kPageBytesPerLine = kPageWidth / 2;

// A 4-bit pixel of the pattern page (the file's first 32 KB, 128 bytes a
// line, the left pixel of a pair in the low nibble).
void pixel(std::vector<uint8_t>& b, int x, int y, int index) {
    uint8_t& p = b[size_t(y * kPageBytesPerLine + x / 2)];
    p = uint8_t(x % 2 ? (p & 0x0F) | index << 4 : (p & 0xF0) | index);
}

// The colour of a portrait's pixel (x, y) of 32 x 32 for a hair style: a
// clear margin of 2 pixels (the frame's edge shows there), the backing, the
// shoulders in the shirt's colours, the face with its eyes and mouth, the
// hair; an outline round the head and the shoulders.
int portrait_pixel(int style, int x, int y) {
    if (x < 2 || y < 2 || x >= 30 || y >= 30) return kPortraitClear;
    const int dx = x - 16, dy = y - 14;
    const bool head = dx * dx * 100 / 49 + dy * dy * 100 / 81 <= 100;  // 7 wide, 9 high
    const bool shoulders = y >= 23 && std::abs(dx) <= 12 - (30 - y) / 2;
    const bool head_edge = !head && dx * dx * 100 / 64 + dy * dy * 100 / 100 <= 100;
    const bool shoulder_edge = !shoulders && y >= 22 && std::abs(dx) <= 13 - (30 - y) / 2;
    bool hair = false;
    switch (style) {
    case 0: hair = head && dy <= -4; break;                                    // short
    case 1: hair = (head && dy <= -3) || (dy <= -6 && dy >= -12 && std::abs(dx) <= 7 && (dx + 40) % 3 == 0); break;
    case 2: hair = (head && dy <= -4) || (std::abs(dx) >= 5 && std::abs(dx) <= 8 && dy >= -6 && dy <= 7); break;
    default: hair = (head && dy <= -3) || (dy == -3 && dx >= -8 && dx <= 10); break;  // a cap with its peak
    }
    if (hair) return kPortraitHair;
    if (head) {
        if ((dx == -3 || dx == 3) && dy == 0) return kPortraitOutline;
        if ((dx == -3 || dx == 3) && dy == -1) return kPortraitEye;
        if (dy == 4 && std::abs(dx) <= 2) return kPortraitMouth;
        return dx >= 4 ? kPortraitSkinShade : kPortraitSkin;
    }
    if (shoulders) return dx >= 6 ? kPortraitShirtShade : kPortraitShirt;
    if (head_edge || shoulder_edge) return kPortraitOutline;
    return kPortraitBack;
}

// The handicap bar's cell: a block of 9 x 8 in colour 15 with an edge of 1
// (the bar's cells stand 12 pixels apart).
int bar_pixel(int x, int y) {
    if (x < 1 || x > 10 || y < 3 || y > 12) return 0;
    return x == 1 || x == 10 || y == 3 || y == 12 ? 1 : 15;
}

}  // namespace

// The patterns: their first 32 KB the page the image list puts at (832, 256),
// with each cell's portrait at its image's cells (image n: cells n, n + 1
// and, a row below, n + 16, n + 17) and the handicap bar's cell; the rest
// of the file empty.
static std::vector<uint8_t> versus_pattern_page() {
    std::vector<uint8_t> b(kPatternBytes, 0);
    for (int cell = 0; cell < 12; ++cell) {
        const int image = kPortraitImage[cell];
        const int ox = (image % 16) * 16, oy = (image / 16) * 16;
        const int style = kPortraitLooks[kGridCharacterOfCell[cell]].hair_style;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) pixel(b, ox + x, oy + y, portrait_pixel(style, x, y));
    }
    const int bx = (kHandicapBarCode % 16) * 16, by = (kHandicapBarCode / 16) * 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixel(b, bx + x, by + y, bar_pixel(x, y));
    return b;
}

std::vector<DiscFile> versus_files() {
    std::vector<DiscFile> files;
    DiscFile screen = tagged("G_VSSCR.DAT", kScreenDataBytes);
    fill_colours(screen.bytes, kTagBytes, kScreenDataBytes, 20);
    files.push_back(std::move(screen));
    files.push_back(DiscFile{disc_path_of("G_SEL_VS.PAT"), versus_pattern_page()});
    return files;
}

}  // namespace galvo::writer
