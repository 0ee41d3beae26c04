// The sound mixer's calls over one CMixer, refused until the mixer's system
// module has started and Init has run. Voice data must lie in console memory.
#include "console/audio/sas.h"

#include <memory>

#include "console/kernel/memory.h"
#include "console/kernel/modules.h"
#include "console/audio/audio_internal.h"
#include "console/audio/sas_mixer.h"
#include "console/kernel/services.h"

namespace console::sas {

namespace {

constexpr const char* kModulePath = "disc0:/PSP_GAME/USRDIR/KMODULE/SC_SASCORE.PRX";

// A null mixer means that Init has not run or that Exit has. The block count, effect type and log
// are kept through Exit.
struct State {
    std::unique_ptr<CMixer> mixer;
    uint64_t blocks = 0;
    int effect_type = 0;
    bool keep_log = false;   // for tests, on request
    std::vector<internal::SasVoiceRecord> log;
};

State g;

// Each record carries the number of blocks mixed so far, so a KeyOn before the first Mix bears 0.
void note(const char* call, int voice, uint32_t address, int value) {
    if (g.keep_log) g.log.push_back({call, voice, address, value, g.blocks});
}

// Returns 0 when the voice call may go on.
int check(int voice) {
    // The voice limit comes from the mixer, so its presence has to be tested first.
    if (!g.mixer || !module_started(kModulePath)) return kErrorNotInitialised;
    if (voice < 0 || voice >= g.mixer->voices()) return kErrorBadVoice;
    return 0;
}

}  // namespace

int Init(int grain, int voices, int output, int sample_rate) {
    if (!module_started(kModulePath)) return kErrorNotInitialised;
    if (g.mixer) return kErrorAlreadyInitialised;
    // A grain of 256 passes and one of 100 does not, as it is no multiple of 32. kOutputMono is
    // refused.
    if (grain < 32 || grain > kMaxGrain || grain % 32 != 0 || voices < 1 || voices > kVoiceCount ||
        output != kOutputStereo || sample_rate != 44100)
        return kErrorBadArgument;
    g.mixer = std::make_unique<CMixer>(voices, grain);
    g.blocks = 0;
    return 0;
}

int Exit() {
    if (!g.mixer || !module_started(kModulePath)) return kErrorNotInitialised;
    g.mixer.reset();
    return 0;
}

int SetVoice(int voice, const void* address, int size, int loop) {
    if (int r = check(voice)) return r;
    if (size < 0) return kErrorBadArgument;
    const auto a = reinterpret_cast<uintptr_t>(address);
    // Tests the first byte and the last, at address + size - 1, so a sample may end on the last
    // byte of console memory. With size 0 the address is not tested.
    if (size > 0 && (!is_console_address(a) || !is_console_address(a + static_cast<uintptr_t>(size) - 1)))
        return kErrorBadAddress;
    CMixer::Voice& v = g.mixer->voice(voice);
    // Just the pointer is kept, so the sample must stay in place while the voice can play it.
    v.address = static_cast<const uint8_t*>(address);
    v.size = size;
    v.loop = loop != 0;
    return 0;
}

int SetPitch(int voice, int pitch) {
    if (int r = check(voice)) return r;
    if (pitch < 1 || pitch > kMaxPitch) return kErrorBadArgument;
    g.mixer->voice(voice).pitch = pitch;
    note("pitch", voice, 0, pitch);
    return 0;
}

int SetADSR(int voice, int flags, int32_t attack, int32_t decay, int32_t sustain, int32_t release) {
    if (int r = check(voice)) return r;
    // A negative rate refuses the call even when its flag is off. Flags of 5 set the attack and
    // the sustain and leave the other two alone.
    if (attack < 0 || decay < 0 || sustain < 0 || release < 0) return kErrorBadArgument;
    CMixer::Voice& v = g.mixer->voice(voice);
    if (flags & kAdsrAttack) v.attack = attack;
    if (flags & kAdsrDecay) v.decay = decay;
    if (flags & kAdsrSustain) v.sustain = sustain;
    if (flags & kAdsrRelease) v.release = release;
    return 0;
}

int SetVolume(int voice, int left, int right, int effect_left, int effect_right) {
    if (int r = check(voice)) return r;
    // All four are tested before the first is stored, so a refused call leaves the voice
    // unchanged.
    for (int x : {left, right, effect_left, effect_right})
        if (x < 0 || x > kMaxVolume) return kErrorBadArgument;
    CMixer::Voice& v = g.mixer->voice(voice);
    v.left = left;
    v.right = right;
    v.effect_left = effect_left;
    v.effect_right = effect_right;
    note("volume", voice, 0, left);
    return 0;
}

int KeyOn(int voice) {
    if (int r = check(voice)) return r;
    g.mixer->key_on(voice);
    note("key_on", voice, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(g.mixer->voice(voice).address)), 0);
    return 0;
}

int KeyOff(int voice) {
    if (int r = check(voice)) return r;
    g.mixer->key_off(voice);
    note("key_off", voice, 0, 0);
    return 0;
}

int GetEndFlag() {
    if (!g.mixer || !module_started(kModulePath)) return kErrorNotInitialised;
    // Bit 31 is cleared so that the flags never make a negative number, which leaves voice 31 out
    // of the result.
    return static_cast<int>(g.mixer->end_flags() & 0x7FFFFFFF);
}

int SetEffectType(int type) {
    if (!g.mixer || !module_started(kModulePath)) return kErrorNotInitialised;
    if (type < 0 || type > 6) return kErrorBadArgument;
    g.effect_type = type;
    return 0;
}

int SetVoiceEffect(int voice, int dry_on, int wet_on) {
    if (int r = check(voice)) return r;
    g.mixer->voice(voice).dry = dry_on != 0;
    g.mixer->voice(voice).wet = wet_on != 0;
    return 0;
}

int Mix(int16_t* out) {
    if (!g.mixer || !module_started(kModulePath)) return kErrorNotInitialised;
    if (out == nullptr) return kErrorBadArgument;
    g.mixer->mix(out);
    // Counted before the ends are logged, so a voice that ends in the first block is logged with
    // 1.
    ++g.blocks;
    const uint32_t ended = g.mixer->ended_last_block();
    for (int v = 0; v < g.mixer->voices(); ++v)
        if (ended & (1u << v)) note("end", v, 0, 0);
    return 0;
}

}  // namespace console::sas

namespace console::internal {

// Frees the mixer, empties the log and switches it off, so Init is needed again before voice
// calls.
void sas_reset() { sas::g = sas::State{}; }

std::vector<SasVoiceRecord> sas_voices_kept() { return sas::g.log; }

const TestLog kMixerVoiceLog{"mixer voices",
                             [](bool on) {
                                 // Switching on starts from an empty log, while switching off
                                 // keeps the entries for reading.
                                 if (on) sas::g.log.clear();
                                 sas::g.keep_log = on;
                             },
                             [] { return sas::g.log.size(); }};

}  // namespace console::internal
