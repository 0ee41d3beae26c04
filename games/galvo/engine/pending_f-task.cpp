/*
 * Counts the stage-start and object-run calls and hands the small objects to the palette
 * animators; one reset zeroes the counters and resets the battle screen with them.
 */
#include "games/galvo/engine/pending_f-task.h"

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/palettes/palette_anim.h"

namespace galvo {

uint8_t guard_marks[2];
int16_t guard_heights[2];

namespace pending {
int battle_frames;
int status_updates, stage_starts;
int objects_runs;
void task_reset() {
    battle_frames = 0;
    status_updates = stage_starts = objects_runs = 0;
    battle_screen_reset();
}
}  // namespace pending

void stage_start_routine() { ++pending::stage_starts; }
void obj16_run() { ++pending::objects_runs; }
void small_objects_run() { palette_anim_run(); }
// 0 means no attack box, so callers see none coming for any fighter.
int32_t next_attack_box_height(const FighterRecord*) { return 0; }

}  // namespace galvo
