// The shell's members that the loop calls, as the engine's tests see them:
// the shell's own forms pull in the game interface and the wireless layer,
// which these tests do not link. Each notes its call with the engine's
// stand-ins; they go when the tests link the module's program.
#include "games/galvo/engine/pending_g-loop.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/save/system_update.h"

using galvo::pending::loop_calls;
void callback_thread_start() { loop_calls.push_back("callback_thread_start"); }
int load_system_modules() {
    loop_calls.push_back("load_system_modules");
    return 0;
}
void loading_screen_set_step(float) { loop_calls.push_back("loading_screen_set_step"); }
void loading_screen_step() { loop_calls.push_back("loading_screen_step"); }
void loading_screen_end() { loop_calls.push_back("loading_screen_end"); }
void psx_pad_init_buffers(void*, void*) { loop_calls.push_back("psx_pad_init_buffers"); }
void scene_manager_start() { loop_calls.push_back("scene_manager_start"); }
void scene_set_menu_lock(int32_t pad, int32_t value) {
    loop_calls.push_back("scene_set_menu_lock " + std::to_string(pad) + " " + std::to_string(value));
}
int32_t psx_vsync(int32_t mode) {
    loop_calls.push_back("psx_vsync " + std::to_string(mode));
    return 0;
}
void psx_gpu_shutdown() { loop_calls.push_back("psx_gpu_shutdown"); }
void shell_system_update() { loop_calls.push_back("shell_system_update"); }
void return_to_frontend() { loop_calls.push_back("return_to_frontend"); }
