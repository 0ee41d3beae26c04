// The checks the basic states ask each frame: the held direction, guarding,
// a projectile on its way, the jump input and being in the air.
#include <cstdlib>

#include "games/galvo/engine/states/state_frames.h"

namespace galvo {

using states::current;

namespace {

constexpr int32_t kGuardReach = 224;       // an attacking opponent within this gap
constexpr int32_t kProjectileAhead = 224;  // a projectile's reach ahead of it
constexpr int32_t kProjectileBehind = 112;
constexpr uint8_t kBackTurnedCharacter = 8;
constexpr uint8_t kBackTurnedEvent = 113;
constexpr int32_t kBackTurnedReach = 103;

bool held(uint16_t bits) { return (current().buttons & bits) == bits; }

}  // namespace

void dir_input_update() {
    FighterRecord& f = current();
    if (f.buttons & kButtonRight) {
        f.dir_input() = 1;
    } else if (f.buttons & kButtonLeft) {
        f.dir_input() = 0;
    } else {
        f.dir_input() |= 2;
    }
}

int32_t threat_check() {
    const FighterRecord& f = current();
    const EffectObject* p = f.opponent ? f.opponent->own_projectile.get() : nullptr;
    if (!p) return 0;
    // Distance ahead of the projectile in the way it travels.
    const int32_t d = f.x_px() - p->x_px();
    if (f.rules_edition() == 0) return std::abs(d) <= kProjectileAhead;
    const int32_t ahead = p->facing == 1 ? d : -d;
    return ahead >= 0 ? ahead <= kProjectileAhead : -ahead <= kProjectileBehind;
}

int32_t guard_check() {
    const FighterRecord& f = current();
    const FighterRecord* o = f.opponent.get();
    const bool threatened = threat_check() || (o && o->attacking && f.gap <= kGuardReach);
    if (!threatened) return 0;
    if (f.rules_edition() != 0 && o && o->character == kBackTurnedCharacter &&
        uint8_t(o->frame_flags() & 0xFF) == kBackTurnedEvent) {
        const bool right_of_us = o->facing == 1 && o->x_px() >= f.x_px();
        const bool left_of_us = o->facing == 0 && o->x_px() < f.x_px();
        if (right_of_us || left_of_us) {
            // Its back is turned: only the direction toward it guards, and
            // only from close by.
            if (std::abs(o->x_px() - f.x_px()) > kBackTurnedReach) return 0;
            return right_of_us ? held(kButtonRight) : held(kButtonLeft);
        }
    }
    if (f.facing == 1) return held(kButtonLeft) && !held(kButtonRight);
    return held(kButtonRight);
}

int32_t up_check() {
    const FighterRecord& f = current();
    return (f.buttons & kButtonUp) && f.jump_lock == 0;
}

int32_t player_airborne() {
    FighterRecord& f = current();
    if (f.landed_on_solid) {
        if (f.on_solid) return 0;  // standing on a solid object
        f.landed_on_solid = 0;
    }
    if (f.y_px() > 40) return 1;
    f.set_y_px(40);
    return 0;
}

}  // namespace galvo
