// The pirates: their movement step and the direction towards the player, the
// line check, the timid ones, the smash, the search for an open direction and
// the hidden pirate's search on decks that trap them, the call to lift a
// barrel and the lifting itself, the knock-out flight and the pirates that
// stray off the deck.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "games/fennimor/program/play/pirate_helpers.h"
#include "games/fennimor/program/play/pirate_loop.h"
#include "games/fennimor/program/play/pirate_walk.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "games/fennimor/tests/play_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorPirates = ::testing::Test;

void select(int n) {
    Z80Regs.IX = pirate_record(n);
    Z80Regs.IY = pirate_sprite(n);
}

uint8_t& pirate(int n, int f) { return field(pirate_record(n), f); }
uint8_t& pirate_spr(int n, int f) { return field(pirate_sprite(n), f); }

// Sprite places with their fractions, in 1/256 pixels.
int pos_y(int n) { return pirate_spr(n, kSpriteY) << 8 | pirate(n, kPirateYFraction); }
int pos_x(int n) { return pirate_spr(n, kSpriteX) << 8 | pirate(n, kPirateXFraction); }

// The cells of the given directions from `cell` taken by an obstacle.
void take_sides(int cell, const std::vector<int>& directions) {
    static constexpr int kStep[4] = {1, -16, -1, 16};
    for (int d : directions) deck_at(cell + kStep[d]) = 2;
}

TEST_F(FennimorPirates, CrossesACellInTheFramesOfItsSpeed) {
    struct Case {
        uint8_t speed;
        int frames;
    };
    for (const Case& c : {Case{0, 21}, Case{4, 16}, Case{12, 11}}) {
        for (int d = 0; d < 4; ++d) {
            play_start();
            Z80Memory[kSpeedKind0] = c.speed;
            put_pirate(0, 0x57, d);
            select(0);
            const int y = pos_y(0);
            const int x = pos_x(0);
            int frames = 0;
            do {
                pirate_move_step();
                ++frames;
            } while (std::abs(pos_y(0) - y) < 0x1000 && std::abs(pos_x(0) - x) < 0x1000 && frames < 50);
            EXPECT_EQ(frames, c.frames) << "speed " << int(c.speed) << " direction " << d;
            // It lands on the next cell's centre with no fraction left.
            EXPECT_EQ(pos_y(0) - y, d == 0 ? 0x1000 : d == 2 ? -0x1000 : 0) << d;
            EXPECT_EQ(pos_x(0) - x, d == 3 ? 0x1000 : d == 1 ? -0x1000 : 0) << d;
        }
    }
}

TEST_F(FennimorPirates, HeadsTowardsThePlayerAlongTheLongerDistance) {
    struct Case {
        uint8_t y, x, player_y, player_x;
        int direction;
    };
    const Case cases[] = {
        {0x58, 0x58, 0x58, 0x78, 3}, {0x58, 0x78, 0x58, 0x58, 1}, {0x58, 0x58, 0x58, 0x58, 1},
        {0x58, 0x58, 0x78, 0x58, 0}, {0x78, 0x58, 0x58, 0x58, 2},
        {0x58, 0x58, 0x68, 0x68, 3},  // equal distances: along X
        {0x68, 0x68, 0x58, 0x58, 1},
        {0x58, 0x58, 0x88, 0x68, 0},  // farther along Y
        {0x88, 0x68, 0x58, 0x58, 2},
        {0x58, 0x88, 0x68, 0x58, 1},  // farther along X
    };
    for (const Case& c : cases) {
        play_start();
        put_pirate(0, 0x57, 0);
        pirate_spr(0, kSpriteY) = c.y;
        pirate_spr(0, kSpriteX) = c.x;
        field(kHeroSprite, kSpriteY) = c.player_y;
        field(kHeroSprite, kSpriteX) = c.player_x;
        select(0);
        pirate_towards_player();
        EXPECT_EQ(Z80Regs.A, c.direction) << std::hex << int(c.y) << "," << int(c.x) << " to " << int(c.player_y)
                                          << "," << int(c.player_x);
    }
}

