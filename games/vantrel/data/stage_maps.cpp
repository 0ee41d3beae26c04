// The stages' background maps and metatiles, built at compile time into one
// map image: the start part (two start blocks and the fixed block), the
// special boss part, the second boss map and the last part, then the three
// pieces of each stage group and the fixed pieces of every fourth stage.
// Every part is a whole number of 16-row blocks, so that each part's end
// falls on row 8 of a section, where the streamer's section states change.
#include <array>
#include <cstddef>

#include "games/vantrel/data/stage_data.h"

namespace vantrel::data {

namespace {

// 16 metatiles of 4 tiles: the tile byte picks a 16x16 cell of a sheet
// (bits 0-2 column, 3-5 row), the attribute its sheet, flips and palette.
constexpr std::array<uint8_t, 16 * 8> make_metatiles() {
    std::array<uint8_t, 16 * 8> m{};
    for (int t = 0; t < 16; ++t)
        for (int i = 0; i < 4; ++i) {
            m[t * 8 + 2 * i] = static_cast<uint8_t>((t & 7) << 3 | (((t >> 1) + i) & 7));
            m[t * 8 + 2 * i + 1] = static_cast<uint8_t>((t >= 8 ? 0x80 : 0) | (t & 3));
        }
    return m;
}
constexpr auto kTiles = make_metatiles();

enum Part : int {
    kStart,
    kSpecial,
    kBoss2,
    kLast,
    kPieceOne,  // then kPieceTwo, kPieceThree; nine sets
    kParts = kPieceOne + 9 * 3,
};

constexpr int part_blocks(int part) {
    if (part == kStart) return 3;
    if (part < kPieceOne) return 1;
    return (part - kPieceOne) % 3 == 2 ? 4 : 1;
}

constexpr size_t part_bytes(int part) { return static_cast<size_t>(part_blocks(part) * kBlockRows + 1) * kMapRowBytes; }

constexpr size_t part_offset(int part) {
    size_t n = 0;
    for (int p = 0; p < part; ++p) n += part_bytes(p);
    return n;
}

constexpr size_t kImageBytes = part_offset(kParts);

// One map row: a river or a road winding through the ground, by the part and
// the row, with some cells mirrored or flipped.
constexpr void map_row(uint8_t* row, int part, int r) {
    const int bend = (r / 4 + part) % 8;
    const int lane = bend < 4 ? bend : 7 - bend;  // 0-3, back and forth
    for (int c = 0; c < 4; ++c) {
        const int metatile = c == lane ? 8 + (part & 7) : (part * 3 + r + c) & 7;
        uint8_t high = 0;
        if (((r + c + part) & 7) == 0) high |= 0x80;  // mirrored
        if (((r * 3 + c) & 15) == 5) high |= 0x40;    // flipped
        row[2 * c] = static_cast<uint8_t>(metatile);
        row[2 * c + 1] = high;
    }
}

constexpr std::array<uint8_t, kImageBytes> build_image() {
    std::array<uint8_t, kImageBytes> image{};
    for (int p = 0; p < kParts; ++p) {
        uint8_t* at = image.data() + part_offset(p);
        const int rows = part_blocks(p) * kBlockRows;
        for (int r = 0; r < rows; ++r) map_row(at + r * kMapRowBytes, p, r);
        uint8_t* end = at + rows * kMapRowBytes;
        end[0] = 0xFF;
        end[1] = 0xFF;
        end[2] = 0xC0;
    }
    return image;
}

constexpr auto kImage = build_image();

const uint8_t* part(int p) { return kImage.data() + part_offset(p); }

MapPieces pieces(int set) {
    const int p = kPieceOne + 3 * set;
    return MapPieces{part(p), part(p + 1), part(p + 2)};
}

}  // namespace

const uint8_t* const kMetatiles = kTiles.data();
const int kMetatileCount = 16;

const MapPieces kMapTable[8] = {pieces(0), pieces(1), pieces(2), pieces(3),
                                pieces(4), pieces(5), pieces(6), pieces(7)};
const MapPieces kFixedPieces = pieces(8);
const uint8_t* const kStartMap = part(kStart);
const uint8_t* const kSpecialMap = part(kSpecial);
const uint8_t* const kBossMap2 = part(kBoss2);
const uint8_t* const kLastMap = part(kLast);
const uint8_t* const kMapImage = kImage.data();
const int kMapImageSize = static_cast<int>(kImageBytes);
const uint8_t kStagePalettes[8] = {0, 1, 3, 1, 0, 3, 1, 3};

}  // namespace vantrel::data
