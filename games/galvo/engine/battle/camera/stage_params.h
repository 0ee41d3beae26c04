// The per-stage tables of the battle screen (start positions, camera limits,
// scroll behaviours, plane orders) and the camera's globals.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kStageRows = 15;

struct StageStart {
    int16_t fg_x, fg_y, camera_x, camera_y, bg2_x, bg2_y;
};
struct StageLimits {
    int16_t min_x, max_x, min_y, max_y;
};
struct StageBehaviours {
    uint8_t fg_x, fg_y, camera_x, camera_y, bg2_x, bg2_y;
};
extern const StageStart stage_starts[kStageRows];
extern const StageLimits stage_limits[kStageRows];
extern const StageBehaviours stage_behaviours[kStageRows];
extern const uint16_t stage_plane_orders[kStageRows];

extern int16_t camera_min_x, camera_max_x, camera_min_y, camera_max_y;
// The floor height the effects use.
extern int16_t ground_line;
// 0 none, 1 or 2: the side whose battle menu is open; while set no scroll
// behaviour runs.
extern uint8_t paused_side;
// Set while the screen shake displaces the planes: the vertical behaviours
// do nothing.
extern uint8_t shake_lock;
// Set by the ending flow: the camera runs its behaviours by its hold flag
// once, and clears it.
extern uint8_t camera_hold_once;
// Set once the camera's set-up has run (its fourth frame).
extern uint8_t scenery_ready;

// Each copies the current stage's row (a stage past 14 changes nothing).
void stage_start_positions();
void stage_camera_limits();
void stage_scroll_behaviours();
void plane_order_select();
// The engine core's name for the start positions.
void stage_scroll_start();

}  // namespace galvo
