// The links between the slots of a many-slot enemy, kept in each slot's work
// bytes: the owner (the part the others follow; the owner names itself) and
// the gun (the turret or weapon of the group).
#pragma once
#include <cstring>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int kLinkOwnerByte = 0, kLinkGunByte = 4;

inline GameObject* part_link(const GameObject& o, int at) {
    uint32_t raw;
    std::memcpy(&raw, o.work + at, 4);
    return console::Ref32<GameObject>::from_raw(raw).get();
}
inline void part_link_set(GameObject& o, int at, GameObject* p) {
    const uint32_t raw = console::Ref32<GameObject>(p).raw();
    std::memcpy(o.work + at, &raw, 4);
}
inline GameObject* part_owner(const GameObject& o) { return part_link(o, kLinkOwnerByte); }
inline void part_owner_set(GameObject& o, GameObject* p) { part_link_set(o, kLinkOwnerByte, p); }
inline GameObject* part_gun(const GameObject& o) { return part_link(o, kLinkGunByte); }
inline void part_gun_set(GameObject& o, GameObject* p) { part_link_set(o, kLinkGunByte, p); }

// The spawn record that made `o` is done: it never spawns again.
void spawn_record_finish(const GameObject& o);

}  // namespace mira2
