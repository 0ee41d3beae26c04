// The hero: his start, the cell and neighbour test with its stand-off, the
// move step and its pause, the choice of move from the input with the corner
// rule, his speed, his pose, and the dying countdown once caught.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "games/fennimor/tests/play_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorHero = ::testing::Test;

// Returns a reference, so the tests use the same call to plant a byte and to read the result back.
uint8_t& hero(int f) { return field(kHeroRecord, f); }
uint8_t& hero_spr(int f) { return field(kHeroSprite, f); }

// Points the two index registers at his record and sprite. The tests that call hero_choose_move,
// z80_move_step or hero_pose directly do this first; those that go through hero_step do not.
void select_hero() {
    Z80Regs.IX = kHeroRecord;
    Z80Regs.IY = kHeroSprite;
}

TEST_F(FennimorHero, StartsInTheMiddleOfTheDeck) {
    for (uint8_t mode : {3, 1}) {
        play_start();
        Z80Memory[kGameMode] = mode;
        clear_deck();
        // From here to the setup call, values that are not zero are planted, so the zeros checked
        // afterwards can only come from z80_player_setup.
        music_cue = 4096;
        Z80Memory[kPlainBarrelsTaken] = 9;
        Z80Memory[kTokenReleased] = 1;
        Z80Memory[kHazardsOut] = 1;
        Z80Memory[kFrameCount] = 0x40;
        hero(kHeroCarrying) = 1;
        hero(kHeroPause) = 5;
        hero(kHeroCorner) = 1;
        z80_player_setup();
        EXPECT_EQ(hero_spr(kSpriteY), 0x78);
        EXPECT_EQ(hero_spr(kSpriteX), 0x88);
        EXPECT_EQ(hero_spr(kSpriteCode), 0x80);
        EXPECT_EQ(hero(kHeroState), kHeroInPlay);
        EXPECT_EQ(hero(kHeroMove), 2);
        EXPECT_EQ(hero(kHeroWanted), 2);
        EXPECT_EQ(hero(kHeroCell), 0x67);
        // The OR of the three bytes is 0 only when each of them is 0, so one check covers all
        // three.
        EXPECT_EQ(hero(kHeroCarrying) | hero(kHeroPause) | hero(kHeroCorner), 0);
        EXPECT_EQ(Z80Memory[kPlainBarrelsTaken] | Z80Memory[kTokenReleased] | Z80Memory[kHazardsOut], 0);
        EXPECT_EQ(music_cue, 0);
        // In the demo it begins the recorded inputs: the frame count starts anew.
        EXPECT_EQ(Z80Memory[kFrameCount], mode == 1 ? 0 : 0x40);
    }
}

// The cell and the bits are read straight after put_hero, with no hero_step in between.
TEST_F(FennimorHero, FindsHisCellAndTheTakenCellsAround) {
    struct Case {
        int cell;
        std::vector<int> taken;
        uint8_t bits;
    };
    // Bits 0-3 are the side cells at +1, -16, -1 and +16, numbered like directions 0-3; bits 4-7
    // are the diagonals at -15, -17, +15 and +17. For cell 0x00 the sides -16 and -1 give 0x06 and
    // the diagonals -15, -17 and +15 give 0x70, together 0x76; only +1, +16 and +17 are free.
    const Case cases[] = {
        {0x57, {}, 0x00},
        {0x57, {0x58}, 0x01}, {0x57, {0x47}, 0x02}, {0x57, {0x56}, 0x04}, {0x57, {0x67}, 0x08},
        {0x57, {0x48}, 0x10}, {0x57, {0x46}, 0x20}, {0x57, {0x66}, 0x40}, {0x57, {0x68}, 0x80},
        {0x00, {}, 0x76},    // nothing above the top-left cell: taken; column 15 before it
        {0x0E, {}, 0xB3},    // column 15 and the row above are off the deck
        {0xB0, {}, 0xEC},    // below row 11 too
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        for (int cell : c.taken) deck_at(cell) = 2;
        put_hero(c.cell, 0);
        EXPECT_EQ(hero(kHeroCell), c.cell);
        EXPECT_EQ(hero(kHeroNeighbours), c.bits) << std::hex << c.cell << " taken " << (c.taken.empty() ? 0 : c.taken[0]);
    }
}

