// What touches what: thrown barrels against the pirates and the roamer, the
// hero against them and against the resting contents; the four hazards' course
// round the deck out of the corner hatches and back, and the hatches.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "games/fennimor/program/play/hazards.h"
#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/program/play/hit_tests.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "games/fennimor/tests/play_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorHits = ::testing::Test;
using FennimorHazards = ::testing::Test;

uint8_t& barrel(int f) { return field(kThrownBarrel1, f); }

// Barrel 1 flying +Y with its sprite at (Y 0x78, X 0x78), on an even frame.
void flying_barrel() {
    barrel(kBarrelState) = kBarrelFlying;
    barrel(kBarrelDirection) = 0;
    barrel(kBarrelHits) = 0;
    field(kBarrelSprite1, kSpriteY) = 0x78;
    field(kBarrelSprite1, kSpriteX) = 0x78;
    // hit_tests tries the barrels on even frames and the hero on odd ones, so a test that wants
    // the hero tested sets this again afterwards.
    Z80Memory[kFrameCount] = 2;
}

// Record n (9: the roamer) with its sprite `dy`, `dx` from the barrel's.
void actor_at(int n, int dy, int dx, uint8_t use = kActive, uint8_t flags = 0) {
    // put_pirate comes first because it places the record on a cell; the use and the sprite
    // position written below replace what it set.
    put_pirate(n, 0x57, 1, flags);
    field(pirate_record(n), kPirateUse) = use;
    field(pirate_sprite(n), kSpriteY) = static_cast<uint8_t>(0x78 + dy);
    field(pirate_sprite(n), kSpriteX) = static_cast<uint8_t>(0x78 + dx);
}

TEST_F(FennimorHits, ABarrelKnocksOutWhatItPasses) {
    struct Actor {
        int n, dy, dx;
        uint8_t use, flags;
    };
    struct Case {
        std::string name;
        bool bonus;
        std::vector<Actor> actors;
        std::vector<bool> out;  // knocked out (0x3F) by record, in the list's order
        uint8_t hits;
        bool stops;
    };
    // The reach is not symmetric: on either axis an offset from -13 to 11 is a hit, while 12 and
    // -14 miss. The roamer counts as eight hits, a pirate as one.
    const Case cases[] = {
        {"reach", false, {{0, 11, 11, kActive, 0}, {1, -13, -13, kActive, 0}, {2, 12, 0, kActive, 0},
                          {3, 0, -14, kActive, 0}}, {true, true, false, false}, 2, false},
        {"roamer", false, {{9, 0, 0, kActive, 0x80}}, {true}, 8, false},
        {"appearing roamer", false, {{9, 0, 0, kRoamerAppearing, 0x80}}, {true}, 8, false},
        {"knocked out already", false, {{0, 0, 0, kKnockedOut, 0}}, {false}, 0, false},
        // Kind 0 then kind 1 in one frame: both out, two hits, the barrel stops.
        {"carrier stops it", false, {{0, 0, 0, kActive, 0}, {1, 2, 0, kActive, 1}, {2, 4, 0, kActive, 0}},
         {true, true, false}, 2, true},
        {"bonus", true, {{0, 0, 0, kActive, 1}, {9, 0, 0, kActive, 0x80}, {2, 0, 0, kRoamerAppearing, 0}},
         {true, true, false}, 2, false},
    };
    for (const Case& c : cases) {
        play_start();
        // The bonus stage changes two things in its row: record 0 has the carrier flag yet does
        // not stop the barrel, and the roamer adds one hit in place of eight, so the total is 1 +
        // 1 = 2.
        Z80Memory[kBonusStage] = c.bonus ? 3 : 0;
        flying_barrel();
        // The barrel stops at the carrier in record 1, so record 2 is spared although its offset
        // of 4 is well within reach.
        for (const Actor& a : c.actors) actor_at(a.n, a.dy, a.dx, a.use, a.flags);
        hit_tests();
        for (size_t i = 0; i < c.actors.size(); ++i) {
            // A fresh hit is told by kFlightStart. The pirate that was already knocked out keeps
            // kKnockedOut, and so counts neither as out nor as a hit.
            const uint8_t use = field(pirate_record(c.actors[i].n), kPirateUse);
            EXPECT_EQ(use == kFlightStart, c.out[i]) << c.name << " actor " << i;
        }
        EXPECT_EQ(barrel(kBarrelHits), c.hits) << c.name;
        EXPECT_EQ(barrel(kBarrelState), c.stops ? kBarrelStopped : kBarrelFlying) << c.name;
        if (c.stops) {
            // actor_at gave the pirate direction 1 and the barrel flies in direction 0, so a 0
            // here must have been taken over from the barrel.
            EXPECT_EQ(field(pirate_record(1), kPirateDirection), 0) << "the carrier takes the barrel's way";
        }
    }
}

