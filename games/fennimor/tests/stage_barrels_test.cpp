// The stage parameters, the speed ramp and the timers of play, the random
// numbers, the pirates hidden in barrels, the special barrels of the bands,
// the smashed barrel's slot and the hidden item; with the decks that trap the
// searches for a plain barrel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "games/fennimor/tests/play_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorStage = ::testing::Test;
using FennimorStageBarrels = ::testing::Test;
using FennimorItem = ::testing::Test;

int plain_barrels() {
    int n = 0;
    for (int cell = 0; cell < kDeckCells; ++cell) n += deck_at(cell) == kPlainBarrel;
    return n;
}

// A deck with plain barrels on the listed cells only.
void barrels_on(const std::vector<int>& cells) {
    clear_deck();
    for (int cell : cells) deck_at(cell) = kPlainBarrel;
}

TEST_F(FennimorStage, LoadsTheStageRecordOneStepHarderWithTheDipSwitch) {
    struct Case {
        uint8_t stage;
        bool harder;
        uint8_t most, speed0, speed1, flight0, flight1;
    };
    // Stage 0's record: 3 most, speeds 1, 0, flights 2, 1; stage 12's: 9, 6, 3, 5, 3.
    const Case cases[] = {
        {0, false, 3, 1, 0, 2, 1},
        {0, true, 4, 2, 1, 3, 2},
        {12, false, 9, 6, 3, 5, 3},
        {12, true, 9, 7, 4, 6, 4},  // the most pirates stay at 9
        {0x10, false, 3, 1, 0, 2, 1},  // the records repeat after 16 stages
    };
    for (const Case& c : cases) {
        play_start();
        Z80Memory[kDipPortB] = c.harder ? 0x7F : 0xFF;
        Z80Memory[kStageIndex] = c.stage;
        Z80Memory[kRampTimer] = 9;
        stage_params_load();
        const std::string label = "stage " + std::to_string(c.stage) + (c.harder ? " harder" : "");
        EXPECT_EQ(Z80Memory[kMostPirates], c.most) << label;
        EXPECT_EQ(Z80Memory[kSpeedKind0], c.speed0) << label;
        EXPECT_EQ(Z80Memory[kSpeedKind1], c.speed1) << label;
        EXPECT_EQ(Z80Memory[kFlightSpeedKind0], c.flight0) << label;
        EXPECT_EQ(Z80Memory[kFlightSpeedKind1], c.flight1) << label;
        EXPECT_EQ(Z80Memory[kReleaseTimer], Z80Memory[kReleaseInterval]) << label;
        EXPECT_EQ(Z80Memory[kLiftCountdown], Z80Memory[kLiftReload]) << label;
        EXPECT_EQ(Z80Memory[kRampTimer], 0) << label;
    }
}

TEST_F(FennimorStage, SpeedRampStopsAtTwelve) {
    play_start();
    Z80Memory[kSpeedKind0] = 11;
    Z80Memory[kSpeedKind1] = 12;
    speed_ramp();
    EXPECT_EQ(Z80Memory[kSpeedKind0], 12);
    EXPECT_EQ(Z80Memory[kSpeedKind1], 12);
    EXPECT_EQ(Z80Memory[kRampReload], 0x80);
    speed_ramp();
    EXPECT_EQ(Z80Memory[kSpeedKind0], 12);
}

