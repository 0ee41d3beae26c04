// The asset pack read through the FileLoader on our console: lookups
// by path, whole and piecewise reads, seeks, and directories that do not hold
// together.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"
#include "tools/testdisc/le_bytes.h"
#include "tools/testdisc/pack_writer.h"

namespace {

using testdisc::PackImage;

std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + i * 7);
    return v;
}

// A pack of a few levels, with a directory name that is a prefix of another
// ("WIN" of "WINDOW") and one file name in two directories.
PackImage sample_pack() {
    return testdisc::build_pack({
        {"DATA/ROOT.BIN", pattern(20, 1)},
        {"DATA/WINDOW/WINDOW.AIM", pattern(100, 2)},
        {"DATA/WINDOW/WHITE.AIM", pattern(40, 3)},
        {"DATA/WINDOWS/WINDOW.AIM", pattern(30, 4)},
        {"DATA/MESSAGE/USA/MENU.MES", pattern(60, 5)},
        {"DATA/RESULT/LAST.BIN", pattern(50, 6)},
    });
}

// Runs the body with DATA.DPC written into the disc folder and the drive lock made.
void with_pack(const std::vector<uint8_t>& image, const std::function<void(const std::string& disc)>& body) {
    console::RunConfig config = harness::test_config();
    harness::write_file(config.disc_dir + "/DATA.DPC", image.data(), image.size());
    const std::string disc = config.disc_dir;
    const console::RunResult r = harness::run_console(config, [&] {
        disc_access_reset();
        pack_reset();
        ASSERT_EQ(umd_io_sema_create(), 0);
        body(disc);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

std::vector<uint8_t> slice(const PackImage& p, uint32_t at, uint32_t n) {
    return std::vector<uint8_t>(p.bytes.begin() + at, p.bytes.begin() + at + n);
}

TEST(AssetPack, FindsMembersByPathInAnyCaseWithEitherSeparator) {
    const PackImage p = sample_pack();
    with_pack(p.bytes, [&](const std::string&) {
        pack_open("DATA.DPC");
        ASSERT_TRUE(pack_is_open());
        const struct {
            const char* path;
            const char* member;  // nullptr: not found
        } cases[] = {
            {"DATA/WINDOW/WINDOW.AIM", "DATA/WINDOW/WINDOW.AIM"},
            {"data/window/window.aim", "DATA/WINDOW/WINDOW.AIM"},
            {"DATA\\WINDOW\\WINDOW.AIM", "DATA/WINDOW/WINDOW.AIM"},
            {"Data\\Message/usa\\Menu.mes", "DATA/MESSAGE/USA/MENU.MES"},
            {"DATA/WINDOWS/WINDOW.AIM", "DATA/WINDOWS/WINDOW.AIM"},
            {"data/root.bin", "DATA/ROOT.BIN"},
            {"DATA/WIN/WINDOW.AIM", nullptr},       // directory name only a prefix of a stored one
            {"DATA/WINDOW/WINDOW.AI", nullptr},     // file name only a prefix
            {"DATA/WINDOW/WINDOW.AIMS", nullptr},
            {"DATAX/WINDOW/WINDOW.AIM", nullptr},   // first component is not the root name
            {"DAT/WINDOW/WINDOW.AIM", nullptr},
            {"WINDOW/WINDOW.AIM", nullptr},
            {"WINDOW.AIM", nullptr},                // no '/' at all
            {"DATA/WINDOW/", nullptr},              // empty file name
            {"DATA/MESSAGE/USA/MENU.MES/X", nullptr},
            {"DATA/WINDOW/USA/WINDOW.AIM", nullptr},  // a directory without subdirectories
            {"", nullptr},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path);
            pack_forget_current();
            const int32_t size = c.member ? static_cast<int32_t>(testdisc::get_le32(p.bytes, p.file_entry.at(c.member) + 260)) : 0;
            EXPECT_EQ(pack_load(c.path, nullptr, 0), size);
            if (c.member == nullptr) continue;
            std::vector<uint8_t> buf(size);
            EXPECT_EQ(pack_load(c.path, buf.data(), 0), size);  // size query, then the whole member
            EXPECT_EQ(buf, slice(p, p.data.at(c.member), size));
        }
    });
}

TEST(AssetPack, ReadsWholeInPiecesAndOnIntoTheFollowingBytes) {
    const PackImage p = sample_pack();
    with_pack(p.bytes, [&](const std::string&) {
        pack_open("DATA.DPC");
        const uint32_t at = p.data.at("DATA/WINDOW/WINDOW.AIM");

        // Consecutive pieces of one member.
        pack_forget_current();
        std::vector<uint8_t> a(32), b(50), c(18);
        EXPECT_EQ(pack_load("DATA/WINDOW/WINDOW.AIM", a.data(), 32), 32);
        EXPECT_EQ(pack_load("data/window/window.aim", b.data(), 50), 50);
        EXPECT_EQ(pack_load("DATA/WINDOW/WINDOW.AIM", c.data(), 18), 18);
        EXPECT_EQ(a, slice(p, at, 32));
        EXPECT_EQ(b, slice(p, at + 32, 50));
        EXPECT_EQ(c, slice(p, at + 82, 18));

        // A miss leaves the current member and the position as they were.
        pack_forget_current();
        EXPECT_EQ(pack_load("DATA/WINDOW/WINDOW.AIM", a.data(), 10), 10);
        EXPECT_EQ(pack_load("DATA/WINDOW/NONE.AIM", b.data(), 10), 0);
        EXPECT_EQ(pack_load("DATA/WINDOW/WINDOW.AIM", b.data(), 10), 10);
        EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 10), slice(p, at + 10, 10));

        // Loading whole twice without forgetting: the second read continues
        // after the first and returns the bytes that follow in the file.
        pack_forget_current();
        std::vector<uint8_t> whole(100), next(100);
        EXPECT_EQ(pack_load("DATA/WINDOW/WINDOW.AIM", whole.data(), 0), 100);
        EXPECT_EQ(pack_load("DATA/WINDOW/WINDOW.AIM", next.data(), 0), 100);
        EXPECT_EQ(next, slice(p, at + 100, 100));

        // The same file name in another directory continues the current member.
        pack_forget_current();
        EXPECT_EQ(pack_load("DATA/WINDOW/WINDOW.AIM", nullptr, 0), 100);
        EXPECT_EQ(pack_load("DATA/WINDOWS/WINDOW.AIM", nullptr, 0), 100);
        pack_forget_current();
        EXPECT_EQ(pack_load("DATA/WINDOWS/WINDOW.AIM", nullptr, 0), 30);

        // A size beyond the member reads on, but never past the end of the file.
        const uint32_t last = p.data.at("DATA/RESULT/LAST.BIN");
        ASSERT_EQ(last + 50, p.bytes.size());
        pack_forget_current();
        std::vector<uint8_t> big(4096, 0xEE);
        EXPECT_EQ(pack_load("DATA/RESULT/LAST.BIN", big.data(), 4096), 50);
        EXPECT_EQ(std::vector<uint8_t>(big.begin(), big.begin() + 50), slice(p, last, 50));
        EXPECT_EQ(big[50], 0xEE);
        EXPECT_EQ(pack_load("DATA/RESULT/LAST.BIN", big.data(), 0), 0);  // at the end of the file
    });
}

