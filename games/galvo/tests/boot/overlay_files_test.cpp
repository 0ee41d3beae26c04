// The overlay-file table: its rows' files and buffers, the buffers' order,
// the test row passed over and reads bounded by the row's buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/galvo/engine/files/host_path.h"
#include "games/galvo/tests/loaders/loader_fixture.h"

namespace galvo {
namespace {

using OverlayFiles = LoaderTest;

TEST_F(OverlayFiles, RowsNameTheirFilesAndBuffers) {
    OverlayBuffers& b = overlay_buffers;
    struct Case {
        int row;
        const char* disc_path;  // below PSX_DATA; nullptr: not on the disc
        const uint8_t* buffer;
        uint32_t bytes;
    } cases[] = {
        {0, "GALVO/MAIN/GAMEG.BIN", b.game, 231424},           {1, "WEXA/MAIN/GAMEW.BIN", b.game, 231424},
        {2, "QZ3/MAIN/GAMEQ.BIN", b.game, 231424},             {3, "GALVO/MAIN/GAMEG.BIN", b.game, 231424},
        {4, "WEXA/MAIN/GAMEW.BIN", b.game, 231424},            {5, "QZ3/MAIN/GAMEQ.BIN", b.game, 231424},
        {6, "GALVO/DEMO/DEMOG.BIN", b.demonstration, 471040},  {7, "WEXA/MAIN/DEMOW.BIN", b.demonstration, 471040},
        {8, "QZ3/MAIN/DEMOQ.BIN", b.demonstration, 471040},    {9, nullptr, b.test, kTestBytes},
        {10, "GALVO/MAIN/BACKUPG.BIN", b.backup, 712704},      {11, "WEXA/MAIN/BACKUPW.BIN", b.backup, 712704},
        {12, "QZ3/MAIN/BACKUPQ.BIN", b.backup, 712704},        {13, "GALVO/MAIN/GAME2G.BIN", b.second_game, 133120},
        {14, "WEXA/MAIN/GAME2W.BIN", b.second_game, 133120},   {15, "QZ3/MAIN/GAME2Q.BIN", b.second_game, 133120},
    };
    for (const Case& c : cases) {
        const OverlayFileRow& r = overlay_file_table[c.row];
        char path[kHostPathSize];
        ASSERT_EQ(host_path_resolve(r.name, path), c.disc_path != nullptr) << c.row;
        if (c.disc_path != nullptr) {
            EXPECT_EQ(std::string(path), std::string("disc0:/PSP_GAME/USRDIR/QV2/PSX_DATA/") + c.disc_path);
        }
        EXPECT_EQ(r.buffer, c.buffer) << c.row;
        EXPECT_EQ(r.bytes, c.bytes) << c.row;
    }
    // One after another: demonstration, game, second game, backup, test.
    EXPECT_EQ(b.game, b.demonstration + 471040);
    EXPECT_EQ(b.second_game, b.game + 231424);
    EXPECT_EQ(b.backup, b.second_game + 133120);
    EXPECT_EQ(b.test, b.backup + 712704);
    const char* const palettes[] = {"DUMY", "host0:galvo\\char\\plxxg.col", "host0:wexa\\char\\plxxw.col",
                                    "host0:qz3\\char\\plxxq.col"};
    for (int row = 0; row < kPaletteFileRows; ++row) EXPECT_STREQ(palette_file_names[row], palettes[row]);
}

TEST_F(OverlayFiles, EachRowLoadsWholeIntoItsBufferAndTheTestRowNothing) {
    run_on_disc([&] {
        for (int row = 0; row < kOverlayRows; ++row) {
            const OverlayFileRow& r = overlay_file_table[row];
            std::memset(r.buffer, 0, r.bytes);
            const int32_t result = overlay_file_load(row);
            if (row == kOverlayTestRow) {
                EXPECT_EQ(result, -1);
                EXPECT_EQ(r.buffer[0], 0);
                continue;
            }
            EXPECT_EQ(result, 0) << row;
            std::string part = file_base_name(r.name);
            for (char& ch : part) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            // The backup files begin with their screen images, the others
            // with the writer's tag.
            const char* start = reinterpret_cast<const char*>(r.buffer);
            if (r.buffer != overlay_buffers.backup) { EXPECT_EQ(std::string(start, strnlen(start, 16)), part) << row; }
            // The file fills its buffer to the last byte (the writer's files
            // are the buffers' sizes).
            EXPECT_NE(r.buffer[r.bytes - 1], 0) << row;
        }
        // The test row asked nothing of the disc.
        for (const std::string& part : opened()) EXPECT_NE(part, "TEST.BIN");
        EXPECT_EQ(opened().size(), 15u);
        EXPECT_EQ(overlay_file_load(-1), -1);
        EXPECT_EQ(overlay_file_load(16), -1);
    });
}

TEST_F(OverlayFiles, ALongerFileStopsAtTheEndOfItsBuffer) {
    run_on_disc(
        [&] {
            std::memset(overlay_buffers.second_game, 0, 16);
            EXPECT_EQ(overlay_file_load(3), 0);
            EXPECT_EQ(overlay_buffers.game[231423], 'g');
            EXPECT_EQ(overlay_buffers.second_game[0], 0);
            for (uint32_t length : console::test::read_log("disc0:/PSP_GAME/USRDIR/QV2/PSX_DATA/GALVO/MAIN/GAMEG.BIN"))
                EXPECT_LE(length, 231424u);
        },
        [](const std::string& data) {
            const std::string body(231424 + 5000, 'g');
            harness::write_file(data + "/GALVO/MAIN/GAMEG.BIN", body.data(), body.size());
        });
}

// A file missing from the disc leaves the buffer as it was.
TEST_F(OverlayFiles, AMissingFileLeavesTheBufferAsItWas) {
    run_on_disc(
        [&] {
            std::memset(overlay_buffers.demonstration, 'k', 16);
            EXPECT_EQ(overlay_file_load(7), -1);
            EXPECT_EQ(overlay_buffers.demonstration[0], 'k');
        },
        [](const std::string& data) { std::remove((data + "/WEXA/MAIN/DEMOW.BIN").c_str()); });
}

}  // namespace
}  // namespace galvo
