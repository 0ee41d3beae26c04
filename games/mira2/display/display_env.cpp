// The draw environment the game puts: copied whole as the current one, its
// drawing area's y taken modulo 256 (sign kept), and then the frame drawn
// before it is presented: the game's frame routine puts it once a frame.
#include <cstring>

#include "games/mira2/display/display.h"
#include "shell/platform/draw/draw.h"

PsxDrawEnv* psx_draw_env_put(PsxDrawEnv* env) {
    if (env != nullptr) {
        PsxDrawEnv& current = psx_current_draw_env();
        std::memcpy(&current, env, sizeof current);
        current.clip.y = static_cast<int16_t>(current.clip.y % 256);
    }
    psx_frame_present();
    return env;
}
