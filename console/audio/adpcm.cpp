#include "console/audio/adpcm.h"

namespace console::adpcm {

namespace {

// Prediction weights of the five filters, in 64ths, for the last and the
// one-before-last output.
constexpr int kWeights[kFilterCount][2] = {{0, 0}, {60, 0}, {115, -52}, {98, -55}, {122, -60}};

int16_t clamp16(int32_t v) {
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return static_cast<int16_t>(v);
}

}  // namespace

uint8_t decode_block(const uint8_t* block, int16_t out[kBlockSamples], History& h) {
    int filter = block[0] >> 4;
    int shift = block[0] & 0x0F;
    if (filter >= kFilterCount) filter = 0;
    if (shift > 12) shift = 12;
    const int w0 = kWeights[filter][0];
    const int w1 = kWeights[filter][1];
    for (int i = 0; i < kBlockSamples; ++i) {
        const uint8_t byte = block[2 + i / 2];
        const int nibble = (i & 1) ? (byte >> 4) : (byte & 0x0F);
        // Sign-extend the nibble into the top of a 16-bit word, then scale down.
        const int32_t raw = static_cast<int16_t>(static_cast<uint16_t>(nibble << 12)) >> shift;
        const int32_t predicted = (h.s1 * w0 + h.s2 * w1 + 32) >> 6;
        const int16_t s = clamp16(raw + predicted);
        out[i] = s;
        h.s2 = h.s1;
        h.s1 = s;
    }
    return block[1];
}

}  // namespace console::adpcm
