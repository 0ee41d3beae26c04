// The first edition's credits of a run without a round lost: its ending
// data, four scenes over the stored stages and the closing text.
#include "games/qv2/program/ending/credit_scenes.h"

#include <cstring>

#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/engine/ending/roll_call.h"
#include "games/galvo/engine/fight/game_speed.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/text_place.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

// Scene number, timers and flags shared by the steps below; `start_step` resets the whole of it,
// so a second showing begins at scene 0.
CreditScenesState credit_scenes;
alignas(8) uint8_t ending_colour_file[kEndingColourBytes];
alignas(8) uint8_t ending_object_patterns[kEndingObjectBytes];
alignas(8) uint8_t ending_object_cells[kEndingObjectBytes];

namespace {

constexpr uint8_t kObjectBank = 2;
constexpr uint8_t kFontFlags = 0x1A;  // the font's page (640, 256)
constexpr uint8_t kTextAttribute = 46;
// The two credit blocks take entries 336 to 359 and 360 to 383, so they end just where the closing
// text starts at 384. A larger block size would run into it.
constexpr int32_t kCreditTextEntry = 336;  // two lines of 24
constexpr int32_t kCreditTextEntries = 24;
constexpr int32_t kClosingTextEntry = 384;
constexpr int32_t kClosingTextEntries = 16;
constexpr int16_t kClosingTextFrames = 40;
constexpr uint8_t kEndingStage = 17;
constexpr int kBlendSet = 6, kBlendFirst = 144, kBlendColours = 16;

// The module's ending palette (ours): 80 colours, a warm ramp.
constexpr uint16_t ending_colour(int i) { return uint16_t(0x8000 | (i % 32) | ((i / 3) % 32) << 5 | ((i / 8) % 32) << 10); }

// The two text blocks of each scene and the closing texts (ours).
const char* const kCreditTexts[kCreditScenes][2] = {{"PLANNING", "GAME DESIGN"},
                                                    {"PROGRAMMING", "CHARACTER DESIGN"},
                                                    {"BACKGROUND DESIGN", "SOUND"},
                                                    {"SPECIAL THANKS", "PRODUCED BY THE TEAM"}};
const char* const kClosingTexts[] = {"THANK YOU", "FOR PLAYING"};
// The modulus over `kClosingTexts`, so it has to change together with that list; a larger number
// would read past its end.
constexpr int kClosingTextCount = 2;

// The buffers are registered with the engine once but cleared on every call, so nothing from an
// earlier load is left where a new file does not reach.
void buffers_ready() {
    static bool registered = false;
    if (!registered) {
        engine_buffer_register(ending_colour_file, sizeof ending_colour_file);
        engine_buffer_register(ending_object_patterns, sizeof ending_object_patterns);
        engine_buffer_register(ending_object_cells, sizeof ending_object_cells);
        registered = true;
    }
    std::memset(ending_colour_file, 0, sizeof ending_colour_file);
    std::memset(ending_object_patterns, 0, sizeof ending_object_patterns);
    std::memset(ending_object_cells, 0, sizeof ending_object_cells);
}

// The first call sets the object up and also draws it. Portraits use images 0 to 7 of the bank by
// sub-type, and `sprite_run` uses 8 to 15 of the same bank.
void portrait_run(EffectObject* o) {
    if (o->state == 0) {
        o->bank = kObjectBank;
        o->layer = 2;
        o->image = o->sub_type;
        o->state = 1;
    }
    obj_draw_register(o);
}

void sprite_run(EffectObject* o) {
    if (o->state == 0) {
        const int s = o->sub_type & 7;
        o->bank = kObjectBank;
        // Facing and layer are one bit per sprite in two masks, bit `s` for sub-type `s`. The
        // place comes from a table here, which is why `credit_scene_objects` can spawn these
        // objects at 0, 0.
        o->facing = (kSpriteFacingRight >> s) & 1;
        o->layer = (kSpriteLayer3 >> s) & 1 ? 3 : 2;
        o->set_x_px(kSpritePlaces[s].x);
        o->set_y_px(kSpritePlaces[s].y);
        o->image = uint16_t(8 + s);
        o->state = 1;
    }
    obj_draw_register(o);
}

// Has to come after the frame's objects have registered their draws, since it draws the scene and
// then empties the lists for the next frame.
void credits_frame_end() {
    frame_draw_scene();
    draw_lists_reset();
}

void start_step() {
    credit_scenes = CreditScenesState{};
    game_flow.sub_step = 1;
    game_flow.detail = 0;
    load_ending_data();
    cell_origin_x = 0;
    cell_origin_y = 256;
    music_play(kCreditsMusic);
}

// Each scene goes through three details: 0 builds it and starts the fade in, 1 holds it for the
// timer, 2 waits for the fade out. Every path ends in `credits_frame_end`, as the breaks leave
// only the switch.
void scene_step() {
    CreditScenesState& c = credit_scenes;
    switch (game_flow.detail) {
    case 0:
        c.done = 0;
        credit_scene_objects(c.scene);
        credit_scene_show(c.scene);
        c.timer = kSceneFrames;
        palette_fade_in(3);
        game_flow.detail = 1;
        break;
    case 1:
        // The timer counts only while `done` is set. `credit_scene_objects` sets it during detail
        // 0, so the count starts on the next frame and runs during the fade in as well.
        if (c.done && --c.timer <= 0) {
            palette_fade_out(3);
            game_flow.detail = 2;
        }
        credit_objects_run();
        break;
    default:
        // The objects keep running while the screen fades, otherwise they would vanish before the
        // fade is over.
        credit_objects_run();
        if (palette_fade_running) break;
        // Detail 0 serves both ways out: it builds the next scene, or after the last one it is the
        // first detail of `credits_closing_step`.
        game_flow.detail = 0;
        if (++c.scene >= kCreditScenes) {
            game_flow.sub_step = 2;
            cell_origin_x = 384;
            cell_origin_y = 256;
        }
        break;
    }
    credits_frame_end();
}

}  // namespace

