// The shared ending of characters 8 to 11.
#include "games/galvo/engine/ending/ending_shared.h"

#include <array>

#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_objects.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/text/font_pages.h"

namespace galvo {

// Runs one ending as a state machine over game_flow, while the objects it spawns do the visible
// work. ending_scenes_shared fades the battle out, loads pictures and palettes, then spawns the
// picture, patch and caption-spawner objects and runs them frame by frame. The spawner makes one
// object per caption, stacked 36 pixels apart, and these climb and rewrite their text records as
// they go. The two sides meet in live_captions and flow_signal: the last caption to leave raises
// the signal, and the scene then counts its timer down and moves f.step on.
int16_t live_captions = 0;
uint8_t caption_spawner_done = 0;

namespace {

constexpr int kCaptionBytes = 16;
constexpr int kCaptionEntries = 9;  // non-blank characters of a caption at most
constexpr uint8_t kCaptionEnd = 0xD2;
// Each count must match the texts in its row of kCaptionTexts. A larger one would make the
// constructor read through the null pointers that fill the row's unused places.
constexpr int kCaptionCounts[4] = {13, 17, 15, 10};
constexpr int16_t kCaptionAttribute = 13;
constexpr int8_t kCaptionPage = 28;

// Our caption texts (letters and blanks).
const char* const kCaptionTexts[4][kCaptionsMax] = {
    {"THE END", "OF A LONG", "ROAD", "A FIST", "AT REST", "THE CITY", "SLEEPS", "BUT THE", "NIGHT", "WAITS", "FOR ONE", "MORE", "DAWN"},
    {"A NEW", "DAY", "RISES", "OVER THE", "HARBOUR", "THE SHIPS", "SAIL OUT", "AND THE", "BELLS", "RING", "FOR THE", "ONE WHO", "STOOD", "LAST", "IN THE", "RING", "FAREWELL"},
    {"THE HALL", "IS QUIET", "THE CROWD", "HAS GONE", "HOME", "ONLY THE", "ECHO", "OF THE", "LAST", "BLOW", "REMAINS", "IN THE", "DARK", "UNTIL", "TOMORROW"},
    {"A QUIET", "ROAD", "HOME", "THE RAIN", "FALLS", "SOFTLY", "ON THE", "ROOFTOPS", "OF THE", "TOWN"},
};

// The lists point into the records of this same object, so a copy would still refer to the first
// one's bytes.
struct CaptionStore {
    std::array<std::array<uint8_t, kCaptionBytes>, kCaptionsMax> records[4];
    // The extra place keeps a null at the end even of the list with 17 captions.
    const uint8_t* lists[4][kCaptionsMax + 1];
    CaptionStore() {
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < kCaptionsMax + 1; ++i) lists[c][i] = nullptr;
            for (int i = 0; i < kCaptionCounts[c]; ++i) {
                auto& r = records[c][size_t(i)];
                r.fill(kCaptionEnd);
                // Nine entries per caption keep neighbours from sharing any. The last possible
                // caption, i = 16, starts at 244, which still fits the byte.
                r[0] = uint8_t(100 + kCaptionEntries * i);
                r[1] = 24;
                r[2] = 0;
                r[3] = 13;
                int n = 4;
                // Stopping at byte 14 leaves at least one 0xD2 from the fill behind the text as
                // its end mark.
                for (const char* p = kCaptionTexts[c][i]; *p != '\0' && n < kCaptionBytes - 1; ++p)
                    r[size_t(n++)] = *p == ' ' ? 32 : uint8_t(tile_page_code(uint8_t(*p)) - 64);
                lists[c][i] = r.data();
            }
        }
    }
};

// Built on first use, because caption_lists below calls it while the program's globals are still
// being initialised.
CaptionStore& captions() {
    static CaptionStore s;
    return s;
}

const uint8_t* const* list_of(int c) { return captions().lists[c]; }

// Kept in the effect object's work area: the caption's record, and a countdown that doubles as the
// text attribute while the line fades.
struct CaptionWork {
    console::Ref32<uint8_t> record;
    int16_t countdown;
};
CaptionWork& caption_work(EffectObject* o) { return effect_work<CaptionWork>(o); }

