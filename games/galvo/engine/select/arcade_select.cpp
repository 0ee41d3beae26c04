// The arcade select (select_step): set-up, the sides and their joins, the
// choosing with late joins, the stage intro and the end.
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

namespace {

constexpr int32_t kSelectMusic = 14;
constexpr int32_t kChallengerMusic = 21;
constexpr uint16_t kSelectLayerOrder = 0x3012;
constexpr uint8_t kSelectTextSlot = 12;
constexpr int16_t kIntroWait = 120;

// With attract_flag set the fighters' buttons are left as they are, so the real pads do not
// disturb them.
void raw_pads_take() {
    if (attract_flag) return;
    for (int s = 0; s < 2; ++s) {
        fighters[s].buttons = pad_states[s].held;
        fighters[s].buttons_new = pad_states[s].pressed;
    }
}

void setup() {
    loaded_select = 1;
    text_layer_clear();
    obj_pools_reset();
    sound_request(128, 0, 0);
    sound_bank_refresh2();
    if (challenger_music_pending) {
        music_request(1, kChallengerMusic);
        challenger_music_pending = 0;
    }
    for (FighterRecord& f : fighters) {
        f.select_confirm_wait = 0;
        f.chosen = 0;
        // select_caption_draw skips a side whose shown values match its character and colour; the
        // forced values make it draw afresh.
        f.shown_character = f.shown_colour = kRedrawForce;
    }
    SelectState& s = select_state;
    // arcade_side_step_with ignores a side until choosing() has counted this delay down to 0.
    s.input_delay = kSelectInputDelay;
    s.late_join = 0;
    select_finished = 0;
    s.clock = kSelectClock;
    scroll_words_clear();
    select_screen_setup();
    text_layer_put(kSelectCaption.data(), 1);
    music_request(1, kSelectMusic);
    menu_hold = 0;
    s.sub_step = 1;
}

void choosing() {
    SelectState& s = select_state;
    // Counted before the sides are stepped, so the call that reaches 0 already accepts input.
    if (s.input_delay) --s.input_delay;
    // A late join restarts the clock for both sides. The request is passed on before it is
    // cleared, and clearing it keeps the join from being repeated on the next call.
    if (join_request) {
        s.late_join = kLateJoinFrames;
        select_join(join_request, true);
        join_request = 0;
        s.clock = kSelectClock;
        music_request(1, kChallengerMusic);
    }
    --s.clock;
    // Only sides with a pad can hold the step back; a side without one is neither stepped nor
    // waited for.
    bool all_done = true;
    for (FighterRecord& f : fighters) {
        if (!f.pad_driven) continue;
        arcade_side_step(f);
        if (!f.select_done) all_done = false;
    }
    // Only the step changes here: this call still runs the effects and draws, and the stage intro
    // begins on the next one.
    if (all_done) {
        s.step = 2;
        s.sub_step = 0;
    }
    effects_run();
    frame_draw_scene();
}

// The shown character of the stage intro: a joined side's last choice, else
// the chosen one.
uint8_t shown_character() {
    // side_choose records last_choice for sides in joined_mask.
    if (select_state.joined_mask) return select_state.last_choice;
    return fighters[0].pad_driven ? fighters[0].character : fighters[1].character;
}

void stage_intro() {
    skip_button_latch();
    SelectState& s = select_state;
    switch (s.sub_step) {
    case 0:
        s.sub_step = 1;
        s.intro_signal = 0;
        // Comes before the reads of run_state below, which decide what the intro shows.
        stage_next();
        if (run_state.special_stage) {
            // No flight is spawned for a special stage, so the signal is set to done directly.
            s.intro_signal = kIntroDone;
        } else {
            stage_intro_spawn(run_state.stage, shown_character());
        }
        break;
    case 1: select_wait_step(kIntroWait); break;
    default:
        // Counts before testing: a wait of 3 ends on the third call, and a wait of 0 or 1 on the
        // first.
        if (--s.wait > 0) break;
        s.sub_step = 0;
        s.step = 3;
        // Cleared before the test below, so this last call is drawn and the skip does not carry
        // over into the next screen.
        skip_flag = 0;
        break;
    }
    // While skipping, the sub-steps still advance but nothing is run or drawn.
    if (skip_flag) return;
    effects_run();
    frame_draw_scene();
}

void finish() {
    // Set before the fade, so it already reads 1 while the loop below waits. The loop sleeps on
    // each turn to let other tasks run.
    select_finished = 1;
    if (demo_flag) {
        for (FighterRecord& f : fighters) {
            // pad_driven is copied into joined before it is cleared; a side that already has
            // joined set keeps its value.
            if (!f.joined) f.joined = f.pad_driven;
            f.pad_driven = 0;
        }
    }
    palette_fade_out(1);
    while (palette_fade_running) task_sleep(1);
}

}  // namespace

void select_step() {
    // Comes first so that the steps below work with this call's presses.
    raw_pads_take();
    SelectState& s = select_state;
    switch (s.step) {
    case 0:
        switch (s.sub_step) {
        case 0: setup(); break;
        case 1:
            // Set-up is spread over three calls, and none of them draws the scene from here. The
            // layout objects are spawned before the sides join.
            select_layout_spawn();
            select_join(join_request, false);
            join_request = 0;
            s.sub_step = 2;
            break;
        default:
            s.step = 1;
            s.sub_step = 0;
            // The layer order, text slot and palettes are all set before the fade-in starts.
            plane_order = kSelectLayerOrder;
            text_slot = kSelectTextSlot;
            palette_upload_all();
            ++palette_dirty_count;
            palette_fade_in_fast();
            break;
        }
        break;
    case 1: choosing(); break;
    case 2: stage_intro(); break;
    default: finish(); break;
    }
}

}  // namespace galvo
