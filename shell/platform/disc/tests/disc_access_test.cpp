// Disc access: drive activation, the FileLoader and the asynchronous reader,
// above all how they ride out a disc taken out in the middle of a read.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/errors.h"
#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "console/io/io_testhooks.h"
#include "console/io/umd.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace {

namespace hooks = console::test;

const char* kBig = "disc0:/PSP_GAME/USRDIR/BIG.BIN";

// The bytes depend only on their index, so a test can rebuild what it wrote and compare any
// stretch of it. Neighbouring bytes always differ (the first two are 0x9E and 0x3C), which makes a
// read that is one byte off show up.
std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(((i + 1) * 2654435761u) >> 24);
    return v;
}

// The tests open a file written here as disc0:/PSP_GAME/USRDIR/ followed by its name. The config
// is returned so that a test can add more files before the run starts.
console::RunConfig disc_with(const std::string& name, size_t size) {
    console::RunConfig c = harness::test_config();
    const std::vector<uint8_t> data = pattern(size);
    harness::write_file(c.disc_dir + "/" + name, data.data(), data.size());
    return c;
}

// A console run whose body starts from the program-start state of disc access,
// with the console's logs kept (the reads and drive calls are checked).
console::RunResult run_shell(const console::RunConfig& config, const std::function<void()>& body) {
    // The reset has to happen inside the run, ahead of the body. Bodies that open files call
    // umd_io_sema_create themselves.
    return harness::run_console(config, [&] {
        console::test::keep_logs(true);
        disc_access_reset();
        body();
    });
}
console::RunResult run_shell(const std::function<void()>& body) { return run_shell(harness::test_config(), body); }

// Puts the disc back 50 ms of console time from now, if it is out by then
// (reads take no console time, so a disc that leaves during a read now is out).
void insert_after_eject() {
    // Call this before the operation that will block, because the caller is then stuck until the
    // disc is back. The medium is tested when the callback fires, not now, so the disc may still
    // be in when this is called.
    hooks::at_time(console::now_us() + 50000, [] {
        if (console::umd::CheckMedium() == 0) hooks::insert();
    });
}

// One way to disturb a 500000-byte read, with the read requests it should cause. An eject after
// 300000 bytes falls into the second chunk (204800 to 409600), so that chunk is requested twice.
// Read calls are counted from 1.
struct Disturbance {
    const char* what;
    uint64_t eject_after;  // 0 = no eject
    int read_error_call;   // 0 = none
    // Failed requests are listed too, so the sum exceeds 500000 when a chunk had to be repeated.
    std::vector<uint32_t> chunks;
};

TEST(AsyncReader, ReadsInChunksAndRidesOutDisturbances) {
    const Disturbance cases[] = {
        {"undisturbed", 0, 0, {204800, 204800, 90400}},
        {"eject after the first chunk", 204800, 0, {204800, 204800, 204800, 90400}},
        {"eject inside the second chunk", 300000, 0, {204800, 204800, 204800, 90400}},
        {"eject inside the last chunk", 450000, 0, {204800, 204800, 90400, 90400}},
        {"read error on the second chunk", 0, 2, {204800, 204800, 204800, 90400}},
    };
    const std::vector<uint8_t> data = pattern(600000);
    for (const Disturbance& d : cases) {
        SCOPED_TRACE(d.what);
        run_shell(disc_with("BIG.BIN", 600000), [&] {
            ASSERT_EQ(umd_io_sema_create(), 0);
            const int slot = async_file_open(kBig);
            ASSERT_EQ(slot, 0);
            // Starting at 1000 instead of 0 makes a recovery visible that reopens the file but
            // does not seek back to where the read was.
            ASSERT_EQ(async_file_seek(slot, 1000, 0), 1000);
            if (d.eject_after != 0) {
                hooks::eject_after_bytes(d.eject_after);
                insert_after_eject();
            }
            if (d.read_error_call != 0) hooks::read_error_on_call(d.read_error_call);
            std::vector<uint8_t> out(500000, 0);
            EXPECT_EQ(async_file_read(slot, out.data(), 500000), 500000);
            EXPECT_TRUE(std::equal(out.begin(), out.end(), data.begin() + 1000));
            EXPECT_EQ(hooks::read_log(kBig), d.chunks);
            // A relative seek by 0 reports the position. It is 1000 + 500000, so a repeated chunk
            // has not been counted twice.
            EXPECT_EQ(async_file_seek(slot, 0, 1), 501000);
        });
    }
}

