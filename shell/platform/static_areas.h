// The shell's fixed static areas. They lie in the module's image, so they have
// console addresses.
//   SettingsStoreBlock: 14216 bytes shared by all titles and the front end; each
//     title keeps its settings and records in its own region, the shell keeps a
//     few words of its own (settings_store.h); slot "U000" puts it in front of
//     the system-data stream.
//   CheckpointBlock: the 4096-byte checkpoint image (slot "U001"), which the
//     hand-over block carries too.
//   SaveDataBuffer: 30720 bytes, the file image of a save-data request and the
//     start-argument record of an exit.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kSettingsStoreSize = 14216;
constexpr size_t kCheckpointBlockSize = 4096;
constexpr size_t kSaveDataBufferSize = 30720;

extern uint8_t SettingsStoreBlock[kSettingsStoreSize];
extern uint8_t CheckpointBlock[kCheckpointBlockSize];
extern uint8_t SaveDataBuffer[kSaveDataBufferSize];
