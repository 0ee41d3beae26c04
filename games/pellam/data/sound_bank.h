// PELLAM's sound bank: an image in the earlier console's bank format ("pBAV",
// version 7) as the port registers it with the platform layer: the header
// with one program (number 0) of 12 tones, tone t playing sample t + 1 at
// full volume in the centre, the sample offset table, and behind it the body
// of 14 samples of generated tones (4-bit ADPCM square waves, one pitch per
// sample), their sizes and places those of the module's sample offsets
// (sound_tables.h). The platform layer plays a key-on through the effect of
// the same number in the module's effect file, so the body is carried, not
// read.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kBankHeaderBytes = 32;
constexpr int kBankPrograms = 128;
constexpr int kBankProgramBytes = 16;
constexpr int kBankToneTable = kBankHeaderBytes + kBankPrograms * kBankProgramBytes;  // 2080
constexpr int kBankToneBytes = 32;
constexpr int kBankTonesPerProgram = 16;
constexpr int kBankTones = 12;       // tones 0..11 of program 0
constexpr int kBankSamples = 14;
constexpr int kBankSampleTableEntries = 256;

// The bank image (header, sample table, body), built at the first call.
const uint8_t* sound_bank_image();
uint32_t sound_bank_size();
// Where the body begins in the image.
uint32_t sound_bank_body_offset();

}  // namespace pellam
