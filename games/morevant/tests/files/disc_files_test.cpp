// The disc data files by position: which requests read and what; a missing
// or short data file stops the run naming it (rather than report success
// with nothing read); reads into EmuMemory stop at their region's
// end; the music pause and the audio mix.
#include "games/morevant/port/files/disc_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/morevant/tests/files/files_fixture.h"
#include "console/graphics/display.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/sound/sound_api.h"

namespace morevant::test {
namespace {

// Positions are four bytes and are matched whole, so these constants must equal their table rows
// byte for byte.
constexpr uint8_t kRow22[4] = {0x05, 0x10, 0x56, 0x00};
constexpr uint8_t kRow15[4] = {0x02, 0x24, 0x37, 0x00};
// Differs from kRow22 only in its third byte, 0x57 against 0x56, so a lookup that settled for the
// nearest row would fail the test.
constexpr uint8_t kNoRow[4] = {0x05, 0x10, 0x57, 0x00};

TEST(DiscFileTable, IsSortedUniqueAndOnlyRow22HasAFile) {
    for (int row = 0; row < kDiscFileRows; ++row) {
        EXPECT_EQ(disc_file_table[row].path != nullptr, row == kDataFileRow) << row;
        if (row > 0) {
            // Strictly less rules out duplicates as well as disorder, so each position leads back
            // to exactly one row.
            EXPECT_LT(std::memcmp(disc_file_table[row - 1].position, disc_file_table[row].position, 4), 0) << row;
        }
        EXPECT_EQ(disc_file_row_of(disc_file_table[row].position), row);
    }
    EXPECT_STREQ(disc_file_table[kDataFileRow].path, "disc0:/PSP_GAME/USRDIR/MOREVANT/PSX_DATA/MOREVA_P.BIN");
}

// A result of 0 does not mean that anything was read: a row without a file, a null position and an
// unknown position all give 0, while a count of 0 or below gives -1. Each case therefore also
// checks the buffer and, where nothing should be read, the open log.
TEST_F(FilesTest, RequestsReadWhatTheirRowAndCountName) {
    struct Case {
        const char* what;
        const uint8_t* position;
        int32_t sectors, first;
        int32_t result;
        bool reads;
    } const cases[] = {
        {"7 sectors of row 15, which has no file", kRow15, 7, 0, 0, false},
        {"a count of 0", kRow22, 0, 0, -1, false},
        {"a negative count", kRow22, -2, 0, -1, false},
        {"no position", nullptr, 3, 0, 0, false},
        {"a position no row has", kNoRow, 3, 0, 0, false},
        {"row 22 by value: data part 0's sectors", kRow22, 3, 1006, 0, true},
    };
    const std::vector<uint8_t> part14 = writer::data_file_part(kPartFirstDataPart);
    for (const Case& c : cases) {
        run_on_test_disc([&] {
            static uint8_t buffer[3 * kSectorBytes];
            // The fill of 0xCD makes an untouched buffer recognisable.
            std::memset(buffer, 0xCD, sizeof buffer);
            // The position is a copy in a buffer of the test's, not the table's row.
            uint8_t position[4];
            // A null position is passed on as null below, so there is nothing to copy for that
            // case.
            if (c.position != nullptr) std::memcpy(position, c.position, 4);
            const int32_t r = read_file_by_code_at(buffer, c.sectors, c.position ? position : nullptr, c.first);
            EXPECT_EQ(r, c.result) << c.what;
            if (c.reads) {
                EXPECT_EQ(std::memcmp(buffer, part14.data(), sizeof buffer), 0) << c.what;
            } else {
                EXPECT_EQ(buffer[0], 0xCD) << c.what << ": the buffer keeps its bytes";
                EXPECT_TRUE(console::test::open_log().empty()) << c.what << ": no file is opened";
            }
        });
    }
}

TEST_F(FilesTest, AMissingOrShortDataFileStopsTheRunNamingIt) {
    struct Case {
        const char* what;
        bool write;
        size_t sectors;
        const char* said;
    } const cases[] = {
        {"missing", false, 0, "cannot be opened"},
        {"short", true, 1000, "too short"},
    };
    for (const Case& c : cases) {
        // The short file has 1000 sectors, so a request starting at sector 1006 lies wholly past
        // its end. In the missing case the vector is empty and the flag tells the fixture to write
        // no file.
        const std::vector<uint8_t> file(c.sectors * kSectorBytes, 0x11);
        bool went_on = false;
        const console::RunResult r = run_on_own_disc(file, c.write, [&] {
            static uint8_t buffer[3 * kSectorBytes];
            read_file_by_code_at(buffer, 3, kRow22, 1006);
            went_on = true;
        });
        // The flag is set right after the read, so it stays false only if the read never returned
        // to its caller.
        EXPECT_FALSE(went_on) << c.what;
        EXPECT_EQ(r.end, console::RunEnd::MissingFile) << c.what;
        EXPECT_EQ(r.exit_code, console::kExitMissingFile) << c.what;
        EXPECT_NE(r.message.find("MOREVA_P.BIN"), std::string::npos) << c.what << ": " << r.message;
        EXPECT_NE(r.message.find(c.said), std::string::npos) << c.what << ": " << r.message;
    }
}

// The request is 0x1800 bytes and the area 0x1400, so the last 0x400 bytes must be dropped. Marker
// values in the byte before the area and in a register image show any stray write.
TEST_F(FilesTest, AReadIntoEmuMemoryStopsAtTheEndOfItsRegion) {
    run_on_test_disc([] {
        *io_reg(0x4200) = 0x77;
        *(emu_at(kDataPart0Area) - 1) = 0x66;
        // Three sectors (6144 bytes) at data part 0's area, which holds 0x1400.
        read_file_by_code_at(emu_at(kDataPart0Area), 3, kRow22, 1006);
        const std::vector<uint8_t> part14 = writer::data_file_part(kPartFirstDataPart);
        EXPECT_EQ(std::memcmp(emu_at(kDataPart0Area), part14.data(), kDataPart0AreaBytes), 0);
        EXPECT_EQ(*io_reg(0x4200), 0x77) << "the I/O register images are not written";
        EXPECT_EQ(*(emu_at(kDataPart0Area) - 1), 0x66);
        // The log holds one read of the shortened length: the size is cut before the file is read,
        // not while copying.
        EXPECT_EQ(data_file_reads(), (std::vector<uint32_t>{kDataPart0AreaBytes}));
    });
}

TEST_F(FilesTest, TheMusicPausesAndResumesUnlessTheEndingMusicPlays) {
    run_on_test_disc([] {
        EXPECT_EQ(disc_music_pause(0), 0);
        EXPECT_EQ(bgm_paused(), 1);
        EXPECT_EQ(disc_music_pause(7), 0);
        EXPECT_EQ(bgm_paused(), 1) << "another mode does nothing";
        EXPECT_EQ(disc_music_pause(1), 0);
        EXPECT_EQ(bgm_paused(), 0);
        // Set while the music is running, so a pause that wrongly went through would show as 1
        // below.
        ending_music_flag = 1;
        EXPECT_EQ(disc_music_pause(0), -1);
        EXPECT_EQ(bgm_paused(), 0) << "nothing once the ending music plays";
        ending_music_flag = 0;
    });
}

TEST_F(FilesTest, DiscMusicOfATrackBelow20StartsTheMusicAndLaterTracksNothing) {
    struct Case {
        int32_t track;
        int playing;  // the music asked for
    } const cases[] = {{19, 1}, {20, 0}, {255, 0}, {0x113, 1}};
    for (const Case& c : cases) {
        run_on_test_disc([&] {
            sound_api_init();
            EXPECT_EQ(disc_music_play(1, c.track), 0) << c.track;
            console::display::WaitVblankStart();
            EXPECT_EQ(bgm_playing(), c.playing) << c.track;
            // Stopped so that music begun for track 19 cannot be mistaken for a start by track 20,
            // which expects none.
            bgm_stop();
        });
    }
}

TEST_F(FilesTest, TheAudioMixKeepsItsRecordAndSetsTheMusicVolume) {
    run_on_test_disc([] {
        EXPECT_EQ(disc_audio_mix(0x150, 2, 3, 4), 0);
        const uint8_t* record = disc_audio_mix_record();
        // The first argument is kept as a byte, 0x150 becoming 0x50, and the music volume takes
        // that same cut value.
        EXPECT_EQ(record[0], 0x50);
        EXPECT_EQ(record[1], 2);
        EXPECT_EQ(record[2], 3);
        EXPECT_EQ(record[3], 4);
        EXPECT_EQ(bgm_stored_volume(), 0x50);
        EXPECT_EQ(disc_audio_mix(0, 0, 0, 0), 0);
        EXPECT_EQ(bgm_stored_volume(), 0) << "leaving play silences the music";
    });
}

}  // namespace
}  // namespace morevant::test
