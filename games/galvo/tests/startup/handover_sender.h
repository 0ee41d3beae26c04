// A hand-over block as a sender leaves it: one console run stands in for the
// sender (title `sender`), leaving the block in video memory kept in a state
// folder, and gives the start arguments that go with it, whole or damaged;
// the next run starts with them over the test disc. Also the run's start
// arguments as the program's argument list.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/kernel/memory.h"
#include "console/kernel/program.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/startup/startup.h"
#include "shell/save/system_data.h"
#include "testing/harness/run_console.h"

namespace galvo {

inline console::RunConfig config_with(const std::vector<uint8_t>* args, const std::string& state) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.state_dir = state;
    if (args != nullptr) {
        c.has_start_arguments = true;
        c.start_arguments = *args;
    }
    return c;
}

inline std::vector<uint8_t> bytes(const char* s, size_t n) { return {s, s + n}; }

// The start arguments of the run as the program's argument list (filled in
// place: the pointers point into the words).
struct RunArguments {
    std::vector<std::string> words;
    std::vector<char*> argv;
};
inline void run_arguments(RunArguments& out) {
    const console::StartArguments a = console::start_arguments();
    for (uint32_t i = 0; i < a.length;) {
        out.words.emplace_back(reinterpret_cast<const char*>(a.data + i));
        i += static_cast<uint32_t>(out.words.back().size()) + 1;
    }
    for (auto& w : out.words) out.argv.push_back(w.data());
}

// The run's start arguments given to the shell's start-up entry (the
// module's version runs).
inline void start_with_run_arguments() {
    RunArguments a;
    run_arguments(a);
    shell_startup(static_cast<int>(a.argv.size()), a.argv.data());
}

enum class Damage { None, FlippedByte, StreamOneByteShort };

// Run one stands in for the sender: it leaves a hand-over block from title
// `sender` in video memory (kept in the state folder) and gives the start
// arguments that go with it. The system data carries a mark of its own.
inline std::vector<uint8_t> block_from(int32_t sender, Damage damage, const std::string& state) {
    std::vector<uint8_t> args(kHandoverArgumentLength);
    auto r = harness::run_console(config_with(nullptr, state), [&] {
        CSystemData sd;
        sd.coinBalance = 777;
        handover_place(sd, args.data());
        const uint32_t n = static_cast<uint32_t>(kSystemDataStreamSize);
        const uint32_t total = n + kHandoverFixedSize;
        uint8_t* block = console::edram() + kHandoverEnd - total;
        HandoverHeader header{sender, 0};
        std::memcpy(block - sizeof header, &header, sizeof header);
        if (damage == Damage::FlippedByte) block[100] ^= 0x10;
        if (damage == Damage::StreamOneByteShort) {
            // The sender's stream is one byte shorter (one art unlock fewer,
            // its count after the stream's 240 fixed bytes): the receiver
            // reads its own length, and the checksum is right for that length.
            uint32_t count = 0;
            std::memcpy(&count, block + 240, 4);
            --count;
            std::memcpy(block + 240, &count, 4);
            std::memmove(block + 244 + count, block + 244 + count + 1, n - (244 + count + 1));
            block[n - 1] = 0;
            const uint16_t sum = checksum16(block, total);
            args[7] = static_cast<uint8_t>(sum & 0xFF);
            args[8] = static_cast<uint8_t>(sum >> 8);
        }
        console::display::SetHoldMode(1);  // video memory kept for the next program
        const console::LoadExecParam p{16, static_cast<int>(args.size()), args.data(), nullptr};
        console::LoadExec(kFrontEndPath, &p);
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    return args;
}

}  // namespace galvo
