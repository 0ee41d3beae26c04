// The boss of stage index 0: a sprite body with two gun arms, placed by the
// spawn list once plane A has scrolled to the bottom of the stage; a stepping
// entrance, then rushes about the right of the screen toward the players
// with the arms firing bursts; one pool of hit points shown by the stage
// bosses' gauge; at its death the boss-destroyed task.
#pragma once
#include <array>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The four consecutive slots.
constexpr int kBoss0Body = 0, kBoss0RightArm = 1, kBoss0LeftArm = 2, kBoss0Decoration = 3;
constexpr int kBoss0Slots = 4;

constexpr int16_t kParamBoss0Body = 190;  // the arms 191, 192, the decoration 193
constexpr int16_t kParamBoss0Shot = 180;

constexpr int16_t kBoss0ScrollBottom = 496;  // plane A's y from which the boss is placed
constexpr uint16_t kBoss0BaseHp = 400;
constexpr uint16_t kBoss0Hp = 320, kBoss0HpPerPlayer = 50;
constexpr uint8_t kBoss0RushFrames = 80;
constexpr int kBoss0GaugeSteps = 4;

// The body's work area.
struct [[gnu::may_alias]] Boss0Work {
    uint8_t vulnerable;    // 0 during the entrance, 0x88 after
    uint8_t rush;          // frames of the rush left
    uint8_t choice;        // frames to the next choice
    uint8_t burst_length;  // 5
    uint8_t burst_period;  // 8
    uint8_t fire;          // 0x88: the arms fire this rush
    int16_t base_hp;       // 400
    uint8_t gauge_step;    // the gauge steps passed (0-4): the picture shown
};

// An arm's work area.
struct [[gnu::may_alias]] Boss0ArmWork {
    console::Ref32<GameObject> body;
    uint8_t side;  // 'R' or 'L'
    uint8_t firing;
    uint8_t shots_left;
    uint8_t shot_countdown;
};

Boss0Work& boss0_work(GameObject& body);
Boss0ArmWork& boss0_arm_work(GameObject& arm);

// A gauge step: once the hit points fall to the threshold, the picture.
struct Boss0GaugeStep {
    uint16_t threshold;  // 0 ends the list
    uint8_t picture;
};
extern const Boss0GaugeStep boss0_gauge_steps[kBoss0GaugeSteps + 1];

struct VelocityPair {
    int16_t x, y;
};
// By even direction / 2.
extern const std::array<VelocityPair, 16> boss0_rush_velocity, boss0_rush_braking;
extern const ObjectDescriptor boss0_kinds[kBoss0Slots], boss0_shot_kind;

// The spawner.
void boss0_spawn(const uint8_t* record);

// Handlers.
void boss0_hit(GameObject& body);
void boss0_run(GameObject& body);
void boss0_part_flash(GameObject& part);
void boss0_arm_run(GameObject& arm);

// Script calls.
void boss0_arms_out(GameObject& body, ScriptPos pos);
void boss0_armed(GameObject& body, ScriptPos pos);
void boss0_start(GameObject& body, ScriptPos pos);
void boss0_shot_impact(GameObject& shot, ScriptPos pos);

// A shot of the arm; null when pool B is full.
GameObject* boss0_arm_shot(GameObject& arm, GameObject& body);

}  // namespace mira2
