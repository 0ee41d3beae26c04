// The list select (screen style 1) and the grid select (screen style 0) of
// play kinds 2 and 3: each human side chooses with its own pad, then the
// side that is not a player is chosen with the other side's pad; its
// character gives the stage.
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/text_place.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {

constexpr int32_t kSelectMusic = 14;
constexpr uint16_t kLayerOrder = 0x3012;
constexpr uint8_t kTextSlot = 12;
constexpr int16_t kFinalWait = 60;
constexpr uint16_t kResetHeld = 0x0003;
constexpr uint8_t kFontFlags = 0x1D;
constexpr uint8_t kNameNormal = 47, kNameCursor = 46;
constexpr int16_t kBackgroundOrigin = 1792;
constexpr uint8_t kGridLast = 5;
constexpr int8_t kBootModeQuick = 3;

// The list's first text entry of each position, for side 0 (side 1: 67 on).
constexpr int16_t kNameEntry[12] = {110, 113, 116, 123, 130, 136, 143, 148, 155, 161, 165, 170};
constexpr int16_t kSideEntries = 67;
// The character shown at each list position, which is not in number order: position 8 holds
// character 10 and position 11 character 8.
constexpr uint8_t kListCharacter[12] = {0, 4, 1, 5, 2, 6, 3, 7, 10, 11, 9, 8};
// 16 colours of the list select's fixed palette (our own): a green ramp.
constexpr uint16_t kListColours[16] = {0x8000, 0x8040, 0x8080, 0x80C0, 0x8100, 0x8140, 0x8180, 0x81C0,
                                       0x8200, 0x8240, 0x8280, 0x82C0, 0x8300, 0x8340, 0x8380, 0x83C0};

void raw_pads_take() {
    for (int s = 0; s < 2; ++s) {
        fighters[s].buttons = pad_states[s].held;
        fighters[s].buttons_new = pad_states[s].pressed;
    }
}

// Takes back a choice but keeps the side's character and colour; a caller that wants another
// character sets it afterwards.
void select_bytes_clear(FighterRecord& f) {
    f.select_done = 0;
    f.chosen = 0;
    f.select_confirm_wait = 0;
    f.select_hold = 0;
    f.shown_character = f.shown_colour = kRedrawForce;
}

// Side 1 is tested first, so it is the one returned if neither side has a pad. Null means that
// both sides play.
FighterRecord* non_player() {
    if (!fighters[1].pad_driven) return &fighters[1];
    if (!fighters[0].pad_driven) return &fighters[0];
    return nullptr;
}

// The human side whose pad chooses for the other.
FighterRecord& chooser() { return fighters[0].pad_driven ? fighters[0] : fighters[1]; }

// The part of the set-up that both forms share. Each form adds its own screen, caption and clock
// after it.
void common_setup() {
    loaded_select = 1;
    obj_pools_reset();
    sound_request(128, 0, 0);
    for (FighterRecord& f : fighters) select_bytes_clear(f);
    scroll_words_clear();
    select_finished = 0;
}

// A side's choosing in either form: `pad` is the side whose presses steer
// it; `list` the list form (START the alternate choose, no chosen-character
// object).
void side_step(FighterRecord& side, const FighterRecord& pad, bool list, const SideStepForm& form) {
    // A side goes through three states: moving its cursor, chosen with the confirm wait running,
    // and done. This block handles the last two, and only a side that is chosen but not yet done
    // goes on to the countdown below.
    if (side.select_done || side.chosen) {
        if (side.select_done && form.hold_counts && side.select_hold > 0) --side.select_hold;
        // The held buttons must equal this value exactly; one more button held and the reset is
        // not taken. The reset drops both chosen and select_done, so the call returns just below
        // and the cursor is back on the next one.
        if (pad.buttons == kResetHeld) {
            select_bytes_clear(side);
            side.character = select_side_reset_character(side);
        }
        if (!side.chosen || side.select_done) return;
    }
    if (side.select_confirm_wait > 0) {
        // The call that brings the wait to 0 also marks the side done. With a wait of 3, that is
        // the third call after the choice.
        if (--side.select_confirm_wait == 0) {
            side.select_done = 1;
            // Only the grid form shows the chosen character as an object and starts the hold that
            // the block above counts down.
            if (!list) {
                chosen_character_spawn(side);
                side.select_hold = kGridHold;
            }
        }
        return;
    }
    // The cursor functions are given only the side, so the steering pad's presses are lent to it
    // for the call and its own are put back after. When a side steers itself, the exchange changes
    // nothing.
    const uint16_t own = side.buttons_new;
    side.buttons_new = pad.buttons_new;
    (side.pad_driven ? form.human_cursor : form.computer_cursor)(side);
    // Read after the cursor has run, so a change the cursor makes to the presses counts for the
    // choice below.
    const uint16_t n = side.buttons_new;
    side.buttons_new = own;
    const uint16_t alternate = list ? kPadStart : kPadAltChoose;
    // The alternate button is tested first and wins when both are pressed in the same call.
    // Running out of time gives the normal choice, and only in forms that ask for it.
    if (n & alternate) {
        side_choose(side, true);
    } else if ((n & kPadChoose) || (form.time_out_confirms && select_state.clock <= 0)) {
        side_choose(side, false);
    }
}

// The list uses one cursor for human and computer sides, and neither a time-out nor the hold
// count.
void list_side_step(FighterRecord& side, const FighterRecord& pad) {
    side_step(side, pad, true, {select_list_cursor, select_list_cursor, false, false});
}

// Writes all twelve names again on each call, so the cursor colour moves with the side's character
// without the old name having to be restored.
void names_draw(const FighterRecord& side) {
    const int s = side.side & 1;
    for (int p = 0; p < 12; ++p) {
        const uint8_t c = kListCharacter[p];
        // The two zeros are places for the digits, so character 7 reads "C07" and character 10
        // "C10".
        char name[] = "C00";
        name[1] = char('0' + c / 10);
        name[2] = char('0' + c % 10);
        uint8_t attribute = kNameNormal;
        if (c == side.character) {
            // Until the side chooses, its name blinks with bit 4 of the clock: cursor colour for
            // counts 31 to 16, normal colour for 15 to 0. After the choice it stays in the cursor
            // colour.
            attribute = side.chosen || side.select_done || (select_state.clock & 16) ? kNameCursor : kNameNormal;
        }
        // Side 1 uses the same layout 67 entries on: its position 2 starts at 116 + 67 = 183.
        const int entry = kNameEntry[p] + kSideEntries * s;
        // y falls by 8 per position, from 160 for the first name to 72 for the last.
        text_put_at(s == 0 ? 64 : 240, 160 - 8 * p, &text_entries[entry], 3, kFontFlags, attribute, name, 8);
    }
}

// The side that is not a player chosen with the player's pad: true once it
// has chosen (or when both sides play).
bool other_chosen(bool list) {
    // The clock keeps counting in this step because the blink of the names depends on it.
    --select_state.clock;
    FighterRecord* other = non_player();
    // Tested before the side is stepped, so the call in which the side becomes done still returns
    // false and draws it; true follows on the next call.
    if (other == nullptr || other->select_done) return true;
    if (list) {
        list_side_step(*other, chooser());
    } else {
        select_side_step(*other, chooser());
    }
    if (list) {
        names_draw(*other);
    } else {
        select_icons_draw(*other);
    }
    return false;
}

// The character whose stage follows: the side's that is not a player.
uint8_t stage_character() {
    // When both sides play there is no such side, and chooser() gives side 0, whose character then
    // sets the stage.
    const FighterRecord* other = non_player();
    return other != nullptr ? other->character : chooser().character;
}

// Sides without a pad are passed over, as they are chosen in the later step.
bool humans_done() {
    for (const FighterRecord& f : fighters)
        if (f.pad_driven && !f.select_done) return false;
    return true;
}

void finish() {
    // Set ahead of the fade, which this function waits out before it returns; the sleep gives
    // other tasks their turn meanwhile.
    select_finished = 1;
    palette_fade_out(1);
    while (palette_fade_running) task_sleep(1);
}

}  // namespace

