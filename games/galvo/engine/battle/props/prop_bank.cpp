// The stage sprites' tile bank (our own pictures, prop_bank.h): each group of
// the stage objects' images (prop_images.h) a picture of its own drawn by a
// pixel rule, a frame's variant (its image's place in the group) changing a
// detail so that the animations show. The pictures are cut into 16 x 16
// tiles (a tile shown twice is kept once, a clear one not at all) on three
// texture pages no stage or screen of a fight loads.
#include "games/galvo/engine/battle/props/prop_bank.h"

#include <cstdlib>
#include <cstring>

#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/drawers/tile_cut.h"
#include "games/galvo/engine/video/vram.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

namespace {

// The pages (ids: x / 64 in the low four bits, bit 4 the lower band).
constexpr uint8_t kPages[3] = {13, 14, 30};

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

// Our colours: the stage's palette row 0 (1-7 its sky, 8-10 its hills, 11-14
// its near shapes and accent, 15 white): the pictures keep to 8-15.
int ink_of(int c) { return c == 0 ? 0 : 8 + (c * 7) / 15; }

TileCutter& cutter() {
    alignas(4) static uint8_t block[kPropImages * (sizeof(TileItem) + 4) + kPropImages * 16 * 2];
    static uint16_t pages[3][kCutPageWords];
    static TileCutter c(block, sizeof block, kPropImages, kPages, pages, 3);
    return c;
}

void bank_build() {
    for (int i = 0; i < kPropImages; ++i) {
        int variant = 0;
        const Group* g = group_of(i, &variant);
        const Shape shape = g != nullptr ? g->shape : kBallShape;
        const int n = big(shape) ? 4 : 2, side = 16 * n;
        cutter().add(i, n, n, int16_t(side / 2), int16_t(g != nullptr && g->standing ? side : side / 2),
                     [&](int x, int y) { return ink_of(picture_pixel(shape, variant, x, y, side, side)); });
    }
    g_built = true;
}

}  // namespace

const TileBank& prop_bank() {
    static TileBank bank;
    if (!g_built) {
        bank_build();
        bank = cutter().bank();
    }
    return bank;
}

int prop_bank_pages() {
    prop_bank();
    return cutter().pages_used();
}

void prop_bank_install() {
    prop_bank();
    cutter().install_into(tile_banks[kStageSpriteBank]);
}

}  // namespace galvo
