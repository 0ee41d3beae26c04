// The engine's sound-bank calls: two bank slots, each a bank header read in
// place with its program map and bank kind, the key-on of one tone as an
// effect of the module's effect bank on one of the shell's 24 voices, the
// query of all voices and the key-off by voice mask.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kSoundBankSlots = 2;
constexpr int kSoundBankKinds = 8;
constexpr int kSoundVoices = 24;
constexpr int kBankPrograms = 128;        // entries of a program map
constexpr int kBankToneTable = 0x820;     // first program block in a header
constexpr int kBankProgramBytes = 512;    // 16 tone records
constexpr int kBankToneBytes = 32;
constexpr int kBankTonesPerProgram = 16;
constexpr int kBankProgramCount = 18;     // header byte: number of programs
constexpr int kBankMasterVolume = 24;     // header byte (signed)
constexpr int kToneProgram = 20;          // tone byte: the program it belongs to
constexpr int kToneSample = 22;           // tone halfword: sample number, 1-based
constexpr uint8_t kNoProgram = 0xFF;      // program map: no block

// First effect id of each bank kind in the module's effect bank.
inline constexpr int32_t sound_kind_base[kSoundBankKinds] = {0, 32, 73, 88, 97, 102, 134, 168};

struct EngineSoundBank {
    const uint8_t* header;  // null: nothing registered
    int32_t size;           // bytes readable from the header
    int32_t blocks;         // program blocks that lie whole inside those bytes
    uint8_t program_map[kBankPrograms];
    int32_t kind;
};

// Registers the header (of `size` readable bytes) in the slot with its kind;
// the slot, or -1 for a slot outside 0-1, a kind outside 0-7 or no header.
int32_t engine_sound_bank_register(const uint8_t* header, int32_t slot, int32_t kind, int32_t size);
// Closes a slot: nothing can be keyed on it until it is registered again.
void engine_sound_bank_close(int32_t slot);
const EngineSoundBank& engine_sound_bank(int32_t slot);

// The effect id a tone plays (sound_kind_base[kind] + sample - 1), or -1
// when the slot, program, tone or sample names nothing.
int32_t engine_tone_effect(int32_t slot, int32_t program, int32_t tone);
// The tone record itself, or null (the same checks).
const uint8_t* engine_tone_record(int32_t slot, int32_t program, int32_t tone);

// Keys the tone on the voice; note and fine tune are not used. Returns 0.
int32_t engine_voice_key_on(int32_t voice, int32_t slot, int32_t program, int32_t tone, int32_t note,
                            int32_t fine, int32_t left, int32_t right);
// Byte i is 1 while voice i plays.
void voice_status_get(uint8_t* buffer);
// Releases every voice whose bit is set.
void voice_release_mask(int32_t ignored, uint32_t mask);

// The effect id last keyed on each voice (-1 none) and the number of
// key-ons, as the engine handed them to the shell's effect player.
int32_t engine_voice_effect(int32_t voice);
int32_t engine_voice_key_ons();
// Both slots free, the voice record cleared.
void engine_sound_banks_reset();

}  // namespace galvo
