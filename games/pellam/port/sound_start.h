// Sound start-up and shutdown: the game's sound bank registered with the
// platform layer, the music ids, the master volume and the output mode at
// start; every effect voice keyed off on the way out.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kMusicIds = 8;
// Tries of the bank registration at start-up: the platform layer keeps 8
// banks, and at start-up none is taken, so the first try succeeds; a table
// full for longer never frees itself, so start-up goes on without effects.
constexpr int kBankOpenTries = 8;

// Handle of the game's bank (-1 when it could not be registered).
extern int16_t se_bank_id;
// Music ids M0..M7 (0..7).
extern int16_t music_seq_ids[kMusicIds];

// The first of each entry's five values is a voice; entries 0..15 and 16..31
// both name voices 0..15.
constexpr int kEffectTableEntries = 32;
extern const int16_t kEffectTable[kEffectTableEntries][5];

void sound_start();
void sound_stop();

}  // namespace pellam
