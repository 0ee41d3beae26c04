/*
 * Flattens score entries into fixed 28-byte records, digits first and initial codes from byte 8;
 * only bytes 0 to 15 are written, so the rest keep what the buffer held.
 */
#include "games/galvo/engine/interface/score_export.h"

#include <cstring>

namespace galvo {

void score_to_digit_bytes(uint32_t score, uint8_t out[8]) {
    // 1234567 gives 0,1,2,3,4,5,6,7, and 123456789 leaves 12 for byte 0.
    for (int i = 7; i >= 1; --i) {
        out[i] = static_cast<uint8_t>(score % 10);
        score /= 10;
    }
    out[0] = static_cast<uint8_t>(score);
}

void initials_to_codes(const EngineScoreEntry& entry, int16_t out[4]) {
    for (int i = 0; i < 3; ++i) out[i] = static_cast<int16_t>(entry.initials[i] - 64);
    out[3] = 0;
}

void score_table_export(const EngineScoreEntry* table, uint8_t* out) {
    for (int j = 0; j < kExportEntries; ++j) {
        uint8_t* record = out + j * kExportRecordBytes;
        score_to_digit_bytes(static_cast<uint32_t>(table[j].score), record);
        int16_t codes[4];
        initials_to_codes(table[j], codes);
        std::memcpy(record + 8, codes, sizeof codes);
    }
}

}  // namespace galvo
