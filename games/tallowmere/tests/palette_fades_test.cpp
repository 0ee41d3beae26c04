// Palette brightness fades: one step per bank moves every word's brightness
// field by one level and stops at the first word's limits; the fade block's
// mask selects the banks; the task form does nothing without a mask, frames
// or steps; the brightness full and zero setters.
#include <gtest/gtest.h>

#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/video_fixture.h"

namespace tallowmere {
namespace {

using tallowmere_test::VideoTest;
using PaletteFades = VideoTest;

uint32_t bank(int k) { return kImagePalette + 0x400u * k; }

// Every word of bank k set to `brightness` << 12 | colour i & 0xFFF.
void bank_fill(int k, int brightness) {
    for (uint32_t i = 0; i < 512; ++i) {
        const uint16_t w = static_cast<uint16_t>(brightness << 12 | ((i * 37) & 0xFFF));
        std::memcpy(image_ptr(bank(k) + 2 * i), &w, 2);
    }
}
int brightness_of(int k, uint32_t i) {
    uint16_t w;
    std::memcpy(&w, image_ptr(bank(k) + 2 * i), 2);
    return w >> 12;
}
bool colours_kept(int k) {
    for (uint32_t i = 0; i < 512; ++i) {
        uint16_t w;
        std::memcpy(&w, image_ptr(bank(k) + 2 * i), 2);
        if ((w & 0xFFF) != ((i * 37) & 0xFFF)) return false;
    }
    return true;
}

void arm(uint8_t mask, uint16_t frames) {
    a5_wb(kFadeMask, mask);
    a5_ww(kFadeFrames, frames);
}

TEST_F(PaletteFades, DarkeningSixteenStepsReachesZeroAfterFifteen) {
    for (int k = 0; k < 4; ++k) bank_fill(k, 15);
    arm(0x05, 2);  // banks 0 and 2
    m68k_set_low_b(M68kRegs.D0, 16);
    palette_fade_out();
    for (uint32_t i : {0u, 1u, 511u}) {
        EXPECT_EQ(brightness_of(0, i), 0);
        EXPECT_EQ(brightness_of(2, i), 0);
        EXPECT_EQ(brightness_of(1, i), 15);  // not selected
        EXPECT_EQ(brightness_of(3, i), 15);
    }
    EXPECT_TRUE(colours_kept(0));
    EXPECT_TRUE(colours_kept(2));
    EXPECT_EQ(a5_b(kFadeMask), 0);  // the fade is over
    EXPECT_EQ(a5_b(kFadeBlock + 1), 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(a5_rl(kFadeBlock + 4 + 4 * k), image_address(bank(k)));
}

TEST_F(PaletteFades, AStepFollowsTheBanksFirstWordAlone) {
    struct Case {
        const char* name;
        int first, others;
        uint32_t delta;
        int first_after, others_after;
    };
    const Case cases[] = {
        {"darker", 9, 9, kFadeDarker, 8, 8},
        {"first word already dark: nothing", 0, 7, kFadeDarker, 0, 7},
        {"brighter", 3, 3, kFadeBrighter, 4, 4},
        {"first word at full: nothing", 15, 4, kFadeBrighter, 15, 4},
        // The field is not clamped per word: a word darker than the first wraps.
        {"others wrap below 0", 5, 0, kFadeDarker, 4, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bank_fill(1, c.others);
        const uint16_t first = static_cast<uint16_t>(c.first << 12);
        std::memcpy(image_ptr(bank(1)), &first, 2);
        M68kRegs.A1 = image_address(bank(1));
        M68kRegs.D1 = static_cast<int32_t>(c.delta);
        palette_bank_step();
        EXPECT_EQ(brightness_of(1, 0), c.first_after);
        EXPECT_EQ(brightness_of(1, 100), c.others_after);
        EXPECT_EQ(brightness_of(1, 511), c.others_after);
    }
}

TEST_F(PaletteFades, FadeInTwoStepsAndAFramesWordOfZeroSleepsOneFrame) {
    bank_fill(3, 10);
    arm(0x08, 0);
    m68k_set_low_b(M68kRegs.D0, 2);
    palette_fade_in();
    EXPECT_EQ(brightness_of(3, 7), 12);
    EXPECT_EQ(a5_b(kFadeMask), 0);
    // The one sleep between the steps asked for a frame, not for a wake-up.
    EXPECT_EQ(m68k_low_b(M68kRegs.D0), 1);
}

TEST_F(PaletteFades, NoMaskNoFade) {
    bank_fill(0, 15);
    arm(0, 1);
    m68k_set_low_b(M68kRegs.D0, 16);
    palette_fade_out16();
    EXPECT_EQ(brightness_of(0, 0), 15);
    EXPECT_EQ(a5_b(kFadeMask), 0);
}

// The task forms run as a task of the kernel: each ends its own task, and
// sleeps the frames word between its steps.
TEST_F(PaletteFades, TheTaskFormNeedsMaskFramesAndSteps) {
    struct Case {
        const char* name;
        uint8_t mask;
        uint16_t frames;
        uint8_t steps;
        int after;
        int task_frames;  // frames until the fade task has ended
    };
    const Case cases[] = {
        {"frames word 0: only the mask cleared", 0x02, 0, 4, 15, 0},
        {"steps 0", 0x02, 3, 0, 15, 0},
        {"no mask", 0x00, 3, 4, 15, 0},
        {"four steps", 0x02, 3, 4, 11, 3 * 3},  // three sleeps of 3 frames between the four steps
    };
    static constexpr uint8_t kFadeSlot = 0x40;
    const auto run_fade_task = [&](M68kRoutine entry) {
        m68k_set_low_b(M68kRegs.D0, kFadeSlot);
        M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(entry));
        task_create();
        // The new task runs later in this pass; its end frees the slot.
        return tallowmere_test::sleep_until([] { return task_slot(kFadeSlot).state == kTaskFree; }, 64);
    };
    const tallowmere_test::ProgramState kept;
    const console::RunResult r = tallowmere_test::run_in_task(
        [&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                bank_fill(1, 15);
                arm(c.mask, c.frames);
                a5_wb(kFadeBlock + 1, c.steps);
                // Ended within the pass it started in, or one frame after its last sleep.
                EXPECT_EQ(run_fade_task(palette_fade_out_task_n), c.task_frames + 1);
                EXPECT_EQ(brightness_of(1, 0), c.after);
                EXPECT_EQ(a5_b(kFadeMask), 0);
            }
            // The 16-step entry sets its own steps.
            bank_fill(1, 0);
            arm(0x02, 1);
            EXPECT_EQ(run_fade_task(palette_fade_in_task), 15 + 1);
            EXPECT_EQ(brightness_of(1, 300), 15);
        },
        120);
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
}

TEST_F(PaletteFades, BrightnessFullAndZeroChangeTheSelectedBanksOnly) {
    for (int k = 0; k < 4; ++k) bank_fill(k, 6);
    a5_wb(kFadeMask, 0x03);
    palette_bright_full();
    EXPECT_EQ(brightness_of(0, 5), 15);
    EXPECT_EQ(brightness_of(1, 5), 15);
    EXPECT_EQ(brightness_of(2, 5), 6);
    EXPECT_TRUE(colours_kept(0));
    a5_wb(kFadeMask, 0x0C);
    palette_bright_zero();
    EXPECT_EQ(brightness_of(2, 5), 0);
    EXPECT_EQ(brightness_of(3, 511), 0);
    EXPECT_EQ(brightness_of(0, 5), 15);
    EXPECT_TRUE(colours_kept(3));
    EXPECT_EQ(a5_b(kFadeMask), 0x0C);  // the mask stays
}

}  // namespace
}  // namespace tallowmere
