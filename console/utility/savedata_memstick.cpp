// The memory stick: presence, the callbacks registered for insertion and
// removal through device control of "fatms0:", and the tests' view of it.
#include <cstring>
#include <fstream>

#include "console/utility/dialogs_internal.h"
#include "console/errors.h"
#include "console/kernel/kernel_internal.h"
#include "console/utility/savedata_internal.h"
#include "console/utility/savedata_side_file.h"
#include "console/utility/savedata_testhooks.h"

namespace console::internal {

namespace {
MemstickState g_memstick;

void notify_stick_callbacks(int event) {
    Kernel& k = kernel();
    Lock lock(k.mutex);
    for (int id : g_memstick.callbacks) notify_locked(lock, id, event);
}
}  // namespace

MemstickState& memstick() { return g_memstick; }

int memstick_devctl_present(const void*, int, void* out, int out_length) {
    if (out == nullptr || out_length < 4) return kErrorInvalidArgument;
    const uint32_t present = g_memstick.present ? 1 : 0;
    std::memcpy(out, &present, 4);
    return 0;
}

int memstick_devctl_register(const void* in, int in_length, void*, int) {
    if (in == nullptr || in_length < 4) return kErrorInvalidArgument;
    int id;
    std::memcpy(&id, in, 4);
    Kernel& k = kernel();
    Lock lock(k.mutex);
    if (k.callbacks.find(id) == k.callbacks.end()) return kErrorUnknownCallbackId;
    for (int known : g_memstick.callbacks)
        if (known == id) return 0;
    g_memstick.callbacks.push_back(id);
    return 0;
}

}  // namespace console::internal

namespace console::test {

using namespace console::internal;

void memstick_insert() {
    g_memstick.present = true;
    notify_stick_callbacks(kMemstickInserted);
}

void memstick_remove() {
    g_memstick.present = false;
    if (open_dialog().kind == DialogKind::SaveData) g_memstick.removed_while_open = true;
    notify_stick_callbacks(kMemstickRemoved);
}

void memstick_set_present(bool present) { g_memstick.present = present; }
void memstick_set_write_protected(bool on) { g_memstick.write_protected = on; }

void memstick_set_free(uint32_t free_kb, uint32_t cluster_size) {
    g_memstick.free_kb = free_kb;
    g_memstick.cluster_size = cluster_size == 0 ? 32768 : cluster_size;
}

uint32_t memstick_free_kb() { return g_memstick.free_kb; }

std::optional<std::vector<uint8_t>> savedata_read_stored(const std::string& game_name,
                                                         const std::string& save_name,
                                                         const std::string& file_name) {
    std::ifstream in(slot_folder(game_name, save_name) + "/" + file_name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<SaveDataSlotInfo> savedata_slot_info(const std::string& game_name,
                                                   const std::string& save_name) {
    const auto bytes = savedata_read_stored(game_name, save_name, kSaveDataSideFile);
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

}  // namespace console::test
