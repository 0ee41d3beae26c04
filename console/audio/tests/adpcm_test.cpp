// Decoding the mixer's ADPCM blocks: every filter, shifts, clamping, damaged
// headers and the flags byte; and the test disc's encoder against the decoder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "console/audio/adpcm.h"
#include "console/audio/tests/audio_test_support.h"
#include "tools/testdisc/adpcm_writer.h"

namespace {

using console::adpcm::History;

// One hand-built block whose data byte is repeated throughout. The low nibble is decoded first, so
// data 0x21 at shift 12 gives 1, then 2.
struct BlockCase {
    const char* name;
    // The first byte holds the filter in its high nibble and the shift in its low one: 0x1C is
    // filter 1, shift 12.
    uint8_t shift_filter, flags, data;
    History before;
    int16_t first, second;  // the block's first two samples
};

TEST(AudioAdpcm, DecodesKnownBlocks) {
    // A nibble is signed and scaled by 2^(12 - shift): at shift 8, 0x1F gives -1 * 16 = -16, then
    // 16. Cases with zero data show the prediction alone, since the output then comes only from
    // the history.
    const BlockCase cases[] = {
        {"filter 0 shift 12: nibbles as they are", 0x0C, 0x00, 0x21, {500, 400}, 1, 2},
        {"filter 0 shift 12: negative nibbles", 0x0C, 0x00, 0xFF, {0, 0}, -1, -1},
        {"filter 0 shift 8", 0x08, 0x00, 0x1F, {0, 0}, -16, 16},
        {"filter 0 shift 0: full range", 0x00, 0x00, 0x87, {0, 0}, 28672, -32768},
        {"filter 1 predicts from the last output", 0x1C, 0x00, 0x00, {100, 50}, 94, 88},
        {"filter 2", 0x2C, 0x00, 0x00, {100, 50}, 139, 169},
        {"filter 3", 0x3C, 0x00, 0x00, {100, 50}, 110, 83},
        {"filter 4", 0x4C, 0x00, 0x00, {100, 50}, 144, 181},
        {"filter 4 clamps at the top", 0x40, 0x00, 0x77, {32767, -32768}, 32767, 32767},
        {"filter above 4 reads as 0", 0x9C, 0x00, 0x21, {100, 50}, 1, 2},
        {"shift above 12 reads as 12", 0x0F, 0x00, 0x21, {0, 0}, 1, 2},
    };
    for (const BlockCase& c : cases) {
        const auto b = audio_test::block(c.shift_filter, c.flags, c.data);
        // 14 data bytes hold two samples each.
        int16_t out[28];
        History h = c.before;
        console::adpcm::decode_block(b.data(), out, h);
        EXPECT_EQ(out[0], c.first) << c.name;
        EXPECT_EQ(out[1], c.second) << c.name;
        EXPECT_EQ(h.s1, out[27]) << c.name;  // the history carries into the next block
        EXPECT_EQ(h.s2, out[26]) << c.name;
    }
}

TEST(AudioAdpcm, ReturnsTheFlagsByte) {
    const uint8_t flags[] = {0x00, console::adpcm::kFlagEnd, console::adpcm::kFlagEnd | console::adpcm::kFlagLoop,
                             console::adpcm::kFlagLoopStart};
    for (uint8_t f : flags) {
        const auto b = audio_test::block(0x0C, f, 0x00);
        int16_t out[28];
        History h;
        EXPECT_EQ(console::adpcm::decode_block(b.data(), out, h), f);
    }
}

TEST(AudioAdpcm, EncoderOutputDecodesCloseToItsInput) {
    // 1125 samples fill 40 blocks and put five into a 41st, so the padding of a partial block is
    // covered too.
    const std::vector<int16_t> input = testdisc::tone(28 * 40 + 5, 37, 12000);
    for (bool loop : {false, true}) {
        const std::vector<uint8_t> bytes = testdisc::encode_adpcm(input, {loop});
        ASSERT_EQ(bytes.size(), 41u * 16) << loop;
        // Declared outside the block loop because each block predicts from the end of the one
        // before; resetting it per block would spoil the comparison.
        History h;
        int16_t out[28];
        int64_t worst = 0;
        for (size_t b = 0; b < 41; ++b) {
            const uint8_t f = console::adpcm::decode_block(&bytes[b * 16], out, h);
            const bool last = b == 40;
            // The end flag belongs on the last block alone, since a decoder stops or jumps back
            // there. Only a looping sample also carries the loop flag there and the loop start on
            // block 0.
            EXPECT_EQ((f & console::adpcm::kFlagEnd) != 0, last) << b;
            EXPECT_EQ((f & console::adpcm::kFlagLoop) != 0, last && loop) << b;
            EXPECT_EQ((f & console::adpcm::kFlagLoopStart) != 0, b == 0 && loop) << b;
            for (int i = 0; i < 28; ++i) {
                const size_t at = b * 28 + i;
                // The last block's 23 samples past the input are compared with silence.
                const int expected = at < input.size() ? input[at] : 0;
                worst = std::max<int64_t>(worst, std::abs(expected - out[i]));
            }
        }
        EXPECT_LT(worst, 600) << "loop " << loop;  // 4-bit steps of a 12000-peak tone
    }
}

}  // namespace
