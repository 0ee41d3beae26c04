// The engine's option, high-score and wireless-record blocks, as the engine
// keeps them (once per edition, a current copy and a spare) and as the game
// interface, the checkpoint record and the card record move them whole.
#pragma once
#include <cstdint>
#include <cstring>

namespace galvo {

// 52 bytes: 13 pairs of little-endian 16-bit values. Bytes 0-15 and 16-31
// are the two players' button masks of action slots 0-7 (pad-word bits);
// the bytes after them are the options (engine/backup/backup_records.h names
// the places the engine reads).
struct EngineOptionBlock {
    uint8_t bytes[52];

    int16_t Mask(int player, int slot) const {
        int16_t v;
        std::memcpy(&v, &bytes[16 * player + 2 * slot], 2);
        return v;
    }
    void SetMask(int player, int slot, int16_t v) { std::memcpy(&bytes[16 * player + 2 * slot], &v, 2); }
};

// A high-score entry: the score and three initials, each its ASCII code + 64.
struct EngineScoreEntry {
    int32_t score;
    uint8_t initials[3];
    uint8_t zero;
};

// Per player a half of 13 int16 counters of versus play (the first is the
// matches won): player 1's half, then player 2's.
struct WirelessRecordBlock {
    uint8_t bytes[104];

    int16_t Counter(int player, int index) const {
        int16_t v;
        std::memcpy(&v, &bytes[52 * player + 2 * index], 2);
        return v;
    }
};

static_assert(sizeof(EngineOptionBlock) == 52);
static_assert(sizeof(EngineScoreEntry) == 8);
static_assert(sizeof(WirelessRecordBlock) == 104);

constexpr int kMaskBytes = 32;  // both players' masks, bytes 0-31

// What ResetSettings copies: the two player rows exactly as the game stores
// them (the second holds mask 4 twice and no mask 2).
extern const EngineOptionBlock kOptionResetTemplate;

}  // namespace galvo
