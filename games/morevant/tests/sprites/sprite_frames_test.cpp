// The sprite frame builder on frames written into the ROM image: the stage's
// groups and frame lists (a frame pointer of 0 leaving a gap), the four kinds
// of runs (explicit words with skips, offsets from a base, consecutive tiles,
// the fixed offset index), the offset index grown before each element, the
// sizes and mirrored x offsets, frames of two runs; and the bounds: a run of
// no pieces, a frame whose runs never end, a run of skipped elements only.
#include "games/morevant/program/sprites/sprite_frames.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint8_t kBank = 5;
constexpr uint32_t kStage = 0x028D;

// Where a frame of offset q, an offset pair of index x, a group list of
// offset g and a frame list of offset p lie in the bank.
constexpr uint32_t frame_at(uint32_t q) { return 0x826F + q; }
constexpr uint32_t pair_at(uint32_t x) { return 0x8274 + x; }

std::vector<uint16_t> words_at(uint32_t address, int n) {
    std::vector<uint16_t> v;
    for (int i = 0; i < n; ++i) v.push_back(cells::w(address + 2 * static_cast<uint32_t>(i)));
    return v;
}
uint16_t u(int v) { return static_cast<uint16_t>(v); }
// The low byte of a signed offset, as a table byte.
uint8_t lo(int v) { return static_cast<uint8_t>(u(v) & 0xFF); }

class SpriteFramesTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        for (uint32_t a = 0x2000; a < 0x2300; ++a) cells::b(a) = 0xEE;
        // Stage 3: one group (frame list at p = 0x200 of bank 5) of four
        // frames: 0x300, none, 0x400, 0x500.
        cells::b(kStage) = 3;
        rom_word(kBank, 0x8200 + 6, 0x100);
        rom_byte(kBank, 0x821A + 0x100, 1);
        rom_word(kBank, 0x821B + 0x100, 0x200);
        rom_byte(kBank, 0x821D + 0x100, kBank);
        rom_byte(kBank, 0x821A + 0x200, 4);
        rom_words(kBank, 0x821B + 0x200, {0x300, 0, 0x400, 0x500});
        // Frame 0x300: a kind 0 run (t = 0x1000) of two pieces after a
        // skipped word, then a kind 2 run (t = 0x1100) of one 16-pixel piece.
        rom_byte(kBank, frame_at(0x300), 2);
        rom_words(kBank, frame_at(0x300) + 1, {0x1000, 0x01FF, 0x0123, 0x0456, 0x0305});
        rom_byte(kBank, frame_at(0x300) + 11, 1);
        rom_words(kBank, frame_at(0x300) + 12, {0x8000 | 0x1100, 0x1200, 0x0484, 0x0000});
        rom_bytes(kBank, pair_at(0x1004), {lo(-5), 3, 7, lo(-2)});
        rom_bytes(kBank, pair_at(0x1102), {lo(-4), lo(-8)});
        // Frame 0x400: a kind 1 run (t = 0x1200) of three pieces from base
        // 0x100, a byte skipped.
        rom_byte(kBank, frame_at(0x400), 3);
        rom_words(kBank, frame_at(0x400) + 1, {0x4000 | 0x1200, 0x0100});
        rom_bytes(kBank, frame_at(0x400) + 5, {0x05, 0xFF, 0x07, 0x30});
        rom_words(kBank, frame_at(0x400) + 9, {0x0190, 0x0002});
        rom_bytes(kBank, pair_at(0x1202), {1, 2, 0x55, 0x55, 3, 4, 5, 6});
        // Frame 0x500: a kind 3 run: the offset index from 6 whatever t.
        rom_byte(kBank, frame_at(0x500), 1);
        rom_words(kBank, frame_at(0x500) + 1, {0xC000 | 0x2222, 0x3010, 0x0080, 0x0000});
        rom_bytes(kBank, pair_at(8), {10, 20});
    }
};

TEST_F(SpriteFramesTest, TheStagesFramesBecomeScriptsWithTheirPointers) {
    xr_build_sprite_frames();
    // Frame 0x300 at $2300: run 1 (pieces at offset pairs t + 4 and t + 6),
    // its trailer, run 2 (a 16-pixel piece: size bits 3, mirrored x = 4 - 16),
    // its trailer, the final word.
    EXPECT_EQ(words_at(0x2300, 1 + 8 + 1 + 1 + 4 + 1 + 1),
              (std::vector<uint16_t>{2, u(-5), u(5 - 8), 3, 0x0123, 7, u(-7 - 8), u(-2), 0x0456, 0x0305,
                                     1, u(-4), u(4 - 16), u(-8), 0x3200, 0x0484, 0x0000}));
    // Frame 0x400 at $2322: tiles 0x105, 0x107, 0x130 at pairs t + 2, t + 6, t + 8.
    EXPECT_EQ(words_at(0x2322, 1 + 12 + 2),
              (std::vector<uint16_t>{3, 1, u(-1 - 8), 2, 0x0105, 3, u(-3 - 8), 4, 0x0107, 5, u(-5 - 8), 6,
                                     0x0130, 0x0190, 0x0002}));
    // Frame 0x500 at $2340: a 64-pixel piece at the pair of index 8.
    EXPECT_EQ(words_at(0x2340, 1 + 4 + 2), (std::vector<uint16_t>{1, 10, u(-10 - 64), 20, 0x3010, 0x0080, 0}));
    // The pointers: entry 1 is the gap the empty frame left.
    EXPECT_EQ(words_at(0x2000, 4), (std::vector<uint16_t>{0x2300, 0xEEEE, 0x2322, 0x2340}));
    EXPECT_EQ(cells::scratch_w(0x2A), 8);
    EXPECT_EQ(cells::scratch_w(0x2C), 0x34E);
}

