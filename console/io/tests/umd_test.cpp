// The disc drive: its state word through activation, eject and insert, what a
// disc taken out does to disc0: I/O, and the waits for a drive state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/errors.h"
#include "console/io/io.h"
#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/io/io_testhooks.h"
#include "console/io/umd.h"
#include "testing/harness/run_console.h"

namespace {

namespace io = console::io;
namespace umd = console::umd;
namespace hooks = console::test;

const char* kFile = "disc0:/PSP_GAME/USRDIR/A.BIN";

console::RunConfig config_with_file(size_t size) {
    console::RunConfig c = harness::test_config();
    std::vector<uint8_t> data(size);
    // Bytes wrap at 256: the first two are 5 and 18, and byte 20 is 265 - 256 = 9. The tests below
    // look at byte 1, where 18 cannot be mistaken for a zeroed buffer.
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i * 13 + 5);
    harness::write_file(c.disc_dir + "/A.BIN", data.data(), data.size());
    // The same bytes on host0: let a test show that only the disc is affected.
    harness::write_file(c.host_dir + "/H.BIN", data.data(), data.size());
    return c;
}

// One action on the drive and what must hold after it. Steps share one run and build on each
// other, so moving or adding one changes the states expected further down.
struct DriveStep {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    int (*act)();
    int result;
    int state_after;
    int medium_after;
};

TEST(Drive, StateWordFollowsActivationEjectAndInsert) {
    // Eject takes away 0x20 and 0x02 but leaves 0x10, so 0x32 becomes 0x10. Insert brings 0x20
    // back only if the drive had it: the first insert gives 0x22, the last one, after a
    // deactivation, 0x12. Refused calls leave the word as it was.
    const DriveStep steps[] = {
        {"start", [] { return 0; }, 0, 0x20, 1},
        {"eject", [] { hooks::eject(); return 0; }, 0, 0x00, 0},
        {"insert", [] { hooks::insert(); return 0; }, 0, 0x22, 1},
        {"deactivate", [] { return umd::Deactivate(2, "disc0:"); }, 0, 0x12, 1},
        {"activate", [] { return umd::Activate(1, "disc0:"); }, 0, 0x32, 1},
        {"activate wrong mode", [] { return umd::Activate(2, "disc0:"); }, console::kErrorInvalidArgument, 0x32, 1},
        {"activate wrong device", [] { return umd::Activate(1, "ms0:"); }, console::kErrorInvalidArgument, 0x32, 1},
        {"eject", [] { hooks::eject(); return 0; }, 0, 0x10, 0},
        {"activate without disc", [] { return umd::Activate(1, "disc0:"); }, console::kErrorUmdNotReady, 0x10, 0},
        {"insert", [] { hooks::insert(); return 0; }, 0, 0x32, 1},
        {"deactivate", [] { return umd::Deactivate(2, "disc0:"); }, 0, 0x12, 1},
        {"eject", [] { hooks::eject(); return 0; }, 0, 0x10, 0},
        {"insert", [] { hooks::insert(); return 0; }, 0, 0x12, 1},
    };
    harness::run_console([&] {
        console::test::keep_logs(true);
        for (const DriveStep& s : steps) {
            SCOPED_TRACE(s.what);
            EXPECT_EQ(s.act(), s.result);
            EXPECT_EQ(umd::GetDriveStat(), s.state_after);
            EXPECT_EQ(umd::CheckMedium(), s.medium_after);
        }
        // Refused calls are logged as well, with the mode and device they were given. Eject and
        // insert come from the tests and are not drive calls.
        EXPECT_EQ(hooks::drive_calls(),
                  (std::vector<std::string>{"deactivate 2 disc0:", "activate 1 disc0:", "activate 2 disc0:",
                                            "activate 1 ms0:", "activate 1 disc0:", "deactivate 2 disc0:"}));
    });
}