TEST_F(FennimorHero, StepsOffATakenCellToTheFirstFreeSide) {
    struct Case {
        std::vector<int> taken;  // around 0x57, which is taken too
        int cell;
    };
    // The sides are tried in bit order, +1, -16, -1, +16, and each row blocks one more of them. In
    // the last row he lands on 0x56, whose +1 side is 0x57, also taken, so the next one tried,
    // 0x46, is where he ends.
    const Case cases[] = {
        {{}, 0x58}, {{0x58}, 0x47}, {{0x58, 0x47}, 0x56}, {{0x58, 0x47, 0x56}, 0x67},
        {{0x58, 0x47, 0x56, 0x67}, 0x46},  // all four taken: onto -1, then off that one to -16
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        deck_at(0x57) = 2;
        for (int cell : c.taken) deck_at(cell) = 2;
        put_hero(0x57, 0);
        EXPECT_EQ(hero(kHeroCell), c.cell);
        // The sprite must go along with the cell, to the centre of the new one.
        EXPECT_EQ(hero_spr(kSpriteY), centre_y(c.cell));
        EXPECT_EQ(hero_spr(kSpriteX), centre_x(c.cell));
    }
    // A deck taken all round: the moves end and the four bits are kept.
    play_start();
    // Column 15 is left out because it is off the deck and counts as taken anyway. The result is
    // exactly 0x0F: the diagonals are taken as well, but their bits are not added.
    for (int cell = 0; cell < kDeckCells; ++cell) {
        if ((cell & 0x0F) != 0x0F) deck_at(cell) = 2;
    }
    put_hero(0x57, 0);
    EXPECT_EQ(hero(kHeroNeighbours), 0x0F);
}

TEST_F(FennimorHero, ChoosesTheFirstDirectionOfTheInput) {
    struct Case {
        uint8_t input;
        int direction;  // -1: he stays
    };
    // The input bits are not in direction order: bit 0 asks for 0, bit 1 for 2, bit 2 for 3 and
    // bit 3 for 1. The lowest set bit wins, so 0x0C gives 3 and 0x0A gives 2, and the upper four
    // bits are ignored.
    const Case cases[] = {
        {0x00, -1}, {0x01, 0}, {0x02, 2}, {0x04, 3}, {0x08, 1}, {0x0C, 3}, {0x0A, 2}, {0x0F, 0}, {0xF0, -1},
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        put_hero(0x57, 1);
        Z80Memory[kInputP1] = c.input;
        select_hero();
        const uint8_t move = hero_choose_move();
        EXPECT_EQ(move, c.direction < 0 ? 0xFF : c.direction) << int(c.input);
        // The choice comes back twice, as the result and in register A, and the two must agree.
        EXPECT_EQ(Z80Regs.A, move);
        EXPECT_EQ(hero(kHeroFacing), c.direction < 0 ? 1 : c.direction) << int(c.input);  // no input keeps it
    }
    // The second player's input while he plays.
    play_start();
    clear_deck();
    put_hero(0x57, 1);
    // Both players ask, for different directions: an answer of 0 would mean that the first
    // player's byte was read, 1 that the second's was.
    Z80Memory[kInputP1] = 0x01;
    Z80Memory[kInputP2] = 0x08;
    Z80Memory[kFlipP2] = 1;
    select_hero();
    EXPECT_EQ(hero_choose_move(), 1);
}

TEST_F(FennimorHero, TurnsToATakenCellButDoesNotMove) {
    play_start();
    clear_deck();
    deck_at(0x58) = kPlainBarrel;
    put_hero(0x57, 1);
    Z80Memory[kInputP1] = 0x01;
    select_hero();
    // A blocked direction gives the same 0xFF as no input. Only the facing turns to 0; the move
    // stays 1 as it was placed.
    EXPECT_EQ(hero_choose_move(), 0xFF);
    EXPECT_EQ(hero(kHeroFacing), 0);
    EXPECT_EQ(hero(kHeroMove), 1);
}

