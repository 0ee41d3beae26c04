// The sound mixer's voices: refusal before the module starts, the moment the
// end flag rises for samples of every length, pitch and end condition, and
// the levels of the mixed block (volumes, dry path, resampling, clamping).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "console/audio/adpcm.h"
#include "console/audio/audio_internal.h"
#include "console/audio/sas.h"
#include "console/audio/tests/audio_test_support.h"

namespace {

class AudioSas : public audio_test::SoundOutsideARun {};

namespace sas = console::sas;
using console::adpcm::kFlagEnd;
using console::adpcm::kFlagLoopStart;

// Sample memory at console addresses (a static area of the image).
alignas(16) uint8_t g_samples[4096];

// `blocks` blocks of a constant level (nibble 1 at shift 0 = 4096), the
// given flags on the block `flag_block`.
const uint8_t* constant_sample(int blocks, int flag_block, uint8_t flags, size_t at = 0) {
    for (int b = 0; b < blocks; ++b) {
        const auto blk = audio_test::block(0x00, b == flag_block ? flags : 0, 0x11);
        std::memcpy(g_samples + at + 16 * b, blk.data(), 16);
    }
    return g_samples + at;
}

void init_mixer() {
    audio_test::start_sound_modules();
    ASSERT_EQ(sas::Init(256, 32, sas::kOutputStereo, 44100), 0);
}

TEST_F(AudioSas, RefusesCallsUntilTheModuleHasStarted) {
    int16_t out[512];
    EXPECT_EQ(sas::Init(256, 32, sas::kOutputStereo, 44100), sas::kErrorNotInitialised);
    EXPECT_EQ(sas::KeyOn(0), sas::kErrorNotInitialised);
    EXPECT_EQ(sas::Mix(out), sas::kErrorNotInitialised);
    audio_test::start_sound_modules();
    EXPECT_EQ(sas::KeyOn(0), sas::kErrorNotInitialised);  // no Init yet
    EXPECT_EQ(sas::Init(100, 32, sas::kOutputStereo, 44100), sas::kErrorBadArgument);
    EXPECT_EQ(sas::Init(256, 33, sas::kOutputStereo, 44100), sas::kErrorBadArgument);
    ASSERT_EQ(sas::Init(256, 32, sas::kOutputStereo, 44100), 0);
    EXPECT_EQ(sas::KeyOn(32), sas::kErrorBadVoice);
    EXPECT_EQ(sas::SetVolume(0, 4097, 0, 0, 0), sas::kErrorBadArgument);
    EXPECT_EQ(sas::SetPitch(0, 0), sas::kErrorBadArgument);
    uint8_t host_stack[64] = {};  // the host thread's stack: not console memory
    EXPECT_EQ(sas::SetVoice(0, host_stack, 64, 0), sas::kErrorBadAddress);
    EXPECT_EQ(sas::SetVoice(0, g_samples + sizeof g_samples - 16, -16, 0), sas::kErrorBadArgument);
    EXPECT_EQ(sas::GetEndFlag(), 0x7FFFFFFF);  // every voice idle
}

struct EndCase {
    const char* name;
    int blocks;       // blocks written
    int size_blocks;  // size given to SetVoice, in blocks
    int flag_block;   // block with the end flag (-1 none)
    int loop;
    int pitch;
    int key_off_after;  // key off after this many mixed blocks (-1 never)
    int end_block;      // first mixed block (1-based) after which the end bit is set; -1 none in 6
};

TEST_F(AudioSas, EndFlagRisesAtTheEndOfTheBlockInWhichTheSampleEnded) {
    const EndCase cases[] = {
        {"one block ends in the first mix", 1, 1, 0, 0, 4096, -1, 1},
        {"252 samples fit the first block", 9, 9, 8, 0, 4096, -1, 1},
        {"280 samples need a second block", 10, 10, 9, 0, 4096, -1, 2},
        {"double pitch halves the length", 10, 10, 9, 0, 8192, -1, 1},
        {"half pitch doubles it", 10, 10, 9, 0, 2048, -1, 3},
        {"the size ends a sample without an end flag", 10, 5, -1, 0, 4096, -1, 1},
        {"the end flag ends it before the size", 10, 10, 2, 0, 1024, -1, 2},
        {"a looping voice does not end", 3, 3, 2, 1, 4096, -1, -1},
        {"key off ends the release within a block", 40, 40, 39, 0, 4096, 2, 3},
        {"an empty sample ends at once", 0, 0, -1, 0, 4096, -1, 1},
    };
    for (const EndCase& c : cases) {
        console::internal::sas_reset();
        init_mixer();
        const uint8_t* s = constant_sample(c.blocks, c.flag_block, kFlagEnd);
        ASSERT_EQ(sas::SetVoice(5, s, c.size_blocks * 16, c.loop), 0) << c.name;
        ASSERT_EQ(sas::SetPitch(5, c.pitch), 0);
        ASSERT_EQ(sas::SetADSR(5, 15, 0x40000000, 100, 100, 0x10000000), 0);
        ASSERT_EQ(sas::SetVolume(5, 4096, 4096, 4096, 4096), 0);
        ASSERT_EQ(sas::KeyOn(5), 0);
        EXPECT_EQ(sas::GetEndFlag() & (1 << 5), 0) << c.name << ": key-on clears the bit at once";
        int end_block = -1;
        int16_t out[512];
        for (int b = 1; b <= 6 && end_block < 0; ++b) {
            ASSERT_EQ(sas::Mix(out), 0);
            if (sas::GetEndFlag() & (1 << 5)) end_block = b;
            if (b == c.key_off_after) sas::KeyOff(5);
        }
        EXPECT_EQ(end_block, c.end_block) << c.name;
    }
}

TEST_F(AudioSas, KeyOffThenKeyOnRestartsTheVoice) {
    init_mixer();
    const uint8_t* s = constant_sample(30, 29, kFlagEnd);  // 840 samples: ends in block 4
    sas::SetVoice(0, s, 30 * 16, 0);
    sas::SetVolume(0, 4096, 4096, 0, 0);
    sas::KeyOn(0);
    int16_t out[512];
    sas::Mix(out);
    sas::Mix(out);
    sas::KeyOff(0);
    sas::KeyOn(0);  // from the first sample again: three more blocks before the end
    for (int b = 0; b < 3; ++b) {
        sas::Mix(out);
        EXPECT_EQ(sas::GetEndFlag() & 1, 0) << b;
    }
    sas::Mix(out);
    EXPECT_EQ(sas::GetEndFlag() & 1, 1);
}

struct LevelCase {
    const char* name;
    int left, right;
    bool dry;
    int voices;  // voices playing the same sample
    int16_t expect_left, expect_right;
};

TEST_F(AudioSas, MixesVoicesAtTheirVolumes) {
    const LevelCase cases[] = {
        {"unity", 4096, 4096, true, 1, 4096, 4096},
        {"panned", 2048, 1024, true, 1, 2048, 1024},
        {"one side silent", 4096, 0, true, 1, 4096, 0},
        {"dry path off", 4096, 4096, false, 1, 0, 0},
        {"two voices add", 4096, 2048, true, 2, 8192, 4096},
        {"nine voices clamp", 4096, 4096, true, 9, 32767, 32767},
    };
    for (const LevelCase& c : cases) {
        console::internal::sas_reset();
        init_mixer();
        const uint8_t* s = constant_sample(20, 19, kFlagEnd);
        for (int v = 0; v < c.voices; ++v) {
            sas::SetVoice(v, s, 20 * 16, 0);
            sas::SetVolume(v, c.left, c.right, 0, 0);
            sas::SetVoiceEffect(v, c.dry ? 1 : 0, 0);
            sas::KeyOn(v);
        }
        int16_t out[512];
        ASSERT_EQ(sas::Mix(out), 0);
        for (int f : {0, 100, 255}) {
            EXPECT_EQ(out[2 * f], c.expect_left) << c.name << " frame " << f;
            EXPECT_EQ(out[2 * f + 1], c.expect_right) << c.name << " frame " << f;
        }
    }
}

TEST_F(AudioSas, ResamplesByPitchBetweenSamples) {
    init_mixer();
    // Filter 0, shift 8: nibbles 0 and 1 give 0 and 16, alternating.
    const auto blk = audio_test::block(0x08, kFlagEnd, 0x10);
    std::memcpy(g_samples, blk.data(), 16);
    sas::SetVoice(0, g_samples, 16, 0);
    sas::SetPitch(0, 2048);
    sas::SetVolume(0, 4096, 4096, 0, 0);
    sas::KeyOn(0);
    int16_t out[512];
    sas::Mix(out);
    const int16_t expected[] = {0, 8, 16, 8, 0, 8, 16};
    for (int f = 0; f < 7; ++f) EXPECT_EQ(out[2 * f], expected[f]) << f;
    // 28 samples at half speed: 56 frames, then silence.
    EXPECT_EQ(out[2 * 60], 0);
    EXPECT_EQ(sas::GetEndFlag() & 1, 1);
}

TEST_F(AudioSas, LoopStartFlagSetsWhereALoopingVoiceGoesBack) {
    init_mixer();
    // Block 0 at level 4096, block 1 (loop start) and block 2 (end) at 8192.
    constant_sample(1, -1, 0);
    const auto b1 = audio_test::block(0x00, kFlagLoopStart, 0x22);
    const auto b2 = audio_test::block(0x00, kFlagEnd, 0x22);
    std::memcpy(g_samples + 16, b1.data(), 16);
    std::memcpy(g_samples + 32, b2.data(), 16);
    sas::SetVoice(0, g_samples, 48, 1);
    sas::SetVolume(0, 4096, 4096, 0, 0);
    sas::KeyOn(0);
    int16_t out[512];
    sas::Mix(out);
    EXPECT_EQ(out[0], 4096);
    for (int f = 28; f < 256; ++f) ASSERT_EQ(out[2 * f], 8192) << f;  // never back to block 0
    EXPECT_EQ(sas::GetEndFlag() & 1, 0);
}

}  // namespace
