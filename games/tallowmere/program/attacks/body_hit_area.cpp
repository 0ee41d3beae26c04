// Type 28, the body hit area: an invisible hit area that sits on its player
// for 36 frames, its hit fields refreshed every fourth frame. It does not
// count among the player's attacks.
#include "games/tallowmere/program/attacks/attack_common.h"
#include "games/tallowmere/program/attacks/attack_objects.h"

namespace tallowmere {

namespace {
constexpr uint8_t kLife = 36;
constexpr uint8_t kAreaKind = 10;
constexpr uint16_t kAreaBox = 1740;
constexpr int16_t kAreaPower = 4;
}  // namespace

void body_hit_area_update() {
    const uint32_t a = M68kRegs.A0;
    const uint8_t routine = obj_b(a, obj::routine);
    if (routine == 0) {
        obj_set_b(a, obj::routine, 2);
        obj_set_b(a, atk::kByte100, kLife);
    } else if (routine != 2 && routine != 4) {
        return attack_release(a);
    }
    obj_set_b(a, atk::kByte102, 16);
    const uint8_t left = obj_b(a, atk::kByte100);
    if (left == 0) return attack_release(a);
    obj_set_b(a, atk::kByte100, left - 1u);
    if ((left & 3) != 0) return;
    attack_place_at(a, attack_owner(a));
    obj_set_w(a, atk::kHitBits, 1);
    obj_set_b(a, obj::hit_flags, kAreaKind);
    obj_set_w(a, obj::hitbox, kAreaBox);
    obj_set_w(a, obj::attack, static_cast<uint16_t>(kAreaPower));
}

}  // namespace tallowmere