TEST(AsyncReader, ShortFileGivesTheBytesItHas) {
    run_shell(disc_with("BIG.BIN", 300000), [] {
        umd_io_sema_create();
        const int slot = async_file_open(kBig);
        std::vector<uint8_t> out(500000);
        // The end of the file must not be taken for a lost disc: the read comes back with 300000
        // bytes instead of retrying, and the next one gives 0.
        EXPECT_EQ(async_file_read(slot, out.data(), 500000), 300000);
        EXPECT_EQ(async_file_read(slot, out.data(), 10), 0);
    });
}

TEST(AsyncReader, OpenTakesOnlyDiscAndHostPathsAndFreesSlotsOfMissingFiles) {
    console::RunConfig c = disc_with("A.BIN", 10);
    harness::write_file(c.host_dir + "/H.BIN", "h", 1);
    harness::write_file(c.memstick_dir + "/M.BIN", "m", 1);
    run_shell(c, [] {
        umd_io_sema_create();
        const std::string long_path = "disc0:/PSP_GAME/USRDIR/" + std::string(236, 'X');  // 259 bytes
        EXPECT_EQ(async_file_open("ms0:/M.BIN"), -1);
        // The device prefix is compared with its case, so DISC0: is refused although the file
        // exists.
        EXPECT_EQ(async_file_open("DISC0:/PSP_GAME/USRDIR/A.BIN"), -1);
        EXPECT_EQ(async_file_open((long_path + "/Y").c_str()), -1);  // 261 bytes: does not fit
        EXPECT_EQ(async_file_open(long_path.c_str()), console::kErrorFileNotFound);  // fits, missing
        EXPECT_EQ(async_file_open("disc0:/PSP_GAME/USRDIR/NONE.BIN"), console::kErrorFileNotFound);
        EXPECT_EQ(async_file_open("host0:H.BIN"), 0);  // the refused opens left every slot free
        for (int i = 1; i < kAsyncFileSlots; ++i) EXPECT_EQ(async_file_open("disc0:/PSP_GAME/USRDIR/A.BIN"), i);
        EXPECT_EQ(async_file_open("disc0:/PSP_GAME/USRDIR/A.BIN"), -1);  // the ninth
        EXPECT_EQ(async_file_close(3), 0);
        // Slot 3 is the only free one at this point, so the open must find it again.
        EXPECT_EQ(async_file_open("disc0:/PSP_GAME/USRDIR/A.BIN"), 3);
        // One descriptor per slot also shows that the failed opens above left none behind.
        EXPECT_EQ(hooks::open_descriptor_count(), kAsyncFileSlots);
        async_reader_shutdown();
        EXPECT_EQ(hooks::open_descriptor_count(), 0);
    });
}

// The open step is a lambda without captures, so it counts in a global, which the test sets to 0
// before use.
int g_open_steps = 0;

TEST(AsyncReader, EveryOpenRunsTheOpenStepFirst) {
    console::RunConfig c = disc_with("A.BIN", 10);
    run_shell(c, [] {
        umd_io_sema_create();
        g_open_steps = 0;
        async_file_set_open_step([] { ++g_open_steps; });
        const int slot = async_file_open("disc0:/PSP_GAME/USRDIR/A.BIN");
        EXPECT_GE(slot, 0);
        EXPECT_EQ(async_file_open("disc0:/PSP_GAME/USRDIR/NONE.BIN"), console::kErrorFileNotFound);
        EXPECT_EQ(async_file_open("ms0:/M.BIN"), -1);
        // One successful open, one missing file and one refused path make 3.
        EXPECT_EQ(g_open_steps, 3) << "refused opens run it too";
        // Reads, reopens and closes run no step; without a step an open runs none.
        uint8_t b[4];
        EXPECT_EQ(async_file_read(slot, b, 4), 4);
        EXPECT_GE(async_file_reopen(slot), 0);
        EXPECT_EQ(async_file_close(slot), 0);
        async_file_set_open_step(nullptr);
        EXPECT_GE(async_file_open("disc0:/PSP_GAME/USRDIR/A.BIN"), 0);
        EXPECT_EQ(g_open_steps, 3);
    });
}

