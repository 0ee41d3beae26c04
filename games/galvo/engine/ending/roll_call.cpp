// The roll call's sequence: loading, the order and pace of the vignettes,
// their holds and fades, and the finale with the closing caption.
#include "games/galvo/engine/ending/roll_call.h"

#include <cstring>

#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/ending/roll_bank.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_scenes.h"

#include <initializer_list>
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/screen_text/screen_text.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

// Plays twelve vignettes in the order of this table and then a closing caption, stepped by
// f.sub_step: load, run, finale. Within the run, f.detail picks the phase of a vignette: 0 starts
// one, 1 holds it and 2 waits for its fade before moving roll_call.position on. The scene's
// objects and the hold talk through roll_call.done, and the pace table decides how many steps
// share a drawn frame. The last four places must keep characters 8 to 11, since the actor's sprite
// pack changes at position 8.
const uint8_t kRollOrder[12] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 9, 8};
// A 1 lets the next step run in the same frame. Three in ten means 10 steps take 7 frames, so the
// hold of 200 steps lasts about 140 frames.
const uint8_t kRollPace[10] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
RollCallState roll_call;

namespace {

GameFlowState& f = game_flow;
constexpr int16_t kHoldSteps = 200;
constexpr int16_t kFinaleFrames = 120;
constexpr uint32_t kObjectBytes = 0x10000;
// Shared by two files: the .pat fills the first half and the .psr the second, so neither may
// exceed 0x8000 bytes.
alignas(8) uint8_t roll_objects[kObjectBytes];
alignas(8) uint8_t roll_palettes[4096];
// Our closing caption (12 cells).
constexpr char kCaption[kRollCaptionCells + 1] = "THANKYOUALL!";
// Our 80 colours of palette set 7 from colour 128.
uint16_t roll_colour(int i) { return uint16_t(0x8000 | (i & 31) | ((31 - (i & 31)) << 10)); }

// The roll call can be loaded more than once, but its static buffers are registered a single time.
void registered() {
    static bool done = false;
    if (done) return;
    engine_buffer_register(roll_objects, sizeof roll_objects);
    engine_buffer_register(roll_palettes, sizeof roll_palettes);
    done = true;
}

uint8_t* pack(int n) { return side_graphics[n & 1]; }

}  // namespace

void roll_call_frame() {
    switch (f.sub_step) {
    case 0: roll_call_start(); break;
    case 1: roll_call_run(); break;
    default: roll_call_finale(); break;
    }
}

// Loads and shows the first vignette within one call. It expects f.detail to be 0, since
// roll_call_run would otherwise step a scene that has not been started.
void roll_call_start() {
    cell_origin_x = 0;
    cell_origin_y = 256;
    roll_call.position = 0;
    roll_call.pace = 0;
    roll_call.steps = 0;
    plane_order = 0x0312;
    plane_enable_mask = 14;
    f.sub_step = 1;
    roll_call_load();
    music_play(141);
    roll_call_run();
}

// Fills the palettes, the two graphics packs and the object data, then sets up what the first
// eight vignettes draw from. The file palettes are copied before our ramp goes into set 7, as the
// copy would otherwise be able to overwrite it.
void roll_call_load() {
    registered();
    screen_reset_wait();
    side_mode = 1;
    const FileListEntry one[] = {
        file_list_entry("d:\\qz3ps\\galvo\\char\\g_end11.psc", roll_palettes, 0),
        file_list_entry("d:\\qz3ps\\galvo\\char\\guraobj.pat", roll_objects, 0),
        file_list_entry("d:\\qz3ps\\galvo\\char\\guraobj.psr", roll_objects + kObjectBytes / 2, kFileListLast),
    };
    file_list_load(one);
    std::memcpy(source_palettes, roll_palettes, sizeof roll_palettes);
    const FileListEntry two[] = {
        file_list_entry("d:\\qz3ps\\galvo\\char\\glen.pac", pack(0), 0),
        file_list_entry("d:\\qz3ps\\galvo\\char\\gle2.pac", pack(1), kFileListLast),
    };
    file_list_load(two);
    ImageListEntry images[4];
    // Each image takes 0x8000 bytes, which is 256 x 256 pixels of 4 bits, and so 64 video memory
    // columns: image 2 comes from offset 0x10000 and goes to x 512.
    for (int i = 0; i < 4; ++i)
        images[i] = {int32_t(reinterpret_cast<uintptr_t>(pack(0) + 0x8000 * i)), int16_t(384 + 64 * i), 256, 256, 256,
                     uint8_t(i == 3 ? kImageListLast : 0), {}};
    const ImageListEntry* table[] = {images};
    vram_image_list_load(table, 1, 0);
    menu_hold = 0;
    palette_set_number = 17;
    roll_actor_bank_set(0);
    sprite_banks[2] = {pack(0) + 0x6C65C, reinterpret_cast<const SpriteCell*>(pack(0) + 0x6E4A4),
                       pack(0) + kSideBufferBytes};
    screen_object_data[0] = roll_objects;
    screen_object_data[1] = roll_objects + 0x188;
    screen_object_data[2] = roll_objects + 0x590;
    // Bank 2's pictures (the captions, backdrops and portraits) are ours,
    // on the roll call's pages after its images' upload.
    roll_bank_install();
    for (int i = 0; i < 80; ++i) source_palettes[7 * kPaletteSetColours + 128 + i] = roll_colour(i);
    palette_apply_level(kPaletteSetsShown, 225);
    for (int i = 0; i < 3; ++i) task_sleep(1);
}

