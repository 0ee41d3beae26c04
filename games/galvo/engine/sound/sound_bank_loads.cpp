// The bank files: their layout read into a slot, and the loads a screen asks
// for by bank kind.
#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/pads/sound_banks.h"
#include "games/galvo/engine/pending_g-sound.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/sound/sound_tables.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

namespace galvo {
namespace {

constexpr int32_t kFileHead = 12;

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

// Reads a bank file whole into the staging buffer and takes it into the slot.
void bank_open(int32_t slot, const char* name, int32_t kind) {
    psx_voice_key_off_all();
    uint8_t* stage = stage_buffer_half();
    const int32_t size = engine_file_load(name, stage, int32_t(kSideBufferBytes));
    if (size < 0 || sound_bank_take(slot, stage, size, kind) != 0) slot_clear(slot);
}

}  // namespace

int32_t sound_bank_take(int32_t slot, const uint8_t* file, int32_t size, int32_t kind) {
    if (slot < 0 || slot > 1) return -1;
    slot_clear(slot);
    if (file == nullptr || size < kFileHead) return -1;
    const int32_t len0 = i32(file), len1 = i32(file + 4);
    if (len0 < 0 || len1 < 0 || len0 > size || len1 > size) return -1;
    const int32_t at1 = kFileHead + padded(len0);
    if (at1 > size || len1 > size - at1) return -1;
    // The program part must fit the program area whole: a longer one would run past it.
    if (len1 > kProgramAreaBytes) return -1;
    auto* entries = slot == 0 ? sound_state.slot0_entries : sound_state.slot1_entries;
    const int32_t room = (slot == 0 ? kSlot0Entries : kSlot1Entries) * int32_t(sizeof(SoundBankEntry));
    std::memcpy(entries, file + kFileHead, size_t(len0 < room ? len0 : room));
    std::memcpy(sound_state.program_area[slot], file + at1, size_t(len1));
    sound_state.program_bytes[slot] = len1;
    engine_sound_bank_register(sound_state.program_area[slot], slot, kind, len1);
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

void sound_state_reset() {
    sound_state = SoundState{};
    engine_sound_banks_reset();
    music_state = MusicState{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1};
}

}  // namespace galvo
