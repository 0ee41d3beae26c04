#include "games/mira2/objects/tanks/tank_parts.h"

#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/launchers/family_helpers.h"

namespace mira2 {

namespace {
constexpr int kSoundArmourHit = 47;
constexpr int kVolleyRange = 76;
}  // namespace

// A hit on a second box (the path tank's, the heavy tank's rear hull) that
// does not destroy it wears the hull down: the box's hit points go to the
// hull, which the box copies back each frame, so no damage is lost.
void shared_box_hit(GameObject& box, GameObject* hull) {
    if (hull && hull != &box && box.hp < hull->hp) hull->hp = box.hp;
    sound_request(kSoundArmourHit);
    box.head.state = kObjActive;
    obj_anim_step(box);
}

void turret_volley_step(GameObject& gun, int aim, uint8_t& shots_left, const BoxPair* muzzles) {
    const int b = gun.direction;
    if (aim - b > 1 || b - aim > 1) {
        gun.direction = static_cast<uint8_t>((b + (((aim - b) & 16) ? -2 : 2)) & 0x1e);
        return;
    }
    if (shots_left == 0 || abs_diff16(whole_pixels(gun.head.x), 192) >= 176 ||
        abs_diff16(whole_pixels(gun.head.y), 128) >= 112)
        return;
    const BoxPair& m = muzzles[(b & 0x1e) / 2];
    spawn_point_at(gun.head, m.x, m.y);
    shooter_fired(gun) = 0;
    enemy_bullet_fire(aim, kVolleyRange, gun);
    if (shooter_fired(gun) != 0) --shots_left;
}

}  // namespace mira2
