// Training: the dummy's stance and guard, the recording and its playback.
#include "games/galvo/engine/fight/training.h"

#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/tests/fight/fight_fixture.h"

namespace galvo {
namespace {

using TrainingTest = FightTest;

TEST_F(TrainingTest, TheRecordHoldsTheLastEntryAndItsEndMark) {
    EXPECT_EQ(sizeof training_buffer / sizeof training_buffer[0], 4224u);
    play_kind = 3;
    training_dummy_action = 1;
    training_player_side = 1;  // the player is side 0
    training_count = 4222;
    fighters[0].buttons = 0x2f80;  // START and SELECT bits are not recorded
    training_record_step();
    EXPECT_EQ(training_buffer[4222], 0x2080);
    EXPECT_EQ(training_buffer[4223], 0xffff);
    EXPECT_EQ(training_count, 4223);
    fighters[0].buttons = 0x0010;
    training_record_step();
    EXPECT_EQ(training_count, 4223) << "past 4222 nothing more is written";
    EXPECT_EQ(training_buffer[4223], 0xffff);
}

TEST_F(TrainingTest, ARecordingPlaysBackOnThePlayersSide) {
    default_button_maps();
    play_kind = 3;
    training_player_side = 1;
    training_dummy_action = 1;
    // Side 0 stands right of side 1 here, so nothing is swapped.
    fighters[0].set_x_px(300), fighters[1].set_x_px(100);
    const uint16_t inputs[3] = {0x2000, 0x2080, 0x4000};
    for (uint16_t in : inputs) {
        fighters[0].buttons = in;
        training_record_step();
        EXPECT_EQ(fighters[0].buttons, in) << "recording passes the input through";
    }
    EXPECT_EQ(training_buffer[3], 0xffff);

    training_dummy_action = 2;
    training_count = 0;
    for (int i = 0; i < 3; ++i) {
        fighters[0].buttons = 0;
        training_record_step();
        EXPECT_EQ(fighters[0].buttons, inputs[i]) << i;
    }
    EXPECT_EQ(fighters[0].buttons_new, 0x4000);
    EXPECT_EQ(fighters[0].buttons_released, 0x2080);
    // At the end mark the side's pad words keep only START.
    fighters[0].buttons = 0x0880;
    fighters[0].buttons_prev = 0x4000;
    training_record_step();
    EXPECT_EQ(fighters[0].buttons, 0x0800);
    EXPECT_EQ(training_count, 3);
}

TEST_F(TrainingTest, APlayerLeftOfTheOpponentHasLeftAndRightSwapped) {
    play_kind = 3;
    training_player_side = 1;
    training_dummy_action = 1;
    fighters[0].set_x_px(100), fighters[1].set_x_px(300);
    fighters[0].buttons = 0x2000;
    training_record_step();
    EXPECT_EQ(training_buffer[0], 0x2000) << "recorded as held";
    EXPECT_EQ(fighters[0].buttons, 0x8000);
}

TEST_F(TrainingTest, TheStanceOptionHoldsTheDummy) {
    play_kind = 3;
    struct Case {
        uint8_t stance;
        uint16_t held;
    } const cases[] = {{0, 0x0000}, {1, 0x4000}, {2, 0x1000}, {3, 0x0123}};
    for (const Case& c : cases) {
        training_dummy_stance = c.stance;
        fighters[0].buttons = 0x0123;  // the dummy is side 0
        training_dummy_step();
        EXPECT_EQ(fighters[0].buttons, c.held) << int(c.stance);
    }
}

TEST_F(TrainingTest, AHitDummyGuardsForSixtyFramesThenStandsAgain) {
    play_kind = 3;
    FighterRecord& dummy = fighters[0];
    dummy.facing = 0;
    dummy.vitality = 120;  // damage shown as pending: the guard starts
    training_dummy_step();
    EXPECT_EQ(training_guard_countdown, 60);
    dummy.vitality = dummy.vitality_seen;
    int held_back = 0;
    for (int frame = 0; frame < 60; ++frame) {
        dummy.buttons = 0;
        training_dummy_step();
        if (dummy.buttons == 0x2000) ++held_back;
        EXPECT_EQ(guard_marks[1], 1);
    }
    EXPECT_EQ(training_guard_countdown, 0);
    EXPECT_EQ(held_back, 59) << "every frame but the one that reaches 0";
}

// While the dummy guards it crouches against a blow that the opponent's
// coming animation frame (the next record, or the one its last frame jumps
// back to) brings lower than 32 over the feet, and stands against a higher
// one or none; both players' guard heights are held at 224.
TEST_F(TrainingTest, TheGuardingDummyCrouchesOnlyAgainstALowBlowComing) {
    struct Case {
        const char* what;
        int8_t next_box_y;   // the coming frame's attack box height; 127: no box
        bool last_frame;     // the current frame jumps back to the one before
        uint16_t held;
    } const cases[] = {
        {"a low blow coming", 10, false, 0x2000 | 0x4000},
        {"a blow at 31", 31, false, 0x2000 | 0x4000},
        {"a blow at 32", 32, false, 0x2000},
        {"a high blow", 60, false, 0x2000},
        {"no attack box", 127, false, 0x2000},
        {"the last frame jumps back onto a low blow", 10, true, 0x2000 | 0x4000},
    };
    play_kind = 3;
    FighterRecord& dummy = fighters[0];
    FighterRecord& other = fighters[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three frame records: a jump-back frame needs one before it.
        static uint8_t frames[3][24];
        static uint8_t attack_boxes[2][12];
        std::memset(frames, 0, sizeof frames);
        std::memset(attack_boxes, 0, sizeof attack_boxes);
        attack_boxes[1][1] = uint8_t(c.next_box_y);
        const int current = 1;
        const int coming = c.last_frame ? 0 : 2;
        if (c.next_box_y != 127) frames[coming][12] = 1;
        if (c.last_frame) {
            AnimFrame8* head = reinterpret_cast<AnimFrame8*>(frames[current]);
            head->attribute = int16_t(0x8000);
            head->jump = -1;
        }
        other.anim = frames[current];
        other.attr = reinterpret_cast<AnimFrame8*>(frames[current])->attribute;
        other.box_tables[4] = console::Ref32<const uint8_t>(&attack_boxes[0][0]).raw();
        dummy.facing = 0;
        dummy.attacking = 0;
        guard_heights[0] = 300, guard_heights[1] = 100;
        training_guard_countdown = 30;
        dummy.vitality = dummy.vitality_seen;
        dummy.buttons = 0;
        training_dummy_step();
        EXPECT_EQ(dummy.buttons, c.held);
        EXPECT_EQ(guard_heights[0], 224);
        EXPECT_EQ(guard_heights[1], 100);
    }
}

TEST_F(TrainingTest, AnIdleDummyGetsItsVitalityBackAfterFortyFrames) {
    play_kind = 3;
    FighterRecord& dummy = fighters[0];
    dummy.vitality = dummy.vitality_seen = 60;
    for (int frame = 1; frame < 40; ++frame) training_dummy_step();
    EXPECT_EQ(dummy.vitality, 60);
    training_dummy_step();
    EXPECT_EQ(dummy.vitality, 144);
    EXPECT_EQ(dummy.vitality_seen, 144);
}

}  // namespace
}  // namespace galvo
