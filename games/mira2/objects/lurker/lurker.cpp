// The lurker: making with its shadow, the two watches, the leap, the chase
// over second-bank terrain, the bite, the sinking, the deaths.
#include "games/mira2/objects/lurker/lurker.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/lurker/lurker_scripts.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/props/troop_common.h"

namespace mira2 {

namespace {

// Both lurkers differ only in their first script. They start with the plain animation handler; the
// chase is put in by lurker_resume after the leap.
constexpr ObjectDescriptor make_kind(ScriptPos script) {
    return ObjectKind(4, 0x1d, kHandlerAnimStep, troop_id(kTroopLurkerHit), script).attack(10).score(3).speed(8).hp(1)
        .touch(6, 8).shot(16, 6).touch_at(-8, 0).class_b(1);
}

// The out byte of map_block_at at the probe offset: non-zero over second-bank terrain.
uint8_t bank1_at(GameObject& o, int dx, int dy) {
    // The probe offset is stored in the object, so it stays changed after the call.
    o.probe_dx = static_cast<int16_t>(dx);
    o.probe_dy = static_cast<int16_t>(dy);
    uint8_t out = 0;
    map_block_at(o, out);
    return out;
}

// Takes the first player in array order that fits the box, not the nearest; players who are out
// are skipped.
PlayerState* first_player_near(const GameObject& o, int16_t w, int16_t h) {
    for (PlayerState& p : game_state.players)
        if (p.head.state != kPlayerOut && box_near(w, h, o.head, p.head)) return &p;
    return nullptr;
}

void lurker_spawn(const ObjectDescriptor& d) {
    if (GameObject* o = obj_alloc()) lurker_init(*o, d);
}

}  // namespace

const ObjectDescriptor lurker_wide_kind = make_kind(lurker_scripts.wide);
const ObjectDescriptor lurker_near_kind = make_kind(lurker_scripts.near);
const LurkerOffset lurker_ambush_offsets[8] = {{-32, 0}, {-24, -24}, {0, -32}, {24, -24},
                                               {32, 0},  {24, 24},   {0, 32},  {-24, 24}};
// Indexed by the side the shot came from: 2 for a smaller y plus 1 for a smaller x.
const uint8_t lurker_hit_side_codes[4] = {0, 1, 3, 2};

LurkerWork& lurker_work(GameObject& o) { return family_work<LurkerWork>(o); }

bool box_near(int16_t w, int16_t h, const ObjectHead& a, const ObjectHead& b) {
    return box_within(whole_pixels(b.x), whole_pixels(a.x), whole_pixels(b.y), whole_pixels(a.y), w, h);
}

void lurker_spawn_wide(const uint8_t*) { lurker_spawn(lurker_wide_kind); }
void lurker_spawn_near(const uint8_t*) { lurker_spawn(lurker_near_kind); }

GameObject* lurker_init(GameObject& o, const ObjectDescriptor& d) {
    // The shadow's slot is looked for first: without it nothing is made and
    // the record may place the lurker again.
    if (!pool_free_run_find(pool_c(game_state.objects), kPoolCSlots, 1, kPoolCSlots)) return nullptr;
    obj_init(o, d, kParamLurker);
    troop_place_at_spawn(o);
    LurkerWork& w = lurker_work(o);
    // The work bytes are cleared by hand so that a new lurker starts with no victim.
    w.victim = nullptr;
    for (uint8_t& b : w.cleared) b = 0;
    return obj_attach_shadow(o);
}

// Called from the waiting script. With nobody inside 56 by 48 it starts that script again, which
// repeats the watch.
void lurker_watch_wide(GameObject& o, ScriptPos) {
    if (PlayerState* p = first_player_near(o, 56, 48)) {
        lurker_leap(o, *p);
        return;
    }
    obj_script_exec(o, lurker_scripts.wide);
}

void lurker_watch_near(GameObject& o, ScriptPos) {
    if (PlayerState* p = first_player_near(o, 24, 24)) {
        // Eight places around the player, one for every four directions: direction 13 gives 13 >>
        // 2 = 3, the offset {24, -24}.
        const LurkerOffset& off = lurker_ambush_offsets[(p->direction >> 2) & 7];
        troop_place(o, whole_pixels(p->head.x) + off.x, whole_pixels(p->head.y) + off.y);
        // It leaps only if the spot 16 pixels to its left is over second-bank terrain; otherwise
        // it goes on waiting at the new place.
        if (bank1_at(o, -16, 0) != 0) {
            lurker_leap(o, *p);
            return;
        }
    }
    obj_script_exec(o, lurker_scripts.near);
}

void lurker_leap(GameObject& o, PlayerState& player) {
    sound_request(kSoundLurkerLeap);
    LurkerWork& w = lurker_work(o);
    w.victim = &player;
    const int d = direction_to(&o.head, &player.head);
    // The heading is even, 0-30, and picks one of 16 pictures, while direction keeps all 32 steps
    // for movement. A direction of 13 gives heading 12 and leap script 6.
    w.heading = static_cast<uint8_t>(d & 0x1e);
    o.direction = static_cast<uint8_t>(d & 0x1f);
    obj_script_exec(o, lurker_scripts.leap[w.heading / 2]);
}

void lurker_resume(GameObject& o, ScriptPos) {
    o.handler_active = troop_id(kTroopLurkerChase);
    // Clears bits 2 to 4, so the 0x1d it was made with becomes 0x01.
    o.flags &= 0xe3;
    obj_script_exec(o, lurker_scripts.swim[lurker_work(o).heading / 2 & 15]);
}

// Runs each frame of the swim: bite if close enough, else steer, then move on or sink. Direction
// and heading turn separately, each on its own timer.
void lurker_chase(GameObject& o) {
    LurkerWork& w = lurker_work(o);
    PlayerState* victim = w.victim.get();
    if (victim && box_near(20, 16, o.head, victim->head)) {
        sound_request(kSoundLurkerBite);
        // Takes the chase out, so there is no steering during the bite. The touch box is centred
        // again and grows to 24 by 22.
        o.handler_active = kHandlerAnimStep;
        o.attack = 10;
        o.touch_dx = o.touch_dy = 0;
        o.touch_w = 24;
        o.touch_h = 22;
        obj_script_exec(o, lurker_scripts.bite[w.heading / 2 & 15]);
        return;
    }
    const ObjectHead* target = victim ? &victim->head : nullptr;
    if (w.aim_timer != 0) {
        --w.aim_timer;
    } else {
        // Counting 2, 1, 0 means one turn every third frame.
        w.aim_timer = 2;
        const int d = direction_to(&o.head, target);
        if (o.direction != (d & 0x1f)) {
            // Bit 4 of the difference picks the shorter way round: from 2 towards 30 the
            // difference is 28, so it steps back to 1.
            const int step = ((d - o.direction) & 0x10) ? -1 : 1;
            o.direction = static_cast<uint8_t>((o.direction + step) & 31);
        }
    }
    if (w.heading_timer != 0) {
        --w.heading_timer;
    } else {
        w.heading_timer = 2;
        // Even steps only, wrapped by the mask below: from heading 28 to 2 the difference masks to
        // 6, under 16, so the heading goes up to 30.
        const uint8_t e = static_cast<uint8_t>((direction_to(&o.head, target) & 0x1e) - w.heading);
        if (e != 0) {
            w.heading = static_cast<uint8_t>((w.heading + ((e & 0x1e) < 16 ? 2 : -2)) & 0x1e);
            // The new picture waits until the terrain test below has passed.
            w.anim_change = kLurkerAnimChange;
        }
    }
    obj_dir_velocity(o);
    // Both the centre and the point 16 pixels to the left must be over second-bank terrain, or the
    // lurker sinks.
    if (bank1_at(o, 0, 0) != 0 && bank1_at(o, -16, 0) != 0) {
        if (w.anim_change != 0) {
            w.anim_change = 0;
            o.script = lurker_scripts.swim[w.heading / 2 & 15];
            // With 1 left on the timer, the step below moves on to the new script instead of
            // finishing the old picture.
            o.anim_timer = 1;
        }
        obj_anim_step(o);
        return;
    }
    lurker_sink(o);
}

void lurker_sink(GameObject& o) {
    sound_request(kSoundLurkerSink);
    o.handler_active = kHandlerAnimStep;
    // Turns contact and both tests off, so the lurker cannot hurt or be hit while it drops.
    o.flags |= kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
    obj_script_exec(o, lurker_scripts.drop);
}

void lurker_sink_call(GameObject& o, ScriptPos) { lurker_sink(o); }

void lurker_surface(GameObject& o, ScriptPos) {
    o.layer = 4;
    // Over second-bank terrain it goes under again; elsewhere it lands, with one of four scripts
    // picked by the low two bits of direction.
    obj_script_exec(o, bank1_at(o, 0, 0) != 0 ? lurker_scripts.submerge : lurker_scripts.landing[o.direction & 3]);
}

void lurker_hit(GameObject& o) {
    if (o.head.state != kObjDestroyed) {
        o.head.state = kObjActive;
        obj_anim_step(o);
        return;
    }
    // Both handlers are replaced first, so a dying lurker neither chases nor gets back in here.
    o.handler_active = o.handler_other = kHandlerAnimStep;
    if (o.killer == 2) {
        obj_script_exec(o, lurker_scripts.common_death);
    } else if (o.killer == 1) {
        o.layer = 2;
        // A hit with smaller x and smaller y than the lurker's gives 2 + 1 = 3, which is code 2.
        // The code then takes the place of direction and picks the script.
        const int index = (o.hit_y < whole_pixels(o.head.y) ? 2 : 0) + (o.hit_x < whole_pixels(o.head.x) ? 1 : 0);
        o.direction = lurker_hit_side_codes[index];
        obj_script_exec(o, lurker_scripts.side_death[o.direction]);
    } else {
        obj_script_exec(o, lurker_scripts.heading_death[lurker_work(o).heading / 2 & 15]);
    }
}

}  // namespace mira2
