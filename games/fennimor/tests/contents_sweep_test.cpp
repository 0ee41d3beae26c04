// The pop-ups, the contents of the special barrels (their hop, rest, blink and
// award), the token of the sixteenth plain barrel and the sweep it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/program/play/hit_tests.h"
#include "games/fennimor/program/play/pirate_loop.h"
#include "games/fennimor/program/play/sweep.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "games/fennimor/tests/play_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorContents = ::testing::Test;
using FennimorSweep = ::testing::Test;

// Address of content record k. Records lie kRecordBytes apart, so a field is reached as
// `field(content(k), offset)`.
uint16_t content(int k) { return static_cast<uint16_t>(kContentRecords + kRecordBytes * k); }
// Sprites are four bytes each: code, attribute, X, Y. Sprite k belongs to content record k, so
// both helpers must be given the same k.
uint16_t content_sprite(int k) { return static_cast<uint16_t>(kContentSprites + 4 * k); }

// Award indices from 21 up are the doubled ones, and the picture comes from the index less 21: 25
// shows picture 4 and 41 shows picture 20, while 20 and 0 stay as they are. The scores are packed
// decimal, which is why twice 0x5000 reads 0x10000.
TEST_F(FennimorContents, PopUpPicturesTheUndoubledIndexAndQueuesTheAward) {
    struct Case {
        uint8_t index;
        int picture;
        uint32_t score;
    };
    for (const Case& c : {Case{25, 4, 0x0080}, Case{20, 20, 0x5000}, Case{0, 0, 0x0005}, Case{41, 20, 0x10000}}) {
        play_start();
        field(kPlayerRecord, kRecordThreshold) = 0;
        field(kPlayerRecord, kRecordThreshold + 1) = 0;
        field(kBarrelSprite1, kSpriteY) = 0x60;
        field(kBarrelSprite1, kSpriteX) = 0x90;
        // The pop-up takes its position from the sprite IY points at and the award index from A,
        // so both registers have to be set before the call.
        Z80Regs.IY = kBarrelSprite1;
        Z80Regs.A = c.index;
        score_popup();
        EXPECT_EQ(Z80Regs.A, 0x3F);
        // A picture's table entry is three bytes: the two sprite codes, then an offset added to
        // the barrel's Y. The second sprite keeps the same X and sits 16 further along Y.
        const uint16_t entry = static_cast<uint16_t>(kRomPopups + 3 * c.picture);
        const uint8_t y = static_cast<uint8_t>(0x60 + Z80Memory[static_cast<uint16_t>(entry + 2)]);
        const uint8_t first[4] = {Z80Memory[entry], 0, 0x90, y};
        const uint8_t second[4] = {Z80Memory[static_cast<uint16_t>(entry + 1)], 0, 0x90, static_cast<uint8_t>(y + 16)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(field(kPopupSprite1, i), first[i]) << int(c.index) << " byte " << i;
            EXPECT_EQ(field(kPopupSprite2, i), second[i]) << int(c.index) << " byte " << i;
        }
        // The command carries the index as given, not the picture number, so a doubled award still
        // scores double. The score itself moves only when the ring is drained.
        EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{8, c.index}}));
        z80_command_drain();
        EXPECT_EQ(score_at(kScoreP1), c.score) << int(c.index);
    }
}

// The hero lifts the special barrel on 0x58 (facing it from 0x57), holding `value`.
void lift_special(uint8_t value) {
    clear_deck();
    deck_at(0x58) = value;
    // A barrel counts as special through this list of cells as well as through its deck value.
    // Entry 2 is used here, yet the content comes out in record 0, so the entry number does not
    // choose the record.
    Z80Memory[kSpecialCells + 2] = 0x58;
    put_hero(0x57, 0);
    barrel_pickup();
}

