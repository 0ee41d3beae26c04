// The screen objects of the select map, the versus screen, the round start,
// the round tally, the captions and the continue countdown. Their pictures
// are images of our own in the screen sprite bank.
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"

#include <cstdlib>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/screens/text_scripts.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "shell/platform/psx/geometry.h"

namespace galvo {

// Raised by map_marker when its flight ends and cleared when the location's marker starts. Once it
// is up, the marker leaves state 1 and its look is no longer chosen again.
uint8_t location_arrived[kMapLocations];
uint8_t map_flash_done = 0;
uint8_t caption_close = 0;
int16_t bonus_total = 0;
uint8_t tally_flags = 0;
uint8_t banner_up = 0;

// Locations 8 and 9 share the place (240, 64), which is why map_marker treats a flight from 9 to 8
// as already over.
const MapPlace kMapPlaces[kMapLocations] = {{64, 160},  {112, 176}, {160, 152}, {208, 168}, {256, 150}, {304, 172},
                                            {88, 112},  {136, 96},  {240, 64},  {240, 64},  {288, 104}, {328, 120}};
// By the winner's character, for a winner that is not pad-driven; a pad-driven one gets a flat 300
// in tally.
const int16_t kPerfectBonus[12] = {200, 200, 200, 200, 200, 200, 200, 200, 500, 250, 250, 250};

namespace {

constexpr uint8_t kScreenBank = 1, kFixed = 255;
constexpr uint16_t kImages = 0xF00;  // + 16 type group + frame
constexpr int kDigitBase = 84;
constexpr int32_t kFlightSound = 5, kTallySound = 36, kPerfectSound = 85;
constexpr int32_t kCaptionSound = 82, kCaptionSecondSound = 83, kCaptionThirteenSound = 84;
constexpr int32_t kBannerRoundSound = 96, kBannerFinalSound = 105, kBannerFightSound = 95, kBannerGoSound = 86;
constexpr int16_t kFlashFrames = 180;
constexpr int32_t kArrivalSounds[12] = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
constexpr int32_t kCountSounds[10] = {110, 111, 112, 113, 114, 115, 116, 117, 118, 119};
// Indexed by character, then side. The two shifts are equal and opposite, so side 0 moves left and
// side 1 right by the same amount.
constexpr int16_t kPortraitOffsets[12][2] = {{-8, 8}, {0, 0}, {-4, 4}, {0, 0}, {-8, 8}, {0, 0},
                                             {-4, 4}, {0, 0}, {-12, 12}, {0, 0}, {-4, 4}, {0, 0}};

// Entries of the text layer the objects write.
constexpr int kTallyEntry = 360;    // 3 lines of 3 digits
// The entries written here from 360 to 377 must not overlap: nine for the tally, two for the
// banner and one for each side's continue digit.
constexpr int kCounterEntry = 372;  // the banner's two digits
constexpr int kDigitEntry = 376;    // the continue digit

// Each group has 16 images and the frame is masked to its group: group 5, frame 11 gives 0xF00 +
// 80 + 11 = 0xF5B.
uint16_t image_of(int group, int frame) { return uint16_t(kImages + group * 16 + (frame & 15)); }
void show(EffectObject* o, int group, int frame, int frames = 1, bool loop = true) {
    obj_anim_set(screen_anim(image_of(group, frame), frames, 8, loop), o);
}
void start(EffectObject* o, uint8_t layer) {
    o->bank = kScreenBank;
    o->scroll_layer = kFixed;
    o->layer = layer;
}
void place(EffectObject* o, int x, int y) {
    o->set_x_px(x);
    o->set_y_px(y);
}
int16_t& timer(EffectObject* o) { return effect_fields(o).timer; }
int8_t variant(EffectObject* o) { return effect_fields(o).variant; }
const FighterRecord& side_of(int s) { return fighters[s & 1]; }
bool in_play(const FighterRecord& f) { return f.pad_driven || f.joined; }
bool finished(const FighterRecord& f) { return f.select_done || f.select_locked || f.chosen; }
int8_t page_of_font() { return int8_t(text_font_page_id() & 0xFF); }

// The text layer's y runs the other way from the objects' y, so a y of 136 is stored as 120.
// Setting a non-zero page is what makes the entry show.
void digit_put(int entry, int x, int y, int digit, uint8_t attribute) {
    TextEntry& e = text_entries[entry];
    e.x = int16_t(x), e.y = int16_t(256 - y), e.code = uint16_t(kDigitBase + digit), e.attribute = attribute;
    e.page = page_of_font();
    e.extra1 = e.extra2 = 0;
}
void digits_hide(int entry, int count) {
    for (int i = 0; i < count; ++i) text_entries[entry + i].page = 0;
}

// ---- 30: the map's location markers -------------------------------------------

void location_look(EffectObject* o, int look) {
    // Sub-type 1 has its own group. For the others, bit 2 of the look separates looks 4 and 5 (no
    // side on the location) from looks 0 to 2 (a side is there).
    const int group = o->sub_type == 1 ? 1 : (look & 4) ? 2 : 0;
    show(o, group, look);
    if (o->sub_type == 2) o->bank = 1;
}

}  // namespace

void location_marker_begin(EffectObject* o) {
    const int loc = variant(o) % kMapLocations;
    start(o, loc == 8 ? 1 : 5);
    location_arrived[loc] = 0;
    place(o, kMapPlaces[loc].x, kMapPlaces[loc].y);
    location_look(o, 4);
    o->state = 1;
}

void location_marker_start(EffectObject* o) {
    location_marker_begin(o);
    // Location 8 stays off the map until its stage has been reached. The return matters, as the
    // object has just been freed.
    if (variant(o) % kMapLocations == 8 && !run_state.stage8_reached) {
        obj_free(o);
        return;
    }
    // Overrides the state 1 set by location_marker_begin, so it has to come after it. The flash is
    // left out when both sides are pad-driven.
    if (o->sub_type == 1 && !map_flash_done && (!fighters[0].pad_driven || !fighters[1].pad_driven)) o->state = 3;
}

namespace {

void location_marker(EffectObject* o) {
    const int loc = variant(o) % kMapLocations;
    switch (o->state) {
    case 0:
        portrait_object_start(o);
        // Freed, or still waiting for its turn (not shown).
        if (!o->in_use || o->state == 0) return;
        break;
    case 1: {
        // Look 5 is a beaten location and 4 an unbeaten one. A pad-driven side on it changes this
        // to 0 while choosing, then to 1 or 2 when done; side 1 is tested last and wins when both
        // are there.
        int look = run_state.beaten[loc] ? 5 : 4;
        for (int s = 0; s < 2; ++s) {
            const FighterRecord& f = side_of(s);
            if (f.pad_driven && f.character == loc) look = f.select_done ? (s == 0 ? 1 : 2) : 0;
        }
        location_look(o, look);
        if (location_arrived[loc]) o->state = 2;
        break;
    }
    case 2: obj_anim_step(o); break;
    case 3:
        o->own_palette = 1, o->palette = 32;
        show(o, 3, 0, 4, true);
        // The flash animates for 180 frames, then the end of the countdown is handed to
        // portrait_countdown_end.
        timer(o) = kFlashFrames;
        o->state = 4;
        break;
    case 4:
        obj_anim_step(o);
        if (--timer(o) <= 0) portrait_countdown_end(o);
        break;
    default: break;
    }
    obj_draw_register(o);
}

// ---- 31: the sides' cursors and portraits ---------------------------------------

bool side_waits(const EffectObject* o) {
    // True while the object must stay unstarted: its side is not pad-driven, and play kinds 2 and
    // 3 have not yet reached select step 2.
    const FighterRecord& f = side_of(o->sub_type);
    return !(f.pad_driven || ((play_kind == 2 || play_kind == 3) && select_state.step >= 2));
}

struct PortraitWork {
    int16_t character, colour;
};

// Variant 0 is the cursor, which returns early; other variants are portraits, which keep the
// character and colour last shown in the object's work area and refresh when either changes.
void cursor_or_portrait(EffectObject* o) {
    const int s = o->sub_type & 1;
    const FighterRecord& f = side_of(s);
    PortraitWork& w = effect_work<PortraitWork>(o);
    if (variant(o) == 0) {
        if (o->state == 0) {
            if (side_waits(o)) return;
            start(o, s == 0 ? 1 : 0);
            show(o, 4, s, 2, true);
            o->state = 1;
        }
        if (o->state == 1) {
            obj_anim_step(o);
            if (finished(f)) {
                // The looping cursor is replaced by one that does not loop, and state 2 no longer
                // steps it, so it stands still once the side has finished.
                show(o, 4, s, 2, false);
                o->state = 2;
            }
        }
        // Read again on each call, so the cursor follows the side's character across the map.
        const MapPlace& p = kMapPlaces[f.character % kMapLocations];
        place(o, p.x, p.y);
        obj_draw_register(o);
        return;
    }
    if (o->state == 0) {
        // Here vx serves as a flag, not a speed. The work area is filled with the current values,
        // so the refresh below is skipped and the palette is left alone until something changes.
        if (o->vx == 1) {
            start(o, 5);
            o->facing = uint8_t(s ^ 1);
            show(o, 5, f.character);
            w.character = f.character, w.colour = f.colour;
            o->state = 1;
        } else {
            if (side_waits(o)) return;
            start(o, 5);
            // No character or colour matches -1, so the refresh below runs in this same call and
            // loads the first picture.
            w.character = w.colour = -1;
            o->facing = s == 1 ? 0 : (f.character == 11 ? 0 : 1);
            o->state = 1;
        }
    }
    if (w.character != f.character || w.colour != f.colour) {
        w.character = f.character, w.colour = f.colour;
        show(o, 5, f.character);
        if (variant(o) == 1 && !palette_fade_running) {
            // Each side owns 64 colours of set 6: side 0 has 32 to 95 and side 1 has 96 to 159, so
            // one portrait's change leaves the other's colours intact.
            uint16_t* row = &source_palettes[6 * kPaletteSetColours + (s == 0 ? 32 : 96)];
            for (int i = 0; i < 64; ++i) row[i] = uint16_t(0x8000 | ((f.character * 5 + f.colour * 9 + i) & 0x7FFF));
            palette_upload_all();
        }
    }
    obj_draw_register(o);
}

// ---- 44 and 98: the name plates ---------------------------------------------------

bool plate_normal(const EffectObject* o, bool always) {
    // A plate is normal when its location is in the 16-entry order or a pad-driven side's
    // character matches it. With always set, the order counts even while order_position is
    // negative.
    const int loc = o->sub_type % kMapLocations;
    const uint8_t* order = run_state.order.get();
    if (order && (always || run_state.order_position >= 0))
        for (int i = 0; i < 16; ++i)
            if (order[i] == loc) return true;
    for (int s = 0; s < 2; ++s)
        if (side_of(s).pad_driven && side_of(s).character == loc) return true;
    return false;
}

void plate_colours(const EffectObject* o, bool normal) {
    uint16_t* row = &source_palettes[7 * kPaletteSetColours + 16 * (o->sub_type % 12)];
    for (int i = 0; i < 16; ++i) {
        // At i = 4 a normal plate gets v = 12, so red 12 and blue 6, while a grey one gets v = 6
        // in all three channels.
        const int v = normal ? 8 + i : 4 + i / 2;
        row[i] = uint16_t(0x8000 | v | (normal ? v / 2 << 10 : v << 5 | v << 10));
    }
}

// Type 44 chooses and writes its colours on each call unless the select screen holds. Type 98
// writes a row just to grey it, leaves normal rows as they are and uploads nothing itself.
void name_plate(EffectObject* o, bool grey_only_copy) {
    if (o->state == 0) {
        start(o, 4);
        place(o, o->x_px(), o->y_px());
        o->state = 1;
    }
    const bool normal = plate_normal(o, grey_only_copy);
    if (!grey_only_copy) {
        if (!select_state.hold) {
            plate_colours(o, normal);
            o->own_palette = 1, o->palette = int16_t(112 + o->sub_type % 12);
            show(o, 6, o->sub_type);
            // Plate 0 uploads on behalf of the whole set, which saves an upload per plate; a row
            // written after it in the same frame waits for the next upload.
            if (o->sub_type == 0) palette_upload_all();
        }
    } else {
        if (!normal) plate_colours(o, false);
        o->own_palette = 1, o->palette = int16_t(112 + o->sub_type % 12);
        show(o, 6, o->sub_type);
    }
    o->layer = 4;
    obj_draw_register(o);
}

// ---- 46: the travelling map marker --------------------------------------------------

struct FlightWork {
    uint8_t departure, destination;
    uint8_t phase;
    int32_t to_x, to_y;
};

void flight_image(EffectObject* o, int direction) { show(o, 7, direction & 15); }

void map_marker(EffectObject* o) {
    FlightWork& w = effect_work<FlightWork>(o);
    const int dest = w.destination % kMapLocations;
    switch (o->state) {
    case 0: {
        start(o, 1);
        timer(o) = 50;
        // With no distance to cover, the arrival flag and the flow signal go out at once, so
        // whatever waits on them is not held up, and no marker is shown.
        if (w.departure == w.destination || (w.departure == 9 && w.destination == 8)) {
            location_arrived[dest] = 1;
            flow_signal = -1;
            obj_free(o);
            return;
        }
        const MapPlace& from = kMapPlaces[w.departure % kMapLocations];
        place(o, from.x, from.y);
        w.to_x = int32_t(kMapPlaces[dest].x) << 16, w.to_y = int32_t(kMapPlaces[dest].y) << 16;
        const uint32_t a = uint32_t(psx_fixed_atan2((w.to_y - o->y) >> 16, (w.to_x - o->x) >> 16));
        // The angle has 4096 units to a turn, so the shift by 8 gives one of 16 directions. An
        // angle of 0 becomes (15 + 5) & 15 = 4, and 2048 becomes 12.
        flight_image(o, int((((a >> 8) ^ 15) + 5) & 15));
        o->state = 1;
        break;
    }
    case 1:
        if (--timer(o) <= 0) {
            sound_play(0, kFlightSound, 0);
            o->state = 2;
        }
        break;
    case 2: {
        const int32_t dx = w.to_x - o->x, dy = w.to_y - o->y;
        // The tolerance of 3 pixels on each axis is as long as one step of the flight, so the
        // marker does not hop back and forth over its destination.
        if (std::abs(dx >> 16) <= 3 && std::abs(dy >> 16) <= 3) {
            flow_signal = -1;
            location_arrived[dest] = 1;
            timer(o) = 50;
            o->state = 3;
            break;
        }
        // The heading is worked out afresh from the remaining distance on each call, so rounding
        // in the steps cannot build up into a miss.
        const int32_t a = psx_fixed_atan2(dy >> 16, dx >> 16);
        // In flight just three images are used: angles from -2048 to 2048 give -8 to 8, the
        // division by 6 leaves -1 to 1, and adding 7 gives images 6 to 8.
        flight_image(o, ((a * 16 / 4096) / 6 + 7) & 15);
        // A cosine of 1.0 is 4096, and 48 times that is 196608, exactly 3 pixels in 16.16.
        o->x += 48 * psx_fixed_cos(a);
        o->y += 48 * psx_fixed_sin(a);
        break;
    }
    case 3:
        // The flow was signalled on landing; the location's own sound follows 50 frames later, and
        // the marker stays drawn afterwards.
        if (--timer(o) <= 0) {
            sound_play(0, kArrivalSounds[dest], 0);
            o->state = 4;
        }
        break;
    default: break;
    }
    obj_draw_register(o);
}

// ---- 57 and 146: the versus screen -----------------------------------------------------

void versus_portrait(EffectObject* o) {
    const int s = o->sub_type & 1;
    if (o->state == 0) {
        start(o, o->layer);
        // The shift is added to the spawned position, so it belongs in the one-time set-up;
        // repeated each frame it would make the portrait drift.
        o->set_x_px(o->x_px() + kPortraitOffsets[side_of(s).character % 12][s]);
        show(o, 8, side_of(s).character);
        o->state = 1;
    }
    obj_draw_register(o);
}

void side_marker(EffectObject* o) {
    const int s = variant(o) & 1;
    if (o->state == 0) {
        start(o, 0);
        o->facing = uint8_t(s ^ 1);
        show(o, 9, o->sub_type == 1 ? 0 : 1);
        o->state = 1;
    }
    // Sub-type 1 shows regardless, while other markers are tested on every call and appear as soon
    // as their side is in play.
    if (o->sub_type == 1 || in_play(side_of(s))) obj_draw_register(o);
}

// ---- 34: the round-start banner -----------------------------------------------------------

void banner_sound(EffectObject* o, int32_t code) {
    // Banner objects of different sub-types run the same steps, so sound is left to sub-type 0 and
    // each one plays once.
    if (o->sub_type == 0) sound_play(0, code, 0);
}

}  // namespace

// Form 0 is the first call of the banner and form 1 the second. In play kind 1 the final round
// comes from rounds_to_win and final_after is ignored: with 2 to win, index 3 plays 105 then 95,
// while index 1 plays 95 then 97.
void result_sound_with(EffectObject* o, int32_t form, int32_t final_after) {
    const int r = match_state.round_index;
    bool final = r == final_after;
    if (play_kind == 1) final = r == (rounds_to_win == 1 ? 1 : rounds_to_win == 2 ? 3 : 5);
    if (form == 0) banner_sound(o, final ? kBannerFinalSound : kBannerFightSound);
    else banner_sound(o, final ? kBannerFightSound : kBannerRoundSound + r);
}

namespace {

void banner(EffectObject* o) {
    EffectFields& f = effect_fields(o);
    if (o->state == 0) {
        start(o, 1);
        o->zoom = 0;
        o->own_palette = 1;
        o->palette = o->sub_type == 0 ? 12 : 13;
        if (o->sub_type == 0 && !run_state.special_stage) {
            // The number shown is one more than the wins, as two digits: 4 wins show 05. The cap
            // at 98 keeps it from passing 99.
            const int n = (run_state.wins > 98 ? 98 : run_state.wins) + 1;
            digit_put(kCounterEntry, 216, 136, n / 10, 13);
            digit_put(kCounterEntry + 1, 224, 136, n % 10, 13);
        }
        banner_up = 1;
        o->state = 1, o->sub_state = 0;
        f.timer = 0;
    }
    if (!run_state.special_stage) {
        switch (o->sub_state) {
        case 0:
            // Zoom climbs from -16 by 2, so the banner arrives in 8 frames. It holds 40 frames,
            // makes its second sound and holds 30 more.
            o->zoom = -16;
            show(o, 10, match_state.round_index % 8 + (o->sub_type ? 8 : 0));
            o->sub_state = 1;
            break;
        case 1:
            o->zoom = int16_t(o->zoom + 2);
            if (o->zoom >= 0) {
                o->zoom = 0;
                f.timer = 40;
                result_sound_step(o, 0);
                o->sub_state = 2;
            }
            break;
        case 2:
            if (--f.timer <= 0) {
                f.timer = 30;
                result_sound_step(o, 1);
                o->sub_state = 3;
            }
            break;
        case 3:
            if (--f.timer <= 0) o->sub_state = 4;
            break;
        case 4:
            if (--o->zoom <= -16) {
                // Dropping this flag stops round_intro_frame from counting the intro. The zoom is
                // left at -16, which is where the second picture starts its climb in sub-state 5.
                round_intro_active = 0;
                show(o, 11, o->sub_type);
                o->sub_state = 5;
            }
            break;
        case 5:
            o->zoom = int16_t(o->zoom + 2);
            if (o->zoom >= 0) {
                o->zoom = 0;
                f.timer = 50;
                banner_sound(o, kBannerGoSound);
                o->sub_state = 6;
            }
            break;
        case 6:
            if (--f.timer <= 0) o->sub_state = 7;
            break;
        default: break;
        }
    } else {
        switch (o->sub_state) {
        case 0:
            // The zoom falls by 1 a frame, so it reaches 0 after 64 of the 120 frames and the
            // picture then stands still for the rest.
            o->zoom = 64, f.timer = 120;
            show(o, 12, 0);
            o->sub_state = 1;
            break;
        case 1:
            --f.timer;
            if (o->zoom > 0) --o->zoom;
            if (f.timer <= 0) o->sub_state = 2;
            break;
        case 2:
            if (--o->zoom <= -17) {
                f.timer = 110;
                show(o, 12, 1);
                o->sub_state = 3;
            }
            break;
        case 3:
            // Sub-state 2 leaves the zoom at -17, so this climb takes 17 of the 110 frames.
            if (o->zoom < 0) ++o->zoom;
            if (--f.timer <= 0) o->sub_state = 7;
            break;
        default: break;
        }
    }
    // Tested after both sequences, so the banner goes in the same call that reaches sub-state 7.
    // The digits are text entries that outlive the object and must be hidden separately.
    if (o->sub_state == 7) {
        if (o->sub_type == 0) digits_hide(kCounterEntry, 2);
        if (variant(o) == 0) banner_up = 0;
        obj_free(o);
        return;
    }
    // While the challenger's music is pending the banner keeps its timing but is not drawn.
    if (!challenger_music_pending) obj_draw_register(o);
}

// ---- 59: the round bonus tally --------------------------------------------------------------

void number_put(int line, int value, int digits, int x0, int y) {
    // All three entries of the line are hidden first, so a two-digit number leaves no old third
    // digit behind. With 57 and two digits, the divisor 10 gives 5 and then 1 gives 7.
    for (int i = 0; i < 3; ++i) text_entries[kTallyEntry + 3 * line + i].page = 0;
    int div = digits == 3 ? 100 : 10;
    for (int i = 0; i < digits; ++i, div /= 10) digit_put(kTallyEntry + 3 * line + i, x0 + 16 * i, y, value / div % 10, 12);
}

// Sub-type 0 scores the clock, 1 the winner's vitality, and 2 counts their sum onto the score. The
// first two finish in their set-up call, and the third waits until tally_flags shows that a bonus
// has been added.
void tally(EffectObject* o) {
    EffectFields& f = effect_fields(o);
    const int winner = match_state.winner_side & 1;
    const FighterRecord& w = side_of(winner);
    if (o->state == 0) {
        start(o, 2);
        f.timer = 0;
        switch (o->sub_type) {
        case 0:
            f.timer = round_work.round_clock;
            if (f.timer) number_put(0, f.timer, 2, 192, 184);
            break;
        case 1:
            if (w.vitality > 0) {
                f.timer = w.vitality;
                // Vitality of 144 or more counts as perfect, and its fixed bonus replaces the
                // vitality points.
                if (w.vitality >= 144) {
                    f.timer = w.pad_driven ? 300 : kPerfectBonus[w.character % 12];
                    sound_play(0, kPerfectSound, winner);
                }
                number_put(1, f.timer, 3, 176, 168);
            }
            break;
        default: break;
        }
        if (o->sub_type < 2) {
            bonus_total = int16_t(bonus_total + f.timer);
            // The bit is set even for a bonus of 0, so the total still appears, as 000, and ends
            // at once.
            tally_flags = uint8_t(tally_flags | 1 << o->sub_type);
        }
        o->state = 1;
        return;
    }
    if (o->sub_type != 2 || tally_flags == 0) return;
    // Two points a call, each also added to the score, so the score gains exactly bonus_total: 357
    // points take 179 calls, the last adding one.
    for (int i = 0; i < 2 && f.timer < bonus_total; ++i) {
        ++f.timer;
        score_add(1, winner);
    }
    if ((game_flow.frame_count & 3) == 0) sound_play(0, kTallySound, winner);
    number_put(2, f.timer, 3, 176, 144);
    if (f.timer >= bonus_total) tally_flags = 0;
}

// ---- 72: the flashing captions ------------------------------------------------------------------

constexpr const char* kCaptions[16] = {"ROUND",  "FIGHT",     "K.O.",   "TIME OVER", "DRAW GAME", "PERFECT",
                                       "YOU WIN", "YOU LOSE", "WINNER", "GREAT!",    "BONUS",     "CLEAR!",
                                       "READY",  "GAME OVER", "CONTINUE", "HERE COMES A NEW CHALLENGER"};
constexpr int kCaptionEntry = 300;

void caption_text(int n, int visible) {
    const char* t = kCaptions[n & 15];
    int len = 0;
    while (t[len]) ++len;
    const int x = 192 - 4 * len;
    // Entries 300 to 329 are the caption's, and the limit of 30 keeps a longer text inside them.
    // Centring on 192 puts the five letters of "FIGHT" at x 172 to 204.
    for (int i = 0; i < len && i < 30; ++i) {
        TextEntry& e = text_entries[kCaptionEntry + i];
        e.x = int16_t(x + 8 * i), e.y = int16_t(256 - 128), e.code = uint8_t(t[i]), e.attribute = 14;
        // Spaces and closed captions get page 0, which hides the entry.
        e.page = (visible && t[i] != ' ') ? int8_t(tpage_id(0, 0, 832, 256) & 0xFF) : int8_t(0);
        e.extra1 = e.extra2 = 0;
    }
}

void caption(EffectObject* o) {
    EffectFields& f = effect_fields(o);
    if (o->state == 0) {
        start(o, 2);
        caption_text(o->sub_type, 1);
        o->palette = o->sub_type == 9 ? 15 : 14;
        o->own_palette = 0;
        f.count = 4;
        f.timer = run_state.special_stage ? 22 : 16;
        sound_play(0, kCaptionSound, 0);
        o->state = 1;
        return;
    }
    if (caption_close) {
        // The letters are text entries that do not go away with the object, so they are hidden
        // before it is freed.
        caption_text(o->sub_type, 0);
        obj_free(o);
        return;
    }
    caption_text(o->sub_type, 1);
    // The timer stops at 0, so the second sound plays once: 16 calls after the start, or 22 on a
    // special stage.
    if (f.timer > 0 && --f.timer == 0) sound_play(0, o->sub_type == 13 ? kCaptionThirteenSound : kCaptionSecondSound, 0);
    if (--f.count == 0) {
        o->own_palette ^= 1;
        // The flash is uneven: four frames with own_palette off, then one with it on.
        f.count = o->own_palette ? 1 : 4;
    }
}

// ---- 164: the continue digit ------------------------------------------------------------------

void continue_digit(EffectObject* o) {
    EffectFields& f = effect_fields(o);
    const int s = o->sub_type & 1;
    if (o->state == 0) {
        f.timer = 9;
        o->state = 1;
    }
    // Drawn before the count is compared, so a new number is heard on this call and seen on the
    // next. The timer holds the number last taken.
    digit_put(kDigitEntry + s, 240, 160, f.timer % 10, 13);
    if ((continue_sides >> s & 1) && side_of(s).continue_count != f.timer) {
        f.timer = side_of(s).continue_count;
        // The range test guards the ten-entry sound table. As the timer starts at 9, a count that
        // begins at 9 is silent until it falls to 8.
        if (f.timer >= 0 && f.timer < 10) sound_play(0, kCountSounds[f.timer], s);
    }
}

}  // namespace

void effect_type30() { location_marker(current_effect()); }
void effect_type31() { cursor_or_portrait(current_effect()); }
void effect_type34() { banner(current_effect()); }
void effect_type44() { name_plate(current_effect(), false); }
void effect_type46() { map_marker(current_effect()); }
void effect_type57() { versus_portrait(current_effect()); }
void effect_type59() { tally(current_effect()); }
void effect_type72() { caption(current_effect()); }
void effect_type98() { name_plate(current_effect(), true); }
void effect_type146() { side_marker(current_effect()); }
void effect_type164() { continue_digit(current_effect()); }

}  // namespace galvo