TEST(AsyncReader, AsynchronousReadIsPolledOrWaitedFor) {
    const std::vector<uint8_t> data = pattern(4000);
    run_shell(disc_with("A.BIN", 4000), [&] {
        umd_io_sema_create();
        // A started read now answers two polls with 1 (still running) and delivers its result on
        // the third.
        hooks::async_polls(2);
        const int slot = async_file_open("disc0:/PSP_GAME/USRDIR/A.BIN");
        std::vector<uint8_t> out(1000, 0);
        int64_t result = 0;
        ASSERT_EQ(async_file_read_async(slot, out.data(), 1000), 0);
        EXPECT_EQ(async_file_poll(slot, &result), 1);
        EXPECT_EQ(async_file_poll(slot, &result), 1);
        EXPECT_EQ(async_file_poll(slot, &result), 0);
        EXPECT_EQ(result, 1000);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), data.begin()));
        EXPECT_EQ(async_file_seek(slot, 0, 1), 1000);  // the result moved the position

        // There is no seek in between, so this read continues at 1000 and the one after the eject
        // at 2000.
        ASSERT_EQ(async_file_read_async(slot, out.data(), 1000), 0);
        EXPECT_EQ(async_file_wait(slot, &result), 0);
        EXPECT_EQ(result, 1000);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), data.begin() + 1000));

        // A medium taken out under a running read: the start after it reopens
        // the file at the position reached.
        hooks::eject();
        insert_after_eject();
        ASSERT_EQ(async_file_read_async(slot, out.data(), 1000), 0);
        EXPECT_EQ(async_file_wait(slot, &result), 0);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), data.begin() + 2000));

        // Slots that are not open answer at once instead of "still running".
        async_file_close(slot);
        // A closed slot inside the range, one below it and the first one beyond it.
        for (int s : {slot, -1, kAsyncFileSlots}) {
            SCOPED_TRACE(s);
            EXPECT_LT(async_file_poll(s, &result), 0);
            EXPECT_LT(async_file_wait(s, &result), 0);
            // A read tells the cases apart: 0 for a closed slot, -1 for a number outside the
            // range.
            EXPECT_EQ(async_file_read(s, out.data(), 10), s == slot ? 0 : -1);
            EXPECT_EQ(async_file_seek(s, 0, 0), -1);
        }
    });
}

TEST(AsyncReader, MalformedSeekIsRefusedWithoutRetrying) {
    run_shell(disc_with("A.BIN", 100), [] {
        umd_io_sema_create();
        const int slot = async_file_open("disc0:/PSP_GAME/USRDIR/A.BIN");
        EXPECT_EQ(async_file_seek(slot, 40, 0), 40);
        // 40 - 41 would lie one byte before the start of the file.
        EXPECT_LT(async_file_seek(slot, -41, 1), 0);
        // The origin 7 is none of 0 (start), 1 (current) and 2 (end).
        EXPECT_LT(async_file_seek(slot, 0, 7), 0);
        // Both refusals left the position at 40. The next seek counts from the end: 100 - 10 = 90.
        EXPECT_EQ(async_file_seek(slot, 0, 1), 40);
        EXPECT_EQ(async_file_seek(slot, -10, 2), 90);
    });
}

// The name is a plain pointer so that a null one can be a case, which means the long strings must
// outlive the table. An empty expect stands for a refused name.
struct PathCase {
    const char* name;
    int prefix;
    std::string expect;
};

TEST(FileLoader, MakePathUpperCasesAndBoundsNames) {
    const std::string fits_with_prefix(232, 'a');   // 23 + 232 = 255 bytes and the NUL
    const std::string too_long_with_prefix(233, 'a');
    const std::string fits_without(255, 'b');
    const std::string too_long_without(256, 'b');
    const PathCase cases[] = {
        {"data\\loading.aim", 1, "disc0:/PSP_GAME/USRDIR/DATA/LOADING.AIM"},
        {"data\\loading.aim", 0, "DATA/LOADING.AIM"},
        {"Pellam/psx_data/Se.dat", 1, "disc0:/PSP_GAME/USRDIR/PELLAM/PSX_DATA/SE.DAT"},
        {"\xe9t\xe9~_1.x", 0, "\xe9T\xe9~_1.X"},
        {"", 1, "disc0:/PSP_GAME/USRDIR/"},
        {fits_with_prefix.c_str(), 1, "disc0:/PSP_GAME/USRDIR/" + std::string(232, 'A')},
        {too_long_with_prefix.c_str(), 1, ""},
        {fits_without.c_str(), 0, std::string(255, 'B')},
        {too_long_without.c_str(), 0, ""},
        {nullptr, 1, ""},
    };
    for (const PathCase& pc : cases) {
        // Traces the expected path, not the name, because the name may be null.
        SCOPED_TRACE(pc.expect);
        // A std::string cannot be built from a null pointer, so a refusal has to return an empty
        // string.
        EXPECT_EQ(std::string(file_loader_make_path(pc.name, pc.prefix)), pc.expect);
    }
}

