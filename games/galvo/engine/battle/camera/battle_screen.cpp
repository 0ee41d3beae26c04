// The battle screen's frame and the battle set-up of the planes.
#include <cstring>

#include "games/galvo/engine/anim/tile_patch.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/screen/fighter_banks.h"
#include "games/galvo/engine/battle/camera/round_intro.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/battle/props/prop_bank.h"
#include "games/galvo/engine/battle/screen/screen_bank.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/cell_plane.h"
#include "games/galvo/engine/battle/planes/line_scroll.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/core/cell_layers.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scripts/stage_overlays.h"

namespace galvo {

namespace {

constexpr int kStagePaletteColours = 8 * kPaletteSetColours;

// The set-up's three hooks: this edition has nothing in them.
void planes_setup_hook() {}

void frame_sequence() {
    camera_step();
    line_scroll_step();
    fg_scroll_step();
    bg2_scroll_step();
    stage_cells_place();
    bg2_place();
    bg1_place();
    cell_layers_draw();
    round_intro_frame();
}

}  // namespace

void battle_planes_setup() {
    planes_setup_hook();
    planes_setup_hook();
    planes_setup_hook();
    stage_camera_limits();
    stage_scroll_behaviours();
    plane_order_select();
    for (uint8_t& c : camera.control) c = 0;
    scenery_ready = 0;
    const bool build = planes_built == 0;
    if (build) {
        bg_layer_init(kCellPlane);
        bg_layer_init(kLayer1);
        bg_layer_init(kLayer2);
        floor_plane_init();
        extra_sprite_lists_clear();
    }
    tile_patch_list_clear();
    std::memcpy(source_palettes, stage_palette_copy, sizeof(uint16_t) * kStagePaletteColours);
    if (build) {
        cell_plane_build();
        const StageBlock& b = current_stage_block;
        bg1_build(b.data(b.s32(kHdrLayer1Map), int64_t(kLayer1Cells) * 4), kLayer1Cells);
        bg2_build(b.data(b.s32(kHdrLayer2Map), int64_t(kLayer2Cells) * 4), kLayer2Cells);
        stage_overlays_build();
        fighters_graphics_load();
    }
    planes_built = 1;
    // The stage objects are drawn with our own pictures (tile bank 2), the
    // screen objects of the round with ours too (tile bank 1), the
    // fighters with our own figures (their banks are not loaded from the
    // character files): their colours after the stage's.
    prop_bank_install();
    screen_bank_install();
    fighter_banks_install();
}

void battle_screen_frame() {
    if (run_state.special_stage) {
        battle_screen_frame_special();
        return;
    }
    frame_sequence();
}

void battle_screen_frame_special() { frame_sequence(); }

void battle_screen_refresh_held() {
    if (plane_enable_mask != 15 || run_state.stage >= 16) return;
    fg_scroll.hold = camera.hold = bg2_scroll.hold = 1;
    battle_screen_frame();
}

}  // namespace galvo
