// The configured slot keys: system data ("U000") four ASCII letters and twelve
// zero bytes, checkpoint data ("U001") three bytes and thirteen zero bytes.
#include "shell/save/savedata/savedata_keys.h"

namespace {

SaveSlotKey g_keys[2] = {
    {{'S', 'Y', 'S', 'D', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{0x43, 0x4B, 0x50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

}  // namespace

const SaveSlotKey& savedata_slot_key(SaveSlot slot) { return g_keys[slot == SaveSlot::SystemData ? 0 : 1]; }

void savedata_slot_key_set(SaveSlot slot, const SaveSlotKey& key) {
    g_keys[slot == SaveSlot::SystemData ? 0 : 1] = key;
}
