// Minimal stand-ins: the voice start is the module's as its stub members give it (every effect
// at effect volume 127, on the voice asked for).
#include "games/mira2/framework/pending_mira2-sound-pads.h"

#include "shell/platform/sound/sound_api.h"

namespace mira2 {

int32_t voice_key_on(int32_t voice, int32_t effect, int32_t) {
    sound_api_se_volume(127);
    sound_api_se_play_on_voice(voice, effect);
    return 0;
}

}  // namespace mira2
