// The translated program's sound commands and the port layer's sound banks.
// One byte asks for every sound, as the program wrote it to its sound
// processor: music commands start a track of the module's music file,
// effect commands play a tone of the resident or the stage bank on the
// earlier edition's driver (sound_driver.h), control commands key voices off
// and pause or resume the stream. The port layer decides which bank file is
// loaded into which part of the driver's sound memory, and owns the ending's
// bank and sequence.
#pragma once
#include <cstdint>

namespace morevant {

constexpr int32_t kNoPendingMusic = 255;
constexpr int32_t kStreamStarted = 0, kStreamIdle = 2;
constexpr int kBankFiles = 12;  // bank numbers 0-11

// Cells of the sound layer (host memory).
extern int32_t pending_music;       // the music command to resume, 255 none
extern int32_t music_stream_state;  // 0 a music command started the stream, 2 idle
extern uint8_t loop_voice_active;   // 1 while command 0x52's looping effect may sound
extern int32_t resident_bank, stage_bank, extra_bank, ending_bank;  // driver handles (0 none)
extern int32_t ending_sequence;     // the ending music's sequence handle
extern uint8_t bank_numbers[3];     // the resident, stage and extra bank's numbers
extern int32_t current_stage_bank;

// Regions of EmuMemory the loaders fill, with what each may hold.
constexpr uint32_t kResidentBodyAt = 0x110000, kResidentBodyBytes = 0x30000;
constexpr uint32_t kStageBodyAt = 0x150000, kStageBodyBytes = 0x30000;
constexpr uint32_t kExtraBodyAt = 0x160000, kExtraBodyBytes = 0x20000;
constexpr uint32_t kEndingBodyAt = 0x150000, kEndingBodyBytes = 0x3C000;  // into the saved snapshot rows
constexpr uint32_t kEndingSequenceAt = 0x10A000, kEndingSequenceBytes = 0x6000;
constexpr uint32_t kSnapshotSaveBytes = 0xC000;
// Sound-memory addresses of the bank bodies.
constexpr int32_t kResidentSoundMemory = 0x1100, kStageSoundMemory = 0x57000, kExtraSoundMemory = 0x6B000;

// Only the low byte counts.
void sound_command(int32_t command);
// Bank 0 is the resident bank, 1-11 the stage bank; nothing after the
// ending has started, for a stage bank already loaded, or a number past the
// table.
void select_stage_sound_bank(int32_t number);
// The extra bank from the data file (the sound test's and the continue
// screen's): one loaded before is released first.
void load_extra_sound_bank();
// The ending's bank, sequence and music (command 0x16).
void start_ending_sound();
// The stage, resident and extra banks released (the module's end).
void release_loaded_sound_banks();
// Leaving a run (abort_to_main): every voice off; after the ending its
// sequence stopped and closed, its banks released and the driver's reverb
// set back; the extra bank released.
void sound_leave_play();
// Every cell as the module starts: no music pending, the stream idle, no
// bank loaded.
void sound_cells_reset();

// Reads the file whole into `buffer`, at most `capacity` bytes: a longer file
// is cut at the region's end. The bytes read, -1 when the file does not open.
int32_t read_whole_file(const char* path, uint8_t* buffer, uint32_t capacity);

// The music track of music command c (1-21), -1 for none.
int32_t music_track_of_command(int32_t c);
// Whether an effect command plays from the stage bank (else the resident).
bool effect_from_stage_bank(int32_t c);

}  // namespace morevant
