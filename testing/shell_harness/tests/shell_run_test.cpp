// Every console run of a program that links the shell starts with the shell's
// units as at program start, and with the disc reader's opens stepping the
// loading screen, whatever the run before left.
#include <gtest/gtest.h>

#include "console/kernel/power.h"
#include "shell/graphics/fade_overlay.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/text/message_manager.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/power/callback_hold.h"
#include "shell/platform/power/power_control.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/platform/util/singleton.h"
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

// The units that live for the whole process: the sprite, texture and message
// managers, the emulated video memory, the hand-over buffer, the system-module
// records, the callback hold and the power state.
TEST(ShellRun, TheManagersAndRecordsThatLiveForTheProcessStartEveryRunAfresh) {
    CSharedRef<CSpriteMng> sprites;
    CSharedRef<CTextureMng> textures;
    CSharedRef<CMessageManager> messages;
    CSharedRef<CHandoverBuffer> handover;
    CSharedRef<CPowerControl> power;
    const PsxRect pixel{400, 10, 1, 1};
    harness::run_console([&] {
        const int32_t layer = 2;
        sprites->SetPrimBuffer(&layer, sprites->GetPrimCursor(), 0);
        ASSERT_EQ(sprites->TagCount(), 1);
        ASSERT_GE(sprites->CreateGroup(), 0);
        sprites->hold_tags = 1;
        ASSERT_GE(textures->CreateEmpty(3, 16, 16), 10);
        textures->Bind(kTexWhite);
        messages->display_mode = 1;
        messages->SetScale(2.0f);
        const uint16_t red = 0x001F;
        psx_vram_load_image(&pixel, &red);
        handover->receiveFailed = 1;
        g_system_modules[0].moduleId = 5;
        callbacks_hold();
        power->OnPowerEvent(static_cast<int32_t>(console::power::kSuspending));
        ASSERT_EQ(power_is_suspended(), 1);
    });
    harness::run_console([&] {
        EXPECT_EQ(sprites->TagCount(), 0);
        EXPECT_EQ(sprites->Group(0)->in_use, 0);
        EXPECT_EQ(sprites->hold_tags, 0);
        for (int32_t i = 0; i < kTextureSlotCount; ++i) EXPECT_EQ(textures->Slot(i)->format, -1) << i;
        EXPECT_EQ(textures->Bound(), -1);
        EXPECT_EQ(messages->display_mode, kMesDisplayUnset);
        EXPECT_EQ(messages->Scale(), 1.0f);
        uint16_t got = 0xFFFF;
        psx_vram_store_image(&pixel, &got);
        EXPECT_EQ(got, 0);
        EXPECT_EQ(handover->receiveFailed, 0);
        for (const SystemModuleRecord& record : g_system_modules) EXPECT_EQ(record.moduleId, -1) << record.path;
        EXPECT_EQ(callbacks_held(), 0);
        EXPECT_EQ(power_is_suspended(), 0);
    });
}

}  // namespace
