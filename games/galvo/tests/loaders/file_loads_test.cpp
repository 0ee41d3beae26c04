// The generic loaders: whole files bounded by their buffers, the screen-file
// table, file lists with side-relative entries, and the end of the module on
// a file the engine cannot do without.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/galvo/engine/files/host_path.h"
#include "games/galvo/tests/loaders/loader_fixture.h"

namespace galvo {
namespace {

using FileLoads = LoaderTest;

// Puts small files on a test disc, loads them by name, by list or by screen number, and checks
// which buffer received the bytes, where the copy stopped and what the call returned. The three
// ways treat failure differently: a list passes over a name it cannot open, a single load ends the
// run, and a screen number outside the table returns -1. List entries hold their destination as a
// 32-bit word, so the cast here keeps an address whole only if it fits in 32 bits. Where a test
// checks that a place was left untouched, it relies on that place being zero before the load.
uint32_t address(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// strncpy fills the rest of the field with zeros but adds no terminator to a name as long as the
// field, so names given here should be shorter than it.
FileListEntry list_entry(const char* name, const void* destination, uint8_t flag) {
    FileListEntry e{};
    std::strncpy(e.name, name, sizeof e.name);
    e.destination = address(destination);
    e.flag = flag;
    return e;
}

// A 2-byte file G_SEL.DAT holds "A" and "B"; its place on the disc.
void write_small(const std::string& data, const char* path, const std::string& body) {
    // Writes exactly the characters of body with no zero byte after them, which is why the tests
    // compare a fixed number of bytes.
    harness::write_file(data + "/" + path, body.data(), body.size());
}

// The bit of value 2 in the flag makes an entry side-relative: 2, 3 and 0x82 move, while 0, 1 and
// 0x81 stay. Side order 1 keeps even a side-relative entry in the first buffer; orders 0 and 2
// move it.
TEST_F(FileLoads, SideRelativeEntriesMoveToTheSecondBufferUnlessTheSideOrderIsOne) {
    struct Case {
        uint8_t flag;
        uint8_t order;
        uint32_t offset;  // from the entry's destination
    } cases[] = {
        {2, 0, kSideBufferBytes}, {2, 1, 0}, {2, 2, kSideBufferBytes}, {0x82, 0, kSideBufferBytes},
        {3, 0, kSideBufferBytes}, {1, 0, 0}, {0, 0, 0},               {0x81, 2, 0},
    };
    run_on_disc(
        [&] {
            for (const Case& c : cases) {
                std::memset(side_graphics, 0, sizeof side_graphics);
                side_mode = c.order;
                // The destination starts 16 bytes into the buffer to show that the move is added
                // to it: flag 2 with order 0 lands 16 bytes into the second buffer, not at its
                // start. The last-entry mark is added because the list has no other entry to end
                // it.
                const FileListEntry list[] = {list_entry("host0:galvo\\char\\g_sel.dat", side_graphics[0] + 16,
                                                         static_cast<uint8_t>(c.flag | kFileListLast))};
                EXPECT_EQ(file_list_load(list), 0);
                const uint8_t* at = side_graphics[0] + 16 + c.offset;
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(at), 3), "SEL") << int(c.flag) << " " << int(c.order);
                // The place not chosen must still be zero, so the file was moved and not loaded
                // into both buffers.
                const uint8_t* other = side_graphics[0] + 16 + (c.offset == 0 ? kSideBufferBytes : 0);
                EXPECT_EQ(other[0], 0);
            }
        },
        [](const std::string& data) { write_small(data, "GALVO/DEMO/G_SEL.DAT", "SEL"); });
}

TEST_F(FileLoads, TheStagingBufferIsTheSideBufferTheSideModeSelects) {
    // Two buffers 0x70000 bytes apart: 1 the first, any other value the second.
    struct Case {
        uint8_t mode;
        int side;
    } const cases[] = {{1, 0}, {0, 1}, {2, 1}, {255, 1}};
    for (const Case& c : cases) {
        side_mode = c.mode;
        // This agrees with the file lists, where side order 1 also means the first buffer and 0 or
        // 2 the second.
        EXPECT_EQ(stage_buffer_half(), side_graphics[c.side]) << int(c.mode);
        EXPECT_EQ(side_graphics[1] - side_graphics[0], 0x70000);
    }
}

TEST_F(FileLoads, AListStopsAtItsLastEntryAndPassesOverNamesItCannotOpen) {
    run_on_disc(
        [&] {
            const FileListEntry list[] = {
                list_entry("host0:galvo\\char\\g_sel.dat", screen_files[0], 0),
                list_entry("host0:galvo\\char\\nothing.xyz", screen_files[1], 0),  // not on the table
                list_entry("host0:galvo\\char\\gl00.chr", screen_files[1], 0),     // on it, not on the disc
                list_entry("host0:galvo\\char\\g_rank.dat", screen_files[2], kFileListLast),
                list_entry("host0:galvo\\char\\g_sel.dat", screen_files[3], kFileListLast),  // after the last
            };
            // The result is 0 although two of the names could not be opened, so a caller cannot
            // learn from it that an entry was passed over.
            EXPECT_EQ(file_list_load(list), 0);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(screen_files[0]), 3), "SEL");
            EXPECT_EQ(screen_files[1][0], 0);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(screen_files[2]), 4), "RANK");
            // The entry after the marked one names a file that is on the disc, so only the end of
            // the list can have kept it from loading.
            EXPECT_EQ(screen_files[3][0], 0);
            // Nothing may stay open after the list, whether its entries loaded or were passed
            // over.
            EXPECT_EQ(console::test::open_descriptor_count(), 0);
        },
        [](const std::string& data) {
            write_small(data, "GALVO/DEMO/G_SEL.DAT", "SEL");
            write_small(data, "GALVO/DEMO/G_RANK.DAT", "RANK");
        });
}

