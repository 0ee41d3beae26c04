// The epilogue, the scene steps and the scenes of characters 0 to 7.
#include "games/galvo/engine/ending/ending_scenes.h"

#include <initializer_list>

#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle_sound/music_requests.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_objects.h"
#include "games/galvo/engine/ending/ending_shared.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/resets.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

namespace {

// Each frame runs one step, picked by four counters in game_flow: step is the phase, sub_step the
// part of it, detail the scene step and screen_prepared a flag inside one scene step. The scene
// functions switch on detail, so a step ends simply by raising it, and the next case runs on the
// following frame. Set-up steps spawn objects, place a picture and start a fade-in; wait steps
// draw each frame until the text, a timer or a fade is over.
GameFlowState& f = game_flow;

// Clearing screen_prepared with the step matters because character 0's scroll step uses it as its
// "scroll finished" flag and must find it 0 on entry.
void next_step() {
    ++f.detail;
    f.screen_prepared = 0;
}

// Leaves the whole phase: the lower counters go back to 0 so that the next phase starts at its
// first sub-step and scene step.
void phase_next() {
    ++f.step;
    f.sub_step = f.detail = f.screen_prepared = 0;
}

// fighter_order is put back after players_frame and before the battle screen is drawn, each frame;
// ending_prescene_frame keeps the same order.
void battle_scene() {
    players_frame();
    fighter_order = ending_flow_state.remembered_side_mode;
    battle_screen_frame();
    ending_objects_frame();
}

// A picture's set-up.
struct Picture {
    uint16_t order;
    uint8_t mask;    // 0 window, 1 letterbox
    uint8_t file;    // of the character's list
    uint32_t bytes;  // of the block copied
    uint8_t layers;  // bit 0 layer 1, bit 1 layer 2
    int16_t l1x, l1y, l2x, l2y;
    int8_t script;   // -1 none
    // Written to bg2_lists even when bit 1 of layers is clear, so a picture without layer 2 still
    // sets the width to 256.
    uint16_t l2_width = 256;  // layer 2's width word
    bool opening = false;     // character 0's opening picture (the edition's screen set-up)
};

// Expects the picture's objects to be spawned already by the caller. On the normal path it starts
// the fade-in and ends the scene step itself through next_step, so code after the call in the same
// case still runs, but on the step that has just been advanced.
void picture_setup(const Picture& p) {
    plane_order = p.order;
    cell_origin_x = 0;
    cell_origin_y = 256;
    if (p.mask == 1) {
        ending_mask_letterbox();
    } else {
        ending_mask_window();
    }
    // The block goes in before any layer is set up, and each layer gets its position before its
    // set-up call; character 4's swap of pictures follows the same order. The modulo folds
    // characters 12 and up onto the twelve file lists, so 13 uses list 1.
    ending_map_copy(stage_buffer(), ending_file_address(ending_character % 12, p.file), p.bytes);
    if (p.layers & 1) {
        camera.set_x_px(p.l1x);
        camera.set_y_px(p.l1y);
        bg1_setup();
    }
    bg2_lists.width = p.l2_width;
    if (p.layers & 2) {
        bg2_scroll.set_x_px(p.l2x);
        bg2_scroll.set_y_px(p.l2y);
        bg2_setup();
    }
    // With an opening hook the function returns early: the layer placing, the fade-in and
    // next_step below are not run here. Text and the two holds are handled the same way on both
    // paths.
    if (p.opening && ending_form().opening_screen_setup != nullptr) {
        if (p.script >= 0) ending_text_command(p.script);
        camera.hold = bg2_scroll.hold = 0;
        ending_form().opening_screen_setup();
        return;
    }
    ending_layers_update();
    if (p.script >= 0) ending_text_command(p.script);
    // Releases the scroll holds that the epilogue sets to 1 when it starts its text.
    camera.hold = bg2_scroll.hold = 0;
    palette_fade_in(3);
    next_step();
}

void layers_and_objects() {
    ending_layers_update();
    ending_objects_frame();
}

// Text wait: the step ends with a fade-out once the text has ended.
void text_wait() {
    layers_and_objects();
    if (ending_text_running == 0) {
        next_step();
        palette_fade_out(3);
    }
}

// Layers and objects keep running during the fade and once more on the frame it is found finished;
// only then are the lists cleared and the objects reset. The reset falls in the step before the
// next picture's spawns, so it cannot remove them.
void fade_wait() {
    layers_and_objects();
    if (palette_fade_running) return;
    bg_lists_clear();
    next_step();
    fighters_frozen = 0;
    scene_objects_reset();
}

// Ends the phase with no fade-out and no clearing, so the last picture is still up when the next
// phase takes over.
void last_text_wait() {
    layers_and_objects();
    if (ending_text_running == 0) phase_next();
}

// Fades that run nothing while they run, then the fade wait's clearing (and
// for character 5 one frame drawn).
void blind_fade_wait(bool draw_once) {
    if (palette_fade_running) return;
    bg_lists_clear();
    next_step();
    fighters_frozen = 0;
    scene_objects_reset();
    if (draw_once) {
        frame_draw_scene();
        draw_lists_reset();
    }
}

// The corner number 0 to 3 goes in as param, which is how the four otherwise equal objects differ:
// 0 is (192, 136), 3 is (400, 40). They use scroll layer 0xff instead of the default 0.
void four_corners(uint8_t sub_type) {
    const int16_t xy[4][2] = {{192, 136}, {192, 40}, {400, 136}, {400, 40}};
    for (uint8_t i = 0; i < 4; ++i) ending_spawn(36, sub_type, xy[i][0], xy[i][1], i, 0, 0xff);
}

// ---- Characters 0 to 7 ---------------------------------------------------------------

// Where an edition's scroll that lifts layer 2 leaves it.
constexpr int16_t kLiftedLayer2 = 256;

void scenes_char0() {
    switch (f.detail) {
    case 0:
        ending_spawn(36, 8, 136, 334, 0);
        ending_spawn(36, 8, 304, 326, 1);
        ending_spawn(36, 9, 0, 0);
        ending_spawn(36, 10, 0, 0, 0);
        ending_spawn(36, 10, 0, 0, 1);
        picture_setup({0x3012, 1, 1, 0x2A00, 3, 0, -232, 0, 0, 0, 256, true});
        // The next step reads this flag as "still scrolling", and the opening path of
        // picture_setup does not pass through next_step here.
        f.screen_prepared = 0;
        break;
    case 1:
        layers_and_objects();
        if (f.screen_prepared == 0) {
            const bool lift = ending_form().scroll_lifts_layer2;
            camera.set_y_px(camera.y_px() + 1);
            if (lift) bg2_scroll.set_y_px(bg2_scroll.y_px() + 1);
            // From -232, one pixel a frame, the camera needs 256 frames to reach 24. An edition
            // that lifts layer 2 moves it from 0 by the same 256 pixels, which is why it ends on
            // kLiftedLayer2.
            if (camera.y_px() > 23) {
                camera.set_y_px(24);
                if (lift) bg2_scroll.set_y_px(kLiftedLayer2);
                music_play(24);
                f.timers[5] = 180;
                f.screen_prepared = 1;
            }
        } else if (f.timers[5] > 0) {
            --f.timers[5];
        }
        // All three must hold: scroll done, the 180 frames after it counted down, and text ended.
        // A long text therefore keeps the picture up after the timer has run out.
        if (f.screen_prepared == 1 && f.timers[5] <= 0 && ending_text_running == 0) {
            next_step();
            palette_fade_out(3);
        }
        break;
    case 2: fade_wait(); break;
    case 3:
        f.timers[5] = 192;
        picture_setup({0x3012, 0, 2, 0x4200, 3, -336, 0, 0, 0, -1});
        break;
    case 4:
        // The pan is not stopped by the timer. After 192 frames the camera is at -336 + 2 * 192 =
        // 48, and if the text is still running it goes on moving.
        camera.set_x_px(camera.x_px() + 2);
        layers_and_objects();
        if (f.timers[5] > 0) --f.timers[5];
        if (f.timers[5] <= 0 && ending_text_running == 0) {
            next_step();
            palette_fade_out(3);
        }
        break;
    case 5:
        // The pan carries on through the fade-out, now added to the raw position rather than set
        // in whole pixels.
        camera.x += 81920;
        fade_wait();
        break;
    case 6:
        ending_spawn(37, 5, 192, 64);
        ending_spawn(37, 6, 256, 80);
        ending_spawn(37, 6, 128, 80, 0, 1);
        ending_spawn(37, 16, 384, 64, 0, 0, 0xff);
        // Phase and wave table are made before the strips are built, and the strips before the
        // next step, which moves them every frame. The water's base position was remembered
        // earlier, in fade_over_extras.
        ending_line_phase = 0;
        ending_line_table_init();
        picture_setup({0x3012, 0, 3, 0x5000, 2, 0, 0, 0, 0, 2});
        ending_line_scroll_build();
        break;
    default:
        ending_line_scroll_frame();
        last_text_wait();
        break;
    }
}

// Two pictures: the first's set-up, its text and fade waits, the second's
// set-up and the last text wait (character 1's fade wait also waits for the
// text).
void two_pictures(void (*first)(), void (*second)(), bool fade_after_text = false) {
    switch (f.detail) {
    case 0: first(); break;
    case 1: text_wait(); break;
    case 2:
        // With the flag set, a frame on which the text is running does nothing at all: neither
        // layers nor objects run and the fade is not looked at.
        if (!fade_after_text || ending_text_running == 0) fade_wait();
        break;
    case 3: second(); break;
    default: last_text_wait(); break;
    }
}

void scenes_char1() {
    two_pictures(
        [] {
            ending_spawn(36, 2, 184, 64, 0, 0, 2);
            picture_setup({0x3021, 0, 1, 0x1600, 2, 0, 0, 0, 0, 0});
        },
        [] {
            ending_spawn(36, 1, 392, 152);
            ending_spawn(36, 3, 192, 80);
            picture_setup({0x3012, 0, 2, 0x5A00, 3, 0, 0, 0, 0, 1});
        },
        true);
}

void scenes_char2() {
    two_pictures(
        [] {
            four_corners(7);
            ending_spawn(37, 1, 104, 80, 0, 0, 2);
            // Layer 2 starts at x = -32 with a width word of 288 instead of the default 256.
            picture_setup({0x3021, 0, 1, 0x6000, 2, 0, 0, -32, 0, 1, 288});
        },
        [] {
            four_corners(7);
            ending_spawn(37, 2, 192, 112, 0, 0, 2);
            picture_setup({0x3021, 0, 2, 0x4200, 2, 0, 0, 0, 0, 2});
        });
}

void scenes_char3() {
    two_pictures(
        [] {
            flow_signal = 0;
            four_corners(12);
            ending_spawn(36, 4, 168, 80);
            picture_setup({0x0321, 0, 1, 0x4A32, 3, 0, 0, 0, 0, 1});
        },
        [] {
            flow_signal = 0;
            for (uint8_t i = 0; i < 3; ++i) ending_spawn(36, 6, 120, 80, i);
            picture_setup({0x0312, 0, 2, 0x5200, 3, 0, 0, 0, 0, 2});
        });
}

void scenes_char4() {
    switch (f.detail) {
    case 0:
        flow_signal = 0;
        ending_spawn(37, 0, 0, 0);
        ending_spawn(36, 5, 192, 80);
        plane_enable_mask = 15;
        picture_setup({0x0321, 0, 1, 0x4A00, 3, 0, 0, 0, 0, 1});
        // Has to follow picture_setup, which places and sets up layer 2 at x = 0 and would
        // overwrite an earlier value.
        bg2_scroll.set_x_px(32);
        break;
    case 1:
        layers_and_objects();
        if (ending_text_running != 0) break;
        fighters_frozen = 0;
        flow_signal = 1;
        // The second picture replaces the first in place, with no fade and no object reset, so the
        // objects spawned in step 0 live on and can follow the change through flow_signal.
        ending_map_copy(stage_buffer(), ending_file_address(4, 2), 0x4A00);
        camera.set_x_px(0), camera.set_y_px(0), bg1_setup();
        bg2_scroll.set_x_px(0), bg2_scroll.set_y_px(0), bg2_setup();
        f.timers[4] = 240;
        music_play(52);
        next_step();
        break;
    case 2:
        layers_and_objects();
        // Counts before testing, so 240 gives exactly 240 frames here. Signal 2 is raised after
        // this frame's objects have run; the default step gives them one more frame to see it
        // before the phase ends.
        if (--f.timers[4] <= 0) {
            flow_signal = 2;
            next_step();
        }
        break;
    default:
        layers_and_objects();
        phase_next();
        break;
    }
}

void scenes_char5() {
    switch (f.detail) {
    case 0:
        plane_enable_mask = 15;
        picture_setup({0x0312, 0, 1, 0x4E00, 3, 0, 0, 0, 0, 0});
        break;
    case 1: text_wait(); break;
    case 2: blind_fade_wait(true); break;
    case 3:
        plane_enable_mask = 15;
        picture_setup({0x0321, 0, 2, 0x4E00, 3, 0, 0, 0, 0, 1});
        music_play(53);
        break;
    default: last_text_wait(); break;
    }
}

void scenes_char6() {
    switch (f.detail) {
    case 0: picture_setup({0x0312, 0, 1, 0x5200, 3, 0, 0, 32, 0, 1}); break;
    case 1:
        layers_and_objects();
        if (ending_text_running == 0) {
            next_step();
            palette_fade_out(3);
            music_play(30);
        }
        break;
    case 2: blind_fade_wait(false); break;
    case 3:
        ending_spawn(37, 14, 224, 80);
        ending_spawn(37, 8, 168, 96);
        for (int16_t x : {256, 192, 128}) ending_spawn(37, 7, x, 128);
        picture_setup({0x0312, 0, 2, 0x2700, 1, 0, 0, 0, 0, 2});
        break;
    default: last_text_wait(); break;
    }
}

void scenes_char7() {
    switch (f.detail) {
    case 0:
        plane_enable_mask = 15;
        ending_spawn(36, 0, 0, 0, 0, 0, 2);
        ending_spawn(37, 3, 185, 112, 0, 0, 2);
        ending_spawn(37, 4, 187, 96, 0, 0, 2);
        picture_setup({0x0321, 0, 1, 0x5A00, 3, 0, 0, 0, 0, 0});
        break;
    // Details 1 and 2 close the picture, 4 and 5 close the text on black, with the same waits;
    // each wait only raises detail, so sharing the cases is fine.
    case 1: case 4: text_wait(); break;
    case 2: case 5: fade_wait(); break;
    case 3:
        // No picture: the text on a black screen.
        ending_text_command(1);
        palette_fade_in(3);
        next_step();
        break;
    case 6: picture_setup({0x0321, 0, 2, 0x4200, 3, 0, 0, 0, 0, 2}); break;
    default: last_text_wait(); break;
    }
}

// Indexed directly by character; ending_character_scenes sends 8 and above to the shared ending
// before it gets here.
void (*const kScenes[8])() = {scenes_char0, scenes_char1, scenes_char2, scenes_char3,
                              scenes_char4, scenes_char5, scenes_char6, scenes_char7};

// Scene 0's extras once the battle screen has faded.
void fade_over_extras(int32_t c) {
    if (c == 0) ending_water_base_remember();
    // Character 1's second picture copies the first 0x5A00 bytes of this same file as its block,
    // so the upload takes what follows directly after it. Changing one size means changing the
    // other.
    if (c == 1) ending_vram_upload(7, 0, 0x1800, ending_file_address(1, 2) + 0x5A00);
    if (c == 7) {
        draw_lists_reset();
        text_layer_clear();
        tile_patch_list_clear();
    }
}

}  // namespace

