// The screen between matches (screen style 0, after the match end's first
// two steps): the set-up with the two screen characters' portraits, the
// winner's message typed and held, the fade and the closing step.
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/screens/continue_texts.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/scripts/spawn_lists.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/text/text_layer.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"
#include "shell/wireless/net_hooks.h"

namespace galvo {

namespace {

constexpr int16_t kCloseFrames = 5;
constexpr int16_t kRecordFrame = 5;
constexpr uint8_t kScreenNumber = 17;
constexpr int16_t kPortraitY = 96;

// A spawn descriptor with its palette (byte 2) and variant (byte 4), fixed
// to the screen.
struct Portrait {
    uint8_t type, sub_type, palette;
    int8_t variant;
    int16_t x;
};
using PortraitList = std::array<uint8_t, 3 * kSpawnDescriptorBytes>;

// Packs count entries into spawn descriptor bytes at compile time and marks the last one with
// kSpawnLast, which ends the list. The x goes in low byte first, so 304 becomes 48 and 1. With a
// count of 2 the third descriptor stays zero and lies behind the end mark.
constexpr PortraitList portrait_list(const Portrait (&p)[3], int count) {
    PortraitList l{};
    for (int i = 0; i < count; ++i) {
        uint8_t* d = &l[size_t(i) * kSpawnDescriptorBytes];
        d[0] = uint8_t(p[i].sub_type | (i == count - 1 ? kSpawnLast : 0));
        d[1] = p[i].type;
        d[2] = p[i].palette;
        d[3] = 0xFF;
        d[4] = uint8_t(p[i].variant);
        d[8] = uint8_t(p[i].x & 0xFF);
        d[9] = uint8_t(uint16_t(p[i].x) >> 8);
        d[10] = uint8_t(kPortraitY);
        d[11] = 0;
    }
    return l;
}

// The three lists of each form of the load area (side mode 0, side mode
// not 0): the two pictures of type 158, the three poses of the first side
// and the three of the second.
constexpr PortraitList kPortraits[2][3] = {
    {portrait_list({{158, 0, 10, 0, 80}, {158, 1, 10, 0, 304}, {}}, 2),
     portrait_list({{74, 0, 2, 0, 80}, {74, 0, 3, 1, 80}, {74, 0, 4, 2, 80}}, 3),
     portrait_list({{74, 17, 6, 0, 304}, {74, 17, 7, 1, 304}, {74, 17, 8, 2, 304}}, 3)},
    {portrait_list({{158, 1, 10, 0, 80}, {158, 0, 10, 0, 304}, {}}, 2),
     portrait_list({{74, 1, 2, 0, 304}, {74, 1, 3, 1, 304}, {74, 1, 4, 2, 304}}, 3),
     portrait_list({{74, 16, 6, 0, 80}, {74, 16, 7, 1, 80}, {74, 16, 8, 2, 80}}, 3)},
};

// One countdown serves both the message's hold and the closing step, so each step loads it for the
// next before moving the detail word's work on.
int16_t& timer() { return game_flow.timers[3]; }

// The lists are emptied before the effects run, so a frame holds just what this run adds. With
// draw false the effects still advance and only the drawing is left out.
void frame_run(bool draw) {
    draw_lists_reset();
    effects_run();
    if (draw) frame_draw_scene();
}

void origins_clear() {
    bg1_origin_x = bg1_origin_y = bg2_origin_x = bg2_origin_y = cell_origin_x = cell_origin_y = 0;
}

}  // namespace

void winner_screen_steps() {
    // One step runs per call. A step that raises the detail word hands over on the next call, not
    // within the same one.
    switch (game_flow.detail) {
    case 0: between_match_setup(); break;
    case 1: between_match_type(); break;
    case 2: result_screen_step(); break;
    case 3: between_match_fade(); break;
    default: between_match_close(); break;
    }
}

void between_match_setup() {
    ++game_flow.detail;
    scene_reset();
    sound_stop_all();
    game_flow.screen_prepared = 0;
    // A special stage shows no message: the detail word, already raised to 1, is set to 4 so that
    // the next call goes straight to the closing step with its own short countdown.
    if (run_state.special_stage) {
        game_flow.detail = 4;
        timer() = kCloseFrames;
        return;
    }
    screen_character = next_select.winner_character;
    screen_character_alt = next_select.loser_character;
    run_screen_words[0] = kScreenNumber;
    origins_clear();
    text_layer_clear();
    screen_reset_wait();
    portrait_screen_load();
    text_layer_clear();
    const PortraitList(&lists)[3] = kPortraits[side_mode == 0 ? 0 : 1];
    for (const PortraitList& l : lists) effect_spawn_list_palette(l.data());
    continue_portraits_colour();
    win_quote_pick();
    // between_match_type moves on when the done flag is up, so both flags are cleared here, before
    // the first typing call.
    message_state.started = 0;
    message_state.done = 0;
    music_play(kBetweenMatchMusic);
    palette_upload_all();
    ++palette_dirty_count;
    palette_fade_in_fast();
}

void between_match_type() {
    message_typewriter(win_quote_script(winner_quote), 1);
    // Typing already runs during the fade in, so a short message may be done first. The hold
    // starts only when both have ended, which gives the message its full time at full colour.
    if (!palette_fade_running && message_state.done) {
        ++game_flow.detail;
        timer() = kBetweenMatchHold;
    }
    frame_run(true);
}

void between_match_hold() {
    message_typewriter(win_quote_script(winner_quote), 1);
    if (message_state.done) skip_button_latch();
    // The test comes before the countdown, so a hold of 300 left to run down meets it once, on the
    // 296th call.
    if (net_session_active() && timer() == kRecordFrame) recorder_count_total();
    // On the call that brings the timer to 0 no frame is run: the detail word moves on and the
    // fade out starts instead.
    if (--timer() > 0) {
        if (challenger_check()) text_layer_clear();
        // While the skip flag is up the effects run but the scene is not drawn.
        frame_run(!skip_flag);
        return;
    }
    ++game_flow.detail;
    palette_fade_out(1);
}

void between_match_fade() {
    skip_button_latch();
    // The fade out was started by the hold. Until it has ended this step does nothing but latch
    // the skip button, and the flag is cleared once on the way out.
    if (palette_fade_running) return;
    ++game_flow.detail;
    timer() = kCloseFrames;
    skip_flag = 0;
}

void between_match_close() {
    // Loaded with 5, the timer gives four calls that look for a challenger, and the fifth closes
    // the screen.
    if (--timer() > 0) {
        challenger_check_after_fade();
        return;
    }
    if (play_kind == kPlayArcade) shell_request_save_scene();
    // All three flow words go back to 0 together, so the flow does not resume in the middle of
    // this screen's steps.
    game_flow.step = 0;
    game_flow.sub_step = 0;
    game_flow.detail = 0;
    scene_reset();
}

}  // namespace galvo
