// The stage files: the program, the patterns with their data block and
// upload, the images, the screen-data list and the stage colours.
#include <gtest/gtest.h>

#include "games/galvo/data/writer/stage_blocks.h"

#include <cstring>
#include <string>

#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/loaders/loader_fixture.h"

namespace galvo {
namespace {

using StageFiles = LoaderTest;

// The tag the writer puts at the start of each file (at most 16 bytes).
std::string tag(const uint8_t* at) {
    const char* c = reinterpret_cast<const char*>(at);
    return std::string(c, strnlen(c, 16));
}

TEST_F(StageFiles, PatternsUploadTheirImageAndKeepTheDataBlockThatFollows) {
    struct Case {
        int stage;
        const char* file;
        int x, y, rows;       // the upload's one column
        int block1, block2;   // block-1 offset, block-2 length
    } cases[] = {
        {0, "ST00G.PAT", 384, 0, 48, 52, 144},
        {7, "ST07G.PAT", 512, 128, 32, 12, 36},
        {2, "ST02G.PAT", 384, 0, 48, 28, 84},
    };
    run_on_disc([&] {
        for (const Case& c : cases) {
            SetUp();
            side_mode = 1;
            stage_pattern_load(c.stage, side_graphics[0]);
            EXPECT_EQ(tag(side_graphics[0]), c.file);
            const uint8_t* image = side_graphics[0];
            const uint16_t first = static_cast<uint16_t>(image[0] | image[1] << 8);
            EXPECT_EQ(pixel(c.x, c.y), first) << c.stage;
            const uint8_t* last = image + ((c.rows - 1) * 64 + 63) * 2;
            EXPECT_EQ(pixel(c.x + 63, c.y + c.rows - 1), static_cast<uint16_t>(last[0] | last[1] << 8)) << c.stage;
            const int image_bytes = c.rows * 128;
            EXPECT_EQ(std::memcmp(stage_data_block, image + image_bytes, kStageDataBytes), 0) << c.stage;
            EXPECT_EQ(stage_data_pointers[0], stage_data_block + c.block1);
            EXPECT_EQ(stage_data_pointers[1], stage_data_block);
            EXPECT_EQ(stage_data_pointers[2], stage_data_block + c.block1 + c.block2);
            TearDown();
        }
    });
}

TEST_F(StageFiles, StageElevenHasNoPatternsAndStageZeroNoImages) {
    run_on_disc([&] {
        side_mode = 1;
        stage_pattern_load(11, side_graphics[0]);
        stage_rom_load(0, side_graphics[0]);
        stage_rom_load(9, side_graphics[0]);
        EXPECT_TRUE(console::test::open_log().empty());
        EXPECT_EQ(side_graphics[0][0], 0);
        for (int slot = 0; slot < kPageSlots; ++slot) EXPECT_EQ(nonzero_in_slot(slot), 0);
    });
}

// Stage 14: images of 22528 bytes with column code 7 (x 448): 176 rows.
TEST_F(StageFiles, ImagesGoToTheSideBufferTheSideOrderNames) {
    struct Case {
        uint8_t order;
        int side;
    } cases[] = {{1, 0}, {0, 1}};
    run_on_disc([&] {
        for (const Case& c : cases) {
            SetUp();
            side_mode = c.order;
            stage_rom_load(14, side_graphics[0]);
            EXPECT_EQ(tag(side_graphics[c.side]), "RE12G.ROM");
            EXPECT_EQ(side_graphics[1 - c.side][0], 0);
            const uint8_t* row175 = side_graphics[c.side] + 175 * 128;
            EXPECT_EQ(pixel(448, 175), static_cast<uint16_t>(row175[0] | row175[1] << 8));
            EXPECT_EQ(pixel(448, 176), 0);
            TearDown();
        }
    });
}

TEST_F(StageFiles, AStageLoadBringsItsFilesListAndColours) {
    run_on_disc([&] {
        side_mode = 1;
        run_state.stage = 5;
        vibration_record(0).aligned = vibration_record(16).aligned = 1;
        stage_files_load(5);
        const std::vector<std::string> expected = {"STG05G.BIN", "ST05G.PAT", "RE05G.ROM", "SCRST05G.DAT"};
        EXPECT_EQ(opened(), expected);
        EXPECT_EQ(tag(stage_program), "STG05G.BIN");
        // The screen data went last into the first side buffer: the stage's
        // colours, then its graphics block (our writer's); the colours are
        // those of source sets 0-7 and the stage copy.
        const writer::StageArt art = writer::stage_art(5);
        EXPECT_EQ(std::memcmp(side_graphics[0], art.palettes.data(), 4096), 0);
        EXPECT_EQ(std::memcmp(side_graphics[0] + 4096, art.block.data(), art.block.size()), 0);
        EXPECT_EQ(std::memcmp(source_palettes, side_graphics[0], 4096), 0);
        EXPECT_EQ(std::memcmp(stage_palette_copy, side_graphics[0], 4096), 0);
        EXPECT_EQ(source_palettes[2048], 0);  // set 8 is not a stage set
        // Both ports' vibration records wait for a new alignment.
        EXPECT_EQ(vibration_record(0).aligned, 0);
        EXPECT_EQ(vibration_record(16).aligned, 0);
    });
}

TEST_F(StageFiles, ThePictureSlotPlacesTheTextPictureAndHoldsThePauseMenu) {
    struct Case {
        int n;
        int x, y;  // -1: not placed
        uint8_t held;
    } cases[] = {{1, 832, 0, 1}, {2, 384, 256, 1}, {0, -1, -1, 0}, {3, -1, -1, 7}};
    for (const Case& c : cases) {
        text_picture = TextPicturePlace{-1, -1};
        menu_hold = 7;
        player_picture_flag = 7;
        text_picture_slot_set(c.n);
        EXPECT_EQ(text_picture.x, c.x) << c.n;
        EXPECT_EQ(text_picture.y, c.y) << c.n;
        EXPECT_EQ(menu_hold, c.held) << c.n;
        EXPECT_EQ(player_picture_flag, c.held) << c.n;
    }
}

}  // namespace
}  // namespace galvo
