// The earlier edition's sound driver, kept for the code written against it:
// eight bank slots over bank headers in the caller's memory, 24 voices, a
// key-on per effect with volume and pan, four sequence slots. Every effect
// sounds through the shell's effect player: the tone's sample number plus the
// current bank's base selects an effect of the module's SE.DAT, played on the
// same voice number. The sound processor is not emulated: body transfers,
// reverb and the voice set-up change nothing, and a sequence is a record that
// nothing interprets (its music is the shell's BGM, started by the caller).
//
// Bank header (little-endian): +4 uint32 body size, +8 uint16 tone count T,
// +11 int8 bank volume, +16 T tone records of 16 bytes (+1 uint8 sample
// number, +2 int8 tone volume, +3 int8 pan, 64 = centre), then the sample
// offset table. Sequence data: a 32-bit header word whose top byte is the
// track count, then one 32-bit offset per track. Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>

namespace morevant {

constexpr int kSoundBankSlots = 8;
constexpr int kSoundSequenceSlots = 4;
constexpr int kSoundVoices = 24;
constexpr int kEffectIdLimit = 119;       // SE.DAT's effects; ids from here on are silent
constexpr int kEffectBaseEntries = 13;
constexpr int kBankHeaderHead = 16;
constexpr int kToneRecordBytes = 16;
constexpr int kFirstDriverVoice = 20;     // 20-23: a request for a free voice
constexpr int kLastVoice = 23;
constexpr size_t kSequenceRecordBytes = 36;
constexpr size_t kSequenceTrackBytes = 52;
constexpr uint8_t kSequencePlaying = 0x01;
constexpr uint8_t kSequenceOnHeap = 0x80;

// The effect base by bank index (STAY_SE, TITLE_SE, STAGE01-08, RV3_EDSE, the
// data file's bank, unused).
extern const int32_t kEffectBase[kEffectBaseEntries];

struct SoundBankSlot {
    const uint8_t* header;       // null = free
    size_t header_bytes;         // how much of the header may be read
    int32_t sound_address;       // the answer of the transfer start
    const uint8_t* offset_table; // header + 16 + 16 x tone count
    int32_t body_left;           // body bytes still to transfer
};

// The sequence record at the start of its storage (36 bytes, read and written
// through memcpy so that any storage alignment works).
struct SoundSequenceRecord {
    const uint8_t* data;
    uint8_t* tracks;        // track records, 52 bytes each
    uint16_t track_count;
    int16_t bank_slot;
    uint16_t left, right;   // 128 and 128 at open
    uint8_t flags;          // kSequencePlaying, kSequenceOnHeap
};
static_assert(sizeof(SoundSequenceRecord) <= kSequenceRecordBytes);

// Start-up: the shell's sound through the sound-start entry, the allocation
// mode and range cleared, every bank and sequence slot free.
void sound_driver_init();

// Takes the first free bank slot for the header; -1 when all are in use or the
// header is null, shorter than its head, or too short for its tone records.
int16_t snd_bank_open(const uint8_t* header, size_t header_bytes);
// Records the transfer start's answer as the slot's sound-memory address; the
// answer is 0, so nothing is transferred and -1 is returned.
int snd_bank_load_body(const uint8_t* body, int32_t sound_address, int slot);
// Frees the slot if it is in use; -1 in every case.
int snd_bank_close(int slot);

void snd_set_effect_base(int32_t bank_index);
// A voice from 20 to 23 asks for the first idle one from it up to 23 (itself
// when all sound); others are used as asked. Returns the voice keyed.
int8_t snd_voice_play(int voice, int bank_slot, int tone, int note, int fine, int left, int right);
void snd_voice_key_on(int voice, int bank_slot, int tone, int note, int fine, int left, int right);
// Keys off one voice; 0.
int snd_voice_off(int voice);
int snd_all_voices_off();
// Mode 1 stores first..last only when 0 <= first <= last <= 23 (else -1);
// then the mode is stored and 0 returned.
int reserve_voices(int mode, int first, int last);
int snd_reverb_mode(int mask, int mode, int depth_left, int depth_right, int delay, int feedback);
int snd_reverb_depth(int feedback, int depth_left, int depth_right, int delay);

// The volumes a tone record makes of left and right at a bank volume (the
// key-on's arithmetic, signed 32 bits, stored as 16).
void snd_tone_volumes(const uint8_t* tone, int8_t bank_volume, int left, int right, int16_t* out_left,
                      int16_t* out_right);
// The effect id a tone plays in a bank index; -1 for an index outside the
// base table.
int32_t snd_effect_id(int32_t bank_index, uint8_t sample_number);

// Sequences. `data_bytes` bounds the reads of the offset table; with storage
// given it must hold 36 + 52 x the track count bytes, else -1; null storage
// takes the record and its tracks from the heap. -1 when no slot is free.
int16_t snd_seq_open(const uint8_t* data, size_t data_bytes, int bank_slot, void* storage, size_t storage_bytes);
int snd_seq_volume(int slot, int left, int right);
int snd_seq_play(int slot);
int snd_seq_stop(int slot);
int snd_seq_close(int slot);
// 0 while the shell's music thread runs a track, 2 when it does not.
int snd_seq_status(int slot);

// Every sequence slot free (heap records returned); part of the start-up.
void snd_sequences_reset();

// Views for the callers and tests.
const SoundBankSlot& snd_bank_slot(int slot);
// The slot's record (false when the slot is free).
bool snd_seq_record(int slot, SoundSequenceRecord* out);
int32_t snd_effect_base_index();
void snd_reserved_voices(int* mode, int* first, int* last);

}  // namespace morevant
