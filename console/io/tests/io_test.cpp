// The file service: devices and path matching, reads and seeks, descriptors,
// asynchronous reads, injected read errors and the missing-file stop.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/errors.h"
#include "console/io/io.h"
#include "console/io/io_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "testing/harness/run_console.h"

namespace {

namespace io = console::io;

// Bytes that differ from one offset to the next without a short period, so
// data read from the wrong place shows.
std::vector<uint8_t> pattern(size_t n, uint32_t seed = 1) {
    // The shift and cast keep bits 24 to 31 of the product: with seed 1 the first bytes are 158,
    // 60 and 218. They are not zero, so a test that starts with a zeroed buffer can tell whether
    // data has landed.
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(((i + seed) * 2654435761u) >> 24);
    return v;
}

// The run's disc_dir stands for this folder: a file written to disc_dir + "/A.BIN" is opened as
// usrdir("A.BIN").
std::string usrdir(const std::string& name) { return "disc0:/PSP_GAME/USRDIR/" + name; }

int host_descriptor_count() {
    int n = 0;
    // The iterator holds a descriptor on the folder while it walks, and that one is counted too.
    // It is the same in each call, so compare two counts rather than reading one as exact.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// One attempt to open a path. The content is looked at only when expect is 0, so the error rows
// leave it null.
struct PathCase {
    const char* path;
    int flags;
    int expect;           // 0 = opens and reads the file below, else the error
    const char* content;  // the file it must read
};

TEST(Files, PathsMatchTheirDeviceFoldersAndNeverLeaveThem) {
    console::RunConfig c = harness::test_config();
    const auto put = [](const std::string& path, const std::string& text) {
        harness::write_file(path, text.data(), text.size());
    };
    put(c.disc_dir + "/DATA.DPC", "pack");
    // One row asks for this file as PELLAM/PSX_DATA/se.dat, with a doubled slash and a "." part
    // before it, and must still reach it.
    put(c.disc_dir + "/Pellam/Psx_Data/SE.DAT", "bank");
    // Case counts on host0:, unlike disc0: and ms0:. "dev/Mixed.bin" opens with or without a
    // leading slash, but "dev/mixed.bin" is not found.
    put(c.host_dir + "/dev/Mixed.bin", "host");
    put(c.memstick_dir + "/PSP/SAVEDATA/GAME0U000/SAVE.DAT", "save");
    const std::string outside = harness::temp_dir("outside");
    put(outside + "/secret", "outside");
    // The link's target exists and holds a file, so "not found" for OUT/secret comes from the rule
    // against leaving the folder and not from an absent file.
    std::filesystem::create_directory_symlink(outside, c.disc_dir + "/OUT");

    // A ".." is refused even where the path would end up back inside, as in
    // USRDIR/../USRDIR/DATA.DPC. The last two rows name files that exist, so their error comes
    // from the write flags alone.
    const PathCase cases[] = {
        {"disc0:/PSP_GAME/USRDIR/DATA.DPC", io::kReadOnly, 0, "pack"},
        {"disc0:/psp_game/usrdir/data.dpc", io::kReadOnly, 0, "pack"},
        {"disc0:PSP_GAME/USRDIR//./PELLAM/PSX_DATA/se.dat", io::kReadOnly, 0, "bank"},
        {"disc0:/PSP_GAME/USRDIR/DATA.DPC", 0xF0001, 0, "pack"},
        {"host0:dev/Mixed.bin", io::kReadOnly, 0, "host"},
        {"host0:/dev/Mixed.bin", io::kReadOnly, 0, "host"},
        {"ms0:/psp/savedata/game0u000/save.dat", io::kReadOnly, 0, "save"},
        {"host0:dev/mixed.bin", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"disc0:/PSP_GAME/USRDIR/PELLAM/../DATA.DPC", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"disc0:/PSP_GAME/USRDIR/../USRDIR/DATA.DPC", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"host0:../host/dev/Mixed.bin", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"disc0:/PSP_GAME/USRDIR/OUT/secret", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"disc0:/PSP_GAME/SYSDIR/DATA.DPC", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"disc0:/DATA.DPC", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"disc0:/PSP_GAME/USRDIR/PELLAM", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"fatms0:/DATA.DPC", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"nodev0:/DATA.DPC", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"/etc/passwd", io::kReadOnly, console::kErrorFileNotFound, nullptr},
        {"disc0:/PSP_GAME/USRDIR/DATA.DPC", io::kReadWrite, console::kErrorNotSupported, nullptr},
        {"host0:dev/Mixed.bin", io::kWriteOnly, console::kErrorNotSupported, nullptr},
    };
    harness::run_console(c, [&] {
        for (const PathCase& pc : cases) {
            SCOPED_TRACE(pc.path);
            const int fd = io::Open(pc.path, pc.flags);
            // A refused Open returns the error in place of a descriptor, so there is nothing to
            // read or close for this row.
            if (pc.expect != 0) {
                EXPECT_EQ(fd, pc.expect);
                continue;
            }
            // A fatal assertion returns from the lambda, so a failure here also skips the rows
            // that follow.
            ASSERT_GT(fd, 0);
            // The zeroed buffer ends the text with a null byte, which the string comparison below
            // needs because Read delivers only the file's own bytes.
            char buffer[16] = {};
            // The call asks for 16 bytes and gets the length of the file, 4 in these rows.
            EXPECT_EQ(io::Read(fd, buffer, sizeof buffer), static_cast<int>(std::strlen(pc.content)));
            EXPECT_STREQ(buffer, pc.content);
            io::Stat st{};
            EXPECT_EQ(io::Getstat(pc.path, &st), 0);
            EXPECT_EQ(st.size, static_cast<int64_t>(std::strlen(pc.content)));
            EXPECT_EQ(st.mode & io::kModeFile, io::kModeFile);
            EXPECT_EQ(io::Close(fd), 0);
        }
        io::Stat st{};
        // Getstat accepts a directory, while Open refuses one, as the PELLAM row above shows.
        EXPECT_EQ(io::Getstat("ms0:/PSP/SAVEDATA/GAME0U000", &st), 0);
        EXPECT_EQ(st.mode & io::kModeDirectory, io::kModeDirectory);
        EXPECT_EQ(io::Getstat("ms0:/PSP/SAVEDATA/GAME0U001/SAVE.DAT", &st), console::kErrorFileNotFound);
        EXPECT_EQ(io::Getstat("disc0:/PSP_GAME/USRDIR/OUT/secret", &st), console::kErrorFileNotFound);
    });
}

TEST(Files, ReadsAndSeeksFollowThePosition) {
    console::RunConfig c = harness::test_config();
    const std::vector<uint8_t> data = pattern(1000);
    harness::write_file(c.disc_dir + "/F.BIN", data.data(), data.size());
    harness::run_console(c, [&] {
        const int fd = io::Open(usrdir("F.BIN").c_str(), io::kReadOnly);
        ASSERT_GT(fd, 0);
        uint8_t b[200];
        EXPECT_EQ(io::Lseek(fd, 0, io::kSeekEnd), 1000);
        // Offsets from the end are added to the size: 1000 - 10 = 990, which leaves 10 bytes for
        // the next read to find.
        EXPECT_EQ(io::Lseek(fd, -10, io::kSeekEnd), 990);
        EXPECT_EQ(io::Read(fd, b, 100), 10);  // short at the end of the file
        EXPECT_EQ(0, std::memcmp(b, &data[990], 10));
        // At the end of the file a read gives 0, not an error.
        EXPECT_EQ(io::Read(fd, b, 100), 0);
        EXPECT_EQ(io::Lseek(fd, 5, io::kSeekSet), 5);
        EXPECT_EQ(io::Lseek(fd, 5, io::kSeekCur), 10);
        EXPECT_EQ(io::Read(fd, b, 4), 4);
        EXPECT_EQ(0, std::memcmp(b, &data[10], 4));
        // The position is 14 here (10 plus the 4 bytes read), so this would land on -6. A position
        // before the start is refused.
        EXPECT_EQ(io::Lseek(fd, -20, io::kSeekCur), console::kErrorInvalidArgument);
        EXPECT_EQ(io::Lseek(fd, 0, 3), console::kErrorInvalidArgument);
        EXPECT_EQ(io::Lseek(fd, 0, io::kSeekCur), 14);  // refused seeks leave it
        // An offset past 32 bits must come back whole. Seeking beyond the end is allowed, and the
        // read there returns 0.
        EXPECT_EQ(io::Lseek(fd, int64_t{1} << 33, io::kSeekSet), int64_t{1} << 33);
        EXPECT_EQ(io::Read(fd, b, 4), 0);
        EXPECT_EQ(io::Close(fd), 0);
        // The first Close freed the descriptor, so a second one, like the read and seek after it,
        // is told that it is not open.
        EXPECT_EQ(io::Close(fd), console::kErrorBadFileDescriptor);
        EXPECT_EQ(io::Read(fd, b, 4), console::kErrorBadFileDescriptor);
        EXPECT_EQ(io::Lseek(fd, 0, io::kSeekSet), console::kErrorBadFileDescriptor);
        EXPECT_EQ(io::Read(-1, b, 4), console::kErrorBadFileDescriptor);
    });
}

TEST(Files, DescriptorsAreLimitedAndAllClosedWhenTheRunEnds) {
    console::RunConfig c = harness::test_config();
    harness::write_file(c.disc_dir + "/A.BIN", "a", 1);
    harness::run_console(c, [] {});  // whatever a first run sets up once stays out of the count
    const int host_before = host_descriptor_count();
    // Declared outside the run because the next run tries one of these descriptors again.
    std::vector<int> fds;
    harness::run_console(c, [&] {
        // The loop leaves only when Open refuses. Nothing is closed on the way, so the table is
        // full by then.
        for (;;) {
            const int fd = io::Open(usrdir("A.BIN").c_str(), io::kReadOnly);
            if (fd < 0) {
                EXPECT_EQ(fd, console::kErrorTooManyFiles);
                break;
            }
            fds.push_back(fd);
        }
        // A lower bound only: the test does not fix the size of the table.
        EXPECT_GE(fds.size(), 16u);
        EXPECT_EQ(console::test::open_descriptor_count(), static_cast<int>(fds.size()));
        EXPECT_EQ(io::Close(fds.back()), 0);
        EXPECT_GT(io::Open(usrdir("A.BIN").c_str(), io::kReadOnly), 0);  // the freed place is used again
    });
    // The run ended with its descriptors still open, so this holds only if the end of the run
    // closes the host files behind them.
    EXPECT_EQ(host_descriptor_count(), host_before);
    harness::run_console(c, [&] {
        EXPECT_EQ(console::test::open_descriptor_count(), 0);
        char b;
        // A number handed out by the earlier run means nothing in this one until Open gives it out
        // again.
        EXPECT_EQ(io::Read(fds.front(), &b, 1), console::kErrorBadFileDescriptor);
    });
}

TEST(Files, AsynchronousReadLandsWhenItCompletes) {
    console::RunConfig c = harness::test_config();
    const std::vector<uint8_t> data = pattern(300);
    harness::write_file(c.disc_dir + "/A.BIN", data.data(), data.size());
    for (int polls : {0, 1, 3}) {
        SCOPED_TRACE(polls);
        harness::run_console(c, [&] {
            // Set inside the run, since the start of a run resets the hooks.
            console::test::async_polls(polls);
            const int fd = io::Open(usrdir("A.BIN").c_str(), io::kReadOnly);
            std::vector<uint8_t> b(100, 0);
            int64_t result = -99;
            // Polling with no read under way is an error of its own, different from the 1 that
            // means "not done yet".
            EXPECT_EQ(io::PollAsync(fd, &result), console::kErrorNoAsync);
            ASSERT_EQ(io::ReadAsync(fd, b.data(), 100), 0);
            // A descriptor carries one asynchronous read at a time. The transfer happens at
            // completion, from the file's position, so a Read or Lseek in between would change
            // what it delivers; these are refused.
            EXPECT_EQ(io::ReadAsync(fd, b.data(), 100), console::kErrorAsyncBusy);
            EXPECT_EQ(io::Read(fd, b.data(), 100), console::kErrorAsyncBusy);
            EXPECT_EQ(io::Lseek(fd, 0, io::kSeekSet), console::kErrorAsyncBusy);
            // With polls at 3, three polls answer 1 and the fourth completes the read. With 0 this
            // loop does not run and the first poll below completes it.
            for (int i = 0; i < polls; ++i) EXPECT_EQ(io::PollAsync(fd, &result), 1);
            EXPECT_EQ(b, std::vector<uint8_t>(100, 0));  // nothing has landed yet
            EXPECT_EQ(io::PollAsync(fd, &result), 0);
            EXPECT_EQ(result, 100);
            EXPECT_EQ(0, std::memcmp(b.data(), data.data(), 100));
            // A completion is reported once. After that the descriptor has no read under way and
            // can start another.
            EXPECT_EQ(io::PollAsync(fd, &result), console::kErrorNoAsync);
            // WaitAsync completes at once, whatever the polls.
            ASSERT_EQ(io::ReadAsync(fd, b.data(), 100), 0);
            EXPECT_EQ(io::WaitAsync(fd, &result), 0);
            EXPECT_EQ(result, 100);
            // The second read goes on from where the first ended, at byte 100.
            EXPECT_EQ(0, std::memcmp(b.data(), &data[100], 100));
            // A read dropped by Close never lands.
            std::vector<uint8_t> dropped(100, 0);
            ASSERT_EQ(io::ReadAsync(fd, dropped.data(), 100), 0);
            EXPECT_EQ(io::Close(fd), 0);
            EXPECT_EQ(io::WaitAsync(fd, &result), console::kErrorBadFileDescriptor);
            // The buffer must still be zero after Close, so a caller may let go of it once the
            // descriptor is closed.
            EXPECT_EQ(dropped, std::vector<uint8_t>(100, 0));
        });
    }
}

TEST(Files, InjectedReadErrorHitsTheAskedCallOnly) {
    console::RunConfig c = harness::test_config();
    const std::vector<uint8_t> data = pattern(64);
    harness::write_file(c.disc_dir + "/A.BIN", data.data(), data.size());
    harness::run_console(c, [&] {
        console::test::keep_logs(true);
        const int fd = io::Open(usrdir("A.BIN").c_str(), io::kReadOnly);
        uint8_t b[64];
        int64_t result = 0;
        // Calls are counted from here: the Read below is the first and the ReadAsync the second.
        console::test::read_error_on_call(2);
        EXPECT_EQ(io::Read(fd, b, 8), 8);
        ASSERT_EQ(io::ReadAsync(fd, b, 8), 0);  // call 2: fails when it completes
        EXPECT_EQ(io::PollAsync(fd, &result), console::kErrorInjected);
        // The error arrives twice, as the return value of the poll and in result.
        EXPECT_EQ(result, console::kErrorInjected);
        EXPECT_EQ(io::Read(fd, b, 8), 8);  // the failed read did not move the position
        EXPECT_EQ(0, std::memcmp(b, &data[8], 8));
        // Arming the hook again starts a new count, so the very next call fails and the one after
        // it works.
        console::test::read_error_on_call(1);
        EXPECT_EQ(io::Read(fd, b, 8), console::kErrorInjected);
        EXPECT_EQ(io::Read(fd, b, 8), 8);
        EXPECT_EQ(0, std::memcmp(b, &data[16], 8));
        // Five calls were made but four lengths are logged: ReadAsync is not in the log, while the
        // Read that failed is. The lower-case path finds the same log.
        EXPECT_EQ(console::test::read_log("disc0:/psp_game/usrdir/a.bin"), (std::vector<uint32_t>{8, 8, 8, 8}));
    });
}

// The files opened, in order, while the logs are kept, by the disc's own
// spelling: failed opens are not in it, a file opened twice is in it twice.
TEST(Files, OpenLogKeepsTheOrderOfOpens) {
    console::RunConfig c = harness::test_config();
    const std::vector<uint8_t> data = pattern(8);
    harness::write_file(c.disc_dir + "/A.BIN", data.data(), data.size());
    harness::write_file(c.disc_dir + "/B.BIN", data.data(), data.size());
    harness::run_console(c, [&] {
        io::Close(io::Open(usrdir("A.BIN").c_str(), io::kReadOnly));  // before the logs: not kept
        console::test::keep_logs(true);
        // "a.bin" must be logged as A.BIN, the name on the disc, and MISSING.BIN must leave no
        // trace.
        for (const char* name : {"B.BIN", "MISSING.BIN", "a.bin", "B.BIN"}) {
            const int fd = io::Open(usrdir(name).c_str(), io::kReadOnly);
            // The missing file gives a negative error code, which must not be passed to Close as a
            // descriptor.
            if (fd >= 0) io::Close(fd);
        }
        EXPECT_EQ(console::test::open_log(),
                  (std::vector<std::string>{"disc0:/PSP_GAME/USRDIR/B.BIN", "disc0:/PSP_GAME/USRDIR/A.BIN",
                                            "disc0:/PSP_GAME/USRDIR/B.BIN"}));
    });
}

TEST(Files, DiscFileMissingTooOftenInARowStopsTheRun) {
    console::RunConfig c = harness::test_config();
    // The third failed open in a row of one disc file stops the run.
    c.missing_file_opens = 3;
    bool ran_past_stop = false;
    const std::string late = usrdir("LATE.BIN");
    const console::RunResult r = harness::run_console(c, [&] {
        // Ten rounds are well past the limit of 3, so a count kept for these devices would end the
        // run here.
        for (int i = 0; i < 10; ++i) {  // other devices never stop the run
            EXPECT_EQ(io::Open("host0:LATE.BIN", io::kReadOnly), console::kErrorFileNotFound);
            EXPECT_EQ(io::Open("ms0:/LATE.BIN", io::kReadOnly), console::kErrorFileNotFound);
        }
        EXPECT_EQ(io::Open(late.c_str(), io::kReadOnly), console::kErrorFileNotFound);
        EXPECT_EQ(io::Open(late.c_str(), io::kReadOnly), console::kErrorFileNotFound);
        // Counts are kept by path: this failure neither adds to the two of LATE.BIN nor clears
        // them.
        EXPECT_EQ(io::Open(usrdir("OTHER.BIN").c_str(), io::kReadOnly), console::kErrorFileNotFound);
        harness::write_file(c.disc_dir + "/LATE.BIN", "x", 1);
        const int fd = io::Open(late.c_str(), io::kReadOnly);  // a success starts the count again
        EXPECT_GT(fd, 0);
        io::Close(fd);
        std::filesystem::remove(c.disc_dir + "/LATE.BIN");
        EXPECT_EQ(io::Open(late.c_str(), io::kReadOnly), console::kErrorFileNotFound);
        // Another spelling of the same path adds to the same count, which is now 2.
        EXPECT_EQ(io::Open("disc0:/psp_game/usrdir/late.bin", io::kReadOnly), console::kErrorFileNotFound);
        // The third failure since the success. The run ends inside this call, so there is no
        // result to check and the next line is not reached.
        io::Open(late.c_str(), io::kReadOnly);
        ran_past_stop = true;
    });
    EXPECT_FALSE(ran_past_stop);
    EXPECT_EQ(r.end, console::RunEnd::MissingFile);
    EXPECT_EQ(r.exit_code, console::kExitMissingFile);
    // The message gives both the canonical console path and the host path that was tried.
    EXPECT_EQ(r.message, "missing data file: disc0:/PSP_GAME/USRDIR/LATE.BIN (looked for " + c.disc_dir + "/LATE.BIN)");
}

TEST(Files, FatmsDeviceControlRefusesUnknownCommands) {
    harness::run_console([] {
        uint32_t out = 0;
        // An unknown command, another device and a null device name all give the same error, so
        // the code alone does not tell a caller which it was.
        EXPECT_EQ(io::Devctl("fatms0:", 0x12345678, nullptr, 0, &out, 4), console::kErrorInvalidArgument);
        EXPECT_EQ(io::Devctl("disc0:", 1, nullptr, 0, &out, 4), console::kErrorInvalidArgument);
        EXPECT_EQ(io::Devctl(nullptr, 1, nullptr, 0, &out, 4), console::kErrorInvalidArgument);
    });
}

}  // namespace
