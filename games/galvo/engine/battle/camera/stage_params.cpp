/*
 * Holds the battle screen's per-stage tables and copies the current stage's rows into the scroll
 * records, the camera limit globals and the plane order. Each copying routine finds its row from
 * run_state.stage through one shared range check, so a stage outside 0 to 14 keeps the previous
 * stage's values. The routines copy separate tables and do not call one another, apart from the
 * plain forward in stage_scroll_start, so a new stage needs each of them run.
 */
#include "games/galvo/engine/battle/camera/stage_params.h"

#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

const StageStart stage_starts[kStageRows] = {
    {352, 0, 448, 0, 448, 0},   {448, 0, 448, 0, 448, 0}, {448, 0, 448, 0, 448, 0}, {448, 0, 448, 0, 448, 0},
    {448, 0, 448, 0, 448, 0},   {448, 0, 448, 0, 448, 0}, {256, 0, 448, 0, 448, 0}, {448, 0, 448, 0, 448, 0},
    {448, 0, 448, 0, 448, 0},   {448, 0, 448, 0, 448, 0}, {448, 0, 448, 0, 448, 0}, {448, 256, 448, 0, 448, 0},
    {240, 0, 256, 0, 256, 0},   {256, 0, 256, 0, 256, 0}, {256, 0, 256, 0, 256, 0},
};

namespace {
constexpr StageLimits kCharacterStages{256, 640, 0, 16};
constexpr StageLimits kSpecialStages{0, 0, 0, 16};
constexpr int16_t kGroundLine = 40;

// Writes the stage into row even when it returns false, so a caller has to test the result before
// indexing a table.
bool stage_row(int32_t& row) {
    row = run_state.stage;
    return row >= 0 && row < kStageRows;
}

// Puts the pixel position in the high 16 bits with a zero fraction: 448 becomes 0x01C00000. The
// unsigned casts avoid shifting a negative signed value.
void record_start(ScrollRecord& r, int16_t x, int16_t y) {
    r.x = int32_t(uint32_t(uint16_t(x)) << 16);
    r.y = int32_t(uint32_t(uint16_t(y)) << 16);
}
}  // namespace

const StageLimits stage_limits[kStageRows] = {
    kCharacterStages, kCharacterStages, kCharacterStages, kCharacterStages, kCharacterStages,
    kCharacterStages, kCharacterStages, kCharacterStages, kCharacterStages, kCharacterStages,
    kCharacterStages, kCharacterStages, kSpecialStages,   kSpecialStages,   kSpecialStages,
};

// Columns follow StageBehaviours: foreground, camera, layer 2, x before y. Stages 12 to 14 give
// the camera x behaviour 1, and they are also the rows whose x limits are both 0.
const StageBehaviours stage_behaviours[kStageRows] = {
    {1, 2, 0, 0, 0, 2}, {0, 1, 0, 0, 0, 1}, {2, 2, 0, 0, 0, 1}, {0, 2, 0, 0, 0, 1}, {3, 3, 0, 0, 0, 6},
    {3, 3, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1}, {4, 7, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1}, {0, 2, 0, 0, 0, 5},
    {0, 2, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1}, {3, 0, 1, 1, 1, 1}, {3, 1, 1, 0, 1, 1}, {2, 1, 1, 0, 1, 1},
};

const uint16_t stage_plane_orders[kStageRows] = {0x3120, 0x3012, 0x3210, 0x3210, 0x3210, 0x3120, 0x3120, 0x3021,
                                                 0x3021, 0x3102, 0x3210, 0x3021, 0x3012, 0x3012, 0x3102};

int16_t camera_min_x, camera_max_x, camera_min_y, camera_max_y;
int16_t ground_line = kGroundLine;
uint8_t paused_side;
uint8_t shake_lock;
uint8_t camera_hold_once;
uint8_t scenery_ready;

void stage_start_positions() {
    int32_t s;
    if (!stage_row(s)) return;
    const StageStart& p = stage_starts[s];
    record_start(fg_scroll, p.fg_x, p.fg_y);
    record_start(camera, p.camera_x, p.camera_y);
    record_start(bg2_scroll, p.bg2_x, p.bg2_y);
}

void stage_scroll_start() { stage_start_positions(); }

// The ground line is restored before the range check, so it returns to 40 even for a stage without
// a row.
void stage_camera_limits() {
    ground_line = kGroundLine;
    int32_t s;
    if (!stage_row(s)) return;
    camera_min_x = stage_limits[s].min_x;
    camera_max_x = stage_limits[s].max_x;
    camera_min_y = stage_limits[s].min_y;
    camera_max_y = stage_limits[s].max_y;
}

void stage_scroll_behaviours() {
    int32_t s;
    if (!stage_row(s)) return;
    const StageBehaviours& b = stage_behaviours[s];
    fg_scroll.x_behaviour = b.fg_x;
    fg_scroll.y_behaviour = b.fg_y;
    camera.x_behaviour = b.camera_x;
    camera.y_behaviour = b.camera_y;
    bg2_scroll.x_behaviour = b.bg2_x;
    bg2_scroll.y_behaviour = b.bg2_y;
}

void plane_order_select() {
    int32_t s;
    if (stage_row(s)) plane_order = stage_plane_orders[s];
}

}  // namespace galvo
