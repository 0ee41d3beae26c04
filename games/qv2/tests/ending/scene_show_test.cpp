// The first edition's scene show from the credits' scene store (the credit
// scenes' and the credits' fights' stages) and the ending's screen set-up.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/tests/ending/ending_fixture.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/qv2/program/ending/credit_scenes.h"
#include "games/qv2/program/ending/fighter_object.h"

namespace qv2 {
namespace {

using namespace galvo;

class Qv2SceneShow : public EndingFlowTest {
protected:
    void SetUp() override {
        EndingFlowTest::SetUp();
        // These globals are written by the shows under test, so they are kept here and put back in
        // TearDown before the base fixture's own clean-up.
        kept_.keep(bg1_lists), kept_.keep(bg2_lists), kept_.keep(bg1_origin_x), kept_.keep(bg1_origin_y);
        kept_.keep(bg2_origin_x), kept_.keep(bg2_origin_y), kept_.keep(palette_fade_channels);
        // The slots are reached only through a pointer, so they are copied aside by hand: the
        // first test writes over all four, and the credits' fights test compares against them.
        for (int n = 0; n < 4; ++n) std::memcpy(colours_kept_[n], credits_slot_colours(n), sizeof colours_kept_[n]);
    }
    void TearDown() override {
        for (int n = 0; n < 4; ++n) std::memcpy(slot_colours(n), colours_kept_[n], sizeof colours_kept_[n]);
        kept_.restore();
        EndingFlowTest::TearDown();
    }
    // A writable view of a slot, for the test patterns and for TearDown. The cast is defined only
    // while the store behind the pointer is not itself a const object.
    static uint16_t* slot_colours(int n) { return const_cast<uint16_t*>(credits_slot_colours(n)); }
    Kept kept_;
    uint16_t colours_kept_[4][1024]{};
};

TEST_F(Qv2SceneShow, ASceneTakesItsSlotsColoursFrom520AndPlacesBothLayersAt384WithLineValues160) {
    const uint8_t stages[4] = {5, 7, 6, 4};
    for (int scene = 0; scene < 4; ++scene) {
        // Slot 0 holds 1 to 0x400 and slot 3 holds 0x3001 to 0x3400. No value occurs in two slots
        // or equals the 0x7FFF filler, so a wrong slot or a shifted copy shows at once.
        for (int n = 0; n < 4; ++n)
            for (int i = 0; i < 1024; ++i) slot_colours(n)[i] = uint16_t(0x1000 * n + i + 1);
        for (uint16_t& c : source_palettes) c = 0x7FFF;
        // Start values that differ from the expected 384, 0 and 160, so each has to be written by
        // the show, in every pass of the loop.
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

// What the credits' fights' frames showed: frames with one fighter object
// standing with each fighter, frames whose stage colours from 520 were the
// scene store's slot, and the fighter objects' two rows.
struct FightSeen {
    // Each counter rises by at most one a frame, so the last three can be measured against
    // `frames`.
    int frames = 0, paired = 0, slot_colours = 0, rows = 0;
};
FightSeen g_fight;

TEST_F(Qv2SceneShow, EachCreditsFightShowsItsStageAsTheScenesDoWithAFighterObjectOnEachFighter) {
    g_fight = FightSeen{};
    before_frame = [] {
        // Other steps of the ending are left out, or their frames would count as fights without
        // objects.
        if (game_flow.step != 3 || game_flow.sub_step != 1 || game_flow.detail != 1) return;
        ++g_fight.frames;
        // An object counts for a fighter only if it is owned by him and stands on his exact
        // position. Two objects on one fighter make 2, and the frame is then not paired.
        int with[2] = {0, 0};
        for (const EffectObject& o : effect_pool) {
            if (!o.in_use || o.type != 45) continue;
            for (int s = 0; s < 2; ++s)
                if (o.owner.get() == &fighters[s] && o.x_px() == fighters[s].x_px() && o.y_px() == fighters[s].y_px())
                    ++with[s];
        }
        g_fight.paired += with[0] == 1 && with[1] == 1;
        // The low two bits choose among the four slots: stage 5 takes slot 1, stage 7 slot 3.
        const int slot = credits_state.stage & 3;
        g_fight.slot_colours +=
            std::memcmp(source_palettes + 520, credits_slot_colours(slot), 1024 * sizeof(uint16_t)) == 0;
        // A row is 16 colours of two bytes, hence 32. Rows 125 and 126 begin at colours 2000 and
        // 2016, clear of the slot's 520 to 1543.
        g_fight.rows += std::memcmp(source_palettes + 16 * 126, fighter_object_colours[0], 32) == 0 &&
                        std::memcmp(source_palettes + 16 * 125, fighter_object_colours[1], 32) == 0;
    };
    Watch w;
    // Stopping at step 4 lets the whole of step 3, where the hook counts, run first.
    w.stop_at_step = 4;
    play_ending(3, true, w);
    before_frame = nullptr;
    // This guards the checks below: with no frame counted they would compare 0 with -8 and pass.
    EXPECT_GE(g_fight.frames, 4 * 1128) << "the four fights ran";
    // The stage start's own frame spawns the objects; every later frame has them.
    EXPECT_GE(g_fight.paired, g_fight.frames - 8);
    // The allowance of 8 is two frames for each of the four fights; of 4512 frames, 4504 must
    // match.
    EXPECT_GE(g_fight.slot_colours, g_fight.frames - 8);
    EXPECT_GE(g_fight.rows, g_fight.frames - 8);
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

// What the opening picture of character 0's ending showed on the first
// frame after its set-up.
struct OpeningSeen {
    // Set with the first matching frame, after which the hook leaves the record alone.
    bool seen = false;
    uint16_t order = 0, width = 0;
    int16_t l1x = 0, l1y = 0, l2x = 0, l2y = 0;
    int8_t fade_speed = 0;
    uint8_t fade_direction = 255;
};
OpeningSeen g_opening;

TEST_F(Qv2SceneShow, CharacterZerosOpeningPictureIsSetUpByTheEndingScreenSetUp) {
    EXPECT_EQ(ending_form().opening_screen_setup, &ending_screen_setup);
    g_opening = OpeningSeen{};
    before_frame = [] {
        if (g_opening.seen || game_flow.step != 1 || game_flow.sub_step == 0 || game_flow.detail != 1) return;
        // The values fill the fields in their declared order, speed before direction, so a field
        // moved in the struct must be moved here too.
        g_opening = {true,          plane_order,        bg2_lists.width,
                     camera.x_px(), camera.y_px(),      bg2_scroll.x_px(),
                     bg2_scroll.y_px(), palette_fade_channels[0].speed, palette_fade_channels[0].direction};
    };
    Watch w;
    w.stop_at_step = 2;
    play_ending(0, false, w);
    before_frame = nullptr;
    // Several expected values are 0, as in an unfilled record, so they prove nothing until a frame
    // was seen.
    ASSERT_TRUE(g_opening.seen);
    EXPECT_EQ(g_opening.order, 12306);
    EXPECT_EQ(g_opening.width, 256);
    EXPECT_EQ(g_opening.l1x, 0);
    EXPECT_EQ(g_opening.l1y, -232);
    EXPECT_EQ(g_opening.l2x, 0);
    EXPECT_EQ(g_opening.l2y, 0);
    EXPECT_EQ(g_opening.fade_speed, 3);
    EXPECT_EQ(g_opening.fade_direction, kFadeFromBlack);
}

}  // namespace
}  // namespace qv2
