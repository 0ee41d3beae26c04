// The boot task: its life in frames, the files it and the edition set-up
// load, the front mode it hands over and the state it clears.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/planes/plane_lists.h"

#include <cstring>
#include <string>
#include <vector>

#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/tests/loaders/loader_fixture.h"

namespace galvo {
namespace {

using BootTask = LoaderTest;
using Files = std::vector<std::string>;

const Files kEditionZeroSetUp = {"G_KYOTUU.PSR", "G_KYOTU.PAT", "BACKUPG.BIN", "PLXXG.COL",
                                 "DEMOG.BIN",    "GAMEG.BIN",   "GAME2G.BIN"};

Files joined(Files a, const Files& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The cold start: the reset loads its overlay rows (9, 3, 13), then the boot
// task runs from the first pass until the game task replaces it.
TEST_F(BootTask, ColdStartLoadsTheGalvoFilesInOrderAndHandsOverWithFrontModeOne) {
    run_on_disc([&] {
        std::memset(static_cast<void*>(&hot_state()), 0xAA, kHotStateSize);
        booted_once = 0;
        hot_state().boot_state = 0;  // the first boot screen of the run
        first_reset_flag = 1;
        backup_reload_flag = 0;
        return_mark = 0;
        front_mode = 5;
        edition_byte = 2;
        random_state = 7;
        std::memset(&engine_state_words, 0xAA, sizeof engine_state_words);
        text_font_mode = 3;
        for (DrawBuffer& b : draw_buffers) b.sprites[671].code = 0;
        overlay_file_load(9);
        overlay_file_load(3);
        overlay_file_load(13);
        // The 30-frame boot pause: the task lives 31 passes.
        EXPECT_EQ(run_as_task(boot_task, 100), 31);
        // The game task takes the slot over.
        EXPECT_EQ(slot_after_.state, kSlotRestart);
        EXPECT_EQ(slot_after_.entry, &game_task);
        const Files expected = joined({"GAMEG.BIN", "GAME2G.BIN", "BACKUPG.BIN"}, kEditionZeroSetUp);
        EXPECT_EQ(opened(), expected);
        EXPECT_EQ(front_mode, 1);
        EXPECT_EQ(edition_byte, 0);
        EXPECT_EQ(random_state, 451);
        EXPECT_EQ(booted_once, 1);
        EXPECT_EQ(hot_state().boot_state, 1);
        EXPECT_EQ(first_reset_flag, 0);
        for (uint8_t r : rules_edition) EXPECT_EQ(r, 2);
        // The card's boot load (which does nothing) ran quietly: its flag is
        // down again.
        EXPECT_EQ(backup_silent, 0);
        for (const DrawBuffer& b : draw_buffers)
            EXPECT_EQ(b.sprites[671].code, kPsxCodeSprite16 | kPsxFlagRawTexture) << "the draw buffers are reset";
        EXPECT_EQ(frame_swap_flag, 1);
        // 0x3012 with the text layer alone, then the screen layers' reset
        // (its order 0x3210, the text's slot 8).
        EXPECT_EQ(plane_order, 0x3210);
        EXPECT_EQ(plane_enable_mask, 8);
        EXPECT_EQ(text_slot, 8);
        EXPECT_EQ(side_mode, 1);
        EXPECT_EQ(text_font_mode, 0);
        // The engine state words are zero but the random state.
        EXPECT_EQ(engine_state_words.random_count_flag, 0);
        EXPECT_EQ(engine_state_words.random_call_count, 0u);
        for (uint8_t b : engine_state_words.words) EXPECT_EQ(b, 0);
        // The hot state's first 768 bytes are cleared, then boot_state's bit 0
        // set; the draw buffers' reset sets the drawing fields again.
        int nonzero = 0;
        const auto* hot = reinterpret_cast<const uint8_t*>(&hot_state());
        const uint32_t drawing = static_cast<uint32_t>(hot_state().drawing - hot);
        for (uint32_t i = 0; i < kHotStateSize; ++i) {
            if (i >= drawing && i < drawing + sizeof hot_state().drawing) continue;
            nonzero += hot[i] != 0;
        }
        EXPECT_EQ(nonzero, 1);
    });
}

TEST_F(BootTask, LaterBootsSkipThePauseAndHandOverWithFrontModeSixteen) {
    struct Case {
        uint8_t booted;
        int32_t boot_state_before;
        uint8_t first_reset, backup_reload, mark;
        int8_t front_before;
        int passes;
        int8_t front_after;
        Files before_set_up;  // what the boot task loads before the edition set-up
    } cases[] = {
        // A warm cycle of the same run.
        {1, 1, 0, 0, 0, 1, 1, 16, {}},
        {1, 1, 0, 0, 0, 16, 1, 16, {}},
        // A cold start after a hand-over from the edition program.
        {0, 0, 1, 0, 1, 0, 31, 16, {"BACKUPG.BIN"}},
        // After a full restart (boot_state 0 again): the pause once more.
        {1, 0, 1, 0, 0, 1, 31, 16, {"BACKUPG.BIN"}},
        // The backup reload asked by the game-state clear.
        {1, 1, 0, 1, 0, 1, 1, 16, {"BACKUPG.BIN"}},
        // A first cycle with front mode 0 and no mark.
        {1, 1, 0, 0, 0, 0, 1, 1, {}},
    };
    run_on_disc([&] {
        for (const Case& c : cases) {
            console::test::keep_logs(true);
            booted_once = c.booted;
            hot_state().boot_state = c.boot_state_before;
            first_reset_flag = c.first_reset;
            backup_reload_flag = c.backup_reload;
            return_mark = c.mark;
            front_mode = c.front_before;
            random_state = 1234;
            engine_state_words.random_call_count = 99;
            EXPECT_EQ(run_as_task(boot_task, 100), c.passes) << &c - cases;
            EXPECT_EQ(slot_after_.entry, &game_task) << &c - cases;
            EXPECT_EQ(front_mode, c.front_after) << &c - cases;
            EXPECT_EQ(opened(), joined(c.before_set_up, kEditionZeroSetUp)) << &c - cases;
            EXPECT_EQ(random_state, c.booted ? 1234 : 451) << "the random state outlives the words' clear";
            EXPECT_EQ(random_call_count, 0u);
            EXPECT_EQ(backup_reload_flag, 0);
            EXPECT_EQ(first_reset_flag, 0);
            EXPECT_EQ(hot_state().boot_state, 1);
            return_mark = 0;
        }
    });
}

// The palettes go to black and the fade-busy flag is cleared before the
// screen is built unseen.
TEST_F(BootTask, PalettesGoToBlackAndTheDefaultsLieUnderneath) {
    run_on_disc([&] {
        booted_once = 1;
        hot_state().boot_state = 1;
        first_reset_flag = 0;
        palette_fade_running = 1;
        for (int i = 0; i < kPaletteColours; ++i) source_palettes[i] = 0xFFFF;
        run_as_task(boot_task, 5);
        EXPECT_EQ(palette_fade_running, 0);
        for (int i = 0; i < 9 * kPaletteSetColours; ++i) EXPECT_EQ(working_palettes[i] & 0x7FFF, 0) << i;
    });
}

TEST_F(BootTask, TheGameFlowRestartLoadsTheGalvoGameFilesAndANewBootTask) {
    run_on_disc([&] {
        draw_state().draw_ofs_y2 = -8;
        run_as_task(boot_task_restart, 5);
        EXPECT_EQ(opened(), (Files{"GAMEG.BIN", "GAME2G.BIN"}));
        EXPECT_EQ(slot_after_.state, kSlotRestart);
        EXPECT_EQ(slot_after_.entry, &boot_task);
        EXPECT_EQ(draw_state().draw_ofs_y2, 0);
    });
}

}  // namespace
}  // namespace galvo
