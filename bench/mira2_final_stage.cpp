#include "bench/mira2_final_stage.h"

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/game_state.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks.h"
#include "games/mira2/framework/waits.h"
#include "games/mira2/objects/carrier/final_carrier.h"
#include "games/mira2/shell/option_record.h"

namespace mira2_bench {

namespace {

using namespace mira2;

constexpr int16_t kWatcherSlot = 7;
constexpr uint8_t kLastStage = 6;
// Stage file 7's carrier event, and where each start of the stage puts the
// scroll: where the event walk takes it (its trigger 4 pixels ahead of the
// scroll), so that the carrier comes on the stage's first frame of play; its
// deck comes from the stage's spawn list as it climbs.
constexpr int32_t kCarrierEventX = 2600;
constexpr int32_t kApproachX = kCarrierEventX - 4;

GameObject* carrier_body() {
    for (GameObject& o : game_state.objects.pool_b_run)
        if (o.head.state != kObjFree && o.head.param == kParamFinalCarrier) return &o;
    return nullptr;
}

// Whole pixels as 16.16, as the stage's set-up places the planes.
int32_t fixed_px(int32_t pixels) { return pixels * 65536; }

// The last stage's set-up waiting for its first frame: the stage's lists
// selected, the pools cleared, plane A at the stage's start (x 0).
bool last_stage_set_up() {
    const GameFlowWords& f = game_state.flow;
    return f.stage_number == kLastStage && f.stage_running != 0 && f.stage_phase != 0 && f.collisions_off == 0 &&
           game_state.world.plane_a.x == 0 && carrier_body() == nullptr;
}

void planes_move_to(int32_t x) {
    for (PlanePosition* plane : {&game_state.world.plane_a, &game_state.world.plane_b})
        plane->x = plane->prev_x = fixed_px(x);
}

// Slot 7, every frame: a start of the last stage gets its scroll moved on to
// the approach (the set-up's refill and first scan then take it from there).
[[noreturn]] void approach_watcher() {
    for (;;) {
        wait_frame();
        if (last_stage_set_up()) planes_move_to(kApproachX);
    }
}

}  // namespace

void final_stage_root_task() {
    game_boot_step();
    task_create(kWatcherSlot, approach_watcher);

    // As after a START on the title and the menu's new game, with the stage
    // select switch on and the last stage reached before.
    module_area().record.tail = 1;
    if (save_image != nullptr) save_image->highest_stage = kLastStage;
    start_marks[0] = 1;
    game_start();
    task_exit();
}

}  // namespace mira2_bench
