// The attract's scenes, the demo play steered by the recorded direction and
// action streams, the action trigger in play, and the first turn's lesson
// with the cheat that runs the player's step twice.
#include <gtest/gtest.h>

#include <cstring>

#include "games/fennimor/port/music.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/program/flow/demo_play.h"
#include "games/fennimor/program/flow/demo_scenes.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/flow/lesson.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/play/thrown_barrels.h"
#include "games/fennimor/tests/flow_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorScenes = ProgramTest;
using FennimorDemoPlay = ProgramTest;

uint8_t& player(int offset) { return Z80Memory[static_cast<uint16_t>(kPlayerObject + offset)]; }

// The player in play in the middle of an empty deck, holding a barrel in the
// first thrown-barrel record, the barrel beside him: the action throws it
// (the record turns 0xFF).
void hold_a_barrel() {
    std::memset(&Z80Memory.bytes[kDeckMap], 0, 192);
    player(0) = 0xFF;
    player(7) = 1;
    sprite_byte(2, 2) = 0x78;
    sprite_byte(2, 3) = 0x88;
    Z80Memory[kThrownBarrel1] = 0xFE;
    Z80Memory[kThrownBarrel1 + 16] = 0;
    z80_thrown_barrels_step();  // the last frame's step: the barrel beside him
}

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
    // Stage 0's parameters, the floor with the barrel's block on it, the sweep's places.
    EXPECT_EQ(Z80Memory[0xE702], 1);
    EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xD0A1 + 0x40 * 8 + 2 * 12)], 0xCC);
    EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xD0A1 + 0x40 * 8 + 2 * 0xD)], 0xB0);
    EXPECT_EQ(sprite_byte(22, 2), 0x18);
    EXPECT_EQ(sprite_byte(22, 3), 0x38);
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
    EXPECT_EQ(Z80Memory[kThrownBarrel1], 0xFE);
    EXPECT_EQ(Z80Memory[kThrownBarrel1 + 15], 1);
    EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{15, 0x8D}}));
    // The two pirates walk down a pixel a frame meanwhile.
    EXPECT_EQ(sprite_byte(5, 3), 0x18 + 0x50);
    // ... with their walk pose: code by ((Y + X) >> 2) AND 3.
    const uint8_t walk[4] = {0xA0, 0xA1, 0xA2, 0xA1};
    for (int sprite : {5, 6}) {
        const int step = (static_cast<uint8_t>(sprite_byte(sprite, 3) + sprite_byte(sprite, 2)) >> 2) & 3;
        EXPECT_EQ(sprite_byte(sprite, 0), walk[step]) << sprite;
    }

    // Sub-steps 2 and 3: a pause, back up 31 pixels, the throw.
    texts_clear();
    for (int f = 0; f < 8 + 32; ++f) z80_scene_one();
    EXPECT_EQ(Z80Memory[kSceneStep], 4);
    EXPECT_EQ(sprite_byte(2, 3), 0x78 + 0x4F - 31);
    EXPECT_EQ(Z80Memory[kThrownBarrel1], 0xFF);  // thrown: it flies
    EXPECT_EQ(player(7), 0);
    // Sub-step 4: the barrel flies until it is above Y 8.
    sprite_byte(3, 3) = 0x30;
    for (int f = 0; f < 5; ++f) z80_scene_one();
    EXPECT_EQ(Z80Memory[kSceneStep], 4);
    sprite_byte(3, 3) = 7;
    z80_scene_one();
    EXPECT_EQ(Z80Memory[kSceneStep], 5);
    z80_scene_one();
    EXPECT_EQ(Z80Memory[kThrownBarrel1], 0x3F);  // it breaks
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
    // Walking, its pose by the frame count's bits 3-4: B8 B9 BA B9.
    Z80Memory[kFrameCount] = 0x10;
    z80_scene_two();
    EXPECT_EQ(sprite_byte(14, 3), 0x29);  // walking down
    EXPECT_EQ(sprite_byte(14, 0), 0xBA);
    EXPECT_EQ(sprite_byte(14, 1), 0);
    // Carried off, it stays put with the pose pairs' code and attribute.
    Z80Memory[kRoamerRecord] = 0x03;
    Z80Memory[kFrameCount] = 0x18;
    z80_scene_two();
    EXPECT_EQ(sprite_byte(14, 0), 0xBC);
    EXPECT_EQ(sprite_byte(14, 1), 0x30);
    EXPECT_EQ(sprite_byte(14, 3), 0x29);
    Z80Memory[kRoamerRecord] = 0;
    run_scene(z80_scene_two);
    EXPECT_EQ(Z80Memory[kSceneStep], 0xFF);
}

