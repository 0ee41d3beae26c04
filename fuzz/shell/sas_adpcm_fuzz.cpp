// A sound bank of 4-bit ADPCM samples played through the mixer's voices: the
// bank is the input's bytes after the voices' settings, each voice points at
// a run of it (any offset, any length, looped or not) with a pitch and an
// envelope from the input, and the mixer mixes blocks until every voice has
// ended or a few seconds have passed. Damaged blocks (any shift, filter or
// flags) and samples cut inside a block must stay inside the bank.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/audio/sas.h"
#include "console/kernel/modules.h"
#include "fuzz/support/console_session.h"

namespace {

using namespace console;

constexpr size_t kBankMax = 65536;
// The bank lies at the end of this console-memory block, so that a read past
// the bank's end is a read past the block.
uint8_t g_bank_space[kBankMax];
int16_t g_mix[sas::kMaxGrain * 2];

struct Voice {
    uint32_t offset, size;
    bool loop;
    int pitch;
    int32_t attack, decay, sustain, release;
    int left, right;
    int key_off_block;
};

void start_module(const char* path) {
    ModuleLoadOption option{20, 1, 0, 0, 0, 1, {}};
    const int id = LoadModule(path, 0, &option);
    int status = 0;
    if (id <= 0 || StartModule(id, 0, nullptr, &status, nullptr) < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int grain = 32 * in.ConsumeIntegralInRange<int>(1, 16);
    const int count = in.ConsumeIntegralInRange<int>(1, 8);
    std::vector<Voice> voices(count);
    for (Voice& v : voices) {
        v.offset = in.ConsumeIntegral<uint16_t>();
        v.size = in.ConsumeIntegral<uint16_t>();
        v.loop = in.ConsumeBool();
        v.pitch = in.ConsumeIntegralInRange<int>(1, sas::kMaxPitch);
        v.attack = in.ConsumeIntegralInRange<int32_t>(0, sas::kEnvelopeMax);
        v.decay = in.ConsumeIntegralInRange<int32_t>(0, sas::kEnvelopeMax);
        v.sustain = in.ConsumeIntegralInRange<int32_t>(0, sas::kEnvelopeMax);
        v.release = in.ConsumeIntegralInRange<int32_t>(0, sas::kEnvelopeMax);
        v.left = in.ConsumeIntegralInRange<int>(0, sas::kMaxVolume);
        v.right = in.ConsumeIntegralInRange<int>(0, sas::kMaxVolume);
        v.key_off_block = in.ConsumeIntegralInRange<int>(0, 64);
    }
    const std::vector<uint8_t> bank = in.ConsumeRemainingBytes<uint8_t>();
    if (bank.empty() || bank.size() > kBankMax) return 0;
    uint8_t* const base = g_bank_space + kBankMax - bank.size();
    std::memcpy(base, bank.data(), bank.size());

    fuzz::run_in_console([&] {
        start_module("disc0:/PSP_GAME/USRDIR/KMODULE/SC_SASCORE.PRX");
        if (sas::Init(grain, sas::kVoiceCount, sas::kOutputStereo, 44100) != 0) std::abort();
        const auto bank_size = static_cast<uint32_t>(bank.size());
        for (int i = 0; i < count; ++i) {
            const Voice& v = voices[i];
            const uint32_t offset = v.offset % bank_size;
            uint32_t length = v.size;
            if (length > bank_size - offset) length = bank_size - offset;
            if (sas::SetVoice(i, base + offset, static_cast<int>(length), v.loop ? 1 : 0) < 0) continue;
            sas::SetPitch(i, v.pitch);
            sas::SetADSR(i, sas::kAdsrAttack | sas::kAdsrDecay | sas::kAdsrSustain | sas::kAdsrRelease, v.attack,
                         v.decay, v.sustain, v.release);
            sas::SetVolume(i, v.left, v.right, 0, 0);
            sas::KeyOn(i);
        }
        const int all = (1 << count) - 1;
        for (int block = 0; block < 64; ++block) {
            for (int i = 0; i < count; ++i)
                if (voices[i].key_off_block == block) sas::KeyOff(i);
            if (sas::Mix(g_mix) != 0) std::abort();
            if ((sas::GetEndFlag() & all) == all) break;
        }
        sas::Exit();
    });
    return 0;
}