// Scene set-ups ignore the result, so with a full pool the object is just missing and the scene
// goes on. Callers that write further fields, as the shutter bar does, must test for null.
EffectObject* ending_spawn(uint8_t type, uint8_t sub_type, int16_t x, int16_t y, uint8_t param, uint8_t index,
                           uint8_t scroll_layer) {
    EffectObject* o = obj_alloc();
    if (o == nullptr) return nullptr;
    o->in_use = 1;
    o->type = type;
    o->sub_type = sub_type;
    // A taken record keeps its last object's owner link: an ending object
    // is made with none (a hit spark made here read a stale owner's side as
    // a fighter's, past the record the link named).
    o->owner = nullptr;
    o->param = param;
    o->index = index;
    o->scroll_layer = scroll_layer;
    o->set_x_px(x);
    o->set_y_px(y);
    return o;
}

// Step b already runs on the frame the fade starts, so the battle scene is drawn without a gap.
// Its result is dropped here: the extras and the palette load in ending_character_scenes depend on
// the fade still running at this first call.
void battle_fade_out_a() {
    next_step();
    palette_fade_out(3);
    battle_fade_out_b();
}

// On completion sub_step goes from 0 to 1 and detail back to 0, which starts the character's scene
// table on the next frame. The palette set is only selected here; ending_character_scenes loads it
// with palette_set_load after the extras.
bool battle_fade_out_b() {
    battle_scene();
    if (palette_fade_running) return false;
    bg_lists_clear();
    ++f.sub_step;
    f.detail = f.screen_prepared = 0;
    scene_objects_reset();
    palette_set_number = ending_palette_set[ending_character % 12];
    return true;
}

