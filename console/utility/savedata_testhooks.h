// Test hooks of the memory stick and the save-data dialog. Every hook is reset
// at the start of a run (stick in, not write-protected, 1 GB free at 32 KB
// clusters, no injected results, every interactive screen confirmed at once).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace console::test {

// The stick goes in or out; the registered stick callbacks are notified (1
// inserted, 2 removed). A removal while a save-data dialog is open makes that
// request fail as "removed".
void memstick_insert();
void memstick_remove();
// The stick is absent (or present) from the start, without events.
void memstick_set_present(bool present);
void memstick_set_write_protected(bool on);
// Free space and cluster size of the stick.
void memstick_set_free(uint32_t free_kb, uint32_t cluster_size = 32768);
uint32_t memstick_free_kb();

// The next request of this mode (-1: of any mode) ends with this result code,
// and does nothing else. Requests are matched in queue order.
void savedata_inject_result(int mode, int32_t code);

// The next save is cut short after every file has been written aside and
// before any is renamed into place, as a power cut would: the run ends there
// (RunEnd::Fatal, with a message saying so).
void savedata_cut_power_before_rename();

// What the player does in the next interactive request (modes 2-7 and 9);
// without one the request is confirmed at once. The automatic modes (0, 1, 8)
// show nothing and take no answer.
struct SaveDataAnswer {
    enum Kind { Confirm, Cancel, Incomplete } kind = Confirm;
    int list_choice = -1;      // list modes: the entry chosen (-1: the first usable)
    int32_t abort_status = 1;  // written with an incomplete end
    int visible_updates = 1;   // updates while the screens show
};
void savedata_queue_answer(const SaveDataAnswer& answer);

// One request as the dialog saw it.
struct SaveDataRequestRecord {
    int mode;
    std::string game_name;
    std::string save_name;
    std::string file_name;
    uint32_t data_size;
    std::vector<uint8_t> key;
    int32_t result;
};
std::vector<SaveDataRequestRecord> savedata_requests();

// The host folder of a save, and a stored file of it (nullopt when absent).
std::string savedata_slot_folder(const std::string& game_name, const std::string& save_name);
std::optional<std::vector<uint8_t>> savedata_read_stored(const std::string& game_name,
                                                         const std::string& save_name,
                                                         const std::string& file_name);
// The side file of a save, read back.
struct SaveDataSlotInfo {
    std::string title, savedata_title, detail;
    int parental_level = 0;
    std::vector<uint8_t> key_digest;  // what the side file keeps of the key
    std::string data_file;
    uint32_t data_size = 0;
};
std::optional<SaveDataSlotInfo> savedata_slot_info(const std::string& game_name,
                                                   const std::string& save_name);
// The side file's name inside a save's folder.
extern const char* const kSaveDataSideFile;

// Puts a save onto a stick folder as the dialog's save leaves it, outside a
// run: the data file and the side file that vouches for it (the key's and the
// file's digests; no texts, no icon). For tests that start a program over a
// stick carrying data of their own making.
void savedata_write_stored(const std::string& memstick_dir, const std::string& game_name,
                           const std::string& save_name, const std::string& file_name,
                           const std::vector<uint8_t>& bytes, const uint8_t key[16]);

}  // namespace console::test
