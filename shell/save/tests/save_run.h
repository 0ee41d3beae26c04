// What the save tests share: a frame as the module runs it (the save
// content's step in the scene manager's update, then the system-dialog
// dispatcher and the vertical blank), the stick's files of both slots, and a
// run over a given memory-stick folder.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/utility/savedata_testhooks.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/save/save_content.h"
#include "shell/save/save_slots.h"
#include "shell/save/savedata/savedata_utility.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace save_test {

inline void frame() {
    save_content_update();
    utility_dialog_update();
    console::DelayThread(16667);
}

// Frames until the condition holds (at most `max`); false when it never did.
inline bool frames_until(const std::function<bool()>& done, int max = 900) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

using Bytes = std::vector<uint8_t>;

// The stick's file of a slot ("U000" or "U001"), nullopt when absent.
inline std::optional<Bytes> stored(const char* slot) {
    return console::test::savedata_read_stored(kSaveProductCode, slot, kSaveFileName);
}

// Every file of both slots' folders as they stand (the data file, the icon,
// the side file), for before/after comparisons.
struct StickFiles {
    std::optional<Bytes> u000, u000_side, u001, u001_side;
    bool operator==(const StickFiles&) const = default;
};

inline StickFiles stick_files() {
    namespace t = console::test;
    return {stored(kSaveSystemSlot), t::savedata_read_stored(kSaveProductCode, kSaveSystemSlot, t::kSaveDataSideFile),
            stored(kSaveCheckpointSlot),
            t::savedata_read_stored(kSaveProductCode, kSaveCheckpointSlot, t::kSaveDataSideFile)};
}

// A console run of the body with the save-data utility ready, over the given
// configuration (its memory-stick folder carries files from run to run).
inline console::RunResult run(const console::RunConfig& config, const std::function<void()>& body) {
    return harness::run_console(config, [&] {
        system_dialogs_reset();
        savedata_init();
        body();
    });
}

}  // namespace save_test
