// FENNIMOR's sound bank, our own, in the earlier console's bank layout
// ("pBAV", version 7): the 32-byte header, 128 program records of 16 bytes,
// the 16 tone records of program 0 (tone t plays sample t + 1, tones 0-11 at
// full volume in the centre), the table of 256 sample sizes / 8, then the body
// of the 12 samples (square-wave ADPCM tones, at the sample offsets of
// sound_tables.h). The port reads it from the disc, checks it and keeps the
// body in Z80 memory from 0xF000 on, which holds 4096 bytes.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/platform/psx/sound.h"

namespace fennimor {

constexpr const char* kSoundBankFile = "PSX_DATA/SOUND.VAB";

// The layout as the shell's platform layer reads it.
constexpr uint32_t kBankHeaderBytes = 32;
constexpr uint32_t kBankPrograms = kPsxBankPrograms;
constexpr uint32_t kBankToneTableAt = kPsxToneTable;
constexpr uint32_t kBankToneBytes = kPsxToneBytes;
constexpr uint32_t kBankTonesPerProgram = kPsxTonesPerProgram;
constexpr uint32_t kBankSampleTableBytes = 256 * 2;
constexpr uint32_t kBankMaxSamples = kPsxBankSamples;
constexpr uint32_t kBankBodyLimit = 4096;  // Z80 0xF000-0xFFFF
constexpr int kBankTones = 12;
constexpr uint32_t kBankSampleBytes = 336;  // each sample: 21 ADPCM blocks

// Where the body begins in a bank of `programs` programs.
constexpr uint32_t bank_body_at(uint32_t programs) {
    return kBankToneTableAt + programs * kBankTonesPerProgram * kBankToneBytes + kBankSampleTableBytes;
}

std::vector<uint8_t> sound_bank_file();

}  // namespace fennimor
