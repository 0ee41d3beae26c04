// What the object pools and the animation code call of engine parts that are
// not in the tree yet, with the names and arguments those parts give them;
// minimal stand-ins in pending_g-objects.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/pending_g-video.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

// Battle engine: the three background-layer records (layer 0, 1, 2). Only
// their horizontal scroll word is read here; the rest is the battle engine's.
struct BgLayerRecord {
    int16_t scroll_x;
    int16_t scroll_y;
    uint8_t rest[132];
};
static_assert(sizeof(BgLayerRecord) == 136);
extern BgLayerRecord bg_layers[3];

// Battle engine: the stage's six further scroll words and its two work blocks.
extern int16_t stage_scroll_words[6];
extern uint8_t stage_work_a[36];
extern uint8_t stage_work_b[48];

// Battle engine: every entry of the tile-patch list gets in-use 0 and no object.
void tile_patch_list_clear();

// Bytes of the engine's global block: the one the stage-work clear sets to 1,
// the game task's latch, and the fighter-order byte of the frame draw.
extern uint8_t stage_work_flag;
extern uint8_t game_task_latch;
extern uint8_t fighter_order;

// The game's task that a restart starts again is the game modes'
// (modes/game_task.h).

}  // namespace galvo
