// High scores and name entry. After game over (game mode 2, phase 2) each
// player's score is ranked in `rank_table` and the two players' combined
// score in `pair_table`; in phase 3 every ranked player enters a name of four
// symbols with the pad on an on-screen grid of 5 rows of 17 cells, until both
// are done or 3400 frames pass without a direction input.
#pragma once
#include <array>
#include <cstdint>

#include "games/pellam/interfaces/score_table.h"

namespace pellam {

constexpr int kRankEntryBytes = 8;   // 4 BCD score bytes, 4 name codes
constexpr int kPairEntryBytes = 12;  // 4 BCD score bytes, player 1's name, player 2's name
constexpr uint16_t kEntryTimeout = 3400;
constexpr int kGridRows = 5, kGridColumns = 17;
constexpr int kGridCells = kGridRows * kGridColumns;  // 85
constexpr uint8_t kGridBack = 82, kGridEnd = 84;      // the back and end cells
constexpr uint8_t kNameUnset = 0x3F;                  // a name slot not chosen yet

// entry_flags bytes.
namespace entry {
constexpr int kP1 = 0, kP2 = 1, kPair = 2;              // 1 = being named
constexpr int kP1Place = 3, kP2Place = 4, kPairPlace = 5;
constexpr int kDeadline = 6;                           // 16-bit, big-endian
constexpr int kTimeoutState = 8;
}  // namespace entry

// Cursor record bytes.
namespace cursor {
constexpr int kLeftState = 0, kIndex = 1, kDone = 2, kRightState = 3, kLeftTimer = 4, kRightTimer = 5,
              kPosition = 6, kDownState = 7, kUpState = 8, kDownTimer = 9, kUpTimer = 10;
}  // namespace cursor

// The grid: its first tile cell (big-endian) and its 85 codes.
extern const std::array<uint8_t, 2 + kGridCells> symbol_grid;

// Score against a table: carry set and b = the first entry the score ranks
// at (equal ranks above), carry clear for no place. y = the 4 BCD bytes.
void tr_rank_find();
void tr_pair_find();

// Phase 2 by game_state.
void tr_rank_clear();
void tr_rank_player1();
void tr_rank_player2();
void tr_rank_best_table();
void tr_rank_decide();
// Phase 3 by game_state (tr_flow_restart is its fourth).
void tr_entry_intro();
void tr_entry_run();
void tr_entry_outro();

// Name entry of one player (entry_player 0 or 1).
void tr_cursor_init();
void tr_cursor_step();
void tr_cursor_place();
void tr_entry_player1();
void tr_entry_player2();

}  // namespace pellam
