// The deck cannons with their aim and bursts, the mortar shells, the
// shield blocks, and the ride with the climbing carrier they share.
#include "games/mira2/objects/carrier/deck_cannons.h"

#include <algorithm>
#include <cstdlib>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/carrier/deck_scripts.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/carrier_ids.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/objects/world/stage_lists.h"

namespace mira2 {

namespace {

// Drives the deck's cannons, shells and shield blocks through handlers and script calls. A
// cannon's barrel script calls the aim routine once a pass, which picks a target, turns the barrel
// one step or fires, then starts the barrel script for the new direction. Positions for new
// objects travel through the world's spawn_x and spawn_y, which must be set before a spawn. The
// shells share one count in the carrier words, raised on firing and lowered on landing, and it
// limits further fire.
constexpr int kHitSound = 47, kMortarSound = 48;
constexpr uint8_t kBossDying = 136;
constexpr int16_t kLandBox = 14;
constexpr uint32_t kStill = kHandlerAnimStep;

constexpr uint32_t h(uint32_t index) { return carrier_id(index); }

// Tests the top two state bits, so a player with a state below 0x40 does not count.
bool anyone_in_play() {
    return std::any_of(std::begin(game_state.players), std::end(game_state.players),
                       [](const PlayerState& p) { return (p.head.state & 0xC0) != 0; });
}

void new_at_spawn(GameObject& o, const ObjectDescriptor& d, int16_t param) {
    obj_init(o, d, param);
    o.head.x = fixed_pixels(game_state.world.spawn_x);
    o.head.y = fixed_pixels(game_state.world.spawn_y);
}

// A new burst: the timer set again, four shots, a target and its x.
void burst_start(DeckCannonWork& w) {
    w.salvo_timer = kSalvoGap;
    w.shots_left = kMortarBurst;
    const ObjectHead* t = pick_target_player();
    w.target = t;
    // Taken once for the burst: the four shells land around where the player stood at its start,
    // even if the player moves on.
    w.target_x = std::min<int16_t>(whole_pixels(t->x), kCannonTargetMaxX);
}

}  // namespace

const ObjectDescriptor deck_cannon_kind = ObjectKind(3, 0x1e, h(kDkDeckRide), h(kDkCannonHit), deck_scripts.barrel[16])
                                             .score(7).hp(200).boxes(24, 16).class_b(1);
const ObjectDescriptor cannon_wreck_kind = ObjectKind(2, 0x1f, kStill, kStill, deck_scripts.wreck).class_b(1);
const ObjectDescriptor shield_block_kind =
    ObjectKind(255, 0x13, kStill, h(kDkShieldAbsorb), deck_scripts.shield).hp(1).boxes(24, 64).class_b(1);
const ObjectDescriptor mortar_shell_kind =
    ObjectKind(1, 0x08, h(kDkMortarStep), h(kDkMortarLand), deck_scripts.mortar_launch)
        .speed(40).hp(1).boxes(3, 3).attack(30).class_b(2);

const OffsetPair cannon_muzzles[kDeckDirections] = {
    {-6, 16},  {-6, 16},  {-6, 16},   {-6, 16},  {-6, 16},  {-6, 16},   {-6, 16},  {-6, 16},
    {-6, 16},  {-6, 16},  {-6, 16},   {-6, 16},  {-6, 16},  {-9, 14},   {-11, 8},  {-11, 6},
    {-13, 0},  {-11, -6}, {-11, -8},  {-9, -14}, {-6, -16}, {-6, -16},  {-6, -16}, {-6, -16},
    {-6, -16}, {-6, -16}, {-6, -16},  {-6, -16}, {-6, -16}, {-6, -16},  {-6, -16}, {-6, -16},
};
// Indexed by shots_left after it is lowered, so a burst runs from the last entry to the first:
// with target_x 100 the shells aim for 132, 100, 68 and 36.
const int16_t mortar_landing_offsets[kMortarBurst] = {-64, -32, 0, 32};

DeckCannonWork& deck_cannon_work(GameObject& o) { return family_work<DeckCannonWork>(o); }
MortarWork& mortar_work(GameObject& o) { return family_work<MortarWork>(o); }

int mortar_limit() {
    switch (game_state.carrier.carrier_count) {
        case 3: return 6;
        case 4: return 8;
        default: return 4;
    }
}

// Starts the shell count afresh for the first cannon; later cannons must use cannon_spawn, or
// shells still flying would drop out of the count.
void cannon_spawn_first(const uint8_t* record) {
    game_state.carrier.mortar_count = 0;
    cannon_spawn(record);
}

void cannon_spawn(const uint8_t* record) {
    const WorldWords& world = game_state.world;
    // Accepts spawn_y 1 to 255; 0 and 256 are both 128 away from the middle and are refused.
    if (std::abs(world.spawn_y - 128) >= 128) return;
    GameObject* o = obj_alloc();
    if (!o) return;
    const uint8_t tag = game_state.objects.spawn_tag;
    new_at_spawn(*o, deck_cannon_kind, kParamDeckCannon);
    // Must agree with barrel[16], the script the kind starts with.
    o->direction = 16;
    std::fill(std::begin(o->area), std::end(o->area), uint8_t{0});
    // The record opens with the home position as two halfwords. Without one it is the spawn
    // position plus plane A's scroll: spawn_x 300 with the plane at 1000 gives 1300.
    if (record)
        obj_home_set(*o, static_cast<int16_t>(list_u16(record)), static_cast<int16_t>(list_u16(record + 2)));
    else
        obj_home_set(*o, static_cast<int16_t>(world.spawn_x + whole_pixels(world.plane_a.x)),
                     static_cast<int16_t>(world.spawn_y + whole_pixels(world.plane_a.y)));
    // Reached only once the cannon exists; the early returns leave the table entry as it was.
    game_state.objects.spawn_table[tag][1] = 1;
}

GameObject* shield_spawn(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (o) new_at_spawn(*o, shield_block_kind, kParamShieldBlock);
    return o;
}

// Adds the scroll speed and takes off plane B's step, so the object keeps its place on the deck.
// With nobody in play the ride stops but the script still runs.
void deck_ride(GameObject& o) {
    if (anyone_in_play()) {
        o.head.y = fixed_add(o.head.y, game_state.world.scroll_speed);
        o.head.y = fixed_sub(o.head.y, game_state.world.plane_b.step_y());
    }
    obj_anim_step(o);
}

void cannon_hit(GameObject& cannon) {
    if (cannon.head.state != kObjDestroyed) {
        sound_request(kHitSound);
        cannon.head.state = kObjActive;
        // This handler runs in place of the ride, so the ride is done here or the cannon would
        // slip behind the deck on each hit.
        deck_ride(cannon);
        return;
    }
    // Back to active so that the ride goes on while the break-up script plays; the flags, the
    // cleared touch box and the new handler_other keep the cannon from being hit again.
    cannon.head.state = kObjActive;
    cannon.flags |= kObjNoShotTest | kObjNoCrashTest;
    cannon.handler_active = h(kDkDeckRide);
    cannon.handler_other = kStill;
    cannon.touch_w = cannon.touch_h = 0;
    // With no free slot the cannon still breaks up, just without a wreck.
    if (GameObject* wreck = obj_alloc()) {
        game_state.objects.spawn_tag = 0;
        obj_init(*wreck, cannon_wreck_kind, kParamCannonWreck);
        wreck->head.x = cannon.head.x;
        wreck->head.y = cannon.head.y;
    }
    obj_script_exec(cannon, deck_scripts.cannon_wreck);
}

void cannon_aim(GameObject& cannon, ScriptPos pos) {
    if (game_state.flow.collisions_off == kBossDying) {
        // Goes on after this call, at the jump back to the same barrel frame: the cannon neither
        // turns nor fires.
        obj_script_exec(cannon, pos + kScriptCommandBytes);
        return;
    }
    DeckCannonWork& w = deck_cannon_work(cannon);
    // The timer is tested before it counts, as the other turrets' are: a new
    // cannon starts at once, and a burst follows the last one 11 passes on.
    if (w.shots_left == 0) {
        if (w.salvo_timer == 0)
            burst_start(w);
        else
            --w.salvo_timer;
    }
    const int t = direction_to(&cannon.head, w.target.get());
    if (static_cast<uint8_t>(t) == cannon.direction) {
        w.aimed = kCannonAimed;
    } else {
        // Bit 4 of the difference picks the shorter way round the 32 directions: from 30 to 2 it
        // is clear and the barrel steps up through 31 and 0; from 14 to 10 it is set and it steps
        // down. Exactly opposite steps down.
        const int step = ((t - cannon.direction) & 16) ? -1 : 1;
        cannon.direction = static_cast<uint8_t>((cannon.direction + step) & 31);
        w.aimed = 0;
    }
    // No shot on a pass that turned the barrel, nor with the cannon's y outside -15 to 271.
    if (w.aimed && w.shots_left && std::abs(whole_pixels(cannon.head.y) - 128) < 144) {
        const OffsetPair& m = cannon_muzzles[cannon.direction & 31];
        game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(cannon.head.x) + m.x);
        game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(cannon.head.y) + m.y);
        // Outside this arc the shots are kept, so the burst waits and no new target is chosen
        // until it has been fired.
        if (cannon.direction >= 12 && cannon.direction <= 20) {
            // Spent before firing: a shell refused by the limit or a full pool is not tried again.
            --w.shots_left;
            mortar_fire(static_cast<int16_t>(w.target_x + mortar_landing_offsets[w.shots_left]), cannon);
        }
    }
    obj_script_exec(cannon, deck_scripts.barrel[cannon.direction & 31]);
}

