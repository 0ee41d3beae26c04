// The first edition's title: its sequence starts with the three type-18
// lights at (192, 420) in one colour and no lights of type 113, its stand
// puts the three on sub-type 255 and raises the step flag, and its data
// fill the first 1425 words of the first area.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/screens/screen_forms.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

class Qv2Title : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(title_data_a), kept_.keep(title_data_b), kept_.keep(random_state);
        kept_.keep(title_flags), kept_.keep(title_skit_state), kept_.keep(title_lights_state);
        kept_.keep(hot_state()), kept_.keep(flow_signal);
        obj_pools_reset();
    }
    void TearDown() override {
        kept_.restore();
        FlowTest::TearDown();
    }

private:
    Kept kept_;
};

int in_use_of_type(uint8_t type) {
    int n = 0;
    for (const EffectObject& o : effect_pool) n += o.in_use && o.type == type;
    return n;
}

TEST_F(Qv2Title, TheSequenceStartsWithThreeLightsOfOneColourAndStands) {
    title_sequence_spawn();
    EXPECT_EQ(in_use_of_type(kTitleLightType), 0) << "no lights of type 113 in the first edition";
    ASSERT_EQ(in_use_of_type(18), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(title_light_table[i], nullptr);
        EXPECT_EQ(title_light_table[i]->type, 18);
        EXPECT_EQ(title_light_table[i]->index, i);
        EXPECT_EQ(title_light_table[i]->x_px(), 192);
        EXPECT_EQ(title_light_table[i]->y_px(), 420);
        EXPECT_EQ(title_light_table[i]->palette, title_light_table[0]->palette) << "one colour for the three";
    }
    screen_step_flag = 0;
    title_stand_step();
    EXPECT_EQ(screen_step_flag, 255);
    for (EffectObject* o : title_light_table) {
        EXPECT_EQ(o->sub_type, 255);
        EXPECT_EQ(o->y_px(), 420 & 0xFF);
    }
}

TEST_F(Qv2Title, TheDataFillTheFirstAreasFirst1425Words) {
    for (uint32_t& w : title_data_a) w = 0xDEADBEEF;
    title_data_copy();
    EXPECT_NE(title_data_a[1424], 0xDEADBEEFu);
    EXPECT_NE(title_data_a[1424], 0u);
    for (int i = 1425; i < kTitleDataWordsA; ++i) ASSERT_EQ(title_data_a[i], 0u) << i;
    EXPECT_EQ(title_data_b[kTitleDataWordsB - 1], uint32_t(kTitleDataWordsB - 1) * 2654435761u);
}

// A logo piece's turn ends: six start texts, sub-types 0 to 5; each starts
// on layer 1 at (192, 80) with its sub-type cleared, its frame timer 0 and
// the long 0xB00000 and short 192, and only the first flashes (sub-state 1).
TEST_F(Qv2Title, TheTitleStepSpawnsSixStartTextsOfWhichOneFlashes) {
    EffectObject piece{};
    title_object_step_spawn(&piece);
    std::vector<EffectObject*> texts;
    for (EffectObject& o : effect_pool)
        if (o.in_use && o.type == 41) texts.push_back(&o);
    ASSERT_EQ(texts.size(), 6u);
    int subs = 0;
    for (EffectObject* t : texts) subs |= 1 << t->sub_type;
    EXPECT_EQ(subs, 0x3F) << "sub-types 0 to 5";
    int flashing = 0;
    for (EffectObject* t : texts) {
        const uint8_t index = t->sub_type;
        screen_object_start(t);
        EXPECT_EQ(t->layer, 1);
        EXPECT_EQ(t->x_px(), 192);
        EXPECT_EQ(t->y_px(), 80);
        EXPECT_EQ(t->sub_type, 0);
        EXPECT_EQ(t->state, 1);
        const TitleFlashWork& w = effect_work<TitleFlashWork>(t);
        flashing += !w.quiet;
        EXPECT_EQ(w.quiet, index != 0) << int(index);
        EXPECT_EQ(t->sub_state, index == 0 ? 1 : 0) << int(index);
        EXPECT_EQ(t->timer, 0);
        EXPECT_EQ(w.start_long, 0xB00000);
        EXPECT_EQ(w.start_short, 192);
    }
    EXPECT_EQ(flashing, 1);
    obj_pools_reset();
}

