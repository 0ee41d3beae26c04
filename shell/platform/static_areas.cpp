/*
 * Defines the three static byte areas, zeroed at start and aligned to 16.
 */
#include "shell/platform/static_areas.h"

alignas(16) uint8_t SettingsStoreBlock[kSettingsStoreSize];
alignas(16) uint8_t CheckpointBlock[kCheckpointBlockSize];
alignas(16) uint8_t SaveDataBuffer[kSaveDataBufferSize];
