// The sound API's two master volumes. They live apart from the rest of the
// sound API so that the settings store can feed them without pulling in the
// music streamer and the effect mixer.
#include "shell/platform/sound/sound_api.h"

#include "shell/shell_reset.h"

namespace {
float g_bgm_master = 1.0f;
float g_se_master = 1.0f;
}  // namespace

double sound_api_set_bgm_master_volume(double volume) {
    g_bgm_master = static_cast<float>(volume);
    return g_bgm_master;
}

double sound_api_set_se_master_volume(double volume) {
    g_se_master = static_cast<float>(volume);
    return g_se_master;
}

double sound_api_bgm_master_volume() { return g_bgm_master; }
double sound_api_se_master_volume() { return g_se_master; }

void sound_api_master_reset() {
    g_bgm_master = 1.0f;
    g_se_master = 1.0f;
}
