// The title sequence, the title screen, the prompt, the high-score screen
// and their files.
#include "games/galvo/engine/screens/title_screens.h"

#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/palette_flash.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/modes/title_menu.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/scores/scores.h"
#include "games/galvo/engine/screens/screen_forms.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/screens/text_scripts.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/engine/text/font_pages.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"

namespace galvo {

// Starts zeroed, so the first prompt_blink call flips it to shown and loads the 60 count.
PromptBlink prompt_state;
// Slot i belongs to the light whose index is i. The objects live in the effect pool, so a pointer
// here is of use only while its object is still in use.
EffectObject* title_light_table[3];
// Null makes high_score_table_draw fall back to engine_records.current_scores.
const EngineScoreEntry* high_score_display = nullptr;
uint32_t title_data_a[kTitleDataWordsA];
uint32_t title_data_b[kTitleDataWordsB];

namespace {

constexpr uint16_t kStart = 0x0800;
constexpr int32_t kPlayModeScene = 6;
constexpr int16_t kFirstStartFrame = 4;
constexpr uint16_t kTitleLayerOrder = 0x3120;
constexpr uint16_t kSequenceLayerOrder = 0x3210;
constexpr int32_t kTitleMusic = 22;
constexpr int32_t kHighScoreMusic = 20;
constexpr int16_t kStandFrames = 180;
constexpr int32_t kOrigin256 = 256 << 16;
constexpr int32_t kMarksOrigin = 144 << 16;
// Sixteen entries from here, colours 240 to 255 of set 7, are written directly into
// working_palettes by title_light_object.
constexpr uint16_t kLightsRow = 7 * kPaletteSetColours + 240;  // the lights' palette row
constexpr int kLayer2FirstSet = 4;  // layer 2's cells take palette rows of sets 4 and 5
constexpr int8_t kShownFrames = 60, kHiddenFrames = 30;

// The title's palette (our own): 2048 colours over source sets 0-7.
uint16_t title_colour(int i) {
    const int v = (i / 8) % 32;
    // The ramp climbs one step every 8 colours and moves to the next five-bit channel every 256.
    // Colour 300 has v = 37 % 32 = 5 and shift 5, which gives 0x8000 | 5 << 5 = 0x80A0.
    return static_cast<uint16_t>(0x8000 | v << ((i / 256) % 3 * 5));
}
uint16_t rank_colour(int i) {
    const int v = (i / 8) % 32;
    // The low channel rises as the high one falls, the two adding up to 31. Colour 80 has v = 10,
    // so the high channel is 21 and the result 0xD40A.
    return static_cast<uint16_t>(0x8000 | v | (31 - v) << 10);
}

}  // namespace

uint16_t backdrop_colour(int index) {
    if (index <= 0 || index > 15) return 0;
    // For 1 to 15 each channel stays within five bits, so none spills into its neighbour. Index 15
    // gives 30, 25 and 16, or 0xC33E.
    return static_cast<uint16_t>(0x8000 | (2 * index) | (10 + index) << 5 | (31 - index) << 10);
}

namespace {

void palettes_take(uint16_t (*colour)(int)) {
    // Covers all eight sets, 4 and 5 included, so it has to run before the backdrop colours are
    // laid over those two.
    for (int i = 0; i < 8 * kPaletteSetColours; ++i) source_palettes[i] = colour(i);
    // Layer 2's palette rows (sets 4 and 5) take the backdrop's colours: the
    // ramps above give the low entries of a 16-colour row all but black.
    for (int i = 0; i < 2 * kPaletteSetColours; ++i)
        source_palettes[kLayer2FirstSet * kPaletteSetColours + i] = backdrop_colour(i % 16);
    // Comes last because the ramp above would otherwise overwrite the text colours.
    screen_text_colours();
}

void list_load(const char* name) {
    side_mode = 1;
    const FileListEntry list[] = {file_list_entry(name, side_graphics[0], kFileListSideRelative | kFileListLast)};
    // No count is passed: the list's end is known only by the last flag on its single entry.
    file_list_load(list);
}

inline constexpr auto kTitleCaption = text_script<48>(150, 0x2E, {{148, 176, "GALVO"}, {132, 48, "(C) 1999"}});
inline constexpr auto kPrompt = text_script<40>(190, 0x2E, {{124, 80, "PUSH START"}});
inline constexpr auto kRankCaption = text_script<48>(0, 0x2E, {{120, 232, "BEST FIVE"}});

// The title's two 16.16 vertical origins (layers 1 and 2), whose pixels the
// layers' scroll words take.
int32_t g_origin[2];

void origins_apply() {
    // The shift drops the 16-bit fraction, so a layer moved by 0x8000 a frame advances one pixel
    // every second frame. Layer 1 takes its row through the camera, layer 2 through its own scroll
    // record.
    camera.set_y_px(static_cast<int16_t>(g_origin[0] >> 16));
    bg2_scroll.set_y_px(static_cast<int16_t>(g_origin[1] >> 16));
}

bool start_pressed() { return ((pad_states[0].pressed | pad_states[1].pressed) & kStart) != 0; }

// A title frame: the objects, the layers' scroll, the scene, the lists reset.
void sequence_frame() {
    title_effects_run();
    origins_apply();
    bg1_scroll_update();
    bg2_scroll_update();
    frame_draw_scene();
    // Stays behind frame_draw_scene, which needs the lists as the objects filled them this frame.
    draw_lists_reset();
}

}  // namespace

EffectObject* title_object_spawn(uint8_t type, uint8_t sub_type, int16_t x, int16_t y, uint8_t layer) {
    EffectObject* o = obj_alloc();
    // Callers that write further fields, such as index or palette, must check for this null first.
    if (o == nullptr) return nullptr;
    o->in_use = 1;
    o->type = type;
    o->sub_type = sub_type;
    o->layer = layer;
    o->scroll_layer = 0xFF;
    o->set_x_px(x);
    o->set_y_px(y);
    return o;
}

void flow_screen_files_load(int32_t kind) {
    if (kind == 2) {
        list_load(kRankFileName);
        palettes_take(rank_colour);
    } else if (kind == 0) {
        // The mode is 0 only while the banks are refreshed; the saved byte goes back at once so
        // the setting itself is not lost.
        const uint8_t bank_byte = sound_bank_mode;
        sound_bank_mode = 0;
        sound_bank_refresh();
        sound_bank_mode = bank_byte;
        list_load(kTitleFileName);
        palettes_take(title_colour);
        title_data_copy();
        vram_image_list_load(nullptr, 0, 0);  // our screen files carry no image list
    }
    // Kinds that load nothing still pass here, so entry 2 then points at whatever an earlier load
    // left in the side buffer.
    screen_object_data[0] = reinterpret_cast<const uint8_t*>(title_data_a);
    screen_object_data[1] = reinterpret_cast<const uint8_t*>(title_data_b);
    screen_object_data[2] = side_graphics[0];
    if (kind == 0 || kind == 2) {
        // The file's backdrop block (where the stage buffer's half begins):
        // layer 2 of the title and of the high scores.
        bg2_setup();
        // Only layer 2's bit is added; planes already enabled stay so.
        plane_enable_mask = uint8_t(plane_enable_mask | 1 << kLayer2);
    }
}

void scroll_origins_reset() {
    scroll_words_clear();
    // The kept origins are cleared along with the scroll words, or the next origins_apply would
    // put the old positions back.
    g_origin[0] = g_origin[1] = 0;
    // Suspends the calling task for three frames, so this must run inside a task that may sleep.
    task_sleep(3);
}

void title_screen_setup(int32_t kind) {
    // The display stays off through the loads and the sleeps below, until the first scene has been
    // drawn and three more frames have passed.
    display_enable(0);
    attract_flow_reset();
    scroll_origins_reset();
    scene_reset();
    tile_patch_list_clear();
    flow_screen_files_load(kind);
    // title_light_object waits in its state 0 until this is 1; without it the lights would stay
    // unregistered.
    title_lights_state = 1;
    const TitleScreenForm& form = title_screen_form;
    if (form.type113_lights)
        for (uint8_t sub : {uint8_t(2), uint8_t(3)}) title_object_spawn(kTitleLightType, sub, 0, 0, 3);
    for (int i = 0; i < 3; ++i) {
        EffectObject* o = title_object_spawn(18, form.light_sub_type, 192, 420, 0);
        // The comma joins both assignments under the one test, so neither runs on a null object.
        if (o != nullptr) o->index = uint8_t(i), o->palette = 0;
        // Stored even when null, so that no pointer from an earlier title survives in the table.
        title_light_table[i] = o;
    }
    if (kind != 1)
        for (int i = 0; i < form.start_texts; ++i)
            title_object_spawn(41, form.numbered_texts ? uint8_t(i) : uint8_t(1), 0, 0, 0);
    text_layer_put(kTitleCaption.data(), 1);
    plane_order = kTitleLayerOrder;
    text_slot = 8;
    frame_draw_scene();
    task_sleep(3);
    display_enable(1);
}

// Unlike sequence_frame it runs the short effects pass and leaves the scroll words alone.
void title_screen_draw() {
    title_effects_run_short();
    frame_draw_scene();
    draw_lists_reset();
}

void title_screen_frame() {
    title_screen_draw();
    task_sleep(1);
}

void title_screen_run(int32_t kind) {
    // Kind 9 takes no loading branch in flow_screen_files_load, so the screen relies on files and
    // palettes loaded earlier.
    if (kind == 9) exit_request = 1;
    title_screen_setup(kind);
    if (title_screen_form.fast_fade_in) palette_fade_in_fast();
    for (int16_t n = 0; n < kTitleScreenFrames; ++n) {
        title_screen_draw();
        prompt_blink();
        // START does not break the loop by itself. Passes 0 to 3 ignore it, so a press at n = 3
        // has no effect.
        if (start_pressed() && n >= kFirstStartFrame) {
            if (exit_request != 0) {
                // Cleared before the scene is asked for, and set again below only if no play mode
                // was chosen.
                exit_request = 0;
                scene_request(kPlayModeScene);
                task_sleep(1);
                if (play_mode_request == kPlayRequestNone) {
                    // Setting the request again lets a later START reopen the scene. The continue
                    // skips the sleep at the loop's end because this pass has already slept one
                    // frame; n still advances.
                    exit_request = 1;
                    continue;
                }
                game_thread_start(title_menu_task);
            }
            quit_request = 1;
        }
        task_sleep(1);
    }
    game_flow.mode = 4;
    game_flow.phase = 0;
    // One more frame is drawn after the mode change, with no sleep after it.
    title_screen_draw();
    prompt_blink();
    exit_request = 0;
}

void prompt_blink() {
    PromptBlink& p = prompt_state;
    // A negative count is treated as run out, so the prompt flips on this very call.
    if (p.counter < 0) p.counter = 0;
    if (p.counter > 0) {
        --p.counter;
    } else {
        p.shown = !p.shown;
        // The flipping call only loads the count and the following calls run it down. With 60
        // loaded, the next 60 calls reach 0 and the one after flips again.
        p.counter = p.shown ? kShownFrames : kHiddenFrames;
    }
    text_layer_put(kPrompt.data(), p.shown);
}

// Phase 0 sets up, 1 waits for the ticker, 2 scrolls, 3 holds the picture during the fade and 4
// shows the prompt. Every phase, the set-up included, ends in sequence_frame.
void title_sequence_step() {
    switch (game_flow.phase) {
    case 0:
        // Phase 1 waits for this flag, so it is cleared before the letters are spawned. A form
        // without the ticker sets it straight away and phase 1 lasts a single call.
        screen_step_flag = 0;
        run_screen_words[0] = 16;
        run_screen_words[1] = 0;
        game_flow.phase = 1;
        title_sequence_spawn();
        plane_order = kSequenceLayerOrder;
        text_slot = 15;
        g_origin[0] = g_origin[1] = 0;
        origins_apply();
        bg1_setup();
        bg2_setup();
        title_mark = 1;
        if (title_screen_form.ticker) {
            title_letters_spawn();
        } else {
            screen_step_flag = 1;
        }
        // The first argument is the destination: colours from set 0 on are copied to set 8 on.
        palette_copy(&source_palettes[8 * kPaletteSetColours], source_palettes, title_screen_form.backdrop_colours);
        palette_apply_level(511, 225);
        task_sleep(3);
        palette_fade_in(3);
        {
            // The mode is 0 only for the music request and is then put back.
            const uint8_t bank_byte = sound_bank_mode;
            sound_bank_mode = 0;
            music_request(1, kTitleMusic);
            sound_bank_mode = bank_byte;
        }
        display_enable(1);
        break;
    case 1:
        // Only 0 is raised to 1, so a value set elsewhere is kept. When the step flag is already
        // set, the same call goes on to 2.
        if (title_flags[3] == 0) title_flags[3] = 1;  // the ticker scrolls
        if (screen_step_flag) {
            game_flow.phase = 2;
            game_flow.sub_step = 2;
            title_flags[3] = 2;  // the pieces still on the screen leave
        }
        break;
    case 2:
        if (game_flow.sub_step != 2) break;
        // Layer 1 moves half a pixel a frame and layer 2 a whole one, so when layer 2 reaches 256
        // after 256 frames, layer 1 stands at 128.
        g_origin[0] += 0x8000;
        g_origin[1] += 1 << 16;
        // The equality test works because the origin starts at 0 and rises by exactly one pixel,
        // meeting 144 on the 144th frame. A step that does not land on 144 would never start the
        // marks.
        if (g_origin[1] == kMarksOrigin) title_marks[0] = title_marks[1] = 1;
        if (g_origin[1] >= kOrigin256) {
            g_origin[1] = kOrigin256;
            game_flow.phase = 3;
            game_flow.sub_step = 0;
            game_flow.timers[2] = kStandFrames;
            // The background's sets fade while the title stays shown: the
            // display is held, so the fade's end leaves swapping on.
            display_hold = 1;
            palette_fade_start(60, 3);
        }
        break;
    case 3:
        // Tested before the countdown, so the slot changes on the fourth call from the end of the
        // 180.
        if (game_flow.timers[2] == 4) text_slot = 8;
        if (--game_flow.timers[2] <= 0) {
            // Releases the hold that phase 2 placed on the display for the fade.
            display_hold = 0;
            game_flow.phase = 4;
            game_flow.timers[2] = kTitleScreenFrames;
            title_stand_step();
        }
        break;
    default:
        // Raised on every standing frame and cleared again below on the last, so it does not
        // outlive the sequence.
        exit_request = 1;
        if (--game_flow.timers[2] <= 0) {
            exit_request = 0;
            game_flow.phase = 0;
            game_flow.mode = 4;
        }
        prompt_blink();
        break;
    }
    sequence_frame();
}

void high_score_step() {
    // The set-up call sleeps at least six frames, three in scroll_origins_reset and three here,
    // and returns before the countdown, so it uses up none of the 180 standing frames.
    if (game_flow.phase == 0) {
        bg_lists_clear();
        flow_screen_files_load(2);
        scroll_origins_reset();
        draw_buffers_reset();
        text_layer_clear();
        text_layer_draw();
        palette_apply_level(511, 225);
        task_sleep(3);
        game_flow.phase = 1;
        game_flow.timers[1] = kHighScoreFrames;
        run_screen_words[0] = 16;
        title_sequence_flag = 0;
        demo_next_flag = 0;
        plane_order = kSequenceLayerOrder;
        text_slot = 14;
        bg1_setup();
        bg2_setup();
        palette_fade_in(3);
        music_request(1, kHighScoreMusic);
        high_score_table_draw();
        text_layer_draw();
        return;
    }
    // Each standing frame starts the text frame (the draw buffer selected,
    // its ordering table cleared): drawn into the buffer of a past frame, the
    // text would be linked again behind what that frame left there.
    frame_begin_text();
    if (--game_flow.timers[1] <= 0) {
        game_flow.mode = 8;
        game_flow.phase = 0;
    }
}

void high_score_table_draw() {
    text_layer_put(kRankCaption.data(), 1);
    const EngineScoreEntry* table = high_score_display != nullptr ? high_score_display : engine_records.current_scores;
    const auto page = static_cast<int8_t>(tpage_id(0, 0, 768, 256) & 0xFF);
    // Each row has eight entries for its digits and three for its initials. Row 4 uses 52 to 59
    // for digits, just below the initials at 60 to 74; a sixth row's digits would run into them.
    constexpr int kDigitsEntry = 20, kInitialsEntry = 60;
    for (int k = 4; k >= 0; --k) {
        // The digits' y falls as k grows while the initials' y rises. The two add up to 256 in
        // each row: 192 and 64 for the best score, 64 and 192 for the fifth.
        digits_put(13, 128, 192 - 32 * k, kDigitsEntry + 8 * k, score_to_digits(uint32_t(table[k].score)));
        for (int i = 0; i < 3; ++i) {
            TextEntry& e = text_entries[kInitialsEntry + 3 * k + i];
            e.x = int16_t(256 + 12 * i);
            e.y = int16_t(64 + 32 * k);
            // Takes capital letters to tiles from 1 up: 'A' is 65 and gives 1, 'C' gives 3.
            e.code = tile_page_code(uint8_t(table[k].initials[i] - 64));
            e.attribute = 13;
            e.page = page;
        }
    }
}

void title_types_run(const uint8_t* types, int count) {
    // The pool is the outer loop, so objects run in slot order whatever the order of the types.
    for (EffectObject& o : effect_pool) {
        if (!o.in_use) continue;
        for (int i = 0; i < count; ++i) {
            const uint8_t t = types[i];
            if (o.type != t) continue;
            // The routines take no argument and find their object through this pointer, so it must
            // be set before the call.
            hot_state().current_effect = &o;
            if (t == kTitleLightType) {
                title_light_object();
            } else if (EffectRoutine r = title_object_routine(t)) {
                r();
            } else {
                // Reached when title_object_routine has no routine for the type; t indexes the
                // table unchecked, so it must be a type the table holds.
                EffectTypeTable.routines[t]();
            }
            // Ends the search, so an object runs at most once even if its type is listed twice or
            // its routine changes it.
            break;
        }
    }
}

void title_light_object() {
    EffectObject* o = current_effect();
    switch (o->state) {
    case 0:
        // Stays in state 0, unregistered, until the title raises the lights.
        if (title_lights_state != 1) return;
        o->visible = 1;
        o->state = 1;
        o->set_x_px((o->sub_type & 1) ? 320 : 128);
        o->set_y_px(0);
        o->palette = 255;
        obj_draw_register(o);
        // Of each pair only the even sub-type writes the shared palette row. Sub-type 0 starts it
        // black to be ramped up, sub-type 2 starts it at 0x4000, the ramp's last value.
        if (o->sub_type == 0 || o->sub_type == 2) {
            o->step = o->sub_type == 0 ? 0 : 15;
            const uint16_t colour = o->sub_type == 0 ? 0 : 0x4000;
            for (int i = 0; i < 16; ++i) working_palettes[kLightsRow + i] = colour;
        }
        ++palette_dirty_count;
        return;
    case 1:
        if (title_lights_state == 1) {
            obj_draw_register(o);
            if (o->sub_type == 0 && o->step < 15) {
                static constexpr uint16_t kRamp[16] = {0,      0x0800, 0x0800, 0x1000, 0x1000, 0x1800, 0x1800, 0x2000,
                                                       0x2000, 0x2800, 0x2800, 0x3000, 0x3000, 0x3800, 0x3800, 0x4000};
                // Raised before the lookup and stopped at 15, so the index stays inside the ramp.
                // Steps 1 and 2 both give 0x0800 and step 3 gives 0x1000.
                ++o->step;
                for (int i = 0; i < 16; ++i) working_palettes[kLightsRow + i] = kRamp[o->step];
                ++palette_dirty_count;
            }
        } else if (title_lights_state == 2) {
            // The light is not registered on this call, and the next call frees it.
            o->state = 2;
        }
        return;
    default: obj_free(o); return;
    }
}

}  // namespace galvo
