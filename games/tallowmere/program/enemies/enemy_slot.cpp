// The large foot enemies' shared steps (enemy_slot.h).
#include "games/tallowmere/program/enemies/enemy_slot.h"

#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "shell/save/system_data.h"

namespace tallowmere {

namespace {
// Together with kObjectBytes this bounds the list-D range that release_spawner accepts as an
// owner.
constexpr uint16_t kListDSlotCount = 20;
constexpr uint32_t kSpawnerLink = 88, kSpawnerCount = 92;
}  // namespace

// The factor 256 makes a velocity of 256 add 0x10000, one whole step of the long's high word. The
// sign is extended before the cast, so -256 adds 0xFFFF0000 and moves X back by one through the
// wrap.
void EnemySlot::x_add_velocity() const {
    set_l(obj::x, l(obj::x) + static_cast<uint32_t>(static_cast<int32_t>(ws(obj::vx)) * 256));
}

// Clearing +6 matters most: handlers take 0 there as "not yet started" and run their set-up on the
// next pass.
void EnemySlot::restart(uint8_t s) const {
    set_b(obj::sub_state, s);
    set_b(obj::sub_state2, 0);
    set_b(obj::sub_state3, 0);
}

void EnemySlot::enter(uint8_t r, uint8_t s) const {
    set_b(obj::routine, r);
    restart(s);
}

void EnemySlot::draw() const { call(draw_list3_add); }

void EnemySlot::probe() const { kit::probe(o_); }

// Only the low word of D0 is written; its high word stays as the caller left it.
void EnemySlot::set_vitality(uint16_t index) const {
    m68k_set_low_w(M68kRegs.D0, index);
    call(obj_set_vitality);
}

void EnemySlot::set_attack(uint16_t index) const {
    m68k_set_low_w(M68kRegs.D0, index);
    call(obj_set_attack);
}

void EnemySlot::award(uint16_t entry) const { kit::award(o_, entry); }

void EnemySlot::release_spawner(uint16_t owner_type) const {
    const uint32_t owner = l(kSpawnerLink);
    if (owner == 0) return;
    const uint32_t first = a5_address(kListDSlots);
    // The address must be inside list D and exactly on a slot's start; otherwise the fields read
    // below would belong to no object.
    if (owner < first || owner >= first + kListDSlotCount * kObjectBytes || (owner - first) % kObjectBytes != 0) return;
    if (obj_b(owner, obj::active) == 0 || obj_w(owner, obj::type) != owner_type) return;
    owner_count_lower_at(owner, kSpawnerCount);
}

}  // namespace tallowmere
