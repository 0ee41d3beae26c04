// The screens' objects: a map flight to its own place (or from 9 to 8) ends
// at once and marks the destination, a real flight arrives at 3 pixels a
// frame; the tally counts two units a frame with a single last step and
// gives a perfect round its bonus; caption 9 flashes in palette 15, the
// others in 14, and all end on `caption_close`; the continue digit follows
// its side's count; the side marker shows while its side plays.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

// The test's view of a type 46 object's work bytes. The two fields must lie where effect_type46
// reads them, so their order and width are fixed.
struct FlightWork {
    uint8_t departure, destination;
};

// Saves the engine globals these tests write on top of what FlowTest does, so that no test sees
// another's values. A test that writes a further global not saved by FlowTest needs a keep for it
// in SetUp.
class FlowObjectsTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(location_arrived), kept_.keep(map_flash_done), kept_.keep(caption_close), kept_.keep(bonus_total);
        kept_.keep(tally_flags), kept_.keep(banner_up), kept_.keep(flow_signal), kept_.keep(hot_state());
        kept_.keep(run_state);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: this class's globals go back first, then the base
        // fixture takes down its own.
        kept_.restore();
        FlowTest::TearDown();
    }
    // Takes an object from the pool and puts it at state 0, so the next run is the routine's first
    // step. The tests empty the pools beforehand, which also keeps objects of an earlier case out
    // of the way.
    static EffectObject* spawn(uint8_t type, uint8_t sub_type) {
        EffectObject* o = obj_alloc();
        o->in_use = 1, o->type = type, o->sub_type = sub_type, o->state = 0, o->sub_state = 0;
        return o;
    }
    // The routines have no parameter and find their object through current_effect, so it must be
    // set before each call; this lets a test step several objects in turn.
    static void run(EffectObject* o, void (*routine)()) {
        hot_state().current_effect = o;
        routine();
    }
    Kept kept_;
};

TEST_F(FlowObjectsTest, AFlightToItsOwnPlaceEndsAtOnceAndMarksTheDestination) {
    run_flow([&] {
        struct Case {
            uint8_t from, to;
        } const cases[] = {{3, 3}, {9, 8}};
        for (const Case& c : cases) {
            obj_pools_reset();
            // Cleared for each case, so that the 1 read below can only come from this flight.
            location_arrived[c.to] = 0;
            flow_signal = 0;
            EffectObject* o = spawn(46, 0);
            auto& w = effect_work<FlightWork>(o);
            w.departure = c.from, w.destination = c.to;
            // One run is enough: in the same call the routine marks the place, sets the signal to
            // -1 and frees its object, without the 50-frame wait of a real flight.
            run(o, effect_type46);
            EXPECT_EQ(location_arrived[c.to], 1) << int(c.from);
            EXPECT_EQ(flow_signal, -1) << int(c.from);
            EXPECT_EQ(o->in_use, 0) << int(c.from);
        }
    });
}

TEST_F(FlowObjectsTest, AFlightArrivesAtThreePixelsAFrame) {
    run_flow([&] {
        obj_pools_reset();
        EffectObject* o = spawn(46, 0);
        auto& w = effect_work<FlightWork>(o);
        w.departure = 0, w.destination = 5;
        location_arrived[5] = 0;
        flow_signal = 0;
        // This run does the setup; the 50 after it are the wait, and the flight's frames are
        // counted only from there.
        run(o, effect_type46);
        for (int i = 0; i < 50; ++i) run(o, effect_type46);
        EXPECT_EQ(flow_signal, 0) << "the 50-frame wait";
        const int distance = kMapPlaces[5].x - kMapPlaces[0].x;  // mostly along x
        int frames = 0;
        // The cap makes a flight that never arrives fail the checks below, where an open loop
        // would hang.
        while (!location_arrived[5] && frames < 400) {
            const int16_t x = o->x_px();
            run(o, effect_type46);
            // The step is measured only on frames that do not arrive. Along x it may be under 3,
            // as part of the movement can go into y.
            if (!location_arrived[5]) { EXPECT_LE(std::abs(o->x_px() - x), 3); }
            ++frames;
        }
        EXPECT_EQ(location_arrived[5], 1);
        EXPECT_EQ(flow_signal, -1);
        // The frame count is estimated from x alone, so 3 frames either way allow for the y part
        // and the rounding: a distance of 90 would accept 27 to 33.
        EXPECT_NEAR(frames, distance / 3, 3);
    });
}

