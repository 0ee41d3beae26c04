// The draw environment the game puts: copied whole as the current one, its
// drawing area's y taken modulo 256 with its sign kept (the layer's rule for
// draw areas, as the environment packet takes it), so buffer 1's area at
// y 256 draws into the frame image as buffer 0's does.
#include <cstring>

#include "shell/platform/draw/env.h"

PsxDrawEnv* psx_draw_env_put(PsxDrawEnv* env) {
    if (env == nullptr) return env;
    PsxDrawEnv& current = psx_current_draw_env();
    std::memcpy(&current, env, sizeof current);
    current.clip.y = static_cast<int16_t>(current.clip.y % 256);
    return env;
}
