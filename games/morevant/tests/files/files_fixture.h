// Console runs over a disc that carries our data file (the test disc the
// build made, or a folder of the test's own with a data file it shapes), with
// the file logs kept from the body's start; what the loads change of the
// module is put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/io/io_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/run.h"
#include "games/morevant/data/data_file_parts.h"
#include "games/morevant/data/writer/data_file.h"
#include "games/morevant/port/files/data_parts.h"
#include "games/morevant/port/files/disc_files.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "shell/platform/psx/vram.h"
#include "testing/harness/run_console.h"

namespace morevant::test {

constexpr const char* kDataFileConsolePath = "disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/MOREVA_P.BIN";

// Reads of the data file since the logs were turned on (their lengths).
inline std::vector<uint32_t> data_file_reads() { return console::test::read_log(kDataFileConsolePath); }

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { machine_state_attach(true); }
    void TearDown() override {
        emu_memory_clear();
        main_cells_reset();
        machine_state_attach(true);
        psx_vram_clear();
    }

    // A run on the test disc.
    static console::RunResult run_on_test_disc(const std::function<void()>& body) {
        console::RunConfig c = harness::test_config();
        c.disc_dir = harness::test_disc_dir();
        return harness::run_console(c, [&] {
            console::test::keep_logs(true);
            body();
        });
    }

    // A run on a disc of the test's own whose data file is `file` (none when
    // `write` is false).
    static console::RunResult run_on_own_disc(const std::vector<uint8_t>& file, bool write,
                                              const std::function<void()>& body) {
        console::RunConfig c = harness::test_config();
        if (write) harness::write_file(c.disc_dir + "/MOREVANT/PSX_DATA/MOREVA_P.BIN", file.data(), file.size());
        const console::RunResult r = harness::run_console(c, [&] {
            console::test::keep_logs(true);
            body();
        });
        for (const std::string& dir : {c.disc_dir, c.memstick_dir, c.host_dir}) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
        return r;
    }
};

}  // namespace morevant::test
