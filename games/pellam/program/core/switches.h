// The switch bytes and the saved options: the option block put into the
// program's cells, and the switch bytes and the shell's two option values
// decoded into free play, lives, bonus, the extra-life list and difficulty.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kLivesOptions = 5;
constexpr int kDifficultyOptions = 4;
constexpr int kExtendListCount = 4;
constexpr int kExtendListBytes = 13;  // mode byte, then three 4-byte entries

extern const uint8_t kLivesTable[kLivesOptions];
extern const uint8_t kDifficultyTable[kDifficultyOptions];
extern const uint8_t kExtendLists[kExtendListCount][kExtendListBytes];

// The option block (option_pack) into the cells, once at start.
void options_to_game();
// The score tables and top score of the option block into the cells, and
// both players' scores and the pair score cleared; at every game run.
void saved_tables_to_game();

// switches = NOT their port images; leaves a = switches_b.
void tr_switches_read();
// free_play from the low nibble of switches_a.
void tr_coinage_decode();
// Lives, bonus flag, extend list and difficulty value.
void tr_switches_b_decode();

}  // namespace pellam
