// The platform layer's sound calls: the earlier console's sound banks, voices,
// sequences and CD-audio volume, mapped onto the shell's sound API. Sequences
// are the module's music tracks; a voice key-on plays one of the shell's
// effect samples on one of its 24 voices (pitch and envelope come from the
// shell's effect bank, not from the earlier interface's tone records).
#pragma once
#include <cstdint>

constexpr int kPsxSoundBanks = 8;
constexpr int kPsxBankSamples = 254;
constexpr int kPsxBankPrograms = 128;
constexpr int kPsxToneTable = 2080;     // byte offset of the tone records in a bank header
constexpr int kPsxToneBytes = 32;
constexpr int kPsxTonesPerProgram = 16;
constexpr int kPsxCentrePan = 65;

// One registered bank: its header (read in place), the sample offsets by
// sample number - 1 and the program map (program number -> program index).
struct PsxSoundBank {
    const uint8_t* header;  // null = slot free
    int32_t sample_base;
    int32_t sample_offsets[kPsxBankSamples];
    uint8_t program_map[kPsxBankPrograms];
};

// Starts the shell's sound.
int psx_sound_init();
// Registers a bank header in the first free slot; the slot (0-7) or -1. The
// header must stay in memory while voices use it.
int psx_sound_bank_open(const uint8_t* header);
int psx_voice_key_on(int voice, int bank, int program, int tone, int note, int fine, int left, int right);
// The shell's voice start itself: tone `tone` of program `program` of the bank
// in slot `bank` on the voice, at the volumes the tone's volume and pan make of
// `left` and `right` (0-127); what a module's own voice start builds on.
int psx_voice_key_on_levels(int voice, int bank, int program, int tone, int note, int fine, int left, int right);
int psx_voice_key_on_free(int bank, int program, int tone, int note, int fine, int left, int right);
int psx_voice_key_off(int voice);
void psx_voice_key_off_all();
// The voice volumes of a tone at the given left and right levels (0-127) and
// bank master volume.
void psx_voice_volume_from_pan(int* out_left, int* out_right, int left, int right, int master,
                               const uint8_t* tone);

int psx_seq_play(int sequence, int mode, int count);
void psx_seq_pause();
void psx_seq_resume(int sequence);
void psx_seq_stop(int sequence);
void psx_seq_volume(int sequence, int left, int right);
void psx_cd_audio_volume(int channel, int left, int right);
// Answers 1 and does nothing (where the game would stop both sequences).
int psx_seq_pair_call(int sequence_a, int sequence_b);

const PsxSoundBank& psx_sound_bank(int slot);
