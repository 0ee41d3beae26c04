/*
 * Passes the screen's sounds to the menus' player. A listener is told first, with the reserved
 * voice's busy mark as it stands before Play runs.
 */
#include "shell/save/results/result_sound.h"

#include "shell/graphics/sound/menu_se.h"
#include "shell/platform/util/singleton.h"

namespace {
ResultSoundListener g_listener = nullptr;
}  // namespace

int result_se_play(int32_t sound, int32_t voice) {
    CSharedRef<CMenuSe> se;
    if (g_listener != nullptr) {
        const bool refused = voice >= 0 && voice < kMenuSeReserved && se->reserved_busy[voice] != 0;
        g_listener(sound, voice, refused ? 1 : 0);
    }
    return se->Play(sound, voice);
}

void result_se_set_listener(ResultSoundListener listener) { g_listener = listener; }