void shield_absorb(GameObject& shield) {
    // Undoes the hit, so the block is back at 1 hit point for the next shot.
    shield.head.state = kObjActive;
    shield.hp = 1;
    obj_anim_step(shield);
}

GameObject* mortar_fire(int16_t land_x, const GameObject& cannon) {
    uint8_t& count = game_state.carrier.mortar_count;
    if (count >= mortar_limit()) return nullptr;
    GameObject* s = obj_alloc();
    if (!s) return nullptr;
    // Counted only once a slot is found, as only a shell that exists can land and lower the count.
    ++count;
    sound_request(kMortarSound);
    game_state.objects.spawn_tag = 0;
    new_at_spawn(*s, mortar_shell_kind, kParamMortarShell);
    // Kept while it flies off the visible area: it lands, and leaves the
    // count, wherever it is.
    s->flags |= kObjKeptOffscreen;
    s->block_w = s->block_h = 0;
    mortar_work(*s).land_x = land_x;
    s->direction = cannon.direction;
    return s;
}

void mortar_step(GameObject& shell) {
    // Tests one side only, for shells flying left; one that starts left of land_x explodes on its
    // first step.
    if (whole_pixels(shell.head.x) < mortar_work(shell).land_x) {
        mortar_land(shell);
        return;
    }
    mortar_drift(shell);
}