void caption_update(EffectObject* o) {
    // A line waiting below y 48 writes nothing, which is what makes the stacked captions appear
    // one after another.
    if (o->y_px() < 48) return;
    uint8_t* record = caption_work(o).record.get();
    if (record == nullptr) return;
    record[1] = uint8_t(o->x_px());
    record[2] = uint8_t(o->y_px());
    const int16_t countdown = caption_work(o).countdown;
    // Any line still showing holds the signal down, so it can stay up only once no caption is
    // left.
    if (countdown != 0) {
        ending_caption_put(record, true, countdown);
        flow_signal = 0;
    } else {
        ending_caption_put(record, false, 0);
        // Reached once per line: the countdown hits 0 in the same call that sets state 2, and the
        // next call frees the object. A second pass would count the line twice.
        if (--live_captions == 0) flow_signal = 1;
    }
}

const uint8_t kPatchSpawns[3 * kStageSpawnBytes] = {
    kSpawnPoolEffect, 0, 75, 0, 0, 0, 0, 0, 8, 1, 72, 0,
    kSpawnPoolEffect, 1, 75, 0, 0, 0, 0, 0, 0x88, 1, 72, 0,
    kSpawnPoolEffect, 0x82, 75, 0, 0, 0, 0, 0, 0x08, 2, 72, 0,
};
const uint8_t kSpawnerSpawn[kStageSpawnBytes] = {kSpawnPoolEffect, 0x80, 78, 0, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace

const uint8_t* const* const caption_lists[4] = {list_of(0), list_of(1), list_of(2), list_of(3)};

// Walks the codes from byte 4, moving 11 pixels per cell. In "THE CITY" at x 24 the C lands at 24
// + 4 * 11 = 68 but takes the fourth entry, since a blank uses up width and no entry.
void ending_caption_put(uint8_t* record, bool shown, int32_t attribute) {
    int32_t entry = record[0];
    int32_t x = record[1], y = record[2];
    for (int at = 4; at < kCaptionBytes; ++at) {
        const uint8_t c = record[at];
        if (c >= 0xC0) {
            if (c == 0xD0) {
                x += 11;
                continue;
            }
            break;  // every caption is one line
        }
        if (c != 32 && entry < kTextEntries) {
            TextEntry& e = text_entries[entry++];
            e.x = int16_t(x);
            // Object heights grow upwards and text rows downwards: y 48 becomes row 208, and y 224
            // becomes row 32.
            e.y = int16_t(256 - y);
            e.code = uint16_t(c + 64);
            e.attribute = uint8_t(attribute);
            e.page = shown ? kCaptionPage : 0;
        }
        x += 11;
    }
}

void ending_palette_rows_fill() {
    // Rows 1-12 and 14-15 of the 224-colour table: ours, a ramp of greys.
    int k = 0;
    for (int row = 1; row < 16; ++row) {
        // k stands still over the skipped row, so the ramp runs on unbroken from row 12 (k = 191)
        // to row 14 (k = 192).
        if (row == 13) continue;
        for (int i = 0; i < 16; ++i, ++k) {
            // Spreads 224 steps over the 32 levels: k = 0 gives 0, k = 112 gives 15 and k = 223
            // gives 31.
            const uint16_t v = uint16_t((k * 31 / 223) & 31);
            // The top bit keeps black from being the all-zero value, which PlayStation hardware
            // treats as transparent.
            source_palettes[16 * row + i] = uint16_t(0x8000 | v | v << 5 | v << 10);
        }
    }
}

void ending_pictures_spawn() {
    for (int i = 0; i < 6; ++i) {
        EffectObject* o = obj_alloc();
        // With the pool empty the remaining pictures are left out and the scene goes on without
        // them.
        if (o == nullptr) return;
        o->in_use = 1;
        o->type = 115;
        o->sub_type = uint8_t(i);
        o->bank = 1;
        o->scroll_layer = 0xff;
        o->own_palette = 1;
        // Two columns of three; picture 4, for example, stands at x 320 with palette 18.
        o->set_x_px(i < 3 ? 160 : 320);
        o->set_y_px(0);
        o->palette = int16_t(17 + i % 3);
    }
}

void ending_scenes_shared() {
    GameFlowState& f = game_flow;
    if (f.sub_step == 0) {
        if (f.detail == 0) {
            battle_fade_out_a();
            return;
        }
        // Asked again on each call until the fade reports its end; the setup below then runs once.
        if (!battle_fade_out_b()) return;
        f.sub_step = 1;
        f.detail = 0;
        scene_reset();
        cell_origin_x = 0;
        cell_origin_y = 0;
        camera.set_x_px(256);
        camera.set_y_px(256);
        scene_objects_reset();
        palette_set_number = 19;
        ending_vram_upload(7, 0, 0x1000, ending_file_address(ending_character % 12, 1));
        bg1_scroll_update();
        palette_set_load();
        palette_row_copy(109, 110);
        for (int r = 0; r < 3; ++r) palette_row_copy(17 + r, 113 + r);
        ending_palette_rows_fill();
        palette_apply_level(kPaletteSetsShown, 225);
        for (int i = 0; i < 3; ++i) task_sleep(1);
        return;
    }
    switch (f.detail) {
    case 0:
        camera.set_x_px(0);
        camera.set_y_px(0);
        plane_order = 0x1302;
        f.detail = 1;
        tile_patch_list_clear();
        ending_pictures_spawn();
        effect_spawn_list_pools_sized(kPatchSpawns, sizeof kPatchSpawns);
        effect_spawn_list_pools_sized(kSpawnerSpawn, sizeof kSpawnerSpawn);
        palette_fade_in(3);
        break;
    case 1:
        f.detail = 2;
        // Cleared before the objects run in this step, so that a signal left over from earlier
        // cannot start the closing count.
        flow_signal = 0;
        f.timers[4] = 60;
        bg1_scroll_update();
        ending_objects_frame();
        break;
    default:
        bg1_scroll_update();
        ending_objects_frame();
        // The timer moves only while the signal is up. The frame in which the last caption leaves
        // already counts as the first of the 60.
        if (flow_signal != 0 && --f.timers[4] <= 0) {
            ++f.step;
            f.sub_step = f.detail = f.screen_prepared = 0;
        }
        break;
    }
}

namespace {

// States 0 and 1 run (the object stands in state 1), 2 and 3 free it: true
// while it stands.
bool standing(EffectObject* o) {
    if (o->state > 1) {
        obj_free(o);
        return false;
    }
    o->state = 1;
    return true;
}

}  // namespace

void shared_picture_routine() {
    EffectObject* o = current_effect();
    // standing gives false once it has freed the object, so a freed one is not registered for
    // drawing.
    if (standing(o)) obj_draw_register(o);
}

// Keeps the object alive through states 0 and 1 and registers nothing to draw.
void shared_patch_routine() { standing(current_effect()); }

// Spends one call on each state: clear the done byte, spawn the lines, free itself.
void caption_spawner_routine() {
    EffectObject* o = current_effect();
    switch (o->state) {
    case 0:
        caption_spawner_done = 0;
        o->state = 1;
        break;
    case 1: {
        if (caption_spawner_done) {
            obj_free(o);
            return;
        }
        o->state = 2;
        live_captions = 0;
        // Maps characters 8 to 11 to lists 0 to 3; character 9 gives (9 + 4 - 8) % 4 = 1.
        const uint8_t* const* list = caption_lists[(ending_character % 12 + 4 - 8) % 4];
        for (int i = 0; i < kCaptionsMax && list[i] != nullptr; ++i) {
            EffectObject* c = obj_alloc();
            // Lines are counted after their allocation, so a short pool shows fewer captions and
            // live_captions still agrees with them.
            if (c == nullptr) break;
            c->in_use = 1;
            c->type = 116;
            c->set_x_px(24);
            // y is 16.16 fixed point. It is negative from the third line on (48 - 72 = -24), hence
            // the shift on an unsigned value.
            c->y = int32_t(uint32_t(int32_t(48 - 36 * i)) << 16);
            // caption_update writes x and y into the record; the bytes belong to the non-const
            // CaptionStore, so casting the const away is legal.
            caption_work(c).record = const_cast<uint8_t*>(list[i]);
            ++live_captions;
        }
        break;
    }
    default: obj_free(o); break;
    }
}

// Climbs until y 224, then lets the attribute fall from 13 to 0 while still moving, and is freed
// one call after the text is hidden.
void caption_line_routine() {
    EffectObject* o = current_effect();
    CaptionWork& w = caption_work(o);
    switch (o->state) {
    case 0:
        o->layer = 1;
        o->state = 1;
        o->sub_state = 0;
        // Set before the first update, because the top line starts at y 48 and is written at once;
        // a countdown of 0 there would count it as gone.
        w.countdown = kCaptionAttribute;
        caption_update(o);
        break;
    case 1:
        if (o->sub_state == 0) {
            if (o->y_px() > 83) o->sub_state = 1;
        } else if (o->sub_state == 1) {
            if (o->y_px() >= 224) o->sub_state = 2;
        } else if (--w.countdown <= 0) {
            w.countdown = 0;
            o->state = 2;
            o->sub_state = 0;
        }
        // 0x5000 is 5/16 of a pixel a frame, so a new line comes into view about every 115 frames.
        o->y += 0x5000;
        caption_update(o);
        break;
    default: obj_free(o); break;
    }
}

}  // namespace galvo
