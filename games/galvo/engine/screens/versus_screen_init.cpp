// The set-up of the versus screen of screen style 0 that each edition's
// form runs: its two screen words, the list and six portraits, the sides'
// portrait colours, layer 2 at (384, 0), the two blend words of the
// edition, the music and the fade-in.
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/engine/screens/screen_forms.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/scripts/spawn_lists.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

namespace {
constexpr int16_t kScrollFrames = 10;
constexpr int32_t kVersusMusic = 15;
}  // namespace

uint16_t versus_portrait_colour(int32_t character, int32_t colour, int32_t i) {
    const int v = (i + 3 * character) % 32;
    return static_cast<uint16_t>(0x8000 | (colour & 1 ? v << 10 : v) | (31 - v) << 5);
}

void versus_screen_init_with(uint16_t blend_word) {
    game_flow.sub_step = 1;
    game_flow.timers[3] = kScrollFrames;
    run_screen_words[0] = 17;
    scene_reset();
    text_layer_clear();
    text_layer_draw();
    task_sleep(1);
    run_screen_words[1] = 18;
    for (int s = 0; s < 2; ++s) spawn_variant(kVersusMarker, 1, int8_t(s));
    bg2_scroll.set_x_px(384);
    bg2_scroll.set_y_px(0);
    fg_scroll.set_x_px(0);
    camera.set_x_px(0);
    for (int p = 0; p < 6; ++p)
        if (EffectObject* o = spawn_variant(kVersusPortraits[p], uint8_t(p & 1), 0)) o->mark = 1;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 64; ++i)
            source_palettes[(s + 1) * kPaletteSetColours + i] =
                versus_portrait_colour(fighters[s].character, fighters[s].colour, i);
    music_request(1, kVersusMusic);
    screen_text_colours();
    // The blend words after the text colours, whose ramp of set 6's first
    // group would cover them.
    source_palettes[6 * kPaletteSetColours + 6] = source_palettes[6 * kPaletteSetColours + 7] = blend_word;
    palette_upload_all();
    ++palette_dirty_count;
    plane_order = 0x3012;
    text_slot = 12;
    palette_fade_in_fast();
}

}  // namespace galvo
