// The attract's scenes, the demo play steered by the recorded direction and
// action streams, the action trigger in play, and the first turn's lesson
// with the cheat that runs the player's step twice.
#include <gtest/gtest.h>

#include <cstring>

#include "games/fennimor/program/flow/demo_play.h"
#include "games/fennimor/program/flow/demo_scenes.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/flow/lesson.h"
#include "games/fennimor/tests/flow_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorScenes = ProgramTest;
using FennimorDemoPlay = ProgramTest;

uint8_t& player(int offset) { return Z80Memory[static_cast<uint16_t>(kPlayerObject + offset)]; }

// Runs a scene until it ends; the frames it took.
template <typename Scene>
int run_scene(Scene scene, int limit = 3000) {
    int n = 0;
    while (Z80Memory[kSceneStep] != 0xFF && n < limit) {
        scene();
        ++n;
    }
    EXPECT_LT(n, limit);
    return n;
}

TEST_F(FennimorScenes, SceneOneLiftsTheBarrelAndThrowsIt) {
    Z80Memory[kGameMode] = 1;
    z80_scene_one();  // sub-step 0: the deck and the actors
    EXPECT_EQ(Z80Memory[kDeckMap + 0x8D], 1);
    EXPECT_EQ(Z80Memory[kBlockAttribute], 0x13);
    EXPECT_EQ(calls_of({"stage_params_load", "deck_draw_floor", "deck_draw_cells", "sweep_setup"}),
              (std::vector<std::string>{"stage_params_load", "deck_draw_floor", "deck_draw_cells", "sweep_setup"}));
    const struct {
        int sprite;
        uint8_t x, y, code;
    } actors[] = {{5, 0xA8, 0x18, 0xA0}, {6, 0xA8, 0x08, 0xA0}, {2, 0xA8, 0x78, 0x80}};
    for (const auto& a : actors) {
        EXPECT_EQ(sprite_byte(a.sprite, 2), a.x) << a.sprite;
        EXPECT_EQ(sprite_byte(a.sprite, 3), a.y) << a.sprite;
        EXPECT_EQ(sprite_byte(a.sprite, 0), a.code) << a.sprite;
    }
    EXPECT_EQ(Z80Memory[kPirateRecords], 0xFF);
    EXPECT_EQ(Z80Memory[kPirateRecords + 16], 0xFF);

    // Sub-step 1: down to the barrel, one pixel a frame, then the lift.
    for (int f = 0; f < 0x4F; ++f) z80_scene_one();
    EXPECT_EQ(sprite_byte(2, 3), 0x78 + 0x4F);
    EXPECT_EQ(Z80Memory[kSceneStep], 1);
    z80_command_drain();
    z80_scene_one();
    EXPECT_EQ(Z80Memory[kSceneStep], 2);
    EXPECT_EQ(player(7), 0xFE);  // carrying
    EXPECT_EQ(Z80Memory[kThrownBarrel], 0xFE);
    EXPECT_EQ(Z80Memory[kThrownBarrel + 15], 1);
    EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{15, 0x8D}}));
    // The two pirates walk down a pixel a frame meanwhile.
    EXPECT_EQ(sprite_byte(5, 3), 0x18 + 0x50);
    EXPECT_EQ(calls("pirate_walk_pose"), 2 * 0x50);

    // Sub-steps 2 and 3: a pause, back up 31 pixels, the throw.
    trace_clear();
    for (int f = 0; f < 8 + 32; ++f) z80_scene_one();
    EXPECT_EQ(Z80Memory[kSceneStep], 4);
    EXPECT_EQ(sprite_byte(2, 3), 0x78 + 0x4F - 31);
    EXPECT_EQ(calls("barrel_launch"), 1);
    EXPECT_EQ(Z80Regs.IX, kThrownBarrel);
    // Sub-step 4: the barrel flies until it is above Y 8.
    sprite_byte(3, 3) = 0x30;
    for (int f = 0; f < 5; ++f) z80_scene_one();
    EXPECT_EQ(Z80Memory[kSceneStep], 4);
    sprite_byte(3, 3) = 7;
    z80_scene_one();
    EXPECT_EQ(Z80Memory[kSceneStep], 5);
    z80_scene_one();
    EXPECT_EQ(Z80Memory[kThrownBarrel], 0x3F);  // it breaks
    // Sub-step 6: 128 frames of the break and the score, then the end.
    EXPECT_EQ(run_scene(z80_scene_one), 128 + 2);
    EXPECT_EQ(sprite_byte(2, 2), 0);
}

