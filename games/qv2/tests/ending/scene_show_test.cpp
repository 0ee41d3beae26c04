// The first edition's scene show from the credits' scene store (the credit
// scenes' and the credits' fights' stages) and the ending's screen set-up.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/tests/ending/ending_fixture.h"
#include "games/qv2/program/ending/credit_scenes.h"

namespace qv2 {
namespace {

using namespace galvo;

class Qv2SceneShow : public EndingFlowTest {
protected:
    void SetUp() override {
        EndingFlowTest::SetUp();
        kept_.keep(bg1_lists), kept_.keep(bg2_lists), kept_.keep(bg1_origin_x), kept_.keep(bg1_origin_y);
        kept_.keep(bg2_origin_x), kept_.keep(bg2_origin_y), kept_.keep(palette_fade_channels);
        for (int n = 0; n < 4; ++n) std::memcpy(colours_kept_[n], credits_slot_colours(n), sizeof colours_kept_[n]);
    }
    void TearDown() override {
        for (int n = 0; n < 4; ++n) std::memcpy(slot_colours(n), colours_kept_[n], sizeof colours_kept_[n]);
        kept_.restore();
        EndingFlowTest::TearDown();
    }
    static uint16_t* slot_colours(int n) { return const_cast<uint16_t*>(credits_slot_colours(n)); }
    Kept kept_;
    uint16_t colours_kept_[4][1024]{};
};

TEST_F(Qv2SceneShow, ASceneTakesItsSlotsColoursFrom520AndPlacesBothLayersAt384WithLineValues160) {
    const uint8_t stages[4] = {5, 7, 6, 4};
    for (int scene = 0; scene < 4; ++scene) {
        for (int n = 0; n < 4; ++n)
            for (int i = 0; i < 1024; ++i) slot_colours(n)[i] = uint16_t(0x1000 * n + i + 1);
        for (uint16_t& c : source_palettes) c = 0x7FFF;
        camera.set_x_px(12), camera.set_y_px(34), bg2_scroll.set_x_px(56), bg2_scroll.set_y_px(78);
        bg1_lists.width = bg2_lists.width = 0;
        credit_scene_show(scene);
        EXPECT_EQ(palette_set_number, stages[scene]) << "scene " << scene;
        EXPECT_EQ(source_palettes[519], 0x7FFF) << "colour 519 is not the slot's";
        for (int i = 0; i < 1024; ++i)
            ASSERT_EQ(source_palettes[520 + i], uint16_t(0x1000 * scene + i + 1)) << "scene " << scene << " colour " << i;
        EXPECT_EQ(source_palettes[520 + 1024], 0x7FFF) << "1024 colours, no more";
        EXPECT_EQ(camera.x_px(), 384);
        EXPECT_EQ(camera.y_px(), 0);
        EXPECT_EQ(bg2_scroll.x_px(), 384);
        EXPECT_EQ(bg2_scroll.y_px(), 0);
        EXPECT_EQ(bg1_origin_x, 384);
        EXPECT_EQ(bg2_origin_x, 384);
        EXPECT_EQ(bg1_origin_y, 0);
        EXPECT_EQ(bg2_origin_y, 0);
        EXPECT_EQ(bg1_lists.width, 160);
        EXPECT_EQ(bg2_lists.width, 160);
    }
}

TEST_F(Qv2SceneShow, TheCreditsFightsShowTheirStagesAsTheCreditScenesDo) {
    EXPECT_EQ(ending_form().credits_scene_show, &credit_slot_show);
}

TEST_F(Qv2SceneShow, TheEndingScreenSetUpPlacesLayerOneAt232AboveAndFadesInAtSpeedThree) {
    plane_order = 0;
    game_flow.detail = 4;
    game_flow.screen_prepared = 1;
    camera.set_x_px(99), camera.set_y_px(99), bg2_scroll.set_x_px(99), bg2_scroll.set_y_px(99);
    bg2_lists.width = 0;
    ending_screen_setup();
    EXPECT_EQ(plane_order, 12306);
    EXPECT_EQ(game_flow.detail, 5) << "the next step";
    EXPECT_EQ(game_flow.screen_prepared, 0);
    EXPECT_EQ(camera.x_px(), 0);
    EXPECT_EQ(camera.y_px(), -232);
    EXPECT_EQ(bg1_origin_x, 0);
    EXPECT_EQ(bg1_origin_y, 232) << "the origin is minus the record's y";
    EXPECT_EQ(bg2_scroll.x_px(), 0);
    EXPECT_EQ(bg2_scroll.y_px(), 0);
    EXPECT_EQ(bg2_origin_x, 0);
    EXPECT_EQ(bg2_origin_y, 0);
    EXPECT_EQ(bg2_lists.width, 256);
    EXPECT_EQ(palette_fade_channels[0].direction, kFadeFromBlack);
    EXPECT_EQ(palette_fade_channels[0].speed, 3);
}

}  // namespace
}  // namespace qv2
