// The body of the save targets (save, pellam_save, fennimor_save,
// vantrel_save): a module's save data as it comes back from the memory stick,
// in the module the target links. The input:
//
//   0      1   bit 0: how the checkpoint comes: clear from the stick ("U001",
//              taken only when it holds together with its checksum, as the
//              load does), set handed over (straight into the checkpoint
//              block, as the hand-over's start-up puts it); bit 1: the
//              settings store's checksum is made to match (a file written
//              elsewhere whose values the checksum does not judge), so that
//              the module's settings region is read whatever it holds
//   1      4   the length N of the "U000" file (little-endian; 0 for none)
//   5      N   the "U000" file: the settings store with its checksum, then
//              the system-data stream
//   5 + N  ... the "U001" file (at most 4096 bytes)
//
// Inside one console run: the "U000" file is taken as the system-data load
// takes it, and the settings put into the game; a refused file changes
// neither the settings store nor the system data, a taken one leaves exactly
// its bytes there and builds an image that reads back. Then the checkpoint is
// loaded at start-up, its block restored into the game, resumed (`Process`,
// the block's `Apply`) and taken back (`Revert`), stored again and written
// into the checkpoint block, and a save's image built: every image the save
// content leaves holds together.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "fuzz/support/console_session.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/archive.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/checksum16.h"
#include "shell/save/save_content.h"
#include "shell/save/save_slots.h"
#include "shell/save/system_data.h"
#include "fuzz/support/require.h"

namespace fuzz_save {

inline std::vector<uint8_t> stream_of(CSystemData& sd) {
    CArchive a;
    a.WriteObject(sd);
    return a.Buffer();
}

inline uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The "U000" file read into the SaveDataBuffer and taken as the load takes it.
inline void take_system_file(const uint8_t* file, size_t n, bool matching_checksum) {
    std::vector<uint8_t> fixed;
    if (matching_checksum && n >= kSettingsStoreSize) {
        fixed.assign(file, file + n);
        const uint16_t sum = checksum16(fixed.data(), kSettingsChecksumOffset);
        fixed[kSettingsChecksumOffset] = static_cast<uint8_t>(sum);
        fixed[kSettingsChecksumOffset + 1] = static_cast<uint8_t>(sum >> 8);
        file = fixed.data();
    }
    SystemDataRef sd;
    const std::vector<uint8_t> store_before(SettingsStoreBlock, SettingsStoreBlock + kSettingsStoreSize);
    const std::vector<uint8_t> stream_before = stream_of(*sd);
    std::memset(SaveDataBuffer, 0, kSaveDataBufferSize);
    std::memcpy(SaveDataBuffer, file, std::min(n, kSaveDataBufferSize));
    if (!system_image_take(static_cast<uint32_t>(n))) {
        require(std::memcmp(SettingsStoreBlock, store_before.data(), kSettingsStoreSize) == 0,
                "a refused system-data file changed the settings store");
        require(stream_of(*sd) == stream_before, "a refused system-data file changed the system data");
        return;
    }
    require(n > kSettingsStoreSize && n <= kSaveDataBufferSize, "a system-data file of no fitting length was taken");
    require(std::memcmp(SettingsStoreBlock, file, kSettingsStoreSize) == 0,
            "the settings store taken is not the file's");
    const std::vector<uint8_t> stream = stream_of(*sd);
    require(stream.size() == n - kSettingsStoreSize &&
                std::memcmp(stream.data(), file + kSettingsStoreSize, stream.size()) == 0,
            "the system data taken does not write out as the file's stream");
    settings_apply_to_game();
    // What the game now holds saves as an image that loads back.
    const uint32_t length = system_image_build();
    require(length > kSettingsStoreSize && length <= kSaveDataBufferSize, "the system data does not save");
    require(system_image_take(length), "a system-data image just built is refused");
}

// Whether the checkpoint block holds together; a header of no checkpoint has
// no checksum to hold.
inline bool checkpoint_block_whole() {
    const int32_t total = checkpoint_total(CheckpointBlock);
    return checkpoint_image_whole(CheckpointBlock, kCheckpointBlockSize, total != 0);
}

inline void run_checkpoint(bool handed_over, const uint8_t* file, size_t n) {
    n = std::min(n, kCheckpointFileMax);
    if (handed_over) {
        std::memset(CheckpointBlock, 0, kCheckpointBlockSize);
        std::memcpy(CheckpointBlock, file, n);
    } else {
        std::memcpy(SaveDataBuffer, file, n);
        if (checkpoint_image_whole(SaveDataBuffer, n, true))
            std::memcpy(CheckpointBlock, SaveDataBuffer, kCheckpointBlockSize);
    }
    save_content_load_from_checkpoint();
    save_content_restore_block();
    save_content_process();
    CSharedRef<CSaveContent> content;
    if (content->block != nullptr) content->block->Revert();
    save_content_block_query();
    save_content_store_to_checkpoint();
    require(checkpoint_block_whole(), "the checkpoint written back does not hold together");
    content->BuildImage();
    require(checkpoint_block_whole(), "a save's checkpoint image does not hold together");
}

inline int one_input(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const bool handed_over = (data[0] & 1) != 0;
    const size_t system_length = std::min<size_t>(le32(data + 1), size - 5);
    const uint8_t* system_file = data + 5;
    const uint8_t* checkpoint = system_file + system_length;
    const size_t checkpoint_length = size - 5 - system_length;
    fuzz::run_in_console([&] {
        game_interface_attach();
        settings_store_from_game();
        if (system_length > 0) take_system_file(system_file, system_length, (data[0] & 2) != 0);
        run_checkpoint(handed_over, checkpoint, checkpoint_length);
        game_interface_detach();
    });
    return 0;
}

}  // namespace fuzz_save