// A logo piece of parameter p whose turn (sub-type 1) or shrink (sub-type
// 2) ends takes picture p + 7 of its sixteen as it spawns the six start
// texts.
TEST_F(Qv2Title, ALogoPieceTakesItsPictureByItsParameterPlusSevenAsItsStepEnds) {
    struct Case {
        uint8_t sub_type, parameter;
    };
    for (const Case k : {Case{1, 0}, Case{1, 5}, Case{2, 3}, Case{2, 8}}) {
        obj_pools_reset();
        EffectObject* o = obj_alloc();
        ASSERT_NE(o, nullptr);
        o->in_use = 1, o->type = 18, o->sub_type = k.sub_type, o->param = k.parameter;
        o->set_x_px(192), o->set_y_px(420);
        hot_state().current_effect = o;
        flow_signal = -1;
        effect_type18();  // the start
        int frames = 0;
        while (in_use_of_type(41) == 0 && frames < 64) {
            effect_type18();
            ++frames;
        }
        ASSERT_EQ(in_use_of_type(41), 6) << int(k.sub_type) << " " << int(k.parameter);
        // Sixteen pictures a piece: piece p's picture p + 7 (p 8 is piece 0's 15).
        EXPECT_EQ(o->image, title_piece_image(18, k.parameter, 0) + (k.parameter + 7) % 16)
            << int(k.sub_type) << " " << int(k.parameter);
    }
    obj_pools_reset();
}

// The title screen's set-up: no type-113 lights, the three type-18 lights
// on sub-type 0, six start texts numbered 0 to 5 (none for kind 1).
GameThreadSlot g_title_after;
int g_title_kind;

TEST_F(Qv2Title, TheTitleScreenSetsUpThreeLightsAndSixStartTexts) {
    for (int kind : {0, 1}) {
        obj_pools_reset();
        g_title_kind = kind;
        run_flow([&] {
            run_slot0_task(
                [] {
                    title_screen_setup(g_title_kind);
                    task_end();
                },
                200, nullptr, g_title_after);
        });
        EXPECT_EQ(in_use_of_type(kTitleLightType), 0) << kind;
        int lights = 0;
        for (const EffectObject& o : effect_pool) lights += o.in_use && o.type == 18 && o.sub_type == 0;
        EXPECT_EQ(lights, 3) << kind;
        int subs = 0;
        for (const EffectObject& o : effect_pool)
            if (o.in_use && o.type == 41) subs |= 1 << o.sub_type;
        EXPECT_EQ(in_use_of_type(41), kind == 1 ? 0 : 6);
        EXPECT_EQ(subs, kind == 1 ? 0 : 0x3F);
    }
    EXPECT_EQ(title_screen_form.backdrop_colours, 16);
    EXPECT_TRUE(title_screen_form.fast_fade_in);
    obj_pools_reset();
}

// The title screen's state clear (the engine's, kept whole): the flow's
// words back to 0, no loaded character on either side (128), the play kind
// back to arcade (0).
TEST_F(Qv2Title, TheTitleScreensSetUpClearsTheFlowTheLoadedCharactersAndThePlayKind) {
    obj_pools_reset();
    run_flow([] {
        run_slot0_task(
            [] {
                game_flow.mode = 3, game_flow.phase = 2, game_flow.step = 4, game_flow.sub_step = 1;
                game_flow.detail = 2;
                side_graphics_state[0].loaded = 5, side_graphics_state[1].loaded = 6;
                play_kind = 1;
                title_screen_setup(0);
                task_end();
            },
            200, nullptr, g_title_after);
    });
    EXPECT_EQ(game_flow.mode, 0);
    EXPECT_EQ(game_flow.phase, 0);
    EXPECT_EQ(game_flow.step, 0);
    EXPECT_EQ(game_flow.sub_step, 0);
    EXPECT_EQ(game_flow.detail, 0);
    EXPECT_EQ(side_graphics_state[0].loaded, 128);
    EXPECT_EQ(side_graphics_state[1].loaded, 128);
    EXPECT_EQ(play_kind, 0);
    obj_pools_reset();
}

// The title's two runners: the sequence's runs types 18, 41, 47 and 48, the
// title screen's 18 and 41; the other title objects (85, 86, 112 and the
// lights of 113, GALVO's) stay as they were.
TEST_F(Qv2Title, TheRunnersRunTheFirstEditionsTitleTypes) {
    run_flow([] {
        constexpr uint8_t kUntouched = 0xEE;
        const uint8_t types[] = {18, 41, 47, 48, 85, 86, 112, kTitleLightType};
        struct Case {
            const char* runner;
            void (*run)();
            std::vector<uint8_t> ran;
        } const cases[] = {
            {"the sequence's", title_effects_run, {18, 41, 47, 48}},
            {"the title screen's", title_effects_run_short, {18, 41}},
        };
        for (const Case& c : cases) {
            obj_pools_reset();
            std::vector<EffectObject*> objects;
            for (uint8_t t : types) {
                EffectObject* o = title_object_spawn(t, 1, 100, 100, 0);
                ASSERT_NE(o, nullptr);
                o->bank = kUntouched;
                objects.push_back(o);
            }
            c.run();
            for (EffectObject* o : objects) {
                const uint8_t t = o->type;
                const bool ran = !o->in_use || o->state != 0 || o->bank != kUntouched;
                const bool wanted = std::find(c.ran.begin(), c.ran.end(), t) != c.ran.end();
                EXPECT_EQ(ran, wanted) << c.runner << " runner, type " << int(t);
            }
        }
        obj_pools_reset();
    });
}

}  // namespace
}  // namespace qv2
