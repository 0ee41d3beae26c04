#include "games/mira2/data/writer/disc_files.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <map>

#include "games/mira2/data/writer/glyph_cells.h"
#include "games/mira2/data/writer/sld_encoder.h"
#include "games/mira2/data/writer/sound_files.h"
#include "games/mira2/data/writer/stage_lists_file.h"
#include "games/mira2/framework/screens/title_art.h"
#include "tools/testdisc/le_bytes.h"

namespace mira2::writer {

namespace {

// A picture of 4-bit pixels, `wide` pixels a row, into bytes (the left pixel
// of a pair in the low nibble).
template <typename Pixel>
Bytes pack_pixels(int wide, int high, Pixel pixel) {
    Bytes b(static_cast<size_t>(wide * high / 2), 0);
    for (int y = 0; y < high; ++y)
        for (int x = 0; x < wide; ++x) {
            const uint8_t p = static_cast<uint8_t>(pixel(x, y) & 15);
            b[static_cast<size_t>((y * wide + x) / 2)] |= static_cast<uint8_t>(x % 2 ? p << 4 : p);
        }
    return b;
}

std::string name(const char* format, int a, int b = 0, int c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

}  // namespace

// The title data's tiles, which the opening's maps show behind its story
// pages and captions: a dark field (colours 1-3, the darkest of their
// palettes' ramps) with a soft grain, and over it plane B's tiles, clear but
// for a few specks, so that the texts read over them.
Bytes title_small_tile(int mode, int k) {
    return pack_pixels(16, 16, [&](int x, int y) {
        if (y == 15 && x <= mode + 1) return 0;
        const int grain = (x * 5 + y * 11 + k * 7) % 23;
        return grain == 0 ? 3 : grain < 8 ? 1 : 2;
    });
}
Bytes title_large_tile(int k) {
    return pack_pixels(32, 32, [&](int x, int y) { return (x * 13 + y * 7 + k * 17) % 173 == 0 ? 3 : 0; });
}

// Colour 1 along the top and left edges; a diagonal in 15; the tile's own
// colour (2-14 by k) elsewhere, but for the display mode's mark: mode + 1
// pixels of colour 0 at the bottom left. The stage shifts the colours.
Bytes small_tile(int stage, int mode, int k) {
    if (stage == kTitleDataStage) return title_small_tile(mode, k);
    return pack_pixels(16, 16, [&](int x, int y) {
        if (x == 0 || y == 0) return 1;
        if (x == y) return 15;
        if (y == 15 && x <= mode + 1) return 0;
        return 2 + (k + stage) % 13;
    });
}

// A frame of colour 1, a cross of colour 14, the tile's colour (2-13 by k)
// elsewhere, and the mode's mark along the bottom edge.
Bytes large_tile(int stage, int mode, int k) {
    if (stage == kTitleDataStage) return title_large_tile(k);
    return pack_pixels(32, 32, [&](int x, int y) {
        if (x == 0 || y == 0 || x == 31 || y == 31) return y == 31 && x > 0 && x <= 2 * (mode + 1) ? 0 : 1;
        if (x == 16 || y == 16) return 14;
        return 2 + (k + stage) % 12;
    });
}

// A ring of colour 3 + t % 12 around a transparent middle, with the mode's
// number of dots of colour 15 in the top row.
Bytes sprite_tile(int mode, int t) {
    return pack_pixels(16, 16, [&](int x, int y) {
        if (y == 1 && x >= 2 && x < 2 + 2 * (mode + 1) && x % 2 == 0) return 15;
        const int dx = 2 * x - 15, dy = 2 * y - 15;
        const int r2 = dx * dx + dy * dy;
        return r2 >= 100 && r2 <= 196 ? 3 + t % 12 : 0;
    });
}

// Page p's cell c: our letter of glyph code 1024 p + c (glyph_cells.h); in
// display mode 2, whose texts run down the picture with their next line to
// the left (the console held turned), turned a quarter so that its top faces
// right. Any other cell an outline of colour 1 + p, a dot in the middle of
// colour 4 + c % 12, mode + 1 marks of colour 15 on the bottom row.
Bytes object_cells(int mode) {
    Bytes cells;
    const std::map<int, GlyphCell>& glyphs = glyph_cells();
    for (int page = 0; page < 3; ++page)
        for (int c = 0; c < 1024; ++c) {
            const auto glyph = glyphs.find(1024 * page + c);
            const Bytes cell = pack_pixels(8, 8, [&](int x, int y) {
                if (glyph != glyphs.end())
                    return int(mode == 2 ? glyph->second[size_t(8 * (7 - x) + y)] : glyph->second[size_t(8 * y + x)]);
                if (y == 7 && x >= 1 && x <= mode + 1) return 15;
                if (x == 0 || y == 0 || x == 7 || y == 7) return 1 + page;
                return x >= 3 && x <= 4 && y >= 3 && y <= 4 ? 4 + c % 12 : 0;
            });
            cells.insert(cells.end(), cell.begin(), cell.end());
        }
    return cells;
}

Bytes pcg_file(const std::vector<Bytes>& small, const std::vector<Bytes>& large) {
    Bytes f;
    testdisc::append_le32(f, static_cast<uint32_t>(small.size()));
    for (const Bytes& tile : small) {
        const Bytes block = sld_encode(tile.data());
        f.insert(f.end(), block.begin(), block.end());
    }
    while (f.size() % 4) f.push_back(0);
    testdisc::append_le32(f, static_cast<uint32_t>(4 * large.size()));
    for (const Bytes& tile : large)
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Bytes block = sld_encode(tile.data() + 128 * quarter);
            f.insert(f.end(), block.begin(), block.end());
        }
    return f;
}

Bytes object_data_file(const Bytes& cells, const std::vector<Bytes>& tiles, const std::vector<bool>& packed) {
    constexpr size_t kTable = 98304, kEntries = 9728;
    Bytes f = cells;
    f.resize(kTable + 4 * kEntries, 0);
    for (size_t t = 0; t < tiles.size() && t < kEntries; ++t) {
        if (tiles[t].empty()) continue;
        const uint32_t offset = static_cast<uint32_t>(f.size() - kTable);
        const bool sld = t < packed.size() && packed[t];
        testdisc::put_le32(f, kTable + 4 * t, sld ? offset : ~offset);
        const Bytes body = sld ? sld_encode(tiles[t].data()) : tiles[t];
        f.insert(f.end(), body.begin(), body.end());
    }
    return f;
}

// The title's emblem tiles (title_art.h), in the colours of bank 3's palette
// 4 that run from a dark navy (2) to a light blue (8): the field of navy
// with a few faint specks, and the field with a five-pointed star.
Bytes emblem_tile_pixels(uint16_t tile) {
    return pack_pixels(32, 32, [&](int x, int y) {
        if (tile == kEmblemStarTile) {
            // A point inside the star: its distance from the middle within the
            // radius the star's five points give its direction.
            const double dx = x - 15.5, dy = y - 16.5;
            const double r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx) + 1.5707963;
            const double arm = std::fabs(std::fmod(a * 5.0 / 6.2831853 + 10.0, 1.0) - 0.5) * 2.0;
            const double reach = 4.5 + 6.5 * arm;
            if (r <= reach - 1.5) return 8;
            if (r <= reach) return 6;
        }
        return (x * 7 + y * 13) % 61 == 0 ? 4 : 2;
    });
}

