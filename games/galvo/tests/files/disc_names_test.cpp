// The disc file-name table: its folders and their sizes as the earlier disc
// has them, the form of every name, and no file part twice.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "games/galvo/engine/files/disc_names.h"
#include "games/galvo/engine/files/host_path.h"

namespace {

using galvo::disc_file_names;

// Cuts at the last backslash, so nested folders stay whole: GALVO\CF1\G_CF0B.ROM gives GALVO\CF1.
// A name without a folder gives the empty string, which is the key of the root files below.
std::string folder_of(const std::string& entry) {
    const size_t at = entry.rfind('\\');
    return at == std::string::npos ? "" : entry.substr(0, at);
}

// Comparing whole maps catches a missing or unexpected folder as well as a wrong count. The
// expected counts add up to 863, so a change to the table needs both its folder's count and the
// total updated.
TEST(DiscNames, FoldersHoldTheirCountOfFiles) {
    const std::map<std::string, int> expected = {
        {"", 9},               {"BGM", 10},           {"SND", 16},
        {"GALVO\\CF1", 24},    {"GALVO\\CF2", 24},    {"GALVO\\DEMO", 23},
        {"GALVO\\ENDING", 27}, {"GALVO\\ENDING2", 30}, {"GALVO\\MAIN", 28},
        {"GALVO\\PLAYBIN", 26}, {"GALVO\\PLAYCHR", 14}, {"GALVO\\STAGE", 25},
        {"GALVO\\STGBIN", 30}, {"WEXA\\MAIN", 22},    {"WEXA\\CF1", 24},
        {"WEXA\\CF2", 24},     {"WEXA\\ENDING", 24},  {"WEXA\\ENDING2", 30},
        {"WEXA\\PLAYBIN", 26}, {"WEXA\\PLAYCHR", 13}, {"WEXA\\STAGE", 25},
        {"WEXA\\STGBIN", 30},  {"QZ3\\CF1", 24},      {"QZ3\\CF2", 24},
        {"QZ3\\ENDING", 24},   {"QZ3\\ENDING2", 24},  {"QZ3\\MAIN", 15},
        {"QZ3\\PLAYBIN", 26},  {"QZ3\\PLAYCHR", 14},  {"QZ3\\STAGE", 25},
        {"QZ3\\STGBIN", 30},   {"TIMU1", 30},         {"TIMU2", 30},
        {"TIMU3", 30},         {"TIMU4", 30},         {"TIMU5", 30},
        {"TIMU6", 3},
    };
    std::map<std::string, int> counted;
    // A folder's count starts at 0 when its key is first used.
    for (const char* entry : disc_file_names) ++counted[folder_of(entry)];
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(galvo::kDiscFileNameCount, 863);
}

// Upper case, '\' between folders and file, an 8.3 file part, no file part
// twice (so a file part alone finds its entry).
TEST(DiscNames, EveryNameIsAnUpperCase83NameOfItsOwn) {
    // Holds file parts without their folders, so the same file name in two folders counts as a
    // repeat.
    std::set<std::string> parts;
    for (const char* entry : disc_file_names) {
        const std::string e = entry;
        SCOPED_TRACE(e);
        EXPECT_EQ(e.find('/'), std::string::npos);
        for (char c : e) EXPECT_FALSE(c >= 'a' && c <= 'z');
        const std::string part = galvo::file_base_name(entry);
        const size_t dot = part.find('.');
        // Stops the test here, because the length checks below mean nothing without a dot
        // position.
        ASSERT_NE(dot, std::string::npos);
        EXPECT_GE(dot, 1u);
        EXPECT_LE(dot, 8u);
        // The extension is what follows the first dot: GLFI.CHR has 8 characters with the dot at
        // 4, so 8 - 4 - 1 = 3.
        EXPECT_GE(part.size() - dot - 1, 1u);
        EXPECT_LE(part.size() - dot - 1, 3u);
        EXPECT_TRUE(parts.insert(part).second);
    }
}

// Names the table gives by ranges and alternatives, at their ends.
TEST(DiscNames, RangesAndAlternativesAreListedWhole) {
    // Spot checks catch what the folder counts cannot, such as one name replaced by another in the
    // same folder.
    const char* present[] = {
        "SLES_846.07",           "BGM\\RW5_ORG4.XA",         "SND\\O_SEL.VB",
        "GALVO\\CF1\\G_CF0B.ROM", "GALVO\\CF2\\G_CF10.PAT",   "GALVO\\DEMO\\OP09.PSR",
        "GALVO\\ENDING\\END08G.BIN", "GALVO\\ENDING2\\G_E0BOBJ.DAT", "GALVO\\ENDING2\\G_END0A.DAT",
        "GALVO\\PLAYBIN\\PL0B2G.BIN", "GALVO\\STAGE\\ST0AG.PAT", "GALVO\\STGBIN\\SCRSTB2G.DAT",
        "WEXA\\PLAYBIN\\WLINIX.BIN", "WEXA\\ENDING2\\W_END51.DAT", "QZ3\\PLAYCHR\\ZLE8.CHR",
        "QZ3\\STAGE\\RE12Q.ROM",  "QZ3\\ENDING2\\Z_E07OBJ.DAT", "TIMU2\\UI_220A.TIM",
        "TIMU3\\UI_1715.TIM",    "TIMU5\\UI_0014.TIM",       "TIMU6\\UI_0002.TIM",
    };
    // Near misses of listed names: UI_0003.TIM comes just after the UI_0002.TIM expected above,
    // and WLE8.CHR is absent although QZ3 has its ZLE8.CHR.
    const char* absent[] = {"WEXA\\PLAYCHR\\WLE8.CHR", "QZ3\\ENDING2\\Z_E05OBJ.DAT", "GALVO\\ENDING2\\G_END03.DAT",
                            "TIMU6\\UI_0003.TIM", "QZ3\\ENDING\\END08Q.BIN"};
    // The entries become std::string, so the lookups compare text and not pointers.
    std::set<std::string> all(std::begin(disc_file_names), std::end(disc_file_names));
    for (const char* name : present) EXPECT_EQ(all.count(name), 1u) << name;
    for (const char* name : absent) EXPECT_EQ(all.count(name), 0u) << name;
}

}  // namespace
