// The raider vehicle: five consecutive pool-A objects that the interlude
// scenes and the hatch boss place. A shootable body drives by its script
// with a crewman on it, a harmful front part that slides forward from behind
// it, and two rear parts for show. Destroying the body blows it up and
// throws the crewman off as a dead soldier; the body's script can shed the
// rear parts and make the vehicle harmless.
#pragma once
#include <array>
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamRaiderBody = 700;  // then 701 crewman, 702 front part, 703 and 704 rear parts
constexpr int16_t kParamRaiderCrew = 701;
constexpr int16_t kParamRaiderFront = 702;
constexpr int16_t kParamRaiderRear1 = 703;
constexpr int16_t kParamRaiderRear2 = 704;
constexpr int kRaiderParts = 5;

// Every part keeps `body` (the body points to itself); the front part its
// `slide_step`.
struct [[gnu::may_alias]] RaiderWork {
    console::Ref32<GameObject> body;
    uint8_t slide_step;
};

RaiderWork& raider_work(GameObject& o);

extern const ObjectDescriptor raider_body_kind, raider_crew_kind, raider_front_kind, raider_rear_kinds[2];
// The front part's x offsets from the body, ended by -1: -48 eight times,
// then -47 .. -20; entry slide_step / 2 is used.
extern const std::array<int8_t, 37> raider_slide_offsets;

// The first pool-A slot i (0-35) with slots i to i + 4 free, or null.
GameObject* five_free_slots_b();

// The spawn routine: the five parts at the spawn point, or nothing.
void raider_spawn(const uint8_t* record = nullptr);

// Handlers.
void raider_edge_check(GameObject& body);
void raider_hit(GameObject& body);
void raider_crew_follow(GameObject& crew);
void raider_front_follow(GameObject& front);
void raider_rear_follow_1(GameObject& rear);
void raider_rear_follow_2(GameObject& rear);

// Script call of the body: harmless from now on, the rear parts freed.
void raider_disarm(GameObject& body, ScriptPos pos);

}  // namespace mira2