Bytes stage_pcg(int stage, int mode) {
    std::vector<Bytes> small, large;
    for (int k = 0; k < kSmallTiles; ++k) small.push_back(small_tile(stage, mode, k));
    for (int k = 0; k < kLargeTiles; ++k) large.push_back(large_tile(stage, mode, k));
    static_assert(kEmblemStarTile == kLargeTiles && kEmblemFieldTile == kLargeTiles + 1, "after the opening's tiles");
    if (stage == kTitleDataStage)
        for (uint16_t tile : {kEmblemStarTile, kEmblemFieldTile}) large.push_back(emblem_tile_pixels(tile));
    return pcg_file(small, large);
}

namespace {

// The length a stage file's maps are made for: its stage's, or the first
// stage's for a file that is not one of our stages.
int map_pixels(int stage) { return stage_length(stage) != 0 ? stage_length(stage) : stage_length(1); }

}  // namespace

int plane_a_columns(int stage) {
    const int pixels = map_pixels(stage);
    // The first stage's map starts 96 columns into its image (the opening
    // fly-in's part comes first); the screen's width and the streaming's
    // look-ahead beyond the stage's end.
    return (stage == 1 ? 96 : 0) + pixels / 16 + 32;
}

int plane_b_columns(int stage) {
    const int pixels = map_pixels(stage);
    // The first stage's demonstration shows plane B from its opening part, 48
    // columns in; at least 128 columns (4096 pixels) for the plane-B bosses'
    // pictures and stamps.
    const int columns = pixels / 32 + 16;
    return (stage == 1 ? 48 : 0) + (columns < 128 ? 128 : columns);
}

