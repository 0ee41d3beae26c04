#include "bench/mira2_final_stage.h"

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/carrier/final_carrier.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/segments/troops_ids.h"
#include "games/mira2/shell/game_interface.h"
#include "games/mira2/shell/option_record.h"
#include "shell/platform/psx/pad.h"

namespace mira2_bench {

namespace {

using namespace mira2;

constexpr int16_t kWatcherSlot = 7;
constexpr uint8_t kLastStage = 6;
constexpr int kPlayers = 3;
// Stage file 7's carrier event, and where each start of the stage puts the
// scroll: where the event walk takes it (its trigger 4 pixels ahead of the
// scroll), so that the carrier comes on the stage's first frame of play; its
// deck comes from the stage's spawn list as it climbs.
constexpr int32_t kCarrierEventX = 2600;
constexpr int32_t kApproachX = kCarrierEventX - 4;

// The stick flags that OR in extra-button words 0-3 (kHelperExtraWords).
constexpr int32_t kFireFlag = 4, kPlusYFlag = 2, kMinusYFlag = 1, kPlusXFlag = 8;
// Players 2 and 3 walk along the stage for the fight's first frames, then
// across it and back, 50 frames each way.
constexpr uint32_t kWalkAlongFrames = 150, kAcrossFrames = 50;

// Slots left free for the stage's own objects.
constexpr int kPoolAKeptFree = 4, kPoolBKeptFree = 2;
// Tries a frame to place an object in pool A (a soldier refused by the map
// leaves its slot free).
constexpr int kPlaceTries = 8;
constexpr int kBulletRange = 255;  // 63 frames of flight

// Where the watcher places the stage's soldiers, decorations and bullets:
// points across the screen, taken in turn.
struct Point {
    int16_t x, y;
};
constexpr Point kPoints[] = {{320, 60},  {280, 200}, {200, 40},  {240, 120}, {340, 160}, {160, 220},
                             {300, 100}, {120, 60},  {360, 220}, {220, 180}, {260, 30},  {180, 140}};
constexpr int kPointCount = sizeof kPoints / sizeof kPoints[0];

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

int free_slots(const GameObject* pool, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += pool[i].head.state == kObjFree ? 1 : 0;
    return n;
}

void spawn_at(const Point& p) {
    game_state.world.spawn_x = p.x;
    game_state.world.spawn_y = p.y;
    game_state.objects.spawn_tag = 0;
}

// Players 2 and 3 through their extra-button words.
void helpers_act(uint32_t fight_frame) {
    for (int p = 1; p < kPlayers; ++p) {
        int32_t flags = (fight_frame & 1) != 0 ? kFireFlag : 0;
        if (fight_frame < kWalkAlongFrames)
            flags |= kPlusXFlag;
        else
            flags |= ((fight_frame / kAcrossFrames + p) & 1) != 0 ? kPlusYFlag : kMinusYFlag;
        psx_pad_set_stick_directions(p, flags);
    }
}

void helpers_stop() {
    for (int p = 1; p < kPlayers; ++p) psx_pad_set_stick_directions(p, 0);
}

void energy_keep() {
    for (PlayerState& p : game_state.players)
        if (p.head.state >= kPlayerNormal) p.health = p.max_health;
}

// The body's hit points back to a hull's whole before the hull could fall.
void carrier_keep(GameObject& body) {
    const uint16_t whole = carrier_hull_hp();
    if (body.hp >= whole / 2) return;
    body.hp = whole;
    boss_gauge_work(body).gauge_last_hp = static_cast<int16_t>(whole);
}

void pools_fill(uint32_t& turn) {
    ObjectArea& a = game_state.objects;
    const SpawnRoutine soldier = spawner_lookup(enemy_spawner(kSpawnSoldierD));
    const SpawnRoutine still = spawner_lookup(troop_id(kTroopSpawnStill1));
    // Soldiers while pool C has room for their shadows, decorations in the
    // rest of pool A.
    for (int t = 0; t < kPlaceTries && free_slots(a.pool_a, kPoolASlots) > kPoolAKeptFree; ++t) {
        spawn_at(kPoints[turn++ % kPointCount]);
        const SpawnRoutine spawn = free_slots(pool_c(a), kPoolCSlots) > 0 ? soldier : still;
        if (spawn != nullptr) spawn(nullptr);
    }
    static GameObject shooter;
    while (free_slots(pool_b(a), kPoolBSlots) > kPoolBKeptFree) {
        const Point& p = kPoints[turn++ % kPointCount];
        spawn_at(p);
        shooter.head.x = fixed_px(p.x);
        shooter.head.y = fixed_px(p.y);
        const PlayerState& target = game_state.players[turn % kPlayers];
        enemy_bullet_fire(direction_to(&shooter.head, &target.head) & 0x1f, kBulletRange, shooter);
    }
}

// Slot 7, every frame: a start of the last stage gets its scroll moved on to
// the approach (the set-up's refill and first scan then take it from there);
// while the carrier fights, the load is kept full.
[[noreturn]] void stage_watcher() {
    uint32_t fight_frame = 0, turn = 0;
    for (;;) {
        wait_frame();
        if (last_stage_set_up()) planes_move_to(kApproachX);
        GameObject* body = carrier_body();
        if (body == nullptr || game_state.flow.collisions_off != 0 || game_state.flow.play_state == 0) {
            fight_frame = 0;
            helpers_stop();
            continue;
        }
        helpers_act(fight_frame++);
        energy_keep();
        carrier_keep(*body);
        pools_fill(turn);
    }
}

}  // namespace

void final_stage_root_task() {
    game_boot_step();
    task_create(kWatcherSlot, stage_watcher);

    // As after a START on the title and the menu's new game, with the stage
    // select switch on and the last stage reached before; players 2 and 3
    // join at the start (their START marks).
    module_area().record.tail = 1;
    if (save_image != nullptr) save_image->highest_stage = kLastStage;
    for (int p = 0; p < kPlayers; ++p) start_marks[p] = 1;
    for (int p = 1; p < kPlayers; ++p)
        for (int k = 0; k < 4; ++k) extra_button_table[p][k] = kHelperExtraWords[k];
    game_start();
    task_exit();
}

}  // namespace mira2_bench