TEST(FileLoader, HandlesReadSeekAndRefuse) {
    const std::vector<uint8_t> data = pattern(5000);
    run_shell(disc_with("DATA.DPC", 5000), [&] {
        umd_io_sema_create();
        uint8_t b[100];
        for (int h : {0, 2, 3, -1}) {  // closed or outside 0-2
            SCOPED_TRACE(h);
            EXPECT_EQ(file_loader_seek(h, 0), -1);
            EXPECT_EQ(file_loader_read(h, b, 10), 0);
            EXPECT_EQ(file_loader_file_size(h), 0);
        }
        // 23 bytes of prefix and 240 of name make 263, more than the 255 that fit.
        EXPECT_EQ(file_loader_open(std::string(240, 'Z').c_str()), -1);  // the path would not fit
        // The lower-case name finds DATA.DPC because the path is upper-cased on the way.
        const int h = file_loader_open("data.dpc");
        ASSERT_EQ(h, 0);
        EXPECT_EQ(file_loader_file_size(h), 5000);
        EXPECT_EQ(file_loader_seek(h, 4000), 4000);
        EXPECT_EQ(file_loader_seek(h, -5), -1);  // refused, not retried for ever
        // Reading from 4000 shows that the refused seek did not move the position.
        EXPECT_EQ(file_loader_read(h, b, 100), 100);
        EXPECT_EQ(0, std::memcmp(b, &data[4000], 100));
        EXPECT_EQ(file_loader_read(h, b, -1), 0);
        EXPECT_EQ(file_loader_open("DATA.DPC"), 1);
        EXPECT_EQ(file_loader_open("DATA.DPC"), 2);
        EXPECT_EQ(file_loader_open("DATA.DPC"), -1);  // no slot free
        CloseFile(1);
        EXPECT_EQ(file_loader_open("DATA.DPC"), 1);
        // Three open handles, three descriptors: neither the refused opens nor the closed handle 1
        // left one over.
        EXPECT_EQ(hooks::open_descriptor_count(), 3);
        ShutDownFileLoader();
        EXPECT_EQ(hooks::open_descriptor_count(), 0);
    });
}

TEST(FileLoader, ReadRidesOutADiscTakenOutAndComesBackToItsPosition) {
    const std::vector<uint8_t> data = pattern(400000);
    run_shell(disc_with("DATA.DPC", 400000), [&] {
        umd_io_sema_create();
        const int h = file_loader_open("DATA.DPC");
        ASSERT_EQ(file_loader_seek(h, 5000), 5000);
        // The disc leaves 1000 bytes into the read. The start at 5000 makes it visible if the
        // position is lost in the recovery.
        hooks::eject_after_bytes(1000);
        insert_after_eject();
        std::vector<uint8_t> out(300000);
        EXPECT_EQ(file_loader_read(h, out.data(), 300000), 300000);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), data.begin() + 5000));
        // Unlike the asynchronous reader, the FileLoader asks for the whole size at once, so after
        // the eject all 300000 bytes are requested again.
        EXPECT_EQ(hooks::read_log("disc0:/PSP_GAME/USRDIR/DATA.DPC"), (std::vector<uint32_t>{300000, 300000}));
        // A status request while the disc is out waits for it too.
        hooks::eject();
        insert_after_eject();
        EXPECT_EQ(file_loader_file_size(h), 400000);
        EXPECT_EQ(file_loader_read(h, out.data(), 10), 10);
        // 5000 + 300000 = 305000: the position also survived the size query made while the disc
        // was out.
        EXPECT_EQ(0, std::memcmp(out.data(), &data[305000], 10));
    });
}

// Shutdown parking: a reader used after the teardown began never returns, and
// lets the drive lock go even when it held it.
bool g_returned = false;

// Thread body that uses handle 0, which the test has opened before starting it. The flag is set
// only if the read returns, and that is what the test forbids.
int loader_user(uint32_t, void*) {
    uint8_t b[16];
    file_loader_read(0, b, 16);  // the disc is out: waits inside OpenFile, under the lock at last
    g_returned = true;
    return 0;
}

// The same for the asynchronous reader, on slot 0.
int reader_user(uint32_t, void*) {
    uint8_t b[16];
    async_file_read(0, b, 16);
    g_returned = true;
    return 0;
}

