// The exits: each runs its shutdown sequence and ends in the program start or
// game exit it names, with the argument record that goes with it; the exit
// picture and the clears come before the graphics end; a refused program start
// after a shutdown ends the game instead of going back to a shut-down shell,
// while a refused "Reboot", which shuts nothing down, comes back to its caller.
#include "shell/platform/startup/exits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/graphics/display_testhooks.h"
#include "console/graphics/ge_testhooks.h"
#include "console/kernel/kernel.h"
#include "console/kernel/memory.h"
#include "console/kernel/kernel_testhooks.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/startup/startup.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"
#include "testing/harness/run_console.h"

namespace {

struct ExitCase {
    const char* name;
    std::function<void()> leave;
    bool refuse_start;        // the console refuses the program start
    console::RunEnd end;
    const char* path;         // of the program start; null for a game exit
    bool has_record;          // a parameter record went with the start
    std::vector<uint8_t> arguments;  // the start's bytes, where fixed
    bool handover;            // the block written (and, with a start, 10 bytes whose checksum matches it)
    bool graphics_end;        // vblank handler released, library terminated
    int exit_picture_frames;  // frames swapped before the graphics end
    int clears;               // full clears (0x17) before the graphics end
    bool unlocks_synced;      // cheats_validate ran
    bool callbacks_held;
    bool comes_back = false;  // the exit returns to its caller
};

std::vector<uint8_t> text(const char* s, size_t n) { return {s, s + n}; }

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class Exits : public testing::TestWithParam<ExitCase> {};

TEST_P(Exits, RunsItsShutdownAndEndsInTheStartItNames) {
    const ExitCase& c = GetParam();
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    bool went_on = false;
    const console::RunResult r = harness::run_console(config, [&] {
        callback_thread_start();
        shell_startup(0, nullptr);
        psx_gpu_reset(3);
        psx_gpu_list_begin();
        CSharedRef<CSystemData> sd;
        sd->cheatSwitches[fake_game::kCheatSwitches[1]] = 1;  // on, but its cheat is locked
        std::memset(console::edram() + kHandoverEnd - 0x10000, 0, 0x10000);
        console::test::script_background(3);
        fake_game::clear_calls();
        console::test::ge_log(true);
        if (c.refuse_start) console::test::refuse_next_load_exec();
        c.leave();
        went_on = true;
    });
    EXPECT_EQ(went_on, c.comes_back);
    ASSERT_EQ(r.end, c.end) << r.message;
    if (c.path != nullptr) {
        EXPECT_EQ(r.program_start.path, c.path);
        EXPECT_EQ(r.program_start.has_arguments, c.has_record);
        if (!c.handover) {
            EXPECT_EQ(r.program_start.arguments, c.arguments);
        }
    }

    // The hand-over block below 0x1E0000 and its checksum in the arguments.
    const uint32_t total = static_cast<uint32_t>(kSystemDataStreamSize) + kHandoverFixedSize;
    const uint8_t* block = console::edram() + kHandoverEnd - total;
    if (c.handover) {
        if (c.path != nullptr) {
            const std::vector<uint8_t>& a = r.program_start.arguments;
            ASSERT_EQ(a.size(), 10u);
            EXPECT_EQ(std::memcmp(a.data(), "Return", 7), 0);
            EXPECT_EQ(a[9], 0);
            EXPECT_EQ(checksum16(block, total), static_cast<uint16_t>(a[7] | a[8] << 8));
        }
        EXPECT_TRUE(console::display::hold_mode());
    } else {
        const std::vector<uint8_t> zero(0x10000, 0);
        EXPECT_EQ(std::memcmp(console::edram() + kHandoverEnd - 0x10000, zero.data(), zero.size()), 0)
            << "a hand-over block was written";
        EXPECT_FALSE(console::display::hold_mode());
    }

    // The graphics: what was drawn, swapped and cleared before the end.
    const std::vector<std::string> log = console::test::ge_log_lines();
    int swaps = 0, clears = 0, draws_before_first_swap = 0;
    bool term = false, after_term = false;
    for (const std::string& line : log) {
        if (term && line.rfind("draw", 0) == 0) after_term = true;
        if (line == "term") term = true;
        if (term) continue;
        if (line.rfind("swap", 0) == 0) ++swaps;
        if (line == "clear 0x17") ++clears;
        if (swaps == 0 && line.rfind("draw ", 0) == 0) ++draws_before_first_swap;
    }
    EXPECT_EQ(term, c.graphics_end);
    EXPECT_FALSE(after_term) << "drawing after the graphics ended";
    EXPECT_EQ(!console::test::vblank_handler_registered(0), c.graphics_end);
    if (c.graphics_end) {
        EXPECT_EQ(swaps, c.exit_picture_frames + c.clears);
        EXPECT_EQ(clears, c.clears);
        if (c.exit_picture_frames > 0) {
            EXPECT_GE(draws_before_first_swap, 2) << "black screen and caption";
        }
    } else if (!c.unlocks_synced) {
        EXPECT_TRUE(log.empty()) << "the graphics were touched";
    }

    CSharedRef<CSystemData> sd;
    const std::vector<std::string>& calls = fake_game::calls();
    const bool synced = std::find(calls.begin(), calls.end(), "SyncUnlocks") != calls.end();
    EXPECT_EQ(synced, c.unlocks_synced);
    EXPECT_EQ(sd->cheatSwitches[fake_game::kCheatSwitches[1]], c.unlocks_synced ? 0 : 1);
    EXPECT_EQ(callbacks_held(), c.callbacks_held ? 1 : 0);
}

const ExitCase kExits[] = {
    {"return_to_frontend", return_to_frontend, false, console::RunEnd::ProgramStart, kFrontEndPath, true, {}, true,
     true, 2, 0, true, false},
    {"shell_exit_with_path", [] { shell_exit_with_path("disc0:/PSP_GAME/USRDIR/OTHER/OTHER.PRX"); }, false,
     console::RunEnd::ProgramStart, "disc0:/PSP_GAME/USRDIR/OTHER/OTHER.PRX", true, {}, true, true, 2, 0, true, false},
    // Exactly "Reboot" and its NUL; nothing drawn, shut down or written.
    {"reboot_frontend", reboot_frontend, false, console::RunEnd::ProgramStart, kFrontEndPath, true,
     text("Reboot", 7), false, false, 0, 0, false, false},
    {"exit_to_boot", exit_to_boot, false, console::RunEnd::ProgramStart, kBootPath, false, {}, false, true, 0, 2,
     true, true},
    // The game ends with its graphics still up and no hand-over.
    {"exit_game", exit_game, false, console::RunEnd::GameExit, nullptr, false, {}, false, false, 0, 0, false, false},
    {"exit_if_requested", [] {
         CSharedRef<CSystemData> sd;
         sd->exitRequested = 1;
         exit_if_requested();
     },
     false, console::RunEnd::GameExit, nullptr, false, {}, false, false, 0, 0, false, false},
    // A refused start after a shutdown: the shell is already down, so the game ends.
    {"refused return_to_frontend", return_to_frontend, true, console::RunEnd::GameExit, nullptr, false, {}, true,
     true, 2, 0, true, false},
    {"refused exit_to_boot", exit_to_boot, true, console::RunEnd::GameExit, nullptr, false, {}, false, true, 0, 2,
     true, true},
    // "Reboot" shut nothing down: its caller goes on, nothing drawn or written.
    {"refused reboot_frontend", reboot_frontend, true, console::RunEnd::EntryReturned, nullptr, false, {}, false,
     false, 0, 0, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(EveryExit, Exits, testing::ValuesIn(kExits),
                         [](const testing::TestParamInfo<ExitCase>& i) {
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST(Exits, NothingHappensWhenNoExitIsRequested) {
    bool went_on = false;
    const console::RunResult r = harness::run_console([&] {
        CSharedRef<CSystemData> sd;
        sd->exitRequested = 0;
        exit_if_requested();
        went_on = true;
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_TRUE(went_on);
}

}  // namespace