TEST_F(FennimorScenes, SceneTwoBringsTheRoamer) {
    Z80Memory[kGameMode] = 1;
    z80_scene_two();
    EXPECT_EQ(sprite_byte(14, 2), 0xA8);
    EXPECT_EQ(sprite_byte(14, 3), 0x28);
    EXPECT_EQ(Z80Memory[kRoamerRecord], 0xFF);
    EXPECT_EQ(Z80Memory[kRoamerRecord + 15], 0x80);
    EXPECT_EQ(Z80Memory[kDeckMap + 0x8D], 1);
    trace_clear();
    z80_scene_two();
    EXPECT_EQ(sprite_byte(14, 3), 0x29);  // walking down
    EXPECT_EQ(calls("roamer_pose"), 1);
    Z80Memory[kRoamerRecord] = 0x03;  // being carried off
    z80_scene_two();
    EXPECT_EQ(calls("roamer_carried_pose"), 1);
    EXPECT_EQ(sprite_byte(14, 3), 0x29);
    Z80Memory[kRoamerRecord] = 0;
    run_scene(z80_scene_two);
    EXPECT_EQ(Z80Memory[kSceneStep], 0xFF);
}

TEST_F(FennimorScenes, SceneThreeWalksUpTheColumn) {
    Z80Memory[kGameMode] = 1;
    z80_scene_three();
    const uint8_t column[11] = {0xFE, 0x01, 0x01, 0x00, 0x00, 0x00, 0x21, 0x31, 0x41, 0x51, 0x61};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kDeckMap + 0x7F + i)], column[i]) << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kSpecialBarrels + i)], 0x85 + i);
    const auto pending = pending_commands();
    const std::vector<std::pair<int, int>> blocks = {{17, 0x85}, {17, 0x86}, {17, 0x87}, {17, 0x88}, {17, 0x89}};
    EXPECT_TRUE(std::equal(blocks.rbegin(), blocks.rend(), pending.rbegin()));
    EXPECT_EQ(sprite_byte(2, 3), 0xD8);

    // Up to each object, one pixel a frame, with the cell followed; ten
    // actions at the five stops.
    std::vector<uint8_t> action_ys;
    trace_clear();
    for (int f = 0; f < 2000 && Z80Memory[kSceneStep] < 21; ++f) {
        const size_t before = static_cast<size_t>(calls("barrel_pickup"));
        z80_scene_three();
        if (static_cast<size_t>(calls("barrel_pickup")) != before) action_ys.push_back(sprite_byte(2, 3));
    }
    EXPECT_EQ(action_ys, (std::vector<uint8_t>{0xA8, 0xA8, 0x98, 0x98, 0x88, 0x88, 0x78, 0x78, 0x68, 0x68}));
    EXPECT_EQ(player(6), ((0xA8 - 0x28) & 0xF0) + ((0x68 - 8) >> 4));
    // On to Y 0x28, then back down once the score popups have gone.
    while (Z80Memory[kSceneStep] == 21) z80_scene_three();
    EXPECT_EQ(sprite_byte(2, 3), 0x28);
    Z80Memory[kPopupTimer] = 5;
    for (int f = 0; f < 10; ++f) z80_scene_three();
    EXPECT_EQ(sprite_byte(2, 3), 0x28);
    Z80Memory[kPopupTimer] = 0;
    EXPECT_EQ(run_scene(z80_scene_three), 0xC0 - 0x28 + 2);
    EXPECT_EQ(sprite_byte(2, 2), 0);
}

