// The module's own art and sound bank hold together: every tile and
// sprite tells itself apart from every other (they show their numbers), the
// blank tile is empty, palettes keep colour 0 clear; the bank's header, tone
// records and sample table are in the platform layer's bank format and agree
// with the module's sample offsets, and every sample ends on an end flag.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "games/pellam/data/art.h"
#include "games/pellam/data/sound_bank.h"
#include "games/pellam/data/sound_tables.h"

namespace {

using namespace pellam;

// Builds the tile's 64 texels row by row as one string, texel value v as the character '0' + v (3
// gives '3'), so comparing two strings compares two pictures.
std::string tile_pixels(int tile) {
    const GameArt& art = game_art();
    int u = 0, v = 0;
    tile_origin(tile, &u, &v);
    std::string s;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) s += static_cast<char>('0' + page_texel(art.tiles, u + x, v + y));
    return s;
}

// Pixel (x, y) lands at index y * 16 + x of the 256 characters; the mirror check below relies on
// this order.
std::string sprite_pixels(int page, int code) {
    const GameArt& art = game_art();
    int u = 0, v = 0;
    sprite_origin(code, &u, &v);
    std::string s;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) s += static_cast<char>('0' + page_texel(art.sprites[page], u + x, v + y));
    return s;
}

TEST(Art, EveryTileAndSpriteIsItsOwn) {
    // A set drops repeats, so two tiles with the same picture would leave its size short of
    // kTiles.
    std::set<std::string> tiles;
    for (int t = 0; t < kTiles; ++t) tiles.insert(tile_pixels(t));
    EXPECT_EQ(tiles.size(), static_cast<size_t>(kTiles));
    EXPECT_EQ(tile_pixels(0x10), std::string(64, '0')) << "the blank tile";
    std::set<std::string> sprites;
    for (int page = 0; page < kSpritePages; ++page)
        for (int code = 0; code < 256; ++code) {
            const std::string p = sprite_pixels(page, code);
            sprites.insert(p);
            // Each row is reversed (x takes 15 - x). A left-right symmetrical sprite would equal
            // its mirror, and a wrong flip on screen could not be seen.
            std::string mirrored = p;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) mirrored[y * 16 + x] = p[y * 16 + 15 - x];
            EXPECT_NE(mirrored, p) << "sprite " << page * 256 + code << " shows which way round it is";
        }
    // All pages share one set, so a picture repeated on another page fails as well.
    EXPECT_EQ(sprites.size(), 512u);
}

TEST(Art, PalettesKeepColourZeroClear) {
    const GameArt& art = game_art();
    EXPECT_EQ(art.colour_table[0], 0);
    for (int p = 0; p < 64; ++p) {
        // Colours take two steps: the lookup entry gives an index into colour_table. Palette 5,
        // entry 2 reads tile_lookup[22].
        EXPECT_EQ(art.colour_table[art.tile_lookup[4 * p]], 0) << "tile palette " << p;
        for (int k = 1; k < 4; ++k) EXPECT_NE(art.colour_table[art.tile_lookup[4 * p + k]], 0);
    }
    for (int c = 0; c < 32; ++c) {
        // Sprite palettes have eight entries, and their lookup values count from colour 16: a
        // value of 3 means colour_table[19].
        EXPECT_EQ(art.colour_table[16 + art.sprite_lookup[8 * c]], 0) << "sprite palette " << c;
        for (int j = 1; j < 8; ++j) EXPECT_NE(art.colour_table[16 + art.sprite_lookup[8 * c + j]], 0);
        for (int j = 0; j < 8; ++j) EXPECT_LT(16 + art.sprite_lookup[8 * c + j], kColourTableEntries);
    }
    for (const PortImage& img : art.port_images) EXPECT_NE(img.pixels, nullptr);
}

// Reads low byte first: 0x34, 0x12 gives 0x1234.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

TEST(SoundBank, HeaderTonesAndSamplesAgreeWithTheModulesTables) {
    const uint8_t* bank = sound_bank_image();
    EXPECT_EQ(std::memcmp(bank, "pBAV", 4), 0);
    EXPECT_EQ(u16(bank + 4), 7);
    EXPECT_EQ(u16(bank + 18), 1) << "one program";
    EXPECT_EQ(u16(bank + 22), kBankSamples);
    EXPECT_EQ(bank[24], 127) << "master volume";
    for (int t = 0; t < kBankTones; ++t) {
        const uint8_t* tone = bank + kBankToneTable + t * kBankToneBytes;
        EXPECT_EQ(u16(tone + 20), 0) << "tone " << t << " of program 0";
        EXPECT_EQ(u16(tone + 22), t + 1) << "tone " << t << " plays sample t + 1";
        EXPECT_EQ(tone[2], 127);
    }
    const GameSoundTables& tables = sound_tables();
    // The sample table follows one program's full block of kBankTonesPerProgram records, even if
    // fewer are used.
    const uint8_t* table = bank + kBankToneTable + kBankTonesPerProgram * kBankToneBytes;
    const uint8_t* body = bank + sound_bank_body_offset();
    uint32_t at = 0;
    for (int n = 0; n < kBankSamples; ++n) {
        EXPECT_EQ(static_cast<int32_t>(at), tables.sample_offsets[n]) << "sample " << n + 1;
        // Sizes are stored in units of 8 bytes and entry 0 is skipped: sample 1 is entry 1, and a
        // stored 5 means 40 bytes.
        const uint32_t size = 8u * u16(table + 2 * (n + 1));
        // Stops the test here because a size below 16 would wrap the unsigned subtraction that
        // finds the last block.
        ASSERT_GT(size, 16u);
        // Its last whole ADPCM block carries the end flag, no earlier one does.
        const uint32_t last = (size / 16 - 1) * 16;
        // The flags are a block's second byte. For 40 bytes, last is 16: two whole blocks, and the
        // 8 bytes left over are not looked at.
        EXPECT_EQ(body[at + last + 1] & 1, 1) << "sample " << n + 1;
        for (uint32_t b = 0; b < last; b += 16) ASSERT_EQ(body[at + b + 1] & 1, 0) << "sample " << n + 1;
        // Samples lie back to back, so the running sum is the next offset.
        at += size;
    }
    // The samples must fill the body exactly, with no bytes left behind them.
    EXPECT_EQ(sound_bank_body_offset() + at, sound_bank_size());
}

}  // namespace