TEST_F(FennimorHits, OddFramesTestTheHeroAndEvenFramesTheBarrels) {
    for (uint8_t frame : {2, 3}) {
        play_start();
        clear_deck();
        put_hero(0x57, 0);
        flying_barrel();
        Z80Memory[kFrameCount] = frame;
        // Hero, barrel and pirate share one spot, so both tests would find a touch and the frame's
        // parity alone decides. On frame 2 the pirate is hit and the hero spared; on frame 3 the
        // hero is caught and the pirate stays active.
        actor_at(0, 0, 0);  // on the barrel and on the hero alike
        field(kHeroSprite, kSpriteY) = 0x78;
        field(kHeroSprite, kSpriteX) = 0x78;
        hit_tests();
        EXPECT_EQ(field(pirate_record(0), kPirateUse), frame == 2 ? kFlightStart : kActive) << int(frame);
        EXPECT_EQ(field(kHeroRecord, kHeroState), frame == 3 ? kHeroCaught : kHeroInPlay) << int(frame);
    }
}

TEST_F(FennimorHits, APirateCatchesTheHeroOnlyWhenCloseAndWalking) {
    in_play([&] {
        struct Case {
            int dy, dx;
            uint8_t state;
            uint8_t sweep;
            bool caught;
            uint8_t use_after;
        };
        // The catching distance is much shorter than the barrel's: offsets of 3 and -5 touch, 4
        // and -6 do not. States 0, 1 and 9 can catch him, 2 and 0x10 cannot. While the sweep runs
        // the state no longer matters, and the pirate goes straight to kKnockedOut, without the
        // kFlightStart that a barrel hit gives.
        const Case cases[] = {
            {3, 3, 0, 0, true, kActive},    {-5, -5, 0, 0, true, kActive}, {4, 0, 0, 0, false, kActive},
            {0, -6, 0, 0, false, kActive},  {0, 0, 1, 0, true, kActive},   {0, 0, 9, 0, true, kActive},
            {0, 0, 2, 0, false, kActive},   {0, 0, 0x10, 0, false, kActive},
            {0, 0, 0, 1, false, kKnockedOut},  // while the sweep runs a touch knocks it out
            {0, 0, 2, 3, false, kKnockedOut},
        };
        for (const Case& c : cases) {
            play_start();
            // Cleared for each row, or a catch noted in an earlier one would still show in a row
            // that expects none.
            misses_clear();
            clear_deck();
            put_hero(0x57, 0);
            Z80Memory[kSweepPhase] = c.sweep;
            put_pirate(0, 0x57, 0);
            // The state and the sprite are written after put_pirate, which would otherwise put the
            // pirate back on the centre of the cell.
            field(pirate_record(0), kPirateState) = c.state;
            field(pirate_sprite(0), kSpriteY) = static_cast<uint8_t>(centre_y(0x57) + c.dy);
            field(pirate_sprite(0), kSpriteX) = static_cast<uint8_t>(centre_x(0x57) + c.dx);
            // An odd frame, since the hero is tested only on those.
            Z80Memory[kFrameCount] = 1;
            hit_tests();
            const std::string label = std::to_string(c.dy) + "," + std::to_string(c.dx) + " state " +
                                      std::to_string(c.state) + " sweep " + std::to_string(c.sweep);
            EXPECT_EQ(field(kHeroRecord, kHeroState), c.caught ? kHeroCaught : kHeroInPlay) << label;
            EXPECT_EQ(missed(), c.caught) << label;  // the catch is noted
            EXPECT_EQ(field(pirate_record(0), kPirateUse), c.use_after) << label;
        }
    });
}

