// The sound banks: which bank file goes into which part of the driver's
// sound memory, the extra bank of the data file, the ending's bank and
// sequence.
#include <algorithm>
#include <cstring>
#include <string>

#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/data/sound_data.h"
#include "games/morevant/interfaces/option_record.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/sound/sound_driver.h"
#include "games/morevant/port/files/disc_files.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "shell/platform/psx/file.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/sound/bgm.h"

namespace morevant {
namespace {

constexpr int16_t kHeaderX = 768, kHeaderY = 380, kHeaderRowsPerBank = 4, kHeaderWidth = 256;
constexpr PsxRect kBackingRect = {768, 0, 256, 384};  // the copy of EmuMemory 0x150000-0x17FFFF
constexpr int kEndingMusic = 19;
constexpr int kEndingVolumeScale = 25;
constexpr int kEndingEffectsBank = 10;
constexpr int kExtraBankNumber = 11;
constexpr size_t kSequenceTracksRoom = 16;

// The ending sequence's record and track records.
alignas(8) uint8_t g_sequence_storage[kSequenceRecordBytes + kSequenceTrackBytes * kSequenceTracksRoom];

std::string bank_path(int32_t number) { return std::string(kSoundFolder) + kBankFileNames[number]; }

// A part of the data file into a region of EmuMemory, at most the region's
// bytes (a part is read by whole sectors).
void read_part(int part, uint32_t at, uint32_t region_bytes) {
    const uint32_t sectors = std::min(part_sectors(part), region_bytes / kSectorBytes);
    read_file_by_code_at(emu_at(at, sectors * kSectorBytes), static_cast<int32_t>(sectors),
                         disc_file_table[kDataFileRow].position, static_cast<int32_t>(part_first_sector(part)));
}

int32_t open_bank(const uint8_t* header) { return snd_bank_open(header, kBankHeaderSize); }

}  // namespace

int32_t resident_bank = 0, stage_bank = 0, extra_bank = 0, ending_bank = 0;
int32_t ending_sequence = 0;
uint8_t bank_numbers[3] = {};
int32_t current_stage_bank = 0;

int32_t read_whole_file(const char* path, uint8_t* buffer, uint32_t capacity) {
    const int fd = psx_file_open(path, 0);
    if (fd < 0) return -1;
    const int64_t size = psx_file_seek(fd, 0, 2);
    psx_file_seek(fd, 0, 0);
    const int32_t count = static_cast<int32_t>(std::clamp<int64_t>(size, 0, capacity));
    const int32_t read = buffer != nullptr ? psx_file_read(fd, buffer, count) : 0;
    psx_file_close(fd);
    return read;
}

void select_stage_sound_bank(int32_t number) {
    if (ending_started != 0 || number < 0 || number >= kBankFiles) return;
    if (number != 0 && number == current_stage_bank) return;
    if (number == 0) {
        read_whole_file(bank_path(0).c_str(), emu_at(kResidentBodyAt, kResidentBodyBytes), kResidentBodyBytes);
        bank_numbers[0] = 0;
        // A resident bank of an earlier full start gives its slot back first.
        if (snd_bank_slot(resident_bank).header == resident_bank_header().data()) snd_bank_close(resident_bank);
        resident_bank = open_bank(resident_bank_header().data());
        snd_bank_load_body(emu_at(kResidentBodyAt), kResidentSoundMemory, resident_bank);
    } else {
        uint8_t* header = emu_at(kBankHeaderCell, kBankHeaderSize);
        // A stage bank's header lives in the header cell: one is loaded while
        // its slot holds the cell.
        if (snd_bank_slot(stage_bank).header == header) {
            snd_all_voices_off();
            snd_bank_close(stage_bank);
        }
        const PsxRect rect = {kHeaderX, static_cast<int16_t>(kHeaderY + kHeaderRowsPerBank * number), kHeaderWidth,
                              kHeaderRowsPerBank};
        psx_vram_store_image(&rect, reinterpret_cast<uint16_t*>(header));
        read_whole_file(bank_path(number).c_str(), emu_at(kStageBodyAt, kStageBodyBytes), kStageBodyBytes);
        bank_numbers[1] = static_cast<uint8_t>(number);
        stage_bank = open_bank(header);
        snd_bank_load_body(emu_at(kStageBodyAt), kStageSoundMemory, stage_bank);
        // The body file overwrote the video data kept there.
        psx_vram_store_image(&kBackingRect, reinterpret_cast<uint16_t*>(emu_at(kStageBodyAt, kStageBodyBytes)));
    }
    current_stage_bank = number;
}

void load_extra_sound_bank() {
    read_part(kPartExtraBankBody, kExtraBodyAt, kExtraBodyBytes);
    disc_music_pause(0);
    bank_numbers[2] = kExtraBankNumber;
    // An extra bank loaded before (the continue screen loads it each time it
    // shows) gives its slot back first, so that repeated loads do not use up
    // the driver's bank slots.
    if (snd_bank_slot(extra_bank).header == extra_bank_header().data()) snd_bank_close(extra_bank);
    extra_bank = open_bank(extra_bank_header().data());
    snd_bank_load_body(emu_at(kExtraBodyAt), kExtraSoundMemory, extra_bank);
}

void start_ending_sound() {
    const int volume = option_record[kOptVolumeA] * kEndingVolumeScale;
    std::memcpy(emu_at(kSnapshotSave, kSnapshotSaveBytes), emu_at(kSnapshotBuffer, kSnapshotSaveBytes),
                kSnapshotSaveBytes);
    read_part(kPartEndingBankBody, kEndingBodyAt, kEndingBodyBytes);
    disc_music_pause(0);
    ending_bank = open_bank(ending_bank_header().data());
    snd_bank_load_body(emu_at(kEndingBodyAt), kResidentSoundMemory, ending_bank);
    std::memcpy(emu_at(kSnapshotBuffer, kSnapshotSaveBytes), emu_at(kSnapshotSave, kSnapshotSaveBytes),
                kSnapshotSaveBytes);
    select_stage_sound_bank(kEndingEffectsBank);
    read_part(kPartEndingSequence, kEndingSequenceAt, kEndingSequenceBytes);
    disc_music_pause(0);
    const uint32_t sequence_bytes = std::min(part_bytes(kPartEndingSequence), kEndingSequenceBytes);
    ending_sequence = snd_seq_open(emu_at(kEndingSequenceAt, sequence_bytes), sequence_bytes, ending_bank,
                                   g_sequence_storage, sizeof g_sequence_storage);
    snd_seq_volume(ending_sequence, volume, volume);
    snd_seq_play(ending_sequence);
    ++ending_started;
    ending_music_flag = 1;
    bgm_play(kEndingMusic, nullptr, 0);
}

void release_loaded_sound_banks() {
    snd_bank_close(stage_bank);
    snd_bank_close(resident_bank);
    snd_bank_close(extra_bank);
}

void sound_leave_play() {
    snd_all_voices_off();
    SoundSequenceRecord r{};
    if (ending_started != 0 && snd_seq_record(ending_sequence, &r)) {
        snd_seq_stop(ending_sequence);
        snd_seq_close(ending_sequence);
        snd_bank_close(resident_bank);
        snd_bank_close(stage_bank);
        snd_bank_close(ending_bank);
        resident_bank = stage_bank = ending_bank = 0;
        current_stage_bank = 0;
        snd_reverb_mode(1, 0, 0, 0, 0, 0);
    }
    if (snd_bank_slot(extra_bank).header == extra_bank_header().data()) {
        snd_bank_close(extra_bank);
        extra_bank = 0;
    }
}

void sound_cells_reset() {
    pending_music = kNoPendingMusic;
    music_stream_state = kStreamIdle;
    loop_voice_active = 0;
    resident_bank = stage_bank = extra_bank = ending_bank = 0;
    ending_sequence = 0;
    std::memset(bank_numbers, 0, sizeof bank_numbers);
    current_stage_bank = 0;
}

}  // namespace morevant
