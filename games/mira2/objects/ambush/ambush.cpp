// The ambush soldiers: making with the companion, the hidden wait and its
// target choice, the jump's aim and bursts, the turn into a foot soldier,
// the hit, the bullet and the companion.
#include "games/mira2/objects/ambush/ambush.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/ambush/ambush_scripts.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/props/troop_common.h"
#include "games/mira2/objects/soldiers/soldiers.h"

namespace mira2 {

namespace {

// Runs an ambusher from its hidden wait through the jump to its turn into a soldier, with its
// companion and bullets. ambusher_init links the ambusher and companion both ways; ambusher_wait
// holds the ambusher until a player is close, then hands it to the jump script, whose calls aim,
// fire and finally convert the same slot into a foot soldier. The work area carries the type
// letter, target and shot count between these steps. Links to other slots are checked with
// troop_live, because either partner can go first.
constexpr ObjectDescriptor make_ambusher() {
    return ObjectKind(4, kObjFollowsMap | kObjNoShotTest, troop_id(kTroopAmbusherWait), troop_id(kTroopAmbusherHit),
                      ambush_scripts.hidden).attack(4).speed(3).hp(1).touch(10, 10).shot(8, 8).touch_at(-8, 0)
        .class_b(1);
}

constexpr ObjectDescriptor make_companion() {
    return ObjectKind(255, 0x1e, troop_id(kTroopAmbusherCompanionStep), kHandlerAnimStep, ambush_scripts.companion);
}

constexpr ObjectDescriptor make_bullet() {
    return ObjectKind(1, 0x39, kHandlerAnimStep, troop_id(kTroopAmbusherBulletEnd), ambush_scripts.bullet[16])
        .attack(4).speed(9).touch(2, 2).class_b(1);
}

AmbushCompanionWork& companion_work(GameObject& c) { return family_work<AmbushCompanionWork>(c); }

void ambusher_spawn(uint8_t trigger, uint8_t score_kind, uint8_t letter) { ambusher_init(trigger, score_kind, letter); }

// Converts the slot in place and passes on the spawn routine's result, zero meaning that no
// soldier was made. Letters other than 'B' and 'C' give type A.
int soldier_of_type(GameObject& o, uint8_t letter) {
    switch (letter) {
    case 'B': return soldier_spawn_b(o);
    case 'C': return soldier_spawn_c(o);
    default: return soldier_spawn_a(o);
    }
}

void companion_free(GameObject& o) {
    AmbusherWork& w = ambusher_work(o);
    if (GameObject* c = troop_live(w.companion.get(), kParamAmbushCompanion)) c->head.state = kObjFree;
    w.companion = nullptr;
}

void become(GameObject& o) {
    const uint8_t letter = ambusher_work(o).type_letter;
    // The companion goes first, while the work area still belongs to the ambusher and holds the
    // link to it.
    companion_free(o);
    if (soldier_of_type(o, letter)) obj_anim_step(o);
}

}  // namespace

const ObjectDescriptor ambusher_kind = make_ambusher();
const ObjectDescriptor ambush_companion_kind = make_companion();
const ObjectDescriptor ambush_bullet_kind = make_bullet();

// Directions run from 0 to 31 and neighbouring pairs share an entry: 0 is right, 8 down, 16 left
// and 24 up. Directions 16 and 17 both use entry 8, {-16, -4}.
const AmbushOffset ambush_muzzle_offsets[16] = {
    {16, -4}, {15, 2},  {12, 8},   {6, 12},   {0, 14},   {-6, 12},  {-12, 8}, {-15, 2},
    {-16, -4}, {-15, -8}, {-12, -12}, {-6, -16}, {0, -18}, {6, -16}, {12, -12}, {15, -8},
};

AmbusherWork& ambusher_work(GameObject& o) { return family_work<AmbusherWork>(o); }

void ambusher_spawn_a(const uint8_t*) { ambusher_spawn(64, 1, 'A'); }
void ambusher_spawn_b(const uint8_t*) { ambusher_spawn(96, 2, 'B'); }
void ambusher_spawn_c(const uint8_t*) { ambusher_spawn(128, 3, 'C'); }

GameObject* ambusher_init(uint8_t trigger, uint8_t score_kind, uint8_t letter) {
    // Both slots are found before either is made: with pool C full nothing
    // is made and the record may place the ambusher again.
    const uint8_t tag = game_state.objects.spawn_tag;
    GameObject* a = obj_alloc();
    if (!a) return nullptr;
    GameObject* c = pool_c_alloc();  // clears the spawn tag
    if (!c) return nullptr;
    game_state.objects.spawn_tag = tag;
    obj_init(*a, ambusher_kind, kParamAmbusher);
    troop_place_at_spawn(*a);
    a->direction = 16;
    a->score_kind = score_kind;
    AmbusherWork& w = ambusher_work(*a);
    w = AmbusherWork{};
    w.trigger = trigger;
    w.type_letter = letter;
    game_state.objects.spawn_tag = 0;
    obj_init(*c, ambush_companion_kind, kParamAmbushCompanion);
    c->head.x = a->head.x;
    c->head.y = a->head.y;
    w.companion = c;
    companion_work(*c).ambusher = a;
    return c;
}

// Players outside the normal state count as 0, so the result is 0 when nobody is in play and is
// never negative.
int16_t ambush_foremost_x() {
    int16_t f = 0;
    for (const PlayerState& p : game_state.players) {
        const int16_t x = p.head.state == kPlayerNormal ? whole_pixels(p.head.x) : 0;
        if (x > f) f = x;
    }
    return f;
}

const ObjectHead* ambusher_choose_target() {
    const int r = game_state.random >> 8 & 15;
    // Of the sixteen values, 11 to 15 leave the choice to pick_target_player, 0 to 7 take the
    // player furthest right and 8 to 10 the one with the most health. Ties keep the earlier
    // player.
    if (r >= 11) return pick_target_player();
    const PlayerState* best = &game_state.players[0];
    for (const PlayerState& p : game_state.players) {
        if (r < 8) {
            const int16_t x = p.head.state == kPlayerNormal ? whole_pixels(p.head.x) : 0;
            const int16_t bx = best->head.state == kPlayerNormal ? whole_pixels(best->head.x) : 0;
            if (x > bx) best = &p;
        } else if (p.health > best->health) {
            best = &p;
        }
    }
    return &best->head;
}

void ambusher_wait(GameObject& o) {
    AmbusherWork& w = ambusher_work(o);
    // The work area starts zeroed, so the first call picks the target and the burst. The count is
    // then at least 1 and is spent only after the jump, so later waiting calls skip this block.
    if (w.shots_left == 0) {
        if (w.retarget_delay == 0)
            w.target = ambusher_choose_target();
        else
            --w.retarget_delay;
        w.retarget_delay = kAmbusherRetarget;
        const int low = game_state.random & 15;
        // Values 0 to 7 give one shot, 8 to 13 two, and 14 or 15 three.
        w.shots_left = static_cast<uint8_t>(low > 13 ? 3 : low > 7 ? 2 : 1);
    }
    // With trigger 96 and the foremost player at 150, an ambusher at 300 waits because 246 is less
    // than 300; once the map has brought it to 246 it jumps.
    if (static_cast<int16_t>(ambush_foremost_x() + w.trigger) < whole_pixels(o.head.x)) {
        obj_anim_step(o);
        return;
    }
    if (GameObject* c = troop_live(w.companion.get(), kParamAmbushCompanion)) c->layer = 5;
    // Dropping kObjNoShotTest is what opens the soldier to shots; until now it was exempt.
    o.flags = kObjFollowsMap;
    o.handler_active = kHandlerAnimStep;
    // Read again in ambusher_hit, which picks the death script by whether the soldier had come
    // out.
    w.jumped = kAmbusherJumped;
    const int type = w.type_letter == 'B' ? 1 : w.type_letter == 'C' ? 2 : 0;
    obj_script_exec(o, ambush_scripts.jump[type]);
}

void ambusher_fire(GameObject& o, int direction) {
    GameObject* b = bullet_alloc_a();
    // With no bullet slot the shot is not counted, so a later aim call can still fire it.
    if (!b) return;
    const int d = direction & 31;
    obj_init(*b, ambush_bullet_kind, kParamAmbushBullet);
    const AmbushOffset& m = ambush_muzzle_offsets[d / 2];
    troop_place(*b, whole_pixels(o.head.x) + m.x, whole_pixels(o.head.y) + m.y);
    b->direction = static_cast<uint8_t>(d);
    // Replaces the descriptor's default script, which is the one for direction 16.
    b->script = ambush_scripts.bullet[d];
    family_work<AmbushBulletWork>(*b).life = kAmbushBulletLife;
    --ambusher_work(o).shots_left;
}

void ambusher_aim_call(GameObject& o, ScriptPos pos) {
    AmbusherWork& w = ambusher_work(o);
    const int d = direction_to(&o.head, w.target.get());
    const int want = d & 0x1e;
    int dir = o.direction;
    const int diff = (want - dir) & 31;
    // Each call turns by at most 2, the shorter way round. From 16 with the target at 21, want is
    // 20: the first call reaches 18 and holds fire, being 3 off; the second reaches 20, is 1 off,
    // and fires along 21.
    if (diff != 0) dir += diff < 16 ? 2 : -2;
    // The aim stays within 10 to 22, around straight left. A target at direction 5 leaves it at
    // 10, too far off to shoot.
    dir = dir < kAmbushDirectionMin ? kAmbushDirectionMin : dir > kAmbushDirectionMax ? kAmbushDirectionMax : dir;
    o.direction = static_cast<uint8_t>(dir);
    const int off = (d - dir) & 31;
    if (w.shots_left > 0 && (off <= 1 || off == 31)) ambusher_fire(o, d);
    const int type = w.type_letter == 'B' ? 1 : w.type_letter == 'C' ? 2 : 0;
    obj_script_after(o, pos);
    // Set after the script has moved on, because the jump's frames name the unaimed picture. Type
    // B at direction 20 shows 400 + 20 + 10 = 430. The test above skips a slot that is no longer
    // an ambusher.
    if (o.head.state != kObjFree && o.head.param == kParamAmbusher)
        o.sprite = static_cast<int16_t>(kSpriteAmbusher + type * 20 + dir / 2);
}

// The three entries are interchangeable here: the stored letter decides the type, not the entry
// called.
void ambusher_become_a(GameObject& o, ScriptPos) { become(o); }
void ambusher_become_b(GameObject& o, ScriptPos) { become(o); }
void ambusher_become_c(GameObject& o, ScriptPos) { become(o); }

void ambusher_hit(GameObject& o) {
    if (o.head.state != kObjDestroyed) {
        o.head.state = kObjActive;
        obj_anim_step(o);
        return;
    }
    AmbusherWork& w = ambusher_work(o);
    companion_free(o);
    if (o.killer == 2) {
        o.handler_active = o.handler_other = kHandlerAnimStep;
        // The shifted script is one extra moving frame that runs on into the ordinary death.
        obj_script_exec(o, w.jumped ? ambush_scripts.death : ambush_scripts.death_shifted);
        return;
    }
    if (soldier_of_type(o, w.type_letter)) o.head.state = kObjDestroyed;  // the soldier's death runs
}

void ambusher_bullet_life_call(GameObject& b, ScriptPos pos) {
    uint8_t& life = family_work<AmbushBulletWork>(b).life;
    // Starting from 20, the count reaches 1 on the nineteenth call, which ends the flight.
    if (--life <= 1) {
        ambusher_bullet_end(b);
        return;
    }
    obj_script_after(b, pos);
    // Each direction's script is one call and one frame with no jump back, so without this reset
    // it would run on into the next direction's commands.
    b.script = pos;  // the next frame starts with the count again
}

void ambusher_bullet_end(GameObject& b) {
    b.head.state = kObjDestroyed;
    b.handler_active = b.handler_other = kHandlerAnimStep;  // the burst plays out once
    obj_script_exec(b, bullet_scripts.small_burst);
}

void ambusher_companion_step(GameObject& c) {
    // The companion also frees itself when its ambusher's slot no longer holds one, so it cannot
    // be left behind.
    GameObject* a = troop_live(companion_work(c).ambusher.get(), kParamAmbusher);
    if (!a) {
        obj_free(c);
        return;
    }
    troop_place(c, whole_pixels(a->head.x) + kAmbushCompanionDx, whole_pixels(a->head.y) + kAmbushCompanionDy);
    obj_anim_step(c);
}

}  // namespace mira2
