// The start check the credit task runs every frame while no game is played:
// the credit gate and display, the wireless start, the shell's play-mode
// request, the start buttons of players 1-3, and the start of the game on
// task slot 0x00. Translated routines.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

constexpr uint16_t kStartMaskCopy = 0x8F30;
constexpr uint8_t kStart1Bit = 0x10;
constexpr uint32_t kPlayModeScene = 4;
constexpr int32_t kLobbyPlayers = 3;

void start_join_check();
// The start of player D0.b (1-3): A1 = the paying credit record (0: none),
// D1 = the cost; the start mask, the record from its template, class 2 or the
// first free one, the level threshold. Keeps A0.
void player_start();

}  // namespace tallowmere
