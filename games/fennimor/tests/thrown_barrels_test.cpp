// The thrown barrels: lifted and thrown by the hero, their flight at 1.25
// pixels a frame with its bounces, the stop before a taken cell, the burst of
// a barrel and an object put back, and the score of a flight by its hits, with
// the double-points cheat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/program/play/thrown_barrels.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "games/fennimor/tests/play_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorThrownBarrels = ::testing::Test;

constexpr int kStep[4] = {1, -16, -1, 16};

uint8_t& barrel(int f) { return field(kThrownBarrel1, f); }
uint8_t& barrel_sprite(int f) { return field(kBarrelSprite1, f); }

// The barrel's place in 1/256 pixels: Y with its fraction, X on the deck with its.
int flight_y() { return barrel_sprite(kSpriteY) << 8 | barrel(kBarrelYFraction); }
int flight_x() { return barrel(kBarrelX) << 8 | barrel(kBarrelXFraction); }

// On an empty deck, the hero on `cell` facing `direction` lifts what stands
// ahead (map byte `value`). True when he holds it.
bool lift_ahead(int cell, int direction, uint8_t value) {
    play_start();
    clear_deck();
    deck_at(cell + kStep[direction]) = value;
    put_hero(cell, direction);
    barrel_pickup();
    return barrel(kBarrelState) == kBarrelHeld;
}

// The same, then thrown. True when it flies.
bool lift_and_throw(int cell, int direction, uint8_t value) {
    if (!lift_ahead(cell, direction, value)) return false;
    z80_thrown_barrels_step();  // held beside the hero
    barrel_pickup();
    return barrel(kBarrelState) == kBarrelFlying;
}

void fly() {
    Z80Regs.IX = kThrownBarrel1;
    Z80Regs.IY = kBarrelSprite1;
    z80_barrel_step();
}

TEST_F(FennimorThrownBarrels, LiftingTakesTheBarrelOffTheDeck) {
    in_console([&] {
        sound_start();
        EXPECT_TRUE(lift_ahead(0x57, 0, kPlainBarrel));
        EXPECT_EQ(barrel(kBarrelContent), kPlainBarrel);
        EXPECT_EQ(barrel(kBarrelPreviousCell), 0x58);
        EXPECT_EQ(deck_at(0x58), 0);
        EXPECT_EQ(field(kHeroRecord, kHeroCarrying), 1);
        EXPECT_TRUE(effect_played(0));
        EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{15, 0x58}}));
        z80_thrown_barrels_step();
        // Held beside the hero: 10 pixels on along +Y.
        EXPECT_EQ(barrel_sprite(kSpriteY), centre_y(0x57) + 10);
        EXPECT_EQ(barrel_sprite(kSpriteX), centre_x(0x57));
        EXPECT_EQ(barrel_sprite(kSpriteCode), 0xD8);

        // Off a cell centre, or before an empty cell, nothing is lifted.
        play_start();
        clear_deck();
        deck_at(0x58) = kPlainBarrel;
        put_hero(0x57, 0);
        ++field(kHeroSprite, kSpriteX);
        barrel_pickup();
        EXPECT_EQ(barrel(kBarrelState), 0);
        put_hero(0x56, 0);
        barrel_pickup();
        EXPECT_EQ(barrel(kBarrelState), 0);
        EXPECT_EQ(deck_at(0x58), kPlainBarrel);
    });
}

TEST_F(FennimorThrownBarrels, FliesOneAndAQuarterPixelsAFrameAlongItsDirection) {
    in_console([&] {
        sound_start();
        struct Case {
            int direction;
            int dy, dx;  // a frame's step in 1/256 pixels
        };
        for (const Case& c : {Case{0, 0x140, 0}, Case{1, 0, -0x140}, Case{2, -0x140, 0}, Case{3, 0, 0x140}}) {
            effects_clear();
            ASSERT_TRUE(lift_and_throw(0x57, c.direction, kPlainBarrel)) << c.direction;
            EXPECT_TRUE(effect_played(1));
            for (int frame = 1; frame <= 8; ++frame) {
                const int y = flight_y();
                const int x = flight_x();
                vib_hold = 0;
                fly();
                ASSERT_EQ(barrel(kBarrelState), kBarrelFlying) << c.direction << " frame " << frame;
                EXPECT_EQ(flight_y() - y, c.dy) << c.direction << " frame " << frame;
                EXPECT_EQ(flight_x() - x, c.dx) << c.direction << " frame " << frame;
                EXPECT_EQ(vib_hold, 1);  // the flight keeps the throw's vibration
            }
        }
    });
}

