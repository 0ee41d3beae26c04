#include "games/galvo/data/writer/sound_banks.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "games/galvo/engine/pads/sound_banks.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/sound/sound_tables.h"
#include "games/galvo/program/sound_tables.h"
#include "shell/platform/psx/sound.h"
#include "tools/testdisc/le_bytes.h"

namespace galvo::writer {

namespace {

using testdisc::put_le16;
using testdisc::put_le32;

constexpr size_t kFileHead = 12;     // part 0 length, part 1 length, a spare word
constexpr uint8_t kFullVolume = 127;
constexpr uint8_t kToneNote = 60;
// Bank header fields past the program count and master volume: the number of
// samples and the centre pan, then a 16-byte record per program number from
// byte 32 (its tone count, volume and pan).
constexpr size_t kSampleCount = 22;
constexpr size_t kCentrePan = 25;
constexpr size_t kProgramRecords = 32;
constexpr size_t kProgramRecordBytes = 16;
// Tone record fields: volume, pan, fine tune and note.
constexpr size_t kToneVolume = 2, kTonePan = 3, kToneFine = 5, kToneNoteByte = 6;

int32_t slot_entries(int32_t slot) { return slot == 0 ? kSlot0Entries : kSlot1Entries; }

// The kinds whose key-on takes programs 0-2 two higher.
int32_t program_shift(int32_t kind) { return kind == 6 || kind == 1 ? 2 : 0; }

// The bank header and tone records of `tones` tones in blocks of 16.
std::vector<uint8_t> program_area(int32_t tones, int32_t kind) {
    const int32_t blocks = (tones + kBankTonesPerProgram - 1) / kBankTonesPerProgram;
    std::vector<uint8_t> area(static_cast<size_t>(kBankToneTable + blocks * kBankProgramBytes), 0);
    area[kBankProgramCount] = static_cast<uint8_t>(blocks);
    put_le16(area, kSampleCount, static_cast<uint32_t>(tones));
    area[kBankMasterVolume] = kFullVolume;
    area[kCentrePan] = kPsxCentrePan;
    for (int32_t b = 0; b < blocks; ++b) {
        const int32_t number = b + program_shift(kind);
        const size_t record = kProgramRecords + static_cast<size_t>(number) * kProgramRecordBytes;
        area[record] = static_cast<uint8_t>(std::min(kBankTonesPerProgram, tones - b * kBankTonesPerProgram));
        area[record + 1] = kFullVolume;
        area[record + 4] = kPsxCentrePan;
        // Every tone record of the block names the block's program; the ones
        // past the bank's tones have no sample and play nothing.
        for (int32_t t = 0; t < kBankTonesPerProgram; ++t) {
            const size_t at = static_cast<size_t>(kBankToneTable + b * kBankProgramBytes + t * kBankToneBytes);
            area[at + kToneProgram] = static_cast<uint8_t>(number);
            const int32_t n = b * kBankTonesPerProgram + t;
            if (n >= tones) continue;
            area[at + kToneVolume] = kFullVolume;
            area[at + kTonePan] = kPsxCentrePan;
            area[at + kToneFine] = 0;
            area[at + kToneNoteByte] = kToneNote;
            put_le16(area, at + kToneSample, static_cast<uint32_t>(n + 1));
        }
    }
    return area;
}

// The disc path of an engine bank name ("host0:snd\O_com_1.s00"): its file
// part in upper case, as the engine's path map finds it.
std::string bank_path(const char* name) {
    std::string part = name;
    part = part.substr(part.find_last_of("\\/") + 1);
    for (char& c : part) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return disc_path_of(part);
}

}  // namespace

int32_t bank_tones(int32_t slot, int32_t kind) {
    const int32_t end = kind + 1 < kSoundBankKinds ? sound_kind_base[kind + 1] : kEffectCount;
    return std::min(slot_entries(slot), end - sound_kind_base[kind]);
}

std::vector<uint8_t> bank_file(int32_t slot, int32_t kind) {
    const int32_t entries = slot_entries(slot);
    const int32_t tones = bank_tones(slot, kind);
    const std::vector<uint8_t> area = program_area(tones, kind);
    std::vector<uint8_t> file(kFileHead + static_cast<size_t>(entries) * sizeof(SoundBankEntry) + area.size(), 0);
    put_le32(file, 0, static_cast<uint32_t>(entries) * sizeof(SoundBankEntry));
    put_le32(file, 4, static_cast<uint32_t>(area.size()));
    for (int32_t e = 0; e < entries; ++e) {
        const int32_t n = e % tones;
        uint8_t* entry = file.data() + kFileHead + static_cast<size_t>(e) * sizeof(SoundBankEntry);
        entry[0] = 0;  // the slot's own bank
        entry[1] = static_cast<uint8_t>(n / kBankTonesPerProgram);
        entry[2] = static_cast<uint8_t>(n % kBankTonesPerProgram);
    }
    std::copy(area.begin(), area.end(), file.end() - static_cast<std::ptrdiff_t>(area.size()));
    return file;
}

std::vector<uint8_t> sequence_file() {
    const std::vector<uint8_t> area = program_area(bank_tones(1, kSequenceBankKind), kSequenceBankKind);
    std::vector<uint8_t> file(kFileHead + kSequenceTableBytes + area.size(), 0);
    put_le32(file, 0, kSequenceTableBytes);
    put_le32(file, 4, static_cast<uint32_t>(area.size()));
    for (int32_t i = 0; i < kSequenceTableBytes; ++i) file[kFileHead + static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    std::copy(area.begin(), area.end(), file.end() - static_cast<std::ptrdiff_t>(area.size()));
    return file;
}

std::vector<DiscFile> sound_bank_files() {
    std::vector<DiscFile> files;
    for (int32_t set = 0; set < 2; ++set) {
        for (int32_t index = 0; index < 2; ++index)
            files.push_back({bank_path(sound_bank0_file(set, index)), bank_file(0, sound_bank0_kind(set, index))});
        files.push_back({bank_path(sound_bank1_file(set)), bank_file(1, sound_bank1_kind(set))});
    }
    files.push_back({bank_path(sound_col_bank_file()), bank_file(0, kColBankKind)});
    files.push_back({bank_path(sound_seq_file()), sequence_file()});
    return files;
}

}  // namespace galvo::writer
