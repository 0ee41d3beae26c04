// The earlier edition's memory-card service: never ready, an empty
// directory, transfers that fail to start and never complete, card names,
// and the card file header in the published save format.
#include "games/morevant/port/card/card_service.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "testing/harness/run_console.h"

namespace morevant {
namespace {

// The first argument picks waiting (0) or polling (1) in the transfer and event calls, so both
// values are tried and their different failure answers pinned.
TEST(CardService, EveryRequestAnswersNotReady) {
    harness::run_console([] {
        card_init();
        // Repeated so that an answer which changed after the first poll would show.
        for (int call = 0; call < 3; ++call) {
            EXPECT_EQ(card_status_step(1, 0), kCardNotReady);
            EXPECT_EQ(card_status_step(0, 0x10), kCardNotReady);
        }
        EXPECT_EQ(card_check(0), kCardNotReady);
        EXPECT_EQ(card_format(1, 0x00), kCardNotReady);
        EXPECT_EQ(card_file_exists(0, "bu00:SAVE"), kCardNotReady);
        EXPECT_EQ(card_create_file(1, "bu10:SAVE", 1), kCardNotReady);
        EXPECT_EQ(card_delete_file(0, "bu00:SAVE"), kCardNotReady);
        EXPECT_EQ(card_delete_file(0, "b"), kCardNotReady) << "a short name reads nothing past its end";
        EXPECT_EQ(card_file_exists(0, nullptr), kCardNotReady);

        PsxDirEntry entries[kCardDirEntries];
        // A non-zero fill lets an entry that was merely cleared show up as written. A mismatch in
        // the loop below returns from the lambda, skipping the transfer checks too.
        std::memset(entries, 0x5A, sizeof entries);
        EXPECT_EQ(card_list_files("bu00:*", entries), 0);
        for (const uint8_t b : entries[0].bytes) ASSERT_EQ(b, 0x5A) << "no entry written";

        uint8_t buffer[512];
        EXPECT_EQ(card_read_file(0, "bu00:SAVE", buffer, 512, 12), -1) << "the open fails";
        EXPECT_EQ(card_read_file(1, "bu00:SAVE", buffer, 512, 12), 0) << "polled: still busy";
        EXPECT_EQ(card_write_file(0, "bu00:SAVE", buffer, 512, 0), -1);
        EXPECT_EQ(card_write_file(1, "bu00:SAVE", buffer, 512, 0), 0);
        EXPECT_EQ(card_wait_event(0), -1);
        EXPECT_EQ(card_wait_event(1), -1) << "taken as 0: no event would ever fire";
    });
}

// The two digits are read as sixteens and ones: "bu13:" gives 1 * 16 + 3 = 19. A letter in a
// digit's place, a missing colon, another prefix or a null name gives -1.
TEST(CardService, ChannelsComeFromTheNamesTwoDigits) {
    const struct {
        const char* name;
        int32_t channel;
    } rows[] = {{"bu00:SAVE", 0}, {"bu10:X", 16}, {"bu13:", 19}, {"bu1", -1}, {"bu1a:X", -1},
                {"cu00:X", -1},   {"bu00X", -1},  {"", -1},      {nullptr, -1}};
    for (const auto& row : rows) EXPECT_EQ(card_channel_of(row.name), row.channel) << (row.name ? row.name : "null");
}

TEST(CardService, SaveHeaderTakesOneToThreeIconFrames) {
    uint16_t palette[16];
    // Entry 0 is 0x0001, which shows the byte order; entry 15 is 0xFFFF + 1, which wraps to 0 in
    // 16 bits, so byte 126 is expected to be 0.
    for (int i = 0; i < 16; ++i) palette[i] = static_cast<uint16_t>(0x1111 * i + 1);
    uint8_t frames[3][128];
    for (int n = 0; n < 3; ++n) std::memset(frames[n], 0x10 + n, sizeof frames[n]);
    const struct {
        uint8_t flag;
        int32_t size;
    } rows[] = {{0x11, 256}, {0x12, 384}, {0x13, 512}, {0x10, -1}, {0x14, -1}, {0x00, -1}, {0xFF, -1}};
    // The flag's low digit counts the icon frames behind a 128-byte first block: 0x12 gives 128 +
    // 2 * 128 = 384.
    for (const auto& row : rows) {
        std::vector<uint8_t> buffer(kCardHeaderMaxBytes + 16, 0xCC);
        EXPECT_EQ(card_build_save_header(buffer.data(), row.flag, 2, "MOREVANT", palette, frames[0], frames[1],
                                         frames[2]),
                  row.size)
            << std::hex << int(row.flag);
        if (row.size < 0) {
            for (const uint8_t b : buffer) ASSERT_EQ(b, 0xCC) << "nothing built";
            continue;
        }
        EXPECT_EQ(buffer[0], 'S');
        EXPECT_EQ(buffer[1], 'C');
        EXPECT_EQ(buffer[2], row.flag);
        EXPECT_EQ(buffer[3], 2);
        // Nine bytes take in the title's terminating 0 at offset 12, so the zero check starts at
        // 13 and runs up to the palette at 96.
        EXPECT_EQ(std::memcmp(&buffer[4], "MOREVANT", 9), 0);
        for (int i = 13; i < 96; ++i) ASSERT_EQ(buffer[i], 0) << i;
        EXPECT_EQ(buffer[96], 0x01);
        EXPECT_EQ(buffer[97], 0x00);
        EXPECT_EQ(buffer[126], 0xFF & (0x1111 * 15 + 1));
        for (int n = 0; n < 3; ++n) {
            // With size 384, frames 0 and 1 start at 128 and 256 and are written; frame 2 would
            // start at 384 and keeps the fill.
            const bool written = 128 + 128 * n < row.size;
            EXPECT_EQ(buffer[static_cast<size_t>(128 + 128 * n)], written ? 0x10 + n : 0xCC) << "frame " << n;
        }
        EXPECT_EQ(buffer[static_cast<size_t>(row.size)], 0xCC) << "nothing past the header";
    }
}

TEST(CardService, ALongTitleIsCutAtSixtyFourBytes) {
    char title[71];
    std::memset(title, 'A', 70);
    title[70] = 0;
    uint8_t frame[128] = {};
    uint16_t palette[16] = {};
    // The 0xCC fill proves that the 0 at offset 68 was written by the builder. Flag 0x11 asks for
    // one frame, so the other two pointers may be null.
    std::vector<uint8_t> buffer(256, 0xCC);
    ASSERT_EQ(card_build_save_header(buffer.data(), 0x11, 1, title, palette, frame, nullptr, nullptr), 256);
    for (int i = 4; i < 68; ++i) ASSERT_EQ(buffer[i], 'A') << i;
    EXPECT_EQ(buffer[68], 0) << "no terminating 0 in the title; the gap after it is 0";
}

}  // namespace
}  // namespace morevant