// Every read stops at the end of the buffer it goes to.
TEST_F(FileLoads, AFileLongerThanItsBufferIsCutAtTheBufferEnd) {
    // Longer than every room below, by a single byte in the last case (300 against 299), so each
    // load has to be cut.
    const std::string body(300, 'x');
    run_on_disc(
        [&] {
            // Each destination lies inside its buffer, not at its start, so the room is what
            // remains from there to the end: 100 bytes before the end leaves room for 100. The
            // second side buffer has no neighbour to check, hence the null.
            struct Case {
                uint8_t* destination;
                size_t room;
                uint8_t* after;  // the first byte past the buffer
            } cases[] = {
                {side_graphics[0] + kSideBufferBytes - 100, 100, side_graphics[1]},
                {side_graphics[1] + kSideBufferBytes - 1, 1, nullptr},
                {screen_files[0] + kScreenFileBytes - 299, 299, screen_files[1]},
            };
            for (const Case& c : cases) {
                std::memset(side_graphics, 0, sizeof side_graphics);
                std::memset(screen_files, 0, sizeof screen_files);
                // A cut file still returns 0; the caller is not told that the rest was left out.
                EXPECT_EQ(engine_file_load("host0:galvo\\char\\g_sel.dat", c.destination), 0);
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.destination), c.room), body.substr(0, c.room));
                if (c.after != nullptr) { EXPECT_EQ(c.after[0], 0); }
            }
            // A destination in no buffer of the engine takes nothing.
            uint8_t outside[8] = {};
            EXPECT_EQ(engine_file_load("host0:galvo\\char\\g_sel.dat", outside), 0);
            EXPECT_EQ(outside[0], 0);
            // The reads asked no more than the room.
            for (uint32_t length : console::test::read_log("disc0:/PSP_GAME/USRDIR/QV2/PSX_DATA/GALVO/DEMO/G_SEL.DAT"))
                EXPECT_LE(length, 299u);
        },
        [&](const std::string& data) { write_small(data, "GALVO/DEMO/G_SEL.DAT", body); });
}

