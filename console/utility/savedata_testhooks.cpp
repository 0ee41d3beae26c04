// The memory stick's and the save-data dialog's test hooks.
#include "console/utility/savedata_testhooks.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "console/utility/dialogs_internal.h"
#include "console/utility/savedata.h"
#include "console/utility/savedata_internal.h"
#include "console/utility/savedata_side_file.h"

namespace console::test {

using namespace console::internal;

// Lets tests set the stick's state, script the dialog's answers, and read or plant saves in host
// folders. The stick hooks change the one state that memstick() returns and the store and device
// control read, so a setting holds until something changes it. The dialog hooks hand their values
// to the queue and injection functions of console::internal. The reading hooks go straight to the
// host files and ask for no key.
const char* const kSaveDataSideFile = kSideFileName;

void memstick_insert() {
    // Set before the notification, so that a callback's owner who asks at once finds the stick
    // present.
    memstick().present = true;
    memstick_notify(kMemstickInserted);
}

void memstick_remove() {
    memstick().present = false;
    // Only this hook records a removal under an open save-data dialog, and it does so before the
    // callbacks hear of it.
    if (open_dialog().kind == DialogKind::SaveData) memstick().removed_while_open = true;
    memstick_notify(kMemstickRemoved);
}

// Changes presence silently: no callback is notified and removed_while_open keeps its value.
void memstick_set_present(bool present) { memstick().present = present; }
void memstick_set_write_protected(bool on) { memstick().write_protected = on; }

void memstick_set_free(uint32_t free_kb, uint32_t cluster_size) {
    memstick().free_kb = free_kb;
    // The store divides by the cluster size, so 0 becomes 32768. With that size, 100 KB free
    // counts as 3 whole clusters.
    memstick().cluster_size = cluster_size == 0 ? 32768 : cluster_size;
}

// The stick's own account, which saves and deletes adjust; the host's free space, which may limit
// a save further, is not considered here.
uint32_t memstick_free_kb() { return memstick().free_kb; }

void savedata_inject_result(int mode, int32_t code) { savedata_inject(mode, code); }
// Works once: the next save that has written all its ".NEW" files clears the flag and ends the run
// with the old files still in place. A save that fails earlier leaves it set.
void savedata_cut_power_before_rename() { memstick().cut_power_before_rename = true; }

void savedata_queue_answer(const SaveDataAnswer& a) {
    internal::SaveDataAnswer answer;
    // Mapped by name, not cast, so the two enums need not share values; a kind other than Cancel
    // or Incomplete becomes Confirm.
    answer.kind = a.kind == SaveDataAnswer::Cancel       ? internal::SaveDataAnswer::Cancel
                  : a.kind == SaveDataAnswer::Incomplete ? internal::SaveDataAnswer::Incomplete
                                                         : internal::SaveDataAnswer::Confirm;
    answer.list_choice = a.list_choice;
    answer.abort_status = a.abort_status;
    answer.visible_updates = a.visible_updates;
    savedata_queue(answer);
}

std::vector<SaveDataRequestRecord> savedata_requests() {
    std::vector<SaveDataRequestRecord> out;
    for (const SaveDataRequest& r : savedata_requests_kept())
        out.push_back({r.mode, r.game_name, r.save_name, r.file_name, r.data_size, r.key, r.result});
    return out;
}

std::string savedata_slot_folder(const std::string& game_name, const std::string& save_name) {
    return slot_folder(game_name, save_name);
}

std::optional<std::vector<uint8_t>> savedata_read_stored(const std::string& game_name,
                                                         const std::string& save_name,
                                                         const std::string& file_name) {
    // The names are used as given, without the checks of field_name. An empty file gives an empty
    // vector, a file that cannot be opened nullopt.
    std::ifstream in(slot_folder(game_name, save_name) + "/" + file_name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<SaveDataSlotInfo> savedata_slot_info(const std::string& game_name,
                                                   const std::string& save_name) {
    const auto bytes = savedata_read_stored(game_name, save_name, kSaveDataSideFile);
    // A missing side file and a damaged one, refused by the decoder below, both end as nullopt.
    if (!bytes) return std::nullopt;
    const auto r = decode_side_record(*bytes);
    if (!r) return std::nullopt;
    SaveDataSlotInfo info;
    info.title = r->title;
    info.savedata_title = r->savedata_title;
    info.detail = r->detail;
    info.parental_level = r->parental_level;
    info.key_digest.assign(r->key_digest, r->key_digest + 16);
    info.data_file = r->data_file;
    info.data_size = r->data_size;
    return info;
}

// Plants a save under a folder the caller names, not the configured one. It writes straight into
// place, without ".NEW" files or syncing, and leaves the stick's free space as it was. The titles,
// detail and levels stay at their defaults.
void savedata_write_stored(const std::string& memstick_dir, const std::string& game_name,
                           const std::string& save_name, const std::string& file_name,
                           const std::vector<uint8_t>& bytes, const uint8_t key[16]) {
    const std::filesystem::path folder =
        std::filesystem::path(memstick_dir) / "PSP" / "SAVEDATA" / (game_name + save_name);
    std::filesystem::create_directories(folder);
    SideRecord side;
    side_key_digest(key, side.key_digest);
    side.data_file = file_name;
    // Describes exactly the bytes written below, so a load with the same key and file name accepts
    // them.
    side_describe_data(side, bytes.data(), bytes.size());
    const std::vector<uint8_t> side_bytes = encode_side_record(side);
    std::ofstream(folder / file_name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(folder / kSideFileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(side_bytes.data()), static_cast<std::streamsize>(side_bytes.size()));
}

}  // namespace console::test
