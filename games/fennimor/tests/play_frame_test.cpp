// Play through the top level's frames, as the port runs them (the pad pass,
// the frame's work, then the ring drained), with pad 1's fire button pressed:
// the hero lifts a barrel and throws it down a corridor into three pirates,
// the score line shows the table points of three hits and the cleared deck
// ends the stage; and a pirate that reaches the waiting hero costs him the
// turn.
#include <gtest/gtest.h>

#include <string>

#include "games/fennimor/port/pads.h"
#include "games/fennimor/program/play/thrown_barrels.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "games/fennimor/tests/play_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorPlayFrame = ::testing::Test;

// Row 5 free between walls, the rest of the deck taken.
const char* const kCorridor[kDeckRows] = {
    "###############", "###############", "###############", "###############", "###############",
    "...............", "###############", "###############", "###############", "###############",
    "###############", "###############",
};

// One frame as the port runs it: pad 1's buffer with the fire button (cross)
// held or not, the pad pass, the frame's work, the ring drained.
void frame(bool button = false) {
    pad_buffers[0][0] = 0;     // a pad
    pad_buffers[0][1] = 0x41;  // digital
    const uint16_t held = button ? kButtonCross : 0;
    pad_buffers[0][2] = static_cast<uint8_t>(~held >> 8);
    pad_buffers[0][3] = static_cast<uint8_t>(~held);
    input_frame_step();
    z80_vblank_work();
    z80_command_drain();
}

void corridor_stage() {
    play_start();
    stage_start(0);
    field(kPlayerRecord, kRecordThreshold) = 0;  // no extra life in the way
    field(kPlayerRecord, kRecordThreshold + 1) = 0;
    set_deck(kCorridor);
    put_hero(0x57, 0);
    Z80Memory[kGameSubstate] = 5;
    Z80Memory[kHiddenLeft] = 0;
}

TEST_F(FennimorPlayFrame, TheHeroThrowsABarrelIntoThreePiratesAndClearsTheDeck) {
    in_console([&] {
        corridor_stage();
        sound_start();
        effects_clear();
        deck_at(0x58) = kPlainBarrel;
        for (int n = 0; n < 3; ++n) put_pirate(n, 0x5B + n, 2, 0x20);  // bold ones: they keep coming
        EXPECT_EQ(cells(0xD043, 7), "      0");

        // Press (lifted on the second frame of the press), release, press again (thrown).
        frame(true);
        frame(true);
        EXPECT_EQ(field(kThrownBarrel1, kBarrelState), kBarrelHeld);
        EXPECT_EQ(deck_at(0x58), 0);
        EXPECT_TRUE(effect_played(0));  // the lift
        frame(false);
        frame(true);
        frame(true);
        EXPECT_EQ(field(kThrownBarrel1, kBarrelState), kBarrelFlying);
        EXPECT_TRUE(effect_played(1));  // the throw

        int frames = 5;
        int flying = 0;
        while (field(kThrownBarrel1, kBarrelState) != 0 && frames < 400) {
            frame();
            ++frames;
            if (field(kThrownBarrel1, kBarrelState) == kBarrelFlying) ++flying;
            ASSERT_EQ(field(kHeroRecord, kHeroState), kHeroInPlay) << "frame " << frames;
        }
        EXPECT_GT(flying, 0);
        for (int n = 0; n < 3; ++n) EXPECT_NE(field(pirate_record(n), kPirateUse), kActive) << "pirate " << n;
        // Three hits: index 8, 100 in the table, shown with its further 0.
        EXPECT_EQ(score_at(kScoreP1), 0x000100u);
        EXPECT_EQ(cells(0xD043, 7), "   1000");
        EXPECT_EQ(field(kPopupSprite1, kSpriteCode), Z80Memory[kRomPopups + 3 * 8]);

        // The knocked-out pirates fly off; with none left the stage ends.
        music.current_track = -1;
        while (Z80Memory[kGameSubstate] == 5 && frames < 800) {
            frame();
            ++frames;
        }
        EXPECT_EQ(Z80Memory[kGameSubstate], 6);
        EXPECT_EQ(music.current_track, 6);  // the stage-clear tune
        for (int n = 0; n < 3; ++n) EXPECT_EQ(field(pirate_record(n), kPirateUse), 0) << "pirate " << n;
    });
}

TEST_F(FennimorPlayFrame, ThrowsScoreDoubleWithTheCheat) {
    in_console([&] {
        corridor_stage();
        cheat_switch(0, 1);
        deck_at(0x58) = kPlainBarrel;
        put_pirate(0, 0x5B, 2, 0x20);
        put_pirate(1, 0x5D, 2, 0x20);
        frame(true);
        frame(true);
        frame(false);
        frame(true);
        frame(true);
        for (int i = 0; i < 400 && field(kThrownBarrel1, kBarrelState) != 0; ++i) frame();
        // Two hits: index 5, 50, twice.
        EXPECT_EQ(score_at(kScoreP1), 0x000100u);
        EXPECT_EQ(cells(0xD043, 7), "   1000");
        EXPECT_EQ(field(kPopupSprite1, kSpriteCode), Z80Memory[kRomPopups + 3 * 5]);
    });
}

TEST_F(FennimorPlayFrame, APirateReachingTheWaitingHeroCostsTheTurn) {
    in_play([&] {
        corridor_stage();
        misses_clear();
        put_pirate(0, 0x5B, 2, 0x20);
        const uint8_t lives = field(kPlayerRecord, kRecordLives);
        int frames = 0;
        while (field(kHeroRecord, kHeroState) == kHeroInPlay && frames < 400) {
            frame();
            ++frames;
        }
        ASSERT_NE(field(kHeroRecord, kHeroState), kHeroInPlay);
        EXPECT_TRUE(missed());
        // Four cells at 0.8125 pixels a frame, less the reach of the catch.
        EXPECT_GT(frames, 60);
        EXPECT_LT(frames, 80);
        int dying = 0;
        track_asked_clear();
        while (Z80Memory[kGameSubstate] == 5 && dying < 400) {
            frame();
            ++dying;
        }
        EXPECT_EQ(track_asked(), 7);  // the caught tune
        EXPECT_EQ(dying, 201);  // the countdown's 200 frames, then the lost life
        EXPECT_EQ(Z80Memory[kGameSubstate], 1);
        EXPECT_EQ(field(kPlayerRecord, kRecordLives), lives - 1);
        EXPECT_EQ(field(pirate_record(0), kPirateUse), 0);
    });
}

}  // namespace