TEST_F(FennimorContents, ASpecialBarrelsContentHopsOutAndComesToRest) {
    in_console([&] {
        play_start();
        sound_start();
        effects_clear();
        lift_special(0x31);
        EXPECT_EQ(Z80Memory[kSpecialCells + 2], 0);
        EXPECT_EQ(field(content(0), kContentState), kContentHopping);
        EXPECT_EQ(field(content(0), kContentCell), 0x58);
        // The high four bits of the value are the kind, so 0x31 is kind 3.
        EXPECT_EQ(field(content(0), kContentValue), 0x31);
        EXPECT_EQ(field(content_sprite(0), kSpriteCode), 0xE4);  // kind 3
        EXPECT_TRUE(effect_played(9));
        // What the hero holds is the barrel without its content.
        EXPECT_EQ(field(kThrownBarrel1, kBarrelState), kBarrelHeld);
        // Height on the screen runs along X, and a smaller X is higher. That is why the peak is
        // tracked with min.
        const int x = field(content_sprite(0), kSpriteX);
        int highest = x;
        int frames = 0;
        // The limit of 100 turns a hop that never ends into a failed frame count instead of a
        // hang.
        while (field(content(0), kContentState) == kContentHopping && frames < 100) {
            ++frames;
            ++Z80Memory[kFrameCount];
            contents_step();
            highest = std::min(highest, static_cast<int>(field(content_sprite(0), kSpriteX)));
        }
        // 64 frames at X speed -2 rising by 1/16 a frame: 31 pixels up, down to 2 below.
        EXPECT_EQ(frames, 64);
        EXPECT_EQ(field(content(0), kContentState), kContentResting);
        // These figures need the speed raised before each move. After n frames the offset is -2n +
        // n(n+1)/32: -62 + 31 = -31 at frame 31, again -31 at frame 32, and -128 + 130 = 2 at
        // frame 64.
        EXPECT_EQ(highest, x - 31);
        EXPECT_EQ(field(content_sprite(0), kSpriteX), x + 2);
        // It blinked through its hop (63 counts) and flashes on at rest every 16 frames.
        std::string attributes;
        // The frame counter stands still in this loop, so the flashing has to come from the
        // content's own count. Going on from 63, the samples fall on counts 64, 72, 80, 88, 96 and
        // 104, and only 80 and 88 have the 16 bit set, hence 001100.
        for (int i = 0; i < 48; ++i) {
            contents_step();
            if (i % 8 == 0) attributes += field(content_sprite(0), kSpriteAttribute) != 0 ? "1" : "0";
        }
        EXPECT_EQ(attributes, "001100");

        // A barrel that is no special barrel lets nothing out.
        play_start();
        clear_deck();
        // The same value as before, but the cell is not entered in kSpecialCells, so the deck
        // value alone must not release a content.
        deck_at(0x58) = 0x31;
        put_hero(0x57, 0);
        barrel_pickup();
        EXPECT_EQ(field(content(0), kContentState), 0);
    });
}

TEST_F(FennimorContents, CollectedContentsAwardTheirKindsIndex) {
    in_console([&] {
        // Indexed by kind - 1. Kinds may share an award: 3 and 8 both give index 8, 6 and 7 both
        // give 11. All are below 21, the undoubled range.
        const int indices[9] = {4, 7, 8, 9, 10, 11, 11, 8, 12};
        sound_start();
        cheat_switch(0, 1);  // contents are never doubled
        for (int kind = 1; kind <= 9; ++kind) {
            play_start();
            effects_clear();
            const uint16_t record = content(3);
            field(record, kContentState) = kContentCollected;
            field(record, kContentValue) = static_cast<uint8_t>(kind << 4 | 1);
            field(content_sprite(3), kSpriteX) = 0x70;
            // One step settles a collected content: it queues the award, plays the effect, frees
            // the record and takes the sprite away by setting X to 0.
            contents_step();
            EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{8, indices[kind - 1]}})) << kind;
            EXPECT_EQ(field(record, kContentState), 0);
            EXPECT_EQ(field(content_sprite(3), kSpriteX), 0);
            EXPECT_TRUE(effect_played(10)) << kind;
        }
    });
}

TEST_F(FennimorContents, WhileTheHazardsAreOutOnlyTheFirstTwoRun) {
    play_start();
    for (int k = 0; k < kContentCount; ++k) {
        field(content(k), kContentState) = kContentResting;
        field(content(k), kContentBlink) = 0;
    }
    Z80Memory[kHazardsOut] = 1;
    contents_step();
    // The blink count shows which records were stepped: it goes from 0 to 1 in records 0 and 1 and
    // stays 0 in the others, though all are resting alike.
    for (int k = 0; k < kContentCount; ++k) EXPECT_EQ(field(content(k), kContentBlink), k < 2 ? 1 : 0) << k;
}