// The two packs hold their cell tables at different offsets, so the pack and its offset have to
// change together.
void roll_actor_bank_set(int n) {
    const uint32_t cells = (n & 1) == 0 ? 0x6CEE0 : 0x30FC4;
    sprite_banks[0] = {pack(n), reinterpret_cast<const SpriteCell*>(pack(n) + cells), pack(n) + kSideBufferBytes};
    // The actor draws from side 0's body bank: the roll call's images.
    sprite_banks[kBodyBankSide0] = sprite_banks[0];
}

// Runs steps until one whose pace is 0, then draws once. When a step ends the vignette and its
// pace was 1, the next vignette starts in this same call.
void roll_call_run() {
    while (f.detail != 0) {
        const uint8_t b = kRollPace[roll_call.pace];
        roll_call.pace = uint8_t((roll_call.pace + 1) % 10);
        ++roll_call.steps;
        if (f.detail == 1) {
            roll_scene_hold();
        } else {
            roll_scene_next();
        }
        if (b != 1) {
            frame_draw_scene();
            return;
        }
    }
    // After the twelfth vignette sub_step is already 2, so nothing new is started and one frame is
    // still drawn.
    if (f.sub_step != 2) roll_scene_start();
    frame_draw_scene();
}

void roll_scene_start() {
    RollCallState& r = roll_call;
    r.character = kRollOrder[r.position % 12];
    f.detail = 1;
    palette_set_number = r.character;
    // Cleared before the spawns, so that the previous vignette's value cannot begin the new hold.
    r.done = 0;
    roll_scene_spawn();
    roll_portrait_spawn();
    f.screen_prepared = 0;
    f.timers[3] = kHoldSteps;
    palette_fade_in(3);
}

// Three phases that fall into one another: wait for done to leave 0, count 200 steps, then wait
// for done to turn negative. The step that sees done change already counts as the first of the
// 200.
void roll_scene_hold() {
    switch (f.screen_prepared) {
    case 0:
        if (roll_call.done == 0) {
            roll_scene_objects();
            return;
        }
        f.screen_prepared = 1;
        [[fallthrough]];
    case 1:
        if (--f.timers[3] > 0) {
            roll_scene_objects();
            return;
        }
        f.screen_prepared = 2;
        [[fallthrough]];
    default:
        if (roll_call.done < 0) {
            f.detail = 2;
            f.screen_prepared = 0;
            // Raised here because the very next step tests it in roll_scene_next, which would take
            // a low flag for a finished fade.
            palette_fade_running = 1;
            palette_fade_out(3);
        }
        roll_scene_objects();
        return;
    }
}

// The lists are reset ahead of both runs, so the second step of a shared frame starts them afresh.
void roll_scene_objects() {
    draw_lists_reset();
    effects_run();
    obj16_run();
}

void roll_scene_next() {
    if (palette_fade_running) {
        roll_scene_objects();
        return;
    }
    // The old value decides: 0 to 10 clear the scene for the next vignette, while 11 leads on to
    // the finale.
    const uint8_t was = roll_call.position++;
    f.detail = 0;
    if (was == 11) {
        ++f.sub_step;
        text_layer_clear();
    } else {
        scene_reset();
    }
}

