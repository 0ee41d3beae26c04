// Whole frames drawn by the frame routine: a card of both scroll planes,
// sprites, text items and the backdrop in each display mode, inside the
// mode's clip rectangle, pinned by the picture's hash; and a frame at full load (600 sprite tiles, every plane
// cell, every text cell) drawn whole without a write past a vertex batch.
#include <gtest/gtest.h>

#include <cstring>

#include "console/graphics/ge_testhooks.h"
#include "console/kernel/memory.h"
#include "games/mira2/framework/frame/frame_update.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "games/mira2/tests/frame/picture_fixture.h"
#include "games/mira2/tests/support/test_card_items.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"

namespace {

using namespace mira2;

void window_put(uint8_t* window, int32_t offset, uint16_t tile, uint16_t attributes) {
    const uint16_t cell[2] = {tile, attributes};
    std::memcpy(window + offset, cell, sizeof cell);
}

// The card: both windows filled, three blocks of sprites, the items.
void card_set_up() {
    mira2_test::card_graphics_upload();
    game_state.flow.stage_number = 1;
    stage_palettes_load();
    game_state.display.backdrop = 0xE135;
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 64; ++r) {
            window_put(plane_a_window, plane_a_cell_offset(c, r), static_cast<uint16_t>((c * 3 + r * 5) % 256),
                       static_cast<uint16_t>(c / 8 % 4));
            // Plane B: a tile in two cells of three, so plane B shows through.
            if (r < 64 && (c + r) % 3 != 0)
                window_put(plane_b_window, plane_b_cell_offset(c, r), static_cast<uint16_t>(1 + (c + 2 * r) % 63),
                           static_cast<uint16_t>(8 + r % 3));
        }
    game_state.world.plane_a.x = 5 << 16, game_state.world.plane_a.y = 3 << 16;
    game_state.world.plane_b.x = 11 << 16, game_state.world.plane_b.y = 7 << 16;
    frame_state.plane_a_redraw = frame_state.plane_b_redraw = 1;
    SpriteEntry* list = game_state.display.sprite_lists[0];
    list[0] = {180, 90, 40, 2 | 0x1100};          // 2 x 2
    list[1] = {260, 150, 60, 5 | 0x2020};         // 1 column x 3 rows, X flip
    list[2] = {120, 40, 80, 7 | 0x0340};          // 4 columns, Y flip
    game_state.display.sprite_list = list;
    text_print(item_card_heading);
    text_print(item_card_lines);
    text16_print(gauge_items[3]);
    text16_print(item_card_caption);
}

TEST(Mira2Pictures, TheCardInEachDisplayMode) {
    struct Case {
        int mode;
        uint64_t hash;
    };
    const Case cases[] = {
        {0, 9838279318343445225ull},
        {1, 3791681412698535448ull},
        {2, 44422784612393541ull},
    };
    for (const Case& c : cases) {
        mira2_test::with_frame(c.mode, [&] {
            card_set_up();
            frame_update();
            const console::Rgba picture = mira2_test::drawn_picture();
            EXPECT_EQ(mira2_test::picture_hash(picture, "card_mode" + std::to_string(c.mode)), c.hash)
                << "mode " << c.mode;
        });
    }
}

// Every quad the frame links: 600 sprite tiles, 400 + 104 plane cells and 1536
// text cells, 2640 in all, more than two vertex batches hold.
TEST(Mira2Pictures, AFullLoadFrameIsDrawnWholeWithoutAWritePastABatch) {
    mira2_test::with_frame(2, [] {
        mira2_test::card_graphics_upload();
        stage_palettes_load();
        for (int c = 0; c < 64; ++c)
            for (int r = 0; r < 64; ++r) {
                window_put(plane_a_window, plane_a_cell_offset(c, r), 1, 0);
                window_put(plane_b_window, plane_b_cell_offset(c, r), 1, 0);
            }
        frame_state.plane_a_redraw = frame_state.plane_b_redraw = 1;
        SpriteEntry* list = game_state.display.sprite_lists[0];
        for (int i = 0; i < kSpriteListEntries; ++i) list[i] = {int16_t(64 + i), 20, 1, 0x3300};
        game_state.display.sprite_list = list;
        // Every drawn text cell holds the full gauge cell.
        for (int column = 0; column < 64; ++column)
            for (int row = 0; row < 32; ++row) text_cell_put({2, uint16_t(column * 64 + 2 * row)}, 127, 1);
        // The frame draws into the batch after the current one: mark the other
        // batch and what lies after the first.
        const uint32_t next = psx_gpu_list_index() == 0 ? kEdramBatch1 : kEdramBatch0;
        const uint32_t other = next == kEdramBatch0 ? kEdramBatch1 : kEdramBatch0;
        const uint32_t after = next + kEdramBatchSize;
        std::memset(console::edram() + other, 0xAB, kEdramBatchSize);
        if (after != other) std::memset(console::edram() + after, 0xCD, 0x4000);
        frame_update();
        for (uint32_t i = 0; i < kEdramBatchSize; ++i) ASSERT_EQ(console::edram()[other + i], 0xAB) << i;
        if (after != other) {
            for (uint32_t i = 0; i < 0x4000; ++i) ASSERT_EQ(console::edram()[after + i], 0xCD) << i;
        }
        // The text is drawn last, on top: every pixel inside the clip shows the
        // text colour of palette 1 (source colour 0, the face: CLUT colour 15).
        const console::Rgba p = mira2_test::drawn_picture();
        const uint8_t* first = &p.pixels[static_cast<size_t>((120 * 384 + 192) * 4)];
        int other_pixels = 0;
        for (int y = 8; y < 230; ++y)
            for (int x = 4; x < 375; ++x)
                other_pixels += std::memcmp(&p.pixels[static_cast<size_t>((y * 384 + x) * 4)], first, 3) != 0;
        EXPECT_EQ(other_pixels, 0);
        EXPECT_GT(first[0] + first[1] + first[2], 300) << "a light colour";
    });
}

}  // namespace
