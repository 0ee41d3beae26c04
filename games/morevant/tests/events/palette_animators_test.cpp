// The palette animators on a fresh machine with scripts of the test's own in
// ROM bank 03, and the weapon icon's update and the charged shot's record.
#include "games/morevant/program/events/palette_animators.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"

namespace morevant::test {
namespace {

class PaletteAnimatorsTest : public RuntimeTest {
protected:
    // Script s at offset `at` (from $03:8470): frames of `colours` colours at
    // destination `dest`, each frame (hold, colour words).
    static void script(uint8_t s, uint16_t at, uint8_t colours, uint16_t dest,
                       const std::vector<std::pair<uint8_t, std::vector<uint16_t>>>& frames) {
        rom_word(kAnimScriptBank, kAnimScripts + 2 * s, at);
        uint32_t a = kAnimScripts + at;
        rom_byte(kAnimScriptBank, a, static_cast<uint8_t>(frames.size()));
        rom_byte(kAnimScriptBank, a + 1, colours);
        rom_word(kAnimScriptBank, a + 2, dest);
        a += 4;
        for (const auto& f : frames) {
            rom_byte(kAnimScriptBank, a++, f.first);
            for (uint16_t c : f.second) rom_word(kAnimScriptBank, a, c), a += 2;
        }
    }
    static void start(uint8_t script, uint8_t animator) {
        *reg_a.w = script;
        *reg_x.w = animator * kAnimatorBytes;
        xr_palette_anim_start();
    }
};

TEST_F(PaletteAnimatorsTest, FramesHoldTheirTimeAndTheScriptLoops) {
    // Two frames of two colours at colour 16: hold 2, then hold 1.
    script(5, 0x40, 2, 0x20, {{2, {0x0101, 0x0102}}, {1, {0x0201, 0x0202}}});
    start(5, 3);
    std::vector<uint16_t> seen;
    for (int step = 0; step < 9; ++step) {
        xr_run_palette_animators();
        seen.push_back(cells::w(0xF420));
    }
    // Step 1 begins, step 2 restarts and loads frame 0, step 3 holds (2 -> 1),
    // step 4 holds to 0 and goes to frame 1, step 5 loads it, step 6 holds it
    // out and restarts, step 7 loads frame 0 again.
    EXPECT_EQ(seen, (std::vector<uint16_t>{0, 0x0101, 0x0101, 0x0101, 0x0201, 0x0201, 0x0101, 0x0101, 0x0101}));
    EXPECT_EQ(cells::w(0xF422), 0x0102);
    EXPECT_EQ(cells::b(0x0331), 3) << "each loaded frame asks for the upload";
}

TEST_F(PaletteAnimatorsTest, AOneFrameScriptWithHoldOneReloadsEverySecondStep) {
    script(1, 0x10, 1, 0x00, {{1, {0x7C00}}});
    start(1, 0);
    xr_run_palette_animators();  // begin
    std::vector<int> requests;
    for (int step = 0; step < 6; ++step) {
        xr_run_palette_animators();
        requests.push_back(cells::b(0x0331));
    }
    EXPECT_EQ(requests, (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(cells::w(0xF400), 0x7C00);
}

TEST_F(PaletteAnimatorsTest, ARestartTakesTheNewScriptAndInactiveRecordsAreLeft) {
    script(1, 0x10, 1, 0x00, {{9, {0x1111}}});
    script(2, 0x20, 1, 0x00, {{9, {0x2222}}});
    start(1, 6);
    xr_run_palette_animators();
    xr_run_palette_animators();
    EXPECT_EQ(cells::w(0xF400), 0x1111);
    start(2, 6);
    EXPECT_EQ(cells::b(kPaletteAnimators + 6 * kAnimatorBytes), 2) << "the active byte only grows";
    xr_run_palette_animators();
    xr_run_palette_animators();
    EXPECT_EQ(cells::w(0xF400), 0x2222);
    // A record with its active byte 0 and a state past 3 do nothing.
    cells::b(kPaletteAnimators + 2 * kAnimatorBytes + 0x0C) = 0;
    cells::b(kPaletteAnimators + 4 * kAnimatorBytes) = 1;
    cells::b(kPaletteAnimators + 4 * kAnimatorBytes + 0x0C) = 5;
    *reg_d = 0x1234;
    const uint8_t before = cells::b(0x0331);
    for (int i = 0; i < 3; ++i) xr_run_palette_animators();
    EXPECT_EQ(cells::b(0x0331), before) << "animator 6 holds 9 steps";
    EXPECT_EQ(*reg_d, 0x1234) << "D restored";
}

TEST_F(PaletteAnimatorsTest, TheWeaponIconChangesOnlyWithTheWeapon) {
    routine_log_clear();
    routine_log_keep(true);
    rom_words(0x04, 0xA035 + 6 * 3, {0x0AAA, 0x0BBB, 0x0CCC});
    // Area 3's two hit-box words: ROM 00:$B984 + 6 and $B9A4 + 6.
    rom_words(0x00, 0xB984 + 2 * 3, {0x1357});
    rom_words(0x00, 0xB9A4 + 2 * 3, {0x2468});
    cells::set_w(0x1F25, 0x1111);
    cells::set_w(0x1F27, 0x2222);
    cells::b(0x14D3) = 3;
    cells::b(0x0339) = 3;
    cells::b(0x1170) = 7;
    xr_weapon_icon_update();
    EXPECT_EQ(cells::b(0x0331), 0) << "the same weapon: nothing";
    EXPECT_EQ(cells::b(0x1170), 7);
    EXPECT_EQ(cells::w(0x1F25), 0x1111) << "the hit box stays";
    cells::b(0x0339) = 1;
    cells::b(0x14B3) = 4;
    cells::b(0x1447) = 2;  // group B's free count: the hitters' clear puts back 8
    cells::b(0x14F7) = 0;
    xr_weapon_icon_update();
    EXPECT_EQ(cells::b(0x0339), 3);
    EXPECT_EQ(cells::b(0x1170), 0);
    EXPECT_EQ(cells::b(0x14B3), 0);
    EXPECT_EQ(cells::w(0xF41A), 0x0AAA);
    EXPECT_EQ(cells::w(0xF41C), 0x0BBB);
    EXPECT_EQ(cells::w(0xF41E), 0x0CCC);
    EXPECT_EQ(cells::b(0x0331), 1);
    EXPECT_EQ(*reg_d, kWeaponIconRecord) << "D left at the icon's record";
    EXPECT_EQ(cells::b(0x1447), 8) << "the player's hitters cleared";
    EXPECT_EQ(cells::w(0x1F25), 0x1357) << "the new weapon's hit box";
    EXPECT_EQ(cells::w(0x1F27), 0x2468);
    routine_log_keep(false);
    routine_log_clear();
}

TEST_F(PaletteAnimatorsTest, TheChargedShotKeepsItsKindAndRestoresD) {
    cells::b(0x14CF) = 5;
    *reg_d = 0x0456;
    xr_fire_charged_shot_entry();
    EXPECT_EQ(cells::b(kChargedKind), 5);
    EXPECT_EQ(cells::b(0x0331), 1);
    EXPECT_EQ(*reg_d, 0x0456);
}

}  // namespace
}  // namespace morevant::test
