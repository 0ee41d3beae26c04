// The rocket launcher pit: a hatch fixed on the map that opens when a player
// walks past and then fires salvos of three rockets straight up while a
// player stays near. Its closed hatch cannot be worn down; the stage's first
// switch makes it blow itself up once it is far enough into the screen.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamLauncherPit = 310;
constexpr int16_t kParamPitRocket = 311;
constexpr uint16_t kLauncherHp = 100;
constexpr uint8_t kLauncherArmed = 136;
constexpr uint8_t kLauncherSalvo = 65;
constexpr uint8_t kLauncherCooldown = 80;
constexpr int kLauncherReach = 64;  // a player nearer than this on x opens and fires it
constexpr int kSoundRocket = 42;
constexpr int kSoundArmourHit = 47;

// The pit's work, in order; `opening` (ours) marks the opening script as
// started, so that a player standing near does not start it again each frame.
struct [[gnu::may_alias]] LauncherWork {
    uint8_t armed;
    uint8_t salvo;
    uint8_t cooldown;
    uint8_t rocket_count;
    uint8_t opening;
};

extern const ObjectDescriptor launcher_pit_kind, pit_rocket_kind;
LauncherWork& launcher_work(GameObject& o);

// The rockets' start offsets by rocket_count.
struct PixelOffset {
    int16_t dx, dy;
};
extern const PixelOffset launcher_rocket_offsets[3];

void launcher_spawn(const uint8_t* record);
// 1 when no player in state 64 or more is within 64 pixels of it on x.
int players_away(const GameObject& o);

void launcher_step(GameObject& o);
void launcher_watch(GameObject& o);
void launcher_hit(GameObject& o);
void rocket_hit(GameObject& o);

void launcher_open_call(GameObject& o, ScriptPos pos);
void launcher_fire_call(GameObject& o, ScriptPos pos);
void launcher_salvo_end_call(GameObject& o, ScriptPos pos);

}  // namespace mira2
