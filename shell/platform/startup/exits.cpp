#include "shell/platform/startup/exits.h"

#include "console/graphics/display.h"
#include "console/graphics/gu.h"
#include "console/kernel/kernel.h"
#include "console/utility/sysparam.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/text/system_font_text.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"

const char kFrontEndPath[] = "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX";
const char kBootPath[] = "disc0:/PSP_GAME/SYSDIR/BOOT.BIN";

namespace gu = console::gu;

namespace {

int exit_game_callback(int, int, void*) {
    exit_game();
    return 0;
}

void wait_foreground() {
    while (console::display::IsForeground() != 1) console::DelayThread(1000);
}

// The end of one frame: the list finished, the vertical blank, the drawing
// done, the buffers swapped and the platform layer's next list opened.
void present_and_reopen() {
    psx_gpu_list_end();
    console::display::WaitVblankStart();
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    gu::SwapBuffers();
    psx_gpu_list_begin();
}

// A program start the console refused after a shutdown sequence: the shell is
// shut down already, so the module cannot go back to play; it ends the game
// through the console.
[[noreturn]] void start_program(const char* path, const console::LoadExecParam* param) {
    load_exec(path, param);
    debug_printf("! error : program start refused\n");
    exit_game();
    console::ExitGame();  // not reached: exit_game does not return
}

}  // namespace

int load_exec(const char* path, const console::LoadExecParam* param) {
    console::UmdReplaceProhibit();
    return console::LoadExec(path, param);
}

void exit_to_module(const std::string& path) {
    exit_screen_draw();
    shutdown_for_exec();
    wait_foreground();
    int length = 0;
    uint8_t* args = handover_build(&length);
    const console::LoadExecParam param{16, length, args, nullptr};
    start_program(path.c_str(), &param);
}

void return_to_frontend() { exit_to_module(kFrontEndPath); }

void shell_exit_with_path(const char* path) { exit_to_module(path != nullptr ? path : ""); }

void reboot_frontend() {
    static const char kReboot[] = "Reboot";
    const console::LoadExecParam param{16, 7, kReboot, nullptr};
    // Nothing has been shut down: when the console refuses the start, the
    // caller (the start-up) goes on with what it has.
    load_exec(kFrontEndPath, &param);
    debug_printf("! error : program start refused\n");
}

void exit_to_boot() {
    for (int frame = 0; frame < 2; ++frame) {
        present_and_reopen();
        gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit | gu::kFastClearBit);
    }
    psx_gpu_list_end();
    console::display::WaitVblankStart();
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    shutdown_for_exec();
    wait_foreground();
    // From here no power or exit event can interrupt the start.
    callbacks_hold();
    start_program(kBootPath, nullptr);
}

void exit_picture_draw() {
    CSpriteMng* m = CSharedInstance<CSpriteMng>::Acquire();
    if (m->PrimRoom() >= sizeof(SprRectFlat) + sizeof(SprRectTex)) {
        auto* black = static_cast<SprRectFlat*>(m->GetPrimCursor());
        black->head = spr_header(kSprRectFlat, -1);
        black->x = 0, black->y = 0, black->w = 480, black->h = 272;
        black->color = 0xFF000000u;
        auto* caption = reinterpret_cast<SprRectTex*>(black + 1);
        caption->head = spr_header(kSprRectTex, kTexLoading);
        caption->x = 288, caption->y = 244, caption->w = 167, caption->h = 8;
        caption->color = 0xFFFFFFFFu;
        caption->uv[0] = {0, 0}, caption->uv[1] = {167, 0}, caption->uv[2] = {0, 8}, caption->uv[3] = {167, 8};
        const int32_t layer = 10;
        m->SetPrimBuffer(&layer, caption + 1, 2);
    }
    m->DrawAll();
    m->ResetTags();
    CSharedInstance<CSpriteMng>::Release();
}

SHELL_REPLACEABLE void exit_screen_draw() {
    // The game may have closed its list (or shut its graphics down) on its way
    // out; the picture is drawn into a list of its own either way.
    psx_gpu_list_begin();
    for (int frame = 0; frame < 2; ++frame) {
        exit_picture_draw();
        present_and_reopen();
    }
}

void graphics_shutdown() {
    console::ReleaseSubIntrHandler(console::kVblankInterrupt, 0);
    gu::Term();
}

void shutdown_for_exec() {
    net_matching_stop();
    net_session_end();
    file_system_shutdown();
    graphics_shutdown();
    cheats_validate();
}

void exit_shutdown() {
    system_font_close_for_exit();
    net_matching_stop();
    net_adhoc_disconnect();
    net_session_end();
    file_system_shutdown();
}

void exit_game() {
    exit_shutdown();
    console::ExitGame();
}

void exit_if_requested() {
    CSharedRef<CSystemData> sd;
    if (sd->exitRequested) exit_game();
}

void file_system_shutdown() {
    ShutDownFileLoader();
    async_reader_shutdown();
}

void exit_callback_register() {
    const int id = console::CreateCallback("exit_game_CB", exit_game_callback, nullptr);
    if (id > 0) {
        if (console::RegisterExitCallback(id) == 0) {
            int button = 0, language = 0;
            if (console::UtilityGetSystemParamInt(console::kParamConfirmButton, &button) == 0 &&
                console::UtilityGetSystemParamInt(console::kParamLanguage, &language) == 0)
                console::ImposeSetLanguageMode(language, button);
            return;
        }
        console::DeleteCallback(id);
    }
    debug_printf("! error : failed RegisterExitGameCB...\n");
}

void sound_shutdown_entry() { sound_shutdown(); }