TEST_F(FlowObjectsTest, TheTallyCountsTwoUnitsAFrameAndAnOddTotalEndsWithOneStep) {
    run_flow([&] {
        obj_pools_reset();
        bonus_total = 0, tally_flags = 0;
        // The tally reads the winner's record, so the values below go into side 0's.
        match_state.winner_side = 0;
        FighterRecord& w = fighters[0];
        w.vitality = 0, w.pad_driven = 1, w.score = 0;
        round_work.round_clock = 7;
        EffectObject* clock = spawn(59, 0);
        EffectObject* life = spawn(59, 1);
        EffectObject* count = spawn(59, 2);
        // The two lines run before the counter, which needs the finished total: the clock line
        // adds 7 and sets bit 1, the vitality line adds 0 and sets bit 2.
        run(clock, effect_type59);
        run(life, effect_type59);
        run(count, effect_type59);
        EXPECT_EQ(bonus_total, 7);
        EXPECT_EQ(tally_flags, 3) << "both lines set their bits, the vitality line adding 0";
        int frames = 0;
        // The counter clears tally_flags when it reaches the total, and this ends the loop. The
        // last step is 1 and not 2, so the count stops at 7 and does not run on to 8.
        while (tally_flags && frames < 20) {
            run(count, effect_type59);
            ++frames;
        }
        EXPECT_EQ(frames, 4) << "2, 4, 6, then 7";
        EXPECT_EQ(effect_fields(count).timer, 7);
    });
}

TEST_F(FlowObjectsTest, APerfectRoundGivesItsBonusInPlaceOfTheVitality) {
    run_flow([&] {
        struct Case {
            int16_t vitality;
            uint8_t pad_driven, character;
            int16_t bonus;
        } const cases[] = {{100, 1, 3, 100}, {144, 1, 3, 300}, {150, 0, 8, kPerfectBonus[8]}, {143, 0, 8, 143}};
        for (const Case& c : cases) {
            obj_pools_reset();
            // The line adds to bonus_total, so a total left from the case before would spoil the
            // next one.
            bonus_total = 0, tally_flags = 0;
            match_state.winner_side = 1;
            fighters[1].vitality = c.vitality, fighters[1].pad_driven = c.pad_driven, fighters[1].character = c.character;
            EffectObject* o = spawn(59, 1);
            run(o, effect_type59);
            EXPECT_EQ(bonus_total, c.bonus) << c.vitality;
            EXPECT_EQ(tally_flags, 2);
        }
    });
}

TEST_F(FlowObjectsTest, CaptionNineFlashesInPaletteFifteenAndCaptionsEndOnTheClose) {
    run_flow([&] {
        for (uint8_t n : {uint8_t(9), uint8_t(3)}) {
            obj_pools_reset();
            // Must be clear before the first run, as the caption ends when it finds this set.
            caption_close = 0;
            EffectObject* o = spawn(72, n);
            run(o, effect_type72);
            EXPECT_EQ(o->palette, n == 9 ? 15 : 14);
            int on = 0;
            // Ten frames are two whole turns of the 5-frame flash, so the sum is 2 whatever point
            // of the turn the loop starts at.
            for (int i = 0; i < 10; ++i) {
                run(o, effect_type72);
                on += o->own_palette;
            }
            EXPECT_EQ(on, 2) << "on 1 frame, off 4";
            caption_close = 1;
            run(o, effect_type72);
            EXPECT_EQ(o->in_use, 0);
        }
    });
}

