// The high-score table of the work RAM and the score block that carries it
// outside: seven 8-byte entries at A5+0x1FC0, entry 0 the best (score as a
// native BCD long, three character codes, the player's class). The score
// block holds the same entries in 68000 order (the score's most significant
// BCD pair first); it is what the game interface keeps in the settings block
// for each game level, so its layout is a stored format.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr uint16_t kHighScoreTable = 0x1FC0;  // A5 displacement
constexpr int kHighScoreTableEntries = 7;
constexpr int kHighScoreEntryBytes = 8;
constexpr int kScoreBlockBytes = kHighScoreTableEntries * kHighScoreEntryBytes;  // 56

// Character codes of a name: 0-25 the letters, 26 blank, 27-31 symbols.
constexpr uint8_t kNameBlank = 26;
constexpr uint8_t kLastNameCode = 31;
constexpr uint8_t kLastClass = 4;

extern uint8_t ScoreBlock[kScoreBlockBytes];

// The table into the block (each score byte-swapped). Keeps A0 and A1; A5 is
// loaded and D7 ends as -1.
void score_block_save();
// The block into the table. The block comes from saved data or from the
// other console, so an entry is made sound on the way in: a character code
// above 31 becomes a blank, a class above 4 becomes 0 and a score digit above
// 9 becomes 9 (the table's readers index tables of those sizes).
void score_block_load();
// The boot task's load of the table.
void hiscore_table_load();

// One 56-byte table in block form made sound as score_block_load does.
void score_entries_sanitise(uint8_t* entries);

}  // namespace tallowmere
