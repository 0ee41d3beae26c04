// The screen layers: the draw buffer's table goes into the display buffer
// where the layer-order word puts the object sprites; after a battle screen
// frame layers 2 and 1 are a flat sky and floor, and the vitality bars follow
// both sides' vitality.
#include "games/galvo/engine/battle/screen_layers_seam.h"

#include <vector>

#include "games/galvo/tests/battle/battle_seams_guard.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"

namespace {

using namespace galvo;
using ScreenLayersSeamTest = galvo_test::BattleSeamsGuard;

// The primitives a display slot holds, head first, up to the next slot.
std::vector<const PsxPrim*> slot_prims(int slot) {
    std::vector<const PsxPrim*> out;
    const uint32_t* ot = display_buffer_cur->ot;
    const uint32_t stop = psx_link_to(&ot[slot + 1]);
    uint32_t link = ot[slot] & 0x00FFFFFFu ? ot[slot] : 0;
    while (link != 0 && (link & 0x00FFFFFFu) != (stop & 0x00FFFFFFu) && out.size() < 64) {
        const auto* p = static_cast<const PsxPrim*>(psx_link_target(link));
        out.push_back(p);
        link = p->link;
    }
    return out;
}

const PsxTile* tile(const PsxPrim* p) { return reinterpret_cast<const PsxTile*>(p); }

void fresh_display() {
    psx_ot_clear(display_buffer_cur->ot, kDisplayOtSlots);
    draw_state().draw_ofs_x = draw_state().draw_ofs_y = draw_state().draw_ofs_y2 = 0;
}

TEST_F(ScreenLayersSeamTest, TheLayerOrderPlacesThePlanesAndTheObjectsAfterABattleFrame) {
    fresh_display();
    DrawBuffer& objects = draw_buffers[0];
    draw_buffer_rewind(&objects);
    screen_layer_order = 0x0312;  // the fight's: layer 2, layer 1, objects, the cell layer
    battle_screen_shown = 1;
    screen_layers_draw();
    const std::vector<const PsxPrim*> sky = slot_prims(0), floor = slot_prims(1);
    ASSERT_EQ(sky.size(), 1u);
    EXPECT_EQ(tile(sky[0])->y, 0);
    EXPECT_EQ(tile(sky[0])->h, kFloorTop);
    EXPECT_EQ(tile(sky[0])->w, kPictureWidth);
    ASSERT_EQ(floor.size(), 1u);
    EXPECT_EQ(tile(floor[0])->y, kFloorTop);
    EXPECT_EQ(tile(floor[0])->h, kPictureBottom - kFloorTop);
    EXPECT_EQ(display_buffer_cur->ot[2], psx_link_to(&objects.ot[0])) << "the objects' table in slot 2";
    EXPECT_TRUE(slot_prims(3).empty()) << "no cell layer";
    EXPECT_EQ(battle_screen_shown, 0) << "asked for once";
    EXPECT_EQ(pending::loop_calls.back(), "screen_layers_draw");
}

TEST_F(ScreenLayersSeamTest, WithoutABattleFrameOnlyTheObjectsShow) {
    fresh_display();
    draw_buffer_rewind(&draw_buffers[1]);
    screen_layer_order = 0x3210;  // layer 0 first, the objects last
    battle_screen_shown = 0;
    screen_layers_draw();
    for (int slot : {0, 1, 2, 4}) EXPECT_TRUE(slot_prims(slot).empty()) << "slot " << slot;
    EXPECT_EQ(display_buffer_cur->ot[3], psx_link_to(&draw_buffers[1].ot[0]));
}

TEST_F(ScreenLayersSeamTest, TheBarsShowEachSidesVitalityOf144) {
    struct Case {
        int16_t vitality[2];
        int16_t length[2];
    } const cases[] = {
        {{144, 144}, {144, 144}}, {{72, 36}, {72, 36}}, {{0, 1}, {0, 1}}, {{-5, 200}, {0, 144}},
    };
    for (const Case& c : cases) {
        fresh_display();
        draw_buffer_rewind(&draw_buffers[0]);
        screen_layer_order = 0x0312;
        fighters[0].vitality = c.vitality[0], fighters[1].vitality = c.vitality[1];
        battle_screen_shown = 1;
        screen_layers_draw();
        const std::vector<const PsxPrim*> bars = slot_prims(4);
        ASSERT_EQ(bars.size(), 4u) << "each side's back, then its bar over it";
        for (int s = 0; s < 2; ++s) {
            const PsxTile* back = tile(bars[2 * (1 - s)]);
            const PsxTile* bar = tile(bars[2 * (1 - s) + 1]);
            EXPECT_EQ(back->x, kBarLeft[s]);
            EXPECT_EQ(back->w, kBarLength);
            EXPECT_EQ(bar->w, c.length[s]) << "side " << s << " at " << c.vitality[s];
            EXPECT_EQ(bar->y, kBarTop);
            // Side 0's bar holds to its left end, side 1's to its right end.
            EXPECT_EQ(bar->x, s == 0 ? kBarLeft[0] : kBarLeft[1] + kBarLength - c.length[1]);
        }
    }
}

}  // namespace
