// The sound mixer's 4-bit ADPCM sample format. A sample is a run of 16-byte
// blocks: a shift/filter byte (filter in the high nibble, shift in the low),
// a flags byte, and 14 data bytes holding 28 four-bit samples (low nibble
// first). Each sample is the nibble, sign-extended and shifted, plus a
// prediction from the two previous outputs.
#pragma once
#include <cstdint>

namespace console::adpcm {

constexpr int kBlockBytes = 16;
constexpr int kBlockSamples = 28;
constexpr int kFilterCount = 5;

// Flags byte.
constexpr uint8_t kFlagEnd = 0x01;        // last block (of the sample, or of the loop)
constexpr uint8_t kFlagLoop = 0x02;       // with kFlagEnd: go back to the loop start
constexpr uint8_t kFlagLoopStart = 0x04;  // this block starts the loop

// The two previous outputs, carried from block to block.
struct History {
    int32_t s1 = 0;
    int32_t s2 = 0;
};

// Decodes one block into 28 samples; returns its flags byte. A filter above
// 4 is treated as 0 and a shift above 12 as 12 (damaged data stays bounded).
uint8_t decode_block(const uint8_t* block, int16_t out[kBlockSamples], History& history);

}  // namespace console::adpcm
