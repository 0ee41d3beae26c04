#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "tools/testdisc/le_bytes.h"
#include "tools/testdisc/pack_writer.h"
#include "tools/testdisc/test_disc.h"

namespace testdisc {
namespace {

std::string name_at(const std::vector<uint8_t>& image, size_t at) {
    // A stored name and the zero bytes that pad it to 260.
    const char* p = reinterpret_cast<const char*>(image.data() + at);
    const size_t len = strnlen(p, 260);
    for (size_t i = len; i < 260; ++i)
        if (image[at + i] != 0) return "<not zero-padded>";
    return std::string(p, len);
}

std::vector<uint8_t> bytes(std::initializer_list<uint8_t> b) { return b; }

// Offsets worked out by hand from the format's tables: header 272, a directory
// entry 264, a file entry 268, a table header 8; data aligned to 16 after the
// directory block.
TEST(PackWriter, LayoutFollowsTheFormatTables) {
    const PackImage p = build_pack({
        {"data/a.bin", bytes({1, 2, 3})},
        {"DATA\\Win\\x.aim", bytes({4, 5, 6, 7, 8})},
        {"DATA/WIN/SUB/Z", {}},
        {"DATA/B", bytes({9, 10})},
    });
    const auto& im = p.bytes;
    // Header: the root's own entry.
    EXPECT_EQ(name_at(im, 0), "DATA");
    EXPECT_EQ(get_le32(im, 260), 2u);  // files A.BIN, B
    EXPECT_EQ(get_le32(im, 264), 1u);  // directory WIN
    EXPECT_EQ(get_le32(im, 268), 1888u);
    EXPECT_EQ(p.directory_size, 1888u);
    // Root entries: the directory first, then the files.
    EXPECT_EQ(name_at(im, 272), "WIN");
    EXPECT_EQ(get_le32(im, 272 + 260), 1072u);
    EXPECT_EQ(name_at(im, 536), "A.BIN");
    EXPECT_EQ(get_le32(im, 536 + 260), 3u);
    EXPECT_EQ(get_le32(im, 536 + 264), 1888u);
    EXPECT_EQ(name_at(im, 804), "B");
    EXPECT_EQ(get_le32(im, 804 + 260), 2u);
    EXPECT_EQ(get_le32(im, 804 + 264), 1904u);
    // WIN's table: counts, then SUB, then X.AIM.
    EXPECT_EQ(get_le32(im, 1072), 1u);
    EXPECT_EQ(get_le32(im, 1076), 1u);
    EXPECT_EQ(name_at(im, 1080), "SUB");
    EXPECT_EQ(get_le32(im, 1080 + 260), 1612u);
    EXPECT_EQ(name_at(im, 1344), "X.AIM");
    EXPECT_EQ(get_le32(im, 1344 + 260), 5u);
    EXPECT_EQ(get_le32(im, 1344 + 264), 1920u);
    // SUB's table: one empty member, whose data offset is the end of the file.
    EXPECT_EQ(get_le32(im, 1612), 1u);
    EXPECT_EQ(get_le32(im, 1616), 0u);
    EXPECT_EQ(name_at(im, 1620), "Z");
    EXPECT_EQ(get_le32(im, 1620 + 260), 0u);
    EXPECT_EQ(get_le32(im, 1620 + 264), 1936u);
    EXPECT_EQ(im.size(), 1936u);
    // Data.
    EXPECT_EQ(std::vector<uint8_t>(im.begin() + 1888, im.begin() + 1891), bytes({1, 2, 3}));
    EXPECT_EQ(std::vector<uint8_t>(im.begin() + 1904, im.begin() + 1906), bytes({9, 10}));
    EXPECT_EQ(std::vector<uint8_t>(im.begin() + 1920, im.begin() + 1925), bytes({4, 5, 6, 7, 8}));
    // The record map tells the same places.
    EXPECT_EQ(p.table.at("DATA/WIN/SUB"), 1612u);
    EXPECT_EQ(p.dir_entry.at("DATA/WIN/SUB"), 1080u);
    EXPECT_EQ(p.file_entry.at("DATA/WIN/X.AIM"), 1344u);
    EXPECT_EQ(p.data.at("DATA/B"), 1904u);
}

TEST(PackWriter, RefusesPathsThePackCannotHold) {
    const std::string long_name(260, 'N');
    const struct {
        const char* what;
        std::vector<PackMember> members;
    } cases[] = {
        {"other root", {{"OTHER/A", {}}}},
        {"root only", {{"DATA", {}}}},
        {"empty folder name", {{"DATA//A", {}}}},
        {"empty file name", {{"DATA/A/", {}}}},
        {"name of 260 bytes", {{"DATA/" + long_name, {}}}},
        {"member twice in any case", {{"DATA/W/A", {}}, {"data/w/a", {}}}},
    };
    for (const auto& c : cases) EXPECT_THROW(build_pack(c.members), std::invalid_argument) << c.what;
    EXPECT_NO_THROW(build_pack({{"DATA/" + long_name.substr(1), {}}}));
}

// Finds a member the way a reader of the format does: root name and '/', then
// one directory table per component, names compared whole.
bool walk(const std::vector<uint8_t>& im, const std::string& path, std::vector<uint8_t>* out) {
    const size_t slash = path.find('/');
    if (path.substr(0, slash) != name_at(im, 0)) return false;
    uint32_t files = get_le32(im, 260), dirs = get_le32(im, 264), entries = 272;
    std::string rest = path.substr(slash + 1);
    for (;;) {
        const size_t s = rest.find('/');
        if (s == std::string::npos) {
            for (uint32_t i = 0; i < files; ++i) {
                const size_t e = entries + dirs * 264 + i * 268;
                if (name_at(im, e) != rest) continue;
                const uint32_t size = get_le32(im, e + 260), at = get_le32(im, e + 264);
                out->assign(im.begin() + at, im.begin() + at + size);
                return true;
            }
            return false;
        }
        bool found = false;
        for (uint32_t i = 0; i < dirs && !found; ++i) {
            const size_t e = entries + i * 264;
            if (name_at(im, e) != rest.substr(0, s)) continue;
            const uint32_t t = get_le32(im, e + 260);
            files = get_le32(im, t);
            dirs = get_le32(im, t + 4);
            entries = t + 8;
            found = true;
        }
        if (!found) return false;
        rest = rest.substr(s + 1);
    }
}

TEST(PackWriter, EveryTestDiscMemberIsFoundByWalkingTheTables) {
    const auto members = shell_pack_members();
    const PackImage p = build_pack(members);
    for (const PackMember& m : members) {
        // Names are stored upper-case, and readers look them up so.
        const std::string path = pack_path(m.path);
        std::vector<uint8_t> got;
        ASSERT_TRUE(walk(p.bytes, path, &got)) << m.path;
        EXPECT_EQ(got, m.bytes) << m.path;
        EXPECT_GE(p.data.at(path), p.directory_size) << "member data inside the directory block";
        EXPECT_EQ(p.data.at(path) % 16, 0u);
    }
    std::vector<uint8_t> got;
    EXPECT_FALSE(walk(p.bytes, "DATA/WIN/WINDOW.AIM", &got));
    EXPECT_FALSE(walk(p.bytes, "DATA/WINDOW/NONE.AIM", &got));
}

}  // namespace
}  // namespace testdisc
