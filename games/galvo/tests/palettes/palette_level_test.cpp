// The one-shot level, the fixed colour runs, the stage colour and the copy.
#include <vector>

#include "games/galvo/engine/palettes/palette_tables.h"
#include "games/galvo/tests/palettes/palette_fixture.h"

namespace galvo {
namespace {

// The mask 0x1FF has bits 0-8 set, so sets 0-8 are to be written. Each case fills the whole source
// with one colour; the first and last colours of that range and the first colour of set 9 then
// show where writing stops.
TEST_F(PaletteTest, ApplyLevelDarkensBrightensAndRestores) {
    struct Case { const char* what; int32_t level; uint16_t source, want; };
    // `rgb` sets bit 15, so 0x8000 is visible black while a plain 0 is transparent. Channels clamp
    // at both ends: level 4 takes 28 to 31, not 32, and level 225 counts as 225 - 256 = -31.
    const Case cases[] = {
        {"-31 makes white black", -31, rgb(31, 31, 31), 0x8000},
        {"-31 keeps a transparent 0", -31, 0, 0},
        {"225 is -31 as a signed byte", 225, rgb(31, 20, 5), 0x8000},
        {"visible black stays visible black", -16, 0x8000, 0x8000},
        {"-1 lowers each channel by one", -1, rgb(1, 2, 31), rgb(0, 1, 30)},
        {"0 restores the source", 0, rgb(3, 17, 29), rgb(3, 17, 29)},
        {"0 gives a colour its opaque bit", 0, 0x0421, 0x8421},
        {"4 brightens up to 31", 4, rgb(31, 0, 28), rgb(31, 4, 31)},
        {"31 makes any colour white", 31, rgb(0, 9, 1), rgb(31, 31, 31)},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < kPaletteColours; ++i) source_palettes[i] = c.source;
        // 0x1234 matches no expected value, so an entry the call skips can't pass on the result of
        // the case before.
        std::fill(std::begin(working_palettes), std::end(working_palettes), uint16_t{0x1234});
        const uint8_t dirty = palette_dirty_count;
        palette_apply_level(0x1FF, c.level);
        EXPECT_EQ(working_palettes[0], c.want) << c.what;
        EXPECT_EQ(working_palettes[8 * 256 + 255], c.want) << c.what;
        EXPECT_EQ(working_palettes[9 * 256], 0x1234) << c.what << ": set 9 is not in the mask";
        // The cast keeps the check right when the 8-bit counter wraps from 255 to 0.
        EXPECT_EQ(palette_dirty_count, uint8_t(dirty + 1)) << c.what;
        EXPECT_EQ(palette_fade_channels[0].mask, 0) << c.what;
    }
}

// The level stops channel 0: a fade running there ends at its next pass.
TEST_F(PaletteTest, ApplyLevelTakesChannelZeroForTheCall) {
    // SetUp leaves the channel zeroed, and in that state the mask check would pass even if the
    // call never touched it.
    palette_fade_channels[0] = {0x1FF, kFadeFromBlack, 1, 1, 17};
    EXPECT_EQ(palette_apply_level(0x003, -31), 31);
    EXPECT_EQ(palette_fade_channels[0].mask, 0);
    EXPECT_EQ(palette_fade_channels[0].level, 31);
}

TEST_F(PaletteTest, FixedRunsFillTheirRangesOfTheSourcePalettes) {
    // Each colour carries its own index, so a value found after the call tells which entry it was
    // copied from.
    for (int i = 0; i < kPaletteColours; ++i) source_palettes[i] = static_cast<uint16_t>(0x8000 | i);
    // These two show that the halving shifts the low 15 bits as one number and not channel by
    // channel. 0x8421 holds 1 in each channel; shifted, green's 1 becomes red 16 and blue's
    // becomes green 16, giving 0x8210. 0x7FFF has bit 15 clear and must keep it clear.
    source_palettes[6 * 256 + 192] = 0x8421;
    source_palettes[6 * 256 + 193] = 0x7FFF;
    const std::vector<uint16_t> before(source_palettes, source_palettes + kPaletteColours);
    palette_fixed_runs_set();
    auto at = [](int set, int colour) { return source_palettes[set * 256 + colour]; };
    auto was = [&](int set, int colour) { return before[set * 256 + colour]; };

    const uint16_t b_head[4] = {0x0000, 0x016D, 0x0085, 0x02F9};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(8, 96 + i), b_head[i]);
    for (int i = 4; i < 16; ++i) EXPECT_EQ(at(8, 96 + i), 0x8000);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(at(6, 16 + i), kFixedRunA[i]) << i;
    for (int i = 16; i < 32; ++i) EXPECT_EQ(at(8, 96 + i), kFixedRunB[i]) << i;
    // Run A lines up with colour 128 + i on both sides of a gap: its entries 48-79 are not used
    // here, since colours 176-207 take set 6's colours instead.
    for (int i = 0; i < 48; ++i) EXPECT_EQ(at(8, 128 + i), kFixedRunA[i]) << i;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(at(8, 176 + i), was(6, i)) << i;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(at(8, 192 + i), was(6, 192 + i)) << i;
    for (int i = 80; i < 128; ++i) EXPECT_EQ(at(8, 128 + i), kFixedRunA[i]) << i;
    // Set 8 colours 0-15: set 6's 192-207 shifted right once, bit 15 kept.
    EXPECT_EQ(at(8, 0), 0x8210);
    EXPECT_EQ(at(8, 1), 0x3FFF);
    EXPECT_EQ(at(8, 2), 0x8000 | ((6 * 256 + 194) >> 1));
    // Nothing else changes.
    for (int i = 0; i < kPaletteColours; ++i) {
        // In set 8 the runs from colour 96 to 255 join without a hole, so one comparison covers
        // them all.
        const int set = i / 256, c = i % 256;
        const bool run = (set == 6 && c >= 16 && c < 48) || (set == 8 && (c < 16 || c >= 96));
        if (!run) {
            ASSERT_EQ(source_palettes[i], before[i]) << set << ":" << c;
        }
    }
}