// Looks at held buttons, not fresh presses, and ignores the two lowest bits: 0x3 does nothing, 0x4
// sets the flag. A side counts only if its fighter is played from a pad, and a demo cannot be
// skipped here.
void credit_skip_check() {
    if (demo_flag) return;
    for (int s = 0; s < 2; ++s)
        if (fighters[s].pad_driven && (pad_states[s].held & ~0x3u) != 0) skip_flag = 1;
}

// Sleeps and waits on the screen, so the call takes more than one frame and belongs on a game
// task. The resets come before the files are read.
void load_ending_data() {
    screen_reset_wait();
    task_sleep(1);
    ending_text_reset();
    screen_reset_wait();
    ending_files_read();
}

void ending_files_read() {
    buffers_ready();
    side_mode = 1;
    const FileListEntry list_a[] = {
        file_list_entry("host0:qz3\\char\\z_end11.psc", ending_colour_file, 0),
        file_list_entry("host0:qz3\\char\\quraobj.pat", ending_object_patterns, 0),
        file_list_entry("host0:qz3\\char\\quraobj.psr", ending_object_cells, kFileListLast),
    };
    // The files must be in memory before the image list is sent, because its entry points into the
    // pattern buffer just filled.
    file_list_load(list_a);
    const ImageListEntry images[] = {
        {int32_t(reinterpret_cast<uintptr_t>(ending_object_patterns)), 384, 256, 256, 256, kImageListLast, {}}};
    const ImageListEntry* table[] = {images};
    vram_image_list_load(table, 1, 0);
    palette_set_number = kEndingStage;
    sprite_banks[kObjectBank] = {ending_object_patterns, reinterpret_cast<const SpriteCell*>(ending_object_cells),
                                 ending_object_cells + sizeof ending_object_cells};
    // Fills entries 16 to 95. The lowest five bits wrap after 32 colours while the other two
    // fields climb more slowly: i = 32 gives 0, 10 and 4, which is 0x9140.
    for (int i = 0; i < 80; ++i) source_palettes[16 + i] = ending_colour(i);
    const auto* loaded = reinterpret_cast<const uint16_t*>(ending_colour_file);
    // Both rounds copy the same first 16 colours of the file, to entries 144 to 159 and 160 to 175
    // of set 6.
    for (int t = 0; t < 2; ++t)
        std::memcpy(&source_palettes[kBlendSet * kPaletteSetColours + kBlendFirst + kBlendColours * t], loaded,
                    kBlendColours * sizeof(uint16_t));
    credits_files_load();
}

// The slot follows the scene number, while the table's stage only chooses the palette set.
void credit_scene_show(int scene) { credit_slot_show(scene & 3, kCreditSceneTable[scene & 3].stage); }

void credit_slot_show(int32_t n, uint8_t stage) {
    sound_stop_all_alias();
    palette_set_number = stage;
    std::memcpy(source_palettes + kSceneFirstColour, credits_slot_colours(n & 3),
                kCreditsSlotColours * sizeof(uint16_t));
    bg2_lists_clear();
    bg_layer_init(kLayer1);
    bg_layer_init(kLayer2);
    // A slot holds the cells first, then the map of layer 1, then that of layer 2, so both offsets
    // depend on the sizes of the parts before them.
    const uint8_t* stored = credits_slot(n & 3);
    bg1_build(stored + kSceneCellBytes, kLayer1Cells);
    bg2_build(stored + kSceneCellBytes + kSceneMap1Bytes, kLayer2Cells);
    camera.set_x_px(kSceneScrollX);
    camera.set_y_px(0);
    bg2_scroll.set_x_px(kSceneScrollX);
    bg2_scroll.set_y_px(0);
    // The scroll positions are set first, then the planes are updated once for each of the two
    // buffers. With only one updated, the picture would alternate with the old one. The -1
    // afterwards ends the forcing.
    for (int b = 0; b < 2; ++b) {
        plane_buffer_force(b);
        bg1_scroll_update();
        bg2_scroll_update();
    }
    plane_buffer_force(-1);
    bg1_lists.width = bg2_lists.width = kSceneLineValue;
}