TEST_F(FennimorThrownBarrels, BouncesThreeTimesThenRollsOnTheDeck) {
    in_console([&] {
        // The frames of the three landings after the throw. The fall is twice as
        // strong along Y, towards -Y the speed starts 0x0F lower, and a landing
        // turns the speed's high byte into its negation rotated right: -2 comes
        // back as +0x7F, so a barrel landing at speed 2 lands again at once.
        struct Case {
            int direction;
            std::vector<int> landings;
        };
        const Case cases[] = {{0, {11, 19, 20}}, {1, {11, 19, 27}}, {2, {10, 19, 20}}, {3, {11, 19, 27}}};
        for (const Case& c : cases) {
            // Start where the run is long: 30 frames are 37.5 pixels.
            const int start = c.direction == 0 ? 0x52 : c.direction == 2 ? 0x5C : c.direction == 1 ? 0xA7 : 0x17;
            ASSERT_TRUE(lift_and_throw(start, c.direction, kPlainBarrel)) << c.direction;
            EXPECT_EQ(barrel(kBarrelBounces), 3);
            std::vector<int> landings;
            for (int frame = 1; frame <= 30; ++frame) {
                const uint8_t before = barrel(kBarrelBounces);
                fly();
                ASSERT_EQ(barrel(kBarrelState), kBarrelFlying) << c.direction << " frame " << frame;
                if (barrel(kBarrelBounces) != before) landings.push_back(frame);
                if (barrel(kBarrelBounces) == 0) {
                    EXPECT_EQ(barrel_sprite(kSpriteX), barrel(kBarrelX)) << "on the deck, frame " << frame;
                } else if (barrel(kBarrelBounces) == before) {
                    // In the air the sprite stands the height off the deck.
                    const int height = static_cast<int16_t>(barrel(kBarrelHeight) << 8 | barrel(kBarrelHeight + 1));
                    EXPECT_LT(height, 0);
                    EXPECT_EQ(barrel_sprite(kSpriteX), ((height + flight_x()) >> 8 & 0xFF)) << "frame " << frame;
                }
            }
            EXPECT_EQ(landings, c.landings) << c.direction;
        }
    });
}

TEST_F(FennimorThrownBarrels, StopsBeforeATakenCellAndBurstsOrIsPutBack) {
    in_console([&] {
        sound_start();
        // Thrown from 0x57 towards -X (held at X 0x74) with an obstacle on 0x27:
        // the leading edge enters 0x37 when X falls below 0x59, on the 22nd frame.
        struct Case {
            uint8_t value;
            bool bursts;
        };
        for (const Case& c : {Case{kPlainBarrel, true}, Case{2, false}, Case{3, false}}) {
            ASSERT_TRUE(lift_and_throw(0x57, 1, c.value));
            effects_clear();
            deck_at(0x27) = 4;
            z80_command_drain();
            int frame = 0;
            while (barrel(kBarrelState) == kBarrelFlying && frame < 100) {
                ++frame;
                fly();
            }
            EXPECT_EQ(frame, 22);
            EXPECT_EQ(barrel(kBarrelCell), 0x37);
            EXPECT_TRUE(effect_played(2));  // the break sound
            if (c.bursts) {
                EXPECT_EQ(barrel(kBarrelState), 0x20);
                std::string codes;
                for (int i = 0; i < 31; ++i) {
                    fly();
                    codes += std::to_string(barrel_sprite(kSpriteCode) - 0xC9);
                }
                // 0xCA to 0xCD for 8 frames each, the last for 7 (the 32nd frame scores).
                EXPECT_EQ(codes, std::string(8, '1') + std::string(8, '2') + std::string(8, '3') + std::string(7, '4'));
                EXPECT_EQ(barrel(kBarrelState), 1);
                EXPECT_TRUE(pending_commands().empty());
                fly();
                EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{8, 0}}));  // a plain break: index 0
                EXPECT_EQ(deck_at(0x37), 0);
            } else {
                // An object lands on the cell before the obstacle, unscored.
                EXPECT_EQ(deck_at(0x37), c.value);
                EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{0x10 + c.value, 0x37}}));
            }
            EXPECT_EQ(barrel(kBarrelState), 0);
            EXPECT_EQ(barrel_sprite(kSpriteX), 0);
        }
    });
}

TEST_F(FennimorThrownBarrels, HeldUntilTheWayAheadIsFree) {
    in_console([&] {
        sound_start();
        ASSERT_TRUE(lift_ahead(0x57, 0, kPlainBarrel));
        z80_thrown_barrels_step();
        field(kHeroRecord, kHeroFacing) = 2;
        z80_thrown_barrels_step();  // held at Y - 10 now, its leading edge on 0x57
        deck_at(0x56) = 2;
        effects_clear();
        barrel_pickup();
        EXPECT_EQ(barrel(kBarrelState), kBarrelHeld);
        EXPECT_FALSE(effect_played(1));
        deck_at(0x56) = 0;
        barrel_pickup();
        EXPECT_EQ(barrel(kBarrelState), kBarrelFlying);
        EXPECT_EQ(barrel(kBarrelDirection), 2);
        EXPECT_EQ(field(kHeroRecord, kHeroCarrying), 0);
        EXPECT_EQ(field(kHeroRecord, kHeroPause), 0x89);
    });
}

