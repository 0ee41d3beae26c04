// Minimal stand-ins for what pending_g-objects.h declares.
#include "games/galvo/engine/pending_g-objects.h"

#include "games/galvo/engine/anim/tile_patch.h"

namespace galvo {

BgLayerRecord bg_layers[3];
int16_t stage_scroll_words[6];
uint8_t stage_work_a[36];
uint8_t stage_work_b[48];

void tile_patch_list_clear() {
    for (TilePatchEntry& e : tile_patch_list) {
        e.in_use = 0;
        // Dropping the pointer along with the in-use byte leaves no entry referring to an object
        // whose pool slot may since have been given to another.
        e.object = nullptr;
    }
}

uint8_t stage_work_flag = 0;
uint8_t game_task_latch = 0;
uint8_t fighter_order = 0;

}  // namespace galvo
