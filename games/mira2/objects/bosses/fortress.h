// The fortress of stage index 3: a picture in the second plane that the main
// object moves by writing plane B's scroll position every frame, and four
// sprite parts riding on it (two shell guns, the beam turret, the beam's
// base). A stage event starts it; three phases of hit points by players,
// the stage bosses' gauge, a damaged picture stamped into plane B at each
// phase's fall; the beam is a chain of up to 16 segments that bends after
// the turret; at the end the boss-destroyed task.
#pragma once
#include <array>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The five consecutive slots: the main object, then its parts.
constexpr int kFortressMain = 0, kFortressGun1 = 1, kFortressGun2 = 2, kFortressTurret = 3, kFortressBase = 4;
constexpr int kFortressSlots = 5;
constexpr int kFortressSlotLimit = 36;  // the five lie among the first 36 of pool A

constexpr int16_t kParamFortressMain = 510;  // the parts 511-514 in slot order
constexpr int16_t kParamFortressShell = 515;
constexpr int16_t kParamBeamSegment = 500;

constexpr int16_t kFortressStartX = 288, kFortressStartY = 384;
constexpr int16_t kFortressMapX = 2976, kFortressMapY = 632;  // the picture's place in plane B's map
constexpr uint16_t kFortressIdleHp = 9999;
constexpr int kBeamSegments = 16;

// The main object's work area; the gauge fields follow at byte 32.
struct [[gnu::may_alias]] FortressWork {
    uint8_t pattern;      // 0-63, into fortress_pattern_sequence
    uint8_t flash;        // frames to the flash; 0 none
    uint8_t cycle_count;  // palette cycle: frames to the next step
    uint8_t cycle_step;   // 0-3
    uint8_t dead;
    uint8_t steer_count;  // frames to the next steering step (period 10)
    uint8_t steer_mode;   // FortressSteer
    uint8_t x_count;      // frames to the next x list value (period 15)
    uint8_t x_cursor;     // the next entry of fortress_x_list
    uint8_t phase_cursor; // the next entry of the phase list
    uint8_t phase_row;    // players 1-3 as 0-2
    uint8_t fall_step;    // a fallen phase's explosion sets done (0-2)
    uint8_t flash_back;   // non-zero: the stage's colours go back this frame
};
static_assert(sizeof(FortressWork) <= kGaugeWorkOffset);

enum FortressSteer : uint8_t { kSteerNone, kSteerBrake, kSteerClimb, kSteerSink };

// A part's work: the main object, the part's frame index and the frame index
// whose picture it shows; the turret's and the guns' timers and targets.
struct [[gnu::may_alias]] FortressPartWork {
    console::Ref32<GameObject> main;
    uint8_t frame_index;
    uint8_t shown;         // 255: none yet
    uint8_t countdown;     // guns: frames to the next step; turret: the gun timer or the beam's
    uint8_t steps;         // guns: steps of the cycle left
    console::Ref32<const ObjectHead> target;
    uint8_t aim_count;     // turret: frames to the next aim step
    uint8_t beam_timer;    // turret: frames of the beam left
};

// The beam's base and segments: the chain's links, the number in the chain,
// the remaining length, the 5-frame countdown, and the bend direction 0-8.
struct [[gnu::may_alias]] BeamWork {
    console::Ref32<GameObject> main;  // the base's (its part header)
    uint8_t frame_index;
    uint8_t shown;
    uint8_t countdown;
    uint8_t length;
    console::Ref32<GameObject> parent;
    console::Ref32<GameObject> child;
    uint8_t number;
    uint8_t born;  // the frame counter when it was made: its count starts the next frame
};

// A shell's work: the run-up frames left, its arc, its shadow.
struct [[gnu::may_alias]] FortressShellWork {
    uint16_t run_up;
    uint16_t unused;
    ScriptPos arc;
    console::Ref32<GameObject> shadow;
};

FortressWork& fortress_work(GameObject& main);
FortressPartWork& fortress_part_work(GameObject& part);
BeamWork& beam_work(GameObject& o);
FortressShellWork& fortress_shell_work(GameObject& shell);
// Part `k` (0-4) of the boss whose main object is `main`.
GameObject& fortress_part(GameObject& main, int k);

// A position-table entry: the picture's script and the offset from the main.
struct FortressPose {
    ScriptPos script;
    int16_t dx, dy;
};

// Tables.
constexpr int kFortressPhases = 3;
extern const int16_t fortress_phase_hp[3][kFortressPhases + 1];
extern const uint16_t fortress_gauge_limits[3][kGaugeLimitEntries];
extern const int16_t fortress_x_list[17];
extern const std::array<uint8_t, 64> fortress_pattern_sequence;
// Range bytes by (|dy| / 32, (gun x - target x) / 32): 255 none, below 200
// four times the arc class, from 200 a class 3 arc after (range AND 7) x 32
// frames of run-up.
extern const std::array<std::array<uint8_t, 8>, 8> fortress_range_table;
extern const uint8_t fortress_aim_table[32];
extern const ObjectDescriptor fortress_main_kind, fortress_part_kinds[4], fortress_shell_kind, beam_segment_kind;

// The stage event: 1 once the boss stands, 0 (tried again) while pool A has
// no five consecutive free slots among its first 36.
int boss3_start(const uint8_t* record);
GameObject* boss3_find_slots();

// The main object's handlers and steps.
void boss3_run(GameObject& main);
void boss3_move(GameObject& main);
void boss3_phase1_hit(GameObject& main);
void boss3_phase2_hit(GameObject& main);
void boss3_final_hit(GameObject& main);
void boss3_palette_cycle(GameObject& main);
void boss3_flash_start(GameObject& main);

// Script calls.
void boss3_phase1_start(GameObject& main, ScriptPos pos);
void boss3_next_pattern(GameObject& main, ScriptPos pos);
void boss3_steer_off(GameObject& main, ScriptPos pos);
void boss3_brake(GameObject& main, ScriptPos pos);
void boss3_climb(GameObject& main, ScriptPos pos);
void boss3_sink(GameObject& main, ScriptPos pos);
void boss3_steer_to_target(GameObject& main, ScriptPos pos);
void boss3_shell_land(GameObject& shell, ScriptPos pos);
void beam_segment_show(GameObject& segment, ScriptPos pos);

// The guns (fortress_guns.cpp).
void boss3_gun_timer(GameObject& turret);
void boss3_gun_fire_start(GameObject& gun);
void boss3_gun_cycle(GameObject& gun);
// A shell from the gun at its target; null when none is fired.
GameObject* boss3_gun_fire(GameObject& gun);
void boss3_shell_run_up(GameObject& shell);

// The beam (fortress_beam.cpp).
void boss3_beam_start(GameObject& turret);
void boss3_beam_wait(GameObject& turret);
void boss3_beam_fire(GameObject& turret);
void boss3_beam_cool(GameObject& turret);
void boss3_beam_restart(GameObject& turret);
void boss3_aim(GameObject& turret);
void boss3_beam_base_run(GameObject& base);
GameObject* beam_segment_spawn(GameObject& parent);
void beam_segment_place(GameObject& segment);
void beam_segment_run(GameObject& segment);
void beam_segment_follow(GameObject& segment);
void beam_segment_hit(GameObject& segment);

}  // namespace mira2
