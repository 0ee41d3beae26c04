// The end of a pass: a soft reset back to main's restart point, or the way
// out to the launcher.
#include <cstdlib>
#include <cstring>

#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/frame/pad_vibration.h"
#include "games/vantrel/program/media/sound_requests.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/exits.h"

namespace vantrel {

const char kLauncherPath[] = "disc0:/PSP_GAME/USRDIR/LAUNCHER/LAUNCHER.PRX";
static_assert(sizeof kLauncherPath == 45);

namespace {
constexpr char kMenuProgram[] = "cdrom:\\MENU.EXE;1";
constexpr uint8_t kGameRunning = 0x80;
}  // namespace

void soft_reset() {
    vibration_stop();
    bool reset = false;
    if (menu_reset_request != 0) {
        menu_reset_request = 0;
        reset = true;
    } else if ((play_flags & kGameRunning) != 0 || (play_flags == 0 && demo_running != 0)) {
        reset = true;  // from a game or from the attract demo: back to the title
    }
    if (!reset) psx_exec(kMenuProgram);
    sound_mute();
    sound_stop_requests();
    console::context_jump(restart_context, 1);
}

void psx_exec(const char*) { exit_to_launcher(0); }

void exit_to_launcher(int) {
    char path[sizeof kLauncherPath];
    std::memcpy(path, kLauncherPath, sizeof path);
    psx_gpu_shutdown();
    sound_api_shutdown();
    shell_exit_with_path(path);
    std::abort();  // not reached: the shell ends the game when the console refuses the start
}

}  // namespace vantrel