TEST_F(FennimorPirates, LineCheckRunsIntoThePlayersColumnWhenItIsClear) {
    // The pirate at 0x57 with three open ways; the player one column across.
    struct Case {
        int player;
        std::vector<int> taken;  // other cells taken
        bool runs;
        int direction;
    };
    const Case cases[] = {
        {0x28, {}, true, 0},           // above its row
        {0x98, {}, true, 0},           // below it
        {0x26, {}, true, 2},           // the other side
        {0x28, {0x38}, false, 0},      // the column blocked on the way
        {0x28, {0x58}, false, 0},      // the side itself blocked: no look at the rows
        {0x35, {}, false, 0},          // two columns across, two rows up: no line
        {0x47, {}, true, 1},           // one row across: along the row
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        for (int cell : c.taken) deck_at(cell) = 2;
        put_pirate(0, 0x57, 3);
        field(kHeroRecord, kHeroCell) = static_cast<uint8_t>(c.player);
        select(0);
        pirate_neighbours();
        pirate(0, kPirateBlocked) = Z80Regs.C;
        EXPECT_EQ(pirate_line_check(), c.runs) << std::hex << c.player;
        if (c.runs) {
            EXPECT_EQ(pirate(0, kPirateDirection), c.direction) << std::hex << c.player;
        }
    }
}

TEST_F(FennimorPirates, TimidPiratesTurnAwayWhileABarrelFlies) {
    struct Case {
        uint8_t stage, boldness, flying;
        bool away;
    };
    const Case cases[] = {
        {0, 0x00, 1, true}, {0, 0x10, 1, true}, {0, 0x20, 1, false}, {0, 0x00, 0, false},
        {10, 0x00, 1, true}, {10, 0x10, 1, false}, {0x1A, 0x10, 1, false},
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        Z80Memory[kStageIndex] = c.stage;
        Z80Memory[kBarrelsFlying] = c.flying;
        put_hero(0x5B, 0);
        put_pirate(0, 0x57, 0, c.boldness);
        select(0);
        pirate_walk();
        // The player lies +Y of it: direction 0, or 2 away from him.
        EXPECT_EQ(pirate(0, kPirateWanted) & 3, c.away ? 2 : 0)
            << "stage " << int(c.stage) << " boldness " << int(c.boldness) << " flying " << int(c.flying);
    }
}

TEST_F(FennimorPirates, SmashesTheBarrelBeforeAPlayerWhoWaits) {
    in_console([&] {
        sound_start();
        struct Case {
            uint8_t still;
            uint8_t barrel;
            bool smashes;
        };
        for (const Case& c : {Case{0x60, kPlainBarrel, true}, Case{0x5F, kPlainBarrel, false},
                              Case{0x60, kHiddenPirate, false}}) {
            play_start();
            effects_clear();
            clear_deck();
            deck_at(0x58) = c.barrel;
            put_hero(0x59, 2);
            Z80Memory[kHeroStill] = c.still;
            put_pirate(0, 0x57, 0);
            select(0);
            const int y = pos_y(0);
            pirate_walk();
            EXPECT_EQ(pirate(0, kPirateSmash), c.smashes ? 1 : 0) << int(c.still) << " " << int(c.barrel);
            if (!c.smashes) continue;
            EXPECT_EQ(pirate(0, kPiratePause), 1);
            EXPECT_EQ(pos_y(0), y);  // nothing else that frame
            int runs = 0;
            while (deck_at(0x58) == kPlainBarrel && runs < 200) {
                ++runs;
                ++Z80Memory[kFrameCount];
                pirate_walk();
            }
            EXPECT_EQ(runs, 96);
            EXPECT_EQ(Z80Memory[kBreakingSlots], 1);
            EXPECT_EQ(Z80Memory[kBreakingSlots + 2], 0x58);
            EXPECT_EQ(pirate(0, kPiratePause), 0);
            EXPECT_EQ(pirate(0, kPirateSmash), 0);
            EXPECT_TRUE(effect_played(4));  // the smash
        }
    });
}

