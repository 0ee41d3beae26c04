// The first edition's next-opponent screen: its wait goes on at once on a
// bonus stage or stage 8, else waits for the map markers' wait byte before
// the travelling marker flies; the markers (type 30) start by the boss and
// stage-8 bytes, count down on the next-opponent screen and raise the wait
// byte at the end of their count, 255 for the last.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/tests/modes/flow_fixture.h"
#include "games/qv2/program/flow/run_flow.h"
#include "games/qv2/program/screens/portrait_objects.h"

namespace qv2 {
namespace {

using namespace galvo;

// The pool's type numbers: markers are made here by hand, while an object of type 46 appears only
// when the wait step launches the flight.
constexpr uint8_t kMarker = 30, kFlight = 46;
constexpr int kFlashFrames = 180;

class Qv2NextOpponent : public FlowTest {
protected:
    // The kept values are taken before they are zeroed. The hot state is kept too, because run()
    // overwrites its current effect.
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(portrait_wait), kept_.keep(boss_reached), kept_.keep(hot_state());
        portrait_wait = 0, boss_reached = 0, map_flash_done = 0;
        run_state = RunState{};
        game_flow = {};
    }
    // The fixture's own values go back before the base class takes down its part, the reverse of
    // SetUp.
    void TearDown() override {
        kept_.restore();
        FlowTest::TearDown();
    }
    // Takes a pool slot and leaves it in state 0, so the first run() goes through the start rules.
    // The character travels in the variant field. The pointer is good only until the next
    // obj_pools_reset.
    static EffectObject* marker(int character, uint8_t sub_type) {
        EffectObject* o = obj_alloc();
        o->in_use = 1, o->type = kMarker, o->sub_type = sub_type, o->state = 0;
        effect_fields(o).variant = int8_t(character);
        return o;
    }
    // effect_type30 takes no argument: it works on the hot state's current effect, so that must be
    // set before each call. One call is one frame of the marker.
    static void run(EffectObject* o) {
        hot_state().current_effect = o;
        effect_type30();
    }
    // A slot counts only while in use, whatever type number it carries.
    static int in_use_of_type(uint8_t type) {
        int n = 0;
        for (const EffectObject& o : effect_pool) n += o.in_use && o.type == type;
        return n;
    }

private:
    Kept kept_;
};

TEST_F(Qv2NextOpponent, TheWaitGoesOnAtOnceOnABonusStageOrStageEightElseWaitsForTheMarkers) {
    run_flow([] {
        struct Case {
            const char* what;
            int16_t timer;
            uint8_t special;
            uint16_t stage;
            uint8_t wait;
            bool counting;  // a marker still counts down
            uint16_t detail_after;
            bool flight;
            // Stage 8 and the bonus stage give -1 with detail raised and no flight; the rows that
            // launch a flight raise detail too but leave the signal 0.
            int8_t signal_after;
        } const cases[] = {
            {"the timer still running", 5, 0, 3, 255, true, 0, false, 0},
            {"a bonus stage", 1, 1, 12, 0, true, 1, false, -1},
            {"stage 8", 1, 0, 8, 0, true, 1, false, -1},
            {"the markers still counting", 1, 0, 3, 0, true, 0, false, 0},
            {"a marker's count ended", 1, 0, 3, 1, true, 1, true, 0},
            {"the last marker's count ended", 0, 0, 10, 255, false, 1, true, 0},
            {"no marker to raise the byte", 1, 0, 3, 0, false, 1, true, 0},
        };
        for (const Case& c : cases) {
            obj_pools_reset();
            // State 4 is a marker in the middle of its count. Without such a marker a wait byte of
            // 0 does not hold the screen, as the last row shows: nothing would ever raise it.
            if (c.counting) marker(4, 1)->state = 4;
            game_flow.detail = 0;
            game_flow.timers[2] = c.timer;
            run_state.special_stage = c.special;
            run_state.stage = c.stage;
            run_state.previous_stage = 2;
            portrait_wait = c.wait;
            flow_signal = 0;
            // A timer of 5 only drops to 4, even with the wait byte at 255. A timer of 1 runs out
            // within this call, so the same call goes on to the stage and wait byte rules.
            versus_wait_step();
            EXPECT_EQ(game_flow.detail, c.detail_after) << c.what;
            EXPECT_EQ(flow_signal, c.signal_after) << c.what;
            ASSERT_EQ(in_use_of_type(kFlight), c.flight ? 1 : 0) << c.what;
            if (c.timer > 1) {
                EXPECT_EQ(game_flow.timers[2], c.timer - 1) << c.what;
            }
            // The checks below need a launched flight; the other rows have no type 46 object to
            // look at.
            if (!c.flight) continue;
            EXPECT_EQ(portrait_wait, 0) << c.what << ": the byte is taken";
            for (EffectObject& o : effect_pool)
                if (o.in_use && o.type == kFlight) {
                    EXPECT_EQ(effect_fields(&o).work[0], 2) << c.what << ": from the previous stage";
                    // Stages 3 and 10 are both below 12, so the remainder is the stage itself in
                    // the rows that fly.
                    EXPECT_EQ(effect_fields(&o).work[1], c.stage % 12) << c.what << ": to the current one";
                }
        }
        obj_pools_reset();
    });
}

TEST_F(Qv2NextOpponent, MarkersStartByTheBossAndStageEightBytes) {
    run_flow([] {
        // After its first run a marker has given its slot back, is still in state 0 to try again,
        // or has moved on to the state the row names.
        enum Kind { kFreed, kWaiting, kShown };
        struct Case {
            const char* what;
            int character;
            uint8_t sub_type, boss, stage8;
            uint16_t phase, stage;
            Kind kind;
            uint8_t state;  // when shown
            // Compared with both the wait byte and map_flash_done. It is 1 only for character 9
            // with the bosses reached, at stage 10 as well as 11; in the row before the bosses the
            // marker is freed and both stay 0.
            uint8_t wait_after;
        } const cases[] = {
            {"a playable character on the select", 2, 0, 0, 0, 0, 3, kShown, 1, 0},
            {"a playable character on the next-opponent screen", 2, 1, 0, 0, 2, 3, kShown, 3, 0},
            {"a boss before the bosses", 9, 1, 0, 0, 2, 3, kFreed, 0, 0},
            {"a boss on the select before the bosses", 11, 0, 0, 0, 0, 3, kFreed, 0, 0},
            {"character 9 once the bosses are reached", 9, 1, 1, 0, 2, 11, kShown, 1, 1},
            {"character 8 before stage 8", 8, 1, 1, 0, 2, 9, kWaiting, 0, 0},
            {"character 8 during the rounds", 8, 1, 1, 1, 2, 9, kShown, 2, 0},
            {"character 8 on the select", 8, 1, 1, 1, 0, 9, kShown, 3, 0},
            {"the first boss at stage 10", 10, 1, 1, 0, 2, 10, kShown, 2, 0},
            {"another boss at stage 10", 11, 1, 1, 0, 2, 10, kShown, 5, 0},
            {"character 9 at stage 10", 9, 1, 1, 0, 2, 10, kShown, 5, 1},
        };
        for (const Case& c : cases) {
            obj_pools_reset();
            // Character 9's rows leave both bytes at 1, which would spoil the rows after them.
            portrait_wait = 0, map_flash_done = 0;
            boss_reached = c.boss;
            run_state.stage8_reached = c.stage8;
            run_state.stage = c.stage;
            game_flow.phase = c.phase;
            EffectObject* o = marker(c.character, c.sub_type);
            run(o);
            EXPECT_EQ(o->in_use, c.kind == kFreed ? 0 : 1) << c.what;
            if (c.kind == kWaiting) {
                EXPECT_EQ(o->state, 0) << c.what;
                // The same object is run a second time, which shows that a waiting marker tests
                // the bytes again on a later frame and does not need to be made anew.
                boss_reached = 1, run_state.stage8_reached = 1;
                run(o);
                EXPECT_NE(o->state, 0) << c.what << ": it starts once stage 8 is reached";
            }
            if (c.kind == kShown) {
                EXPECT_EQ(o->state, c.state) << c.what;
            }
            EXPECT_EQ(portrait_wait, c.wait_after) << c.what;
            EXPECT_EQ(map_flash_done, c.wait_after) << c.what << ": character 9's flag";
        }
        obj_pools_reset();
    });
}

TEST_F(Qv2NextOpponent, TheCountsRaiseTheWaitByteAndTheLastRaisesItTo255) {
    run_flow([] {
        obj_pools_reset();
        run_state.stage = 3;
        game_flow.phase = 2;
        EffectObject* first = marker(0, 1);
        // This run only takes the marker out of state 0; the count is set up on the next one.
        run(first);
        // The second starts ten frames later: the first ends alone.
        for (int i = 0; i < 10; ++i) run(first);
        EffectObject* second = marker(5, 1);
        run(second);
        // Frames are numbered by the first marker's runs after its start, ten of which are already
        // done. The second marker's runs after its start therefore begin at frame 11.
        int frames = 10;
        // State 5 is the end of the count. The limit of 360 frames ends the loop if a marker never
        // gets there, and the frame check below then fails.
        while (first->state != 5 && frames < 2 * kFlashFrames) {
            EXPECT_EQ(portrait_wait, 0) << "frame " << frames;
            run(first), run(second);
            ++frames;
        }
        // A frame to set the count up, then its 180 frames.
        EXPECT_EQ(frames, kFlashFrames + 1);
        EXPECT_EQ(portrait_wait, 1) << "one count ended, another still runs";
        while (second->state != 5 && frames < 2 * kFlashFrames) {
            run(first), run(second);
            ++frames;
        }
        // The second marker needs the same 181 frames but starts ten later: 10 + 181 = 191, which
        // is 180 + 11.
        EXPECT_EQ(frames, kFlashFrames + 11);
        EXPECT_EQ(portrait_wait, 255) << "the last count ended";
        // A second screen's markers count again (the flash flag does not stop
        // them as it stops GALVO's).
        EXPECT_EQ(map_flash_done, 0);
        obj_pools_reset();
        map_flash_done = 1;
        EffectObject* again = marker(1, 1);
        run(again);
        // State 3 is where a playable character's marker starts on this screen when the flag is 0,
        // so the flag has changed nothing.
        EXPECT_EQ(again->state, 3);
        obj_pools_reset();
    });
}

// The whole screen: its markers count, then the travelling marker flies to
// the current stage, arrives, and the screen fades to the next round step.
TEST_F(Qv2NextOpponent, TheScreenWaitsOutTheMarkersCountThenTheFlightAndEnds) {
    // Here no marker is made by hand: next_opponent_step is driven from sub-step 0 and has to
    // bring up the markers and the flight itself.
    run_flow([] {
        obj_pools_reset();
        fighters[0].pad_driven = 1, fighters[1].pad_driven = 0;
        run_state.stage = 3, run_state.previous_stage = 2;
        game_flow.phase = 2, game_flow.step = 1, game_flow.sub_step = 0, game_flow.detail = 0;
        int flight_frame = -1, frame = 0;
        // The loop ends when the screen moves on from step 1. The limit of 1000 frames keeps a
        // stuck screen from hanging the test, and the last check tells the two ends apart.
        for (; frame < 1000 && game_flow.step == 1; ++frame) {
            // The loop calls nothing but the screen's step, so the fade flag is cleared by hand
            // before each frame and a fade never holds the screen up.
            palette_fade_running = 0;
            next_opponent_step();
            // Keeps only the first frame on which detail has left 0, the change that goes with the
            // launch in the wait step. If that never happens, -1 remains and fails the comparison
            // with 180.
            if (flight_frame < 0 && game_flow.detail >= 1) flight_frame = frame;
        }
        EXPECT_EQ(game_flow.step, 2) << "the screen ends";
        EXPECT_GT(flight_frame, kFlashFrames) << "the flight waits for the markers' count";
        EXPECT_LT(frame, 1000);
        obj_pools_reset();
    });
}

}  // namespace
}  // namespace qv2
