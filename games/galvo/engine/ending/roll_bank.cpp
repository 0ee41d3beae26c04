// The roll call's pictures (roll_bank.h): a caption piece a plate with its
// piece's notch, a backdrop a framed panel (the fixed one wider, the
// character's two in stripes or in squares), a portrait a face in a frame.
#include "games/galvo/engine/ending/roll_bank.h"

#include <cstdlib>

#include "games/galvo/engine/battle/screen/screen_bank.h"
#include "games/galvo/engine/drawers/tile_cut.h"

namespace galvo {

namespace {

constexpr uint8_t kRollTileBank = 2;
constexpr uint8_t kPages[3] = {16 | 7, 16 | 8, 16 | 9};

struct Shape {
    int cols, rows;
};

Shape shape_of(int image) {
    if (image < kRollFixedBackdrop) return {2, 1};
    if (image < kRollBackdropImages) return {8, 4};
    if (image < kRollPortraitImages) return {6, (image - kRollBackdropImages) % 2 == 0 ? 4 : 2};
    return {4, 4};
}

int sq(int v) { return v * v; }

// Colour 0 (clear) to 15 of pixel (x, y) of image `i`'s picture, w x h.
int shape_pixel(int i, int x, int y, int w, int h) {
    const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
    if (i < kRollFixedBackdrop) {  // a caption piece: a plate, its piece's notch
        const int piece = (i - kRollCaptionImages) % 3;
        if (std::abs(y - h / 2) > 6) return 0;
        if (y < h / 2 - 3 && x >= 6 + 8 * piece && x < 12 + 8 * piece) return 0;
        return edge || std::abs(y - h / 2) == 6 ? 15 : 12;
    }
    if (i < kRollBackdropImages) return edge ? 15 : ((x / 16 + y / 16) & 1) ? 9 : 10;
    if (i < kRollPortraitImages) {
        if (edge) return 15;
        return ((i - kRollBackdropImages) & 1) ? (((x + y) / 8) & 1 ? 11 : 13) : ((y / 8) & 1 ? 11 : 13);
    }
    const int cx = x - w / 2;
    if (edge) return 15;
    if (sq(cx) + sq(y - 26) <= 144) return sq(cx + 5) + sq(y - 23) <= 4 || sq(cx - 5) + sq(y - 23) <= 4 ? 8 : 14;
    if (y >= 42 && std::abs(cx) <= 8 + (y - 42)) return 10;
    return 9;
}

// The number marked in a picture's corner: the caption piece's position, the
// backdrop's character, the portrait's index.
int number_of(int i) {
    if (i < kRollFixedBackdrop) return (i - kRollCaptionImages) / 3;
    if (i < kRollBackdropImages) return 0;
    if (i < kRollPortraitImages) return (i - kRollBackdropImages) / 2;
    return i - kRollPortraitImages;
}

bool g_built = false;
TileBank g_kept;

TileCutter& cutter() {
    // A pair for every tile of every picture: the caption's 36 pieces, the
    // fixed backdrop, the characters' 24 backdrops, the 12 portraits.
    constexpr int kItems = kRollBankImages, kPairs = 36 * 2 + 8 * 4 + 12 * (24 + 12) + 12 * 16;
    alignas(4) static uint8_t block[kItems * (sizeof(TileItem) + 4) + kPairs * 2];
    static uint16_t pages[3][kCutPageWords];
    static TileCutter c(block, sizeof block, kItems, kPages, pages, 3);
    return c;
}

void bank_build() {
    for (int i = kRollCaptionImages; i < kRollBankImages; ++i) {
        if (i >= kRollCaptionImages + 36 && i < kRollFixedBackdrop) continue;
        if (i > kRollFixedBackdrop && i < kRollBackdropImages) continue;
        if (i >= kRollBackdropImages + 24 && i < kRollPortraitImages) continue;
        if (i >= kRollPortraitImages + 12) continue;
        const Shape s = shape_of(i);
        const int w = 16 * s.cols, h = 16 * s.rows;
        // The caption's pieces are centred on their place; the character's
        // second backdrop is the lower strip of its first.
        const bool caption = i < kRollFixedBackdrop;
        const bool strip = i >= kRollBackdropImages && i < kRollPortraitImages && (i - kRollBackdropImages) % 2 == 1;
        cutter().add(i, s.cols, s.rows, int16_t(caption ? w / 2 : 0), int16_t(caption ? h / 2 : strip ? -32 : 0),
                     [&](int x, int y) {
                         const int m = screen_mark_pixel(number_of(i), x, y);
                         return m != 0 ? m : screen_ink_of(shape_pixel(i, x, y, w, h));
                     });
    }
    g_built = true;
}

}  // namespace

const TileBank& roll_bank() {
    static TileBank bank;
    if (!g_built) {
        bank_build();
        bank = cutter().bank();
    }
    return bank;
}

void roll_bank_install() {
    TileBank& slot = tile_banks[kRollTileBank];
    if (slot.items.get() != roll_bank().items.get()) g_kept = slot;
    slot = TileBank{};
    cutter().install_into(slot);
}

void roll_bank_release() {
    TileBank& slot = tile_banks[kRollTileBank];
    if (slot.items.get() != roll_bank().items.get()) return;
    slot = g_kept;
    g_kept = TileBank{};
}

}  // namespace galvo
