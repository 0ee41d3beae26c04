// MOREVANT's sound, our own (no file gives it): the sound-bank headers in the
// earlier edition's driver format, their bodies (the .VB files, the ending's
// and the extra bank's bodies in the data file), the ending's music sequence,
// the module's effect file SE.DAT with 119 effects and its music file BGM.DAT
// with tracks 0-22, as the shell's effect mixer and music streamer read them.
//
// Bank header (2048 bytes): +4 body size, +8 tone count (112), +11 bank
// volume 127, +16 the tone records (16 bytes: +1 sample number, +2 tone
// volume 127, +3 pan 64, the centre; +4 centre note 60), then the sample
// offset table. Tone t of a bank plays sample 1 + t mod K, K the number of
// effects of SE.DAT the bank's effect base leaves it (the driver plays
// effect base + sample number; 80 + 35 for the resident bank, ...), so every
// tone of every bank sounds an effect of the bank's own range.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "shell/platform/sound/game_sound_tables.h"

namespace morevant {

constexpr const char* kSoundFolder = "disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/";
constexpr int kBankFileCount = 12;  // bank numbers 0-11; 11 repeats 9
// The bank files by bank number, in kSoundFolder.
extern const char* const kBankFileNames[kBankFileCount];

// The banks our data has headers for: 0-11 by bank number (0 the resident
// bank, 1-10 the title, stage and ending-effect banks, 11 the extra bank of
// the data file), and the ending sequence's bank.
constexpr int kEndingSequenceBank = 12;
constexpr int kHeaderBanks = 13;
constexpr uint32_t kBankHeaderSize = 2048;
constexpr int kBankTones = 112;
constexpr uint32_t kBankBodySize = 8192;

using BankHeader = std::array<uint8_t, kBankHeaderSize>;

// The number of samples bank `bank` plays (K above).
int bank_samples(int bank);
BankHeader bank_header(int bank);
// A bank's body: kBankBodySize bytes of 4-bit ADPCM square waves (never
// played: the driver sounds SE.DAT's effects).
std::vector<uint8_t> bank_body(int bank);

// The fixed headers of the program's data: the resident, the ending and the
// extra bank's.
const BankHeader& resident_bank_header();
const BankHeader& ending_bank_header();
const BankHeader& extra_bank_header();

// The ending's music sequence: a header word with 4 tracks in its top byte
// and the tracks' offsets, then each track's bytes.
std::vector<uint8_t> ending_sequence_data();

constexpr int kMusicTracks = 23;
constexpr int kEffects = 119;
constexpr int kEndingMusicTrack = 19;  // plays once; the others loop

const GameSoundTables& sound_tables();
// BGM.DAT: each track a header in the console's test format ("TMU1") and
// stereo frames of a quiet square tone whose period tells the tracks apart.
std::vector<uint8_t> music_file();
// SE.DAT: each effect a 48-byte header of zeros and its ADPCM square wave.
std::vector<uint8_t> effect_file();

}  // namespace morevant