TEST_F(SpriteFramesTest, APieceStoresItsSizeBitAndMirroredOffsetBySize) {
    struct Row {
        uint16_t tile, stored;
        int16_t mirrored;  // for x offset -4
    };
    const Row rows[] = {{0x0001, 0x0001, 4 - 8}, {0x1001, 0x3001, 4 - 16}, {0x2001, 0x2001, 4 - 32}, {0x3001, 0x3001, 4 - 64}};
    rom_bytes(kBank, pair_at(0x40), {lo(-4), 9});
    for (const Row& row : rows) {
        cells::set_scratch_w(0x2C, 0x300);
        cells::set_scratch_w(0x30, 5);
        regs(row.tile, 0x40, 0);
        xr_sprite_piece_emit();
        EXPECT_EQ(words_at(0x2300, 4), (std::vector<uint16_t>{u(-4), u(row.mirrored), 9, row.stored})) << row.tile;
        EXPECT_EQ(cells::scratch_w(0x2C), 0x308);
        EXPECT_EQ(cells::scratch_w(0x30), 4);
    }
}

TEST_F(SpriteFramesTest, ARunOfNoPiecesHasNone) {
    rom_byte(kBank, frame_at(0x300), 0);
    rom_words(kBank, frame_at(0x300) + 1, {0x0000, 0x0190, 0x0006});
    xr_build_sprite_frames();
    EXPECT_EQ(words_at(0x2300, 3), (std::vector<uint16_t>{0, 0x0190, 0x0006}));
    EXPECT_EQ(cells::w(0x2000), 0x2300);
    EXPECT_EQ(cells::w(0x2004), 0x2306);  // the next frame right after it
}

TEST_F(SpriteFramesTest, DamagedFramesEndTheBuildInsideTheTableArea) {
    for (uint32_t a = 0x8000; a < 0x8100; ++a) cells::b(a) = 0xC3;
    // Frame 0x300: runs of one piece whose trailers never carry the end flag,
    // to the end of the bank (then the cursor wraps into empty runs).
    for (uint32_t a = frame_at(0x300); a + 6 <= 0x10000; a += 6) {
        rom_byte(kBank, a, 1);
        rom_words(kBank, a + 1, {0x0000, 0x0001});
        rom_byte(kBank, a + 5, 0x01);
    }
    xr_build_sprite_frames();
    EXPECT_GT(cells::scratch_w(0x2C), kSpriteFrameOutputEnd - 16);  // it ran to the end of the area
    EXPECT_LE(cells::scratch_w(0x2C), kSpriteFrameOutputEnd);
    EXPECT_EQ(ram_bytes(0x8000, 0x100), std::vector<uint8_t>(0x100, 0xC3));
    EXPECT_EQ(cells::w(0x2000), 0xEEEE);  // the frame never ended: no pointer
}

TEST_F(SpriteFramesTest, ARunOfSkippedElementsOnlyEndsTheBuild) {
    // Every byte of the window the cursor can reach is a skipped 0xFF but the
    // stage's lists; frame 0x300 a kind 1 run of one piece.
    for (uint8_t bank : {uint8_t{4}, kBank})
        for (uint32_t a = 0x8000; a < 0x10000; ++a) rom_byte(bank, a, 0xFF);
    rom_word(kBank, 0x8200 + 6, 0x100);
    rom_byte(kBank, 0x821A + 0x100, 1);
    rom_word(kBank, 0x821B + 0x100, 0x200);
    rom_byte(kBank, 0x821D + 0x100, kBank);
    rom_byte(kBank, 0x821A + 0x200, 1);
    rom_word(kBank, 0x821B + 0x200, 0x300);
    rom_byte(kBank, frame_at(0x300), 1);
    rom_word(kBank, frame_at(0x300) + 1, 0x4000);
    xr_build_sprite_frames();
    EXPECT_EQ(cells::w(0x2000), 0xEEEE);
    EXPECT_EQ(cells::w(0x2306), 0);  // no piece: the header alone
}

}  // namespace
}  // namespace morevant::test
