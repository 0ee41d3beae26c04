// The boot task: the first task of every game cycle.
#include <cstring>

#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/core/engine_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

namespace {

// Zeroes the run's state and the engine state words but their random state,
// and sets the text font mode to 0.
void front_state_clear() {
    run_state = RunState{};
    engine_state_words_clear();
    text_font_mode = 0;
}

}  // namespace

void boot_task_for(uint8_t edition) {
    palette_fade_running = 0;
    // Only the first cycle seeds the random state; later ones carry on from where it stood, which
    // is why front_state_clear spares it.
    if (booted_once == 0) {
        booted_once = 1;
        front_mode = 0;
        edition_byte = 0;
        random_state = kRandomStart;
    }
    front_state_clear();
    bg_lists_clear();
    text_layer_clear();
    game_mode_restore();
    plane_order = kBootLayerOrder;
    plane_enable_mask = kBootLayerMask;
    const PsxRect whole{0, 0, 1024, 512};
    vram_clear_rect(&whole, 0);
    // Waits for the clear of the whole 1024 x 512 video memory to finish before anything else is
    // set up.
    draw_sync(0);
    palette_defaults_set();
    // The byte 0xE1 is -31 once read as signed, the same level the versus mode uses for black.
    palette_apply_level(kPaletteSetsShown, static_cast<int8_t>(kAllPalettesToBlack));
    if (first_reset_flag == 1) {
        edition_backup_load();
        // Silent only for the load at start-up; the flag drops again before the records are
        // applied.
        backup_silent = 1;
        backup_boot_load();
        backup_silent = 0;
        edition_records_apply();
        first_reset_flag = 2;
    } else if (backup_reload_flag == 1) {
        edition_backup_load();
        backup_reload_flag = 0;
    }
    first_reset_flag = 0;
    screen_layers_reset(2);
    debug_font_load();
    psx_frame_swap_enable(1);
    // Bit 0 is set further down, so the 30-frame pause and the sound start-up are passed over on
    // later cycles for as long as it stays set.
    if (hot_state().boot_state == 0) {
        draw_buffers_reset();
        frame_begin_text();
        task_sleep(kBootPauseFrames);
        sound_startup_settings();
    }
    frame_begin_text();
    std::memset(static_cast<void*>(&hot_state()), 0, kHotStateSize);
    // Must follow the memset, which wipes boot_state along with the rest of the hot state.
    hot_state().boot_state |= 1;
    side_mode = 1;
    sound_bank_refresh();
    // Set before edition_setup, which picks its files and rules by this byte.
    edition_byte = edition;
    // A first cycle without a return mark gives 1; any later one, with front_mode already nonzero,
    // gives 2, as does a return mark. edition_setup then turns 2 into 16.
    front_mode = (front_mode | return_mark) != 0 ? 2 : 1;
    menu_hold = 0;
    edition_setup();
}

}  // namespace galvo