TEST_F(FennimorPirates, OpenDirectionSearchEndsInADeadEnd) {
    // Travelling +Y on 0x57; record 0 tries the side + 1 first, record 1 - 1.
    struct Case {
        int record;
        int wanted;
        std::vector<int> taken;
        int direction;
        bool moves;
    };
    const Case cases[] = {
        {0, 0, {}, 0, true},
        {0, 0, {0}, 1, true},
        {1, 0, {0}, 3, true},
        {0, 0, {0, 1}, 3, true},
        {1, 0, {0, 3}, 1, true},
        {0, 2, {2}, 1, true},           // wanting the way back, which is taken
        {0, 0, {0, 1, 3}, 2, true},     // a dead end: back the way it came
        {1, 0, {0, 1, 3}, 2, true},
        {0, 0, {0, 1, 2, 3}, 0, false}, // closed in: it stands
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        take_sides(0x57, c.taken);
        put_pirate(c.record, 0x57, 0);
        pirate(c.record, kPirateWanted) = static_cast<uint8_t>(c.wanted);
        select(c.record);
        pirate_neighbours();
        pirate(c.record, kPirateBlocked) = Z80Regs.C;
        const int y = pos_y(c.record);
        const int x = pos_x(c.record);
        pirate_abort = 0;
        pirate_pick_open_direction();
        std::string label = "record " + std::to_string(c.record) + " wanted " + std::to_string(c.wanted) + " taken";
        for (int d : c.taken) label += " " + std::to_string(d);
        EXPECT_EQ(pirate(c.record, kPirateDirection) & 3, c.direction) << label;
        EXPECT_EQ(pirate_abort, 0xFF) << label;
        const int dy = pos_y(c.record) - y;
        const int dx = pos_x(c.record) - x;
        if (!c.moves) {
            EXPECT_EQ(dy, 0) << label;
            EXPECT_EQ(dx, 0) << label;
            continue;
        }
        // One step of 0.75 pixels along its new direction.
        EXPECT_EQ(dy, c.direction == 0 ? 0xC0 : c.direction == 2 ? -0xC0 : 0) << label;
        EXPECT_EQ(dx, c.direction == 3 ? 0xC0 : c.direction == 1 ? -0xC0 : 0) << label;
    }
}

TEST_F(FennimorPirates, APirateShutInAtTheEdgeSmashesButNeverTheBorder) {
    // It lands from its jump on 0x0E, shut in by the border above and beside
    // it and by obstacles on 0x0D and 0x1E, still wanting +Y: it starts a
    // smash towards the border cell 0x0F, and 96 runs later nothing breaks.
    play_start();
    clear_deck();
    deck_at(0x0D) = 2;
    deck_at(0x1E) = 2;
    put_hero(0x77, 0);
    put_pirate(0, 0x0D, 0);
    pirate(0, kPirateWanted) = 0;
    pirate(0, kPirateState) = 0x13;
    pirate(0, kPirateTimer) = 1;
    select(0);
    pirate_landed_wait();
    ASSERT_EQ(pirate(0, kPirateCell), 0x0E);
    ASSERT_EQ(pirate(0, kPirateSmash), 1);
    for (int run = 0; run < 100; ++run) {
        ++Z80Memory[kFrameCount];
        select(0);
        pirate_walk();
    }
    EXPECT_EQ(pirate(0, kPirateSmash), 0);  // the smash ran out
    EXPECT_EQ(deck_at(0x0F), kOffDeck);
    EXPECT_EQ(Z80Memory[kBreakingSlots], 0);
}

TEST_F(FennimorPirates, AHiddenPirateComesOutOfTheFirstCellOfItsRowWithAnOpenSide) {
    // Row 5 all barrels between two full rows; the pirate hides on 0x5C.
    const char* const closed[kDeckRows] = {
        "...............", "...............", "...............", "...............", "###############",
        "ooooooooooooooo", "###############", "...............", "...............", "...............",
        "...............", "...............",
    };
    struct Case {
        std::vector<int> open;  // cells emptied
        int cell;               // -1: none found
        int direction;
    };
    const Case cases[] = {
        {{0x6C}, 0x5C, 3},
        {{0x4C, 0x6C}, 0x5C, 1},  // bits tested 0, 1, 2, 3
        {{0x5D}, 0x5C, 0},
        {{0x62}, 0x52, 3},        // on along the row, round from column 15 to 0
        {{}, -1, 0},              // the whole row closed
    };
    for (const Case& c : cases) {
        play_start();
        set_deck(closed);
        for (int cell : c.open) deck_at(cell) = 0;
        put_hero(0x07, 0);
        put_pirate(0, 0x5C, 2);
        pirate(0, kPirateState) = 0x10;
        pirate(0, kPirateTimer) = 1;
        pirate_loop();
        const std::string label = c.open.empty() ? "closed" : std::to_string(c.open[0]);
        if (c.cell >= 0) {
            EXPECT_EQ(pirate(0, kPirateState), 0x11) << label;
            EXPECT_EQ(pirate(0, kPirateCell), c.cell) << label;
            EXPECT_EQ(pirate(0, kPirateDirection), c.direction) << label;
            continue;
        }
        // It stays in its barrel and looks again 32 frames later.
        EXPECT_EQ(pirate(0, kPirateUse), kActive);
        EXPECT_EQ(pirate(0, kPirateState), 0x10);
        EXPECT_EQ(pirate(0, kPirateCell), 0x5C);
        EXPECT_EQ(pirate(0, kPirateTimer), kHiddenRetryFrames);
        deck_at(0x62) = 0;
        int frames = 0;
        while (pirate(0, kPirateState) == 0x10 && frames < 100) {
            ++frames;
            pirate_loop();
        }
        EXPECT_EQ(frames, kHiddenRetryFrames);
        EXPECT_EQ(pirate(0, kPirateCell), 0x52);
        EXPECT_EQ(Z80Memory[kBusyPirates], 1);  // counted while hidden
    }
}

