/*
 * Runs a launcher that waits closed in its pit, opens when a player comes near and then fires
 * salvos of rockets. Control passes between handlers and scripts: launcher_step starts the opening
 * script, launcher_open_call hands over to launcher_watch, and that starts a salvo script whose
 * calls fire the rockets and end the salvo. The flags and counters in LauncherWork tell the two
 * sides how far the other has got. Both handlers check for self-destruction before anything else.
 */
#include "games/mira2/objects/launchers/launcher_pit.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/launchers/launcher_scripts.h"

namespace mira2 {

namespace {

constexpr ObjectDescriptor pit_kind() {
    return ObjectKind(3, kObjFollowsMap | kObjNoContact, missiles_tanks_id(kMtLauncherStep),
                      missiles_tanks_id(kMtLauncherHit), launcher_scripts.pit_closed).score(12).hp(kLauncherHp)
        .boxes(24, 16).class_b(1);
}

constexpr ObjectDescriptor rocket_kind() {
    return ObjectKind(1, kObjUncountedBullet, kHandlerAnimStep, missiles_tanks_id(kMtRocketHit),
                      launcher_scripts.rocket).attack(10).score(1).hp(1).boxes(8, 8).class_b(2);
}

// The stage's first switch blows up a pit that has come 64 pixels into the
// screen: true when it did.
bool self_destruct(GameObject& o) {
    if (game_state.stage.stage_switch_1 == 0 || whole_pixels(o.head.x) < 64) return false;
    // The state must be set before launcher_hit, which chooses the explosion by it. The caller has
    // to return on true, or it would go on working an object that is already exploding.
    o.head.state = kObjDestroyed;
    o.hp = 0;
    launcher_hit(o);
    return true;
}

}  // namespace

const ObjectDescriptor launcher_pit_kind = pit_kind();
const ObjectDescriptor pit_rocket_kind = rocket_kind();
const PixelOffset launcher_rocket_offsets[3] = {{8, -14}, {3, -14}, {-4, -14}};

LauncherWork& launcher_work(GameObject& o) { return family_work<LauncherWork>(o); }

void launcher_spawn(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, launcher_pit_kind, kParamLauncherPit);
    place_at_spawn_point(*o);
    // The zeroed work means closed, unarmed and with no cooldown, so the first salvo can start as
    // soon as the watch finds a player near.
    launcher_work(*o) = LauncherWork{};
}

int players_away(const GameObject& o) {
    for (const PlayerState& p : game_state.players) {
        // Players in a state below kObjHit are passed over. One player within reach is enough for
        // 0, and only the horizontal distance counts, so height makes no difference.
        if (p.head.state < kObjHit) continue;
        if (abs_diff16(whole_pixels(p.head.x), whole_pixels(o.head.x)) < kLauncherReach) return 0;
    }
    return 1;
}

void launcher_step(GameObject& o) {
    if (self_destruct(o)) return;
    LauncherWork& w = launcher_work(o);
    // Once the opening has begun it runs to its end, even if the players move away again.
    if (players_away(o) || w.opening != 0) {
        obj_anim_step(o);
        return;
    }
    // The opening script starts once, on the first frame a player is near:
    // run again each frame, it would never get past its first picture.
    w.opening = 1;
    obj_script_exec(o, launcher_scripts.pit_opening);
}

void launcher_open_call(GameObject& o, ScriptPos pos) {
    // From here on damage is kept, see launcher_hit.
    launcher_work(o).armed = kLauncherArmed;
    o.handler_active = missiles_tanks_id(kMtLauncherWatch);
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void launcher_watch(GameObject& o) {
    if (self_destruct(o)) return;
    LauncherWork& w = launcher_work(o);
    // The order matters: the cooldown is counted only between salvos, and the distance is looked
    // at only when it has run out. A cooldown at 0 stays there while nobody is near, so the next
    // player to come within reach is fired at without delay.
    if (w.salvo == 0 && countdown(w.cooldown) && !players_away(o)) {
        w.salvo = kLauncherSalvo;
        w.cooldown = kLauncherCooldown;
        w.rocket_count = 0;
        obj_script_exec(o, launcher_scripts.pit_salvo);
        return;
    }
    obj_anim_step(o);
}

void launcher_fire_call(GameObject& o, ScriptPos pos) {
    LauncherWork& w = launcher_work(o);
    if (GameObject* r = obj_alloc()) {
        // A fourth or later rocket in a salvo would use the last offset again.
        const PixelOffset& at = launcher_rocket_offsets[w.rocket_count < 3 ? w.rocket_count : 2];
        game_state.objects.spawn_tag = 0;
        obj_init(*r, pit_rocket_kind, kParamPitRocket);
        place_at_offset(*r, o.head, at.dx, at.dy);
        sound_request(kSoundRocket);
    }
    // The rocket is counted even if no slot was free, so the next one still leaves from its own
    // place.
    ++w.rocket_count;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void launcher_salvo_end_call(GameObject& o, ScriptPos pos) {
    LauncherWork& w = launcher_work(o);
    // The cooldown was loaded when the salvo began, but it starts to run only now that this flag
    // is clear.
    w.salvo = 0;
    w.rocket_count = 0;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void launcher_hit(GameObject& o) {
    if (o.head.state == kObjDestroyed) {
        o.handler_active = o.handler_other = kHandlerAnimStep;
        obj_script_exec(o, bullet_scripts.explosion);
        return;
    }
    // Until the pit has opened, each hit that does not destroy it is undone by restoring the full
    // hit points, so damage cannot add up.
    if (launcher_work(o).armed == 0) o.hp = kLauncherHp;
    sound_request(kSoundArmourHit);
    o.head.state = kObjActive;
    // The current step still runs on a hit frame. It may come back here through self_destruct, but
    // then with the destroyed state, which ends in the explosion above.
    if (const HandlerEntry* h = handler_lookup(o.handler_active)) h->run(o);
}

void rocket_hit(GameObject& o) {
    if (o.head.state == kObjDestroyed) {
        o.flags &= static_cast<uint8_t>(~kObjFollowsMap);
        // A destroyed rocket no longer hurts by touch, unlike the homing missile, whose burst
        // keeps a touch box.
        o.touch_w = o.touch_h = 0;
        o.handler_active = o.handler_other = kHandlerAnimStep;
        obj_script_exec(o, bullet_scripts.small_burst);
        return;
    }
    o.head.state = kObjActive;
}

}  // namespace mira2
