// PELLAM's art: our own numbered tiles and sprites, palettes and port images.
#include "games/pellam/data/art.h"

namespace pellam {
namespace {

// Hex digits of 3 x 5 pixels, one row a byte (bit 2 = left pixel).
constexpr uint8_t kHexFont[16][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {7, 5, 7, 5, 5}, {6, 5, 6, 5, 6},
    {7, 4, 4, 4, 7}, {6, 5, 5, 5, 6}, {7, 4, 6, 4, 7}, {7, 4, 6, 4, 4},
};

// Where the port's images lie in video memory (16-bit units).
constexpr int16_t kPortRects[kPortImages][4] = {
    {448, 0, 128, 256}, {512, 256, 32, 48}, {576, 256, 64, 240}, {576, 0, 2, 8},   {578, 0, 2, 8},
    {640, 0, 64, 128},  {704, 0, 56, 80},   {768, 0, 20, 12},    {768, 12, 20, 12}, {768, 24, 20, 12},
    {768, 36, 20, 12},  {768, 48, 26, 16},  {640, 128, 64, 128},
};
constexpr int kPortUnits = 128 * 256 + 32 * 48 + 64 * 240 + 2 * 8 * 2 + 64 * 128 + 56 * 80 + 4 * 20 * 12 +
                           26 * 16 + 64 * 128;

GameArt g_art;
uint16_t g_port_pixels[kPortUnits];
bool g_built = false;

void put(uint16_t* page, int x, int y, uint8_t c) {
    uint16_t& unit = page[y * kPageUnits + x / 4];
    const int shift = (x % 4) * 4;
    unit = static_cast<uint16_t>((unit & ~(0xF << shift)) | (c & 0xF) << shift);
}

void digit(uint16_t* page, int x, int y, int value, uint8_t c) {
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (kHexFont[value][row] & (4 >> col)) put(page, x + col, y + row, c);
}

// A tile: its code as two hex digits in colour 1, a bar of colour 2 in the
// bottom row one pixel per colour bit value (1 to 4 pixels), and a right-hand
// edge of colour 3 that shows which way round it is.
void build_tile(int tile) {
    if (tile == 0x10) return;  // the blank tile stays empty
    int u = 0, v = 0;
    tile_origin(tile, &u, &v);
    const int code = tile & 0xFF, bank = tile >> 8;
    digit(g_art.tiles, u, v + 1, code >> 4, 1);
    digit(g_art.tiles, u + 4, v + 1, code & 0xF, 1);
    for (int i = 0; i <= bank; ++i) put(g_art.tiles, u + i, v + 7, 2);
    for (int y = 0; y < 7; ++y) put(g_art.tiles, u + 7, v + y, 3);
}

// A sprite: page x 256 + code as three hex digits in colour 1, a top row of
// colour 2, a left column of colour 3, a 3 x 3 block of colour 4 in the
// top-left corner and a bottom row of colour 5.
void build_sprite(int page, int code) {
    uint16_t* p = g_art.sprites[page];
    int u = 0, v = 0;
    sprite_origin(code, &u, &v);
    const int n = page * 256 + code;
    for (int i = 0; i < 16; ++i) {
        put(p, u + i, v, 2);
        put(p, u, v + i, 3);
        put(p, u + i, v + 15, 5);
    }
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) put(p, u + x, v + y, 4);
    digit(p, u + 2, v + 6, n >> 8, 1);
    digit(p, u + 6, v + 6, (n >> 4) & 0xF, 1);
    digit(p, u + 10, v + 6, n & 0xF, 1);
}

uint16_t rgb15(int r, int g, int b) { return static_cast<uint16_t>(r | g << 5 | b << 10); }

void build_colours() {
    g_art.colour_table[0] = 0;  // colour 0 of every palette: nothing drawn
    for (int i = 1; i < kColourTableEntries; ++i)
        g_art.colour_table[i] = rgb15(8 + (i * 7) % 24, 8 + (i * 13) % 24, 8 + (i * 19) % 24);
    g_art.colour_table[16] = 0;  // the sprites' colour 0
    // Tile palette p: colour 0 clear, colours 1..3 from the first 16 entries.
    for (int p = 0; p < 64; ++p) {
        g_art.tile_lookup[4 * p] = 0;
        for (int k = 1; k < 4; ++k) g_art.tile_lookup[4 * p + k] = static_cast<uint8_t>(1 + (p + 5 * (k - 1)) % 15);
    }
    // Sprite palette c: entry 16 + Ls; colour 0 clear, colours 1..7 above 16.
    for (int c = 0; c < 32; ++c) {
        g_art.sprite_lookup[8 * c] = 0;
        for (int j = 1; j < 8; ++j) g_art.sprite_lookup[8 * c + j] = static_cast<uint8_t>(1 + (c + 5 * j) % 47);
    }
    for (int r = 0; r < kPortPalettes; ++r) {
        g_art.port_palettes[r][0] = 0;
        for (int k = 1; k < 16; ++k)
            g_art.port_palettes[r][k] = rgb15(10 + (r * 5 + k * 3) % 22, 10 + (r * 11 + k * 7) % 22, 10 + (r * 3 + k) % 22);
    }
}

// A port image: a frame of colour 1 and a hatch of colour 2 + index mod 13.
void build_port_images() {
    uint16_t* at = g_port_pixels;
    for (int i = 0; i < kPortImages; ++i) {
        PortImage& img = g_art.port_images[i];
        img = {kPortRects[i][0], kPortRects[i][1], kPortRects[i][2], kPortRects[i][3], at};
        const int w = img.w * 4, h = img.h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                const uint8_t c = edge ? 1 : ((x / 4 + y / 4) % 2 ? static_cast<uint8_t>(2 + i % 13) : 0);
                uint16_t& unit = at[y * img.w + x / 4];
                unit = static_cast<uint16_t>(unit | c << ((x % 4) * 4));
            }
        at += img.w * img.h;
    }
}

}  // namespace

void tile_origin(int tile, int* u, int* v) {
    const int code = tile & 0xFF;
    *u = (code % 16) * 8 + ((tile & 0x100) ? 128 : 0);
    *v = (code / 16) * 8 + ((tile & 0x200) ? 128 : 0);
}

void sprite_origin(int code, int* u, int* v) {
    *u = 16 * (code % 8) + ((code & 0x40) ? 128 : 0);
    *v = 16 * ((code / 8) % 8) + ((code & 0x80) ? 128 : 0);
}

uint8_t page_texel(const uint16_t* page, int x, int y) {
    return static_cast<uint8_t>((page[y * kPageUnits + x / 4] >> ((x % 4) * 4)) & 0xF);
}

const GameArt& game_art() {
    if (!g_built) {
        for (int t = 0; t < kTiles; ++t) build_tile(t);
        for (int page = 0; page < kSpritePages; ++page)
            for (int code = 0; code < 256; ++code) build_sprite(page, code);
        build_colours();
        build_port_images();
        g_built = true;
    }
    return g_art;
}

}  // namespace pellam