TEST_F(FennimorHits, TheHeroCollectsRestingContentsWithinFourteenPixels) {
    struct Case {
        int record;
        uint8_t state;
        int dy, dx;
        uint8_t hazards;
        bool collected;
    };
    // The first two rows fix the limit: 14 on both axes is still collected, 15 on one axis is not.
    // A hopping content is left alone even at distance 0.
    const Case cases[] = {
        {0, kContentResting, 14, -14, 0, true}, {0, kContentResting, 15, 0, 0, false},
        {1, kContentHopping, 0, 0, 0, false},   {5, kContentResting, 0, 0, 0, true},
        {1, kContentResting, 0, 0, 1, true},    {2, kContentResting, 0, 0, 1, false},  // hazards out: 0-1 only
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        put_hero(0x57, 0);
        Z80Memory[kHazardsOut] = c.hazards;
        // Records and sprites run in parallel but with different strides: record 5 lies 5 *
        // kRecordBytes into its table, while its sprite lies 20 bytes into the other.
        const uint16_t record = static_cast<uint16_t>(kContentRecords + kRecordBytes * c.record);
        const uint16_t sprite = static_cast<uint16_t>(kContentSprites + 4 * c.record);
        field(record, kContentState) = c.state;
        field(sprite, kSpriteY) = static_cast<uint8_t>(centre_y(0x57) + c.dy);
        field(sprite, kSpriteX) = static_cast<uint8_t>(centre_x(0x57) + c.dx);
        Z80Memory[kFrameCount] = 1;
        hit_tests();
        // A content that is not collected must keep the very state it was given, so the hopping
        // one has to go on hopping.
        EXPECT_EQ(field(record, kContentState), c.collected ? kContentCollected : c.state)
            << "record " << c.record << " " << c.dy << "," << c.dx << " hazards " << int(c.hazards);
    }
}

// Each hazard's (phase, Y, X) when it enters its phases 2-7, in order.
using Course = std::vector<std::tuple<int, int, int>>;

TEST_F(FennimorHazards, RiseRunRoundTheDeckAndGoBack) {
    in_console([&] {
        play_start();
        stage_start(0);
        clear_deck();
        put_hero(0x57, 0);  // out of their way
        // Cleared just before the setup, so that the tune checked below is the one hazards_setup
        // asked for.
        track_asked_clear();
        hazards_setup();
        EXPECT_EQ(Z80Memory[kHazardsOut], 1);
        EXPECT_EQ(track_asked(), 13);  // the hazards' tune
        // Each course is one lap of the rim at a pixel a frame. Hazard 0 runs Y 0xE9 to 0x08 in
        // 225 frames, X 0x27 to 0xD8 in 177, Y back to 0xE8 in 224 and X back to 0x28 in 176,
        // which makes 802. The other three have the same four lengths in another order, so all of
        // them finish together.
        const Course expected[4] = {
            {{2, 0xE9, 0x27}, {3, 0x08, 0x27}, {4, 0x08, 0xD8}, {5, 0xE8, 0xD8}, {6, 0xE8, 0x28}, {7, 0xEF, 0x21}},
            {{2, 0x07, 0x27}, {3, 0x07, 0xD8}, {4, 0xE8, 0xD8}, {5, 0xE8, 0x28}, {6, 0x08, 0x28}, {7, 0x01, 0x21}},
            {{2, 0x07, 0xD9}, {3, 0xE8, 0xD9}, {4, 0xE8, 0x28}, {5, 0x08, 0x28}, {6, 0x08, 0xD8}, {7, 0x01, 0xDF}},
            {{2, 0xE9, 0xD9}, {3, 0xE9, 0x28}, {4, 0x08, 0x28}, {5, 0x08, 0xD8}, {6, 0xE8, 0xD8}, {7, 0xEF, 0xDF}},
        };
        Course course[4];
        int frames = 0;
        int waiting = 0;
        while (Z80Memory[kHazardsOut] != 0 && frames < 2000) {
            ++frames;
            // The loop advances the frame count itself, because hazards_step is called here on its
            // own.
            ++Z80Memory[kFrameCount];
            hazards_step();
            for (int h = 0; h < 4; ++h) {
                const uint16_t record = static_cast<uint16_t>(kHazardRecords + kRecordBytes * h);
                const uint16_t sprite = static_cast<uint16_t>(kHazardSprites + 4 * h);
                const int phase = field(record, kHazardPhase);
                if (phase == 0) ++waiting;
                // Only the first frame of a phase is recorded, when it differs from the last one
                // noted. Phases 0 and 1 are left out.
                if (phase >= 2 && (course[h].empty() || std::get<0>(course[h].back()) != phase)) {
                    course[h].emplace_back(phase, field(sprite, kSpriteY), field(sprite, kSpriteX));
                }
            }
        }
        for (int h = 0; h < 4; ++h) EXPECT_EQ(course[h], expected[h]) << "hazard " << h;
        // 0xB4 frames in their hatches, 7 up, 802 round, 7 down, one to go.
        EXPECT_EQ(frames, 0xB4 + 8 + 802 + 4 + 8 + 1);
        // The phase is read after the step, and the 180th step already ends the wait. Each hazard
        // is therefore seen waiting 179 times, 716 for the four.
        EXPECT_EQ(waiting, 4 * (0xB4 - 1));
        EXPECT_EQ(field(kHeroRecord, kHeroState), kHeroInPlay);
        for (int h = 0; h < 4; ++h) EXPECT_EQ(field(static_cast<uint16_t>(kHazardSprites + 4 * h), kSpriteX), 0);
    });
}

