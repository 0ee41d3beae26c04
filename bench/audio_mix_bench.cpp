// The cost of the sound mixer: one iteration mixes one second of output
// (173 blocks of 256 frames) with 24 voices playing looping ADPCM tones at
// different pitches.
#include <benchmark/benchmark.h>

#include <vector>

#include "console/audio/sas_mixer.h"
#include "tools/testdisc/adpcm_writer.h"

namespace {

void BM_MixOneSecondOf24Voices(benchmark::State& state) {
    constexpr int kVoices = 24;
    constexpr int kGrain = 256;
    constexpr int kBlocksPerSecond = (44100 + kGrain - 1) / kGrain;
    std::vector<std::vector<uint8_t>> samples;
    console::sas::CMixer mixer(32, kGrain);
    for (int v = 0; v < kVoices; ++v) {
        samples.push_back(testdisc::encode_adpcm(testdisc::tone(28 * 200, 40 + v, 6000), {true}));
        auto& voice = mixer.voice(v);
        voice.address = samples.back().data();
        voice.size = static_cast<int>(samples.back().size());
        voice.loop = true;
        voice.pitch = 1792 + 256 * v;
        voice.left = voice.right = 1024;
        mixer.key_on(v);
    }
    std::vector<int16_t> out(kGrain * 2);
    for (auto _ : state) {
        for (int b = 0; b < kBlocksPerSecond; ++b) mixer.mix(out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel("one iteration = 1 s of 44.1 kHz stereo");
}
BENCHMARK(BM_MixOneSecondOf24Voices)->Unit(benchmark::kMillisecond);

}  // namespace
