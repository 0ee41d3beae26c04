// What the movement helpers and the fight task call of parts that are not in
// the tree yet, each with the name and arguments its part gives it and a
// minimal stand-in (pending_f-task.cpp) that lets the callers run and be
// watched. Each goes when its part lands.
#pragma once
#include <cstdint>

// The battle menu, the status display, the battle screen and the stage's
// parts are the battle engine's, the flow's battle services a seam of its
// own, the selects and the screens between fights their own parts; all
// included for the callers.
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/flow_services_seam.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

// Engine core: the runner of the small objects (the 20-slot pool of
// 128-byte records, which here hold the stage palette animators alone:
// palette_anim_run). Battle engine: the players' guard marks and guard
// heights, and the coming animation frame's attack-box height (0 none).
void small_objects_run();
extern uint8_t guard_marks[2];
extern int16_t guard_heights[2];
int32_t next_attack_box_height(const FighterRecord* fighter);

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
// battle_frames: the battle screen frames the round intro's stand-in saw.
extern int battle_frames;
extern int objects_runs;  // calls of small_objects_run, once a pass
void task_reset();
}  // namespace pending

}  // namespace galvo
