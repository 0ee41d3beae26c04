// Every console run of a program that links the shell starts with the shell's
// units as at program start, and with the disc reader's opens stepping the
// loading screen, whatever the run before left.
#include <gtest/gtest.h>

#include "shell/graphics/fade_overlay.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/sound/sound_api.h"
#include "testing/harness/run_console.h"

namespace {

TEST(ShellRun, EveryRunStartsWithTheShellAsAtProgramStart) {
    harness::run_console([] {
        overlay_init();
        utility_dialog_claim(kDialogSlotMessage);
        sound_api_set_bgm_master_volume(0.5);
        loading_screen_set_step(0.5f);
        loading_screen_step();
        ASSERT_TRUE(psx_gpu_initialised());
        ASSERT_EQ(loading_screen_progress(), 0.5f);
    });
    harness::run_console([] {
        EXPECT_EQ(overlay_object(), nullptr);
        EXPECT_EQ(utility_dialog_active(), 0);
        EXPECT_EQ(sound_api_bgm_master_volume(), 1.0);
        EXPECT_FALSE(psx_gpu_initialised());
        EXPECT_EQ(loading_screen_progress(), 0.0f);
        // The opens step the loading screen, the refused one too.
        umd_io_sema_create();
        loading_screen_set_step(0.25f);
        EXPECT_EQ(async_file_open("ms0:/NONE.BIN"), -1);
        EXPECT_EQ(loading_screen_progress(), 0.25f);
    });
}

}  // namespace
