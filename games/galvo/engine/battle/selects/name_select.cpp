// The name-list select: set-up (the fights' sound set, the screen words and
// the scroll records, the blink, music and colours), the joins, and the
// choosing of each pad-driven side over its list of names.
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/run/text_place.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screens/text_scripts.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/text/font_pages.h"

namespace galvo {

// name_select_choose sets this for each side just before that side's step, so during the choosing
// it is valid only within that step.
uint8_t select_prev_character = 0;

namespace {

constexpr uint16_t kStart = 0x0800;
constexpr uint16_t kAttacks = 0x00FC;
constexpr uint16_t kLayerOrder = 0x3012;
constexpr uint8_t kListFlags = 28;  // text page code: the font page at (768, 256)
constexpr int16_t kLayer2Y = 1792;
constexpr int16_t kCellPlaneY = 256;
constexpr int kListColours = 16;
// The list's colours are entries 224 to 239 of source palette set 6.
constexpr int kListColourAt = 6 * kPaletteSetColours + 224;

// Our name texts, by row: each fits the row's entries (3, 3, 7, 7, 6, 7, 5,
// 7, 6, 4, 5 and 7).
constexpr const char* kNames[12] = {"REN",    "ODA",   "MARLOWE", "TESSARO", "KIRSTA", "BRANDEL",
                                    "VOSKA",  "HALVERN", "SORREL", "JUNE",   "DRAKE",  "OSTRAND"};
// The heading of each side: seven glyphs 12 pixels apart.
inline constexpr auto kHeading0 = text_script_on<24>(94, kNameShown, kTileFontHeader, 12, {{64, 192, "PLAYER1"}});
inline constexpr auto kHeading1 = text_script_on<24>(102, kNameShown, kTileFontHeader, 12, {{240, 192, "PLAYER2"}});
// The select screen's 16 colours (our own): a blue ramp.
constexpr uint16_t kListPalette[kListColours] = {0x0000, 0x9000, 0x9400, 0x9800, 0x9C00, 0xA000, 0xA400, 0xA842,
                                                 0xAC84, 0xB0C6, 0xB508, 0xB94A, 0xBD8C, 0xC1CE, 0xC610, 0xCA52};

// The joined mark counts as well, because select_task_end_step can take the pad from a side and
// keep only that mark.
bool in_play(const FighterRecord& f) { return f.pad_driven != 0 || f.joined != 0; }

// A joining side's start: its last character when it continued (the mark
// then cleared), else its default.
uint8_t join_candidate(FighterRecord& f) {
    if (f.continued) {
        f.continued = 0;
        return f.last_character;
    }
    return kNameSelectDefault[f.side & 1];
}

// Taking the candidate also uses up the continue mark, so a second join without a new mark starts
// from the side's default.
void side_join(FighterRecord& f) {
    f.character = join_candidate(f);
    f.pad_driven = 1;
    f.colour = 0;
}

}  // namespace

const char* name_select_name(int row) { return row >= 0 && row < 12 ? kNames[row] : ""; }

void name_select_step() {
    // Both sides' buttons are copied before the step runs, because the cursor and the confirm test
    // read the fighter records and not the pads.
    for (int s = 0; s < 2; ++s) {
        fighters[s].buttons = pad_states[s].held;
        fighters[s].buttons_new = pad_states[s].pressed;
    }
    switch (select_state.step) {
    case 0: name_select_setup(); break;
    case 1: name_select_choose(); break;
    case 2: select_task_stage_step(); break;
    case 3: select_task_end_step(); break;
    default: break;
    }
}

void name_select_setup() {
    // The set-up takes three calls, one sub-step each. name_select_start then sets step 1 and puts
    // the sub-step back to 0, which select_task_stage_step relies on to recognise its first call.
    switch (select_state.sub_step) {
    case 0: name_select_init(); break;
    case 1: name_select_join_resolve(); break;
    case 2: name_select_start(); break;
    default: break;
    }
}

void name_select_init() {
    SelectState& s = select_state;
    sound_bank_refresh();
    screen_layers_reset(0);
    plane_enable_mask = 8;
    plane_order = 0x3210;
    ++s.sub_step;
    loaded_select = 1;
    obj_pools_reset();
    sound_stop_all();
    for (FighterRecord& f : fighters) {
        f.select_locked = 0;
        f.select_confirm_shown = 0;
        f.shown_character = kRedrawForce;
        f.shown_colour = kRedrawForce;
    }
    // Joins stay deferred from here until name_select_start, so the mark has to be cleared there
    // before the choosing begins.
    joins_deferred = 1;
    // The delay is counted down before the sides are stepped, so a value of 30 gives 29 calls that
    // only draw, and the 30th reads the buttons.
    s.input_delay = kNameSelectDelay;
    flow_signal = 0;
    select_finished = 0;
    run_screen_words[0] = kNameSelectScreen;
    camera.x = camera.y = 0;
    bg2_scroll.x = 0;
    bg2_scroll.set_y_px(kLayer2Y);
    fg_scroll.set_x_px(0);
    fg_scroll.set_y_px(kCellPlaneY);
    s.clock = int16_t(kNameSelectBlink);
    music_play(kNameSelectMusic);
    palette_copy(&source_palettes[kListColourAt], kListPalette, kListColours);
    plane_enable_mask = 8;
    text_layer_clear();
    select_caption();
}

void name_select_join_resolve() {
    SelectState& s = select_state;
    ++s.sub_step;
    // Without a request, each pad-driven side is put on its default name with colour 0. Requests 1
    // and 2 place one side, chosen by bit 0 (1 is side 0, 2 is side 1), and leave the other's
    // character alone. Other values place both. A handled request is cleared so that
    // name_select_late_join does not take it again.
    switch (join_request) {
    case 0:
        for (FighterRecord& f : fighters) {
            if (!f.pad_driven) continue;
            f.character = kNameSelectDefault[f.side & 1];
            f.colour = 0;
        }
        if (active_sides == 3)
            for (int side = 0; side < 2; ++side) score_add_bonus(side, 0);
        break;
    case 1:
    case 2:
        side_join(fighters[(join_request & 1) ? 0 : 1]);
        join_request = 0;
        break;
    default:
        side_join(fighters[0]);
        side_join(fighters[1]);
        join_request = 0;
        break;
    }
}

void name_select_start() {
    SelectState& s = select_state;
    s.step = 1;
    s.sub_step = 0;
    joins_deferred = 0;
    plane_order = kLayerOrder;
    plane_enable_mask = 12;
    ++palette_dirty_count;
    palette_fade_in_fast();
}

void name_select_choose() {
    SelectState& s = select_state;
    if (s.input_delay) --s.input_delay;
    // A late join is resolved before the sides are stepped, so the new side is stepped and drawn
    // in the same frame.
    name_select_late_join();
    // The clock runs freely and wraps from -32768 to 32767; the list only uses one of its bits for
    // the blink.
    s.clock = int16_t(uint16_t(s.clock) - 1);
    for (FighterRecord& f : fighters) {
        if (!f.pad_driven) continue;
        select_prev_character = f.character;
        name_select_side_step(f);
    }
    // Sides without a pad do not hold the select up, and with no pad-driven side at all it moves
    // on at once.
    bool done = true;
    for (const FighterRecord& f : fighters)
        if (f.pad_driven && !f.select_done) done = false;
    if (done) s.step = 2;
    effects_run();
    frame_draw_scene();
    draw_lists_reset();
}

// A side passes through three states: choosing, locked after its confirm, and done. The list is
// drawn on every path, since a waiting or finished side must stay on the screen too.
void name_select_side_step(FighterRecord& f) {
    if (select_state.input_delay != 0 || f.select_done) {
        name_select_side_draw(f);
        return;
    }
    if (f.select_locked != 0) {
        // The lock is set to 45 on the confirming call, so the side is done on the 45th call after
        // it.
        if (--f.select_locked == 0) f.select_done = 1;
        name_select_side_draw(f);
        return;
    }
    // The cursor moves before the buttons are tested, so a direction and an attack pressed in the
    // same frame confirm the new name.
    select_move(f);
    // START picks the other colour and then falls through to the confirm, an attack confirms with
    // the colour as it is, and neither leaves the side choosing. Automatic confirm skips the
    // button tests altogether.
    if (!select_state.auto_confirm) {
        if (f.buttons_new & kStart) {
            name_select_colour_toggle(f);
        } else if ((f.buttons_new & kAttacks) == 0) {
            name_select_side_draw(f);
            return;
        }
    }
    name_select_colour_fix(f);
    f.select_confirm_shown = 1;
    select_sound_confirm(f);
    character_clear_mark(f.character);
    f.select_locked = kNameSelectLock;
    // Only the first confirm, while the mark is still clear, decides the stage order. The pick is
    // stored before stage_order_pick is called, and a later confirm by the other side leaves both
    // untouched.
    if (!stage_order_taken) {
        stage_order_taken = 1;
        select_state.game_pick = f.character;
        stage_order_pick();
    }
    name_select_side_draw(f);
}

void name_select_colour_toggle(FighterRecord& f) {
    const FighterRecord& o = *f.opponent;
    // Against the same character the colour is the opposite of the opponent's, 0 giving 1 and 1
    // giving 0; otherwise START means colour 1.
    if (in_play(o) && o.character == f.character) {
        f.colour = uint8_t(o.colour ^ 1);
    } else {
        f.colour = 1;
    }
}

// Keeps two sides on one character apart: when the opponent has confirmed it in colour 0, this
// side gets colour 1. If both confirm in the same frame, side 0 is stepped first and its confirm
// mark is already up when side 1 gets here.
void name_select_colour_fix(FighterRecord& f) {
    const FighterRecord& o = *f.opponent;
    if (in_play(o) && o.character == f.character && (o.select_done || o.select_confirm_shown) && o.colour == 0)
        f.colour = 1;
}

void name_select_late_join() {
    if (join_request == 0) return;
    FighterRecord& f = fighters[(join_request & 1) ? 0 : 1];
    uint8_t candidate = join_candidate(f);
    // A joining side does not start on the opponent's name. The next number is taken within the
    // first eight characters, so 4 becomes 5 and 7 becomes 0.
    if (candidate == f.opponent->character) candidate = uint8_t((candidate + 1) & 7);
    f.character = candidate;
    f.pad_driven = 1;
    join_request = 0;
    select_state.clock = int16_t(kNameSelectJoinBlink);
    music_play(kNameSelectJoinMusic);
}

void name_select_side_draw(FighterRecord& f) {
    name_select_list_draw(f);
    if (f.character != f.shown_character || f.colour != (f.shown_colour & 0xFF)) {
        f.shown_character = f.character;
        f.shown_colour = f.colour;
    }
}

void name_select_list_draw(const FighterRecord& f) {
    const int side = f.side & 1;
    text_layer_put(side == 0 ? kHeading0.data() : kHeading1.data(), 1);
    // A character number past the table gives -1, which matches no row, so the list is drawn
    // without a marked name.
    const int current = f.character < 12 ? kNameRowOf[f.character] : -1;
    for (int r = 0; r < 12; ++r) {
        uint8_t attribute = kNameNormal;
        if (r == current) {
            if (f.select_locked != 0 || f.select_done) {
                attribute = kNameShown;
            } else {
                // Bit 4 of the clock changes every 16 frames. Counting down from 8252, the first
                // 12 choosing frames (8251 to 8240) are normal and the next 16 (8239 to 8224) are
                // shown.
                attribute = (uint16_t(select_state.clock) & 16) ? kNameNormal : kNameShown;
            }
        }
        const int entry = kNameRowEntry[r] + kNameSideEntries * side;
        // A row's room is the distance to the next row's first entry, and the last row ends where
        // side 1's entries begin. Row 2 of side 1 starts at 116 + 67 = 183 with room for 123 - 116
        // = 7, and row 11 has 110 + 67 - 170 = 7.
        const int room = (r < 11 ? kNameRowEntry[r + 1] : kNameRowEntry[0] + kNameSideEntries) - kNameRowEntry[r];
        char cells[8];
        tile_page_text(kNames[r], cells, int(sizeof cells));
        text_put_at(side == 0 ? 64 : 240, 160 - 8 * r, &text_entries[entry], room, kListFlags, attribute, cells, 8);
    }
}

}  // namespace galvo
