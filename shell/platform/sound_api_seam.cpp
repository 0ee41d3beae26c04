// Defaults of the sound API's master-volume entries: they only keep the value.
// The sound API defines the same entries, which then take the place of these.
#include "shell/platform/replaceable.h"
#include "shell/platform/sound_api.h"

namespace {
float g_bgm_master = 1.0f;
float g_se_master = 1.0f;
}  // namespace

SHELL_REPLACEABLE double sound_api_set_bgm_master_volume(double volume) {
    g_bgm_master = static_cast<float>(volume);
    return g_bgm_master;
}

SHELL_REPLACEABLE double sound_api_set_se_master_volume(double volume) {
    g_se_master = static_cast<float>(volume);
    return g_se_master;
}

SHELL_REPLACEABLE double sound_api_bgm_master_volume() { return g_bgm_master; }
SHELL_REPLACEABLE double sound_api_se_master_volume() { return g_se_master; }
