// Game sounds: the two bank slots with their sound-set bytes, entry tables and
// program areas, the effect requests and their 32-entry queue played once a
// frame on the shell's 24 voices, and the bank loads.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kSlot0Entries = 32;
constexpr int kSlot1Entries = 41;
constexpr int kProgramAreaBytes = 5152;
constexpr int kSequenceTableBytes = 768;
constexpr int kSoundQueueEntries = 32;
constexpr int32_t kSoundVolume = 180;

// One entry of a slot's entry table.
struct SoundBankEntry {
    uint8_t bank;     // 0 the slot's own; otherwise the low 7 bits name the slot
    uint8_t program;
    uint8_t tone;
    uint8_t spare;
};

struct SoundQueueEntry {
    uint8_t used;
    uint8_t voice;
    uint8_t slot;
    uint8_t program;
    uint8_t tone;
    uint8_t note;
    uint8_t fine;
    uint8_t left;
    uint8_t right;
    uint8_t delay;
    int16_t code;
};

struct VoiceGroup {
    int16_t last_code;
    uint8_t counter;  // 1-4
    uint8_t last_voice;
};

struct SoundState {
    uint8_t set_byte[2];  // high nibble the set (1 standard, 2 arranged), low nibble the bank kind
    SoundBankEntry slot0_entries[kSlot0Entries];
    SoundBankEntry slot1_entries[kSlot1Entries];
    alignas(4) uint8_t program_area[2][kProgramAreaBytes];
    int32_t program_bytes[2];  // bytes of the program area a load filled
    SoundQueueEntry queue[kSoundQueueEntries];
    uint8_t guard_a, guard_b;  // frames left of the code-66 guards
    uint8_t prev_set_byte;
    uint8_t second_voice_mark;
    VoiceGroup groups[5];  // voices 16, 18, 20, 22 and (kind 3) 23
    // The extra set's sequence file: its table, and the bytes of it a load
    // filled (its program part is slot 1's program area).
    uint8_t sequence_table[kSequenceTableBytes];
    int32_t sequence_bytes;
};
extern SoundState sound_state;

void sound_play(int32_t source, int32_t code, int32_t side);
void sound_play_arranged(int32_t source, int32_t code, int32_t side);
// The request through the second entry: the same as sound_play.
void sound_play_forward(int32_t source, int32_t code, int32_t side);
void sound_play_code(int32_t source, int32_t effect, int32_t side);
void sound_request(int32_t code, int32_t side_offset, int32_t volume);
void sound_stop_all_alias();
void sound_queue_clear();
void sound_queue_run();
int32_t sound_voice_lookup(int32_t code);
int32_t voice_rotate(int32_t voice, int32_t code);
int32_t voice_rotate_col(int32_t voice, int32_t code);

// Code 66 for a fighter's side: the grab (with its second voice, not on
// special stages) and the form without the second voice.
void grab_sound(int32_t side);
void grab_sound_single(int32_t side);

void sound_start();
void sound_stop_engine();
void sound_bank_refresh();
void sound_bank_refresh2();
// The extra sound set: both sound-set bytes 0x33, the sequence stopped and its
// file loaded again (sound_seq_file_load, which sleeps a frame: called by a
// task), then slot 0's bank of the set (index 2, bank kind 3).
void sound_bank_col_load();
// The sequence file, in the bank-file layout, read whole into the staging
// buffer: part 0 into the sequence table, part 1 into slot 1's program area;
// a frame's sleep; then the sequence is opened.
void sound_seq_file_load();
// The sound start-up settings of the first boot: the reverb (the platform
// layer's reverb calls, which do nothing here) and the output mode by the
// mono option (music_stereo_apply).
void sound_startup_settings();

// A bank file's bytes (int32 part 0 length, int32 part 1 length, one int32,
// then the parts, each padded to whole words) into a slot: part 0 into its
// entry table (as many entries as fit), part 1 into its program area, and
// the area registered with its kind. 0, or -1 for a file whose lengths do not
// fit in it or whose part 1 exceeds the program area (the slot then holds
// nothing to play).
int32_t sound_bank_take(int32_t slot, const uint8_t* file, int32_t size, int32_t kind);
// A sequence file's bytes (the bank-file layout): part 0 into the sequence
// table (as much as fits), part 1 into slot 1's program area. Slot 1 is
// closed first: it keeps the sequence's program part and no bank to key. 0,
// or -1 for a file whose lengths do not fit in it or whose part 1 exceeds the
// program area (the table and the area then hold nothing).
int32_t sound_seq_take(const uint8_t* file, int32_t size);

void sound_state_reset();

// The sound-bank mode byte (bit 1: music track 20 is replaced by a sound).
extern uint8_t sound_bank_mode;

}  // namespace galvo