// The colours, sprite pack and fighter table are set first, before the actor that relies on them
// exists.
void roll_scene_spawn() {
    roll_scene_colours();
    EffectObject* actor = ending_spawn(80, roll_call.character, 0, 0);
    EffectObject* companion = obj_alloc16();
    if (companion != nullptr) {
        companion->in_use = 1;
        companion->type = 10;
        companion->sub_type = roll_call.character;
        // Actor and companion point at each other through owner. The FighterRecord type is only a
        // cast, so a reader must cast back; if either allocation failed, the other's owner is
        // null.
        companion->owner = reinterpret_cast<FighterRecord*>(actor);
    }
    if (actor != nullptr) actor->owner = reinterpret_cast<FighterRecord*>(companion);
    for (uint8_t s : {2, 1, 0}) ending_spawn(83, s, 0, 0);
}

void roll_portrait_spawn() { ending_spawn(84, 0, 0, 0); }

void roll_scene_colours() {
    const int c = roll_call.character % 12;
    // The switch happens once and lasts for positions 8 to 11; roll_call_load puts pack 0 back.
    if (roll_call.position == 8) roll_actor_bank_set(1);
    FighterTable& table = fighter_table(0);
    table.words[fighter_table_word::anim_sets] = console::Ref32<const uint32_t>(roll_anim_sets(c)).raw();
    table.words[fighter_table_word::body_boxes] = console::Ref32<const uint32_t>(roll_body_boxes(c)).raw();
    // The character's colours of the edition's colour file into set 6 from
    // colour 16.
    const auto* colours = reinterpret_cast<const uint16_t*>(palette_file);
    // Places are counted in colours, not bytes. Character 3 reads 16 from 96, character 9 reads 48
    // from 288 + 224 = 512, and character 10 reads 16 from 320 + 288 = 608.
    uint32_t from = 32u * uint32_t(c), count = 16;
    if (c == 8) count = 128;
    if (c == 9) from += 224, count = 48;
    if (c >= 10) from += 288;
    // A range that runs past the file is skipped whole, which leaves set 6 as it was.
    if (from + count <= kPaletteFileBytes / 2)
        palette_copy(source_palettes + 6 * kPaletteSetColours + 16, colours + from, int32_t(count));
    text_layer_clear();
}

// Fades in, waits for any running ending text, types the caption for 120 frames, then fades out
// and hands over to the next f.step.
void roll_call_finale() {
    switch (f.detail) {
    case 0:
        f.detail = 1;
        palette_fade_in(1);
        music_request(6, 2);
        ending_text_running = 0;
        break;
    case 1:
        if (ending_text_running) break;
        f.detail = 2;
        f.timers[3] = kFinaleFrames;
        for (int i = 0; i < 8; ++i) {
            TextEntry& e = text_entries[31 + i];
            e.x = int16_t(128 + 16 * i);
            e.y = 120;
            e.code = uint16_t(i < 7 ? 192 + i : 94);
            e.attribute = 0;
            e.page = kFontPageByte;
        }
        roll_call.typed = 0;
        // A count of 0 writes twelve blanks, so the caption's cells start out empty.
        roll_typewriter(0);
        frame_begin_text();
        break;
    case 2:
        roll_typewriter(roll_call.typed);
        ++roll_call.typed;
        // Tests the value before the decrement, so the fade starts on the 120th frame of typing.
        if (f.timers[3]-- == 1) {
            f.detail = 3;
            palette_fade_running = 1;
            palette_fade_out(3);
        }
        frame_begin_text();
        break;
    default:
        if (!palette_fade_running) {
            // Done after the fade has ended, so the bank is not taken away while its pictures may
            // still be seen.
            roll_bank_release();
            f.sub_step = 0;
            ++f.step;
        }
        frame_begin_text();
        break;
    }
}

// Shows one more letter every two calls: count 7 gives "THA" and count 24 the whole caption. From
// 26 on it returns early and the finished text stays.
void roll_typewriter(int32_t count) {
    if (count / 2 > kRollCaptionCells) return;
    char text[kRollCaptionCells + 1];
    // Letters not yet reached are written as blanks, so all twelve cells are set on each call.
    for (int i = 0; i < kRollCaptionCells; ++i) text[i] = i < count / 2 ? kCaption[i] : ' ';
    text[kRollCaptionCells] = '\0';
    screen_text_put(kRollCaptionEntry, kRollCaptionCells, 104, 136, 0, text);
}

}  // namespace galvo
