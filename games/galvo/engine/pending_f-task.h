// What the movement helpers and the fight task call of parts that are not in
// the tree yet, each with the name and arguments its part gives it and a
// minimal stand-in (pending_f-task.cpp) that lets the callers run and be
// watched. Each goes when its part lands.
#pragma once
#include <cstdint>

// The selects and the screens between fights are seams of their own; the
// battle menu, the status display and the battle screen the battle engine's;
// all included for the callers.
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/screens/screens_seam.h"
#include "games/galvo/engine/select/select_seam.h"

namespace galvo {

// Engine core: the runner of the small objects (the 20-slot pool). Battle
// engine: the players' guard marks and guard heights, and the coming
// animation frame's attack-box height (0 none).
void small_objects_run();
extern uint8_t guard_marks[2];
extern int16_t guard_heights[2];
int32_t next_attack_box_height(const FighterRecord* fighter);

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
// battle_frames: the battle screen frames the round intro's stand-in saw.
extern int battle_frames, round_end_steps, match_end_steps, select_steps, versus_steps;
extern int status_updates;
extern int objects_runs;  // calls of small_objects_run, once a pass
void task_reset();
}  // namespace pending

}  // namespace galvo