TEST_F(FennimorDemoPlay, TheDirectionStreamSteersThePlayer) {
    Z80Memory[kGameMode] = 1;
    z80_demo_input_setup();
    // Our stream: up 24 frames, right 16, down 12, left 20, none 8, ...
    std::string got;
    const char names[] = {'.', 'R', 'L', '?', 'D', '?', '?', '?', 'U'};
    for (int f = 0; f < 24 + 16 + 12 + 20 + 8; ++f) {
        z80_read_input();
        got += Z80Regs.A <= 8 ? names[Z80Regs.A] : '?';
    }
    EXPECT_EQ(got, std::string(24, 'U') + std::string(16, 'R') + std::string(12, 'D') + std::string(20, 'L') +
                       std::string(8, '.'));
    // A run of 0 frames is skipped in the same call.
    Z80Memory.write16(kDemoDirPtr, 0x9F00);
    Z80Memory[0x9F00] = 0x20;      // right, 0 frames
    Z80Memory[0x9F01] = 0x80 | 2;  // down, 2 frames
    Z80Memory[kDemoCount] = 0;
    z80_read_input();
    EXPECT_EQ(Z80Regs.A, 0x04);
    EXPECT_EQ(Z80Memory.read16(kDemoDirPtr), 0x9F02);
    // A damaged stream of nothing but empty runs gives no direction and
    // does not hang.
    std::memset(&Z80Memory.bytes[0x9000], 0, 0x1000);
    Z80Memory.write16(kDemoDirPtr, 0x9000);
    Z80Memory[kDemoCount] = 0;
    z80_read_input();
    EXPECT_EQ(Z80Regs.A, 0);
    EXPECT_EQ(Z80Memory.read16(kDemoDirPtr), 0x9000 + kDemoEmptyRunsMax);
}

TEST_F(FennimorDemoPlay, InPlayTheInputIsThePlayersOwn) {
    Z80Memory[kGameMode] = 3;
    Z80Memory[kInputP1] = 0x05;
    Z80Memory[kInputP2] = 0x0A;
    Z80Regs.B = 9;
    z80_read_input();
    EXPECT_EQ(Z80Regs.A, 0x05);
    EXPECT_EQ(Z80Regs.B, 0);
    Z80Memory[kFlipP2] = 1;
    z80_read_input();
    EXPECT_EQ(Z80Regs.A, 0x0A);
    // The set-up of the demo's inputs does nothing outside the attract.
    Z80Memory[kPlayerObject] = 0x77;
    const Machine before = Machine::capture();
    z80_demo_input_setup();
    EXPECT_EQ(machine_diff(before), "");
}

TEST_F(FennimorDemoPlay, TheRecordedActionsComeAtTheirFrames) {
    Z80Memory[kGameMode] = 1;
    Z80Memory[0xE2FF] = 0x55;
    Z80Memory[kFrameCount] = 0x40;
    z80_demo_input_setup();
    EXPECT_EQ(Z80Memory[kFrameCount], 0);
    EXPECT_EQ(Z80Memory[0xE2FF], 0);
    EXPECT_EQ(Z80Memory.read16(kDemoActWait), 0x0041);
    EXPECT_EQ(cells(0xEE9A, 10), cells(0x49B6, 10));  // the random seed

    // The fire history says pressed: the demo does not look at it.
    Z80Memory[0xE00C] = 0x03;
    std::vector<int> action_frames;
    for (int f = 1; f <= 4000; ++f) {
        trace_clear();
        z80_action_trigger();
        if (calls("barrel_pickup") == 1) {
            action_frames.push_back(f);
            // The barrels' step first, then the action.
            EXPECT_EQ(program_seam_log.trace.front(), "z80_thrown_barrels_step");
        }
        ASSERT_EQ(calls("z80_thrown_barrels_step"), 1);
    }
    std::vector<int> want;
    int at = 0;
    for (int gap : {65, 100, 125, 10, 57, 132, 46, 168, 57, 20, 79, 210, 39, 188}) want.push_back(at += gap);
    EXPECT_EQ(action_frames, want);  // nothing after the last word
}

