// The start-argument block a program is started with: split into the entry's
// arguments and handed over as it came, passed on by a program start into the
// state folder's record and read back from it by the next run, and printed in
// the host front's form, which gives the same block again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/host/start_arguments.h"
#include "console/kernel/program.h"
#include "console/kernel/run.h"
#include "fuzz/support/console_session.h"
#include "testing/harness/run_console.h"

namespace {

// The block as the entry should see it: the NUL-ended strings in turn (the
// last one may lack its NUL), at most 20.
std::vector<std::string> reference_split(const std::vector<uint8_t>& block) {
    std::vector<std::string> out;
    std::string s;
    size_t i = 0;
    while (i < block.size() && out.size() < 20) {
        size_t j = i;
        while (j < block.size() && block[j] != 0) ++j;
        out.emplace_back(reinterpret_cast<const char*>(block.data() + i), j - i);
        i = j + 1;
    }
    return out;
}

// The block lives in console memory while the program start reads it.
uint8_t g_block[4096];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > sizeof g_block) return 0;
    static const std::string state = harness::temp_dir("fuzz-state");
    const std::vector<uint8_t> block(data, data + size);

    console::RunConfig config = fuzz::session_config();
    config.state_dir = state;
    config.has_start_arguments = true;
    config.start_arguments = block;
    const std::vector<std::string> expected = reference_split(block);
    const console::RunResult r = console::run(config, [&](int argc, char** argv) -> int {
        if (argc != static_cast<int>(expected.size()) || argv[argc] != nullptr) std::abort();
        for (int i = 0; i < argc; ++i)
            if (std::strlen(argv[i]) != expected[i].size() || expected[i] != argv[i]) std::abort();
        const console::StartArguments a = console::start_arguments();
        if (a.length != block.size() || (size > 0 && std::memcmp(a.data, data, size) != 0)) std::abort();
        // Passed on to the next program as it came.
        std::memcpy(g_block, data, size);
        const console::LoadExecParam param{16, static_cast<int32_t>(size), g_block, nullptr};
        console::LoadExec("disc0:/PSP_GAME/USRDIR/NEXT.PRX", &param);
        std::abort();  // an accepted program start does not return
    });
    if (r.end != console::RunEnd::ProgramStart) std::abort();

    console::ProgramStartRecord record;
    std::string error;
    if (!console::read_program_start(state, &record, &error)) std::abort();
    if (record.path != "disc0:/PSP_GAME/USRDIR/NEXT.PRX" || !record.has_arguments) std::abort();
    if (record.arguments != block) std::abort();

    // The host front prints the program start in its own form.
    const std::string printed = console::host::format_start_arguments(block);
    if (block.empty() || block.back() == 0) {
        std::vector<std::string> words;
        for (size_t i = 0; i < printed.size();) {
            if (printed[i] == ' ') { ++i; continue; }
            const size_t end = printed.find('\'', i + 1);
            if (printed[i] != '\'' || end == std::string::npos) std::abort();
            words.push_back(printed.substr(i + 1, end - i - 1));
            i = end + 1;
        }
        std::vector<uint8_t> again;
        if (!console::host::parse_start_arguments(words, &again) || again != block) std::abort();
    }
    return 0;
}