TEST(Drive, DiscTakenOutFailsDiscIoUntilTheFileIsOpenedAgain) {
    harness::run_console(config_with_file(256), [] {
        const int fd = io::Open(kFile, io::kReadOnly);
        const int host_fd = io::Open("host0:H.BIN", io::kReadOnly);
        uint8_t pending[16] = {};
        // Started before the eject and polled after it, so the disc leaves while the read is under
        // way.
        ASSERT_EQ(io::ReadAsync(fd, pending, 16), 0);
        hooks::eject();
        uint8_t b[16];
        int64_t result = 0;
        io::Stat st{};
        EXPECT_EQ(io::PollAsync(fd, &result), console::kErrorMediumRemoved);  // the read in flight
        // The file has 18 here, so 0 shows that nothing was copied.
        EXPECT_EQ(pending[1], 0);
        EXPECT_EQ(io::Read(fd, b, 16), console::kErrorMediumRemoved);
        EXPECT_EQ(io::Lseek(fd, 0, io::kSeekSet), console::kErrorMediumRemoved);
        EXPECT_EQ(io::ReadAsync(fd, b, 16), console::kErrorMediumRemoved);
        EXPECT_EQ(io::Open(kFile, io::kReadOnly), console::kErrorMediumRemoved);
        EXPECT_EQ(io::Getstat(kFile, &st), console::kErrorMediumRemoved);
        EXPECT_EQ(io::Read(host_fd, b, 16), 16);  // other devices go on
        hooks::insert();
        // Putting the disc back does not revive the descriptor, but it can still be closed.
        EXPECT_EQ(io::Read(fd, b, 16), console::kErrorMediumRemoved);  // opened on the disc that left
        EXPECT_EQ(io::Close(fd), 0);
        const int again = io::Open(kFile, io::kReadOnly);
        ASSERT_GT(again, 0);
        EXPECT_EQ(io::Read(again, b, 16), 16);
        EXPECT_EQ(b[1], 18);
    });
}

// The reads are made in order on one descriptor, and results holds what each must return, at the
// same index.
struct BudgetCase {
    uint64_t budget;
    std::vector<uint32_t> reads;
    std::vector<int> results;
};

TEST(Drive, DiscLeavesAfterTheGivenNumberOfBytes) {
    // Bytes delivered are counted, not bytes asked for. In the third row the read of 100 yields
    // only the last 50 bytes of the file, which brings the total to exactly 200 and sends the disc
    // out. In the second, 60 + 50 would pass 100, so that read fails whole.
    const BudgetCase cases[] = {
        {100, {60, 40, 1}, {60, 40, console::kErrorMediumRemoved}},           // ends on the point
        {100, {60, 50, 1}, {60, console::kErrorMediumRemoved, console::kErrorMediumRemoved}},
        {200, {150, 100, 1}, {150, 50, console::kErrorMediumRemoved}},        // the file ends at 200
        {300, {150, 100, 10, 0}, {150, 50, 0, 0}},                            // never reached
    };
    for (const BudgetCase& bc : cases) {
        SCOPED_TRACE(bc.budget);
        harness::run_console(config_with_file(200), [&] {
            const int fd = io::Open(kFile, io::kReadOnly);
            const int host_fd = io::Open("host0:H.BIN", io::kReadOnly);
            hooks::eject_after_bytes(bc.budget);
            uint8_t b[200];
            EXPECT_EQ(io::Read(host_fd, b, 200), 200);  // only disc bytes count
            std::vector<int> results;
            for (uint32_t n : bc.reads) results.push_back(io::Read(fd, b, n));
            EXPECT_EQ(results, bc.results);
        });
    }
}

// A global because the thread entry is a plain function. The value 1 stands for "the wait has not
// returned yet".
int g_wait_result = 1;

int drive_waiter(uint32_t, void*) {
    g_wait_result = umd::WaitDriveStat(umd::kReady);
    return 0;
}

TEST(Drive, WaitsRunOnTheConsoleClockAndCanBeCancelled) {
    harness::run_console([] {
        hooks::eject();
        const uint64_t start = console::now_us();
        // The insert is due on the console clock while this thread is inside the wait below, which
        // could not end otherwise.
        hooks::at_time(start + 250000, [] { hooks::insert(); });
        EXPECT_EQ(umd::WaitDriveStat(umd::kReady), 0);
        EXPECT_GE(console::now_us(), start + 250000);
        EXPECT_EQ(umd::WaitDriveStat(umd::kReady), 0);  // already there: at once

        hooks::eject();
        EXPECT_EQ(umd::WaitDriveStatWithTimer(umd::kReady, 5000), console::kErrorWaitTimeout);
        g_wait_result = 1;
        const int id = console::CreateThread("waiter", drive_waiter, 40, 0x1000);
        console::StartThread(id);
        // A cancel reaches only waits that have already begun, so the waiter must get there before
        // the cancel is sent.
        console::DelayThread(20000);  // the waiter is now inside its wait
        EXPECT_EQ(g_wait_result, 1);
        EXPECT_EQ(umd::CancelWaitDriveStat(), 0);
        // The waiter notices the cancel when it next wakes, so its result is read only after its
        // thread has ended.
        console::WaitThreadEnd(id);
        EXPECT_EQ(g_wait_result, umd::kErrorWaitCancelled);
    });
}

}  // namespace
