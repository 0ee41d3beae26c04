// The creeping barrier: a tall barrier in four consecutive pool-A slots that
// creeps toward the left of the map and hurts any player it touches. The
// body alone can be shot; its three drawn parts (an upper and a lower
// segment, a runner sliding up and down) follow it.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kBarrierParam = 730;
constexpr int16_t kBarrierPartParam[3] = {731, 732, 733};
constexpr int kBarrierPartDx = -71;
constexpr int16_t kBarrierPartDy[3] = {-56, 56, 0};

// A part's work area: the body, its offsets (part_dy 0: the part keeps its
// own y).
struct BarrierPartWork {
    console::Ref32<GameObject> owner;
    int16_t part_dx;
    int16_t part_dy;
};
BarrierPartWork& barrier_part_work(GameObject& part);

extern const ObjectDescriptor barrier_body_kind;
extern const ObjectDescriptor barrier_part_kinds[3];

void barrier_spawn(const uint8_t* record = nullptr);
int barrier_part_step(GameObject& part);
int barrier_step(GameObject& body);
int barrier_hit(GameObject& body);
void barrier_parts_off(GameObject& body, ScriptPos pos);

}  // namespace mira2