void ending_screen_setup() {
    plane_order = kEndingScreenLayerWords;
    // Advances the detail itself, so the caller must not do so too, and a repeated call would skip
    // a detail.
    ++game_flow.detail;
    game_flow.screen_prepared = 0;
    draw_lists_reset();
    camera.set_x_px(0);
    camera.set_y_px(kEndingScreenLayer1Y);
    bg2_scroll.set_x_px(0);
    bg2_scroll.set_y_px(0);
    bg2_lists.width = kEndingScreenLineValue;
    for (int b = 0; b < 2; ++b) {
        plane_buffer_force(b);
        bg1_scroll_update();
        bg2_scroll_update();
    }
    plane_buffer_force(-1);
    palette_fade_in(3);
}

void credit_scene_objects(int scene) {
    const CreditScene& s = kCreditSceneTable[scene & 3];
    // Clears out the last scene's objects before the new ones are spawned, so they do not pile up
    // in the pool from scene to scene.
    scene_objects_reset();
    for (uint8_t i = 0; i < 8; ++i)
        ending_spawn(kCreditPortraitType, i, kPortraitPlaces[i].x, kPortraitPlaces[i].y);
    for (int n = s.first_extra; n < s.first_extra + s.extras; ++n)
        ending_spawn(kCreditSpriteType, credit_extra_sub_type(n), 0, 0);
    // Block 0 goes to y 200 and block 1 sixteen lower, to 184.
    for (int b = 0; b < 2; ++b)
        screen_text_put(kCreditTextEntry + kCreditTextEntries * b, kCreditTextEntries, 24, 200 - 16 * b,
                        kTextAttribute, kCreditTexts[scene & 3][b]);
    credit_scenes.done = 1;
}

void credit_objects_run() {
    for (EffectObject& o : effect_pool) {
        if (o.in_use == 0) continue;
        // Effect routines find their object through `current_effect`, so it is kept in step with
        // the loop although the two routines called here get a pointer.
        hot_state().current_effect = &o;
        if (o.type == kCreditPortraitType) portrait_run(&o);
        if (o.type == kCreditSpriteType) sprite_run(&o);
    }
    effects_run();
}

// Fades in, alternates the two closing texts until the timer ends, then fades out and hands over
// to the next flow step. The pool's objects are not run here, so the last scene's portraits and
// sprites do not show.
void credits_closing_step() {
    CreditScenesState& c = credit_scenes;
    switch (game_flow.detail) {
    case 0:
        palette_fade_in(1);
        c.wait_flag = 0;
        game_flow.detail = 1;
        break;
    case 1:
        if (!c.wait_flag) {
            screen_text_put(kClosingTextEntry, kClosingTextEntries, 152, 136, kTextAttribute, kClosingTexts[0]);
            c.timer = kClosingFrames;
            c.closing_count = 0;
            c.wait_flag = 1;
        }
        game_flow.detail = 2;
        break;
    case 2:
        // The count is used before it is raised: 0 to 39 show the first text, 40 to 79 the second,
        // and 80 the first again.
        screen_text_put(kClosingTextEntry, kClosingTextEntries, 152, 136, kTextAttribute,
                        kClosingTexts[(c.closing_count++ / kClosingTextFrames) % kClosingTextCount]);
        // The timer passes this value once, so the eight single-character texts are put once, side
        // by side on one line.
        if (--c.timer == kClosingSpritesAt) {
            for (int i = 0; i < 8; ++i) {
                const char code[2] = {char(closing_sprite_code(i)), 0};
                text_put_at(kClosingSpriteX + kClosingSpriteStep * i, kClosingSpriteLine,
                            &text_entries[kClosingSpriteEntry + i], 1, kFontFlags, kTextAttribute, code, 0);
            }
        }
        if (c.timer <= 0) {
            c.fade_flag = 1;
            palette_fade_out(3);
            game_flow.detail = 3;
        }
        break;
    default:
        if (palette_fade_running) break;
        ++game_flow.step;
        game_flow.sub_step = 0;
        demo_next_flag = 0;
        break;
    }
    credits_frame_end();
}

// One call is one frame, and a sub-step set during it takes effect on the next call. The closing
// step leaves sub-step 0 behind and raises `step`, so the caller has to go by `step`, or the
// credits would start again.
void credits_roll_frame() {
    credit_skip_check();
    switch (game_flow.sub_step) {
    case 0: start_step(); break;
    case 1: scene_step(); break;
    case 2: credits_closing_step(); break;
    default: break;
    }
}

}  // namespace galvo
