// Animation scripts and the frame timer on scripts written into work RAM:
// the table's scripts installed, the timer's ticks and steps (wrapping, the
// sum's bit 7), the jump flag's stored offset, a duration of 0, the requested
// script index, the frame-ending test.
#include "games/morevant/program/sprites/anim_scripts.h"

#include <gtest/gtest.h>

#include <functional>

#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/sprites/script_writer.h"

namespace morevant::test {
namespace {

constexpr uint32_t kTable = 0x2100;
constexpr uint16_t kScriptA = 0x2400, kScriptB = 0x2500, kScriptC = 0x2600;

class AnimScriptsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ram_words(kTable, {kScriptA, kScriptB, 0x2700, kScriptC});
        // A: frame 0 (1 piece, 3 frames, graphics 1), frame 1 at 12 (2 pieces,
        // 5 frames with the jump flag: 0x85, graphics 2) back to frame 0.
        write_script(kScriptA, {{{{1, 2, 3, 4}}, 3, 1}, {{{5, 6, 7, 8}, {9, 10, 11, 12}}, 5, 2, 0}});
        // B (no pieces): frame 0 lasts 0 (256 ticks), frame 1 jumps to itself.
        write_script(kScriptB, {{{}, 0, 4}, {{}, 2, 5, 1}});
        // C (table offset 6): one frame of 3 pieces looping.
        write_script(kScriptC, {{{{}, {}, {}}, 7, 9, 0}});
        use_slot(5);
        *reg_db = 0x42;
    }
    static void install_a() {
        regs(0, 0x21, 0x00);
        xr_obj_set_params();
    }
};

TEST_F(AnimScriptsTest, SetParamsInstallsTheTablesScriptsAndPutsTheDataBankBack) {
    obj::f(obj::kDrawFlags) = 0x05;
    regs(0x1234, 0x0121, 0xFF00);
    xr_obj_set_params();
    EXPECT_EQ(obj::f(obj::kScriptIndex), 0);
    EXPECT_EQ(obj::f(obj::kScriptTableLo), 0x00);
    EXPECT_EQ(obj::f(obj::kScriptTableHi), 0x21);
    EXPECT_EQ(obj::f(obj::kDrawFlags), 0x0D);
    EXPECT_EQ(obj::w(obj::kScript), kScriptA);
    EXPECT_EQ(obj::w(obj::kFrameOffset), 0);
    EXPECT_EQ(obj::f(obj::kTimer), 3);
    EXPECT_EQ(obj::f(obj::kGfxWanted), 1);
    EXPECT_EQ(*reg_a.w, 0x0103);
    EXPECT_EQ(*reg_y.w, 10);  // 2 + 8 x 1
    EXPECT_EQ(*reg_db, 0x42);

    regs(2, 0x21, 0x00);  // the second script by its byte offset
    xr_obj_set_params3();
    EXPECT_EQ(obj::f(obj::kScriptIndex), 2);
    EXPECT_EQ(obj::w(obj::kScript), kScriptB);
    EXPECT_EQ(obj::f(obj::kTimer), 0);
    EXPECT_EQ(obj::f(obj::kGfxWanted), 4);
}

TEST_F(AnimScriptsTest, TheTimerStepsOnWhenItRunsOutOrItsSumHasBit7) {
    struct Row {
        const char* what;
        std::function<void()> call;
        uint8_t timer;
        bool advances;
        uint8_t timer_after;  // when it does not advance
    };
    const auto tick = [] { xr_obj_tick_timer(); };
    const auto add = [](uint16_t a) {
        return [a] {
            *reg_a.w = a;
            xr_obj_add_timer();
        };
    };
    const Row rows[] = {
        {"tick from 1", tick, 1, true, 0},
        {"tick from 0 wraps", tick, 0, false, 0xFF},
        {"tick from 3", tick, 3, false, 2},
        {"0xFE added to 1 gives 0xFF", add(0xFE), 1, true, 0},
        {"0xFE added to 2 gives 0", add(0xFE), 2, false, 0},
        {"15 added to 120 gives 135", add(15), 120, true, 0},
        {"A's high byte is not added", add(0x10FE), 2, false, 0},
        {"1 added to 0x7F", add(1), 0x7F, true, 0},
    };
    for (const Row& row : rows) {
        install_a();
        obj::f(obj::kTimer) = row.timer;
        row.call();
        if (row.advances) {
            EXPECT_EQ(obj::w(obj::kFrameOffset), 12) << row.what;
            EXPECT_EQ(obj::f(obj::kTimer), 5) << row.what;
            EXPECT_EQ(obj::f(obj::kGfxWanted), 2) << row.what;
        } else {
            EXPECT_EQ(obj::w(obj::kFrameOffset), 0) << row.what;
            EXPECT_EQ(obj::f(obj::kTimer), row.timer_after) << row.what;
            EXPECT_EQ(obj::f(obj::kGfxWanted), 1) << row.what;
        }
    }
    install_a();
    obj::f(obj::kTimer) = 2;
    *reg_a.w = 0x10FE;
    xr_obj_add_timer();
    EXPECT_EQ(*reg_a.w, 0x00FE);
}