TEST(AssetPack, SeekMovesInsideTheMember) {
    const PackImage p = sample_pack();
    with_pack(p.bytes, [&](const std::string&) {
        pack_open("DATA.DPC");
        const uint32_t at = p.data.at("DATA/MESSAGE/USA/MENU.MES");
        pack_forget_current();
        EXPECT_EQ(pack_seek("data/message/usa/menu.mes", 10), static_cast<int32_t>(at + 10));
        std::vector<uint8_t> buf(5);
        EXPECT_EQ(pack_load("DATA/MESSAGE/USA/MENU.MES", buf.data(), 5), 5);
        EXPECT_EQ(buf, slice(p, at + 10, 5));
        // Seeking the current member again counts from its start.
        EXPECT_EQ(pack_seek("DATA/MESSAGE/USA/MENU.MES", 0), static_cast<int32_t>(at));
        EXPECT_EQ(pack_load("DATA/MESSAGE/USA/MENU.MES", buf.data(), 5), 5);
        EXPECT_EQ(buf, slice(p, at, 5));
        // Misses and positions outside the file move nothing.
        EXPECT_EQ(pack_seek("DATA/MESSAGE/USA/NONE.MES", 0), 0);
        EXPECT_EQ(pack_seek("DATA/MESSAGE/USA/MENU.MES", -static_cast<int32_t>(at) - 1), 0);
        EXPECT_EQ(pack_seek("DATA/MESSAGE/USA/MENU.MES", static_cast<int32_t>(p.bytes.size())), 0);
        EXPECT_EQ(pack_load("DATA/MESSAGE/USA/MENU.MES", buf.data(), 5), 5);
        EXPECT_EQ(buf, slice(p, at + 5, 5));
        // Another member's seek makes it current.
        EXPECT_EQ(pack_seek("DATA/ROOT.BIN", 4), static_cast<int32_t>(p.data.at("DATA/ROOT.BIN") + 4));
        EXPECT_EQ(pack_load("DATA/ROOT.BIN", nullptr, 0), 20);
    });
}