TEST_F(FennimorStage, TheRampComesAfter256StepsThenByItsReload) {
    // The ramp timer starts at 0; at each ramp it takes the reload, which a
    // ramp leaves at 0x80 (only a machine just reset has 0 there).
    struct Case {
        uint8_t reload;
        uint8_t remix;
        int tempo_steps;  // at the first ramp
        std::vector<int> ramps;
    };
    const Case cases[] = {
        {0x80, 0, 1, {16 * 256, 16 * (256 + 128), 16 * (256 + 256)}},
        {0x80, 1, 0, {16 * 256, 16 * (256 + 128), 16 * (256 + 256)}},
        {0x00, 0, 1, {16 * 256, 16 * 512}},
    };
    for (const Case& c : cases) {
        in_console([&] {
            music_reset();
            play_start();
            stage_start(0);
            remix = c.remix;
            Z80Memory[kRampReload] = c.reload;
            std::vector<int> ramps;  // the frames the hazards came out
            for (int frame = 1; frame <= 16 * 512; ++frame) {
                ++Z80Memory[kFrameCount];
                track_asked_clear();
                play_timers();
                if (Z80Memory[kHazardsOut] == 0) continue;
                ramps.push_back(frame);
                // The hazards' track of the set in use; the remixed set's tempo
                // step waits for its start countdown.
                EXPECT_EQ(track_asked(), c.remix ? remix_track(3, 0) : 13);
                if (ramps.size() == 1) {
                    EXPECT_EQ(7 - music.seven_step, c.tempo_steps);
                    EXPECT_EQ(Z80Memory[kSpeedKind0], 2);  // stage 0: 1, then the ramp
                    // The four hatches open: tiles 0x90, 0x91, 0xA0, 0xA1 in colour 1 at each corner.
                    for (uint16_t corner : {0xD080, 0xD09E, 0xD380, 0xD39E}) {
                        EXPECT_EQ(cells(corner, 2), "\x90\x91") << std::hex << corner;
                        EXPECT_EQ(cells(static_cast<uint16_t>(corner + 0x20), 2), "\xA0\xA1") << std::hex << corner;
                        EXPECT_EQ(colours(corner, 2), (std::vector<uint8_t>{1, 1})) << std::hex << corner;
                    }
                }
                Z80Memory[kHazardsOut] = 0;
            }
            EXPECT_EQ(ramps, c.ramps) << int(c.reload);
        });
    }
}

TEST_F(FennimorStage, PlayTimersCountTheReleaseAndLiftTimersDownToZero) {
    play_start();
    Z80Memory[kFrameCount] = 1;
    Z80Memory[kReleaseTimer] = 2;
    Z80Memory[kLiftCountdown] = 1;
    play_timers();
    play_timers();
    EXPECT_EQ(Z80Memory[kReleaseTimer], 0);
    EXPECT_EQ(Z80Memory[kLiftCountdown], 0);
    EXPECT_EQ(Z80Memory[kRampTimer], 0);  // counted only when frame_count AND 15 is 0
}

TEST_F(FennimorStage, RandomAddsTheFrameAndTheHeroPoseToTheOldestByte) {
    play_start();
    random_seed();
    const uint8_t seed[10] = {0xAF, 0xE1, 0x32, 0x7D, 0x4B, 0x00, 0x96, 0xC8, 0x64, 0x19};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kRandomState + i)], seed[i]);
    Z80Memory[kFrameCount] = 0x30;
    field(kHeroSprite, kSpriteCode) = 0x80;
    Z80Regs.HL = 0x1234;
    Z80Regs.DE = 0x5678;
    Z80Regs.BC = 0x9ABC;
    fennimor::random();
    EXPECT_EQ(Z80Regs.A, static_cast<uint8_t>(0xAF + 0x30 + 0x80));
    EXPECT_EQ(Z80Regs.HL, 0x1234);
    EXPECT_EQ(Z80Regs.DE, 0x5678);
    EXPECT_EQ(Z80Regs.BC, 0x9ABC);
    fennimor::random();
    EXPECT_EQ(Z80Regs.A, static_cast<uint8_t>(0xE1 + 0x30 + 0x80));
    // After ten draws the first result comes round as the oldest byte.
    for (int i = 0; i < 8; ++i) fennimor::random();
    fennimor::random();
    EXPECT_EQ(Z80Regs.A, static_cast<uint8_t>(0xAF + 2 * 0xB0));
}