// Gives callers with their own cursors and timing the grid form of the shared side step.
void select_side_step_with(FighterRecord& side, const FighterRecord& pad, const SideStepForm& form) {
    side_step(side, pad, false, form);
}

// Set-up, the human sides, the other side, a final wait and the end. Each call does one part of a
// step, then runs the effects and draws, except in the end step, which returns straight after its
// fade.
void select_list_step() {
    raw_pads_take();
    SelectState& s = select_state;
    switch (s.step) {
    case 0:
        // Set-up takes three calls, and the fade-in starts only in the third, when the layers,
        // palette and caption are ready.
        if (s.sub_step == 0) {
            common_setup();
            screen_layers_reset(1);
            run_screen_words[0] = 17;
            bg2_scroll.set_y_px(kBackgroundOrigin);
            s.clock = kListSelectClock;
            music_request(1, kSelectMusic);
            // The colours go into the source palettes at the start of set 8, ahead of the fade-in
            // two calls later.
            palette_copy(&source_palettes[8 * kPaletteSetColours], kListColours, 16);
            text_slot = kTextSlot;
            text_layer_put(kListSelectCaption.data(), 1);
            s.sub_step = 1;
        } else if (s.sub_step == 1) {
            for (FighterRecord& f : fighters) select_bytes_clear(f);
            s.sub_step = 2;
        } else {
            s.step = 1;
            s.sub_step = 0;
            plane_order = kLayerOrder;
            palette_fade_in_fast();
        }
        break;
    case 1:
        --s.clock;
        for (FighterRecord& f : fighters)
            if (f.pad_driven) list_side_step(f, f), names_draw(f);
        if (humans_done()) {
            s.step = 2;
            // The caption asks for the other side's choice, so it is left out when both sides
            // play; step 2 then passes at once.
            if (non_player() != nullptr) text_layer_put(kListOtherCaption.data(), 1);
        }
        break;
    case 2:
        if (!other_chosen(true)) break;
        s.step = 3;
        s.sub_step = 0;
        break;
    case 3:
        if (s.sub_step == 0) {
            // The stage is fixed once, on the first call of this step. The 60 counts start on the
            // next call, and the last of them moves on to the end.
            run_state.stage = stage_character();
            s.wait = kFinalWait;
            // This form spawns no map flight, so the signal is set to done directly.
            s.intro_signal = kIntroDone;
            s.sub_step = 1;
        } else if (--s.wait <= 0) {
            s.step = 4;
        }
        break;
    default: finish(); return;
    }
    effects_run();
    frame_draw_scene();
}

