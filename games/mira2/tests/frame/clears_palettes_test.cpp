// The screen clears (sprite lists, text planes, the play area between the
// panels, the scroll maps) and the palette banks: loads, the colours put under
// a palette's brightness, and the cycler's steps and period.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/tests/frame/frame_fixture.h"

namespace {

using namespace mira2;

TEST(Mira2Clears, SpriteListsClearAndTheQuadsPark) {
    mira2_test::with_frame(2, [] {
        // The dirty entry and the dirty quad both sit outside the first list and buffer, so a
        // clear of the first one alone would fail.
        game_state.display.sprite_lists[1][255] = {5, 6, 7, 8};
        prim_buffers[1].sprites[3].x0 = 12;
        sprite_lists_clear();
        for (const auto& list : game_state.display.sprite_lists)
            for (const SpriteEntry& e : list) {
                EXPECT_EQ(e.x, 0);
                EXPECT_EQ(e.y, 0);
                // An empty entry is not all zeros: its tile is 0x2600.
                EXPECT_EQ(e.tile, 0x2600);
                EXPECT_EQ(e.attributes, 0);
            }
        // The quads are not zeroed but moved to x 1000, in each buffer. The assertion stops at the
        // first wrong quad instead of reporting every one.
        for (const PrimBuffer& b : prim_buffers)
            for (const PsxPolyFT4& q : b.sprites) ASSERT_EQ(q.x0, 1000);
    });
}

TEST(Mira2Clears, ThePlayAreaClearKeepsThePanels) {
    mira2_test::with_frame(2, [] {
        // X differs from the blank glyph 32, so both a cell missed and a cell blanked by mistake
        // show up.
        for (auto& plane : text_planes) std::fill(plane, plane + kTextPlaneWords, 'X');
        text_play_area_clear();
        struct Case {
            int plane, first, last;  // the blanked columns
        };
        // First and last are both blanked: 18 to 43 is 26 columns of 32 rows, 832 cells, and 15 to
        // 48 is 34 columns, 1088 cells.
        for (const Case c : {Case{0, 18, 43}, Case{1, 18, 43}, Case{2, 15, 48}}) {
            int blanked = 0;
            for (int column = 0; column < 64; ++column)
                for (int row = 0; row < 32; ++row) {
                    // A plane is stored column by column, 64 words to a column and two words to a
                    // cell. Row 3 of column 18 is therefore at 18 x 64 + 6 = 1158.
                    const TextCursor cell{static_cast<uint8_t>(c.plane), static_cast<uint16_t>(column * 64 + 2 * row)};
                    const bool in = column >= c.first && column <= c.last;
                    EXPECT_EQ(text_cell_glyph(cell), in ? 32 : 'X') << c.plane << " " << column;
                    blanked += text_cell_glyph(cell) == 32;
                }
            EXPECT_EQ(blanked, c.plane < 2 ? 832 : 1088);
            // The 64 columns of 64 words end at word 4095, so this is the first word past them.
            EXPECT_EQ(text_planes[c.plane][4096], 'X') << "the second half is not the play area";
        }
        text_planes_clear();
        for (auto& plane : text_planes)
            for (int w = 0; w < kTextPlaneWords; w += 2) {
                // The full clear covers both halves, and a blank cell is glyph 32 followed by a 0
                // word.
                ASSERT_EQ(plane[w], 32);
                ASSERT_EQ(plane[w + 1], 0);
            }
    });
}

TEST(Mira2Clears, ScrollMapClearsMarkTheirPlane) {
    mira2_test::with_frame(2, [] {
        plane_a_window[100] = plane_b_window[16383] = 9;
        // Both marks are lowered first, so a raised one can only come from the clear just called.
        frame_state.plane_a_redraw = frame_state.plane_b_redraw = 0;
        scroll_map_a_clear();
        EXPECT_EQ(plane_a_window[100], 0);
        EXPECT_EQ(plane_b_window[16383], 9);
        EXPECT_EQ(frame_state.plane_a_redraw, 1);
        EXPECT_EQ(frame_state.plane_b_redraw, 0);
        scroll_map_b_clear();
        EXPECT_EQ(plane_b_window[16383], 0);
        EXPECT_EQ(frame_state.plane_b_redraw, 1);
    });
}

TEST(Mira2Palettes, LoadsFillTheBanksAndMarkThemChanged) {
    mira2_test::with_frame(2, [] {
        // The stage picks three entries of the table, seven apart: 3 for bank 0, 3 + 7 = 10 for
        // bank 2 and 3 + 14 = 17 for bank 3. Bank 1 is the same fixed image whatever the stage.
        game_state.flow.stage_number = 3;
        // Away from 0, so that the reset by the load can be seen.
        game_state.display.brightness = game_state.display.tint = 5;
        stage_palettes_load();
        // A bank is 32 palettes of 16 two-byte colours, 1024 bytes.
        EXPECT_EQ(std::memcmp(palette_memory[0], stage_palette_table[3], 1024), 0);
        EXPECT_EQ(std::memcmp(palette_memory[1], bank1_fixed_image, 1024), 0);
        EXPECT_EQ(std::memcmp(palette_memory[2], stage_palette_table[10], 1024), 0);
        EXPECT_EQ(std::memcmp(palette_memory[3], stage_palette_table[17], 1024), 0);
        for (uint8_t c : palette_changed) EXPECT_EQ(c, 1);
        EXPECT_EQ(game_state.display.brightness, 0);
        EXPECT_EQ(game_state.display.tint, 0);
        std::memset(palette_changed, 0, 4);
        ending_palettes_load();
        EXPECT_EQ(std::memcmp(palette_memory[3], ending_palette_images[2], 1024), 0);
        standard_palettes_load();
        EXPECT_EQ(std::memcmp(palette_memory[0], standard_palette_images[0], 1024), 0);
        std::memset(palette_changed, 0, 4);
        // Bank 1 already holds the fixed image from the loads above, so it is wiped to make the
        // reload visible.
        std::memset(palette_memory[1], 0, 1024);
        bank1_fixed_load();
        EXPECT_EQ(std::memcmp(palette_memory[1], bank1_fixed_image, 1024), 0);
        EXPECT_EQ(palette_changed[1], 1);
        // Loading one bank must leave the marks of the others down, or they would be converted
        // again for nothing.
        EXPECT_EQ(palette_changed[0], 0);
    });
}

TEST(Mira2Palettes, ColoursPutKeepTheBrightness) {
    uint16_t destination[16], source[16];
    // The top four bits of a colour are its brightness, 0 in this destination. The source colours
    // run up from 0x0123, so each index has its own.
    for (int i = 0; i < 16; ++i) destination[i] = 0x0FFF, source[i] = static_cast<uint16_t>(0x0123 + i);
    destination[3] = 0xE000;
    source[5] = 0xF456;  // a source's own brightness does not come along
    palette_colours_put(source, destination);
    EXPECT_EQ(destination[0], 0x0123) << "a palette at brightness 0 stays black";
    // Brightness E stays from the destination and 0x126 comes from source colour 3, 0x0123 + 3.
    EXPECT_EQ(destination[3], 0xE126);
    EXPECT_EQ(destination[5], 0x0456);
}

// Six steps of length 5 in every channel, each step's colours its number.
struct EvenSet {
    CycleChannel channel{};
    CycleSet set{};
    EvenSet() {
        for (int s = 0; s < 6; ++s) {
            channel.steps[s].length = 0x0305;  // the low byte counts
            // The low byte tells which step is showing. The 0x100 sets step 0 apart from a palette
            // that was never written.
            for (uint16_t& c : channel.steps[s].colours) c = static_cast<uint16_t>(0x100 + s);
        }
        // Every channel points at this object's own member, so a copy would still point into the
        // first object. The tests keep theirs static and pass the set by reference.
        for (auto& c : set.channels) c = &channel;
    }
};

TEST(Mira2Palettes, SixStepsOfFiveFramesRepeatEveryThirtySixFrames) {
    mira2_test::with_frame(2, [] {
        static EvenSet even;
        // Brightness E with no colour, so the cycler's colours must come out as 0xE100 plus the
        // step.
        for (int bank : {2, 3})
            for (uint16_t& c : palette_memory[bank]) c = 0xE000;
        std::vector<int> steps;
        // 80 frames hold two full rounds of 36 and part of a third, so the return from step 5 to
        // step 0 is seen twice.
        for (int frame = 0; frame < 80; ++frame) {
            palette_cycle_step(even.set);
            // The first colour of palette 28, the lowest one cycled, stands for the step showing
            // in this frame.
            steps.push_back(palette_memory[2][28 * 16] & 0xFF);
            // Every channel drives its own palette, at the bank's brightness.
            EXPECT_EQ(palette_memory[2][31 * 16 + 15], 0xE100 | steps.back()) << frame;
            EXPECT_EQ(palette_memory[3][28 * 16], 0xE100 | steps.back()) << frame;
            EXPECT_EQ(palette_memory[3][31 * 16 + 4], 0xE100 | steps.back()) << frame;
        }
        // Each step shows for 6 frames: 0 x 6, 1 x 6, ... 5 x 6, then 0 again.
        for (int frame = 0; frame < 80; ++frame) EXPECT_EQ(steps[frame], frame % 36 / 6) << frame;
        // The last palette before the cycled ones keeps what was put there at the start.
        EXPECT_EQ(palette_memory[2][27 * 16], 0xE000) << "palettes below 28 are not cycled";
    });
}

TEST(Mira2Palettes, AStepMarksItsBankChanged) {
    mira2_test::with_frame(2, [] {
        static EvenSet even;
        // The first call puts the colours of step 0 into both banks, and that is what marks them.
        palette_cycle_step(even.set);
        EXPECT_EQ(palette_changed[2], 1);
        EXPECT_EQ(palette_changed[3], 1);
        EXPECT_EQ(palette_changed[0], 0);
        std::memset(palette_changed, 0, 4);
        palette_cycle_step(even.set);  // counting down only
        // A frame that only counts leaves the mark down, so the bank is not converted again
        // without a change.
        EXPECT_EQ(palette_changed[2], 0);
    });
}

TEST(Mira2Palettes, StagesFiveAndSixShareACycleSet) {
    EXPECT_EQ(stage_cycle_sets[5], stage_cycle_sets[6]);
    EXPECT_NE(stage_cycle_sets[4], stage_cycle_sets[5]);
    mira2_test::with_frame(2, [] {
        // Indexed by stage, then bank 2 or 3, then the 512 colours of the bank.
        uint16_t after[2][2][512];
        for (int stage : {5, 6}) {
            // The cycler's counters and the palettes go back to 0 for each stage; otherwise stage
            // 6 would carry on where stage 5 stopped and the two results could differ.
            std::memset(game_state.display.cycle, 0, sizeof game_state.display.cycle);
            std::memset(palette_memory, 0, sizeof palette_memory);
            game_state.flow.stage_number = static_cast<uint8_t>(stage);
            for (int f = 0; f < 20; ++f) palette_cycle_stage();
            std::memcpy(after[stage - 5][0], palette_memory[2], 1024);
            std::memcpy(after[stage - 5][1], palette_memory[3], 1024);
        }
        // One stage's part of the array holds both banks, so this single comparison covers 2048
        // bytes.
        EXPECT_EQ(std::memcmp(after[0], after[1], sizeof after[0]), 0);
    });
}

}  // namespace
