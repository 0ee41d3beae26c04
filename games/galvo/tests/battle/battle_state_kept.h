// The battle screen's state for fixtures that run its frame or its set-up:
// every block of it handed to a keeper's `keep(where, bytes)`, which puts the
// blocks back at the end of a test.
#pragma once
#include <cstddef>

#include "games/galvo/engine/anim/tile_patch.h"
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/core/cell_layers.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/scripts/stage_overlays.h"

namespace galvo_test {

template <class Keep>
void keep_battle_state(Keep&& keep) {
    using namespace galvo;
    const auto k = [&keep](auto& block) { keep(static_cast<void*>(&block), sizeof block); };
    k(fg_scroll), k(camera), k(bg2_scroll);
    k(bg1_origin_x), k(bg1_origin_y), k(bg2_origin_x), k(bg2_origin_y), k(cell_origin_x), k(cell_origin_y);
    k(quake_offset), k(line_scroll_table), k(line_scroll);
    k(bg1_lists), k(bg2_lists), k(cell_lists), k(extra_plane), k(floor_lists);
    k(plane_order), k(plane_enable_mask);
    k(current_stage_block), k(stage_block_accepted), k(planes_built), k(ground_group0_line);
    k(cell_layer_a), k(cell_layer_b), k(layer_objects), k(stage_overlays), k(tile_patch_list);
    k(camera_min_x), k(camera_max_x), k(camera_min_y), k(camera_max_y), k(ground_line);
    k(paused_side), k(shake_lock), k(camera_hold_once), k(scenery_ready);
    k(sprite_banks), k(source_palettes), k(working_palettes), k(palette_dirty_count), k(stage_palette_copy);
}

}  // namespace galvo_test
