/*
 * Encodes by exhaustive search: each block is run through the decoder's arithmetic with all 65
 * pairs of filter and shift, and the pair with the least squared error is written. The decoder
 * state left by the winner starts the next block, so blocks must be encoded in order.
 */
#include "tools/testdisc/adpcm_writer.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace testdisc {

namespace {

constexpr int kBlockSamples = 28;
// Weights of the last two decoded samples in 64ths; the row number is the filter stored in the
// block header.
constexpr int kWeights[5][2] = {{0, 0}, {60, 0}, {115, -52}, {98, -55}, {122, -60}};

int32_t clamp16(int32_t v) { return v > 32767 ? 32767 : (v < -32768 ? -32768 : v); }

struct Trial {
    int64_t error = 0;
    int32_t s1 = 0, s2 = 0;
    uint8_t nibbles[kBlockSamples] = {};
};

// Runs one block through the decoder's arithmetic with the given filter and shift.
Trial try_block(const int16_t* x, int filter, int shift, int32_t s1, int32_t s2) {
    Trial t;
    // Shift 0 gives steps of 4096 for loud blocks, shift 12 steps of 1 for quiet ones.
    const int step = 1 << (12 - shift);
    for (int i = 0; i < kBlockSamples; ++i) {
        const int32_t predicted = (s1 * kWeights[filter][0] + s2 * kWeights[filter][1] + 32) >> 6;
        const int32_t diff = x[i] - predicted;
        int n = static_cast<int>(std::lround(static_cast<double>(diff) / step));
        n = n < -8 ? -8 : (n > 7 ? 7 : n);
        const int32_t decoded = clamp16(n * step + predicted);
        // 64 bits, since one squared difference can already exceed 32.
        const int64_t e = x[i] - decoded;
        t.error += e * e;
        t.nibbles[i] = static_cast<uint8_t>(n & 0x0F);
        s2 = s1;
        // The history takes the decoded value, not the input, because that is what a decoder will
        // predict from.
        s1 = decoded;
    }
    t.s1 = s1;
    t.s2 = s2;
    return t;
}

}  // namespace

std::vector<uint8_t> encode_adpcm(const std::vector<int16_t>& samples, const AdpcmOptions& options) {
    // Rounds up: 28 samples make one block, 29 make two.
    const size_t blocks = samples.empty() ? 1 : (samples.size() + kBlockSamples - 1) / kBlockSamples;
    std::vector<uint8_t> out;
    out.reserve(blocks * 16);
    int32_t s1 = 0, s2 = 0;
    for (size_t b = 0; b < blocks; ++b) {
        int16_t x[kBlockSamples] = {};
        for (int i = 0; i < kBlockSamples; ++i) {
            const size_t at = b * kBlockSamples + static_cast<size_t>(i);
            if (at < samples.size()) x[i] = samples[at];
        }
        Trial best;
        best.error = std::numeric_limits<int64_t>::max();
        int best_filter = 0, best_shift = 0;
        for (int filter = 0; filter < 5; ++filter) {
            for (int shift = 0; shift <= 12; ++shift) {
                Trial t = try_block(x, filter, shift, s1, s2);
                // Strict comparison keeps the first pair on a tie, so silence gets filter 0 and
                // shift 0.
                if (t.error < best.error) {
                    best = t;
                    best_filter = filter;
                    best_shift = shift;
                }
            }
        }
        uint8_t flags = 0;
        if (b == 0 && options.loop) flags |= 0x04;
        // A single looping block carries both marks, 0x07.
        if (b + 1 == blocks) flags |= options.loop ? 0x03 : 0x01;
        out.push_back(static_cast<uint8_t>(best_filter << 4 | best_shift));
        out.push_back(flags);
        // The earlier sample goes in the low half: nibbles 1 and 15 give 0xF1.
        for (int i = 0; i < kBlockSamples; i += 2)
            out.push_back(static_cast<uint8_t>(best.nibbles[i] | best.nibbles[i + 1] << 4));
        s1 = best.s1;
        s2 = best.s2;
    }
    return out;
}

std::vector<int16_t> tone(int samples, int period, int amplitude) {
    std::vector<int16_t> v(static_cast<size_t>(samples > 0 ? samples : 0));
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2.0 * M_PI * static_cast<double>(i) / period)));
    return v;
}

}  // namespace testdisc
