// The shell's small utility classes: the object list's passes, the tick
// timer on the console clock, the AIM image holder read from the pack in
// three pieces or copied from memory, and the palette holder.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/kernel/kernel.h"
#include "console/kernel/kernel_testhooks.h"
#include "shell/platform/util/aim_image.h"
#include "shell/platform/util/aligned_block.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/util/object_list.h"
#include "shell/platform/util/palette_holder.h"
#include "shell/platform/util/tick_timer.h"
#include "testing/shell_harness/pack_run.h"
#include "testing/harness/run_console.h"
#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/le_bytes.h"
#include "tools/testdisc/pack_writer.h"

namespace {

// ---- Object list ---------------------------------------------------------

std::vector<std::string> g_calls;

class Recorder : public CListObject {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void Update() override {
        g_calls.push_back("U" + name_);
        if (on_update) on_update();
    }
    void Draw() override { g_calls.push_back("D" + name_); }
    std::function<void()> on_update;

private:
    std::string name_;
};

TEST(ObjectList, PassesFollowTheFlagsInListOrder) {
    const struct {
        const char* name;
        int32_t flags;
    } cases[] = {
        {"a", 0x8003}, {"b", 0x8001}, {"c", 0x0003}, {"d", 0x8002}, {"e", 0x8000}, {"f", 0}, {"g", 0xFFFF},
    };
    std::vector<std::unique_ptr<Recorder>> objects;
    CObjectList list;
    g_calls.clear();
    list.UpdateAll();  // an empty list does nothing
    list.DrawAll();
    EXPECT_TRUE(g_calls.empty());
    for (const auto& c : cases) {
        objects.push_back(std::make_unique<Recorder>(c.name));
        list.Append(objects.back().get());
        objects.back()->flags = c.flags;
    }
    list.UpdateAll();
    list.DrawAll();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Ua", "Ub", "Ug", "Da", "Dd", "Dg"}));

    Recorder h("h");
    list.AppendAlive(&h);
    EXPECT_EQ(h.flags, 0x8003);
}

TEST(ObjectList, UpdatesMayChangeFlagsAndRemoveObjectsDuringThePass) {
    Recorder a("a"), b("b"), c("c"), d("d");
    CObjectList list;
    for (Recorder* r : {&a, &b, &c, &d}) list.AppendAlive(r);
    // a takes c out of the update pass: it is skipped in this pass already.
    a.on_update = [&] { c.flags &= ~kListUpdatePass; };
    // b removes itself and d while the pass runs.
    b.on_update = [&] {
        list.Remove(&b);
        list.Remove(&d);
    };
    g_calls.clear();
    list.UpdateAll();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Ua", "Ub"}));
    g_calls.clear();
    list.DrawAll();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Da", "Dc"}));
    list.Remove(&a);
    list.Remove(&c);
    EXPECT_TRUE(list.Empty());
    // The list's destruction frees its nodes only; the objects here live on the stack.
}

// ---- Tick timer ------------------------------------------------------------

TEST(TickTimer, CountsTheIntervalsItRan) {
    harness::run_console([] {
        CTickTimer t;
        // Start with a carried value, stopped at once: no console time passed.
        t.Start(0, 5, 0);
        t.Stop();
        EXPECT_EQ(t.Accumulated(), 5u);
        EXPECT_FALSE(t.Running());

        t.Start(99, 5, 0);
        console::DelayThread(1000);
        t.Stop();
        EXPECT_EQ(t.Accumulated(), 1005u);
        EXPECT_EQ(t.StartTick(), 0u);

        // Elapsed of a stopped timer changes nothing.
        console::DelayThread(500);
        EXPECT_EQ(t.Elapsed(), 1005u);
        EXPECT_FALSE(t.Running());

        // Elapsed of a running timer counts the running interval and keeps it running.
        t.Start(0, 0, 1);
        console::DelayThread(300);
        EXPECT_EQ(t.Elapsed(), (uint64_t{1} << 32) + 300);
        EXPECT_TRUE(t.Running());
        console::DelayThread(200);
        EXPECT_EQ(t.Elapsed(), (uint64_t{1} << 32) + 500);

        // Accumulate without a start tick does nothing.
        t.Stop();
        EXPECT_EQ(t.Accumulate(), 0);
        EXPECT_EQ(t.Accumulated(), (uint64_t{1} << 32) + 500);
    });
}

TEST(TickTimer, FailedClockReads) {
    harness::run_console([] {
        CTickTimer t;
        console::test::fail_clock_reads(1);
        EXPECT_EQ(t.Start(0, 7, 0), 0);  // running, but without a start tick
        EXPECT_TRUE(t.Running());
        EXPECT_EQ(t.Accumulate(), 0);
        EXPECT_EQ(t.Accumulated(), 7u);

        EXPECT_EQ(t.Restart(), 1);
        console::DelayThread(100);
        console::test::fail_clock_reads(1);
        EXPECT_EQ(t.Accumulate(), 0);  // a failed read drops what was counted
        EXPECT_EQ(t.Accumulated(), 0u);
    });
}

// ---- AIM image holder --------------------------------------------------------

using testdisc::AimFormat;

std::vector<uint8_t> aim(AimFormat format, uint16_t w, uint16_t h, size_t palette) {
    testdisc::AimDesc s;
    s.format = format;
    s.width = w;
    s.height = h;
    s.data.resize(testdisc::aim_data_size(format, w, h));
    for (size_t i = 0; i < s.data.size(); ++i) s.data[i] = static_cast<uint8_t>(i * 13 + 5);
    for (size_t i = 0; i < palette; ++i) s.palette.push_back(0xFF000000u | static_cast<uint32_t>(i * 0x010203));
    return testdisc::build_aim(s);
}

// Data and palette the holder owns equal the image's.
void expect_holds(const CAimImage& im, const std::vector<uint8_t>& file) {
    ASSERT_TRUE(im.Loaded());
    EXPECT_EQ(std::memcmp(im.Header().bytes, file.data(), 32), 0);
    const uint32_t n = testdisc::get_le32(file, 28);
    const uint32_t colours = testdisc::get_le16(file, 2);
    EXPECT_EQ(std::memcmp(im.Data(), file.data() + 32, n), 0);
    EXPECT_EQ(im.PaletteBytes(), colours * 4u);
    if (colours == 0) EXPECT_EQ(im.Palette(), nullptr);
    else EXPECT_EQ(std::memcmp(im.Palette(), file.data() + 32 + n, colours * 4), 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(im.Data()) % 16, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(im.Palette()) % 16, 0u);
}

void with_images(const std::vector<testdisc::PackMember>& members, const std::function<void()>& body) {
    const console::RunResult r = harness::run_with_pack(members, [&] {
        ASSERT_TRUE(pack_is_open());
        body();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST(AimImage, LoadsFromThePackInThreePieces) {
    const std::vector<uint8_t> indexed = aim(AimFormat::kIndex8, 100, 30, 256);  // 3000 bytes of data
    const std::vector<uint8_t> direct = aim(AimFormat::k5650, 16, 8, 0);         // no palette
    with_images({{"DATA/A/INDEXED.AIM", indexed}, {"DATA/A/DIRECT.AIM", direct}}, [&] {
        CAimImage im;
        EXPECT_EQ(im.LoadFromPack("data/a/indexed.aim"), 1);
        expect_holds(im, indexed);
        EXPECT_EQ(im.DataCapacity(), 4096u);
        // Loading a loaded holder again gives up the old blocks first.
        EXPECT_EQ(im.LoadFromPack("DATA/A/DIRECT.AIM"), 1);
        expect_holds(im, direct);
        EXPECT_EQ(im.DataCapacity(), 2048u);
        im.Release();
        EXPECT_FALSE(im.Loaded());
        EXPECT_EQ(im.Palette(), nullptr);
    });
}

TEST(AimImage, LoadsThatCannotSucceedReportFailure) {
    using Image = std::vector<uint8_t>;
    const Image good = aim(AimFormat::kIndex4, 64, 10, 16);  // 320 data bytes, 64 palette bytes
    auto edit = [&](uint32_t at16, uint32_t v16, uint32_t at32 = 0, uint32_t v32 = 0) {
        Image im = good;
        if (at16) testdisc::put_le16(im, at16, v16);
        if (at32) testdisc::put_le32(im, at32, v32);
        return im;
    };
    const struct {
        const char* name;
        Image file;
    } cases[] = {
        {"SHORT.AIM", Image(good.begin(), good.begin() + 20)},          // shorter than the header
        {"NODATA.AIM", Image(good.begin(), good.begin() + 32 + 100)},   // data cut short
        {"NOPAL.AIM", Image(good.begin(), good.end() - 4)},              // palette cut short
        {"BIGDATA.AIM", edit(0, 0, 28, 100000)},                          // data size past the member
        {"BIGPAL.AIM", edit(2, 0xFFFF)},                                  // palette count past the member
        {"NEGDATA.AIM", edit(0, 0, 28, 0x80000000u)},
        {"FEWROWS.AIM", edit(12, 11)},                                    // buffer taller than the data
        {"FORMAT.AIM", edit(4, 8)},                                       // no such pixel format
    };
    std::vector<testdisc::PackMember> members{{"DATA/GOOD.AIM", good}};
    for (const auto& c : cases) members.push_back({std::string("DATA/BAD/") + c.name, c.file});
    with_images(members, [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            CAimImage im;
            ASSERT_EQ(im.LoadFromPack("DATA/GOOD.AIM"), 1);
            EXPECT_EQ(im.LoadFromPack((std::string("DATA/BAD/") + c.name).c_str()), 0);
            EXPECT_FALSE(im.Loaded());
            EXPECT_EQ(im.Palette(), nullptr);
            EXPECT_EQ(im.Header().data_size(), 0);
            // The same bytes in memory, with their length known, are refused too.
            EXPECT_EQ(im.LoadFromMemory(c.file.data(), c.file.size()), 0);
            EXPECT_FALSE(im.Loaded());
        }
        CAimImage missing;
        EXPECT_EQ(missing.LoadFromPack("DATA/BAD/NONE.AIM"), 0);
        EXPECT_FALSE(missing.Loaded());
    });
}

TEST(AimImage, LoadsFromMemoryIntoBlocksOfExactlyTheDataSize) {
    const std::vector<uint8_t> file = aim(AimFormat::kIndex8, 100, 30, 256);
    std::vector<uint8_t> scratch = file;
    CAimImage im;
    EXPECT_EQ(im.LoadFromMemory(scratch.data()), 1);
    std::memset(scratch.data(), 0, scratch.size());  // the holder owns copies of its own
    expect_holds(im, file);
    EXPECT_EQ(im.DataCapacity(), 3000u);
    EXPECT_EQ(im.LoadFromMemory(file.data(), file.size()), 1);
    EXPECT_EQ(im.LoadFromMemory(file.data(), file.size() - 1), 0);
    EXPECT_EQ(im.LoadFromMemory(nullptr), 0);
}

// ---- Palette holder and blocks ---------------------------------------------

TEST(PaletteHolder, LoadCopiesAndReplaces) {
    const uint32_t first[4] = {1, 2, 3, 4};
    const uint32_t second[2] = {0xFF00FF00, 0xFFFFFFFF};
    CPaletteHolder p;
    EXPECT_EQ(p.Format(), -1);
    EXPECT_EQ(p.Load(first, 4), 1);
    EXPECT_EQ(p.Count(), 4);
    EXPECT_EQ(p.Format(), kPaletteFormat8888);
    EXPECT_EQ(std::memcmp(p.Entries(), first, sizeof first), 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p.Entries()) % 16, 0u);
    EXPECT_EQ(p.Load(second, 2), 1);  // the first block is freed (the leak check sees it)
    EXPECT_EQ(std::memcmp(p.Entries(), second, sizeof second), 0);
    EXPECT_EQ(p.Load(second, 0), 0);
    EXPECT_EQ(p.Entries(), nullptr);
    EXPECT_EQ(p.Count(), 0);
    EXPECT_EQ(p.Format(), -1);
}

TEST(FreeAndClear, FreesThroughTheCell) {
    uint32_t* block = static_cast<uint32_t*>(aligned_block_alloc(64));
    free_and_clear(&block);
    EXPECT_EQ(block, nullptr);
    free_and_clear(&block);  // an empty cell is left alone
    void* cell = nullptr;
    free_and_clear(&cell);
    free_and_clear(static_cast<void**>(nullptr));
    EXPECT_EQ(cell, nullptr);
}

}  // namespace
