// The platform layer's sound calls on the shell's sound API.
#include "shell/platform/psx/sound.h"

#include <cstring>

#include "shell/platform/replaceable.h"
#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/sound/game_sound_tables.h"
#include "shell/shell_reset.h"

namespace {

// A slot is free while its header is null; the other fields mean nothing until then.
PsxSoundBank g_banks[kPsxSoundBanks];

// Bank header fields.
constexpr int kProgramCount = 18;
constexpr int kSampleCount = 22;
constexpr int kMasterVolume = 24;
// Tone record fields.
constexpr int kToneVolume = 2;
constexpr int kTonePan = 3;
constexpr int kToneProgram = 20;
constexpr int kToneSample = 22;

// Reads a little-endian halfword byte by byte, so the address need not be aligned.
uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Takes the program's position in the bank, not its program number; program_map turns the number
// into the position.
const uint8_t* tone_record(const uint8_t* header, int program_index, int tone) {
    return header + kPsxToneTable + program_index * kPsxTonesPerProgram * kPsxToneBytes + tone * kPsxToneBytes;
}

}  // namespace

int psx_sound_init() { return sound_api_init(); }

// Takes the first free slot and returns its number, or -1 for a null header or when no slot is
// free. The header pointer is kept and read at every key-on, so the bank data must outlive the
// slot.
int psx_sound_bank_open(const uint8_t* header) {
    if (header == nullptr) return -1;
    for (int slot = 0; slot < kPsxSoundBanks; ++slot) {
        PsxSoundBank& b = g_banks[slot];
        if (b.header != nullptr) continue;
        b.header = header;
        b.sample_base = 0;
        const int programs = header[kProgramCount];
        // Each program's number is read from its first tone: if the program at position 2 carries
        // number 5, program_map[5] becomes 2. When two programs carry the same number, the later
        // one wins.
        for (int j = 0; j < programs; ++j) {
            // A program number past the map has no entry (it would be written
            // beyond the map); such a program cannot be keyed on.
            const int number = u16(tone_record(header, j, 0) + kToneProgram);
            if (number < kPsxBankPrograms) b.program_map[number] = static_cast<uint8_t>(j);
        }
        // Sample offsets come from the module's table, as far as it reaches.
        const GameSoundTables& tables = game_sound_tables();
        const int samples = header[kSampleCount];
        for (int n = 0; n < samples && n < kPsxBankSamples && n < tables.sample_offset_count; ++n)
            b.sample_offsets[n] = tables.sample_offsets[n];
        return slot;
    }
    return -1;
}

// Scales each side by tone volume times master volume, and pan weakens only the side it points
// away from. Tone volume 100, master 64 and left 127 at centre pan give v = 6400 and (6400 * 128
// >> 7) - 1 = 6399. The shift by 13 is the usual 7 plus 6 for the pan factor. A zero tone volume
// gives -1, not 0.
void psx_voice_volume_from_pan(int* out_left, int* out_right, int left, int right, int master,
                               const uint8_t* tone) {
    const int32_t v = static_cast<int16_t>(tone[kToneVolume] * master);
    const int32_t l = left + 1;
    const int32_t r = right + 1;
    const int32_t p = tone[kTonePan];
    if (p == kPsxCentrePan) {
        *out_left = ((v * l) >> 7) - 1;
        *out_right = ((v * r) >> 7) - 1;
    } else if (p < kPsxCentrePan) {
        *out_left = ((v * l) >> 7) - 1;
        *out_right = ((v * p * r) >> 13) - 1;
    } else {
        *out_left = ((v * (129 - p) * l) >> 13) - 1;
        *out_right = ((v * r) >> 7) - 1;
    }
}

SHELL_REPLACEABLE int psx_voice_key_on(int voice, int bank, int program, int tone, int note, int fine, int left,
                                        int right) {
    return psx_voice_key_on_levels(voice, bank, program, tone, note, fine, left, right);
}

// Note and fine tuning are ignored, and the result is 0 whether or not a sound starts.
int psx_voice_key_on_levels(int voice, int bank, int program, int tone, int, int, int left, int right) {
    // Voices past the mixer's 24, unregistered banks, program numbers past
    // the map and tones past a program's 16 play nothing.
    if (voice < 0 || voice >= kSeVoices || bank < 0 || bank >= kPsxSoundBanks) return 0;
    const PsxSoundBank& b = g_banks[bank];
    if (b.header == nullptr || program < 0 || program >= kPsxBankPrograms || tone < 0 ||
        tone >= kPsxTonesPerProgram)
        return 0;
    const int index = b.program_map[program];
    // Keeps a map entry that lies past the bank's programs from reading beyond its tone table.
    if (index >= b.header[kProgramCount]) return 0;
    const uint8_t* record = tone_record(b.header, index, tone);
    int l = 0;
    int r = 0;
    // The master volume is a signed byte, so 0x80 counts as -128.
    psx_voice_volume_from_pan(&l, &r, left, right, static_cast<int8_t>(b.header[kMasterVolume]), record);
    // The volume call names no voice, so it has to come directly before the play call it is meant
    // for.
    sound_api_se_volume_direct(l);
    // Sample numbers in tone records start at 1, the sound API's at 0.
    sound_api_se_play_on_voice(voice, u16(record + kToneSample) - 1);
    return 0;
}

// Picks the lowest voice that is not busy. When all are busy, voice ends at kSeVoices, which
// psx_voice_key_on_levels rejects, so nothing is cut off and nothing plays.
int psx_voice_key_on_free(int bank, int program, int tone, int note, int fine, int left, int right) {
    int voice = 0;
    while (voice < kSeVoices && sound_api_se_voice_busy(voice) != 0) ++voice;
    return psx_voice_key_on(voice, bank, program, tone, note, fine, left, right);
}

int psx_voice_key_off(int voice) {
    sound_api_se_voice_release(voice);
    return 0;
}

void psx_voice_key_off_all() {
    for (int voice = 0; voice < kSeVoices; ++voice) sound_api_se_voice_release(voice);
}

// The sequence calls act on the shell's single music player: handles and extra arguments are
// dropped, and the volume calls use the left level alone.
SHELL_REPLACEABLE int psx_seq_play(int sequence, int, int) { return sound_api_bgm_play(sequence); }
SHELL_REPLACEABLE void psx_seq_pause() { sound_api_bgm_pause(); }
SHELL_REPLACEABLE void psx_seq_resume(int) { sound_api_bgm_resume(); }
SHELL_REPLACEABLE void psx_seq_stop(int) { sound_api_bgm_stop(); }
SHELL_REPLACEABLE void psx_seq_volume(int, int left, int) { sound_api_bgm_volume(left); }
SHELL_REPLACEABLE void psx_cd_audio_volume(int, int left, int) { sound_api_bgm_volume(left); }
SHELL_REPLACEABLE int psx_seq_pair_call(int sequence_a, int sequence_b) { return sound_api_true(sequence_a, sequence_b); }

// A slot number out of range yields an empty bank with a null header, so the reference can be used
// without checking the number first.
const PsxSoundBank& psx_sound_bank(int slot) {
    static const PsxSoundBank kFree = {};
    return slot >= 0 && slot < kPsxSoundBanks ? g_banks[slot] : kFree;
}

// Zeroing makes the headers null, which frees the slots; slot numbers handed out earlier play
// nothing until a bank is opened there again.
void psx_sound_reset() { std::memset(g_banks, 0, sizeof g_banks); }