void ending_character_scenes(int32_t c) {
    if (c >= 8) {
        ending_scenes_shared();
        return;
    }
    // Within sub-step 0, detail 0 starts the fade and detail 1 waits for it. The extras and the
    // palette load run once, on the frame the wait returns true.
    if (f.sub_step == 0) {
        if (f.detail == 0) {
            battle_fade_out_a();
        } else if (battle_fade_out_b()) {
            fade_over_extras(c);
            if (c == 5) {
                frame_draw_scene();
                draw_lists_reset();
            }
            palette_set_load();
        }
        return;
    }
    kScenes[c]();
}

// Sub-steps: 0 picks the character's path, 1 waits for flow_signal, 2 runs the text or a timer, 3
// hands over to phase 1. Characters 2 to 4 take all of them, 6 skips the signal wait, and the
// others go straight from 0 to 3.
void ending_prescene_frame() {
    const int c = ending_character % 12;
    EndingFlowState& s = ending_flow_state;
    switch (f.sub_step) {
    case 0:
        s.epilogue_frames = 0;
        sound_stop_all();
        if (c == 6) {
            // Character 6 starts no music here and gets neither shutter bar nor text, just a timed
            // wait.
            f.sub_step = 2;
            flow_signal = 2;
        } else if (c >= 2 && c <= 4) {
            f.sub_step = 1;
            flow_signal = 0;
            if (EffectObject* bar = ending_spawn(42, c == 4 ? 0 : 1, 0, 0)) {
                bar->own_palette = 1;
                bar->palette = 9;
            }
            if (ending_music[c]) music_play(ending_music[c]);
        } else {
            if (ending_music[c]) music_play(ending_music[c]);
            f.sub_step = 3;
        }
        break;
    case 1:
        ++s.epilogue_frames;
        // The signal was cleared on entry and is not raised in this function, so the wait lasts
        // until something else sets it.
        if (flow_signal != 0) {
            f.sub_step = 2;
            flow_signal = 2;
        }
        break;
    case 2:
        if (c == 6) {
            if (f.detail == 0) {
                // The timer is set on one frame and counted from the next, so sub-step 2 takes 301
                // frames for character 6.
                f.timers[4] = 300;
                f.detail = 1;
            } else if (--f.timers[4] <= 0) {
                f.sub_step = 3;
                f.detail = 0;
            }
        } else if (f.detail == 0) {
            ending_text_command(0);
            camera.hold = bg2_scroll.hold = 1;
            f.detail = 1;
        } else if (ending_text_running == 0) {
            f.sub_step = 3;
            f.detail = 0;
        }
        break;
    default:
        f.step = 1;
        f.sub_step = f.detail = f.screen_prepared = 0;
        break;
    }
    players_frame();
    fighter_order = s.remembered_side_mode;
    // Evaluated after the switch, so it sees the sub-step just moved to. The frame that enters
    // sub-step 1 has epilogue_frames 0 and is left out, as is character 6's entry into sub-step 2
    // with detail 0. Characters that jump from 0 to 3 never get a battle frame here, while players
    // and ending objects run every frame.
    const bool battle = (f.sub_step == 1 && s.epilogue_frames != 0) || (f.sub_step == 2 && (c != 6 || f.detail != 0));
    if (battle) battle_screen_frame();
    ending_objects_frame();
}

}  // namespace galvo
