// The play objects over the program fixture: a new game in play, a stage set
// up as the stage starts set it up, decks drawn from pictures, pirates put on
// cells, and readers of a sprite's place and the deck's cells.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "games/fennimor/program/play/barrels.h"
#include "games/fennimor/program/play/deck.h"
#include "games/fennimor/program/play/hidden_item.h"
#include "games/fennimor/program/play/pirate_helpers.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/play/player_setup.h"
#include "games/fennimor/program/play/stage_params.h"
#include "games/fennimor/program/play_turns.h"
#include "games/fennimor/tests/program_fixture.h"
#include "shell/save/play_recorder.h"

namespace fennimor_test {

// A new game in play (game_mode 3, a new game's record), the ring drained.
inline void play_start() {
    program_start();
    Z80Memory[kGameMode] = 3;
    z80_new_game_records();
    z80_command_drain();
}

// Whether the recorded play has a miss (the hero's catch noted; in a console
// run with the shell's side of a play, in_play).
inline bool missed() {
    PlayRecorderRef recorder;
    return recorder->noMiss == 0;
}
inline void misses_clear() {
    PlayRecorderRef recorder;
    recorder->noMiss = 1;
}

// The stage of `index` set up as the next-stage set-up does (parameters, item,
// map, special barrels, hidden pirates, the drawn deck, the hero), the ring
// drained. The first pirates are not placed.
inline void stage_start(uint8_t index) {
    Z80Memory[kStageIndex] = index;
    stage_params_load();
    item_setup();
    deck_build();
    special_barrels_setup();
    hide_pirates();
    deck_draw_all();
    z80_player_setup();
    z80_command_drain();
}

// The deck from 12 rows of 15 characters: '.' empty, 'o' a plain barrel, '#'
// an obstacle (2), 'P' a barrel with a pirate inside, a digit its value.
inline void set_deck(const char* const rows[kDeckRows]) {
    for (int r = 0; r < kDeckRows; ++r) {
        const std::string row = rows[r];
        EXPECT_EQ(row.size(), static_cast<size_t>(kDeckColumns)) << "row " << r;
        for (int c = 0; c < kDeckColumns && c < static_cast<int>(row.size()); ++c) {
            uint8_t value = 0;
            switch (row[static_cast<size_t>(c)]) {
                case 'o': value = kPlainBarrel; break;
                case '#': value = 2; break;
                case 'P': value = kHiddenPirate; break;
                case '.': value = 0; break;
                default: value = static_cast<uint8_t>(row[static_cast<size_t>(c)] - '0'); break;
            }
            Z80Memory[static_cast<uint16_t>(kDeckMap + r * 16 + c)] = value;
        }
    }
}

// An empty deck.
inline void clear_deck() {
    for (int r = 0; r < kDeckRows; ++r) {
        for (int c = 0; c < kDeckColumns; ++c) Z80Memory[static_cast<uint16_t>(kDeckMap + r * 16 + c)] = 0;
    }
}

inline uint8_t& deck_at(int cell) { return Z80Memory[static_cast<uint16_t>(kDeckMap + cell)]; }

// The sprite place of a cell's centre.
inline uint8_t centre_y(int cell) { return static_cast<uint8_t>((cell & 0x0F) * 16 + 8); }
inline uint8_t centre_x(int cell) { return static_cast<uint8_t>((cell >> 4) * 16 + 0x28); }

// Pirate n walking (state 0) on `cell`, heading `direction`, its sprite on the
// cell's centre.
inline void put_pirate(int n, int cell, int direction, uint8_t flags = 0) {
    const uint16_t record = pirate_record(n);
    const uint16_t sprite = pirate_sprite(n);
    for (int i = 0; i < kRecordBytes; ++i) field(record, i) = 0;
    field(record, kPirateUse) = kActive;
    field(record, kPirateDirection) = static_cast<uint8_t>(direction);
    field(record, kPirateCell) = static_cast<uint8_t>(cell);
    field(record, kPirateTimer) = 0x40;
    field(record, kPirateFlags) = flags;
    field(sprite, kSpriteCode) = 0xA0;
    field(sprite, kSpriteAttribute) = 0;
    field(sprite, kSpriteX) = centre_x(cell);
    field(sprite, kSpriteY) = centre_y(cell);
}

// The hero in play on `cell`, facing and moving `direction`, carrying nothing.
inline void put_hero(int cell, int direction) {
    z80_player_setup();
    field(kHeroRecord, kHeroMove) = static_cast<uint8_t>(direction);
    field(kHeroRecord, kHeroWanted) = static_cast<uint8_t>(direction);
    field(kHeroRecord, kHeroFacing) = static_cast<uint8_t>(direction);
    field(kHeroSprite, kSpriteX) = centre_x(cell);
    field(kHeroSprite, kSpriteY) = centre_y(cell);
    Z80Regs.IX = kHeroRecord;
    Z80Regs.IY = kHeroSprite;
    z80_deck_neighbours();
}

}  // namespace fennimor_test
