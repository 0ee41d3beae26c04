// Score awards and the high-score initials entry. Whoever earns points
// queues a one-byte award code in the score ring (score_request); the score
// task takes every code each frame and awards it: the kind's points added
// to the player's score (held below 9999990), the top score raised, the
// digits redrawn. At a game's end a qualifying player enters three initials
// from a row of 30 symbols and the score goes into the ten-entry table.
//
// Award code: bits 6-7 the player (0x00, 0x40, 0x80 or 0xC0 for players 1-3),
// bits 0-5 the kind: 0-26 the score table, 27-53 kind - 27 twice.
#pragma once
#include <cstdint>

#include "games/mira2/framework/text/text_planes.h"

namespace mira2 {

constexpr int kScoreKinds = 27;
extern const uint8_t score_table[kScoreKinds][8];

// Slot 14's task for the whole game.
[[noreturn]] void score_task();
// One award of the code's kind (0-26) to the code's player; a kind past the
// table awards nothing.
void award_score(int32_t code);
// The initials entry of player 0-2 with its prompt item, for the score; the
// letters go at the player's three cells (one a text plane). Returns at once
// when the score is below the tenth entry.
void hiscore_name_entry(int32_t player, const uint8_t* prompt, const uint8_t* score, const TextCursor* cells);

// The symbol row: 0-25 A-Z, 26 '.', 27 space, 28 end, 29 back.
constexpr int kSymbols = 30;
constexpr int kSymbolEnd = 28, kSymbolBack = 29;
extern const uint16_t symbol_glyphs[kSymbols];
extern const char symbol_codes[kSymbols];
constexpr uint16_t kSymbolBlankGlyph = 751;
// An entry left alone ends after this many frames.
constexpr int kEntryFrames = 3800;

}  // namespace mira2
