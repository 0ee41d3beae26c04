/*
 * Assembles a one-program sound bank in memory: the header, program and tone records are filled
 * into a zeroed image, then each sample gets its size entry and a generated square wave in the
 * body. The image has its full size from the start, so the raw pointer used alongside the put_le
 * calls stays valid throughout.
 */
#include "tools/testdisc/square_bank.h"

#include "tools/testdisc/le_bytes.h"

namespace testdisc {
namespace {

constexpr uint8_t kFullVolume = 127;
constexpr uint32_t kHeaderBytes = 32;
constexpr uint32_t kToneTableAt = kHeaderBytes + 128 * 16;
constexpr uint32_t kToneBytes = 32;
// The table begins at 2592 and its 256 two-byte entries end at 3104, which is kSquareBankBodyAt; a
// change to the layout must keep the two in step.
constexpr uint32_t kSizeTableAt = kToneTableAt + 16 * kToneBytes;
constexpr uint32_t kAdpcmBlock = 16;

}  // namespace

void adpcm_square_wave(uint8_t* out, uint32_t bytes, int period) {
    // Counts on across blocks of 28 samples each, so the wave keeps its phase at block borders.
    // The period must not be 0, as it is a divisor.
    int sample = 0;
    for (uint32_t at = 0; at + kAdpcmBlock <= bytes; at += kAdpcmBlock) {
        uint8_t* block = out + at;
        block[0] = 2;  // shift 12 - 10, filter 0
        // Set on the last whole block: with 32 bytes, the block at 0 gets 0 and the one at 16 gets
        // 1. A remainder shorter than a block is left unwritten.
        block[1] = at + 2 * kAdpcmBlock > bytes ? 1 : 0;
        for (int i = 0; i < 14; ++i) {
            uint8_t pair = 0;
            for (int half = 0; half < 2; ++half, ++sample) {
                // The earlier sample takes the low nibble; a period of 2 therefore gives bytes of
                // 0xC4.
                const uint8_t nibble = (sample % period) < period / 2 ? 0x4 : 0xC;
                pair = static_cast<uint8_t>(pair | nibble << (4 * half));
            }
            block[2 + i] = pair;
        }
    }
}

std::vector<uint8_t> square_bank(const SquareBank& bank) {
    std::vector<uint8_t> image(kSquareBankBodyAt + bank.body_bytes, 0);
    uint8_t* h = image.data();
    h[0] = 'p', h[1] = 'B', h[2] = 'A', h[3] = 'V';
    put_le32(image, 4, 7);  // version
    put_le32(image, 12, static_cast<uint32_t>(image.size()));
    put_le16(image, 18, 1);  // programs
    put_le16(image, 20, static_cast<uint32_t>(bank.tones));
    put_le16(image, 22, static_cast<uint32_t>(bank.samples.size()));
    h[24] = kFullVolume;  // master volume
    h[25] = bank.centre_pan;
    uint8_t* program = h + kHeaderBytes;
    program[0] = static_cast<uint8_t>(bank.tones);
    program[1] = kFullVolume;
    program[4] = bank.centre_pan;
    // More than 16 tones would run into the size table.
    for (int t = 0; t < bank.tones; ++t) {
        const uint32_t tone = kToneTableAt + static_cast<uint32_t>(t) * kToneBytes;
        h[tone + 2] = kFullVolume;
        h[tone + 3] = bank.centre_pan;
        h[tone + 4] = 60;  // centre note
        h[tone + 7] = 127;
        put_le16(image, tone + 20, 0);                                 // program number
        put_le16(image, tone + 22, static_cast<uint32_t>(t + 1));      // sample number
    }
    for (size_t n = 0; n < bank.samples.size(); ++n) {
        const SquareBankSample& s = bank.samples[n];
        // Sample numbers start at 1, so entry 0 stays zero; a sample of 4096 bytes is stored as
        // 512.
        put_le16(image, kSizeTableAt + 2 * (n + 1), s.bytes / 8);
        // A sample reaching past the body keeps its size entry, but no wave is written for it.
        if (s.offset + s.bytes <= bank.body_bytes)
            adpcm_square_wave(h + kSquareBankBodyAt + s.offset, s.bytes, s.period);
    }
    return image;
}

}  // namespace testdisc
