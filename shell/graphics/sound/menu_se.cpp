#include "shell/graphics/sound/menu_se.h"

#include "shell/platform/sound/se_mixer.h"
#include "shell/platform/util/singleton.h"

namespace {
// The module's own reference, taken at static initialisation: the player and
// its rotation live as long as the module.
CSharedRef<CMenuSe> g_holder;
[[maybe_unused]] CMenuSe* const g_player = g_holder.get();
}  // namespace

int CMenuSe::Play(int32_t sound, int32_t voice) {
    // The common bank holds kCommonSeBankCount entries; the menus name some
    // beyond it (the results' and the lobby's sounds), which play nothing.
    if (sound < 0 || sound >= kCommonSeBankCount) return 0;
    if (voice == -1) {
        voice = next_voice;
        next_voice = (voice + 1) % 20 + kMenuSeFirstVoice;
    } else if (voice >= 0 && voice < kMenuSeReserved && reserved_busy[voice] != 0) {
        return 0;
    }
    se_set_volume(127);
    return se_play_common_on_voice(voice, sound) == 0 ? 1 : 0;
}

int CMenuSe::Stop(int32_t voice) {
    if (voice != -1) return se_stop_voice(voice) == 0 ? 1 : 0;
    for (int32_t v = 0; v <= kMenuSeLastVoice; ++v)
        // Before the mixer has started it takes no voice.
        if (!se_initialised() || se_stop_voice(v) == -1) return 0;
    return 1;
}

void CMenuSe::FadeOut(int32_t steps, int32_t voice) {
    if (voice != -1) {
        se_voice_fade(voice, steps, kSeFadeOut);
        return;
    }
    for (int32_t v = 0; v <= kMenuSeLastVoice; ++v) se_voice_fade(v, steps, kSeFadeOut);
}

void CMenuSe::SetVolume(int32_t volume) { se_set_volume(volume); }

int menu_se_play(int32_t sound, int32_t voice) { return g_holder->Play(sound, voice); }

void menu_se_reset() {
    CMenuSe* se = g_holder.get();
    se->next_voice = kMenuSeFirstVoice;
    for (uint8_t& b : se->reserved_busy) b = 0;
}
