// The high-score tables as the shell's results and records screens read them:
// per game level five records of 28 bytes (8 digit bytes, the initials as
// four 16-bit codes, the rest 0).
#pragma once
#include <cstdint>

#include "games/galvo/engine/interface/engine_blocks.h"

namespace galvo {

constexpr int kExportLevelBytes = 140;
constexpr int kExportRecordBytes = 28;
constexpr int kExportEntries = 5;

// Eight decimal digit bytes, most significant first: digits 7 down to 1 are
// the remainders of repeated division by 10, byte 0 the whole quotient left
// (above 9 for scores of 100000000 and more; its low byte).
void score_to_digit_bytes(uint32_t score, uint8_t out[8]);
// The three initials as ASCII (stored value - 64) and a 0, as 16-bit codes.
void initials_to_codes(const EngineScoreEntry& entry, int16_t out[4]);
// One level's first five entries into its 140 bytes.
void score_table_export(const EngineScoreEntry* table, uint8_t* out);

}  // namespace galvo