TEST_F(FennimorDemoPlay, InPlayThePressOfTheFireButtonActs) {
    struct Case {
        uint8_t flip, fire_p1, fire_p2;
        bool acts;
    };
    const Case cases[] = {
        {0, 0x03, 0, true},  {0, 0x0B, 0, true},  {0, 0x07, 0, false}, {0, 0x01, 0, false},
        {0, 0x02, 0, false}, {1, 0x03, 0, false}, {1, 0, 0x03, true},
    };
    for (const Case& c : cases) {
        program_start();
        Z80Memory[kGameMode] = 3;
        Z80Memory[kFlipP2] = c.flip;
        Z80Memory[0xE00C] = c.fire_p1;
        Z80Memory[0xE0A8] = c.fire_p2;
        z80_action_trigger();
        const std::vector<std::string> want = c.acts ? std::vector<std::string>{"barrel_pickup", "z80_thrown_barrels_step"}
                                                     : std::vector<std::string>{"z80_thrown_barrels_step"};
        EXPECT_EQ(program_seam_log.trace, want) << std::hex << int(c.fire_p1) << " " << int(c.fire_p2);
    }
}

TEST_F(FennimorDemoPlay, TheDemoPlayRunsUntilThePlayerIsCaughtOrTheDeckIsCleared) {
    struct Case {
        const char* name;
        uint8_t player, pirates, flying, popup;
        bool ends;
    };
    const Case cases[] = {
        {"playing", 0xFF, 1, 0, 0, false},   {"barrel in flight", 0xFF, 0, 1, 0, false},
        {"score shown", 0xFF, 0, 0, 1, false}, {"deck cleared", 0xFF, 0, 0, 0, true},
        {"player caught", 0x00, 3, 1, 1, true},
    };
    for (const Case& c : cases) {
        program_start();
        Z80Memory[kGameMode] = 1;
        for (int sub = 0; sub < 3; ++sub) z80_demo_play();
        EXPECT_EQ(Z80Memory[kSceneStep], 3);
        EXPECT_EQ(Z80Memory[kFrameCount], 0);  // the player's set-up began the demo's inputs
        player(0) = c.player;
        Z80Memory[kPiratesInUse] = c.pirates;
        Z80Memory[kBarrelsInFlight] = c.flying;
        Z80Memory[kPopupTimer] = c.popup;
        trace_clear();
        z80_demo_play();
        const std::vector<std::string> order = {"play_timers", "sweep_step",  "hero_step", "z80_thrown_barrels_step",
                                                "pirate_loop", "contents_step", "roamer_step", "hit_tests"};
        EXPECT_EQ(calls_of(order), order) << c.name;
        EXPECT_EQ(Z80Memory[kSceneStep], c.ends ? 4 : 3) << c.name;
    }
    sprite_byte(2, 2) = 0x40;
    z80_demo_play();
    EXPECT_EQ(Z80Memory[kSceneStep], 0xFF);
    EXPECT_EQ(sprite_byte(2, 2), 0);
    EXPECT_EQ(calls("music_state_clear"), 1);
}

class FennimorLessonRun : public ProgramTest {
protected:
    // The lesson up to its play (sub-step 2).
    void to_play() {
        Z80Memory[kGameMode] = 3;
        z80_lesson();
        EXPECT_EQ(sprite_byte(2, 0), 0xFD);
        EXPECT_EQ(sprite_byte(2, 2), 0x90);
        EXPECT_EQ(sprite_byte(2, 3), 0x7B);
        EXPECT_EQ(calls("music_hook_h"), 1);
        int frames = 0;
        while (Z80Memory[kSceneStep] == 1 && frames < 500) {
            z80_lesson();
            ++frames;
        }
        EXPECT_EQ(frames, kLessonCaptionFrames);
    }
};

