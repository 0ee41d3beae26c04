// The stage time limit: a second every 60 frames while a player is in the
// game, stopped while nobody is or while collisions are off; the big digits;
// the time up (every player in the game dies, one miss for the recorder, the
// sign in the middle of the screen).
#include <gtest/gtest.h>

#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/objects/stage_clock/stage_clock.h"
#include "games/mira2/objects/vehicles/riding.h"
#include "games/mira2/tests/flow/flow_fixture.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace {

using namespace mira2;
using namespace mira2_test;

// The time is kept one decimal digit to a byte, thousands first, so {0, 0, 9, 9} reads 99.
uint32_t time_value() {
    const uint8_t* t = game_state.flow.stage_time;
    return t[0] * 1000u + t[1] * 100u + t[2] * 10u + t[3];
}

// The three digits plane p shows (hundreds, tens, units), from the glyphs.
uint32_t shown(int plane) {
    uint32_t v = 0;
    TextCursor cell = stage_clock_cell(plane);
    // A big digit sits two cells after the one before it, so the cursor moves on by two cells for
    // each digit.
    for (int i = 0; i < 3; ++i, cell = text_cell_next(text_cell_next(cell))) {
        const uint16_t g = text_cell_glyph(cell);
        int d = -1;
        for (int k = 0; k < 10; ++k)
            if (glyph_table[static_cast<size_t>(kGlyphBigDigits + k)] == g) d = k;
        // No three digits can read 9999, so a blank or a foreign glyph fails the comparison with
        // the time instead of passing for a 0.
        if (d < 0) return 9999;
        v = v * 10 + static_cast<uint32_t>(d);
    }
    return v;
}

// Fills the digits from the units up, taking the remainder by ten each time: 100 becomes {0, 1, 0,
// 0}. A value above 9999 would lose its upper digits.
void time_set(uint32_t v) {
    uint8_t* t = game_state.flow.stage_time;
    for (int i = 3; i >= 0; --i, v /= 10) t[i] = static_cast<uint8_t>(v % 10);
}

TEST(StageClock, CountsASecondEverySixtyFramesAndShowsThreeDigits) {
    struct Sample {
        int frame;
        uint32_t time;
    };
    // The first second goes in frame 0, so frame f shows 99 - f / 60: still 99 at frame 59, 98 at
    // frame 60, and 99 - 98 = 1 at frame 5939.
    const Sample samples[] = {{0, 99}, {59, 99}, {60, 98}, {120, 97}, {99 * 60 - 1, 1}};
    std::vector<uint32_t> times, planes[3];
    run_flow(
        [] {
            time_set(100);
            // The clock needs a player in the game to run. Here it is the second slot, while the
            // tests below put him in the first.
            game_state.players[1].head.state = kPlayerNormal;
            task_create(1, time_limit_task);
        },
        [&](int frame) {
            // The samples are taken after the clock task has run in the frame, which is why the
            // first one is already 99 and not 100.
            times.push_back(time_value());
            for (int p = 0; p < 3; ++p) planes[p].push_back(shown(p));
            // Ends one frame before the last second would go, so the time up stays out of this
            // test.
            return frame >= 99 * 60 - 1;
        },
        7000);
    // The samples below index these vectors by frame, so a run that ended early has to stop the
    // test here.
    ASSERT_EQ(times.size(), static_cast<size_t>(99 * 60));
    for (const Sample& s : samples) {
        EXPECT_EQ(times[static_cast<size_t>(s.frame)], s.time) << "frame " << s.frame;
        for (int p = 0; p < 3; ++p) EXPECT_EQ(planes[p][static_cast<size_t>(s.frame)], s.time) << "plane " << p;
    }
}

TEST(StageClock, ASecondBorrowsThroughEveryDigit) {
    // 1000 to 999 borrows through three digits at once, 200 to 199 through two, and 110 to 109
    // through the units alone.
    struct Case {
        uint32_t from, to;
    } cases[] = {{1000, 999}, {200, 199}, {110, 109}, {100, 99}, {1, 0}};
    for (const Case& c : cases) {
        uint32_t left = 0;
        run_flow(
            [&] {
                time_set(c.from);
                game_state.players[0].head.state = kPlayerNormal;
                task_create(1, time_limit_task);
            },
            [&](int) {
                left = time_value();
                // One frame is enough, as the clock takes its first second in frame 0.
                return true;
            },
            100);
        EXPECT_EQ(left, c.to) << c.from;
    }
}

TEST(StageClock, StopsWhileNobodyIsInTheGameOrCollisionsAreOff) {
    struct Case {
        const char* name;
        uint8_t state;
        uint8_t collisions_off;
        uint32_t after_200;  // time left after 200 frames, from 100
    } cases[] = {
        {"a player in the game", kPlayerNormal, 0, 96},
        {"a hurt player is in the game", kPlayerHurt, 0, 96},
        {"nobody in the game", kPlayerDying, 0, 100},
        {"a boss dying", kPlayerNormal, 136, 100},
    };
    for (const Case& c : cases) {
        uint32_t left = 0;
        run_flow(
            [&] {
                time_set(100);
                game_state.players[0].head.state = c.state;
                // The last case differs from the first in this word alone, so it must be what
                // stops the clock.
                game_state.flow.collisions_off = c.collisions_off;
                task_create(1, time_limit_task);
            },
            [&](int frame) {
                left = time_value();
                // Frame 199 is the 200th. A running clock takes its seconds at frames 0, 60, 120
                // and 180, which leaves 96 of 100.
                return frame >= 199;
            },
            1000);
        EXPECT_EQ(left, c.after_200) << c.name;
    }
}

