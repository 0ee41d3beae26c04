// The module's live game options, outside the work RAM: the three operator
// settings of the arcade program, the music option and the game's button
// table. The game interface copies them from and to the settings block; the
// port layer turns the settings into the DIP switch bytes, the music start
// reads the music option and the frame inputs read the button table.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

constexpr int kButtonTableEntries = 8;

struct GameOptions {
    int32_t difficulty;    // option 0: 0-7
    int32_t option1;       // 0-7, read back by the program as A5+0x2014
    int32_t bonus_lives;   // option 2: 0-2 (3 and more count as 2)
    uint8_t music_option;  // 1 = the alternative music
    // Per player: entry i stands for bit i of the pad word; 1, 2 or 3 maps it
    // to arcade button 1, 2 or 3, any other value to nothing.
    uint8_t button_table[kPlayerCount][kButtonTableEntries];
};

// Defaults: difficulty 3, option 1 = 2, bonus lives 2, normal music; every
// player's row 0, 0, 0, 0, 0, 0, 2, 1 (bit 6 button 2, bit 7 button 1).
constexpr GameOptions kDefaultGameOptions = {
    3, 2, 2, 0, {{0, 0, 0, 0, 0, 0, 2, 1}, {0, 0, 0, 0, 0, 0, 2, 1}, {0, 0, 0, 0, 0, 0, 2, 1}}};

extern GameOptions game_options;

}  // namespace tallowmere