struct ParkCase {
    const char* what;
    console::ThreadEntry user;
};

// Each case starts a thread that reads while the disc is out, shuts both readers down under it and
// then brings the disc back. The thread must stay parked for good and must not keep the drive
// lock, or later users of the drive would hang.
TEST(DiscAccess, ShutdownParksLateReadersAndFreesTheLock) {
    const ParkCase cases[] = {{"loader", loader_user}, {"reader", reader_user}};
    for (const ParkCase& pc : cases) {
        SCOPED_TRACE(pc.what);
        // The flag is shared by both cases and has to be cleared for each.
        g_returned = false;
        const console::RunResult r = run_shell(disc_with("DATA.DPC", 100), [&] {
            umd_io_sema_create();
            ASSERT_EQ(file_loader_open("DATA.DPC"), 0);
            ASSERT_EQ(async_file_open("disc0:/PSP_GAME/USRDIR/DATA.DPC"), 0);
            // The disc goes out before the thread starts, so its read cannot finish ahead of the
            // shutdown.
            hooks::eject();
            const int id = console::CreateThread("late reader", pc.user, 40, 0x4000);
            console::StartThread(id);
            console::DelayThread(20000);  // the loader's user now waits for the drive
            ShutDownFileLoader();
            async_reader_shutdown();
            // With the disc back the read could succeed, so only the shutdown can be what keeps
            // the thread from returning.
            hooks::insert();
            console::DelayThread(20000);
            EXPECT_EQ(umd_io_lock(), 0);  // free: the parked thread let it go
            EXPECT_EQ(umd_io_unlock(), 0);
            EXPECT_FALSE(g_returned);
            for (const hooks::ThreadInfo& t : hooks::threads()) {
                if (t.id != id) continue;
                EXPECT_EQ(t.state, "waiting");
            }
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned);
        // Asked again after the run, in case its end let the parked thread go on.
        EXPECT_FALSE(g_returned);
    }
}

TEST(DriveControl, ActivationRunsOnlyWhenTheDriveIsNotReady) {
    struct Case {
        const char* what;
        void (*setup)();
        std::vector<std::string> calls;
    };
    // The log also holds calls made by the setup. In the second case the deactivation comes from
    // there, and umd_activate adds only the activation.
    const Case cases[] = {
        {"ready (0x20)", [] {}, {}},
        {"deactivated", [] { console::umd::Deactivate(2, "disc0:"); }, {"deactivate 2 disc0:", "activate 1 disc0:"}},
        {"no disc until later", [] { hooks::eject(); insert_after_eject(); }, {"activate 1 disc0:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run_shell([&] {
            c.setup();
            // In the last case the disc is still out at this call. Success with the ready bit set
            // means that it waited for the insertion.
            EXPECT_EQ(umd_activate(), 0);
            EXPECT_NE(console::umd::GetDriveStat() & kDriveReady, 0);
            EXPECT_EQ(hooks::drive_calls(), c.calls);
            // The helper thread of that name must be gone once the call has returned.
            for (const hooks::ThreadInfo& t : hooks::threads()) EXPECT_NE(t.name, "DVDUMD_ACTIVATE");
        });
    }
}

TEST(DriveControl, ReactivationAndReadyWait) {
    run_shell([] {
        // Unlike umd_activate, this goes through deactivation and activation even though the drive
        // is ready.
        EXPECT_EQ(umd_reactivate(), 0);
        EXPECT_EQ(hooks::drive_calls(), (std::vector<std::string>{"deactivate 2 disc0:", "activate 1 disc0:"}));
        hooks::eject();
        // Taken before the insertion is scheduled, so out_at + 50000 is no later than the moment
        // the disc returns, and the bound below holds.
        const uint64_t out_at = console::now_us();
        insert_after_eject();
        EXPECT_EQ(umd_wait_ready(), 0);
        EXPECT_GE(console::now_us(), out_at + 50000);
        EXPECT_EQ(umd_io_sema_create(), 0);
        EXPECT_EQ(umd_io_sema_create(), 0);  // once only
        EXPECT_EQ(umd_io_lock(), 0);
        EXPECT_EQ(umd_io_unlock(), 0);
        // One delete is enough after two creates, since the second create made no further lock.
        // Locking then fails instead of waiting.
        EXPECT_EQ(umd_io_sema_delete(), 0);
        EXPECT_LT(umd_io_lock(), 0);  // gone
    });
}

}  // namespace