TEST_F(FennimorHero, WalksNinetyPixelsInAHundredFrames) {
    for (int d = 0; d < 4; ++d) {
        play_start();
        clear_deck();
        // Cells are 16 pixels apart, so 90 pixels are less than six cells, and each start has at
        // least that many ahead of it. He therefore never meets the deck's edge, which would spoil
        // the count.
        const int start = d == 0 ? 0x50 : d == 2 ? 0x5E : d == 1 ? 0xB7 : 0x07;
        put_hero(start, d);
        // Indexed by direction, giving the input bit that asks for it.
        static constexpr uint8_t kInput[4] = {0x01, 0x08, 0x02, 0x04};
        Z80Memory[kInputP1] = kInput[d];
        const int y = hero_spr(kSpriteY);
        const int x = hero_spr(kSpriteX);
        for (int frame = 0; frame < 100; ++frame) hero_step();
        EXPECT_EQ(hero_spr(kSpriteY) - y, d == 0 ? 90 : d == 2 ? -90 : 0) << d;
        EXPECT_EQ(hero_spr(kSpriteX) - x, d == 3 ? 90 : d == 1 ? -90 : 0) << d;
    }
}

TEST_F(FennimorHero, StartsACornerMoveThreePixelsShortOfACrossing) {
    struct Case {
        bool diagonal_taken;
        bool corner;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        play_start();
        clear_deck();
        // 0x66 is the diagonal neighbour of 0x55 and the cell that lies +X of the crossing at
        // 0x56, so the turn would lead into it.
        if (c.diagonal_taken) deck_at(0x66) = 2;
        put_hero(0x55, 0);
        // This has to follow put_hero, which places him on the centre of the cell.
        hero_spr(kSpriteY) = static_cast<uint8_t>(centre_y(0x55) + 13);  // moving +Y, 3 short of 0x56
        Z80Memory[kInputP1] = 0x04;                                       // asks for +X
        hero_step();
        EXPECT_EQ(hero(kHeroCorner), c.corner ? 1 : 0);
        EXPECT_EQ(hero(kHeroMove), c.corner ? 7 : 0);
        // With the step above these make three: Y goes from 13 to 16 pixels past the centre of
        // 0x55, the centre of 0x56. Move 7 adds one to X as well in each step; move 0 leaves X
        // alone although +X is still asked for.
        for (int i = 0; i < 2; ++i) hero_step();
        if (!c.corner) {
            EXPECT_EQ(hero_spr(kSpriteY), centre_y(0x56));  // on along +Y
            EXPECT_EQ(hero_spr(kSpriteX), centre_x(0x55));
            continue;
        }
        // Three diagonal steps to the crossing, then on along +X.
        EXPECT_EQ(hero_spr(kSpriteY), centre_y(0x56));
        EXPECT_EQ(hero_spr(kSpriteX), centre_x(0x55) + 3);
        hero_step();
        EXPECT_EQ(hero(kHeroMove), 3);
        EXPECT_EQ(hero(kHeroFacing), 3);
        EXPECT_EQ(hero_spr(kSpriteY), centre_y(0x56));
        EXPECT_EQ(hero_spr(kSpriteX), centre_x(0x55) + 4);
    }
}

TEST_F(FennimorHero, CountsTheFramesHeStaysInACell) {
    play_start();
    clear_deck();
    put_hero(0x57, 0);
    // One short of the top, so the first step reaches 0xFF and the second shows that the count
    // does not wrap to 0.
    Z80Memory[kHeroStill] = 0xFE;
    hero_step();
    hero_step();
    EXPECT_EQ(Z80Memory[kHeroStill], 0xFF);  // it saturates
    Z80Memory[kInputP1] = 0x01;
    for (int i = 0; i < 9; ++i) hero_step();
    EXPECT_EQ(Z80Memory[kHeroStill], 0xFF);  // still in 0x57 until his edge passes
    // Nineteen walking frames in all. At nine pixels in ten frames, the 16 pixels to the next
    // centre take 18; the count restarts there, and the nineteenth frame makes it 1. Starting to
    // walk does not reset it.
    for (int i = 0; i < 10; ++i) hero_step();
    EXPECT_EQ(Z80Memory[kHeroStill], 1);  // into 0x58 (seen on the 18th frame), one frame ago
}

