/*
 * Decides for a turret whether to turn or to shoot; one call does not do both. The state between
 * calls is in the caller's TurretAimWork, and the numbers come from the rule. A target is picked
 * when a burst starts and kept until the next one, while the aim toward it is renewed on each
 * call.
 */
#include "games/mira2/objects/emplacements/turret_aim.h"

#include <cstdlib>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bullets/bullets.h"

namespace mira2 {

namespace {

// With direction 8, aim 7 gives 255: lined up for kCircular, but kByteDifference first turns the
// turret to 6, where the difference is 1.
bool lined_up(uint8_t aim, uint8_t direction, AlignRule rule) {
    const uint8_t diff = static_cast<uint8_t>(aim - direction);
    if (rule == AlignRule::kByteDifference) return diff <= 1;
    const int circular = diff & 31;
    return circular <= 1 || circular >= 31;
}

// A reload of 6 starts the burst on the seventh call with kTestFirst and on the sixth with
// kCountFirst.
bool burst_due(TurretAimWork& w, const TurretAimRule& rule) {
    if (rule.reload_order == ReloadOrder::kTestFirst) {
        if (w.reload == 0) return true;
        --w.reload;
        return false;
    }
    if (w.reload != 0) --w.reload;
    return w.reload == 0;
}

bool in_fire_band(const GameObject& o, const TurretAimRule& rule) {
    return std::abs(whole_pixels(o.head.x) - 192) < rule.band_x && std::abs(whole_pixels(o.head.y) - 128) < rule.band_y;
}

// Fires one shot; true when it counts against the burst.
bool fire(GameObject& o, TurretAimWork& w, const TurretAimRule& rule) {
    const OffsetPair& m = offset_by_direction(rule.muzzle, o.direction);
    game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(o.head.x) + m.x);
    game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(o.head.y) + m.y);
    if (rule.shot == ShotKind::kRifleBullet) {
        rifle_bullet_fire(w.aim);
        return true;
    }
    // enemy_bullet_fire marks the shooter's fired byte of its work area; a
    // turret keeping its aim fields elsewhere gets that byte back as it was.
    uint8_t& mark = shooter_fired(o);
    const uint8_t kept = mark;
    // Cleared first, so that a non-zero mark after the call means a bullet was made.
    mark = 0;
    w.fired = 0;
    enemy_bullet_fire(w.aim, rule.range, o);
    const bool made = mark != 0;
    if (&mark != &w.fired) {
        mark = kept;
        if (made) w.fired = kShooterFiredMark;
    }
    return made;
}

}  // namespace

TurretAimWork& turret_aim_area(GameObject& o) { return *reinterpret_cast<TurretAimWork*>(o.area); }
TurretAimWork& turret_aim_bytes(GameObject& o) { return *reinterpret_cast<TurretAimWork*>(o.work + 4); }

const OffsetPair& offset_by_direction(const OffsetPair* table, uint8_t direction) {
    return table[(direction & 31) / 2];
}

void turret_aim(GameObject& o, TurretAimWork& w, const TurretAimRule& rule) {
    if (w.shots_left == 0 && burst_due(w, rule)) {
        w.reload = rule.reload_after;
        w.shots_left = rule.shots;
        w.target = pick_target_player();
    }
    w.aim = static_cast<uint8_t>(direction_to(&o.head, w.target.get()));
    if (!lined_up(w.aim, o.direction, rule.align)) {
        const uint8_t diff = static_cast<uint8_t>(w.aim - o.direction);
        // Turns the shorter way: from 8, aim 20 (difference 12) goes up and aim 28 (difference 20)
        // goes down. The mask wraps 30 + 2 to 0 and keeps the direction even.
        o.direction = static_cast<uint8_t>((diff & 0x10 ? o.direction - 2 : o.direction + 2) & 0x1E);
        return;
    }
    // A bullet that could not be made leaves the count alone, so the shot is tried again on a
    // later call.
    if (w.shots_left > 0 && in_fire_band(o, rule) && fire(o, w, rule)) --w.shots_left;
}

}  // namespace mira2
