/*
 * Ends the running program in one of two ways: by loading another module in its place or by
 * leaving the game. Both stop the network before the file system. A module change then waits for
 * the foreground and passes on a handover block, while leaving the game can start from the
 * system's exit callback or from a flag that exit_if_requested polls.
 */
#include "shell/platform/exits.h"

#include "console/display.h"
#include "console/kernel.h"
#include "console/sysparam.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/disc_access.h"
#include "shell/platform/handover.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/singleton.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_hooks.h"

const char kFrontEndPath[] = "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX";

namespace {

int exit_game_callback(int, int, void*) {
    exit_game();
    return 0;
}

// The exit picture and the graphics shutdown belong to the platform layer's
// drawing; they join these sequences with it.
void exit_screen_draw() {}
void graphics_shutdown() {}

// Sleeps between polls so that other threads can run, and returns only once the call gives exactly
// 1.
void wait_foreground() {
    while (console::display::IsForeground() != 1) console::DelayThread(1000);
}

}  // namespace

// Disc replacement is blocked first, because the module may be read from the disc. A successful
// load replaces this program, so a return to the caller means failure.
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
    load_exec(path.c_str(), &param);
}

void return_to_frontend() { exit_to_module(kFrontEndPath); }

// A std::string can't be built from null, so null becomes an empty path.
void shell_exit_with_path(const char* path) { exit_to_module(path != nullptr ? path : ""); }

void reboot_frontend() {
    static const char kReboot[] = "Reboot";
    // The length 7 counts the six letters and the closing zero.
    const console::LoadExecParam param{16, 7, kReboot, nullptr};
    load_exec(kFrontEndPath, &param);
}

void shutdown_for_exec() {
    net_matching_stop();
    net_session_end();
    file_system_shutdown();
    graphics_shutdown();
    cheats_validate();
}

void exit_shutdown() {
    // The system font is closed here once the system-font text exists.
    net_matching_stop();
    // Only this path drops the ad hoc connection; shutdown_for_exec leaves it alone.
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
            // The language and button are set only if both reads succeed. If not, the function
            // still returns without an error, since the callback is already registered.
            if (console::UtilityGetSystemParamInt(console::kParamConfirmButton, &button) == 0 &&
                console::UtilityGetSystemParamInt(console::kParamLanguage, &language) == 0)
                console::ImposeSetLanguageMode(language, button);
            return;
        }
        // A callback that could not be registered is deleted, and then shares the message below
        // with a failed creation.
        console::DeleteCallback(id);
    }
    debug_printf("! error : failed RegisterExitGameCB...\n");
}
