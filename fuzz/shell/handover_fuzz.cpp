// The hand-over block through start-up: the input is what a program left in
// video memory for the next, the 8-byte header then the block (cut or
// zero-padded to the length this module reads: its system-data stream and
// the fixed part). The module starts with "Return" and the block's checksum
// in its start arguments, so the block is taken apart as after a program
// start: the system-data stream, the relay record, the settings store, the
// checkpoint block and the front end's words. A block the start-up refuses
// asks for the front end's "Reboot", which the console refuses, so the
// start-up goes on. The disc holds a small asset pack for the start-up to open.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/memory.h"
#include "fuzz/support/console_session.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/startup/startup.h"
#include "shell/save/archive.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"
#include "tools/testdisc/pack_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The start-up opens the asset pack: a small one on the disc.
    static const bool pack_written = [] {
        const std::vector<uint8_t> pack = testdisc::build_pack({{"DATA/EMPTY.BIN", {0}}}).bytes;
        harness::write_file(fuzz::session_config().disc_dir + "/DATA.DPC", pack.data(), pack.size());
        return true;
    }();
    (void)pack_written;
    // The block's length: this module's own stream (standard vector lengths)
    // and the fixed part.
    const uint32_t length = static_cast<uint32_t>(kSystemDataStreamSize) + kHandoverFixedSize;
    std::vector<uint8_t> header(sizeof(HandoverHeader), 0), block(length, 0);
    std::copy_n(data, std::min(size, header.size()), header.begin());
    if (size > header.size()) std::copy_n(data + header.size(), std::min<size_t>(size - header.size(), length), block.begin());
    const uint16_t sum = checksum16(block.data(), length);

    console::RunConfig config = fuzz::session_config();
    config.has_start_arguments = true;
    config.start_arguments = {'R', 'e', 't', 'u', 'r', 'n', 0, static_cast<uint8_t>(sum & 0xFF),
                              static_cast<uint8_t>(sum >> 8), 0};
    const console::RunResult r = harness::run_console(config, [&] {
        uint8_t* end = console::edram() + kHandoverEnd;
        std::memcpy(end - length, block.data(), length);
        std::memcpy(end - length - header.size(), header.data(), header.size());
        console::test::refuse_next_load_exec();
        char ret[] = "Return";
        char* argv[] = {ret};
        shell_startup(1, argv);
    });
    if (r.end != console::RunEnd::EntryReturned) {
        std::fprintf(stderr, "handover_fuzz: the start-up did not return (exit code %d): %s\n", r.exit_code,
                     r.message.c_str());
        std::abort();
    }
    return 0;
}
