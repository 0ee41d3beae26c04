#include "shell/platform/startup/stick_handover.h"

#include <cstring>
#include <string>
#include <vector>

#include "console/io/io.h"
#include "console/kernel/program.h"
#include "console/utility/damaged_copy.h"
#include "console/utility/savedata.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/checksum16.h"
#include "shell/save/save_slots.h"
#include "shell/save/savedata/savedata_keys.h"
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

// What the "U000" image's own checks find wrong with it (empty: nothing).
std::string system_image_wrong(const std::vector<uint8_t>& image) {
    switch (system_image_fault(image.data(), static_cast<uint32_t>(image.size()))) {
        case SystemImageFault::None: return "";
        case SystemImageFault::Length:
            return "damaged: " + std::to_string(image.size()) + " bytes, where the system data are more than " +
                   std::to_string(kSettingsStoreSize) + " and at most " + std::to_string(kSaveDataBufferSize);
        case SystemImageFault::Checksum: return "damaged: the settings store's checksum does not match it";
        case SystemImageFault::Stream: break;
    }
    return "damaged: the system-data stream does not read back whole";
}

// What is wrong with a slot's file that the save-data utility does not vouch
// for (empty: it does): the file as the utility last saved it, by the digest
// the utility keeps of it beside the file. The file's own checks cannot see
// every damage (an even run of bytes turned to FF leaves the settings store's
// checksum as it was, and the system-data stream has none), so the file is
// taken only as the utility would load it.
std::string unvouched(const char* slot, SaveSlot key_slot, const std::vector<uint8_t>& bytes) {
    const int32_t r = console::SavedataCheckData(kSaveProductCode, slot, kSaveFileName,
                                                 savedata_slot_key(key_slot).bytes, bytes.data(),
                                                 static_cast<uint32_t>(bytes.size()));
    if (r == 0) return "";
    return "damaged: the save-data utility's record of it (its digest) does not match it";
}

}  // namespace

bool stick_handover_build() {
    const std::string u000 = slot_file(kSaveSystemSlot);
    std::vector<uint8_t> image;
    if (!read_stick_file(u000, kSaveDataBufferSize, &image)) return false;  // no system data: a cold start
    // The file's own checks first (they say best what is wrong), then the
    // utility's record of it; the file is taken only when both pass.
    std::string wrong = system_image_wrong(image);
    if (wrong.empty()) wrong = unvouched(kSaveSystemSlot, SaveSlot::SystemData, image);
    if (!wrong.empty()) {
        console::utility::KeepDamagedCopy(u000.c_str(), (wrong + "; the front end hands over nothing").c_str());
        return false;
    }
    std::memcpy(SaveDataBuffer, image.data(), image.size());
    system_image_take(static_cast<uint32_t>(image.size()));

    checkpoint_clear();
    const std::string u001 = slot_file(kSaveCheckpointSlot);
    std::vector<uint8_t> checkpoint;
    if (read_stick_file(u001, kCheckpointFileMax, &checkpoint)) {
        std::string wrong_checkpoint;
        if (checkpoint.size() > kCheckpointFileMax ||
            !checkpoint_image_whole(checkpoint.data(), checkpoint.size(), true))
            wrong_checkpoint = "damaged: its checksum, length or records do not hold";
        else
            wrong_checkpoint = unvouched(kSaveCheckpointSlot, SaveSlot::Checkpoint, checkpoint);
        if (wrong_checkpoint.empty()) {
            std::memcpy(CheckpointBlock, checkpoint.data(), checkpoint.size());
        } else {
            console::utility::KeepDamagedCopy(u001.c_str(),
                                              (wrong_checkpoint + "; the front end hands over no checkpoint").c_str());
        }
    }

    uint8_t arguments[kHandoverArgumentLength];
    handover_place(*g_system_data.get(), arguments);
    console::stand_in_start(arguments, kHandoverArgumentLength);
    return true;
}