TEST_F(FennimorPirates, TheLifterIsTheWalkingPirateFarthestFromThePlayer) {
    struct Pirate {
        int cell;
        uint8_t state, flags;
    };
    struct Case {
        std::vector<Pirate> pirates;
        uint8_t busy, countdown;
        int chosen;  // -1: none
    };
    const Case cases[] = {
        {{{0x53, 0, 0}, {0x75, 0, 0}}, 0, 0, 1},                 // 2 against 2: the later
        {{{0x53, 0, 0}, {0x75, 0, 0}, {0x59, 0, 0}}, 0, 0, 2},   // 4
        {{{0x59, 0, 1}, {0x53, 0, 0}, {0x75, 0, 0}}, 0, 0, 2},   // a carrier is not asked
        {{{0x53, 5, 0}, {0x75, 0, 0}}, 0, 0, -1},                // one is busy: nobody
        {{{0x53, 0, 0}, {0x75, 0, 0}}, 2, 0, -1},                // the most busy already
        {{{0x53, 0, 0}, {0x75, 0, 0}}, 0, 1, -1},                // not yet time
    };
    for (const Case& c : cases) {
        play_start();
        clear_deck();
        put_hero(0x55, 0);
        field(kHeroRecord, kHeroCarrying) = 1;
        Z80Memory[kMostBusy] = 2;
        Z80Memory[kBusyPirates] = c.busy;
        Z80Memory[kLiftCountdown] = c.countdown;
        Z80Memory[kLiftReload] = 9;
        for (size_t n = 0; n < c.pirates.size(); ++n) {
            put_pirate(static_cast<int>(n), c.pirates[n].cell, 0, c.pirates[n].flags);
            pirate(static_cast<int>(n), kPirateState) = c.pirates[n].state;
        }
        pirate_pick_lifter();
        for (size_t n = 0; n < c.pirates.size(); ++n) {
            const uint8_t expected = static_cast<int>(n) == c.chosen ? 1 : c.pirates[n].state;
            EXPECT_EQ(pirate(static_cast<int>(n), kPirateState), expected) << "case chosen " << c.chosen << " record " << n;
        }
        EXPECT_EQ(Z80Memory[kLiftCountdown], c.chosen >= 0 ? 9 : c.countdown);
    }
}

TEST_F(FennimorPirates, LiftsTheBarrelBesideItAndCarriesIt) {
    in_console([&] {
        sound_start();
        struct Case {
            int barrel;  // the barrel's cell beside the pirate on 0x57
            int direction_after;
        };
        for (const Case& c : {Case{0x58, 2}, Case{0x56, 0}}) {
            play_start();
            effects_clear();
            stage_params_load();  // stage 0: timers C 0x1E, come-out 0x3C
            clear_deck();
            deck_at(c.barrel) = kPlainBarrel;
            put_hero(0x0B, 0);
            put_pirate(0, 0x57, 1);
            pirate(0, kPirateState) = 1;
            std::vector<std::pair<int, int>> runs;  // (state, frames)
            for (int frame = 0; frame < 400 && (runs.empty() || runs.back().first != 0); ++frame) {
                ++Z80Memory[kFrameCount];
                pirate_loop();
                const int state = pirate(0, kPirateState);
                if (runs.empty() || runs.back().first != state) {
                    runs.emplace_back(state, 1);
                } else {
                    ++runs.back().second;
                }
                if (state == 2) {
                    EXPECT_EQ(deck_at(c.barrel), 0xF1);  // being lifted
                }
            }
            EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{2, 0x1E}, {3, 0x20}, {4, 0x0F}, {5, 0x14}, {6, 0x3C},
                                                               {7, 1}, {0, 1}}))
                << std::hex << c.barrel;
            EXPECT_EQ(pirate(0, kPirateFlags) & 1, 1);  // it carries the barrel now
            EXPECT_EQ(deck_at(c.barrel), 0);
            EXPECT_EQ(pirate(0, kPirateCell), c.barrel);
            EXPECT_EQ(pirate(0, kPirateDirection), c.direction_after);
            EXPECT_EQ(pirate(0, kPirateTimer), Z80Memory[kWalkReload]);
            EXPECT_TRUE(effect_played(5));  // the lift
        }

        // With no barrel beside it the pirate walks on.
        play_start();
        clear_deck();
        put_hero(0x0B, 0);
        put_pirate(0, 0x57, 1);
        pirate(0, kPirateState) = 1;
        const int x = pos_x(0);
        pirate_loop();
        EXPECT_EQ(pirate(0, kPirateState), 1);
        EXPECT_NE(pos_x(0), x);
    });
}