TEST_F(FennimorThrownBarrels, ScoresByTheHitsAndTheCheatDoublesIt) {
    in_console([&] {
        struct Case {
            bool bonus;
            uint8_t hits;  // with bit 5: no score without hits
            int32_t cheat;
            int command;   // -1: no award
            uint32_t score;
            int picture;   // pop-up entry
            int taken;     // 0xE262 after
        };
        const Case cases[] = {
            {false, 0x00, 0, 0x00, 0x0005, 0x00, 0},  {false, 0x20, 0, -1, 0, 0, 0},
            {false, 0x01, 0, 0x02, 0x0020, 0x02, 1},  {false, 0x03, 0, 0x08, 0x0100, 0x08, 1},
            {false, 0x23, 0, 0x08, 0x0100, 0x08, 1},  {false, 0x08, 0, 0x04, 0x0040, 0x04, 1},
            {false, 0x0F, 0, 0x12, 0x1000, 0x12, 1},  {true, 0x00, 0, 0x01, 0x0010, 0x01, 0},
            {true, 0x03, 0, 0x0A, 0x0200, 0x0A, 0},   {true, 0x0C, 0, 0x13, 0x2000, 0x13, 0},
            {false, 0x03, 1, 0x08 + 21, 0x0200, 0x08, 1}, {false, 0x00, 1, 21, 0x0010, 0x00, 0},
            {true, 0x0C, 1, 0x13 + 21, 0x4000, 0x13, 0},
        };
        for (const Case& c : cases) {
            play_start();
            field(kPlayerRecord, kRecordThreshold) = 0;  // no extra lives here
            field(kPlayerRecord, kRecordThreshold + 1) = 0;
            Z80Memory[kBonusStage] = c.bonus ? 3 : 0;
            cheat_switch(0, static_cast<uint8_t>(c.cheat));
            barrel(kBarrelState) = 1;  // the last frame of a burst
            barrel(kBarrelContent) = kPlainBarrel;
            barrel(kBarrelHits) = c.hits;
            barrel_sprite(kSpriteX) = 0x70;
            barrel_sprite(kSpriteY) = 0x50;
            fly();
            const std::string label = std::to_string(c.bonus) + " hits " + std::to_string(c.hits) + " cheat " +
                                      std::to_string(c.cheat);
            EXPECT_EQ(Z80Memory[kPlainBarrelsTaken], c.taken) << label;
            EXPECT_EQ(barrel(kBarrelState), 0);
            if (c.command < 0) {
                EXPECT_TRUE(pending_commands().empty()) << label;
                EXPECT_EQ(field(kPopupSprite1, kSpriteX), 0) << label;
                continue;
            }
            EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{8, c.command}})) << label;
            // The pop-up takes the barrel's place with the picture of the award.
            const uint16_t entry = static_cast<uint16_t>(kRomPopups + 3 * c.picture);
            EXPECT_EQ(field(kPopupSprite1, kSpriteCode), Z80Memory[entry]) << label;
            EXPECT_EQ(field(kPopupSprite2, kSpriteCode), Z80Memory[static_cast<uint16_t>(entry + 1)]) << label;
            EXPECT_EQ(field(kPopupSprite1, kSpriteX), 0x70) << label;
            EXPECT_EQ(field(kPopupSprite1, kSpriteY),
                      static_cast<uint8_t>(0x50 + Z80Memory[static_cast<uint16_t>(entry + 2)]));
            EXPECT_EQ(field(kPopupSprite2, kSpriteY), static_cast<uint8_t>(field(kPopupSprite1, kSpriteY) + 16));
            EXPECT_EQ(Z80Memory[kPopupTimer], 0x3F);
            z80_command_drain();
            EXPECT_EQ(score_at(kScoreP1), c.score) << label;
        }
    });
}

TEST_F(FennimorThrownBarrels, ThePopUpGoesAfterSixtyThreeFrames) {
    play_start();
    Z80Regs.A = 5;
    Z80Regs.IY = kBarrelSprite1;
    barrel_sprite(kSpriteX) = 0x70;
    score_popup();
    for (int i = 1; i < 0x3F; ++i) {
        popup_timer();
        ASSERT_EQ(field(kPopupSprite1, kSpriteX), 0x70) << i;
    }
    popup_timer();
    EXPECT_EQ(field(kPopupSprite1, kSpriteX), 0);
    EXPECT_EQ(field(kPopupSprite2, kSpriteX), 0);
}

TEST_F(FennimorThrownBarrels, LostHeroDropsBothBarrels) {
    ASSERT_TRUE(lift_and_throw(0x57, 3, kPlainBarrel));
    // A second barrel held while the first flies.
    deck_at(0x58) = kPlainBarrel;
    field(kHeroRecord, kHeroFacing) = 0;
    barrel_pickup();
    ASSERT_EQ(field(kThrownBarrel2, kBarrelState), kBarrelHeld);
    put_pirate(0, 0x99, 0);
    const uint8_t pirate_x = field(pirate_sprite(0), kSpriteX);
    field(kHeroRecord, kHeroState) = 0xC0;  // dying
    z80_thrown_barrels_step();
    EXPECT_EQ(barrel(kBarrelState), 0);
    EXPECT_EQ(field(kThrownBarrel2, kBarrelState), 0);
    EXPECT_EQ(barrel_sprite(kSpriteX), 0);
    EXPECT_EQ(field(kBarrelSprite2, kSpriteX), 0);
    EXPECT_EQ(field(pirate_sprite(0), kSpriteX), pirate_x);
}

}  // namespace