TEST(StageClock, TimeUpKillsEveryPlayerInTheGameAndPlacesTheSign) {
    int up_frame = -1;
    int no_miss_before = -1, no_miss_after = -1;
    PlayerState players[3];
    GameObject sign{};
    run_flow(
        [] {
            {
                // The two references live in a block of their own, so they are gone before the
                // clock task is created.
                SystemDataRef sd;
                sd->playMode = 0;
                PlayRecorderRef recorder;
                // Set to 1 first, so that the 0 read later can only come from the time up.
                recorder->noMiss = 1;
            }
            time_set(2);
            for (int p = 0; p < 3; ++p) {
                PlayerState& pl = game_state.players[p];
                // Slot 0 is normal, slot 1 hurt and slot 2 out: two players who must die and one
                // who must not be touched.
                pl.head.state = p == 2 ? kPlayerOut : p == 1 ? kPlayerHurt : kPlayerNormal;
                // These three start away from 0, so the zeros checked below show that the time up
                // cleared them.
                pl.health = 30;
                pl.invuln_timer = 9;
                pl.work41 = 5;
            }
            game_state.objects.pool_a[0].head.state = kObjActive;  // slot 0 taken: the sign goes to slot 1
            task_create(1, time_limit_task);
        },
        [&](int frame) {
            PlayRecorderRef recorder;
            // Overwritten every frame until the death is seen, so it ends with the value from the
            // frame just before the time up.
            if (up_frame < 0 && game_state.players[0].head.state != kPlayerDying) no_miss_before = recorder->noMiss;
            // Players and sign are copied in the frame of the death itself, so whatever later
            // frames do to them cannot reach the checks.
            if (up_frame < 0 && game_state.players[0].head.state == kPlayerDying) {
                no_miss_after = recorder->noMiss;
                up_frame = frame;
                for (int p = 0; p < 3; ++p) players[p] = game_state.players[p];
                sign = game_state.objects.pool_a[1];
            }
            return up_frame >= 0 && frame >= up_frame + 120;
        },
        1000);
    // 2 -> 1 at frame 0, 1 -> 0 at frame 60: time up in that frame.
    EXPECT_EQ(up_frame, 60);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(players[p].head.state, kPlayerDying) << p;
        EXPECT_EQ(players[p].health, 0) << p;
        EXPECT_EQ(players[p].hurt_kind, 2) << p;
        EXPECT_EQ(players[p].invuln_timer, 0) << p;
        EXPECT_EQ(players[p].work41, 0) << p;
    }
    EXPECT_EQ(players[2].head.state, kPlayerOut) << "a player out of the game is left alone";
    EXPECT_EQ(players[2].health, 30);
    EXPECT_EQ(no_miss_before, 1);
    EXPECT_EQ(no_miss_after, 0) << "the recorder is told of the miss";
    EXPECT_EQ(sign.head.state, kObjActive);
    EXPECT_EQ(sign.head.param, 350);
    // Positions carry a 16-bit fraction, and the shift leaves the whole part.
    EXPECT_EQ(sign.head.x >> 16, 192);
    EXPECT_EQ(sign.head.y >> 16, 128);
    EXPECT_EQ(sign.flags, 0x1C);
    EXPECT_EQ(sign.layer, 0);
}

TEST(StageClock, ARidingPlayerLeavesAVehicleThatStillProtectsHim) {
    // The rider's vehicle A has no body left in the pool, so its loss throws
    // him off at once; a rider who takes hits himself (exposed) keeps his seat.
    struct Case {
        uint8_t exposed;
        bool released;
    };
    // Each case is copied, and the setup captures that copy by value.
    for (const Case c : {Case{0, true}, Case{'A', false}}) {
        PlayerState rider{};
        run_flow(
            [c] {
                // With one second left the time is up in frame 0, well inside the three frames of
                // this run.
                time_set(1);
                PlayerState& pl = game_state.players[0];
                pl.head.state = kPlayerNormal;
                pl.riding = kPlayerRiding;
                pl.ride_kind = kRideVehicleA;
                pl.ride_exposed = c.exposed;
                pl.health = 40;
                task_create(1, time_limit_task);
            },
            [&](int frame) {
                rider = game_state.players[0];
                return frame >= 2;
            },
            100);
        SCOPED_TRACE(c.exposed);
        EXPECT_EQ(rider.head.state, kPlayerDying);
        EXPECT_EQ(rider.health, 0);
        // Only leaving the riding state counts here; what the field holds after that is left open.
        EXPECT_EQ(rider.riding != kPlayerRiding, c.released);
    }
}

}  // namespace
