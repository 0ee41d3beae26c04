/*
 * Copies the high-score table between work RAM and the stored block, turning the byte order of the
 * scores on the way. Loading first repairs the block in place, so later readers of either copy see
 * values in range; saving copies the entries without that check.
 */
#include "games/tallowmere/program/records/score_block.h"

#include <cstring>

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

uint8_t ScoreBlock[kScoreBlockBytes] = {};

namespace {

uint32_t swap_long(uint32_t v) { return __builtin_bswap32(v); }

// The digits are limited one by one: 0xA7 becomes 0x97 and 0x3F becomes 0x39.
uint8_t sound_bcd_byte(uint8_t b) {
    const uint8_t hi = b >> 4 > 9 ? 9 : b >> 4;
    const uint8_t lo = (b & 15) > 9 ? 9 : b & 15;
    return static_cast<uint8_t>(hi << 4 | lo);
}

}  // namespace

// Works on single bytes in block order, so the host's byte order does not matter. The entries are
// not sorted again.
void score_entries_sanitise(uint8_t* entries) {
    for (int e = 0; e < kHighScoreTableEntries; ++e) {
        uint8_t* p = entries + e * kHighScoreEntryBytes;
        for (int i = 0; i < 4; ++i) p[i] = sound_bcd_byte(p[i]);
        for (int i = 4; i < 7; ++i)
            if (p[i] > kLastNameCode) p[i] = kNameBlank;
        if (p[7] > kLastClass) p[7] = 0;
    }
}

void score_block_save() {
    m68k_load_a5();
    for (int e = 0; e < kHighScoreTableEntries; ++e) {
        const uint16_t cell = static_cast<uint16_t>(kHighScoreTable + e * kHighScoreEntryBytes);
        // Only the score is a native long and needs the swap; the name codes and class are bytes
        // and are copied as they are.
        const uint32_t score = swap_long(a5_rl(cell));
        std::memcpy(ScoreBlock + e * kHighScoreEntryBytes, &score, 4);
        std::memcpy(ScoreBlock + e * kHighScoreEntryBytes + 4, a5_ptr(static_cast<uint16_t>(cell + 4)), 4);
    }
    M68kRegs.D7 = -1;
}

void score_block_load() {
    m68k_load_a5();
    score_entries_sanitise(ScoreBlock);
    for (int e = 0; e < kHighScoreTableEntries; ++e) {
        const uint16_t cell = static_cast<uint16_t>(kHighScoreTable + e * kHighScoreEntryBytes);
        uint32_t score;
        std::memcpy(&score, ScoreBlock + e * kHighScoreEntryBytes, 4);
        a5_wl(cell, swap_long(score));
        std::memcpy(a5_ptr(static_cast<uint16_t>(cell + 4)), ScoreBlock + e * kHighScoreEntryBytes + 4, 4);
    }
}

void hiscore_table_load() { score_block_load(); }

}  // namespace tallowmere
