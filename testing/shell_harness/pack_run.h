// Shell tests that read the asset pack: open it afresh in the running console
// run, or run a body over a disc whose pack holds the given members.
#pragma once
#include <functional>
#include <vector>

#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"
#include "tools/testdisc/pack_writer.h"

namespace harness {

// Forgets any earlier run's disc access and pack, then opens "DATA.DPC" of
// this run's disc.
inline void pack_open_fresh() {
    disc_access_reset();
    pack_reset();
    umd_io_sema_create();
    pack_open("DATA.DPC");
}

// Writes a pack of `members` on a fresh test disc and runs the body with it
// open (no pack at all when there are no members).
inline console::RunResult run_with_pack(const std::vector<testdisc::PackMember>& members,
                                        const std::function<void()>& body) {
    console::RunConfig config = test_config();
    if (!members.empty()) {
        const std::vector<uint8_t> pack = testdisc::build_pack(members).bytes;
        write_file(config.disc_dir + "/DATA.DPC", pack.data(), pack.size());
    }
    return run_console(config, [&] {
        if (!members.empty()) pack_open_fresh();
        body();
    });
}

}  // namespace harness