TEST_F(PaletteTest, StageColourByStageUnlessTheFlowKeepsIt) {
    // The rows for stages 14 and 15 each miss the kept state by one field, the sub-step or the
    // step, and so must still set the colour.
    struct Case { const char* what; uint16_t stage, mode, phase, step, sub_step; bool set; uint16_t want; };
    const Case cases[] = {
        {"stage 0", 0, 0, 0, 0, 0, true, 0x094E},
        {"stage 3", 3, 1, 2, 0, 0, true, 0x31D0},
        {"stage 14", 14, 1, 3, 3, 0, true, 0x018C},
        {"stage 15", 15, 1, 3, 2, 1, true, 0x0000},
        {"kept in mode 1, phase 3, step 3 with a sub-step", 2, 1, 3, 3, 1, false, 0},
        {"a stage past the table has no colour", 16, 0, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        // The marker is laid down again for each case, as both stores would otherwise keep the
        // last result. Zero could not serve, being stage 15's real colour.
        source_palettes[6 * 256 + 175] = 0x7777;
        stage_palette_copy[6 * 256 + 175] = 0x7777;
        run_state.stage = c.stage;
        game_flow.mode = c.mode;
        game_flow.phase = c.phase;
        game_flow.step = c.step;
        game_flow.sub_step = c.sub_step;
        stage_colour_set();
        const uint16_t want = c.set ? c.want : 0x7777;
        EXPECT_EQ(source_palettes[6 * 256 + 175], want) << c.what;
        EXPECT_EQ(stage_palette_copy[6 * 256 + 175], want) << c.what;
        EXPECT_EQ(source_palettes[6 * 256 + 174], 0) << c.what;
    }
}

TEST_F(PaletteTest, CopyMovesOverlappingRows) {
    for (int i = 0; i < 48; ++i) source_palettes[i] = static_cast<uint16_t>(i + 1);
    // Source 0-31 and target 16-47 overlap. A plain ascending copy would overwrite entry 16 with 1
    // before reading it, and entry 32 would get 1 instead of 17.
    palette_copy(source_palettes + 16, source_palettes, 32);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(source_palettes[16 + i], i + 1);
    // Entry 100 is still 0, so copying even one colour on a zero count would change entry 0 from
    // 1.
    palette_copy(source_palettes, source_palettes + 100, 0);
    EXPECT_EQ(source_palettes[0], 1);
}

}  // namespace
}  // namespace galvo