TEST(AssetPack, CallsBeforeOpenReturnZero) {
    const PackImage p = sample_pack();
    with_pack(p.bytes, [&](const std::string&) {
        std::vector<uint8_t> buf(100, 0xAB);
        EXPECT_FALSE(pack_is_open());
        EXPECT_EQ(pack_load("DATA/WINDOW/WINDOW.AIM", nullptr, 0), 0);
        EXPECT_EQ(pack_load("DATA/WINDOW/WINDOW.AIM", buf.data(), 0), 0);
        EXPECT_EQ(pack_seek("DATA/WINDOW/WINDOW.AIM", 0), 0);
        EXPECT_EQ(pack_find("DATA/WINDOW/WINDOW.AIM", nullptr, 0, 0), 0);
        EXPECT_EQ(buf, std::vector<uint8_t>(100, 0xAB));
        pack_open("DATA.DPC");
        EXPECT_EQ(pack_load("DATA/WINDOW/WINDOW.AIM", nullptr, 0), 100);
        // A table offset the directory does not hold is no place to start a lookup.
        EXPECT_EQ(pack_find("WINDOW.AIM", nullptr, 0, 300), 0);
        EXPECT_EQ(pack_find("WINDOW.AIM", nullptr, 0, static_cast<int32_t>(p.table.at("DATA/WINDOW"))), 100);
    });
}

TEST(AssetPack, DamagedDirectoriesAreRefusedWithoutHarm) {
    const PackImage good = sample_pack();
    const uint32_t file_size = static_cast<uint32_t>(good.bytes.size());
    using Image = std::vector<uint8_t>;
    const auto set32 = [](uint32_t at, uint32_t v) { return [at, v](Image& im) { testdisc::put_le32(im, at, v); }; };
    const uint32_t window_dir = good.dir_entry.at("DATA/WINDOW");
    const uint32_t usa_table = good.table.at("DATA/MESSAGE/USA");
    const uint32_t menu = good.file_entry.at("DATA/MESSAGE/USA/MENU.MES");
    const struct {
        const char* what;
        std::function<void(Image&)> damage;
    } cases[] = {
        {"directory size larger than the file", set32(268, file_size + 1)},
        {"directory size below the header", set32(268, 271)},
        {"directory size negative", set32(268, 0x80000000u)},
        {"file shorter than the header", [](Image& im) { im.resize(200); }},
        {"root file count past the block", set32(260, 0x7FFFFFFF)},
        {"root file count negative", set32(260, 0xFFFFFFFF)},
        {"root directory count past the block", set32(264, 0x01000000)},
        {"table offset 0", set32(window_dir + 260, 0)},
        {"table offset negative", set32(window_dir + 260, 0xFFFFFF00)},
        {"table header outside the block", set32(window_dir + 260, good.directory_size - 4)},
        {"table counts run past the block", set32(usa_table, 1000)},
        {"table directory count negative", set32(usa_table + 4, 0x80000000u)},
        {"member data beyond the file", set32(menu + 264, file_size)},
        {"member size beyond the file", set32(menu + 260, file_size)},
        {"member size negative", set32(menu + 260, 0xFFFFFFFF)},
        {"member offset negative", set32(menu + 264, 0xFFFFFFF0)},
        {"root name unterminated", [](Image& im) { std::memset(im.data(), 'D', 260); }},
        {"directory name unterminated", [=](Image& im) { std::memset(im.data() + window_dir, 'W', 260); }},
        {"file name unterminated", [=](Image& im) { std::memset(im.data() + menu, 'M', 260); }},
    };
    with_pack(good.bytes, [&](const std::string& disc) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            Image bad = good.bytes;
            c.damage(bad);
            harness::write_file(disc + "/DATA.DPC", bad.data(), bad.size());
            pack_open("DATA.DPC");
            EXPECT_FALSE(pack_is_open());
            EXPECT_EQ(pack_load("DATA/MESSAGE/USA/MENU.MES", nullptr, 0), 0);
            EXPECT_EQ(pack_seek("DATA/MESSAGE/USA/MENU.MES", 0), 0);
        }
        // A table reached again through a cycle is no damage: the check ends and lookups still end.
        Image cycle = good.bytes;
        testdisc::put_le32(cycle, good.dir_entry.at("DATA/MESSAGE/USA") + 260, good.table.at("DATA/MESSAGE"));
        harness::write_file(disc + "/DATA.DPC", cycle.data(), cycle.size());
        pack_open("DATA.DPC");
        ASSERT_TRUE(pack_is_open());
        EXPECT_EQ(pack_load("DATA/MESSAGE/USA/USA/USA/MENU.MES", nullptr, 0), 0);
        EXPECT_EQ(pack_load("DATA/WINDOW/WHITE.AIM", nullptr, 0), 40);
        // Every refusal gave its FileLoader handle back: two are still free.
        EXPECT_GE(file_loader_open("DATA.DPC"), 0);
        EXPECT_GE(file_loader_open("DATA.DPC"), 0);
    });
}

}  // namespace