TEST_F(AnimScriptsTest, AJumpFrameOf0x85LastsFiveTicksThenContinuesAtItsStoredOffset) {
    install_a();
    for (int i = 0; i < 3; ++i) xr_obj_tick_timer();
    ASSERT_EQ(obj::w(obj::kFrameOffset), 12);  // frame 0 follows at once: 10 + 2
    EXPECT_EQ(*reg_a.w, 0x0205);                // its trailer 0x0285, bit 7 cleared
    EXPECT_EQ(*reg_y.w, 30);                    // 12 + 2 + 16
    EXPECT_EQ(*reg_db, 0x42);
    for (int i = 0; i < 4; ++i) {
        xr_obj_tick_timer();
        EXPECT_EQ(obj::w(obj::kFrameOffset), 12) << "tick " << i + 1;
    }
    xr_obj_tick_timer();
    EXPECT_EQ(obj::w(obj::kFrameOffset), 0);
    EXPECT_EQ(obj::f(obj::kTimer), 3);
    EXPECT_EQ(obj::f(obj::kGfxWanted), 1);
}

TEST_F(AnimScriptsTest, AFrameOfDuration0Lasts256Ticks) {
    regs(2, 0x21, 0x00);
    xr_obj_set_params3();
    for (int i = 0; i < 255; ++i) xr_obj_tick_timer();
    EXPECT_EQ(obj::w(obj::kFrameOffset), 0);
    EXPECT_EQ(obj::f(obj::kTimer), 1);
    xr_obj_tick_timer();
    EXPECT_EQ(obj::w(obj::kFrameOffset), 4);  // the frame without pieces: 2 + 2
    EXPECT_EQ(obj::f(obj::kGfxWanted), 5);
    xr_obj_tick_timer();
    xr_obj_tick_timer();
    EXPECT_EQ(obj::w(obj::kFrameOffset), 4);  // it jumps to itself, holding the picture
    EXPECT_EQ(obj::f(obj::kTimer), 2);
}

TEST_F(AnimScriptsTest, TheRequestedIndexInstallsItsScriptOnlyWhenItChanged) {
    install_a();
    obj::f(obj::kScriptWanted) = 0;
    obj::f(obj::kTimer) = 77;
    xr_obj_step_param();
    EXPECT_EQ(obj::f(obj::kTimer), 77);  // equal: nothing
    EXPECT_EQ(obj::w(obj::kScript), kScriptA);

    obj::f(obj::kScriptWanted) = 3;
    xr_obj_step_param();
    EXPECT_EQ(obj::f(obj::kScriptIndex), 3);
    EXPECT_EQ(obj::w(obj::kScript), kScriptC);  // table offset 6
    EXPECT_EQ(obj::f(obj::kTimer), 7);
    EXPECT_EQ(obj::f(obj::kGfxWanted), 9);

    *reg_a.w = 0x83;  // doubled in 8 bits: offset 6 again
    obj::set_w(obj::kScript, 0);
    xr_obj_anim_script_select_index();
    EXPECT_EQ(obj::w(obj::kScript), kScriptC);
}

TEST_F(AnimScriptsTest, TheFrameEndingTestLooksAtTheFrameAndTheTimer) {
    install_a();
    for (int i = 0; i < 3; ++i) xr_obj_tick_timer();  // frame 1, offset 12
    obj::f(obj::kTimer) = 1;
    regs(12, 0xAB55, 0);
    xr_obj_anim_frame_ending();
    EXPECT_TRUE(flag(kFlagZ));
    EXPECT_EQ(*reg_x.w, 0);

    obj::f(obj::kTimer) = 3;
    regs(12, 0xAB55, 0);
    xr_obj_anim_frame_ending();
    EXPECT_FALSE(flag(kFlagZ));
    EXPECT_EQ(*reg_x.w, 2);

    regs(0, 0xAB55, 0, kFlagZ);  // another frame: Z clear from the compare, X kept
    xr_obj_anim_frame_ending();
    EXPECT_FALSE(flag(kFlagZ));
    EXPECT_EQ(*reg_x.w, 0xAB55);
}

TEST_F(AnimScriptsTest, TheTrailerReadersTakeTheFramesPieceCount) {
    install_a();
    *reg_a.w = 12;
    xr_anim_frame_trailer_at();
    EXPECT_EQ(*reg_y.w, 30);
    EXPECT_EQ(*reg_a.w, 0x0285);
    xr_obj_anim_frame_trailer();  // the current frame, 0
    EXPECT_EQ(*reg_y.w, 10);
    EXPECT_EQ(*reg_a.w, 0x0103);
}

}  // namespace
}  // namespace morevant::test
