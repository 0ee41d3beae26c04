// What the movement helpers and the fight task call of parts that are not in
// the tree yet, each with the name and arguments its part gives it and a
// minimal stand-in (pending_f-task.cpp) that lets the callers run and be
// watched. Each goes when its part lands.
#pragma once
#include <cstdint>

// The pause, the status display, the battle screen and the flow's battle
// services are seams of their own, and the selects and the screens between
// fights their own parts, included for the callers.
#include "games/galvo/engine/battle/battle_screen_seam.h"
#include "games/galvo/engine/battle/flow_services_seam.h"
#include "games/galvo/engine/battle/pause_seam.h"
#include "games/galvo/engine/battle/status_display_seam.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

// Battle engine: the stage's start routine, the runners of the
// projectiles, the 16-slot pool and the small objects (here the 128-byte
// pool's stage palette animators alone, palette_anim_run), the players'
// guard marks and guard heights, and the coming animation frame's
// attack-box height (0 none).
void stage_start_routine();
void obj16_run();
void small_objects_run();
extern uint8_t guard_marks[2];
extern int16_t guard_heights[2];
int32_t next_attack_box_height(const FighterRecord* fighter);

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int battle_frames;
extern int status_updates, stage_starts;
extern int objects_runs;  // calls of obj16_run, once a pass
void task_reset();
}  // namespace pending

}  // namespace galvo