TEST_F(FennimorPirates, KnockedOutPiratesScoreAndFlyOffTheDeck) {
    in_console([&] {
        sound_start();
        struct Case {
            uint8_t hero_move;  // bit 1: the flight goes up
            int32_t cheat;
            int frames;
            int dy;  // a frame's step in Y
        };
        for (const Case& c : {Case{2, 0, 0x78, -1}, Case{0, 0, 0x88, 1}, Case{3, 1, 0x78, -1}}) {
            play_start();
            field(kPlayerRecord, kRecordThreshold) = 0;
            field(kPlayerRecord, kRecordThreshold + 1) = 0;
            cheat_switch(0, static_cast<uint8_t>(c.cheat));
            effects_clear();
            clear_deck();
            field(kHeroRecord, kHeroMove) = c.hero_move;
            put_pirate(0, 0x57, 0);
            pirate(0, kPirateUse) = kKnockedOut;
            pirate_loop();
            EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{5, 1}, {8, c.cheat != 0 ? 22 : 1}}));
            EXPECT_EQ(field(kPopupSprite1, kSpriteX), centre_x(0x57));
            EXPECT_TRUE(effect_played(3));  // the knock-out
            int flight = 0;
            while (pirate(0, kPirateUse) != 0 && flight < 300) {
                const int y = pirate_spr(0, kSpriteY);
                ASSERT_NE(pirate_spr(0, kSpriteX), 0) << "flight frame " << flight;
                pirate_loop();
                ++flight;
                if (pirate(0, kPirateUse) != 0) {
                    EXPECT_EQ(pirate_spr(0, kSpriteY) - y, c.dy) << flight;
                }
            }
            EXPECT_EQ(flight, c.frames);
            EXPECT_EQ(pirate_spr(0, kSpriteX), 0);  // hidden as it is freed
            z80_command_drain();
            EXPECT_EQ(score_at(kScoreP1), c.cheat != 0 ? 0x20u : 0x10u);
        }

        // One that carries a barrel sets it down on its cell and jumps instead.
        play_start();
        clear_deck();
        put_pirate(0, 0x57, 1, 1);
        pirate(0, kPirateUse) = kKnockedOut;
        effects_clear();
        pirate_loop();
        EXPECT_EQ(pirate(0, kPirateUse), kActive);
        EXPECT_EQ(pirate(0, kPirateState), 0x11);
        EXPECT_EQ(pirate(0, kPirateDirection), 3);
        EXPECT_EQ(deck_at(0x57), kPlainBarrel);
        EXPECT_FALSE(effect_played(3));
    });
}

TEST_F(FennimorPirates, PiratesOffTheDeckAreFreedWhateverTheirState) {
    for (int cell : {0x0F, 0xC3, 0x5F}) {
        for (uint8_t state : {0, 5, 0x10, 0x13}) {
            play_start();
            clear_deck();
            put_hero(0x07, 0);
            put_pirate(0, 0x57, 0);
            pirate(0, kPirateCell) = static_cast<uint8_t>(cell);
            pirate(0, kPirateState) = state;
            pirate_loop();
            EXPECT_EQ(pirate(0, kPirateUse), 0) << std::hex << cell << " state " << int(state);
            EXPECT_EQ(pirate_spr(0, kSpriteX), 0);
        }
    }
}

TEST_F(FennimorPirates, NudgedOffATakenCellByTheFirstOpenSide) {
    struct Case {
        uint8_t blocked;
        int dy, dx;
    };
    for (const Case& c : {Case{0x00, 16, 0}, Case{0x01, 0, -16}, Case{0x0B, -16, 0}, Case{0x07, 0, 16},
                          Case{0x0E, 16, 0}, Case{0x0F, 16, 0}}) {
        play_start();
        put_pirate(0, 0x57, 0);
        pirate(0, kPirateBlocked) = c.blocked;
        select(0);
        pirate_nudge_sprite();
        EXPECT_EQ(pirate_spr(0, kSpriteY) - centre_y(0x57), c.dy) << int(c.blocked);
        EXPECT_EQ(pirate_spr(0, kSpriteX) - centre_x(0x57), c.dx) << int(c.blocked);
    }
}

}  // namespace
