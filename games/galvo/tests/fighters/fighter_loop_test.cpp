// The fighter loop's frame: the drawn update order, a throw's double runs,
// the post-step held off after a throw, the computer fighter's set-up and
// the per-side values of the frame's start, the reactable mark after it.
#include "games/galvo/engine/fighters/fighter_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/tests/fighters/fighters_guard.h"

namespace galvo {
namespace {

using FighterLoopTest = FightersGuard;
using Calls = std::vector<Call>;
// The fighters are pad-driven and frozen: each run only calls their probe
// (fighters_guard.h), which reports the updates in their order.
constexpr int kRun = 2;

// Computer-driven and knocked out with their flight done: each run only
// marks them finished.
void both_computer_driven() {
    fighters[0].pad_driven = fighters[1].pad_driven = 0;
    fighters[0].phase() = fighters[1].phase() = 2;  // leaving: the computer runs no script
    fighters[0].action() = fighters[1].action() = 1;
    hot_state().fighter_table[0].words[32] = hot_state().fighter_table[1].words[32] = 0;  // no delays drawn
}

// The fighters the frame updated, in order.
Calls routines() { return calls; }

TEST_F(FighterLoopTest, TheOrderIsDrawnEachFrame) {
    // First draw from state s: b = high byte of 3s, draw = low byte of s + b.
    // An even draw AND 31 puts side 1 first.
    struct Case {
        uint16_t state;
        int first;
        uint8_t marker;
    } const cases[] = {
        {1, 0, 1},    // 3: b 0, draw 1
        {0, 1, 2},    // draw 0
        {451, 1, 2},  // 1353 = 0x549: b 5, 0xC3 + 5 = 200, 200 AND 31 = 8
        {0x0110, 0, 1},  // 0x330: b 3, 0x10 + 3 = 19
    };
    probed_fighters();
    fighter_probe = record;
    for (const Case& c : cases) {
        random_state = c.state;
        calls.clear();
        players_frame();
        EXPECT_EQ(routines(), (Calls{{c.first, kRun}, {1 - c.first, kRun}})) << c.state;
        EXPECT_EQ(first_side_marker, c.marker) << c.state;
        EXPECT_EQ(order_first.get(), &fighters[c.first]);
    }
}

// The run of the fighter that starts a throw.
int g_thrower_side = -1;
bool g_thrown = false;
void start_throw_once(int which) {
    record(which);
    FighterRecord* f = hot_state().current_fighter.get();
    if (which == kRun && f->side == g_thrower_side && !g_thrown) {
        g_thrown = true;
        f->thrower = 1;
        f->opponent->thrower = -1;
        throw_side_bits = uint8_t(1 << f->side);
    }
}

TEST_F(FighterLoopTest, AFighterThatStartsAThrowRunsAgainAtOnce) {
    // State 1 puts side 0 first, state 0 side 1.
    struct Case {
        const char* what;
        uint16_t state;
        int thrower;
        Calls runs;
    } const cases[] = {
        {"the first runner throws", 1, 0, {{0, kRun}, {0, kRun}, {1, kRun}}},
        {"the second runner throws: the first runs twice", 1, 1, {{0, kRun}, {1, kRun}, {1, kRun}, {0, kRun}}},
        {"side 1 first and throws", 0, 1, {{1, kRun}, {1, kRun}, {0, kRun}}},
    };
    probed_fighters();
    fighter_probe = start_throw_once;
    for (const Case& c : cases) {
        fighters[0].thrower = fighters[1].thrower = 0;
        throw_side_bits = 0;
        fighters[1].x = 100 << 16;
        facing_mark();
        g_thrower_side = c.thrower;
        g_thrown = false;
        random_state = c.state;
        calls.clear();
        players_frame();
        EXPECT_EQ(routines(), c.runs) << c.what;
        EXPECT_EQ(throw_first.get(), &fighters[c.thrower]) << c.what;
        EXPECT_EQ(throw_second.get(), &fighters[1 - c.thrower]) << c.what;
        EXPECT_FALSE(facing_updated()) << c.what << ": no post-step";

        // While the throw runs: holder first, no draw, no post-step.
        const uint16_t state = random_state;
        calls.clear();
        players_frame();
        EXPECT_EQ(routines(), (Calls{{c.thrower, kRun}, {1 - c.thrower, kRun}})) << c.what;
        EXPECT_EQ(random_state, state) << c.what;
        EXPECT_FALSE(facing_updated()) << c.what;
    }
}

// Ends the throw in the holder's update of frame `g_end_frame`, as the throw
// end does.
int g_frame = 0, g_end_frame = 0;
void throw_then_end(int which) {
    start_throw_once(which);
    FighterRecord* f = hot_state().current_fighter.get();
    if (which == kRun && f->side == 0) f->x += 1 << 16;  // the deltas show the post-step too
    if (which == kRun && g_frame == g_end_frame && f->thrower == 1) {
        f->thrower = f->opponent->thrower = 0;
        throw_side_bits = 0;
        post_throw_holdoff = 28;
    }
}

TEST_F(FighterLoopTest, ThePostStepResumesOnThe29thFrameAfterAThrow) {
    probed_fighters();
    g_thrower_side = 0;
    g_thrown = false;
    g_end_frame = 5;
    fighter_probe = throw_then_end;
    fighters[1].x = 100 << 16;
    std::vector<int> post_steps;
    for (g_frame = 1; g_frame <= 40; ++g_frame) {
        facing_mark();
        players_frame();
        if (facing_updated()) post_steps.push_back(g_frame);
        if (g_frame == 5 + 28) {
            EXPECT_EQ(fighters[0].dx, 0) << "no deltas yet";
        }
        if (g_frame == 5 + 29) {
            EXPECT_EQ(fighters[0].dx, 1 << 16) << "this frame's move";
        }
    }
    ASSERT_FALSE(post_steps.empty());
    EXPECT_EQ(post_steps.front(), 5 + 29) << "frames 6 to 33 are held off";
    EXPECT_EQ(post_steps.size(), 40u - 33u);
    EXPECT_EQ(post_throw_holdoff, 0);
}

TEST_F(FighterLoopTest, AComputerFighterTakesTheLevelAndOnASpecialStageOnlyFinishes) {
    struct Case {
        const char* what;
        uint8_t special, mode;
        int16_t global;
        int16_t level, global_after;
        uint8_t finished;
    } const cases[] = {
        // A knocked-out computer fighter whose flight is done finishes in its run;
        // on a special stage it finishes without running (its level is left).
        // Every update ends in the screen clamp: a fighter at x 500 with half
        // width 20 stands at 364 (the right edge 384 less 20) after it.
        {"computer", 0, 0, 9, 9, 9, 1},
        {"play mode 2: level 31", 0, 2, 9, 31, 31, 1},
        {"special stage: idle", 1, 0, 9, 0, 9, 1},
    };
    hot_state().fighter_table[1].words[32] = 0;  // no delay table: nothing drawn for it
    for (const Case& c : cases) {
        FighterRecord& f = fighters[1];
        f.cpu_level = 0, f.finished = 0, f.frame_timer() = 5, f.phase() = 2, f.action() = 1;
        f.set_x_px(500), f.half_width = 20, f.edge_contact = 0;
        run_state.special_stage = c.special, play_kind = c.mode, run_state.cpu_level_global = c.global;
        calls.clear();
        const uint16_t state = random_state;
        fighter_update(&f);
        EXPECT_EQ(hot_state().current_fighter.get(), &f) << c.what;
        EXPECT_EQ(f.x_px(), 364) << c.what;
        EXPECT_EQ(f.edge_contact, 2) << c.what;
        EXPECT_EQ(f.cpu_level, c.level) << c.what;
        EXPECT_EQ(run_state.cpu_level_global, c.global_after) << c.what;
        EXPECT_EQ(f.finished, c.finished) << c.what;
        EXPECT_EQ(f.frame_timer(), 5) << c.what << ": no animation step";
        EXPECT_EQ(random_state, state) << c.what;
    }
}

TEST_F(FighterLoopTest, TheFrameLatchesEditionsPositionsAndVerticalMotion) {
    struct Case {
        const char* what;
        uint8_t rules0, rules1;
        int32_t y0_before, y0_now, y1_before, y1_now;  // frame_y kept, y of this frame
        int8_t vmotion0, vmotion1;                     // 5 = left as it was
    } const cases[] = {
        {"both rising", 2, 1, 40, 50, 40, 60, 1, 1},
        {"side 1 falls, side 0 still", 2, 2, 70, 70, 90, 80, -1, 0},
        {"QZ3 on side 0: its value stays", 0, 2, 40, 45, 40, 30, 5, 1},
        {"QZ3 on both", 0, 0, 40, 45, 40, 30, 5, 5},
    };
    both_computer_driven();
    for (const Case& c : cases) {
        rules_edition[0] = c.rules0, rules_edition[1] = c.rules1;
        // Last frame's latch, then this frame's moves (made before the latch).
        fighters[0].frame_y = c.y0_before << 16, fighters[1].frame_y = c.y1_before << 16;
        fighters[0].y = c.y0_now << 16, fighters[1].y = c.y1_now << 16;
        fighters[0].x = 7 << 16, fighters[1].x = 300 << 16;
        fighters[0].opp_vmotion = fighters[1].opp_vmotion = 5;
        players_frame();
        EXPECT_EQ(fighters[0].rules_edition(), c.rules0) << c.what;
        EXPECT_EQ(fighters[1].rules_edition(), c.rules1) << c.what;
        EXPECT_EQ(fighters[0].prev_frame_y, c.y0_before << 16) << c.what;
        EXPECT_EQ(fighters[1].frame_y, c.y1_now << 16) << c.what;
        EXPECT_EQ(fighters[1].frame_x, 300 << 16) << c.what;
        // Side 0 watches side 1, and side 1 watches side 0.
        EXPECT_EQ(fighters[0].opp_vmotion, c.vmotion0) << c.what;
        EXPECT_EQ(fighters[1].opp_vmotion, c.vmotion1) << c.what;
    }
}

TEST_F(FighterLoopTest, TheIdlePulseRunsOnTheGroundWithoutAWalk) {
    // From state 451 the first draw is 200: AND 15 = 8, reload 120.
    constexpr uint16_t kUp = 0x1000, kRight = 0x2000, kDown = 0x4000, kLeft = 0x8000;
    struct Case {
        const char* what;
        int16_t y;
        uint16_t buttons;
        int8_t edge, object;
        uint8_t wait, pulse;
        uint8_t wait_after, pulse_after;
        bool draws;
    } const cases[] = {
        {"in the air", 41, 0, 0, 0, 5, 1, 0, 0, false},
        {"up held", 40, kUp, 0, 0, 5, 1, 0, 0, false},
        {"still: counts down", 40, 0, 0, 0, 5, 1, 4, 1, false},
        {"still: runs out", 40, 0, 0, 0, 1, 0, 120, 1, true},
        {"still: at 0 already", 40, 0, 0, 0, 0, 0, 120, 1, true},
        {"walking right", 40, kRight, 0, 0, 5, 1, 0, 0, false},
        {"right against the screen edge", 40, kRight, 2, 0, 1, 0, 120, 1, true},
        {"left against a solid object", 40, kLeft, 0, 1, 3, 0, 2, 0, false},
        {"down and right", 40, kDown | kRight, 0, 0, 2, 0, 1, 0, false},
        {"left and right count as neither", 40, kLeft | kRight, 0, 0, 2, 0, 1, 0, false},
        {"an attack button only", 40, 0x80, 0, 0, 2, 0, 1, 0, false},
    };
    FighterRecord& f = fighters[0];
    for (const Case& c : cases) {
        random_state = 451;
        f.y = c.y << 16, f.buttons = c.buttons, f.edge_contact = c.edge, f.object_contact = uint8_t(c.object);
        f.idle_wait = c.wait, f.idle_pulse = c.pulse;
        idle_pulse_update(&f);
        EXPECT_EQ(f.idle_wait, c.wait_after) << c.what;
        EXPECT_EQ(f.idle_pulse, c.pulse_after) << c.what;
        EXPECT_EQ(random_state != 451, c.draws) << c.what;
    }
    const int8_t locks[][2] = {{3, 2}, {1, 0}, {0, 0}};
    for (const auto& l : locks) {
        f.throw_lock = l[0];
        idle_pulse_update(&f);
        EXPECT_EQ(f.throw_lock, l[1]);
    }
}

// After its routine a fighter's frame marks whether its attack may be
// reacted to: GALVO's reaction class is byte 21 of the current frame.
uint8_t marked_frame[24];

TEST_F(FighterLoopTest, AFightersFrameEndsWithTheReactableMarkOfByte21) {
    struct Case {
        uint8_t attacking, byte21, byte22;
        uint8_t marked;
    } const cases[] = {{1, 6, 0, 1}, {1, 0, 6, 0}, {1, 255, 6, 0}, {0, 6, 6, 0}};
    probed_fighters();
    fighter_probe = nullptr;
    FighterRecord& f = fighters[0];
    for (const Case& c : cases) {
        marked_frame[21] = c.byte21, marked_frame[22] = c.byte22;
        f.anim = marked_frame;
        f.active() = 1;
        f.attacking = c.attacking;
        f.reactable_move = uint8_t(1 - c.marked);
        fighter_update(&f);
        EXPECT_EQ(f.reactable_move, c.marked)
            << "attacking " << int(c.attacking) << " byte 21 " << int(c.byte21) << " byte 22 " << int(c.byte22);
    }
}

}  // namespace
}  // namespace galvo
