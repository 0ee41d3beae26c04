// The real-time clock: local time is the run's start time plus the console
// time, a start time that is no date is an error (never a date in year 1), and
// before any run the clock already answers the default start time, as a
// module's static objects read it.
#include <gtest/gtest.h>

#include "console/errors.h"
#include "console/kernel/clock.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "testing/harness/run_console.h"

namespace {

// Read while this test program's static objects are built, before main and
// before any run.
struct ReadAtStart {
    int result = 1;
    console::DateTime time{};
    ReadAtStart() { result = console::GetCurrentClockLocalTime(&time); }
};
const ReadAtStart g_read_at_start;

void expect_date(const console::DateTime& t, const console::DateTime& want) {
    EXPECT_EQ(t.year, want.year);
    EXPECT_EQ(t.month, want.month);
    EXPECT_EQ(t.day, want.day);
    EXPECT_EQ(t.hour, want.hour);
    EXPECT_EQ(t.minute, want.minute);
    EXPECT_EQ(t.second, want.second);
    EXPECT_EQ(t.microsecond, want.microsecond);
}

TEST(Clock, BeforeAnyRunItAnswersTheDefaultStartTime) {
    ASSERT_EQ(g_read_at_start.result, 0);
    expect_date(g_read_at_start.time, {2026, 1, 1, 9, 0, 0, 0});
}

TEST(Clock, LocalTimeIsTheStartTimePlusTheConsoleTime) {
    console::RunConfig c = harness::test_config();
    c.start_time = {2030, 12, 31, 23, 59, 59, 500000};
    console::DateTime at_start{}, later{};
    int r_start = 1, r_later = 1;
    harness::run_console(c, [&] {
        r_start = console::GetCurrentClockLocalTime(&at_start);
        console::DelayThread(1000000);
        r_later = console::GetCurrentClockLocalTime(&later);
    });
    ASSERT_EQ(r_start, 0);
    ASSERT_EQ(r_later, 0);
    EXPECT_EQ(at_start.year, 2030);
    // A second on: over midnight into the new year.
    EXPECT_EQ(later.year, 2031);
    EXPECT_EQ(later.month, 1);
    EXPECT_EQ(later.day, 1);
    EXPECT_EQ(later.second, 0);
}

TEST(Clock, AStartTimeThatIsNoDateIsAnError) {
    const console::DateTime bad[] = {
        {0, 0, 0, 0, 0, 0, 0},       // nothing set
        {2026, 13, 1, 9, 0, 0, 0},   // no 13th month
        {2026, 2, 29, 9, 0, 0, 0},   // not a leap year
        {2026, 1, 1, 24, 0, 0, 0},   // no hour 24
    };
    for (const console::DateTime& start : bad) {
        console::RunConfig c = harness::test_config();
        c.start_time = start;
        int r_tick = 0, r_time = 0;
        console::DateTime t{7, 7, 7, 7, 7, 7, 7};
        harness::run_console(c, [&] {
            uint64_t tick = 0;
            r_tick = console::GetCurrentTick(&tick);
            r_time = console::GetCurrentClockLocalTime(&t);
        });
        EXPECT_LT(r_tick, 0) << start.year << "-" << start.month << "-" << start.day << " " << start.hour;
        EXPECT_LT(r_time, 0) << start.year << "-" << start.month << "-" << start.day << " " << start.hour;
        EXPECT_NE(t.year, 1) << "never a date in year 1";
    }
}

}  // namespace
