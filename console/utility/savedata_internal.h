// Between the save-data dialog, its storage and the memory stick. Not for
// callers outside this folder: the file service sees the stick through
// memstick.h.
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
    std::vector<std::string> saved;   // the saves this run wrote, game name + save name, in order
};
MemstickState& memstick();
// The stick went in or out: its registered callbacks are notified.
void memstick_notify(int event);

// What the player does in the next interactive request (queued by tests;
// without one the request is confirmed at once). Fields as in
// savedata_testhooks.h.
struct SaveDataAnswer {
    enum Kind { Confirm, Cancel, Incomplete } kind = Confirm;
    int list_choice = -1;
    int32_t abort_status = 1;
    int visible_updates = 1;
};
void savedata_queue(const SaveDataAnswer& answer);
// The next request of this mode (-1: any) ends with this code.
void savedata_inject(int mode, int32_t code);

// One request as the dialog saw it, kept while the logs are on.
struct SaveDataRequest {
    int mode;
    std::string game_name, save_name, file_name;
    uint32_t data_size;
    std::vector<uint8_t> key;
    int32_t result;
};
std::vector<SaveDataRequest> savedata_requests_kept();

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
// SavedataCheckData with the names as text.
int32_t check_data(const std::string& game, const std::string& save_name, const std::string& file,
                   const uint8_t key[16], const uint8_t* data, size_t size);

}  // namespace console::internal
