// The blanking of the screen between scenes: pause menu held, sound and music
// stopped, the text layer emptied, and a fast fade-in over one frame shown
// with swapping off.
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {
namespace {

constexpr int32_t kMusicStop = 4;
constexpr int32_t kSoundStopAll = 128;
constexpr uint8_t kBlankTextSlot = 8;

void text_blank() {
    menu_hold = 1;
    text_layer_clear();
    text_slot = kBlankTextSlot;
}

}  // namespace

void screen_reset_wait() {
    menu_hold = 1;
    music_request(kMusicStop, 0);
    sound_request(kSoundStopAll, 0, 0);
    text_blank();
    palette_fade_in_fast();
    text_layer_put(text_script_blank, 1);
    psx_frame_swap_enable(0);
    task_sleep(1);
    psx_frame_swap_enable(1);
    while (palette_fade_running != 0) {
        task_sleep(1);
        text_layer_draw();
    }
}

void screen_blank() {
    text_blank();
    text_layer_put(text_script_blank, 1);
    text_layer_draw();
    task_sleep(1);
    text_layer_draw();
}

}  // namespace galvo