TEST_F(FennimorSweep, TheSixteenthPlainBarrelReleasesTheTokenOnce) {
    struct Case {
        uint8_t taken, released, value;
        bool token;
    };
    // `taken` is the count before this pickup, so 15 makes it the sixteenth and 14 only the
    // fifteenth. A barrel hiding a pirate counts as plain, a deck value of 2 does not, and a token
    // already released blocks another.
    const Case cases[] = {
        {15, 0, kPlainBarrel, true},  {14, 0, kPlainBarrel, false}, {15, 0, kHiddenPirate, true},
        {15, 0, 2, false},            {15, 1, kPlainBarrel, false},
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        deck_at(0x58) = c.value;
        put_hero(0x57, 0);
        Z80Memory[kPlainBarrelsTaken] = c.taken;
        Z80Memory[kTokenReleased] = c.released;
        barrel_pickup();
        const std::string label = std::to_string(c.taken) + " " + std::to_string(c.released) + " " +
                                  std::to_string(c.value);
        EXPECT_EQ(field(kTokenRecord, kTokenActive), c.token ? 1 : 0) << label;
        if (!c.token) continue;
        EXPECT_EQ(Z80Memory[kTokenReleased], 1);
        EXPECT_EQ(field(kTokenSprite, kSpriteCode), kTokenCode);
        EXPECT_EQ(field(kTokenSprite, kSpriteX), centre_x(0x58));
        EXPECT_EQ(field(kTokenSprite, kSpriteY), centre_y(0x58));
    }
}

TEST_F(FennimorSweep, TakingTheTokenStartsTheSweepOnce) {
    in_console([&] {
        play_start();
        stage_start(0);
        clear_deck();
        put_hero(0x57, 0);
        token_release(0x5A);
        // It hops for 64 frames; the hero on it meanwhile takes nothing.
        for (int i = 0; i < 64; ++i) {
            // The token moves as it hops, so the hero is put back on it each frame. Otherwise the
            // test could pass merely because the two had drifted apart.
            field(kHeroSprite, kSpriteY) = field(kTokenSprite, kSpriteY);
            field(kHeroSprite, kSpriteX) = field(kTokenSprite, kSpriteX);
            sweep_step();
            ASSERT_EQ(Z80Memory[kSweepPhase], 0) << i;
        }
        field(kHeroSprite, kSpriteY) = static_cast<uint8_t>(field(kTokenSprite, kSpriteY) + 16);
        sweep_step();
        EXPECT_EQ(Z80Memory[kSweepPhase], 0);  // 16 pixels off
        // The touch reaches less than 16 pixels on each axis: 16 along Y alone missed above, while
        // 15 on both axes at once takes the token.
        field(kHeroSprite, kSpriteY) = static_cast<uint8_t>(field(kTokenSprite, kSpriteY) - 15);
        field(kHeroSprite, kSpriteX) = static_cast<uint8_t>(field(kTokenSprite, kSpriteX) + 15);
        cheat_switch(0, 1);  // never doubled
        // Cleared first so that track 5 can only have been started by the step below.
        music.current_track = -1;
        sweep_step();
        EXPECT_EQ(Z80Memory[kSweepPhase], 1);
        EXPECT_EQ(field(kTokenSprite, kSpriteX), 0);
        EXPECT_EQ(music.current_track, 5);  // the token's jingle
        EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{8, 5}}));
        // A second touch changes nothing.
        z80_command_drain();
        // The phase goes back to 0, and the ring was drained just before, so that a second start
        // or a second award would show.
        Z80Memory[kSweepPhase] = 0;
        field(kHeroSprite, kSpriteY) = field(kTokenSprite, kSpriteY);
        // The taken token's sprite has X 0, so a hero at 0x28 is 40 pixels away, beyond the reach
        // of 15 even with the same Y.
        field(kHeroSprite, kSpriteX) = 0x28;  // the nearest the deck comes to the hidden token
        sweep_step();
        EXPECT_EQ(Z80Memory[kSweepPhase], 0);
        EXPECT_TRUE(pending_commands().empty());
    });
}

