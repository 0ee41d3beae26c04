#include "games/mira2/display/platform_small.h"

#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

namespace {
constexpr int kFullEffectVolume = 127;
}

// The game's voice start: the effect of that id on the voice at full effect
// volume; the tone arguments of the earlier console are not used. Always 0.
int psx_voice_key_on(int voice, int effect, int, int, int, int, int, int) {
    sound_api_se_volume(kFullEffectVolume);
    sound_api_se_play_on_voice(voice, effect);
    return 0;
}

namespace mira2 {

float sound_master_volume_get() { return static_cast<float>(sound_api_se_master_volume()); }

int32_t int_abs(int32_t value) {
    return value < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value)) : value;
}

}  // namespace mira2
