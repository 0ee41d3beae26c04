/*
 * Moves the system data and the checkpoint block between the game's memory and the save-data
 * utility's request. A system save gathers options, settings store and stream into the
 * SaveDataBuffer, and the utility then copies that image into its own data buffer. A load works
 * the other way: the prepare call names the slot and key, and system_image_take later checks the
 * bytes in the SaveDataBuffer before it replaces any live state. The prepare functions only fill
 * the one shared request block, so the caller still sets the operation and starts it before
 * another set-up overwrites the fields.
 */
#include "shell/save/save_slots.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/archive.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/checksum16.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_icon.h"
#include "shell/save/savedata/savedata_keys.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/save/system_data.h"

// Ties the literal sizes together, so that the one stream-length test in system_image_build bounds
// both of its copies into the SaveDataBuffer.
static_assert(kSettingsStoreSize + kSystemStreamMax == kSaveDataBufferSize);

namespace {

SystemDataRef& system_data() {
    static SystemDataRef ref;
    return ref;
}

void slot_names(const char* slot, const char* file) {
    savedata_set_game_name(kSaveProductCode);
    savedata_set_save_name(slot);
    savedata_set_file_name(file);
}

void list_entry(const char* savedata_title, const char* detail, const char* new_title) {
    savedata_set_titles(kSaveProductTitle, savedata_title, detail);
    savedata_set_parental_level(kSaveParentalLevel);
    savedata_set_icon0(save_icon(), kSaveIconSize);
    savedata_set_new_data(save_icon(), kSaveIconSize, new_title);
}

// The system-data set-up, with or without the list's texts.
bool system_save(bool with_texts) {
    const uint32_t length = system_image_build();
    // An image that does not fit is never handed over cut: no data, so the
    // save's start is refused.
    savedata_set_data(SaveDataBuffer, length);
    slot_names(kSaveSystemSlot, kSaveFileName);
    if (with_texts) {
        char detail[1024];
        system_save_detail(detail, sizeof detail);
        savedata_set_titles(kSaveProductTitle, "SYSTEM DATA", detail);
    }
    // The request keeps only the icon's address and size, so the picture has to stay in memory
    // until the dialog is done with it.
    savedata_set_parental_level(kSaveParentalLevel);
    savedata_set_icon0(save_icon(), kSaveIconSize);
    // The size query's set-up carries no texts, the new data's title neither.
    savedata_set_new_data(save_icon(), kSaveIconSize, with_texts ? "NEW SYSTEM DATA" : nullptr);
    savedata_set_key(savedata_slot_key(SaveSlot::SystemData).bytes);
    return length != 0;
}

// The stream's own checks: the values the system data can never hold (coins
// above the balance's cap, counters above theirs, a play-day count outside
// 1-365, a best time above the initial one) mark a stream that was changed.
bool system_values_in_range(const CSystemData& sd) {
    if (sd.coinBalance > kCoinBalanceCap) return false;
    for (const uint32_t count : {sd.playCount, sd.continueCount, sd.clearCount, sd.wirelessCount})
        if (count > kRecorderCountCap) return false;
    if (sd.playDays < 1 || sd.playDays > kMaxPlayDays) return false;
    for (const uint64_t t : sd.bestClearTime)
        if (t > kInitialBestClearTime) return false;
    return true;
}

// Cuts the fraction off instead of rounding: 2 of 3 gives 66. A total of zero or less gives 0,
// which avoids the division.
int32_t percent(int32_t part, int32_t whole) {
    if (whole <= 0) return 0;
    return static_cast<int32_t>(static_cast<double>(part) * 100.0 / static_cast<double>(whole));
}

}  // namespace

// The order matters: the options must be in the settings store before its checksum is taken, and
// the checksum must be in place before the store is copied out. When the stream is too long the
// SaveDataBuffer keeps its old content, but the settings store has already been refreshed.
uint32_t system_image_build() {
    settings_store_from_game();
    const uint16_t sum = checksum16(SettingsStoreBlock, kSettingsChecksumOffset);
    // Low byte first, as system_image_fault reads it back: a sum of 0x1234 is stored as 0x34,
    // 0x12.
    SettingsStoreBlock[kSettingsChecksumOffset] = static_cast<uint8_t>(sum & 0xFF);
    SettingsStoreBlock[kSettingsChecksumOffset + 1] = static_cast<uint8_t>(sum >> 8);
    CArchive stream;
    stream.WriteObject(*system_data());
    const std::vector<uint8_t>& bytes = stream.Buffer();
    if (bytes.size() > kSystemStreamMax) return 0;
    std::memcpy(SaveDataBuffer, SettingsStoreBlock, kSettingsStoreSize);
    if (!bytes.empty()) std::memcpy(SaveDataBuffer + kSettingsStoreSize, bytes.data(), bytes.size());
    return static_cast<uint32_t>(kSettingsStoreSize + bytes.size());
}

