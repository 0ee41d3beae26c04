/*
 * Makes the tile graphics in memory and packs data as gzip. A file is built page by page and tile
 * by tile: each tile is first drawn as one byte a texel, then packed two texels to a byte. Tiles
 * that hold font letters come from a map built once; the others show their own page and tile
 * number in a frame, so a tile seen on screen can be traced to its place.
 */
#include "games/tallowmere/data/graphics_files.h"

#include <zlib.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "games/tallowmere/data/text_font.h"

namespace tallowmere {

namespace {

constexpr int kSmallTilePages = 108;
constexpr int kFilePages = 64;
constexpr uint8_t kBackPen = 1, kFramePen = 2, kDigitPen = 15;

// Digits 0-9, 3 x 5, one row a byte (bit 2 = left column).
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// A tile of `size` texels square as 4-bit texels, one byte each.
std::vector<uint8_t> tile_texels(int size, int page, int tile) {
    // Everything not drawn over keeps pen 1, so a numbered tile has no texel of pen 0.
    std::vector<uint8_t> t(static_cast<size_t>(size * size), kBackPen);
    const int scale = size / 16;
    for (int i = 0; i < size; ++i) {
        t[static_cast<size_t>(i)] = t[static_cast<size_t>((size - 1) * size + i)] = kFramePen;
        t[static_cast<size_t>(i * size)] = t[static_cast<size_t>(i * size + size - 1)] = kFramePen;
    }
    // Draws the last three decimal digits with leading zeros, so page 7 reads 007. The digits take
    // columns 2-4, 6-8 and 10-12 of a 16-wide grid, and `scale` doubles each texel in a 32 x 32
    // tile.
    auto number = [&](int value, int top) {
        const int digits[3] = {value / 100 % 10, value / 10 % 10, value % 10};
        for (int d = 0; d < 3; ++d)
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 3; ++x) {
                    if ((kDigits[digits[d]][y] >> (2 - x) & 1) == 0) continue;
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx) {
                            const int px = (2 + d * 4 + x) * scale + sx, py = (top + y) * scale + sy;
                            t[static_cast<size_t>(py * size + px)] = kDigitPen;
                        }
                }
    };
    number(page, 2);
    number(tile, 9);
    return t;
}

// The 16 x 16 tiles that hold the text layer's font: by page and tile, the
// tile's texels, clear but for the letters in the left halves of its top and
// bottom 8 rows.
const std::map<std::pair<int, int>, std::vector<uint8_t>>& font_tiles() {
    // Built on the first call and kept, so the iterators append_tile compares all belong to the
    // same map.
    static const std::map<std::pair<int, int>, std::vector<uint8_t>> tiles = [] {
        std::map<std::pair<int, int>, std::vector<uint8_t>> t;
        for (const auto& [number, cell] : text_font_cells()) {
            const FontCellPlace at = font_cell_place(number);
            std::vector<uint8_t>& texels = t[{at.page, at.tile}];
            // Several cells can share a tile; only the first to reach it may fill it, or the later
            // ones would wipe the letters already there.
            if (texels.empty()) texels.assign(256, kFontClear);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) texels[size_t((8 * at.half + y) * 16 + x)] = cell[size_t(8 * y + x)];
        }
        return t;
    }();
    return tiles;
}

// Appends a tile's rows, two texels a byte (the left texel in the low nibble).
void append_tile(std::vector<uint8_t>& out, int size, int page, int tile) {
    // Only 16 x 16 tiles are looked up; a 32 x 32 tile takes the end iterator and is always drawn
    // with its numbers.
    const auto font = size == 16 ? font_tiles().find({page, tile}) : font_tiles().end();
    const std::vector<uint8_t> t = font != font_tiles().end() ? font->second : tile_texels(size, page, tile);
    for (size_t i = 0; i < t.size(); i += 2) out.push_back(static_cast<uint8_t>(t[i] | t[i + 1] << 4));
}

}  // namespace

std::vector<uint8_t> graphics_file_tiles(int file) {
    std::vector<uint8_t> out;
    out.reserve(kGraphicsFileBytes);
    for (int page = file * kFilePages; page < (file + 1) * kFilePages; ++page) {
        // The tile size can change within a file: file 1 covers pages 64-127 and turns to large
        // tiles at 108. A page is 32768 bytes either way, 256 * 128 or 64 * 512, so page offsets
        // stay regular.
        const bool big = page >= kSmallTilePages;
        const int tiles = big ? 64 : 256;
        for (int tile = 0; tile < tiles; ++tile) append_tile(out, big ? 32 : 16, page, tile);
    }
    return out;
}

std::vector<uint8_t> gzip_member(const std::vector<uint8_t>& data) {
    z_stream s{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&s, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflate could not start");
    // deflate is called just once, so the buffer must hold the whole result from the start; it is
    // cut to the real length afterwards.
    std::vector<uint8_t> out(deflateBound(&s, static_cast<uLong>(data.size())) + 64);
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    const int r = deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    // Frees zlib's state before the result is tested, so the throw below does not leak it.
    deflateEnd(&s);
    if (r != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
    return out;
}

}  // namespace tallowmere
