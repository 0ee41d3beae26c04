// The heavy tank boss of the second plane: eleven consecutive pool-A slots,
// a hull anchor that moves plane B with itself (the hull is plane B's
// picture) and ten parts riding on it: a front gun, two flame turrets, two
// sliding plates, two missile hatches, a rear gun and two tracks. The hull
// drives in from the right and then repeats movement patterns along x; three
// phases of hit points by players, the stage bosses' gauge, damage pictures
// stamped into plane B, and at the end the boss-destroyed task.
#pragma once
#include <array>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int kBoss1Slots = 11;
constexpr int kBoss1SlotLimit = 30;  // the slots lie among pool A's first 30
enum Boss1Slot : int {
    kBoss1Main, kBoss1FrontGun, kBoss1TurretA, kBoss1TurretB, kBoss1PlateA, kBoss1PlateB,
    kBoss1HatchA, kBoss1HatchB, kBoss1RearGun, kBoss1TrackA, kBoss1TrackB,
};
constexpr int16_t kParamBoss1Main = 480;  // the parts 481-490 in slot order
constexpr int16_t kParamBoss1HatchFlash = 491;

constexpr int16_t kBoss1StartX = 480, kBoss1StartY = 128;
constexpr int16_t kBoss1PlaneOriginX = 2688;  // plane B's x the start measures from
constexpr int16_t kBoss1PlaneX = 3168, kBoss1PlaneY = -80;
constexpr uint16_t kBoss1EntranceHp = 10000;

// Signal bytes of the main object.
constexpr uint8_t kBoss1Hold = 'S', kBoss1Launch = 'B', kBoss1Front = 'F', kBoss1Rear = 'B';

constexpr int kBoss1Patterns = 6;  // 0 the entrance, then 1, 3, 5 (2 and 4 unused)
constexpr int kBoss1PlateSteps = 15;

// The main object's work; the gauge fields follow at byte 32.
struct [[gnu::may_alias]] Boss1MainWork {
    uint8_t guns_hold, hatch_launch, front_destroyed, side_hold, rear_destroyed;
    uint8_t pattern_index;  // 0-15 into the pattern sequence
    uint8_t phase;          // 0 the entrance, 1-3 the phases, 4 dead
    uint8_t players_row;    // players in game 1-3 as 0-2
};
static_assert(sizeof(Boss1MainWork) <= kGaugeWorkOffset);

// A part's work.
struct [[gnu::may_alias]] Boss1PartWork {
    console::Ref32<GameObject> main;
    int16_t dx, dy;  // the offset from the main object
    console::Ref32<const ObjectHead> target;
    uint8_t cooldown;
    uint8_t pause;      // the turrets' steps left before they look again
    uint8_t armed;      // the hatches: open; the turrets: open
    uint8_t step;       // the plates' slide step
    uint8_t track_loop; // the tracks' loop: 'F', 'B' or 'S'
    uint8_t wreck;      // the front gun: a wreck, then 2 once the heavy smoke runs
};

Boss1MainWork& boss1_main_work(GameObject& main);
Boss1PartWork& boss1_part_work(GameObject& part);

// Tables.
extern const int16_t boss1_phase_hp[3][3];
extern const uint16_t boss1_gauge_limits[3][kGaugeLimitEntries];
extern const uint8_t boss1_pattern_sequence[32];
extern const ObjectDescriptor boss1_kinds[kBoss1Slots];
extern const ObjectDescriptor boss1_hatch_flash_kind;
extern const OffsetPair boss1_part_offsets[kBoss1Slots];
extern const std::array<std::array<OffsetPair, kBoss1PlateSteps>, 2> boss1_plate_paths;
extern const MapStampBlock boss1_damage_blocks[2];
extern const uint16_t boss1_flash_table[48];

// The stage event: 0 while eleven slots are not free (tried again), else 1.
int boss1_start(const uint8_t* record);
GameObject* boss1_find_slots();

// The main object.
void boss1_run(GameObject& main);
void boss1_hit(GameObject& main);
void boss1_colours_back();
void boss1_flash_colours();
void boss1_place_plane(GameObject& main);
void boss1_phase1_start(GameObject& main, ScriptPos pos);
void boss1_next_pattern(GameObject& main, ScriptPos pos);
void boss1_signal_call(int which, GameObject& main, ScriptPos pos);  // kSbBoss1GunsHoldOn .. SideHoldOff

// The parts.
GameObject* boss1_main_of(GameObject& part);
void boss1_follow(GameObject& part);
void boss1_part_follow(GameObject& part);
void boss1_front_gun_run(GameObject& gun);
void boss1_front_gun_aim(GameObject& gun, ScriptPos pos);
void boss1_front_gun_smoke(GameObject& gun, ScriptPos pos);
void boss1_wreck_smoke(GameObject& gun, ScriptPos pos);
void boss1_turret_follow_a(GameObject& turret);
void boss1_turret_follow_b(GameObject& turret);
// A turret's frame: nothing until the front falls; then it opens (true: its
// aiming script took the frame's step).
bool boss1_turret_a_check(GameObject& turret);
bool boss1_turret_b_check(GameObject& turret);
void boss1_turret_a_aim(GameObject& turret, ScriptPos pos);
void boss1_turret_b_aim(GameObject& turret, ScriptPos pos);
void boss1_flame_short(GameObject& turret, ScriptPos pos);
void boss1_flame_long(GameObject& turret, ScriptPos pos);
void boss1_turret_cooldown(GameObject& turret, ScriptPos pos);
void boss1_plate_run(GameObject& plate);
// Once the front falls the plate starts its slide (true: the slide took the
// frame's step).
bool boss1_plate_check(GameObject& plate);
bool boss1_plate_check_b(GameObject& plate);
void boss1_plate_slide(GameObject& plate, ScriptPos pos);
void boss1_plate_slide_b(GameObject& plate, ScriptPos pos);
void boss1_hatch_open(GameObject& hatch, ScriptPos pos);
void boss1_hatch_follow_a(GameObject& hatch);
void boss1_hatch_follow_b(GameObject& hatch);
// A launch: the hatch flash and a homing missile; the lower hatch's clears
// the signal.
void boss1_hatch_launch_a(GameObject& hatch);
void boss1_hatch_launch_b(GameObject& hatch);
void boss1_rear_gun_run(GameObject& gun);
void boss1_rear_gun_aim(GameObject& gun, ScriptPos pos);
const ObjectHead* boss1_rightmost_player();
void boss1_track_start(GameObject& track);
void boss1_track_run(GameObject& track);
void boss1_track_start_b(GameObject& track);
void boss1_track_run_b(GameObject& track);

}  // namespace mira2