SystemImageFault system_image_fault(const uint8_t* image, uint32_t length, CSystemData* received) {
    // Has to come first: it keeps the checksum reads inside the image and leaves at least one
    // stream byte. A length of 14216 is refused, 14217 gives a stream of one byte, and 30720 is
    // the longest accepted.
    if (length <= kSettingsStoreSize || length > kSaveDataBufferSize) return SystemImageFault::Length;
    const uint16_t stored =
        static_cast<uint16_t>(image[kSettingsChecksumOffset] | image[kSettingsChecksumOffset + 1] << 8);
    if (checksum16(image, kSettingsChecksumOffset) != stored) return SystemImageFault::Checksum;
    const size_t n = length - kSettingsStoreSize;
    size_t used = 0;
    // Read into a copy: a stream that does not end exactly at the file's end
    // is refused and changes nothing.
    CSystemData copy = *system_data();
    if (!system_data_read_stream(copy, std::span<const uint8_t>(image + kSettingsStoreSize, n), &used) || used != n ||
        !system_values_in_range(copy))
        return SystemImageFault::Stream;
    // Reached only after the checks above have passed, so a caller's object is left untouched by a
    // refused image.
    if (received != nullptr) *received = copy;
    return SystemImageFault::None;
}

// Both replacements wait until the whole image has passed, so the settings store and the system
// data cannot end up from different files.
bool system_image_take(uint32_t length) {
    CSystemData received;
    if (system_image_fault(SaveDataBuffer, length, &received) != SystemImageFault::None) return false;
    std::memcpy(SettingsStoreBlock, SaveDataBuffer, kSettingsStoreSize);
    *system_data() = received;
    return true;
}

// The percentage is taken over the three groups together, not averaged: 5 of 10 art, 3 of 10 music
// and 0 of 20 cheats make 8 of 40, shown as 20%.
void system_save_detail(char* out, size_t size) {
    CSystemData& sd = *system_data();
    const int32_t art = sd.ArtUnlockedCount(), music = sd.MusicUnlockedCount(), cheats = sd.CheatUnlockedCount();
    const int32_t art_total = sd.ArtTotal(), music_total = sd.MusicTotal(), cheat_total = sd.CheatTotal();
    char lines[4][64];
    std::snprintf(lines[0], sizeof lines[0], "%s  %3d%%", "Collectibles unlocked",
                  percent(art + music + cheats, art_total + music_total + cheat_total));
    std::snprintf(lines[1], sizeof lines[1], "%s%3d/%3d", "ART:", art, art_total);
    std::snprintf(lines[2], sizeof lines[2], "%s%3d/%3d", "MUSIC:", music, music_total);
    std::snprintf(lines[3], sizeof lines[3], "%s%3d/%3d", "CHEAT:", cheats, cheat_total);
    std::snprintf(out, size, "%s\n%s\n%s\n%s", lines[0], lines[1], lines[2], lines[3]);
}

bool system_save_prepare() { return system_save(true); }
bool system_save_prepare_plain() { return system_save(false); }

void system_load_prepare() {
    std::memset(SaveDataBuffer, 0, kSaveDataBufferSize);
    slot_names(kSaveSystemSlot, kSaveFileName);
    savedata_set_key(savedata_slot_key(SaveSlot::SystemData).bytes);
}

void checkpoint_save_prepare() {
    // The image goes out with a checksum that matches its blocks, whatever
    // changed them since it was built.
    checkpoint_refresh_checksum(CheckpointBlock);
    savedata_set_data(CheckpointBlock, kCheckpointBlockSize);
    slot_names(kSaveCheckpointSlot, kSaveFileName);
    list_entry("CHECKPOINT DATA", "Checkpoint data for each title for resuming where you left off.",
               "NEW CHECKPOINT DATA");
    savedata_set_key(savedata_slot_key(SaveSlot::Checkpoint).bytes);
}

void checkpoint_load_prepare() {
    slot_names(kSaveCheckpointSlot, kSaveFileName);
    savedata_set_key(savedata_slot_key(SaveSlot::Checkpoint).bytes);
}

void checkpoint_list_prepare() {
    slot_names(kSaveCheckpointSlot, "");
    savedata_set_key(savedata_slot_key(SaveSlot::Checkpoint).bytes);
}

// The file check builds its path from the request block, so the slot's names must be set first. As
// a side effect, a call that gets this far clears the SaveDataBuffer and replaces the request's
// names and key; do not call it while a loaded image still waits there to be taken.
int32_t system_data_exists() {
    if (system_data()->gameSharing == 1 || ms_stick_inserted() != 1) return 0;
    system_load_prepare();
    return savedata_file_exists();
}