TEST_F(FennimorHero, TheMoveStepWaitsOutThePause) {
    play_start();
    clear_deck();
    put_hero(0x57, 0);
    hero(kHeroPause) = 0x89;  // the throwing pose for nine frames
    select_hero();
    for (int i = 0; i < 9; ++i) {
        z80_move_step();
        ASSERT_EQ(hero_spr(kSpriteY), centre_y(0x57)) << i;
    }
    // The low seven bits counted the nine calls, and bit 7 goes with the last of them, so nothing
    // of the pose is left when he moves on the tenth.
    EXPECT_EQ(hero(kHeroPause), 0);
    z80_move_step();
    EXPECT_EQ(hero_spr(kSpriteY), centre_y(0x57) + 1);
}

TEST_F(FennimorHero, PosesByFacingCarryingAndThrowing) {
    struct Case {
        int facing;
        uint8_t carrying, pause, frame, sweep;
        uint8_t code, attribute;
    };
    // The picture follows the frame count: facing 0 shows 0x80 at frame 0x00 and 0x81 at 0x08,
    // facing 1 shows 0x85 at 0x00 and 0x87 at 0x10. In these rows only facing 0 sets attribute bit
    // 4, and the sweep adds bit 0, making 0x11.
    const Case cases[] = {
        {0, 0, 0, 0x00, 0, 0x80, 0x10}, {0, 0, 0, 0x08, 0, 0x81, 0x10}, {1, 0, 0, 0x10, 0, 0x87, 0x00},
        {3, 0, 0, 0x18, 0, 0x83, 0x00}, {2, 1, 0, 0x00, 0, 0x88, 0x00}, {1, 1, 0, 0x08, 0, 0x91, 0x00},
        {1, 0, 0x89, 0x00, 0, 0x8F, 0x00},  // the throwing pose
        {1, 0, 0x08, 0x00, 0, 0x85, 0x00},  // a pause without bit 7 walks
        {0, 0, 0, 0x08, 1, 0x81, 0x11},     // flashing while the sweep runs
    };
    for (const Case& c : cases) {
        play_start();
        select_hero();
        hero(kHeroFacing) = static_cast<uint8_t>(c.facing);
        hero(kHeroCarrying) = c.carrying;
        hero(kHeroPause) = c.pause;
        Z80Memory[kFrameCount] = c.frame;
        Z80Memory[kSweepPhase] = c.sweep;
        hero_pose();
        const std::string label = "facing " + std::to_string(c.facing) + " frame " + std::to_string(c.frame);
        EXPECT_EQ(hero_spr(kSpriteCode), c.code) << label;
        EXPECT_EQ(hero_spr(kSpriteAttribute), c.attribute) << label;
    }
}

TEST_F(FennimorHero, ACaughtHeroDiesOverTheCountdownOfTheMusicSet) {
    in_console([&] {
        struct Case {
            uint8_t remix, mode;
            int frames;
        };
        for (const Case& c : {Case{0, 3, 200}, Case{1, 3, 192}, Case{1, 1, 168}, Case{0, 1, 200}}) {
            play_start();
            Z80Memory[kGameMode] = c.mode;
            remix = c.remix;
            clear_deck();
            put_hero(0x57, 0);
            put_pirate(0, 0x20, 0);
            hero(kHeroState) = kHeroCaught;
            track_asked_clear();
            hero_step();
            // The first step only turns the caught state into the length of the countdown; from
            // then on the state byte is itself the count of frames left.
            EXPECT_EQ(hero(kHeroState), c.frames);
            EXPECT_EQ(track_asked(), c.remix != 0 && c.mode == 3 ? 33 : 7);  // the caught tune of the set
            int frames = 0;
            int long_pose = 0;
            // The limit of 300 ends the loop even if the state never reaches 0.
            while (hero(kHeroState) != 0 && frames < 300) {
                hero_step();
                ++frames;
                if (hero(kHeroState) != 0 && hero_spr(kSpriteCode) == 0x98) ++long_pose;
            }
            EXPECT_EQ(frames, c.frames) << int(c.remix) << " " << int(c.mode);
            // For 200 the loop sees states 199 down to 144 in this pose, 56 of them, which is 200
            // - 144. State 200 was set before the loop and is not counted.
            EXPECT_EQ(long_pose, c.frames - 144) << "0x98 from the start down to state 144";
            EXPECT_EQ(field(pirate_record(0), kPirateUse), 0);  // the pirates go with him
            EXPECT_EQ(field(pirate_sprite(0), kSpriteX), 0);
        }
    });
}

}  // namespace
