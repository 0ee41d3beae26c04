// The SLD block decoder on hand-made blocks (each form of item, references
// that overlap what they write, a block ending inside a group or inside a
// reference, damaged blocks), and our encoder's blocks against the plain
// decoder written from the format's rules.
#include <gtest/gtest.h>

#include <numeric>

#include "games/mira2/data/writer/sld_encoder.h"
#include "games/mira2/framework/loaders/sld.h"
#include "games/mira2/tests/loaders/loader_fixture.h"

namespace {

using loaders_test::Bytes;

// Unpacks with guard bytes after the block and after the input.
struct Unpacked {
    bool ok;
    size_t used;
    Bytes out;
    bool guards_kept;
};

Unpacked unpack(const Bytes& in) {
    Bytes source = in;
    source.resize(in.size() + 16, 0x5A);  // past end: never read
    Bytes out(128 + 16, 0xA5);
    const uint8_t* end = mira2::sld_unpack(source.data(), source.data() + in.size(), out.data());
    bool kept = true;
    for (size_t i = 128; i < out.size(); ++i) kept = kept && out[i] == 0xA5;
    out.resize(128);
    return {end != nullptr, end ? size_t(end - source.data()) : 0, out, kept};
}

Bytes repeat(const Bytes& part, size_t times) {
    Bytes b;
    for (size_t i = 0; i < times; ++i) b.insert(b.end(), part.begin(), part.end());
    return b;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

TEST(SldBlock, UnpacksEachFormOfItem) {
    // A literal 7 then a run of 127 more (0x40 | 63: 65 bytes, then 62 bytes).
    const Bytes runs = {0x60, 0x07, 0x7F, 0x7C};
    // "ab" then a short reference, distance 2 length 9 (0x80 | 0 << 3 | 7),
    // repeated: overlapping copies of the two bytes before.
    Bytes ab_expected;
    for (int i = 0; i < 128; ++i) ab_expected.push_back(i % 2 ? 'b' : 'a');
    // A long reference: 16 literals, then distance 16 length 112 (f = 8,
    // g = 0 << 7 | 112): the 16 bytes repeat, overlapping from byte 32 on.
    Bytes sixteen(16);
    std::iota(sixteen.begin(), sixteen.end(), uint8_t{1});
    const Bytes long_ref = concat({{0x00}, Bytes(sixteen.begin(), sixteen.begin() + 8), {0x00},
                                   Bytes(sixteen.begin() + 8, sixteen.end()), {0x80, 0x08, 0x70}});
    // An odd distance through g's top bit: 3 literals, then f = 1, g = 0x80 |
    // 125: distance 3.
    const Bytes odd = {0x10, 'x', 'y', 'z', 0x01, 0xFD};
    struct Case {
        const char* what;
        Bytes in;
        Bytes expected;
        size_t used;
    } cases[] = {
        {"runs of the byte before", runs, Bytes(128, 7), 4},
        {"short references overlapping their output",
         concat({{0x3F, 'a', 'b', 0x87, 0x87, 0x87, 0x87, 0x87, 0x87}, repeat({0xFF, 0x87, 0x87, 0x87, 0x87, 0x87, 0x87, 0x87, 0x87}, 2)}),
         ab_expected, 9 + 9},
        {"a long reference overlapping its output", long_ref, repeat(sixteen, 8), long_ref.size()},
        {"a long reference's distance takes g's top bit", odd, [] {
             Bytes e;
             for (int i = 0; i < 128; ++i) e.push_back(static_cast<uint8_t>("xyz"[i % 3]));
             return e;
         }(), odd.size()},
        // 128 literals in 16 groups: the block ends after the last literal,
        // leaving the byte after it for the next block.
        {"literals only", concat({repeat(concat({{0x00}, Bytes(8, 0x33)}), 16), {0xEE}}), Bytes(128, 0x33), 144},
        // A literal and two runs make 120 bytes, five literals end the group;
        // the block ends at the third item of the next group.
        {"a block ending inside a group",
         concat({{0x60, 0x01, 0x7F, 0x74}, Bytes(5, 0x02), {0x00, 0x02, 0x02, 0x09, 0xEE, 0xEE}}), [] {
             Bytes e(120, 0x01);
             e.resize(127, 0x02);
             e.push_back(0x09);
             return e;
         }(), 4 + 5 + 4},
        // A run that would go past byte 128 ends the block there.
        {"a reference past byte 128 ends the block", {0x60, 0x04, 0x7F, 0x7F, 0xEE}, Bytes(128, 4), 4},
        {"a reference of length 0 copies nothing", concat({{0x40, 0x05, 0x00, 0x00}, Bytes(6, 0x06), {0xC0, 0x7F, 0x7F}}),
         concat({{0x05}, Bytes(127, 0x06)}), 4 + 6 + 3},
    };
    for (const Case& c : cases) {
        const Unpacked u = unpack(c.in);
        ASSERT_TRUE(u.ok) << c.what;
        EXPECT_EQ(u.out, c.expected) << c.what;
        EXPECT_EQ(u.used, c.used) << c.what;
        EXPECT_TRUE(u.guards_kept) << c.what;
        Bytes reference;
        size_t used = 0;
        ASSERT_TRUE(loaders_test::reference_unpack(c.in, 0, reference, &used)) << c.what;
        EXPECT_EQ(reference, c.expected) << c.what << " (the reference decoder)";
    }
}

TEST(SldBlock, RefusesDamagedBlocks) {
    struct Case {
        const char* what;
        Bytes in;
    } cases[] = {
        {"empty", {}},
        {"ends before the block is whole", {0x00, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"ends after a control byte", {0x00}},
        {"ends inside a long reference", {0x00, 1, 2, 3, 4, 5, 6, 7, 8, 0x80, 0x00}},
        {"a run with nothing before it", {0x80, 0x7F}},
        {"a short reference before the block's start", {0x40, 'a', 0x88}},  // distance 3 after 1 byte
        {"a long reference before the block's start", {0x20, 'a', 'b', 0x10, 0x05}},  // distance 32
        {"a long reference of distance 0", {0x40, 'a', 0x00, 0x05}},
    };
    for (const Case& c : cases) {
        const Unpacked u = unpack(c.in);
        EXPECT_FALSE(u.ok) << c.what;
        EXPECT_TRUE(u.guards_kept) << c.what;
        Bytes reference;
        size_t used = 0;
        EXPECT_FALSE(loaders_test::reference_unpack(c.in, 0, reference, &used)) << c.what << " (the reference decoder)";
    }
}

// Tiles of several kinds: flat, stripes, our stage and sprite tiles, noise.
std::vector<Bytes> sample_tiles() {
    std::vector<Bytes> tiles = {Bytes(128, 0), Bytes(128, 0xFF)};
    Bytes stripes(128), noise(128), steps(128);
    uint32_t r = 12345;
    for (size_t i = 0; i < 128; ++i) {
        stripes[i] = (i / 8) % 2 ? 0x11 : 0xE0;
        r = r * 1103515245u + 12345u;
        noise[i] = static_cast<uint8_t>(r >> 16);
        steps[i] = static_cast<uint8_t>(i / 3);
    }
    tiles.insert(tiles.end(), {stripes, noise, steps});
    for (int k = 0; k < 20; ++k) tiles.push_back(mira2::writer::small_tile(1, k % 3, k));
    for (int t = 1; t < 10; ++t) tiles.push_back(mira2::writer::sprite_tile(t % 3, t));
    return tiles;
}

TEST(SldEncoder, BlocksUnpackToTheirTilesBackToBack) {
    Bytes stream;
    const std::vector<Bytes> tiles = sample_tiles();
    for (const Bytes& t : tiles) {
        const Bytes block = mira2::writer::sld_encode(t.data());
        stream.insert(stream.end(), block.begin(), block.end());
    }
    size_t at = 0;
    const uint8_t* p = stream.data();
    for (size_t i = 0; i < tiles.size(); ++i) {
        Bytes reference;
        size_t used = 0;
        ASSERT_TRUE(loaders_test::reference_unpack(stream, at, reference, &used)) << "tile " << i;
        EXPECT_EQ(reference, tiles[i]) << "tile " << i;
        uint8_t out[128];
        p = mira2::sld_unpack(p, stream.data() + stream.size(), out);
        ASSERT_NE(p, nullptr) << "tile " << i;
        EXPECT_EQ(Bytes(out, out + 128), tiles[i]) << "tile " << i;
        at += used;
        EXPECT_EQ(size_t(p - stream.data()), at) << "tile " << i;
    }
    EXPECT_EQ(at, stream.size());
    EXPECT_LE(mira2::writer::sld_encode(tiles[0].data()).size(), 8u) << "a flat tile packs into runs";
}

}  // namespace