// A name missing from the file table is reported as it was asked for, without its folders; a name
// on the table whose file is not on the disc is reported by its disc path. File lists pass over
// both.
TEST_F(FileLoads, AFileTheEngineCannotDoWithoutEndsTheRunNamingIt) {
    struct Case {
        const char* name;
        const char* named;  // what the message names
    } cases[] = {
        {"host0:galvo\\char\\nothing.xyz", "nothing.xyz"},
        {"host0:galvo\\char\\gl00.chr", "GALVO/PLAYCHR/GL00.CHR"},
    };
    for (const Case& c : cases) {
        // Set only if the load returns, so it shows that the run ended inside the call and that
        // code after it need not handle a missing file.
        bool went_on = false;
        const console::RunResult r = run_on_disc([&] {
            engine_file_load(c.name, side_graphics[0]);
            went_on = true;
        });
        EXPECT_FALSE(went_on) << c.name;
        EXPECT_EQ(r.end, console::RunEnd::MissingFile) << c.name;
        EXPECT_EQ(r.exit_code, console::kExitMissingFile);
        EXPECT_NE(r.message.find(c.named), std::string::npos) << r.message;
    }
}

// Numbers 1 to 10 name real files, and several share a buffer: loading 3 replaces what 1 left in
// buffer 0, so the two cannot be held together.
TEST_F(FileLoads, ScreenFilesGoToTheirTableDestinations) {
    struct Case {
        int n;
        const char* name;
        int destination;  // the screen buffer, -1 none
    } cases[] = {
        {1, "host0:galvo\\prog\\bin\\selectg.bin", 0}, {2, "host0:galvo\\prog\\bin\\vsg.bin", 1},
        {3, "host0:galvo\\prog\\bin\\clg.bin", 0},     {4, "host0:galvo\\prog\\bin\\cng.bin", 0},
        {5, "host0:galvo\\prog\\bin\\endcmng.bin", 2}, {6, "host0:galvo\\char\\gle8.chr", 3},
        {7, "host0:galvo\\prog\\bin\\openg.bin", 0},   {8, "host0:galvo\\char\\openscr.dat", 4},
        {9, "host0:galvo\\prog\\bin\\coll.bin", 2},    {10, "host0:galvo\\char\\collobj2.psr", 6},
    };
    // Entries sharing a destination: 1, 3, 4, 7 and 5, 9.
    for (const Case& c : cases) {
        EXPECT_STREQ(screen_file_name(c.n), c.name);
        EXPECT_EQ(screen_file_destination(c.n), screen_files[c.destination]) << c.n;
    }
    // Number 0 has a placeholder name, while the first number past the table has none and gives
    // null.
    EXPECT_STREQ(screen_file_name(0), "dummy");
    EXPECT_EQ(screen_file_name(11), nullptr);
    run_on_disc([&] {
        for (const Case& c : cases) {
            // Cleared because of the shared buffers: over a leftover SELECTG.BIN, the seven bytes
            // of CLG.BIN alone would read as CLG.BIN.BIN.
            std::memset(screen_files, 0, sizeof screen_files);
            EXPECT_EQ(screen_file_load(c.n), 0) << c.n;
            const std::string part = file_base_name(c.name);
            std::string upper = part;
            // toupper is defined only for unsigned char values and EOF, hence the inner cast. The
            // base name selectg.bin becomes SELECTG.BIN, the text expected at the start of the
            // loaded file.
            for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            const char* start = reinterpret_cast<const char*>(screen_files[c.destination]);
            EXPECT_EQ(std::string(start, strnlen(start, 16)), upper) << c.n;
        }
        // A number outside the table is refused with -1 and the run goes on, unlike a file that
        // cannot be found.
        EXPECT_EQ(screen_file_load(-1), -1);
        EXPECT_EQ(screen_file_load(11), -1);
    });
}

}  // namespace
}  // namespace galvo
