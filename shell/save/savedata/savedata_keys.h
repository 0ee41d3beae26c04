// The 16-byte keys of the two save slots. They are settings: the values below
// are the configured defaults, and a module or a build configuration may set
// others before the first save (saving and loading must use the same).
#pragma once
#include <cstdint>

enum class SaveSlot { SystemData, Checkpoint };

struct SaveSlotKey {
    uint8_t bytes[16];
};

// The configured key of a slot.
const SaveSlotKey& savedata_slot_key(SaveSlot slot);
void savedata_slot_key_set(SaveSlot slot, const SaveSlotKey& key);
