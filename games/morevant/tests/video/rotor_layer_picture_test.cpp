// What scene 2's picture shows of the rotating layer as its boss sets the
// layer's cells: phase 0 the rotated plane's four strips; phase 1 no plane,
// and on buffer 0 with the menu closed the label tiles reset to their fixed
// words; phase 2 no plane, BG mode 1 again in the shadow and the palettes
// converted late; the plane's size the scale word halved, in 256ths of the
// capture. The layer-order flag cleared draws the sprites of
// priorities 0 and 1 at entry 7. The marked tiles' switch puts the label
// tiles' set of its variant over the non-zero words from $10D2 once per
// change, and another mode resets them.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/port/video/frame/rotor_layer.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/tests/video/video_fixture.h"
#include "shell/platform/psx/ot.h"

namespace {

using namespace morevant;

// The rotated plane's strips linked into the buffer's table, by entry.
std::vector<int> strip_entries(const FrameBuffer& b) {
    std::vector<int> entries;
    int entry = 0;
    for (uint32_t link = b.ot[0]; link != 0;) {
        const void* p = psx_link_target(link);
        const auto* word = static_cast<const uint32_t*>(p);
        if (word >= b.ot && word < b.ot + kOtEntries) entry = static_cast<int>(word - b.ot);
        for (int h = 0; h < 2; ++h)
            for (int k = 0; k < kRotatedStrips; ++k)
                if (p == &pools.strips[h][k]) entries.push_back(entry);
        link = static_cast<const PsxPrim*>(p)->link;
    }
    return entries;
}

// Scene 2 in play, in mode 7, at zoom 1.
void scene2_in_mode7() {
    *wram7e(kInStageFlag) = 1;
    *wram7e(kSceneNumber) = 2;
    *ppu_reg(0x2105) = 0x07;
    *direct_cell(0x52) = 0x07;
    *direct_cell(0x4E) = 0x11;
    *ppu_reg(0x212C) = 0x11;
    wr16(direct_cell(0x42), 0x100);
}

TEST(RotorLayerPicture, ThePhaseChoosesThePlaneTheLabelTilesOrModeOne) {
    morevant_test::with_video([] {
        struct Case {
            uint16_t phase;
            int strips;             // strips linked at entry 8
            bool labels_reset, mode1;
        } const cases[] = {{0, kRotatedStrips, false, false}, {1, 0, true, false}, {2, 0, false, true}};
        for (const Case& c : cases) {
            scene2_in_mode7();
            video.buffer_index = 1;  // the composed frame is buffer 0's
            vram_put_word(0x1000, 0x55);
            vram_put_word(0x1157, 0);
            rotor_layer_phase = c.phase;
            morevant_test::video_frame();
            ASSERT_EQ(video.buffer_index & 1, 0);
            const std::vector<int> entries = strip_entries(video.buffers[0]);
            EXPECT_EQ(static_cast<int>(entries.size()), c.strips) << "phase " << c.phase;
            for (int e : entries) EXPECT_EQ(e, 8);
            EXPECT_EQ(vram_word(0x1157), c.labels_reset ? 0xA3 : 0) << "phase " << c.phase;
            EXPECT_EQ(vram_word(0x1000), c.labels_reset ? 0 : 0x55) << "phase " << c.phase;
            EXPECT_EQ(*direct_cell(0x52) == 1, c.mode1) << "phase " << c.phase;
        }
        // Phase 1 on buffer 1, or with the menu open, leaves the tiles.
        for (int menu = 0; menu < 2; ++menu) {
            scene2_in_mode7();
            video.buffer_index = menu == 0 ? 0 : 1;
            video.menu_open_flag = static_cast<uint8_t>(menu);
            vram_put_word(0x1157, 0);
            rotor_layer_phase = 1;
            morevant_test::video_frame();
            EXPECT_EQ(vram_word(0x1157), 0) << "menu " << menu;
        }
        video.menu_open_flag = 0;
        rotor_layer_phase = 0;
    });
}

// The rotated plane's size is the scale word halved, in 256ths of the
// capture: unturned ($1F2B = 0xC0, a whole turn), the first strip (24 texels
// wide, 176 high, its corners 88 from the centre) is drawn 24 x 176 at the
// word 0x200, half that at 0x100, an eighth at 0x40, and at the zoom's limit
// 0x1D0 (232 / 256) 21 x 158, each corner scaled on its own (-88 to -79, 88
// to 79); so the plane grows as the boss's zoom raises the word and shrinks
// as its spin away lowers it.
TEST(RotorLayerPicture, TheRotatedPlaneGrowsWithTheScaleWord) {
    morevant_test::with_video([] {
        struct Case {
            uint16_t scale;
            int width, height;
        } const cases[] = {{0x200, 24, 176}, {0x100, 12, 88}, {0x40, 3, 22}, {0x1D0, 21, 158}};
        for (const Case& c : cases) {
            scene2_in_mode7();
            wr16(direct_cell(0x42), c.scale);
            *wram7e(0x1F2B) = 0xC0;
            video.buffer_index = 1;
            rotor_layer_phase = 0;
            morevant_test::video_frame();
            const PsxPolyFT4& q = pools.strips[0][0];
            EXPECT_EQ(q.x1 - q.x0, c.width) << "scale " << c.scale;
            EXPECT_EQ(q.y2 - q.y0, c.height) << "scale " << c.scale;
            EXPECT_EQ(q.y0, q.y1) << "unturned";
        }
        wr16(direct_cell(0x42), 0x100);
        *wram7e(0x1F2B) = 0;
    });
}

TEST(RotorLayerPicture, TheClearedLayerOrderFlagPutsTheLowSpritePrioritiesAtEntrySeven) {
    morevant_test::with_video([] {
        for (const uint8_t flag : {uint8_t{1}, uint8_t{0}}) {
            scene2_in_mode7();
            for (int i = 0; i < 4; ++i) video.obj_priority_slots[i] = static_cast<int16_t>(1 + 3 * i);
            layer_order_default = flag;
            apply_scene_video_rules();
            const int16_t expect = flag != 0 ? 1 : 7;
            EXPECT_EQ(video.obj_priority_slots[0], expect) << "flag " << int{flag};
            EXPECT_EQ(video.obj_priority_slots[1], flag != 0 ? 4 : 7) << "flag " << int{flag};
            EXPECT_EQ(video.obj_priority_slots[2], 7);
        }
        layer_order_default = 1;
    });
}

TEST(RotorLayerPicture, TheMarkedTilesTakeTheirVariantsSetOncePerChange) {
    morevant_test::with_video([] {
        // Sixteen marked (non-zero) words from $10D2, with gaps between.
        for (uint32_t i = 0; i < 16; ++i) vram_put_word(0x10D2 + 2 * i, 0x7F);
        port_tile_variant_switch(1, 0);
        const uint16_t set1[16] = {0xA8, 0xBA, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE,
                                   0x14, 0xAF, 0xB0, 0xB1, 0xB2, 0x15, 0x16, 0xB3};
        for (uint32_t i = 0; i < 16; ++i) {
            EXPECT_EQ(vram_word(0x10D2 + 2 * i), set1[i]) << i;
            EXPECT_EQ(vram_word(0x10D3 + 2 * i), 0) << "the gaps stay";
        }
        vram_put_word(0x10D2, 0x7F);
        port_tile_variant_switch(1, 0);
        EXPECT_EQ(vram_word(0x10D2), 0x7F) << "the same variant again changes nothing";
        port_tile_variant_switch(0, 0);
        EXPECT_EQ(vram_word(0x10D2), 1) << "set 0's first word";
        EXPECT_EQ(vram_word(0x10D4), 0x13);
        // Another mode: the 188 words from $1000 cleared, the seven fixed
        // words written; the marked words past them stay.
        vram_put_word(0x10BB, 0x7F);
        port_tile_variant_switch(0, 1);
        EXPECT_EQ(vram_word(0x10BB), 0);
        EXPECT_EQ(vram_word(0x10D2), 1);
        EXPECT_EQ(vram_word(0x1157), 0xA3);
        EXPECT_EQ(vram_word(0x1177), 0xA6);
    });
}

}  // namespace
