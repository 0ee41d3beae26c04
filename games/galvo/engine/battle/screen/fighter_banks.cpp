// Our own sprite banks (fighter_banks.h). A bank's packed images are
// streams of literal words (a flag word of 0 before every sixteen, then the
// end mark: a flag word 0x8000 and a reference of distance and count 0);
// unpacked, a cell's tile k lies at (16 (k % 16), 16 (k / 16)) of a
// 256-pixel-wide image of 4-bit pixels, low nibble first.
#include "games/galvo/engine/battle/screen/fighter_banks.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "games/galvo/engine/draw/packed_cells.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/palettes/palettes.h"

namespace galvo {

namespace {

constexpr int kImageWords = kPackedImageWords;

template <int Cells, int Words>
struct BankData {
    SpriteCell cells[Cells];
    uint16_t packed[Words];
};

// The body: 4 x 6 tiles, the feet on the fighter's position.
constexpr int kBodyCols = 4, kBodyRows = 6, kBodyRowsUnpacked = 32;
constexpr int kBodyUnpackedWords = kImageWords * kBodyRowsUnpacked;
constexpr int kPackedWords(int unpacked) { return packed_words(unpacked); }
constexpr int kBodyPacked = kPackedWords(kBodyUnpackedWords);
constexpr int kBodyCells = 256;
// The effect: 2 x 2 tiles around the object's position.
constexpr int kBallCols = 2, kBallRows = 2, kBallRowsUnpacked = 16;
constexpr int kBallUnpackedWords = kImageWords * kBallRowsUnpacked;
constexpr int kBallPacked = kPackedWords(kBallUnpackedWords);
constexpr int kEffectCells = 4096;

using BodyBank = BankData<kBodyCells, 2 * kBodyPacked>;
using EffectBank = BankData<kEffectCells, kBallPacked>;
BodyBank g_body;
EffectBank g_effects;
bool g_built = false;

// The figure's colour at (x, y) of its 64 x 96 box: 1 head and hands, 2
// body, 3 arms and legs; 0 clear. Unmirrored it faces left (a fighter facing
// right is drawn mirrored), so the arm goes out to the left.
int figure_pixel(int x, int y, bool arm_out) {
    const int cx = x - 32;
    if (y >= 4 && y < 22 && cx * cx + (y - 13) * (y - 13) <= 64) return 1;
    if (y >= 22 && y < 56 && cx >= -10 && cx < 10) return 2;
    if (arm_out) {
        if (y >= 26 && y < 32 && cx >= -30 && cx < -10) return 3;
        if (y >= 26 && y < 32 && cx >= -34 && cx < -30) return 1;
    } else if (y >= 24 && y < 50 && ((cx >= -16 && cx < -10) || (cx >= 10 && cx < 16))) {
        return 3;
    }
    if (y >= 56 && y < 96 && ((cx >= -10 && cx < -2) || (cx >= 2 && cx < 10))) return 3;
    return 0;
}

int ball_pixel(int x, int y) {
    const int dx = 2 * x - 31, dy = 2 * y - 31;
    const int d = dx * dx + dy * dy;
    return d <= 400 ? 1 : d <= 900 ? 2 : 0;
}

void banks_build() {
    static uint16_t unpacked[kBodyUnpackedWords];
    const uint32_t images = offsetof(BodyBank, packed);
    for (int pose = 0; pose < 2; ++pose) {
        unpacked_fill(unpacked, kBodyUnpackedWords, kBodyCols, kBodyRows,
                      [pose](int x, int y) { return figure_pixel(x, y, pose == 1); });
        packed_cells_pack(unpacked, kBodyUnpackedWords, &g_body.packed[pose * kBodyPacked]);
    }
    for (int i = 0; i < kBodyCells; ++i) {
        const uint32_t at = images + uint32_t(((i >> 4) & 1) * kBodyPacked * 2);
        g_body.cells[i] = packed_cell(at, kBodyCols, kBodyRows, -32, -96, kBodyRowsUnpacked);
    }
    unpacked_fill(unpacked, kBallUnpackedWords, kBallCols, kBallRows, ball_pixel);
    packed_cells_pack(unpacked, kBallUnpackedWords, g_effects.packed);
    const SpriteCell ball = packed_cell(offsetof(EffectBank, packed), kBallCols, kBallRows, -16, -16, kBallRowsUnpacked);
    for (SpriteCell& c : g_effects.cells) c = ball;
    g_built = true;
}

template <class Bank>
void bank_set(SpriteBank& b, const Bank& data) {
    if (b.data) return;
    const uint8_t* base = reinterpret_cast<const uint8_t*>(&data);
    b.data = base;
    b.cells = data.cells;
    b.end = base + sizeof data;
}

// The figures' colours (bit 15 opaque; colour 0 clear), side 0 warm, side 1
// cool, in the rows the fighters' colour load fills: set 6 from colour 16
// and set 7 from colour 0.
constexpr uint16_t rgb(int r, int g, int b) { return uint16_t(0x8000 | b << 10 | g << 5 | r); }
constexpr uint16_t kSideColours[2][4] = {{0, rgb(30, 22, 16), rgb(26, 4, 4), rgb(12, 8, 4)},
                                         {0, rgb(30, 22, 16), rgb(4, 10, 26), rgb(4, 8, 12)}};
constexpr int kSideRow[2] = {6 * kPaletteSetColours + 16, 7 * kPaletteSetColours};

// The source rows follow our colours; the shown ones too when no fade runs
// (a running fade takes them from the source rows itself).
void colours_set() {
    bool changed = false;
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 16; ++i) {
            const uint16_t c = kSideColours[s][i < 4 ? i : 0];
            const int at = kSideRow[s] + i;
            if (source_palettes[at] == c) continue;
            source_palettes[at] = c;
            if (palette_fade_running == 0) working_palettes[at] = c;
            changed = true;
        }
    }
    if (changed) ++palette_dirty_count;
}

}  // namespace

void fighter_banks_install() {
    colours_set();
    if (!g_built) banks_build();
    for (int i = 0; i < kBodyBankSide0; ++i) bank_set(sprite_banks[i], g_effects);
    bank_set(sprite_banks[kBodyBankSide0], g_body);
    bank_set(sprite_banks[kBodyBankSide0 + 1], g_body);
}

}  // namespace galvo