// Runs like the list form, with two additions: a step that brings in the other side's cursor and a
// stage intro with a map flight.
void select_grid_step() {
    raw_pads_take();
    SelectState& s = select_state;
    switch (s.step) {
    case 0:
        if (s.sub_step == 0) {
            common_setup();
            screen_layers_reset(1);
            select_screen_setup();
            text_layer_put(kSelectCaption.data(), 1);
            s.clock = kSelectClock;
            music_request(1, kSelectMusic);
            menu_hold = 0;
            s.sub_step = 1;
        } else if (s.sub_step == 1) {
            for (FighterRecord& f : fighters) select_bytes_clear(f);
            select_layout_spawn();
            s.sub_step = 2;
        } else {
            s.step = 1;
            s.sub_step = 0;
            plane_order = kLayerOrder;
            text_slot = kTextSlot;
            palette_upload_all();
            ++palette_dirty_count;
            palette_fade_in_fast();
        }
        break;
    case 1:
        // Falls once per call however many sides are choosing; a form with a time-out confirms
        // when it reaches 0.
        --s.clock;
        for (FighterRecord& f : fighters)
            if (f.pad_driven) select_side_step(f, f), select_icons_draw(f);
        if (humans_done()) s.step = 2;
        break;
    case 2:
        // A step of its own, so the cursor object is spawned once and not on each call of the
        // choosing that follows. With both sides playing there is nothing to clear or spawn.
        if (FighterRecord* other = non_player()) {
            select_bytes_clear(*other);
            spawn_variant(kSideCursor[other->side & 1], uint8_t(other->side & 1), 0);
        }
        s.step = 3;
        break;
    case 3:
        if (!other_chosen(false)) break;
        s.step = 4;
        s.sub_step = 0;
        break;
    case 4:
        skip_button_latch();
        if (s.sub_step == 0) {
            // The stage must be set before the flight is spawned, as it is the flight's
            // destination; the chooser's character is where it departs.
            run_state.stage = stage_character();
            s.intro_signal = 0;
            if (front_mode == kBootModeQuick) {
                // The quick mode has no flight, so the signal is given here and the wait that
                // follows is not held up by a missing object.
                s.intro_signal = kIntroDone;
            } else {
                stage_intro_spawn(run_state.stage, chooser().character);
            }
            s.sub_step = 1;
        } else if (s.sub_step == 1) {
            select_wait_step(kFinalWait);
        } else if (--s.wait <= 0) {
            s.step = kGridLast;
            s.sub_step = 0;
            // Cleared on the way out, so the test below lets this last call draw and the end step
            // starts without a pending skip.
            skip_flag = 0;
        }
        if (skip_flag) return;
        break;
    default: finish(); return;
    }
    effects_run();
    frame_draw_scene();
}

}  // namespace galvo
