// GALVO's start-up on a hand-over block: the input is what a program left in
// video memory for the next, the 8-byte header then the block (cut or
// zero-padded to the length this module reads). The module starts with
// "Return" and the block's checksum, so the block is taken apart as after a
// program start; a refused one asks for the front end's "Reboot", which the
// console refuses, so the start-up goes on. What must hold: the start-up
// returns, the return mark is set only for a block taken whole whose header
// names the edition program, and the engine's option copies that the settings
// brought in index the engine's tables in range.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/kernel/kernel_testhooks.h"
#include "console/kernel/memory.h"
#include "fuzz/support/console_session.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/startup/module_startup.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"
#include "tools/testdisc/pack_writer.h"
#include "fuzz/support/require.h"

namespace {

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool pack_written = [] {
        const std::vector<uint8_t> pack = testdisc::build_pack({{"DATA/EMPTY.BIN", {0}}}).bytes;
        harness::write_file(fuzz::session_config().disc_dir + "/DATA.DPC", pack.data(), pack.size());
        return true;
    }();
    (void)pack_written;
    const uint32_t length = static_cast<uint32_t>(kSystemDataStreamSize) + kHandoverFixedSize;
    std::vector<uint8_t> header(sizeof(HandoverHeader), 0), block(length, 0);
    std::copy_n(data, std::min(size, header.size()), header.begin());
    if (size > header.size()) std::copy_n(data + header.size(), std::min<size_t>(size - header.size(), length), block.begin());
    int32_t sender = 0;
    std::memcpy(&sender, header.data(), 4);
    const uint16_t sum = checksum16(block.data(), length);

    console::RunConfig config = fuzz::session_config();
    config.has_start_arguments = true;
    config.start_arguments = {'R', 'e', 't', 'u', 'r', 'n', 0, static_cast<uint8_t>(sum & 0xFF),
                              static_cast<uint8_t>(sum >> 8), 0};
    bool taken = false;
    const console::RunResult r = harness::run_console(config, [&] {
        uint8_t* end = console::edram() + kHandoverEnd;
        std::memcpy(end - length, block.data(), length);
        std::memcpy(end - length - header.size(), header.data(), header.size());
        console::test::refuse_next_load_exec();
        galvo::return_mark = 7;
        char ret[] = "Return";
        char* argv[] = {ret};
        galvo::module_startup(1, argv);
        taken = CSharedRef<CHandoverBuffer>()->receiveFailed == 0;
        require(galvo::return_mark == ((taken && sender == galvo::kEditionProgramTitle) ? 1 : 0), "return mark");
        const galvo::EngineOptionBlock& o = galvo::engine_records.current_options;
        require(o.bytes[galvo::kOptionDifficulty] <= 7 && o.bytes[galvo::kOptionScreenStyle] <= 1, "options");
    });
    if (r.end != console::RunEnd::EntryReturned) {
        std::fprintf(stderr, "galvo_handover_fuzz: the start-up did not return (exit code %d): %s\n", r.exit_code,
                     r.message.c_str());
        std::abort();
    }
    return 0;
}
