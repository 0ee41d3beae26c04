// The run's start time reaches what a module keeps from its first moment on:
// each program started cold, played and quit with the automatic save, dates
// its system data (the "U000" file and the hand-over block to the front end)
// at the headless clock's start, 2026-01-01 09:00:00, never in year 1.
#include <gtest/gtest.h>

#include "console/kernel/memory.h"
#include "console/kernel/run.h"
#include "testing/player/programs.h"

namespace {

using namespace player;

void expect_start_time(const Date& d, const char* where) {
    EXPECT_EQ(d.year, 2026) << where;
    EXPECT_EQ(d.month, 1) << where;
    EXPECT_EQ(d.day, 1) << where;
    EXPECT_EQ(d.hour, 9) << where;
    EXPECT_EQ(d.minute, 0) << where;
    EXPECT_EQ(d.second, 0) << where;
}

TEST(PlayerStartTime, EveryProgramDatesItsSaveAndHandOverAtTheRunsStart) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.name);
        const std::string dir = harness::temp_dir(std::string("start_time_") + p.name);
        const harness::ProgramRun r = play_and_quit(p, dir);
        ASSERT_EQ(r.exit_code, 0) << r.output;
        ASSERT_NE(r.output.find("program start: disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX -- 'Return'"),
                  std::string::npos)
            << r.output;

        const std::vector<uint8_t> u000 = read_all(slot_file(dir + "/ms", "U000"));
        ASSERT_EQ(u000.size(), kSettingsStore + kStream);
        expect_start_time(date_at(&u000[kSettingsStore + kStreamDate]), "U000");

        const std::vector<uint8_t> e = read_all(console::state_edram_path(dir + "/state"));
        ASSERT_EQ(e.size(), console::kEdramSize);
        const size_t block = kHandoverEnd - (kStream + kHandoverFixed);
        expect_start_time(date_at(&e[block + kStreamDate]), "the hand-over block");
    }
}

}  // namespace
