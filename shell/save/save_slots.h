// The two save slots of the memory stick and the set-ups that fill the
// save-data utility's request for them: "U000" holds the system-data file
// (the settings store, then the system-data stream), "U001" the checkpoint
// file (the 4096-byte CheckpointBlock). Both are "SAVE.DAT" of product
// "ULUS47206".
//
// System-data file image in the SaveDataBuffer:
//   0      14216  the SettingsStoreBlock, its checksum (offset 14212) refreshed just before
//   14216  N      the system data written through an archive stream
#pragma once
#include <cstddef>
#include <cstdint>

class CSystemData;

constexpr const char* kSaveProductCode = "ULUS47206";
constexpr const char* kSaveSystemSlot = "U000";
constexpr const char* kSaveCheckpointSlot = "U001";
constexpr const char* kSaveFileName = "SAVE.DAT";
// The product title the save list shows (a setting of the build).
constexpr const char* kSaveProductTitle = "Korvax Arcade Shelf";
constexpr uint8_t kSaveParentalLevel = 5;
// The longest system-data stream that fits the SaveDataBuffer behind the
// settings store (30720 - 14216).
constexpr size_t kSystemStreamMax = 16504;

// Builds the system-data file image in the SaveDataBuffer: the game's options
// into the settings store, its checksum, the stream behind it. The image's
// length, or 0 when the stream would not fit (nothing is copied then).
uint32_t system_image_build();
// What a system-data file's own checks find wrong with it.
enum class SystemImageFault {
    None,
    Length,    // not more than the settings store, or more than the buffer
    Checksum,  // the settings store's checksum does not match it
    Stream,    // the stream behind it does not read back whole to the file's
               // end, or holds values out of their ranges
};
// Checks a system-data file of `length` bytes at `image` without taking it;
// with None, `received` (when given) holds the system data it carries.
SystemImageFault system_image_fault(const uint8_t* image, uint32_t length, CSystemData* received = nullptr);
// Takes a system-data file of `length` bytes from the SaveDataBuffer: only
// when the settings store's checksum matches, the stream behind it reads
// back whole to the file's end and its values lie in their ranges (coins,
// counters, play days, best times). True when taken (settings store and
// system data replaced); false leaves both as they were. The save-data
// utility's own check of the file (its digest) refuses a changed file
// before it gets here.
bool system_image_take(uint32_t length);
// The four lines of the save list's detail text of the system data.
void system_save_detail(char* out, size_t size);

// Set-ups of the utility's request (the caller sets the operation and starts).
// The system-data image with its list texts; false when the image does not
// fit (the request then carries no data, so a save does not start).
bool system_save_prepare();
// The same without titles and texts, for the size query.
bool system_save_prepare_plain();
void system_load_prepare();
void checkpoint_save_prepare();
void checkpoint_load_prepare();
void checkpoint_list_prepare();
// 0 in a game-sharing copy or without a stick; else whether "U000" holds its
// file (1, 0, or -1 for another error).
int32_t system_data_exists();