TEST_F(FennimorLessonRun, TheLessonSetsUpThreePiratesAndThePlayer) {
    track_ended = 1;
    to_play();
    const uint8_t ys[3] = {0x48, 0x78, 0xA8};
    const uint8_t cells_of[3] = {0x84, 0x87, 0x8A};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sprite_byte(5 + i, 2), 0xA8);
        EXPECT_EQ(sprite_byte(5 + i, 3), ys[i]);
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kPirateRecords + 16 * i)], 0xFF);
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kPirateRecords + 16 * i + 6)], cells_of[i]);
    }
    EXPECT_EQ(player(0), 0xFF);
    EXPECT_EQ(player(3), 3);
    EXPECT_EQ(sprite_byte(2, 2), 0x48);
    EXPECT_EQ(Z80Memory[kSweepPhase], 1);
    EXPECT_EQ(calls("music_hook_b"), 1);
    EXPECT_EQ(track_ended, 0);
    EXPECT_EQ(vib_timer_d[0], 1216);  // the lesson's long vibration
}

TEST_F(FennimorLessonRun, CheatNineRunsThePlayersStepTwice) {
    struct Case {
        int32_t cheat;
        uint8_t player;
        int steps;
    };
    for (const Case& c : {Case{0, 0xFF, 1}, Case{1, 0xFF, 2}, Case{1, 0x00, 1}, Case{1, 0x80, 1}}) {
        SetUp();
        to_play();
        program_seam_log.cheat_9_on = c.cheat;
        player(0) = c.player;
        program_seam_log.hero_steps = 0;
        z80_lesson();
        EXPECT_EQ(program_seam_log.hero_steps, c.steps) << c.cheat << " " << int(c.player);
        EXPECT_EQ(Z80Memory[kSceneStep], 2);
    }
}

TEST_F(FennimorLessonRun, TheLessonEndsAtTheFirstOfItsEnds) {
    struct Case {
        const char* name;
        uint8_t remix_on;
        int ended;
        uint8_t sweep, pirates, flying, popup;
        bool ends;
    };
    const Case cases[] = {
        {"playing", 0, 0, 1, 0xFF, 0, 0, false},
        {"the remix track has ended", 1, 1, 1, 0xFF, 0, 0, true},
        {"the arcade set has no track end", 0, 1, 1, 0xFF, 0, 0, false},
        {"the sweep is over", 0, 0, 0, 0xFF, 0, 0, true},
        {"nothing left", 0, 0, 1, 0, 0, 0, true},
        {"a barrel flies", 0, 0, 1, 0, 1, 0, false},
        {"a score shows", 0, 0, 1, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        to_play();
        remix = c.remix_on;
        track_ended = c.ended;
        Z80Memory[kSweepPhase] = c.sweep;
        for (int i = 0; i < 3; ++i) Z80Memory[static_cast<uint16_t>(kPirateRecords + 16 * i)] = c.pirates;
        Z80Memory[kBarrelsInFlight] = c.flying;
        Z80Memory[kPopupTimer] = c.popup;
        z80_lesson();
        EXPECT_EQ(Z80Memory[kSceneStep], c.ends ? 3 : 2) << c.name;
    }
    // The close: the long vibration off, the furthest stage at least 1.
    for (uint8_t furthest : {0, 1, 2, 9}) {
        SetUp();
        to_play();
        Z80Memory[kSweepPhase] = 0;
        furthest_stage = furthest;
        Z80Memory[0xE110] = 0x33;
        z80_lesson();
        z80_lesson();
        EXPECT_EQ(vib_timer_d[0], 0);
        EXPECT_EQ(furthest_stage, furthest < 2 ? 1 : furthest);
        EXPECT_EQ(Z80Memory[0xE110], 0);
        EXPECT_EQ(Z80Memory[kSweepPhase], 0);
        EXPECT_EQ(sprite_byte(5, 2), 0);
        z80_lesson();
        EXPECT_EQ(Z80Memory[kSceneStep], 0xFF);
    }
}

}  // namespace
