// The stage sprites' bank (our own pictures, prop_bank.h): each group of the
// stage objects' images (prop_images.h) a picture of its own drawn by a
// pixel rule, a frame's variant (its image's place in the group) changing a
// detail so that the animations show; every other cell the effects' ball.
#include "games/galvo/engine/battle/props/prop_bank.h"

#include <cstddef>
#include <cstdlib>

#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/draw/packed_cells.h"
#include "games/galvo/engine/draw/sprite_banks.h"

namespace galvo {

namespace {

// Every picture fills one 16-row strip of the unpacked image: up to 16
// tiles (2 x 2 or 4 x 4).
constexpr int kStripWords = kPackedImageWords * 16;
constexpr int kPicturePacked = packed_words(kStripWords);
constexpr int kBankCells = 4096;
constexpr int kBall = kPropImages;  // the picture past the groups: the ball

struct StageBank {
    SpriteCell cells[kBankCells];
    uint16_t packed[kPropImages + 1][kPicturePacked];
};
StageBank g_bank;
bool g_built = false;

enum Shape : uint8_t {
    kTargetShape, kTargetPieceShape, kCreatureShape, kCrateShape, kCrateHalfShape, kItemShape, kChunkShape,
    kDigitShape, kLabelShape, kTokenShape, kFigureShape, kCritterShape, kLightShape, kDecorShape, kPostShape,
    kSparkShape, kBubbleShape, kThrowerShape, kBallShape, kBarrelShape, kVaseShape,
};

// The groups: their first image, their shape and whether they stand on their
// position (their feet there) or are centred on it.
struct Group {
    uint16_t first;
    Shape shape;
    bool standing;
};
constexpr Group kGroups[] = {
    {kImgTarget, kTargetShape, false},      {kImgTargetPiece, kTargetPieceShape, false},
    {kImgCreature, kCreatureShape, true},   {kImgCrate, kCrateShape, true},
    {kImgCrateHalf, kCrateHalfShape, true}, {kImgItem, kItemShape, false},
    {kImgItemHalf, kChunkShape, false},     {kImgDebris, kChunkShape, false},
    {kImgDigit, kDigitShape, false},        {kImgLabel, kLabelShape, false},
    {kImgToken, kTokenShape, false},        {kImgChunk, kChunkShape, false},
    {kImgCreaturePiece, kChunkShape, false}, {kImgCratePiece, kChunkShape, false},
    {kImgFigure, kFigureShape, true},       {kImgCritter, kCritterShape, false},
    {kImgLight, kLightShape, false},        {kImgDecor, kDecorShape, true},
    {kImgStatic, kPostShape, true},         {kImgSpark, kSparkShape, false},
    {kImgRising, kBubbleShape, false},      {kImgThrower, kThrowerShape, true},
    {kImgThrower + 2, kBallShape, false},   {kImgDropper, kFigureShape, true},
    {kImgBreakable, kBarrelShape, true},    {kImgGroupDecor, kVaseShape, true},
    {kImgDebris28, kChunkShape, false},
};

bool big(Shape s) { return s == kTargetShape || s == kTargetPieceShape || s == kCrateShape || s == kCrateHalfShape; }

// Our digits on a 5 x 7 grid (bit 4 the leftmost column).
constexpr uint8_t kDigits[10][7] = {{14, 17, 19, 21, 25, 17, 14}, {4, 12, 4, 4, 4, 4, 14},  {14, 17, 1, 2, 4, 8, 31},
                                    {30, 1, 1, 14, 1, 1, 30},     {2, 6, 10, 18, 31, 2, 2},  {31, 16, 30, 1, 1, 17, 14},
                                    {6, 8, 16, 30, 17, 17, 14},   {31, 1, 2, 4, 8, 8, 8},    {14, 17, 17, 14, 17, 17, 14},
                                    {14, 17, 17, 15, 1, 2, 12}};

int sq(int v) { return v * v; }

// The colour (0 clear, 1-15) of pixel (x, y) of a picture of size w x h.
int picture_pixel(Shape shape, int v, int x, int y, int w, int h) {
    const int cx = x - w / 2, cy = y - h / 2, d2 = sq(2 * x - w + 1) + sq(2 * y - h + 1);  // d2: 4 r^2
    switch (shape) {
    case kTargetShape:
    case kTargetPieceShape: {
        if (d2 > sq(60)) return 0;
        // A piece is its quarter of the board.
        if (shape == kTargetPieceShape && ((cx < 0) != ((v / 16) & 1) || (cy < 0) != ((v / 32) & 1))) return 0;
        const int ring = (d2 < sq(12) ? 0 : d2 < sq(28) ? 1 : d2 < sq(44) ? 2 : 3) + (v & 1);
        return ring % 2 == 0 ? 15 : 6 + (v % 16) / 4;
    }
    case kCreatureShape: {
        if (sq(cx) * 4 + sq(y - 18) * 9 <= 4 * 81) return (cx == 4 && y == 16) ? 1 : 9;
        const int leg = (v & 1) ? 3 : -3;
        if (y >= 26 && (std::abs(cx - leg - 6) <= 1 || std::abs(cx + leg + 6) <= 1)) return 4;
        return 0;
    }
    case kCrateShape:
    case kCrateHalfShape: {
        // A half: the left one on even frames, the right one on odd.
        if (shape == kCrateHalfShape && ((v & 1) == 0) == (x >= w / 2)) return 0;
        if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) return 15;
        // A crack for each damage look.
        for (int c = 0; c < (shape == kCrateShape ? v : 0); ++c)
            if (std::abs((x - 8 * c) - (y - 10 * c)) <= 1 && x > 8 * c) return 1;
        return ((y / 12) & 1) ? 8 : 6;
    }
    case kItemShape: return std::abs(cx) + std::abs(cy) <= 6 + 3 * (v & 3) ? (std::abs(cx) + std::abs(cy) <= 3 ? 15 : 12) : 0;
    case kChunkShape: {
        // A small stone, turned by the variant.
        const int a = (v & 1) ? cx + cy : cx, b = (v & 1) ? cx - cy : cy;
        return std::abs(a) <= 6 && std::abs(b) <= 4 ? ((a + b) > 2 ? 12 : 7) : 0;
    }
    case kDigitShape: {
        const int gx = (x - 8) / 2, gy = (y - 9) / 2;
        if (x < 8 || y < 9 || gx >= 5 || gy >= 7) return 0;
        return (kDigits[v % 10][gy] >> (4 - gx) & 1) ? 15 : 0;
    }
    case kLabelShape: return y >= 10 && y < 22 ? ((x + y + 4 * v) % 8 < 4 ? 14 : 10) : 0;
    case kTokenShape: return d2 <= sq(26) ? (d2 <= sq(14 + 4 * (v & 1)) ? 14 : 11) : 0;
    case kFigureShape: {
        if (sq(cx) + sq(y - 6) <= 16) return 13;  // the head
        if (y >= 10 && y < 22 && std::abs(cx) <= 3) return 8;
        if (y >= 12 && y < 14 && std::abs(cx) <= ((v & 1) ? 10 : 6)) return 8;  // arms, out on odd frames
        if (y >= 22 && (std::abs(cx - 2) <= 1 || std::abs(cx + 2) <= 1)) return 5;
        return 0;
    }
    case kCritterShape: {
        if (sq(cx) + sq(cy) * 2 <= 20) return 10;
        const int wing = (v & 1) ? -1 : 1;  // wings up, then down
        return std::abs(cx) > 3 && std::abs(cx) <= 13 && cy == wing * (std::abs(cx) - 3) / 2 ? 12 : 0;
    }
    case kLightShape: return d2 <= sq(22) ? ((v & 1) ? 9 : 15) : d2 <= sq(28) ? 6 : 0;
    case kDecorShape: {
        if (std::abs(cx + 10) <= 1) return 4;  // the pole
        // The flag beside it, waving by the frame.
        const int wave = ((x / 4) + (v & 1)) % 2;
        return cx > -9 && cx <= 10 && y >= 2 + wave && y < 14 + wave ? 3 + (v % 8) : 0;
    }
    case kPostShape: {
        if (std::abs(cx) <= 2 && y >= 10) return 5;
        return y >= 2 && y < 12 && std::abs(cx) <= 10 ? 11 + (v & 3) : 0;
    }
    case kSparkShape: {
        const int a = (v & 1) ? std::abs(cx + cy) : std::abs(cx), b = (v & 1) ? std::abs(cx - cy) : std::abs(cy);
        return (a <= 1 && b <= 12) || (b <= 1 && a <= 12) ? 15 : 0;
    }
    case kBubbleShape: return d2 <= sq(24) && d2 >= sq(18) ? 14 : (d2 <= sq(8) && cx < 0 && cy < 0 ? 15 : 0);
    case kThrowerShape: {
        if (sq(cx) + sq(y - 6) <= 16) return 13;
        if (y >= 10 && y < 22 && std::abs(cx) <= 3) return 8;
        if ((v & 1) ? (y >= 4 && y < 12 && cx == -6 + (y - 4) / 4) : (y >= 12 && y < 14 && cx >= -12 && cx <= 3)) return 8;
        if (y >= 22 && (std::abs(cx - 2) <= 1 || std::abs(cx + 2) <= 1)) return 5;
        return 0;
    }
    case kBallShape: return d2 <= sq(12 + 2 * (v & 1)) ? 12 : 0;
    case kBarrelShape: {
        if (std::abs(cx) > 11 - sq(y - 16) / 64) return 0;
        if (y % 10 < 2) return 2;  // the hoops
        if ((v & 1) && std::abs(cx - (y - 16) / 2) <= 1) return 1;  // broken looks: a split
        return std::abs(cx) % 6 == 0 ? 5 : 7;
    }
    case kVaseShape: {
        if (v >= 3) return (std::abs(cx - 6 * (v - 4)) <= 3 && y >= 24) ? 10 : 0;  // broken: shards on the ground
        const int half = y < 8 ? 4 : y < 14 ? 6 + (y - 8) : 12 - (y - 14) / 3;
        return y < 32 && std::abs(cx) <= half ? (std::abs(cx) == half ? 15 : 10) : 0;
    }
    }
    return 0;
}

// The group an image belongs to, and its place in it.
const Group* group_of(int image, int* variant) {
    const Group* found = nullptr;
    for (const Group& g : kGroups)
        if (image >= g.first && (found == nullptr || g.first >= found->first)) found = &g;
    *variant = found != nullptr ? image - found->first : 0;
    return found;
}

void bank_build() {
    static uint16_t unpacked[kStripWords];
    const uint32_t images = offsetof(StageBank, packed);
    for (int i = 0; i <= kPropImages; ++i) {
        int variant = 0;
        const Group* g = i < kPropImages ? group_of(i, &variant) : nullptr;
        const Shape shape = g != nullptr ? g->shape : kBallShape;
        const int tiles = big(shape) ? 4 : 2, side = 16 * tiles;
        unpacked_fill(unpacked, kStripWords, tiles, tiles, [&](int x, int y) {
            if (g == nullptr) {  // the effects' ball
                const int d = sq(2 * x - 31) + sq(2 * y - 31);
                return d <= 400 ? 1 : d <= 900 ? 2 : 0;
            }
            return picture_pixel(shape, variant, x, y, side, side);
        });
        packed_cells_pack(unpacked, kStripWords, g_bank.packed[i]);
        const bool standing = g != nullptr && g->standing;
        const SpriteCell c = packed_cell(uint32_t(images + sizeof g_bank.packed[0] * size_t(i)), tiles, tiles,
                                         int16_t(-side / 2), int16_t(standing ? -side : -side / 2), 16);
        if (i < kPropImages) {
            g_bank.cells[i] = c;
        } else {
            for (int n = kPropImages; n < kBankCells; ++n) g_bank.cells[n] = c;
        }
    }
    g_built = true;
}

}  // namespace

const SpriteBank& prop_bank() {
    if (!g_built) bank_build();
    static SpriteBank bank;
    const uint8_t* base = reinterpret_cast<const uint8_t*>(&g_bank);
    bank.data = base;
    bank.cells = g_bank.cells;
    bank.end = base + sizeof g_bank;
    return bank;
}

void prop_bank_install() {
    SpriteBank& b = sprite_banks[kStageSpriteBank];
    if (!b.data) b = prop_bank();
}

}  // namespace galvo
