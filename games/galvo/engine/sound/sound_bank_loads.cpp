// The bank files: their layout read into a slot, the sequence file, and the
// loads a screen asks for by bank kind.
#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/pads/sound_banks.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/sound/sound_tables.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

namespace galvo {
namespace {

constexpr int32_t kFileHead = 12;
constexpr uint8_t kColSetByte = 0x33;

int32_t i32(const uint8_t* p) { return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24); }

int32_t padded(int32_t n) { return (n + 3) & ~3; }

int32_t remix_set() { return engine_records.current_options.bytes[kOptionRemix] == 1 ? 1 : 0; }

void slot_clear(int32_t slot) {
    engine_sound_bank_close(slot);
    sound_state.program_bytes[slot] = 0;
    if (slot == 0)
        std::memset(sound_state.slot0_entries, 0, sizeof sound_state.slot0_entries);
    else
        std::memset(sound_state.slot1_entries, 0, sizeof sound_state.slot1_entries);
}

// The two parts of a file in the bank-file layout (int32 part 0 length, int32
// part 1 length, one int32, then the parts, each padded to whole words); false
// for lengths the file does not hold or a part 1 longer than a program area.
struct FileParts {
    const uint8_t* part0;
    int32_t len0;
    const uint8_t* part1;
    int32_t len1;
};
bool file_parts(const uint8_t* file, int32_t size, FileParts& out) {
    if (file == nullptr || size < kFileHead) return false;
    const int32_t len0 = i32(file), len1 = i32(file + 4);
    if (len0 < 0 || len1 < 0 || len0 > size || len1 > size) return false;
    const int32_t at1 = kFileHead + padded(len0);
    if (at1 > size || len1 > size - at1) return false;
    // The program part must fit the program area whole: a longer one would run past it.
    if (len1 > kProgramAreaBytes) return false;
    out = FileParts{file + kFileHead, len0, file + at1, len1};
    return true;
}

// Reads a file whole into the staging buffer: its bytes, or -1.
int32_t stage_file(const char* name, uint8_t*& stage) {
    stage = stage_buffer_half();
    return engine_file_load_count(name, stage);
}

// Reads a bank file whole into the staging buffer and takes it into the slot.
void bank_open(int32_t slot, const char* name, int32_t kind) {
    psx_voice_key_off_all();
    uint8_t* stage = nullptr;
    const int32_t size = stage_file(name, stage);
    sound_bank_take(slot, stage, size, kind);  // a refused or unread file leaves the slot empty
}

}  // namespace

int32_t sound_bank_take(int32_t slot, const uint8_t* file, int32_t size, int32_t kind) {
    if (slot < 0 || slot > 1) return -1;
    slot_clear(slot);
    FileParts parts{};
    if (!file_parts(file, size, parts)) return -1;
    auto* entries = slot == 0 ? sound_state.slot0_entries : sound_state.slot1_entries;
    const int32_t room = (slot == 0 ? kSlot0Entries : kSlot1Entries) * int32_t(sizeof(SoundBankEntry));
    std::memcpy(entries, parts.part0, size_t(parts.len0 < room ? parts.len0 : room));
    std::memcpy(sound_state.program_area[slot], parts.part1, size_t(parts.len1));
    sound_state.program_bytes[slot] = parts.len1;
    engine_sound_bank_register(sound_state.program_area[slot], slot, kind, parts.len1);
    return 0;
}

int32_t sound_seq_take(const uint8_t* file, int32_t size) {
    slot_clear(1);
    std::memset(sound_state.sequence_table, 0, sizeof sound_state.sequence_table);
    sound_state.sequence_bytes = 0;
    FileParts parts{};
    if (!file_parts(file, size, parts)) return -1;
    const int32_t table = parts.len0 < kSequenceTableBytes ? parts.len0 : kSequenceTableBytes;
    std::memcpy(sound_state.sequence_table, parts.part0, size_t(table));
    sound_state.sequence_bytes = table;
    std::memcpy(sound_state.program_area[1], parts.part1, size_t(parts.len1));
    sound_state.program_bytes[1] = parts.len1;
    return 0;
}

void sound_start() {
    psx_sound_init();
    side_mode = 1;
    sound_state.set_byte[0] = sound_state.set_byte[1] = 0;
    sound_queue_clear();
}

void sound_stop_engine() {
    sound_api_shutdown();
    slot_clear(0);
    slot_clear(1);
    psx_sound_end();
    psx_sound_quit();
}

void sound_bank_refresh() {
    const int32_t set = remix_set();
    const uint8_t wanted = set == 0 ? 0x11 : 0x21;
    psx_voice_key_off_all();
    if (sound_state.set_byte[1] != wanted) {
        slot_clear(1);
        sound_state.set_byte[1] = wanted;
        bank_open(1, sound_bank1_file(set), sound_bank1_kind(set));
    }
    music_stereo_apply();
    if (sound_state.set_byte[0] != wanted) {
        slot_clear(0);
        sound_state.set_byte[0] = wanted;
        bank_open(0, sound_bank0_file(set, 0), sound_bank0_kind(set, 0));
    }
    music_stereo_apply();
}

void sound_bank_refresh2() {
    const int32_t set = remix_set();
    const uint8_t wanted = set == 0 ? 0x12 : 0x22;
    psx_voice_key_off_all();
    if (sound_state.set_byte[0] != wanted) {
        slot_clear(0);
        sound_state.set_byte[0] = wanted;
        bank_open(0, sound_bank0_file(set, 1), sound_bank0_kind(set, 1));
    }
    music_stereo_apply();
}

void sound_seq_file_load() {
    psx_voice_key_off_all();
    uint8_t* stage = nullptr;
    const int32_t size = stage_file(sound_seq_file(), stage);
    sound_seq_take(stage, size);  // a refused or unread file leaves the table and slot 1 empty
    task_sleep(1);
    // The sequence is opened here; the platform layer plays sequences as the
    // module's music tracks and has nothing to open.
}

void sound_bank_col_load() {
    sound_state.set_byte[0] = sound_state.set_byte[1] = kColSetByte;
    sequence_stop();
    sound_seq_file_load();
    slot_clear(0);
    bank_open(0, sound_col_bank_file(), kColBankKind);
}

void sound_startup_settings() {
    // The reverb calls of the platform layer do nothing; the output mode
    // follows the mono option.
    music_stereo_apply();
}

void sound_state_reset() {
    sound_state = SoundState{};
    engine_sound_banks_reset();
    music_state = MusicState{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1};
}

}  // namespace galvo
