// Between the save-data dialog, its storage and the memory stick. Not for
// callers outside console/.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "console/utility/savedata.h"

namespace console::internal {

struct MemstickState {
    bool present = true;
    bool write_protected = false;
    uint32_t free_kb = 1024 * 1024;
    uint32_t cluster_size = 32768;
    bool removed_while_open = false;  // the stick left during the open save-data dialog
    bool cut_power_before_rename = false;
    std::vector<int> callbacks;       // registered with device control
};
MemstickState& memstick();

// A name field of the block as text: empty when it is not terminated within
// the field or holds anything but letters, digits, '_', '-' (and '.' for file
// names, not at the start).
std::string field_name(const char* field, size_t size, bool file_name);
// The host folder of a save (the memory-stick folder must be set).
std::string slot_folder(const std::string& game_name, const std::string& save_name);
bool slot_exists(const std::string& game_name, const std::string& save_name);

// The work of each kind of request on one save: a result code.
int32_t store_save(SaveDataParams& p, const std::string& save_name);
int32_t store_load(SaveDataParams& p, const std::string& save_name);
int32_t store_delete(SaveDataParams& p, const std::string& save_name);
int32_t store_sizes(SaveDataParams& p);

// Device-control rows of "fatms0:".
int memstick_devctl_present(const void* in, int in_length, void* out, int out_length);
int memstick_devctl_register(const void* in, int in_length, void* out, int out_length);

}  // namespace console::internal
