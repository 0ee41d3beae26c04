// The video set-up helpers: layer switches through the program's copy of
// `layer_control`, the clears of sprite tables and maps with their layers'
// empty codes, and the palette and priority-mask loads by stage.
#include <gtest/gtest.h>

#include "games/tallowmere/data/palette_sets.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "games/tallowmere/tests/video_fixture.h"

namespace tallowmere {
namespace {

using tallowmere_test::VideoTest;
using VideoSetup = VideoTest;

TEST_F(VideoSetup, LayerSwitchesKeepTheCopyAndTheRegisterTogether) {
    a5_ww(kLayerControlCopy, 0x12F0);
    a5_wl(kSpriteTableDone, image_address(kImageSpriteTable1));
    M68kRegs.D0 = 0x7ABC0008;
    layer_enable();
    EXPECT_EQ(a5_rw(kLayerControlCopy), 0x12F8);
    EXPECT_EQ(M68kIo.layer_control, 0x12F8);
    // The sprite table follows the long the program changed.
    EXPECT_EQ(M68kIo.sprite_table, image_address(kImageSpriteTable1));
    EXPECT_EQ(M68kIo.scroll1_map, image_address(0x28000));
    EXPECT_EQ(M68kIo.scroll2_map, image_address(0x2C000));
    EXPECT_EQ(M68kIo.scroll3_map, image_address(0x30000));
    // Layer 2's line-scroll table: the 2 KB at A5+0x2E800 that the sliding
    // screens fill.
    EXPECT_EQ(M68kIo.scroll2_map_b, image_address(0x8000 + 0x2E800));

    M68kRegs.D0 = 0x7ABC0008;
    layer_disable();
    EXPECT_EQ(a5_rw(kLayerControlCopy), 0x12F0);
    EXPECT_EQ(M68kIo.layer_control, 0x12F0);
    EXPECT_EQ(static_cast<uint32_t>(M68kRegs.D0), 0x7ABCFFF7u);  // left inverted, high word kept
}

TEST_F(VideoSetup, ClearsFillEachAreaUpToTheNext) {
    // Marks just outside every area stay.
    put_word(0x1FFFE, 0x5555);
    put_word(0x34000, 0x6666);
    for (uint32_t t : {0x20000u, 0x24000u, 0x38000u, 0x3C000u}) {
        put_word(t, 0x1234);
        put_word(t + 0x7FE, 0x1234);
        put_word(t + 0x800, 0x4321);
    }
    sprite_tables_clear();
    for (uint32_t t : {0x20000u, 0x24000u, 0x38000u, 0x3C000u}) {
        EXPECT_EQ(word_at(t), 0);
        EXPECT_EQ(word_at(t + 0x7FE), 0);
        EXPECT_EQ(word_at(t + 0x800), 0x4321);
    }
    text_planes_clear();
    scroll2_map_clear();
    scroll3_map_clear();
    struct Area {
        uint32_t first, end;
        uint16_t code;
    };
    for (const Area& a :
         {Area{0x28000, 0x2C000, 0xC020}, Area{0x2C000, 0x30000, 0x4800}, Area{0x30000, 0x34000, 0x1B00}})
        for (uint32_t at = a.first; at < a.end; at += 4) {
            ASSERT_EQ(word_at(at), a.code) << std::hex << at;
            ASSERT_EQ(word_at(at + 2), 0) << std::hex << at;
        }
    EXPECT_EQ(word_at(0x34000), 0x6666);
    EXPECT_EQ(word_at(0x1FFFE), 0x5555);
}

TEST_F(VideoSetup, LongFillWritesTwoLongsPerCount) {
    M68kRegs.A0 = image_address(0x100);
    M68kRegs.D0 = static_cast<int32_t>(0xA1B2C3D4u);
    M68kRegs.D1 = 0x00050002;  // n - 1 = 2: six longs
    long_fill();
    for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(m68k_read_l(image_address(0x100 + 4 * i)), 0xA1B2C3D4u);
    EXPECT_EQ(m68k_read_l(image_address(0x118)), 0u);
    EXPECT_EQ(M68kRegs.A0, image_address(0x118));
    EXPECT_EQ(m68k_low_w(M68kRegs.D1), 0xFFFF);
}

// The bank's 512 words equal set `set` of the bank.
::testing::AssertionResult bank_holds(int bank, int set) {
    const uint16_t* want = palette_set(bank, set);
    for (int i = 0; i < 512; ++i) {
        uint16_t got;
        std::memcpy(&got, image_ptr(kImagePalette + 0x400 * bank + 2 * i), 2);
        if (got != want[i]) return ::testing::AssertionFailure() << "word " << i << " of bank " << bank;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(VideoSetup, StagePalettesUseTheStagesSetAndBankOneTheBase) {
    struct Case {
        uint8_t stage;
        int set;
        uint16_t masks[4];
    };
    const Case cases[] = {
        {0, 1, {0x0000, 0x000F, 0x7FE0, 0x00FF}},
        {9, 10, {0x0000, 0x7F80, 0xFFFF, 0x0000}},
        {15, 16, {0x0000, 0x00FF, 0x6201, 0x7E07}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        a5_wb(kStageNumber, c.stage);
        put_word(kImagePaletteTail, 0x7777);
        palette_load_stage();
        EXPECT_TRUE(bank_holds(0, c.set));
        EXPECT_TRUE(bank_holds(1, 0));
        EXPECT_TRUE(bank_holds(2, c.set));
        EXPECT_TRUE(bank_holds(3, c.set));
        for (int g = 0; g < 4; ++g) EXPECT_EQ(M68kIo.priority_masks[g], c.masks[g]);
        EXPECT_EQ(word_at(kImagePaletteTail), 0);
    }
    // The base palettes: every bank from set 0, the masks still the stage's.
    a5_wb(kStageNumber, 2);
    palette_load_base();
    for (int b = 0; b < 4; ++b) EXPECT_TRUE(bank_holds(b, 0));
    EXPECT_EQ(M68kIo.priority_masks[1], 0x7F7F);
}

TEST_F(VideoSetup, SetsABankDoesNotHaveLoadNothing) {
    // Bank 1 has sets 0 and 1, bank 0 sets 0-16: a damaged stage number
    // (16 asks for set 17) leaves bank 0 and the masks as they were.
    put_word(kImagePalette, 0x1234);
    M68kRegs.D0 = 2;
    palette_bank1_load();
    EXPECT_EQ(word_at(kImagePalette + 0x400), 0);
    a5_wb(kStageNumber, 16);
    M68kIo.priority_masks[1] = 0xABCD;
    palette_bank0_load_stage();
    EXPECT_EQ(word_at(kImagePalette), 0x1234);
    a5_wb(kStageNumber, 200);
    priority_masks_load_stage();
    EXPECT_EQ(M68kIo.priority_masks[1], 0xABCD);
}

}  // namespace
}  // namespace tallowmere
