// The air strike of stage index 4: a controller that, on stage switch 2,
// launches five rockets; they climb away to the right and come back diving
// onto points around the ridden vehicle, where they burst as shells do.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/air_strike/ride_objects.h"
#include "games/mira2/objects/air_strike/ride_scripts.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/props/props_scripts.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/bunker_ride_ids.h"

namespace mira2 {

namespace {

constexpr int kLaunchSound = 35, kHitSound = 47;
constexpr int kReentryFrom = 416;
constexpr int kTrailPuffs = 10;
constexpr OffsetPair kTrailOffset = {-39, 9};
constexpr int16_t kBlastBox = 24;

void place_at(GameObject& o, const GameObject& from, OffsetPair at) {
    o.head.x = from.head.x + fixed_pixels(at.x);
    o.head.y = from.head.y + fixed_pixels(at.y);
}

void trail_puff(const GameObject& rocket) {
    GameObject* t = pool_c_alloc();
    if (!t) return;
    obj_init(*t, rocket_trail_kind, kRocketTrailParam);
    place_at(*t, rocket, kTrailOffset);
}

// The rocket comes back at the point of its pattern around the vehicle as
// it stands now; with no vehicle left there is nothing to come down on.
void reenter(GameObject& rocket) {
    const GameObject* vehicle = ridden_vehicle_body();
    if (!vehicle) {
        obj_free(rocket);
        return;
    }
    StrikeRocketWork& w = strike_rocket_work(rocket);
    const OffsetPair& at = strike_reentry_offsets[game_state.ride.strike_pattern & 3][w.launch % 5];
    w.reentry_x = static_cast<int16_t>(whole_pixels(vehicle->head.x) + at.x);
    rocket.head.y = vehicle->head.y + fixed_pixels(at.y);
    rocket.flags = kRocketDiveFlags;
    // A counted bullet from now on: counted in, so that its free takes back
    // only what it added.
    ++game_state.objects.bullet_count_a;
    rocket.handler_active = bunker_ride_id(kSrDive);
    obj_script_exec(rocket, ride_scripts.rocket_dive);
}

}  // namespace

StrikeRocketWork& strike_rocket_work(GameObject& rocket) { return family_work<StrikeRocketWork>(rocket); }

void spawn_air_strike(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, air_strike_kind, kAirStrikeParam);
    scenery_place(*o);
    o->work[kStrikeAttack] = o->work[kStrikeCount] = 0;
    game_state.stage.stage_switch_2 = 0;
}

int air_strike_run(GameObject& o) {
    const StageWords& s = game_state.stage;
    if (s.stage_switch_1 != 0 || o.work[kStrikeAttack] == kStrikeAttacking || s.stage_switch_2 == 0) {
        obj_anim_step(o);
        return 1;
    }
    o.work[kStrikeAttack] = kStrikeAttacking;
    o.work[kStrikeCount] = 0;
    game_state.ride.strike_pattern = static_cast<uint8_t>(game_state.random & 3);
    obj_script_exec(o, ride_scripts.strike_attack);
    return 1;
}

void air_strike_launch(GameObject& o, ScriptPos pos) {
    uint8_t& count = o.work[kStrikeCount];
    const int launch = count % kStrikeLaunches;
    // With pool B full a launch makes no rocket and no sound; the count goes on.
    if (GameObject* r = pool_b_alloc()) {
        obj_init(*r, strike_rocket_kind, kStrikeRocketParam);
        place_at(*r, o, strike_launch_offsets[launch]);
        strike_rocket_work(*r) = StrikeRocketWork{};
        strike_rocket_work(*r).launch = static_cast<uint8_t>(launch);
        sound_request(kLaunchSound);
    }
    if (++count >= kStrikeLaunches) {
        o.work[kStrikeAttack] = 0;
        count = 0;
        game_state.stage.stage_switch_2 = 0;
    }
    obj_script_exec(o, pos + kScriptCommandBytes);
}

int strike_rocket_run(GameObject& o) {
    StrikeRocketWork& w = strike_rocket_work(o);
    if (w.age++ % 2 == 0 && w.trails < kTrailPuffs) {
        ++w.trails;
        trail_puff(o);
    }
    if (whole_pixels(o.head.x) >= kReentryFrom)
        reenter(o);
    else
        obj_anim_step(o);
    return 1;
}

int strike_rocket_dive(GameObject& o) {
    if (whole_pixels(o.head.x) < strike_rocket_work(o).reentry_x) {
        o.touch_w = o.touch_h = o.shot_w = o.shot_h = kBlastBox;
        o.handler_active = o.handler_other = kHandlerAnimStep;
        obj_script_exec(o, troop_prop_scripts.shell_blast);
        return 1;
    }
    obj_anim_step(o);
    return 1;
}

int strike_rocket_hit(GameObject& o) {
    if (o.head.state == kObjDestroyed) {
        o.layer = 3;
        o.touch_w = o.touch_h = 0;
        o.handler_active = o.handler_other = kHandlerAnimStep;
        obj_script_exec(o, bullet_scripts.small_burst);
        return 1;
    }
    sound_request(kHitSound);
    o.head.state = kObjActive;
    return scenery_run_active(o);
}

}  // namespace mira2