TEST_F(FlowObjectsTest, TheContinueDigitFollowsItsSidesCount) {
    run_flow([&] {
        obj_pools_reset();
        EffectObject* o = spawn(164, 1);
        // One bit for each side: the value 2 is side 1's bit, matching the object's sub-type 1.
        continue_sides = 2;
        fighters[1].continue_count = 9;
        run(o, effect_type164);
        EXPECT_EQ(effect_fields(o).timer, 9);
        fighters[1].continue_count = 6;
        run(o, effect_type164);
        EXPECT_EQ(effect_fields(o).timer, 6);
        // The bit is cleared and the count changed together, so a digit still at 6 shows that the
        // routine did not read the record.
        continue_sides = 0;
        fighters[1].continue_count = 2;
        run(o, effect_type164);
        EXPECT_EQ(effect_fields(o).timer, 6) << "not while the side's bit is clear";
    });
}

TEST_F(FlowObjectsTest, ASideMarkerOfSubTypeZeroShowsOnlyWhileItsSidePlays) {
    run_flow([&] {
        obj_pools_reset();
        EffectObject* o = spawn(146, 0);
        // Here the variant holds the side the marker belongs to, so only side 1's record matters.
        effect_fields(o).variant = 1;
        fighters[1].pad_driven = 0, fighters[1].joined = 0;
        run(o, effect_type146);
        EXPECT_EQ(o->visible, 0);
        // Having joined is enough to show the marker; pad_driven is still 0.
        fighters[1].joined = 1;
        run(o, effect_type146);
        EXPECT_EQ(o->visible, 1);
        EXPECT_EQ(o->facing, 0) << "the side reversed";
    });
}

// GALVO's forms of the map markers and the next-opponent wait: location 8
// is freed before stage 8, the next-opponent screen's markers flash once a
// game, and the wait spawns the travelling marker after its 60 frames.
TEST_F(FlowObjectsTest, GalvosMarkersFlashOnceAGameAndItsWaitFliesAfterSixtyFrames) {
    run_flow([&] {
        struct Case {
            const char* what;
            int8_t location;
            uint8_t stage8, flash_done;
            bool freed;
            uint8_t state;
        } const cases[] = {
            {"location 8 before stage 8", 8, 0, 0, true, 0},
            {"location 8 once stage 8 is reached", 8, 1, 0, false, 3},
            {"the first screen of a game", 2, 0, 0, false, 3},
            {"a later screen", 2, 0, 1, false, 1},
        };
        // Each case gives a new marker a single run and looks at the state it chose: 3 when it
        // flashes, 1 when the flash has already been shown. A freed marker has no state to check,
        // so the 0 in the first row is not compared.
        for (const Case& c : cases) {
            obj_pools_reset();
            run_state.stage8_reached = c.stage8;
            map_flash_done = c.flash_done;
            fighters[0].pad_driven = 1, fighters[1].pad_driven = 0;
            EffectObject* o = spawn(30, 1);
            effect_fields(o).variant = c.location;
            run(o, effect_type30);
            EXPECT_EQ(o->in_use, c.freed ? 0 : 1) << c.what;
            if (!c.freed) {
                EXPECT_EQ(o->state, c.state) << c.what;
            }
        }
        obj_pools_reset();
        // The wait is over when versus_wait_step moves detail away from 0. The timer starts at 60
        // and the sixtieth call ends it, so the count below is exact.
        game_flow.detail = 0;
        game_flow.timers[2] = 60;
        run_state.previous_stage = 1, run_state.stage = 4;
        int frames = 0;
        while (game_flow.detail == 0 && frames < 100) {
            versus_wait_step();
            ++frames;
        }
        EXPECT_EQ(frames, 60);
        int flights = 0;
        // The pools were emptied before the wait, so a type 46 object in use can only be the one
        // it spawned.
        for (const EffectObject& e : effect_pool) flights += e.in_use && e.type == 46;
        EXPECT_EQ(flights, 1);
        // The flight is never run here, so it would otherwise stay in the pool after the test.
        obj_pools_reset();
    });
}

}  // namespace
}  // namespace galvo
