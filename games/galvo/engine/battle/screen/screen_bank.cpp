// The screens' objects' tile bank (our own pictures, screen_bank.h): a
// picture by the image's kind, its low four bits marked in its top left
// corner (four squares, one a bit), so that characters and frames differ.
#include "games/galvo/engine/battle/screen/screen_bank.h"

#include <cstdlib>

#include "games/galvo/engine/drawers/tile_cut.h"

namespace galvo {

namespace {

constexpr uint8_t kScreenTileBank = 1;
constexpr uint8_t kPages[2] = {15, 22};

enum Kind : uint8_t { kCount, kPortrait, kPicture, kEnding, kMarker, kFlash, kCursor, kPlate, kArrow, kBanner, kToken };

// The tests rely on their order, each taking what the ones above left. From 0xF00 on, sixteen
// images share a kind: 0xF35 falls in group 3, a flash.
Kind kind_of(int image) {
    if (image < 0x940) return kCount;
    if (image < 0xA00) return kPortrait;
    if (image < 0xE00) return kPicture;
    if (image < 0xF00) return kEnding;
    switch ((image - 0xF00) / 16) {
    case 0: case 1: case 2: return kMarker;
    case 3: return kFlash;
    case 4: return kCursor;
    case 5: case 8: return kPortrait;
    case 6: return kPlate;
    case 7: return kArrow;
    case 10: case 11: return kBanner;
    default: return kToken;
    }
}

int sq(int v) { return v * v; }

// Colour 0 (clear) to 15 of pixel (x, y) of a 32 x `h` picture of `kind`.
int shape_pixel(Kind kind, int x, int y, int h) {
    const int cx = x - 16, cy = y - h / 2;
    switch (kind) {
    case kCount: return std::abs(cx) <= 10 && std::abs(cy) <= 12 ? (std::abs(cx) >= 8 || std::abs(cy) >= 10 ? 15 : 9) : 0;
    case kPortrait: {
        // A head of radius 10 with two small eyes. The eyes' colour 1 comes out as 8, because
        // screen_ink_of lifts 1 to 7 there.
        if (sq(cx) + sq(y - 16) <= 100) return sq(cx + 4) + sq(y - 14) <= 2 || sq(cx - 4) + sq(y - 14) <= 2 ? 1 : 14;
        // Each row is a pixel wider on both sides, from 6 at row 28 until it fills the width at
        // row 38.
        if (y >= 28 && std::abs(cx) <= 6 + (y - 28)) return 10;  // the shoulders
        return 0;
    }
    case kPicture: return x >= 1 && y >= 1 && x < 31 && y < h - 1 ? (x < 3 || y < 3 || x >= 29 || y >= h - 3 ? 15 : 11) : 0;
    case kEnding: return sq(cx) + sq(cy) <= 196 ? (sq(cx) + sq(cy) <= 64 ? 13 : 12) : 0;
    case kMarker: return std::abs(cx) + std::abs(cy) <= 10 ? 13 : 0;
    case kFlash: return std::abs(cx) + std::abs(cy) <= 12 && std::abs(cx) + std::abs(cy) >= 8 ? 15 : 0;
    case kCursor: return std::abs(cx) <= 15 && std::abs(cy) <= 15 && (std::abs(cx) >= 12 || std::abs(cy) >= 12) ? 15 : 0;
    case kPlate: return std::abs(cy) <= 5 ? (std::abs(cy) == 5 ? 15 : 10) : 0;
    // The half width shrinks from 10 in the top row to 0 in the bottom one, so the arrow points
    // down.
    case kArrow: return cy >= -10 && cy <= 10 && std::abs(cx) <= (10 - cy) / 2 ? 14 : 0;
    case kBanner: return std::abs(cy) <= 8 ? (std::abs(cy) >= 7 ? 15 : 12) : 0;
    case kToken: return sq(cx) + sq(cy) <= 100 ? (sq(cx) + sq(cy) <= 36 ? 15 : 9) : 0;
    }
    return 0;
}

bool g_built = false;

// The buffers are static because the cutter works in them for as long as it lives. The block
// leaves room for six tiles a picture, the 2 by 3 of a portrait.
TileCutter& cutter() {
    constexpr int kItems = kScreenBankImages;
    alignas(4) static uint8_t block[kItems * (sizeof(TileItem) + 4) + (kItems - kScreenBankFirst) * 6 * 2];
    static uint16_t pages[2][kCutPageWords];
    static TileCutter c(block, sizeof block, kItems, kPages, pages, 2);
    return c;
}

void bank_build() {
    for (int i = kScreenBankFirst; i < kScreenBankImages; ++i) {
        const Kind kind = kind_of(i);
        const int rows = kind == kPortrait ? 3 : 2, h = 16 * rows;
        cutter().add(i, 2, rows, 16, int16_t(h / 2), [&](int x, int y) {
            // The mark wins over the shape and skips screen_ink_of, so a clear bit's dark 2 is not
            // lifted to 8.
            const int m = screen_mark_pixel(i & 15, x, y);
            return m != 0 ? m : screen_ink_of(shape_pixel(kind, x, y, h));
        });
    }
    // Set last; screen_bank tests it so that the images are added to the cutter only once.
    g_built = true;
}

}  // namespace

int screen_mark_pixel(int n, int x, int y) {
    if (y < 2 || y >= 5 || x < 2 || x >= 18) return 0;
    // Each bit takes four columns, three of square and one of gap, highest bit on the left: 5
    // gives dark, white, dark, white.
    const int bit = (x - 2) / 4, within = (x - 2) % 4;
    if (within == 3) return 0;
    return (n >> (3 - bit) & 1) ? 15 : 2;
}

int screen_ink_of(int c) { return c == 0 ? 0 : c < 8 ? 8 : c; }

const TileBank& screen_bank() {
    static TileBank bank;
    if (!g_built) {
        bank_build();
        bank = cutter().bank();
    }
    return bank;
}

int screen_bank_pages() {
    // Builds the bank if need be, so that the pages are counted after the tiles are cut.
    screen_bank();
    return cutter().pages_used();
}

void screen_bank_install() {
    // The tiles must be cut before the cutter has anything to install.
    screen_bank();
    cutter().install_into(tile_banks[kScreenTileBank]);
}

}  // namespace galvo
