// The game sound tables: game codes to effect codes, the voice of each effect
// code per bank kind, music numbers to music tracks, and the bank files.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kGameCodes = 144;
constexpr int kEffectCodes = 73;         // effect codes 0-72
constexpr uint8_t kNoEffect = 119;       // SOUND_CODE_MAP: no effect
constexpr int kMusicTracksPerSet = 47;   // index = music number + 1
constexpr uint8_t kNoTrack = 0xFF;
constexpr int kFirstSilentTrack = 78;    // a track number from here plays nothing

// SOUND_CODE_MAP: the effect code of a game code (kNoEffect for none).
int32_t sound_map(int32_t code);
// MUSIC_TRACKS: the track of a set (0 standard, 1 arranged) at an index
// (music number + 1); kNoTrack for none.
int32_t music_track(int32_t set, int32_t index);

// Voice (0-23) and fixed-voice bit of an effect code for bank kind 1 or 2;
// a code outside the kind's table gives voice -1.
struct SoundVoice {
    int32_t voice;
    bool fixed;
};
SoundVoice sound_voice_entry(int32_t kind, int32_t code);

// The bank file of slot 0 by set (0-1) and index (0 common, 1 select), and of
// slot 1 by set.
const char* sound_bank0_file(int32_t set, int32_t index);
const char* sound_bank1_file(int32_t set);
// The kind registered for slot 0 by set and index, and for slot 1 by set.
int32_t sound_bank0_kind(int32_t set, int32_t index);
int32_t sound_bank1_kind(int32_t set);
// The extra set (one for both sets): slot 0's bank (index 2) with the kind
// registered for it, and the sequence file whose program part goes to slot 1.
constexpr int32_t kColBankIndex = 2;
constexpr int32_t kColBankKind = 3;
const char* sound_col_bank_file();
const char* sound_seq_file();

}  // namespace galvo