void mortar_drift(GameObject& shell) {
    shell.head.y = fixed_sub(shell.head.y, game_state.world.plane_b.step_y());
    obj_anim_step(shell);
}

// Reached from mortar_step or as the shell's other handler. Both handlers are replaced below, so a
// shell leaves the count once.
void mortar_land(GameObject& shell) {
    uint8_t& count = game_state.carrier.mortar_count;
    // The count may have been reset by cannon_spawn_first while this shell flew; below 0 it would
    // wrap to 255 and block further fire.
    if (count > 0) --count;
    // The blast no longer needs keeping off screen, since the count is already settled.
    shell.flags = static_cast<uint8_t>((shell.flags | kObjNoShotTest | kObjNoCrashTest) & ~kObjKeptOffscreen);
    shell.head.state = kObjActive;
    shell.handler_active = h(kDkMortarDrift);
    shell.handler_other = kStill;
    shell.touch_w = shell.touch_h = shell.shot_w = shell.shot_h = kLandBox;
    obj_script_exec(shell, deck_scripts.mortar_blast);
}

// The launch script is this call alone, with the blast frames right behind it, so it must always
// switch to a flight script.
void mortar_flight_select(GameObject& shell, ScriptPos) {
    obj_script_exec(shell, deck_scripts.flight[shell.direction & 31]);
}

}  // namespace mira2
