// What the large foot enemies share: field access on the object being run,
// the services they call with A0 = the object (A0 set back after each), the
// random draws of the work RAM, the checked reading of a player-record
// pointer kept in an object, the award to the player who struck last and the
// release of the spawner that counts the object.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/random_draw.h"

namespace tallowmere {

// The object being run. Field access, `call`, `anim_set`, `anim_step` and
// `sound` come from `ObjectFields`.
class EnemySlot : public ObjectFields<EnemySlot> {
public:
    explicit EnemySlot(uint32_t o) : o_(o) {}
    uint32_t address() const { return o_; }
    // The height long to 0 (standing on the ground).
    void ground() const { set_l(obj::y, 0); }
    // X += vx x 256.
    void x_add_velocity() const;

    // A sub-state starts again: +5 := s, +6 and +7 := 0.
    void restart(uint8_t s) const;
    // Routine := r with +5 := s, +6 and +7 := 0.
    void enter(uint8_t r, uint8_t s) const;

    void draw() const;
    // `stage_map_probe` at the object's X and depth.
    void probe() const;
    // `obj_set_vitality` / `obj_set_attack` with D0 = the type's index.
    void set_vitality(uint16_t index) const;
    void set_attack(uint16_t index) const;

    // The score award of points entry `entry` for the player named by bits
    // 8-9 of +68, twice the points with the award cheat on.
    void award(uint16_t entry) const;
    // The spawner named by the long at +88 loses one from its word +92 (not
    // below 0), while that slot is still an active list-D object of type
    // `owner_type`: a slot freed and taken by another object since is left
    // alone.
    void release_spawner(uint16_t owner_type) const;

private:
    uint32_t o_;
};

}  // namespace tallowmere