// Columns of 48 cells: tile (column + 3 row) mod 80, palette (column / 8) mod 4.
Bytes plane_a_map(int stage) {
    Bytes f;
    for (int column = 0; column < plane_a_columns(stage); ++column)
        for (int row = 0; row < 48; ++row) {
            testdisc::append_le16(f, static_cast<uint32_t>((column + 3 * row + stage) % kSmallTiles));
            testdisc::append_le16(f, static_cast<uint32_t>((column / 8) % 4));
        }
    return f;
}

// Columns of 24 cells: tile 1 + (column + row) mod 11 (a word of 0 is not
// drawn), palette 4.
Bytes plane_b_map(int stage) {
    Bytes f;
    for (int column = 0; column < plane_b_columns(stage); ++column)
        for (int row = 0; row < 24; ++row) {
            testdisc::append_le16(f, static_cast<uint32_t>(1 + (column + row + stage) % (kLargeTiles - 1)));
            testdisc::append_le16(f, 4);
        }
    return f;
}

// Our stage file holds the stage's lists (stage_lists_file.h).
Bytes stage_info(int stage) { return stage_lists_file(stage_content(stage)); }

Bytes object_data(int mode) {
    std::vector<Bytes> tiles(kSpriteTiles);
    std::vector<bool> packed(kSpriteTiles);
    for (int t = 1; t < kSpriteTiles; ++t) {
        tiles[static_cast<size_t>(t)] = sprite_tile(mode, t);
        packed[static_cast<size_t>(t)] = t % 2 == 1;
    }
    return object_data_file(object_cells(mode), tiles, packed);
}

std::vector<DiscFile> disc_files() {
    std::vector<DiscFile> files;
    for (int stage = 1; stage <= kOurStages; ++stage) {
        for (int mode = 0; mode < 3; ++mode)
            files.push_back({name("STAGE%d/PCG%d_%d.SLD", stage, stage, mode + 1), stage_pcg(stage, mode)});
        files.push_back({name("STAGE%d/S_STAGE%d.BIN", stage, stage), stage_info(stage)});
        files.push_back({name("STAGE%d/SCR2_%d.MAP", stage, stage), plane_a_map(stage)});
        files.push_back({name("STAGE%d/SCR3_%d.MAP", stage, stage), plane_b_map(stage)});
    }
    // The title data: its graphics and the opening's lists (no plane maps).
    for (int mode = 0; mode < 3; ++mode)
        files.push_back({name("STAGE%d/PCG%d_%d.SLD", kTitleDataStage, kTitleDataStage, mode + 1),
                         stage_pcg(kTitleDataStage, mode)});
    files.push_back({name("STAGE%d/S_STAGE%d.BIN", kTitleDataStage, kTitleDataStage), stage_info(kTitleDataStage)});
    for (int mode = 0; mode < 3; ++mode) files.push_back({name("M2OBJ%dUS.DAT", mode + 1), object_data(mode)});
    files.push_back({"BGM.DAT", music_file()});
    files.push_back({"SE.DAT", effect_file()});
    return files;
}

}  // namespace mira2::writer
