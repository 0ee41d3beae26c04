// The leaping walker through the object pass on a ground row: in mode 0 it
// leaps at the player in its box and lands back on the ground; in mode 1 it
// rushes toward the player once in its wider box.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/morevant/program/enemies/ground/leaping_walker.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kGroundY = 0x0100, kStartX = 0x0200;

struct LeapLook {
    // Y grows downwards, so the highest point is the smallest y; 0xFFFF and 0 give way to the
    // first values seen.
    uint32_t slot = 0;
    uint16_t highest = 0xFFFF, x_max = 0;
};
LeapLook& lw() {
    static LeapLook l;
    return l;
}

void look() {
    LeapLook& l = lw();
    // A freed slot is skipped, so its leftover position can't change the extremes.
    if (obj::at(l.slot, obj::kState) == 0) return;
    obj::at(l.slot, obj::kRunFlags) |= 0x40;
    l.highest = std::min(l.highest, obj::at_w(l.slot, obj::kY));
    l.x_max = std::max(l.x_max, obj::at_w(l.slot, obj::kX));
}

class LeaperRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        // The static outlives each test, so old extremes must go before the next run.
        lw() = LeapLook{};
        each_frame() = look;
    }
    static void leaper_tables(uint8_t mode) {
        stage_start();
        ground_from_y(kGroundY);
        rom_words(0, 0xA852 + 0x14, {0x0040, 0x0040});
        rom_words(0, 0xA852 + 0x30, {0x0080, 0x0080});
        for (uint32_t r = 0; r < 16; ++r) {
            rom_byte(0, kLeaperPaceA + r, 100);
            rom_byte(0, kLeaperLeapA + r, 4);
            rom_byte(0, kLeaperRushDelays + r, 4);
        }
        // Middle byte, high byte and gain per frame: with a low byte of 0 the speed is 0xFFFE00,
        // -2 pixels a frame, and 0x20/256 a frame brings it to 0 after 16 frames, some 15 pixels
        // up.
        for (uint8_t m : {0x0E, 0x0F}) {
            rom_byte(0, 0xB362 + m, 0xFE);
            rom_byte(0, 0xB318 + m, 0xFF);
            rom_byte(0, 0xB3F6 + m, 0x20);
        }
        // The middle byte of a 24-bit speed: 0x000100 is one pixel a frame.
        rom_byte(0, 0xA561 + 0x63 + 1, 1);
        for (uint8_t low : {0x1C, 0x1E, 0x20, 0x24, 0x26}) step_script(0x22, low, 0x2400 + 0x10 * (low - 0x1C), {0x20});
        // 0x20 to the right lies within both the 0x40 and the 0x80 entries.
        obj::set_at_w(obj::slot(0), obj::kX, static_cast<uint16_t>(kStartX + 0x20));
        obj::set_at_w(obj::slot(0), obj::kY, kGroundY);
        lw().slot = place(kLeaperType, mode, kStartX, kGroundY);
    }
};

TEST_F(LeaperRunTest, ModeZeroLeapsAtThePlayerInItsBoxAndLandsAgain) {
    test_program().arm = [] { leaper_tables(0); };
    run_fresh(120);
    EXPECT_LT(lw().highest, kGroundY) << "it left the ground";
    EXPECT_EQ(obj::at_w(lw().slot, obj::kY), kGroundY) << "and landed on it";
}

TEST_F(LeaperRunTest, ModeOneRushesAlongTheGround) {
    test_program().arm = [] { leaper_tables(1); };
    run_fresh(40);
    // Needs 21 pixels in 40 frames, leaving 19 for the delay.
    EXPECT_GT(lw().x_max, kStartX + 20) << "a pixel a frame toward the player";
    // Also fails if the walker was never seen, as 0xFFFF would remain.
    EXPECT_EQ(lw().highest, kGroundY);
}

}  // namespace
}  // namespace morevant::test
