#include "shell/platform/startup/stick_handover.h"

#include <cstring>
#include <string>
#include <vector>

#include "console/io/io.h"
#include "console/kernel/program.h"
#include "console/utility/damaged_copy.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/checksum16.h"
#include "shell/save/save_slots.h"
#include "shell/save/system_data.h"

namespace {

CSharedRef<CSystemData> g_system_data;

std::string slot_file(const char* slot) {
    return std::string("ms0:/PSP/SAVEDATA/") + kSaveProductCode + slot + "/" + kSaveFileName;
}

// The stick's file, at most `limit` + 1 bytes of it (one more tells a file
// that is too long). False when there is no such file.
bool read_stick_file(const std::string& path, size_t limit, std::vector<uint8_t>* bytes) {
    const int fd = console::io::Open(path.c_str(), console::io::kReadOnly);
    if (fd < 0) return false;
    bytes->assign(limit + 1, 0);
    size_t got = 0;
    while (got < bytes->size()) {
        const int n = console::io::Read(fd, bytes->data() + got, static_cast<uint32_t>(bytes->size() - got));
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    console::io::Close(fd);
    bytes->resize(got);
    return true;
}

// Takes the "U000" image into the settings store and the system data; what is
// wrong with it when it cannot be taken (empty: taken).
std::string take_system_image(const std::vector<uint8_t>& image) {
    if (image.size() <= kSettingsStoreSize || image.size() > kSaveDataBufferSize)
        return "damaged: " + std::to_string(image.size()) + " bytes, where the system data are more than " +
               std::to_string(kSettingsStoreSize) + " and at most " + std::to_string(kSaveDataBufferSize);
    std::memcpy(SaveDataBuffer, image.data(), image.size());
    const uint32_t length = static_cast<uint32_t>(image.size());
    if (system_image_take(length)) return "";
    const uint16_t stored =
        static_cast<uint16_t>(image[kSettingsChecksumOffset] | image[kSettingsChecksumOffset + 1] << 8);
    if (checksum16(image.data(), kSettingsChecksumOffset) != stored)
        return "damaged: the settings store's checksum does not match it";
    return "damaged: the system-data stream does not read back whole";
}

}  // namespace

bool stick_handover_build() {
    const std::string u000 = slot_file(kSaveSystemSlot);
    std::vector<uint8_t> image;
    if (!read_stick_file(u000, kSaveDataBufferSize, &image)) return false;  // no system data: a cold start
    const std::string wrong = take_system_image(image);
    if (!wrong.empty()) {
        console::utility::KeepDamagedCopy(u000.c_str(), (wrong + "; the front end hands over nothing").c_str());
        return false;
    }

    checkpoint_clear();
    const std::string u001 = slot_file(kSaveCheckpointSlot);
    std::vector<uint8_t> checkpoint;
    if (read_stick_file(u001, kCheckpointFileMax, &checkpoint)) {
        if (checkpoint.size() <= kCheckpointFileMax && checkpoint_image_whole(checkpoint.data(), checkpoint.size(), true)) {
            std::memcpy(CheckpointBlock, checkpoint.data(), checkpoint.size());
        } else {
            console::utility::KeepDamagedCopy(
                u001.c_str(), "damaged: its checksum, length or records do not hold; the front end hands over no checkpoint");
        }
    }

    uint8_t arguments[kHandoverArgumentLength];
    handover_place(*g_system_data.get(), arguments);
    console::stand_in_start(arguments, kHandoverArgumentLength);
    return true;
}
