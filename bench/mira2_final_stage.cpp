#include "bench/mira2_final_stage.h"

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/game_state.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks.h"
#include "games/mira2/framework/waits.h"
#include "games/mira2/objects/carrier/final_carrier.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/carrier_ids.h"
#include "games/mira2/shell/option_record.h"

namespace mira2_bench {

namespace {

using namespace mira2;

constexpr int16_t kWatcherSlot = 7;
constexpr uint8_t kLastStage = 6;
// Stage file 7's carrier event, and where each start of the stage puts the
// scroll: where the event walk takes it (its trigger 4 pixels ahead of the
// scroll), so that the carrier comes on the stage's first frame of play.
constexpr int32_t kCarrierEventX = 2800;
constexpr int32_t kApproachX = kCarrierEventX - 4;

// The deck's cannons and shield blocks as the carrier climbs: each placed at
// its screen position once plane A's y (whole pixels) has come down to its
// mark.
struct DeckPlace {
    int32_t plane_y;
    uint32_t spawner;
    int16_t x, y;
};
constexpr DeckPlace kDeck[] = {
    {256, kDkSpawnCannonFirst, 176, 48}, {256, kDkSpawnShield, 144, 16}, {256, kDkSpawnCannon, 208, 120},
    {176, kDkSpawnCannon, 176, 16},      {96, kDkSpawnCannon, 208, 16},  {16, kDkSpawnCannon, 176, 16},
    {-64, kDkSpawnShield, 144, 16},      {-64, kDkSpawnCannon, 208, 24}, {-144, kDkSpawnCannon, 176, 16},
};

GameObject* carrier_body() {
    for (GameObject& o : game_state.objects.pool_b_run)
        if (o.head.state != kObjFree && o.head.param == kParamFinalCarrier) return &o;
    return nullptr;
}

// Whole pixels as 16.16, as the stage's set-up places the planes.
int32_t fixed_px(int32_t pixels) { return pixels * 65536; }

int32_t plane_a_x() { return whole_pixels(game_state.world.plane_a.x); }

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

void deck_place(const DeckPlace& d) {
    game_state.world.spawn_x = d.x;
    game_state.world.spawn_y = d.y;
    game_state.objects.spawn_tag = 0;
    if (SpawnRoutine spawn = spawner_lookup(carrier_id(d.spawner))) spawn(nullptr);
}

// Slot 7, every frame: a start of the last stage gets its scroll moved on to
// the approach (the set-up's refill and first scan then take it from there);
// when the scroll reaches the carrier's event, the event; while the carrier
// climbs, its deck.
[[noreturn]] void approach_watcher() {
    const GameObject* deck_of = nullptr;  // the carrier the deck is placed for
    size_t deck_next = 0;
    for (;;) {
        wait_frame();
        const GameFlowWords& f = game_state.flow;
        GameObject* body = carrier_body();
        if (body == nullptr) deck_of = nullptr;
        if (last_stage_set_up()) {
            planes_move_to(kApproachX);
            continue;
        }
        if (f.stage_number != kLastStage || f.stage_phase != 0 || f.collisions_off != 0) continue;
        // To fold: once stage file 7's event list names the carrier at x
        // 2800, the stage's event walk places it and this call goes.
        if (body == nullptr && plane_a_x() + 4 >= kCarrierEventX) {
            if (EventRoutine event = event_lookup(carrier_id(kFcEventCarrier))) event(nullptr);
            continue;
        }
        // To fold as well, once the stage's spawn list places the deck.
        if (body == nullptr || final_carrier_work(*body).rear_lost != 0) continue;
        if (body != deck_of) {
            deck_of = body;
            deck_next = 0;
        }
        const int32_t y = whole_pixels(game_state.world.plane_a.y);
        for (; deck_next < sizeof kDeck / sizeof kDeck[0] && y <= kDeck[deck_next].plane_y; ++deck_next)
            deck_place(kDeck[deck_next]);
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