TEST_F(FennimorScenes, SceneThreeWalksUpTheColumn) {
    Z80Memory[kGameMode] = 1;
    player(0) = 0xFF;  // in play, as the scenes before leave it
    z80_scene_three();
    const uint8_t column[11] = {0xFE, 0x01, 0x01, 0x00, 0x00, 0x00, 0x21, 0x31, 0x41, 0x51, 0x61};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kDeckMap + 0x7F + i)], column[i]) << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kSpecialCells + i)], 0x85 + i);
    const auto pending = pending_commands();
    const std::vector<std::pair<int, int>> blocks = {{17, 0x85}, {17, 0x86}, {17, 0x87}, {17, 0x88}, {17, 0x89}};
    EXPECT_TRUE(std::equal(blocks.rbegin(), blocks.rend(), pending.rbegin()));
    EXPECT_EQ(sprite_byte(2, 3), 0xD8);

    // Up to each object, one pixel a frame, with the cell followed; ten
    // actions at the five stops, each a lift (a barrel record held) or a
    // throw (the held one flies).
    const auto held = [] { return (Z80Memory[kThrownBarrel1] == 0xFE) + (Z80Memory[kThrownBarrel1 + 16] == 0xFE); };
    std::vector<uint8_t> action_ys;
    for (int f = 0; f < 2000 && Z80Memory[kSceneStep] < 21; ++f) {
        const int before = held();
        z80_scene_three();
        if (held() != before) action_ys.push_back(sprite_byte(2, 3));
    }
    EXPECT_EQ(action_ys, (std::vector<uint8_t>{0xA8, 0xA8, 0x98, 0x98, 0x88, 0x88, 0x78, 0x78, 0x68, 0x68}));
    EXPECT_EQ(player(6), ((0xA8 - 0x28) & 0xF0) + ((0x68 - 8) >> 4));
    // On to Y 0x28, then back down once the score popups have gone.
    while (Z80Memory[kSceneStep] == 21) z80_scene_three();
    EXPECT_EQ(sprite_byte(2, 3), 0x28);
    Z80Memory[kPopupTimer] = 0x20;  // the contents step counts it down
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
        hold_a_barrel();
        Z80Memory[kBarrelsFlying] = 0x55;
        z80_action_trigger();
        ASSERT_NE(Z80Memory[kBarrelsFlying], 0x55) << f;  // the barrels' step ran
        if (Z80Memory[kThrownBarrel1] == 0xFF) {
            action_frames.push_back(f);
            // The barrels' step first, then the action: the throw is not counted yet.
            EXPECT_EQ(Z80Memory[kBarrelsFlying], 0) << f;
        }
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
        hold_a_barrel();
        z80_action_trigger();
        // The action throws the barrel, then the barrels' step flies it.
        EXPECT_EQ(Z80Memory[kThrownBarrel1], c.acts ? 0xFF : 0xFE) << std::hex << int(c.fire_p1) << " " << int(c.fire_p2);
        EXPECT_EQ(Z80Memory[kBarrelsFlying], c.acts ? 1 : 0) << std::hex << int(c.fire_p1) << " " << int(c.fire_p2);
    }
}

TEST_F(FennimorDemoPlay, TheDemoPlayRunsUntilThePlayerIsCaughtOrTheDeckIsCleared) {
    struct Case {
        const char* name;
        uint8_t player;
        bool pirates;
        uint8_t barrel, popup;
        bool ends;
    };
    // `barrel`: the first thrown-barrel record's state; 0x30 is a burst
    // running down, counted as still moving.
    const Case cases[] = {
        {"playing", 0xFF, true, 0, 0, false},      {"barrel bursting", 0xFF, false, 0x30, 0, false},
        {"score shown", 0xFF, false, 0, 0x10, false}, {"score going", 0xFF, false, 0, 1, true},
        {"deck cleared", 0xFF, false, 0, 0, true}, {"player caught", 0x00, true, 0x30, 0x10, true},
    };
    for (const Case& c : cases) {
        program_start();
        Z80Memory[kGameMode] = 1;
        for (int sub = 0; sub < 3; ++sub) z80_demo_play();
        EXPECT_EQ(Z80Memory[kSceneStep], 3);
        EXPECT_EQ(Z80Memory[kFrameCount], 0);  // the player's set-up began the demo's inputs
        player(0) = c.player;
        // The pirates the set-up placed, or none left (the loop counts them).
        if (!c.pirates) std::memset(&Z80Memory.bytes[kPirateRecords], 0, 9 * 16);
        Z80Memory[kThrownBarrel1] = c.barrel;
        Z80Memory[kThrownBarrel1 + 15] = 1;  // a barrel
        Z80Memory[kBarrelsFlying] = 0x55;
        Z80Memory[kPopupTimer] = c.popup;
        Z80Memory[0xE705] = 5;  // the pirates' release timer
        z80_demo_play();
        // The play frame's routines ran: the timers, the barrels counted
        // anew, the score's time.
        EXPECT_EQ(Z80Memory[0xE705], 4) << c.name;
        EXPECT_EQ(Z80Memory[kPiratesInUse] != 0, c.pirates) << c.name;
        EXPECT_EQ(Z80Memory[kBarrelsFlying], c.barrel != 0 ? 1 : 0) << c.name;
        EXPECT_EQ(Z80Memory[kThrownBarrel1], c.barrel != 0 ? c.barrel - 1 : 0) << c.name;
        EXPECT_EQ(Z80Memory[kPopupTimer], c.popup != 0 ? c.popup - 1 : 0) << c.name;
        EXPECT_EQ(Z80Memory[kSceneStep], c.ends ? 4 : 3) << c.name;
    }
    sprite_byte(2, 2) = 0x40;
    music.last_track = remix_track(0, 3);
    z80_demo_play();
    EXPECT_EQ(Z80Memory[kSceneStep], 0xFF);
    EXPECT_EQ(sprite_byte(2, 2), 0);
    EXPECT_EQ(music.last_track, kNoTrack);  // the music state says nothing plays
}