TEST_F(FennimorHazards, TheHatchesCloseWithTheStagesPicture) {
    // Upper-left, upper-right, lower-left, lower-right corners, 2 x 2 cells each.
    const char* const codes[4] = {"\xB2\xB3\xC2\x8F", "\xB2\xB3\x8E\xC3", "\xB2\x8D\xC2\xC3", "\x8C\xB3\xC2\xC3"};
    // A screen row is 0x20 cells long: 0xD09E is 30 cells along from 0xD080, and 0xD380 is 24 rows
    // below it. The lower half of a corner is found at +0x20.
    const uint16_t corners[4] = {0xD080, 0xD09E, 0xD380, 0xD39E};
    for (uint8_t stage : {0, 1}) {
        play_start();
        Z80Memory[kStageIndex] = stage;
        // The hatches are opened first, so that closing them has a picture to put back.
        hatches_open();
        hatches_close();
        const uint8_t a = stage == 0 ? 0x11 : 0x1C;
        const uint8_t b = stage == 0 ? 0x0F : 0x12;
        // In the order upper left, upper right, lower left, lower right. The one cell with colour
        // b is the corner's inner one, towards the middle of the screen, so its place differs from
        // corner to corner. The stage changes the colours only; the codes are the same for both.
        const std::vector<uint8_t> attributes[4] = {{a, a, a, b}, {a, a, b, a}, {a, b, a, a}, {b, a, a, a}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(cells(corners[k], 2) + cells(static_cast<uint16_t>(corners[k] + 0x20), 2), codes[k])
                << "stage " << int(stage) << " corner " << k;
            std::vector<uint8_t> got = colours(corners[k], 2);
            const std::vector<uint8_t> below = colours(static_cast<uint16_t>(corners[k] + 0x20), 2);
            got.insert(got.end(), below.begin(), below.end());
            EXPECT_EQ(got, attributes[k]) << "stage " << int(stage) << " corner " << k;
        }
    }
}

TEST_F(FennimorHazards, TouchKillsOutsideTheHatchOnly) {
    struct Case {
        uint8_t phase;
        int dy, dx;
        uint8_t hero;
        bool caught;
        bool moves;
    };
    // The reach is 14 pixels, and 15 is a miss. In phase 0 even distance 0 is harmless, while
    // phase 1, on the way out, already kills.
    const Case cases[] = {
        {2, 14, -14, kHeroInPlay, true, true},  {2, 15, 0, kHeroInPlay, false, true},
        {0, 0, 0, kHeroInPlay, false, false},    // in its hatch it does not kill
        {1, 0, 0, kHeroInPlay, true, true},
        {2, 0, 0, 0xC0, false, false},           // the hero not in play: frozen, harmless
    };
    // The hazards come out to their music: a console run.
    in_console([&] {
        for (const Case& c : cases) {
            play_start();
            clear_deck();
            put_hero(0x57, 0);
            field(kHeroRecord, kHeroState) = c.hero;
            hazards_setup();
            // All four are put in the phase under test, after hazards_setup because it starts them
            // off itself. Only hazard 0 is then placed near the hero.
            for (int h = 0; h < 4; ++h) {
                const uint16_t record = static_cast<uint16_t>(kHazardRecords + kRecordBytes * h);
                field(record, kHazardPhase) = c.phase;
                // With 5 left on the timer, the hazard of the phase 0 row is still waiting in its
                // hatch after the single step taken here.
                field(record, kHazardTimer) = 5;
            }
            // Hazard 0 next to the hero, running -Y.
            field(kHazardSprites, kSpriteY) = static_cast<uint8_t>(centre_y(0x57) + c.dy + 1);
            // The Y set above has one pixel added because the hazard moves before it is tested.
            // For dy 14 it starts 15 away and is 14 away when compared, a catch; for dy 15 it goes
            // from 16 to 15, a miss.
            field(kHazardSprites, kSpriteX) = static_cast<uint8_t>(centre_x(0x57) + c.dx);
            const uint8_t y = field(kHazardSprites, kSpriteY);
            const uint8_t x = field(kHazardSprites, kSpriteX);
            hazards_step();
            const std::string label = "phase " + std::to_string(c.phase) + " " + std::to_string(c.dy) + "," +
                                      std::to_string(c.dx);
            // For the row with hero state 0xC0 this also shows that a hero who is already out of
            // play is not caught a second time.
            EXPECT_EQ(field(kHeroRecord, kHeroState) == kHeroCaught, c.caught) << label;
            EXPECT_EQ(field(kHazardSprites, kSpriteY) != y || field(kHazardSprites, kSpriteX) != x, c.moves) << label;
        }
    });
}

}  // namespace
