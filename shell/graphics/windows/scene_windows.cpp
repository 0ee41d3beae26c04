// The scene manager's calls into the window manager, which the manager's own
// reference keeps for the whole run.
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/util/singleton.h"

namespace {
CSharedRef<CWindowMng> g_windows;
}  // namespace

void scene_windows_load() { g_windows->LoadResources(); }
void scene_windows_release() { g_windows->ReleaseResources(); }
void scene_windows_begin() { g_windows->Begin(); }
void scene_windows_end() { g_windows->End(); }
void scene_windows_draw_all() { g_windows->DrawAll(); }