class FennimorLessonRun : public ProgramTest {
protected:
    // The lesson up to its play (sub-step 2).
    void to_play() {
        Z80Memory[kGameMode] = 3;
        music.current_track = -1;
        z80_lesson();
        EXPECT_EQ(sprite_byte(2, 0), 0xFD);
        EXPECT_EQ(sprite_byte(2, 2), 0x90);
        EXPECT_EQ(sprite_byte(2, 3), 0x7B);
        EXPECT_EQ(music.current_track, 2);  // the lesson's music
        int frames = 0;
        while (Z80Memory[kSceneStep] == 1 && frames < 500) {
            z80_lesson();
            ++frames;
        }
        EXPECT_EQ(frames, kLessonCaptionFrames);
    }
};

TEST_F(FennimorLessonRun, TheLessonSetsUpThreePiratesAndThePlayer) {
    in_console([&] {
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
        EXPECT_EQ(music.current_track, 11);  // the music of its play
        EXPECT_EQ(track_ended, 0);
        EXPECT_EQ(vib_timer_d[0], 1216);  // the lesson's long vibration
    });
}

TEST_F(FennimorLessonRun, CheatNineRunsThePlayersStepTwice) {
    in_console([&] {
        struct Case {
            int32_t cheat;
            uint8_t player;
            int steps;
        };
        for (const Case& c : {Case{0, 0xFF, 1}, Case{1, 0xFF, 2}, Case{1, 0x00, 1}, Case{1, 0x80, 1}}) {
            SetUp();
            to_play();
            cheat_switch(9, static_cast<uint8_t>(c.cheat));
            player(0) = c.player;
            player(6) = 0x27;            // the cell he stands on (X 0x48, Y 0x78)
            Z80Memory[0xE0AE] = 0x10;    // the frames he has stood in it
            z80_lesson();
            // A step of the player in play counts one frame more in his cell; a
            // dying one's counts his countdown down; a lost one's does nothing.
            if (c.player == 0xFF) {
                EXPECT_EQ(Z80Memory[0xE0AE], 0x10 + c.steps) << c.cheat;
            } else {
                EXPECT_EQ(player(0), c.player == 0 ? 0 : c.player - c.steps) << c.cheat << " " << int(c.player);
            }
            EXPECT_EQ(Z80Memory[kSceneStep], 2);
        }
    });
}

TEST_F(FennimorLessonRun, TheLessonEndsAtTheFirstOfItsEnds) {
    in_console([&] {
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
            {"a barrel bursts", 0, 0, 1, 0, 1, 0, false},
            {"a score shows", 0, 0, 1, 0, 0, 0x10, false},
            {"the score goes", 0, 0, 1, 0, 0, 1, true},
        };
        for (const Case& c : cases) {
            SetUp();
            to_play();
            remix = c.remix_on;
            track_ended = c.ended;
            Z80Memory[kSweepPhase] = c.sweep;
            for (int i = 0; i < 3; ++i) Z80Memory[static_cast<uint16_t>(kPirateRecords + 16 * i)] = c.pirates;
            // A burst running down counts as a barrel still moving.
            Z80Memory[kThrownBarrel1] = c.flying != 0 ? 0x30 : 0;
            Z80Memory[kThrownBarrel1 + 15] = 1;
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
    });
}

}  // namespace