TEST_F(FennimorSweep, RunsItsSevenPhasesOnTwoFramesOfThree) {
    for (uint8_t stage : {0, 1, 2, 3}) {
        play_start();
        Z80Memory[kStageIndex] = stage;
        // The setup must not depend on what B holds on entry.
        Z80Regs.B = 0x55;  // whatever the caller leaves there
        sweep_setup();
        const uint8_t code = Z80Memory[static_cast<uint16_t>(kRomSweepCodes + stage)];
        const uint8_t start1[4] = {code, 0, 0x18, 0x38};
        const uint8_t start2[4] = {code, static_cast<uint8_t>(code == 0xD5 ? 0x10 : 0), 0x18, 0xB8};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(field(kSweepSprite1, i), start1[i]) << "stage " << int(stage) << " byte " << i;
            EXPECT_EQ(field(kSweepSprite2, i), start2[i]) << "stage " << int(stage) << " byte " << i;
        }
        Z80Memory[kSweepPhase] = 1;
        std::vector<int> steps(9, 0);
        int frames = 0;
        // Starts at -1 so that a sweep which skips phase 4 fails the check for 16.
        int wait_apart = -1;
        while (Z80Memory[kSweepPhase] != 0 && frames < 2000) {
            // Phase and divider are read before the step, since the step may change both. The step
            // that leaves a phase is therefore counted in the phase it leaves.
            const int phase = Z80Memory[kSweepPhase];
            const uint8_t divider = Z80Memory[kSweepDivider];
            sweep_step();
            ++frames;
            if (divider != 2) ++steps[phase];  // it steps unless the divider comes round to 0
            if (phase == 4) wait_apart = field(kSweepSprite2, kSpriteY) - field(kSweepSprite1, kSpriteY);
        }
        // Phases 5 to 7 take as many steps as 3 to 1, which fits the sprites ending where they
        // began. Phase 8 is a single closing step.
        EXPECT_EQ(std::vector<int>(steps.begin() + 1, steps.end()),
                  (std::vector<int>{57, 201, 113, 64, 113, 201, 57, 1}))
            << "stage " << int(stage);
        // 403 rounds of three frames make 806 steps in 1209 frames, and the 807th step falls on
        // the next frame.
        EXPECT_EQ(frames, 1210);  // 807 steps on two frames of three
        EXPECT_EQ(wait_apart, 16);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(field(kSweepSprite1, i), start1[i]) << "back where it started, byte " << i;
            EXPECT_EQ(field(kSweepSprite2, i), start2[i]) << "back where it started, byte " << i;
        }
    }
}

TEST_F(FennimorSweep, WhileItRunsPiratesStandAndATouchKnocksThemOut) {
    play_start();
    clear_deck();
    put_hero(0x57, 0);
    put_pirate(0, 0x5A, 2);
    Z80Memory[kSweepPhase] = 3;
    const int y = field(pirate_sprite(0), kSpriteY);
    for (int i = 0; i < 10; ++i) {
        ++Z80Memory[kFrameCount];
        pirate_loop();
    }
    EXPECT_EQ(field(pirate_sprite(0), kSpriteY), y);
    // The lowest bit is masked off, so either code of the pair 0xB0 and 0xB1 will do.
    EXPECT_EQ(field(pirate_sprite(0), kSpriteCode) & 0xFE, 0xB0);  // the alarm pose
    // Hero and pirate stand in the same row, 5, and Y runs along the row, so copying Y alone
    // brings them together.
    field(pirate_sprite(0), kSpriteY) = field(kHeroSprite, kSpriteY);
    Z80Memory[kFrameCount] = 1;
    hit_tests();
    EXPECT_EQ(field(pirate_record(0), kPirateUse), kKnockedOut);
    // With the sweep running, the touch knocks out the pirate and leaves the hero's state as it
    // was.
    EXPECT_EQ(field(kHeroRecord, kHeroState), kHeroInPlay);
}

}  // namespace
