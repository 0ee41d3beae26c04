// The score table's initials check: the five best entries' middle initials
// against the hidden sequence; only a whole match in mode 20 blanks the five
// entries' initials, and shows and clears its message.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "games/tallowmere/data/animations/item_animations.h"
#include "games/tallowmere/program/items/initials_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/items/items_fixture.h"
#include "games/tallowmere/tests/kernel_fixture.h"

namespace tallowmere {
namespace {

class InitialsCheck : public ItemsTest {
protected:
    // Seven entries: initials (k, hidden middle letter, k + 1), class k.
    static void table_with_hidden_initials() {
        for (int k = 0; k < 7; ++k) {
            const uint16_t e = static_cast<uint16_t>(0x1FC0 + 8 * k);
            a5_wl(e, 0x00100000u * static_cast<uint32_t>(7 - k));
            a5_wb(e + 4, static_cast<uint8_t>(k));
            a5_wb(e + 5, k < 5 ? kHiddenInitials[4 - k] : 3);
            a5_wb(e + 6, static_cast<uint8_t>(k + 1));
            a5_wb(e + 7, static_cast<uint8_t>(k % 5));
        }
    }
    static std::array<uint8_t, 56> table() {
        std::array<uint8_t, 56> t{};
        std::memcpy(t.data(), a5_ptr(0x1FC0), t.size());
        return t;
    }
};

// The hidden sequence is stored last first: entry 0's middle initial is
// its byte 4.
TEST_F(InitialsCheck, AWholeMatchInModeTwentyBlanksTheFiveBest) {
    table_with_hidden_initials();
    a5_wb(kGameMode, 20);
    const std::array<uint8_t, 56> before = table();
    score_initials_check();
    const std::array<uint8_t, 56> after = table();
    for (int k = 0; k < 7; ++k) {
        for (int b = 0; b < 8; ++b) {
            const int i = 8 * k + b;
            const bool initial = b >= 4 && b <= 6;
            if (k < 5 && initial) EXPECT_EQ(after[i], 29) << k << "." << b;
            else EXPECT_EQ(after[i], before[i]) << k << "." << b;
        }
    }
    // The message's layer is blank again.
    for (uint32_t c = 0; c < kTileMapBytes; c += 4)
        ASSERT_EQ(m68k_read_l(image_address(kImageScroll1Map + c)), 0x0000C020u) << c;
}

// Near misses (any one of the five middle initials different, the other
// letters not looked at) and every other mode leave the table and the
// layers as they are.
TEST_F(InitialsCheck, NearMissesAndOtherModesDoNothing) {
    for (int wrong = 0; wrong < 5; ++wrong) {
        SCOPED_TRACE(testing::Message() << "entry " << wrong << " differs");
        table_with_hidden_initials();
        a5_wb(static_cast<uint16_t>(0x1FC5 + 8 * wrong), static_cast<uint8_t>(kHiddenInitials[4 - wrong] ^ 1));
        a5_wb(kGameMode, 20);
        const std::array<uint8_t, 56> before = table();
        score_initials_check();
        EXPECT_EQ(table(), before);
        EXPECT_EQ(m68k_read_l(image_address(kImageScroll1Map)), 0u);
    }
    for (uint8_t mode : {0, 16, 19, 21, 24}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode));
        table_with_hidden_initials();
        a5_wb(kGameMode, mode);
        const std::array<uint8_t, 56> before = table();
        score_initials_check();
        EXPECT_EQ(table(), before);
    }
    // The sequence read the other way round is a miss too.
    table_with_hidden_initials();
    for (int k = 0; k < 5; ++k) a5_wb(static_cast<uint16_t>(0x1FC5 + 8 * k), kHiddenInitials[k]);
    a5_wb(kGameMode, 20);
    const std::array<uint8_t, 56> before = table();
    score_initials_check();
    EXPECT_EQ(table(), before);
}

// On the kernel the check holds its task for about 152 frames: the fade-in
// (16 steps a frame apart), 120 frames, the fade-out (the fades wait between
// their steps, not after the last).
TEST_F(InitialsCheck, ItHoldsItsTaskAbout152Frames) {
    const tallowmere_test::ProgramState kept;  // the kernel and its boot entry put back
    static int frames = -1;
    frames = -1;
    tallowmere_test::run_in_task(
        [] {
            table_with_hidden_initials();
            a5_wb(kGameMode, 20);
            const int before = a5_rw(kFrameCounter);
            score_initials_check();
            frames = a5_rw(kFrameCounter) - before;
        },
        200);
    EXPECT_GE(frames, 150);
    EXPECT_LE(frames, 152);
}

}  // namespace
}  // namespace tallowmere
