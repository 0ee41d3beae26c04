// The title screen's objects: empty in the effect type table (a battle runs
// none of them), a logo piece of sub-type 1 spawning its start text when its
// first full turn ends, the start text's flash every 4 frames (held while
// the palettes are), a ticker piece past x -128 ending, the type 48 pieces
// ending on their signal, the skit's actor 0 ending the skit.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

// Drives one title object at a time by calling its routine directly, so a run() stands for one
// frame of that object alone. Objects it spawns are counted but never stepped, which keeps the
// frame counts below exact.
class TitleObjectsTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The whole hot state is kept because run() overwrites its current_effect; the others are
        // globals that the tests or the title routines write.
        kept_.keep(title_flags), kept_.keep(title_skit_state), kept_.keep(flow_signal), kept_.keep(hot_state());
        kept_.keep(palette_fade_running);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: this class's globals go back before the base
        // fixture takes down its own.
        kept_.restore();
        FlowTest::TearDown();
    }
    // Only the fields set here are known; the rest of the record stays as obj_alloc() returned it.
    // The result is used unchecked, so a record must be free, hence the pool reset at the start of
    // each test that spawns.
    static EffectObject* spawn(uint8_t type, uint8_t sub_type, int16_t x = 0, int16_t y = 0) {
        EffectObject* o = obj_alloc();
        o->in_use = 1, o->type = type, o->sub_type = sub_type, o->state = 0, o->sub_state = 0, o->param = 0;
        o->set_x_px(x), o->set_y_px(y);
        return o;
    }
    // The routine takes no argument and finds its object through current_effect, so that must be
    // set before the call. The type is looked up on each run.
    static void run(EffectObject* o) {
        hot_state().current_effect = o;
        title_object_routine(o->type)();
    }
    static int count_of(uint8_t type) {
        int n = 0;
        for (const EffectObject& o : effect_pool) n += o.in_use && o.type == type;
        return n;
    }
    Kept kept_;
};

TEST_F(TitleObjectsTest, TheEffectTypeTableLeavesThemEmpty) {
    for (uint8_t t : {18, 41, 47, 48, 85, 86, 112}) {
        EXPECT_EQ(EffectTypeTable.routines[t], effect_none) << int(t);
        EXPECT_NE(title_object_routine(t), nullptr) << int(t);
    }
    // 112 is the highest type tested above, so 113 checks that a type just past it yields null
    // instead of a routine.
    EXPECT_EQ(title_object_routine(113), nullptr);
}

TEST_F(TitleObjectsTest, ALogoPieceOfSubTypeOneSpawnsItsStartTextAfterItsFirstTurn) {
    run_flow([&] {
        obj_pools_reset();
        EffectObject* o = spawn(18, 1, 192, 420);
        flow_signal = 0;
        run(o);
        run(o);
        EXPECT_EQ(count_of(41), 0) << "waits for the signal";
        flow_signal = -1;
        run(o);  // the signal taken
        // The run that takes the signal is not counted: 15 further runs must spawn nothing, and
        // the 16th brings the text.
        for (int frame = 1; frame < 16; ++frame) {
            run(o);
            ASSERT_EQ(count_of(41), 0) << frame;
        }
        run(o);
        EXPECT_EQ(count_of(41), 1) << "the 16th frame after the signal";
        EXPECT_LT(o->y_px(), 420) << "the piece comes down";
    });
}

TEST_F(TitleObjectsTest, TheStartTextFlashesEveryFourFramesUnlessThePalettesAreHeld) {
    run_flow([&] {
        obj_pools_reset();
        EffectObject* o = spawn(41, 0);
        palette_fade_running = 0;
        run(o);  // the start: its countdown 3
        // Read after the start has run, so it is the colour shown until the first flash; the loop
        // accepts it beside the two flash colours.
        const uint16_t first = source_palettes[8 * kPaletteSetColours + 255];
        int changes = 0;
        uint16_t last = first;
        for (int frame = 0; frame < 16; ++frame) {
            run(o);
            const uint16_t c = source_palettes[8 * kPaletteSetColours + 255];
            if (c != last) ++changes;
            last = c;
            EXPECT_TRUE(c == 0x7FFF || c == 0x7FE0 || c == first);
        }
        // 16 frames hold four periods of 4 frames, with one change in each.
        EXPECT_EQ(changes, 4);
        palette_fade_running = 1;
        for (int frame = 0; frame < 16; ++frame) run(o);
        EXPECT_EQ(source_palettes[8 * kPaletteSetColours + 255], last) << "held: no change";
    });
}

TEST_F(TitleObjectsTest, ATickerPiecePastMinus128EndsWhileThePhaseStillScrolls) {
    run_flow([&] {
        obj_pools_reset();
        title_flags[2] = 0, title_flags[3] = 0;
        EffectObject* o = spawn(112, 3, -100, 0);
        run(o);
        EXPECT_EQ(o->state, 0) << "phase 0: it waits";
        title_flags[3] = 1;
        run(o);
        EXPECT_EQ(o->state, 1);
        // Four runs take x from -100 to -132, 8 pixels a run on average. The piece is then already
        // past -128 but still in use; the next run frees it.
        for (int i = 0; i < 4; ++i) run(o);
        EXPECT_EQ(o->x_px(), -132);
        EXPECT_EQ(o->in_use, 1);
        run(o);
        EXPECT_EQ(o->in_use, 0) << "past -128: it ends";
    });
}

TEST_F(TitleObjectsTest, LayerPiecesEndOnTheirSignal) {
    run_flow([&] {
        obj_pools_reset();
        EffectObject* o = spawn(48, 2);
        // Raised before the first run to show that a signal left over from earlier is dropped by
        // the start; only one raised afterwards ends the piece.
        title_flags[0] = 1;
        run(o);
        EXPECT_EQ(title_flags[0], 0) << "the start clears the signal";
        EXPECT_EQ(o->in_use, 1);
        title_flags[0] = 1;
        run(o);
        EXPECT_EQ(o->in_use, 0);
    });
}

TEST_F(TitleObjectsTest, TheSkitsFirstActorEndsTheSkitAfterItsThreePhases) {
    run_flow([&] {
        obj_pools_reset();
        EffectObject* a = spawn(47, 0, 100, 40);
        flow_signal = 0;
        int frames = 0;
        // The signal is cleared beforehand because a leftover 1 would skip the loop. The limit of
        // 1000 makes a skit that never ends fail the checks below rather than hang.
        while (flow_signal != 1 && frames < 1000) {
            run(a);
            ++frames;
        }
        EXPECT_EQ(flow_signal, 1);
        // The start run counts too: 310 runs in all, the last of which raises the signal.
        EXPECT_EQ(frames, 240 + 10 + 60);
        EXPECT_EQ(title_skit_state.phase, -1);
        EXPECT_EQ(a->x_px(), 176);
    });
}

}  // namespace
}  // namespace galvo
