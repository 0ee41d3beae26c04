/*
 * Walks the frame's object lists and then both fighters, handing each object to the cached-cell,
 * tile or fighter drawer. The drawers read their ordering slot from the shared draw state, so
 * `ot_layer` is set before each call. The resets below empty the lists, age or clear the sprite
 * cache and prepare the two draw buffers.
 */
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/draw/frame_draw.h"

#include "games/galvo/engine/draw/cell_draw.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/drawers/fighter_draw.h"
#include "games/galvo/engine/drawers/tile_draw.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/interface/engine_blocks.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "shell/platform/psx/prim.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/text/text_layer.h"

namespace galvo {

const uint8_t kClass8Slots[2][8] = {{9, 10, 1, 0, 7, 5, 3, 3}, {9, 10, 1, 0, 5, 7, 3, 3}};

namespace {

constexpr uint8_t kClass6Slots[2] = {1, 0};
constexpr uint16_t kStageWithLowLayer = 13;

void draw_objects() {
    DrawState& ds = draw_state();
    ds.ot_layer = 10;
    if (run_state.fight_byte != 0) {
        // A single node serves as both ends of the chain; each display buffer has its own, so one
        // still linked in the other buffer's table is left alone.
        if (PsxPrim* node = stage_extra_node[display_buffer_current() & 1]) draw_chain_link(10, node, node);
    }
    // The second row differs only in layers 4 and 5, whose slots 7 and 5 change places.
    const uint8_t* slots = kClass8Slots[fighter_order != 0 ? 1 : 0];
    for (int layer = 7; layer >= 0; --layer) {
        for (int i = 0; i < draw_count8[layer] && i < 86; ++i) {
            EffectObject* obj = draw_list8[layer][i].get();
            if (obj == nullptr) continue;
            ds.ot_layer = layer_object_slot(obj, slots[layer]);
            // Bit 7 of `bank` selects the cached drawer, with parts 3 and 2 drawn before the
            // object and 1 and 0 after it.
            if ((obj->bank & 0x80) != 0) {
                draw_part(obj->parts[3].get(), obj);
                draw_part(obj->parts[2].get(), obj);
                cell_draw_cached(obj, 0, false);
                draw_part(obj->parts[1].get(), obj);
                draw_part(obj->parts[0].get(), obj);
            } else {
                cell_draw_tiles(obj);
            }
        }
    }
    ds.ot_layer = 8;
    for (int i = 0; i < draw_count4[0] && i < 8; ++i)
        if (EffectObject* obj = draw_list4[0][i].get()) cell_draw_cached(obj, 0, true);
    for (int layer = 1; layer >= 0; --layer) {
        for (int i = 0; i < draw_count6[layer] && i < 16; ++i) {
            EffectObject* obj = draw_list6[layer][i].get();
            if (obj == nullptr) continue;
            // Here `obj->layer` is the object's own field, not the loop's list index. In stage 13
            // a 0 there puts the object in slot 3; otherwise list 1 uses slot 0 and list 0 slot 1.
            ds.ot_layer = run_state.stage == kStageWithLowLayer && obj->layer == 0 ? 3 : kClass6Slots[layer];
            cell_draw_tiles(obj);
        }
    }
    // Copied before any drawing, because a successful body upload clears `new_image` while the
    // parts drawn after the body still need its value.
    const int8_t latch[2] = {fighters[0].new_image, fighters[1].new_image};
    const int first = fighter_order != 0 ? 1 : 0;
    ds.ot_layer = 6;
    ds.part_latch = uint8_t(latch[first]);
    draw_fighter(&fighters[first]);
    ds.ot_layer = 4;
    ds.part_latch = uint8_t(latch[first ^ 1]);
    draw_fighter(&fighters[first ^ 1]);
}

// Sets up the primitives without selecting the buffer; `draw_buffer_rewind` does that and leaves
// this setup in place.
void prepare_buffer(DrawBuffer& b) {
    for (PsxTPagePrim& m : b.modes) psx_prim_init_draw_mode(&m, 0, 0, 0);
    for (PsxSprite16& s : b.sprites) {
        psx_prim_init_sprite16(&s);
        psx_prim_set_shade_tex(&s, 1);
    }
    b.modes_used = 0;
    b.planes_linked = 0;
    b.sprites_used = 0;
    ot_table_clear(b.ot, kDrawOtSlots);
}

}  // namespace

void frame_draw_scene() {
    frame_begin_text();
    draw_objects();
}

void frame_draw_scene_notext() { draw_objects(); }

void fighters_graphics_reload() {
    fighters[0].graphics_loaded = 0;
    fighters[1].graphics_loaded = 0;
    fighters_graphics_load();
}

void draw_lists_reset() {
    for (uint8_t& c : draw_count8) c = 0;
    for (uint8_t& c : draw_count6) c = 0;
    for (uint8_t& c : draw_count4) c = 0;
    // Ageing frees whatever was not looked up or allocated since the last ageing, so it is left
    // out while `skip_latch` is set and the cached cells survive.
    if (run_state.skip_latch == 0) cell_cache_age();
}

// A fighter whose `bank` is 0 takes its side's fixed slot in `draw_fighter`, so clearing both goes
// with emptying the cache.
void draw_cache_reset() {
    cell_cache_reset();
    fighters[0].bank = 0;
    fighters[1].bank = 0;
}

void draw_buffers_reset() {
    prepare_buffer(draw_buffers[0]);
    prepare_buffer(draw_buffers[1]);
    draw_cache_reset();
}

}  // namespace galvo