TEST_F(FennimorStageBarrels, HidesTheRecordsPiratesInPlainBarrelsAsFarAsThereAreAny) {
    struct Case {
        int barrels;  // plain barrels on the deck
        uint8_t asked;
        int hidden;
    };
    const Case cases[] = {
        {20, 6, 6},
        {20, 20, 14},  // the list holds 14 cells
        {3, 5, 3},     // the search would not end once the barrels are gone
        {0, 4, 0},
        {20, 0, 0},    // none, not 256
    };
    for (const Case& c : cases) {
        play_start();
        std::vector<int> cells;
        for (int i = 0; i < c.barrels; ++i) cells.push_back(0x10 + 9 * i);
        barrels_on(cells);
        Z80Memory[static_cast<uint16_t>(stage_record())] = c.asked;
        random_seed();
        // What lies past the list stays as it was.
        std::vector<uint8_t> past(&Z80Memory.bytes[kHiddenCells + kHiddenCellCount],
                                  &Z80Memory.bytes[kHiddenCells + kHiddenCellCount + 0x100]);
        hide_pirates();
        const std::string label = std::to_string(c.barrels) + " barrels, " + std::to_string(c.asked) + " asked";
        EXPECT_EQ(Z80Memory[kHiddenLeft], c.hidden) << label;
        std::set<int> taken;
        for (int i = 0; i < kHiddenCellCount; ++i) {
            const uint8_t cell = Z80Memory[static_cast<uint16_t>(kHiddenCells + i)];
            if (i >= c.hidden) {
                EXPECT_EQ(cell, 0) << label << " entry " << i;
                continue;
            }
            EXPECT_EQ(deck_at(cell), kHiddenPirate) << label << " entry " << i;
            taken.insert(cell);
        }
        EXPECT_EQ(static_cast<int>(taken.size()), c.hidden) << label;
        EXPECT_EQ(plain_barrels(), c.barrels - c.hidden) << label;
        EXPECT_EQ(std::vector<uint8_t>(&Z80Memory.bytes[kHiddenCells + kHiddenCellCount],
                                       &Z80Memory.bytes[kHiddenCells + kHiddenCellCount + 0x100]),
                  past)
            << label;
    }
}

TEST_F(FennimorStageBarrels, HidingEndsWhenTheDrawsKeepMissingTheDeck) {
    // Every draw is 0xF0, off the deck: after 64 the first plain barrel is taken.
    play_start();
    barrels_on({0x33, 0x80});
    Z80Memory[static_cast<uint16_t>(stage_record())] = 2;
    for (int i = 0; i < kRandomBytes; ++i) Z80Memory[static_cast<uint16_t>(kRandomState + i)] = 0xF0;
    Z80Memory[kFrameCount] = 0;
    field(kHeroSprite, kSpriteCode) = 0;
    hide_pirates();
    EXPECT_EQ(Z80Memory[kHiddenLeft], 2);
    EXPECT_EQ(Z80Memory[kHiddenCells], 0x33);
    EXPECT_EQ(Z80Memory[kHiddenCells + 1], 0x80);
    EXPECT_EQ(deck_at(0x33), kHiddenPirate);
    EXPECT_EQ(deck_at(0x80), kHiddenPirate);
}

TEST_F(FennimorStageBarrels, PlaceInBandWalksOnAndWrapsInsideTheBand) {
    struct Case {
        std::vector<int> barrels;
        uint8_t start;  // the oldest random byte: with frame 0 and pose 0 the draw
        bool placed;
        int cell;
    };
    const Case cases[] = {
        {{0x05}, 0x05, true, 0x05},
        {{0x05}, 0x03, true, 0x05},        // on from a cell that is no barrel
        {{0x01}, 0x1E, true, 0x01},        // on past the band's end, round to its start
        {{0x05, 0x14}, 0x26, true, 0x14},  // AND 0x1F: 6, on to 0x14
        {{0x20, 0x45}, 0x00, false, 0},    // none in band 0: nothing placed
        {{}, 0x00, false, 0},
    };
    for (const Case& c : cases) {
        play_start();
        barrels_on(c.barrels);
        Z80Memory[kRandomState] = c.start;
        Z80Memory[kFrameCount] = 0;
        field(kHeroSprite, kSpriteCode) = 0;
        Z80Memory.write16(kBandPointer, kDeckMap);
        Z80Regs.A = 0x31;
        const int before = plain_barrels();
        EXPECT_EQ(place_in_band(), c.placed) << int(c.start);
        if (c.placed) {
            EXPECT_EQ(Z80Regs.A, c.cell);
            EXPECT_EQ(deck_at(c.cell), 0x31);
            EXPECT_EQ(plain_barrels(), before - 1);
        } else {
            EXPECT_EQ(Z80Regs.A, 0);
            EXPECT_EQ(plain_barrels(), before);
        }
    }
}

