// The effect mixer's voice calls and the per-block voice step.
#include <cmath>

#include "console/audio/sas.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/se_mixer_internal.h"

namespace {

namespace sas = console::sas;

// Keeps one record per mixer core voice and holds the two in step. The play calls check the effect
// through entry_of, pick a voice and meet in start_on_voice, which programs the core and marks the
// record keyed on. From then on se_voice_update, run by the mixer thread after each block, moves
// the record along: keyed on, sounding, then replayed, chained or freed. Stop calls free the
// record and key the voice off; se_voice_fade only sets up values that se_voice_update applies.
constexpr int32_t kAttack = 0x40000000;
constexpr int32_t kDecay = 100;
constexpr int32_t kSustain = 100;
constexpr int32_t kRelease = 0x10000000;
// Selects all four rates, so a single SetADSR call sets the whole envelope, which is the same for
// every effect.
constexpr int kAllRates = sas::kAdsrAttack | sas::kAdsrDecay | sas::kAdsrSustain | sas::kAdsrRelease;

bool valid_voice(int voice) { return voice >= 0 && voice < kSeVoices; }

int32_t capacity_of(int bank) { return bank == kSeBankGame ? kSeGameBankCapacity : kSeCommonBankCapacity; }

// The table entry of an effect, or null when the id lies outside the bank's
// table or the entry's sample lies outside the bank's image.
const SeBankEntry* entry_of(int bank, int id) {
    const SeBankEntry* table = nullptr;
    int32_t count = 0;
    if (bank == kSeBankGame) {
        table = game_sound_tables().se_entries;
        count = game_sound_tables().se_entry_count;
    } else if (bank == kSeBankCommon) {
        table = kCommonSeBank;
        count = kCommonSeBankCount;
    }
    // kSeBankNone leaves the table null, so the record of a free voice has no entry.
    if (table == nullptr || id < 0 || id >= count) return nullptr;
    const SeBankEntry& e = table[id];
    // Written as a subtraction so that a huge size cannot overflow the sum; the offset is known
    // not to be negative by then. The common entry at 83504 has 307200 - 83504 = 223696 bytes left
    // for its 21024. The limit is the image's capacity, not the bytes loaded.
    if (e.offset < 0 || e.size <= 0 || e.size > capacity_of(bank) - e.offset) return nullptr;
    return &e;
}

// A table volume of 128 gives 4096, a volume of 64 gives 2048; results outside the core's range
// are clamped.
int32_t full_level(const SeBankEntry& e) {
    const int32_t level = e.volume * 32;
    return level < 0 ? 0 : (level > sas::kMaxVolume ? sas::kMaxVolume : level);
}

void set_volume(int voice, int32_t level) { sas::SetVolume(voice, level, level, level, level); }

// Starts an effect on a voice, whatever it was doing: the mixer core's voice
// first, the record's id and state last.
int start_on_voice(int voice, int bank, int id) {
    const SeBankEntry* e = entry_of(bank, id);
    // Refused before anything is touched, so the voice goes on with what it was playing.
    if (e == nullptr) return -1;
    SeVoice& v = se_state().voices[voice];
    v.bank = bank;
    sas::SetVoice(voice, se_bank_image(bank) + e->offset, e->size, e->loop);
    sas::SetPitch(voice, e->pitch);
    sas::SetADSR(voice, kAllRates, kAttack, kDecay, kSustain, kRelease);
    set_volume(voice, full_level(*e));
    // The key-off comes first so that a voice still sounding starts its new sample from the
    // beginning.
    sas::KeyOff(voice);
    sas::KeyOn(voice);
    v.effect = id;
    // Not yet sounding: se_voice_update ignores an end flag in this state, so one left from the
    // previous sample cannot end the new effect.
    v.state = kSeVoiceKeyedOn;
    return 0;
}

// Changes the record only. Callers that cut a sample short must key the voice off themselves.
void free_record(SeVoice& v) {
    v.fade_mode = kSeFadeNone;
    v.bank = kSeBankNone;
    v.effect = -1;
    v.state = kSeVoiceFree;
    v.fade_step = 0.0f;
}

}  // namespace

// Makes no mixer core call, which lets se_init run it before sas::Init.
void se_voices_clear() {
    for (SeVoice& v : se_state().voices) {
        free_record(v);
        v.level = 0;
    }
}

const SeVoice& se_voice(int voice) {
    static const SeVoice kNone = {-1, kSeVoiceFree, 0, kSeBankNone, kSeFadeNone, 0.0f};
    return valid_voice(voice) ? se_state().voices[voice] : kNone;
}

// Returns 0 on success, not the voice used; -1 means a refused id or that no voice is free.
int se_play(int id) {
    if (entry_of(kSeBankGame, id) == nullptr) return -1;
    const int voice = se_free_voice();
    if (voice < 0) return -1;
    return start_on_voice(voice, kSeBankGame, id);
}

int se_play_on_voice(int voice, int id) {
    if (!valid_voice(voice)) return -1;
    return start_on_voice(voice, kSeBankGame, id);
}

