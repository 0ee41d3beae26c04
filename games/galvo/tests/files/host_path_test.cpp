// Development names onto the disc: the file part, the disc path it maps to,
// and the open through the reader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/io/io_testhooks.h"
#include "games/galvo/engine/files/disc_names.h"
#include "games/galvo/engine/files/host_path.h"
#include "shell/platform/disc/disc_access.h"
#include "testing/harness/run_console.h"

namespace {

using galvo::file_base_name;
using galvo::host_path_map;
using galvo::host_path_resolve;
using galvo::kHostPathSize;

const std::string kData = "disc0:/PSP_GAME/USRDIR/QV2/PSX_DATA/";

TEST(FileBaseName, IsThePartAfterTheLastSeparator) {
    struct Case {
        const char* path;
        size_t offset;  // where the file part starts
    } cases[] = {
        {"host0:galvo\\char\\glfi.chr", 17},
        {"a/b\\c.dat", 4},
        {"dir\\x/y.bin", 6},
        {"NAME.BIN", 0},
        {"host0:NAME.BIN", 0},  // ':' is no separator
        {"trailing\\", 9},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(file_base_name(c.path), c.path + c.offset) << c.path;
    EXPECT_STREQ(file_base_name(nullptr), "");
}

TEST(HostPathResolve, FindsTheDiscFileByItsFilePart) {
    struct Case {
        const char* name;
        const char* disc_path;  // under the data folder; nullptr = not in the table
    } cases[] = {
        {"host0:galvo\\char\\glfi.chr", "GALVO/PLAYCHR/GLFI.CHR"},
        {"host0:snd\\Col_2.S00", "SND/COL_2.S00"},
        {"host0:galvo\\char\\g_sel.dat", "GALVO/DEMO/G_SEL.DAT"},
        // Folders of the development name play no part.
        {"host0:anywhere\\at\\all\\dummy.dat", "DUMMY.DAT"},
        {"host0:galvo/stage/Dummy.Dat", "DUMMY.DAT"},
        {"dummy.dat", "DUMMY.DAT"},
        {"host0:x\\sles_846.07", "SLES_846.07"},
        {"host0:qz3\\pl0b2q.bin", "QZ3/PLAYBIN/PL0B2Q.BIN"},
        {"host0:wexa\\w_end51.dat", "WEXA/ENDING2/W_END51.DAT"},
        {"g_end11.psc", "GALVO/ENDING2/G_END11.PSC"},
        {"g_end11.dat", "GALVO/ENDING2/G_END11.DAT"},
        {"host0:tim\\ui_2211.tim", "TIMU2/UI_2211.TIM"},
        {"", nullptr},
        {"host0:galvo\\", nullptr},          // no file part
        {"host0:test.bin", nullptr},         // the file part is the whole name
        {"host0:galvo\\test.bin", nullptr},  // not on the disc
        {"host0:wexa\\wle8.chr", nullptr},   // only GALVO and QZ3 have it
        {"host0:glfi.chr.bak", nullptr},
        {"host0:galvo\\char\\glfi.ch", nullptr},
    };
    for (const Case& c : cases) {
        char path[kHostPathSize];
        std::memset(path, 'x', sizeof path);
        const bool found = host_path_resolve(c.name, path);
        EXPECT_EQ(found, c.disc_path != nullptr) << c.name;
        EXPECT_EQ(std::string(path), c.disc_path != nullptr ? kData + c.disc_path : "") << c.name;
    }
}

// The name is the caller's and stays as it was: a name in read-only memory
// maps as one in a buffer does.
TEST(HostPathResolve, LeavesTheCallersNameAsItWas) {
    char name[] = "host0:galvo\\char\\g_sel.dat";
    char path[kHostPathSize];
    ASSERT_TRUE(host_path_resolve(name, path));
    EXPECT_STREQ(name, "host0:galvo\\char\\g_sel.dat");
    static const char kReadOnly[] = "host0:galvo\\char\\gl0b.chr";
    ASSERT_TRUE(host_path_resolve(kReadOnly, path));
    EXPECT_EQ(std::string(path), kData + "GALVO/PLAYCHR/GL0B.CHR");
}

// Names of any length: long folders still find their file, a long file part
// finds none, and nothing is written past the path.
TEST(HostPathResolve, NamesLongerThanThePathBuffer) {
    struct Case {
        std::string name;
        const char* disc_path;
    } cases[] = {
        {"host0:" + std::string(400, 'd') + "\\glfi.chr", "GALVO/PLAYCHR/GLFI.CHR"},
        {"host0:galvo\\" + std::string(300, 'g') + ".chr", nullptr},
        {std::string(kHostPathSize, 'z'), nullptr},
    };
    for (const Case& c : cases) {
        struct {
            char path[kHostPathSize];
            char guard[16];
        } out;
        std::memset(&out, 'x', sizeof out);
        EXPECT_EQ(host_path_resolve(c.name.c_str(), out.path), c.disc_path != nullptr);
        EXPECT_EQ(std::string(out.path, strnlen(out.path, kHostPathSize)), c.disc_path != nullptr ? kData + c.disc_path : "");
        for (char g : out.guard) EXPECT_EQ(g, 'x');
    }
}

// Every entry is found from its own file part in lower case.
TEST(HostPathResolve, EveryEntryIsFoundFromItsFilePart) {
    for (const char* entry : galvo::disc_file_names) {
        std::string lower = std::string("host0:dev\\") + file_base_name(entry);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string expected = kData + entry;
        for (char& c : expected) c = c == '\\' ? '/' : c;
        char path[kHostPathSize];
        ASSERT_TRUE(host_path_resolve(lower.c_str(), path)) << entry;
        EXPECT_EQ(std::string(path), expected);
    }
}

// The open on the reader: a disc holding two of the table's files.
TEST(HostPathMap, OpensTheDiscFileOnTheReader) {
    console::RunConfig config = harness::test_config();
    const char kBody[] = "chr";
    for (const char* file : {"GALVO/PLAYCHR/GLFI.CHR", "SND/COL_2.S00"}) {
        harness::write_file(config.disc_dir + "/QV2/PSX_DATA/" + file, kBody, sizeof kBody);
    }
    harness::run_console(config, [] {
        struct Case {
            const char* name;
            int no_open;
            bool opened;
        } cases[] = {
            {"host0:galvo\\char\\glfi.chr", 0, true},
            {"host0:snd\\Col_2.S00", 0, true},
            {"host0:galvo\\char\\glfi.chr", 1, false},  // known, but not to be opened
            {"host0:galvo\\char\\gl00.chr", 0, false},  // known, missing from the disc
            {"host0:galvo\\char\\test.bin", 0, false},  // not on the disc's table
            {"", 0, false},
        };
        for (const Case& c : cases) {
            const int before = console::test::open_descriptor_count();
            const int slot = host_path_map(c.name, c.no_open, 0);
            if (c.opened) {
                EXPECT_GE(slot, 0) << c.name;
                EXPECT_LT(slot, kAsyncFileSlots) << c.name;
                EXPECT_EQ(console::test::open_descriptor_count(), before + 1) << c.name;
                async_file_close(slot);
            } else {
                EXPECT_EQ(slot, -1) << c.name;
            }
            EXPECT_EQ(console::test::open_descriptor_count(), before) << c.name;
        }
    });
}

}  // namespace