TEST_F(FennimorStageBarrels, EachBandGetsItsSpecialBarrelUnlessItHasNoPlainOne) {
    // One plain barrel in each band but band 2; frame 0: slot s starts at 0.
    play_start();
    barrels_on({0x04, 0x2A, 0x67, 0x81, 0xB6});
    Z80Memory[kFrameCount] = 0;
    Z80Memory[kStageIndex] = 0;
    special_barrels_setup();
    const uint16_t contents = Z80Memory.read16(static_cast<uint16_t>(kRomSpecialContents));
    const int cells[6] = {0x04, 0x2A, 0, 0x67, 0x81, 0xB6};
    std::vector<std::pair<int, int>> commands;
    for (int band = 0; band < 6; ++band) {
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kSpecialCells + band)], cells[band]) << band;
        if (cells[band] == 0) continue;
        EXPECT_EQ(deck_at(cells[band]), Z80Memory[static_cast<uint16_t>(contents + band)]) << band;
        commands.emplace_back(17, cells[band]);
    }
    EXPECT_EQ(pending_commands(), commands);
    EXPECT_EQ(Z80Memory[kFlashPause], 0x20);
    EXPECT_EQ(Z80Memory[kFlashTimer], 0x80);

    // The start slot follows frame_count >> 3: slot 3 takes the first band.
    play_start();
    barrels_on({0x04, 0x2A, 0x47, 0x67, 0x81, 0xB6});
    Z80Memory[kFrameCount] = 3 << 3;
    special_barrels_setup();
    EXPECT_EQ(Z80Memory[kSpecialCells + 3], 0x04);
    EXPECT_EQ(Z80Memory[kSpecialCells + 2], 0xB6);
}

TEST_F(FennimorStageBarrels, BreakBarrelTakesAFreeSlotForACellOnTheDeck) {
    play_start();
    clear_deck();
    for (int cell : {0x11, 0x22, 0x33, 0x44, 0x55}) deck_at(cell) = kPlainBarrel;
    for (int cell : {0x11, 0x22, 0xC3, 0x4F, 0x0F, 0x33, 0x44, 0x55}) {
        Z80Regs.A = static_cast<uint8_t>(cell);
        break_barrel();
    }
    // 0xC3 lies below the deck and 0x4F, 0x0F on its border column; no slot for 0x55.
    const int slots[4] = {0x11, 0x22, 0x33, 0x44};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kBreakingSlots + 4 * i)], 1);
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kBreakingSlots + 4 * i + 1)], 1);
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(kBreakingSlots + 4 * i + 2)], slots[i]);
        EXPECT_EQ(deck_at(slots[i]), 0);
    }
    EXPECT_EQ(deck_at(0x55), kPlainBarrel);
    EXPECT_EQ(deck_at(0x4F), kOffDeck);
    EXPECT_EQ(deck_at(0x0F), kOffDeck);
}

// The hero lifts the barrel on `cell`, facing it from the cell before.
void lift(int cell) {
    clear_deck();
    deck_at(cell) = kPlainBarrel;
    put_hero(cell - 1, 0);
    barrel_pickup();
    field(kThrownBarrel1, kBarrelState) = 0;
}