int se_play_common_on_voice(int voice, int id) {
    SeMixerState& s = se_state();
    if (s.initialised == 0) return 0;
    if (!valid_voice(voice)) return -1;
    // A menu sound beyond the common bank's table plays nothing.
    if (entry_of(kSeBankCommon, id) == nullptr) return -1;
    // The id has been checked by now, so a refused menu sound never disturbs the voice.
    SeVoice& v = s.voices[voice];
    if (v.state != kSeVoiceFree) {
        if (v.bank == kSeBankGame) {
            // A game effect keeps its voice while another one is free.
            const int free_voice = se_free_voice();
            // If voice 5 plays a game effect and voice 0 is free, the menu sound goes to voice 0.
            // With all 24 taken, `voice` stays 5 and the game effect is replaced.
            if (free_voice >= 0) voice = free_voice;
        } else {
            se_voice_release(voice);
        }
    }
    return start_on_voice(voice, kSeBankCommon, id);
}

int se_voice_busy(int voice) { return valid_voice(voice) && se_state().voices[voice].state != kSeVoiceFree ? 1 : 0; }

int se_is_playing(int id) {
    for (const SeVoice& v : se_state().voices)
        if (v.effect == id) return 1;
    return 0;
}

// Gives the lowest free voice without reserving it; it stays free until start_on_voice sets its
// state.
int se_free_voice() {
    for (int i = 0; i < kSeVoices; ++i)
        if (se_state().voices[i].state == kSeVoiceFree) return i;
    return -1;
}

// Releasing a voice that is already free does nothing and still returns 0; only a number out of
// range gives -1.
int se_voice_release(int voice) {
    if (!valid_voice(voice)) return -1;
    SeVoice& v = se_state().voices[voice];
    if (v.state != kSeVoiceFree) {
        free_record(v);
        sas::KeyOff(voice);
    }
    return 0;
}

int se_stop_voice(int voice) {
    // Keeps the call away from the mixer core while the mixer is not set up.
    if (se_state().initialised == 0) return 0;
    return se_voice_release(voice);
}

int se_stop_effect(int id) {
    for (int i = 0; i < kSeVoices; ++i) {
        SeVoice& v = se_state().voices[i];
        if (v.effect != id) continue;
        free_record(v);
        sas::KeyOff(i);
    }
    return 0;
}

void se_stop_all_voices() {
    for (int i = 0; i < kSeVoices; ++i) se_voice_release(i);
}

void se_voice_fade(int voice, int frames, int mode) {
    // The lower bound on `frames` also guards the division below.
    if (frames < 1 || !valid_voice(voice)) return;
    SeVoice& v = se_state().voices[voice];
    // The full level is the voice's own effect's, in the voice's own bank.
    const SeBankEntry* e = entry_of(v.bank, v.effect);
    if (e == nullptr) return;
    const int32_t full = full_level(*e);
    // The level change per mixer block: a full level of 4096 over 64 blocks gives 64. Nothing is
    // heard until se_voice_update next runs.
    v.fade_step = static_cast<float>(full) / static_cast<float>(frames);
    if (mode == kSeFadeIn) v.level = 0;
    if (mode == kSeFadeOut) v.level = full;
    v.fade_mode = mode;
}

void se_voice_update() {
    SeMixerState& s = se_state();
    // Read once for the whole pass; bit i belongs to voice i.
    const int ends = sas::GetEndFlag();
    for (int i = 0; i < kSeVoices; ++i) {
        SeVoice& v = s.voices[i];
        if (v.bank == kSeBankNone) continue;
        const SeBankEntry* e = entry_of(v.bank, v.effect);
        if (e == nullptr) continue;
        if (v.fade_mode == kSeFadeOut) {
            // Truncating each step rounds the level down: from 4096 over 3 blocks the step is
            // 1365.33 and the level runs 2730, 1364, -1, so the voice is released on the third
            // block.
            v.level = static_cast<int32_t>(std::trunc(static_cast<float>(v.level) - v.fade_step));
            if (v.level <= 0) {
                se_voice_release(i);
                continue;
            }
            set_volume(i, v.level);
        } else if (v.fade_mode == kSeFadeIn) {
            v.level = static_cast<int32_t>(std::trunc(static_cast<float>(v.level) + v.fade_step));
            // The full level is met by clamping, not by an exact hit: with the same step a fade-in
            // runs 1365, 2730, 4095 and reaches 4096 on the fourth block.
            if (v.level >= full_level(*e)) {
                v.level = full_level(*e);
                v.fade_step = 0.0f;
                v.fade_mode = kSeFadeNone;
            }
            set_volume(i, v.level);
        }
        // A negative result is an error whose sign bits would look like ended voices, so it counts
        // as none ended.
        const bool ended = ends >= 0 && (ends & (1 << i)) != 0;
        if (!ended) {
            // One step without an end flag shows that the new sample is running; from here on an
            // end flag counts.
            if (v.state == kSeVoiceKeyedOn) v.state = kSeVoiceSounding;
        } else if (v.state == kSeVoiceSounding && v.effect >= 0) {
            // Looping is tested first, so a looping effect never goes on to its `next`.
            if (e->loop != 0) {
                start_on_voice(i, v.bank, v.effect);
            } else if (e->next >= 0) {
                // The voices after this one are stepped in the next block.
                if (start_on_voice(i, v.bank, e->next) < 0) free_record(v);
                return;
            } else {
                free_record(v);  // the sample has ended: no key-off needed
            }
        }
    }
}
