// The program's two rings of 16-bit words in the work RAM: ring A, the sound
// codes the vertical-blank step plays, and ring B, the score awards the
// status-panel task pays. Each has a write index and a read index byte (byte
// offsets 0 to 126, always even) and 64 entries; -1 marks a free entry.
#pragma once
#include <cstdint>

namespace tallowmere {

struct SoundRing {
    uint16_t write_index;  // A5 displacements
    uint16_t read_index;
    uint16_t entries;
};
constexpr SoundRing kSoundRing = {0x8FEA, 0x8FEB, 0x8FEC};
constexpr SoundRing kAwardRing = {0x906C, 0x906D, 0x9070};
constexpr int kRingEntries = 64;
constexpr uint8_t kRingIndexMask = 0x7F;
constexpr uint16_t kFreeEntry = 0xFFFF;
constexpr uint16_t kStopAllCode = 0xF0;
constexpr uint16_t kAttractPassCode = 26;  // the one code the attract silence lets through
constexpr uint8_t kDipCAttractSilent = 0x20;

// Translated routines (registers as their comments say).
// D0.w = code: queued in ring A unless the attract mode is silent (play byte
// 0, dip_c bit 5, a code other than 26) or the ring is full. Keeps D5, D6, A0.
void sound_command_push();
// D0.w = 0xF0, then sound_command_push.
void sound_command_push_f0();
// Ring A empty, the sound-code word 0x00F0; leaves A0 = A5+0x906C,
// D0.w = -1, D1 = -1.
void sound_ring_reset();
// D0.w = award word (player in the high byte, award index in the low): queued
// in ring B while a game is played, unless the ring is full. Keeps D6, A0.
void score_award_queue_push();
void score_award_queue_reset();

}  // namespace tallowmere