TEST_F(FennimorItem, ShowsOnlyUnderTheStagesFirstBarrel) {
    struct Case {
        uint8_t stage;
        std::vector<int> lifted;
        bool shown;
        uint8_t code;
    };
    const Case cases[] = {
        {9, {0x47}, true, 0xFF},         // a life
        {9, {0x35, 0x47}, false, 0},     // the second barrel shows nothing
        {8, {0x35}, true, 0xEF},         // the player's picture
        {5, {0xAD}, true, 0xE0},
        {2, {0x16}, true, 0xE1},
        {0x12, {0x47}, false, 0},        // from stage 0x10 on, none
        {1, {0x47}, false, 0},           // a stage without one
    };
    for (const Case& c : cases) {
        play_start();
        Z80Memory[kStageIndex] = c.stage;
        item_setup();
        for (int cell : c.lifted) lift(cell);
        EXPECT_EQ(Z80Memory[kItemShown], c.shown ? 1 : 0) << int(c.stage);
        if (!c.shown) continue;
        const int cell = c.lifted.back();
        EXPECT_EQ(field(kItemSprite, kSpriteCode), c.code);
        EXPECT_EQ(field(kItemSprite, kSpriteX), centre_x(cell));
        EXPECT_EQ(field(kItemSprite, kSpriteY), centre_y(cell));
    }
}

TEST_F(FennimorItem, PickedUpWithinFifteenPixels) {
    struct Case {
        uint8_t stage;  // 9 a life; 8, 5 and 2 award 50000, 20000 and 10000
        int dy, dx;
        bool taken;
    };
    const Case cases[] = {
        {9, 15, 15, true}, {9, -15, -15, true}, {9, 16, 0, false}, {9, 0, -16, false},
        {8, 15, -15, true}, {5, 0, 0, true}, {2, -3, 7, true},
    };
    in_console([&] {
        sound_start();
        for (const Case& c : cases) {
            play_start();
            effects_clear();
            field(kPlayerRecord, kRecordThreshold) = 0;
            field(kPlayerRecord, kRecordThreshold + 1) = 0;
            Z80Memory[kStageIndex] = c.stage;
            item_setup();
            lift(Z80Memory[kItemCell]);
            ASSERT_EQ(Z80Memory[kItemShown], 1);
            z80_command_drain();
            field(kHeroSprite, kSpriteY) = static_cast<uint8_t>(field(kItemSprite, kSpriteY) + c.dy);
            field(kHeroSprite, kSpriteX) = static_cast<uint8_t>(field(kItemSprite, kSpriteX) + c.dx);
            const uint8_t lives = Z80Memory[kLives];
            item_step();
            const std::string label = "stage " + std::to_string(c.stage) + " " + std::to_string(c.dy) + "," +
                                      std::to_string(c.dx);
            EXPECT_EQ(Z80Memory[kItemShown], c.taken ? 0 : 1) << label;
            if (!c.taken) continue;
            EXPECT_EQ(field(kItemSprite, kSpriteX), 0) << label;
            if (c.stage == 9) {
                EXPECT_EQ(Z80Memory[kLives], lives + 1);
                EXPECT_TRUE(effect_played(7)) << label;
                EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{9, 0}}));
            } else {
                const int index = c.stage == 8 ? 20 : c.stage == 5 ? 19 : 18;
                EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{8, index}})) << label;
                z80_command_drain();
                EXPECT_EQ(score_at(kScoreP1), c.stage == 8 ? 0x5000u : c.stage == 5 ? 0x2000u : 0x1000u) << label;
            }
        }
    });
}

TEST_F(FennimorItem, ThePlayersPictureBlinksOnOddFrames) {
    play_start();
    Z80Memory[kStageIndex] = 8;
    item_setup();
    lift(Z80Memory[kItemCell]);
    field(kHeroSprite, kSpriteX) = 0x10;  // far from it
    std::string codes;
    for (int frame = 0; frame < 4; ++frame) {
        Z80Memory[kFrameCount] = static_cast<uint8_t>(frame);
        item_step();
        codes += std::to_string(field(kItemSprite, kSpriteCode)) + " ";
    }
    EXPECT_EQ(codes, "0 239 0 239 ");
    Z80Memory[kCurrentPlayer] = 1;
    Z80Memory[kFrameCount] = 1;
    item_step();
    EXPECT_EQ(field(kItemSprite, kSpriteCode), 0xFD);
}

}  // namespace
