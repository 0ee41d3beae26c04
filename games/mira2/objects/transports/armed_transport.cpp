// The armed transports' spawners, the body, the hull picture and the side
// guns.
#include "games/mira2/objects/transports/armed_transport.h"

#include <cstdlib>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/props/troop_common.h"
#include "games/mira2/objects/tanks/path_tanks.h"
#include "games/mira2/objects/transports/armed_transport_scripts.h"
#include "games/mira2/objects/transports/vehicle_hit.h"
#include "games/mira2/objects/world/stage_lists.h"

namespace mira2 {

namespace {

// Builds a vehicle from five neighbouring slots and then runs its body, hull picture and side
// guns. The body is the part that can be hit; the others hold a reference to it in their work area
// and take their place from it at each call. Nothing tells these followers that the body has
// ended: they look it up, and a null result sends them to the end script. The spawners write
// direction and kind letter into slot 0 first, because transport_init decides from them what the
// deck becomes.
constexpr uint8_t kPartFlags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;  // 0x1e
constexpr uint8_t kHidden = 255;

// The flags leave out the three test exemptions that the followers carry in kPartFlags, so hits
// land on the body alone.
constexpr ObjectDescriptor body_kind() {
    return ObjectKind(kHidden, kObjFollowsMap | kObjKeptOffscreen, transports_id(kTrArmedEdgeCheck),
                      transports_id(kTrArmedHit), armed_transport_scripts.body).attack(20).score(14).boxes(64, 32)
        .class_b(2);
}

constexpr ObjectDescriptor part_kind(uint8_t layer, uint32_t active, ScriptPos script) {
    return follower_kind(layer, kPartFlags, active, script, 0);
}

GameObject* body_of(GameObject& o) { return troop_live(armed_work(o).body.get(), kParamArmedBody); }
// A destroyed body still occupies its slot. The guns must stop firing then, yet go on following it
// until it is gone.
bool destroyed_or_gone(const GameObject* body) { return !body || body->head.state == kObjDestroyed; }

// Without five free neighbouring slots the transport is silently not spawned. Direction and kind
// go into slot 0 before transport_init, which reads both from there.
void spawn(uint8_t direction, uint8_t kind) {
    GameObject* slots = five_free_slots_c();
    if (!slots) return;
    slots[0].direction = direction;
    armed_work(slots[0]).kind_letter = kind;
    transport_init(slots);
}

// The work area is cleared before the body reference is stored; the other way round the part would
// lose its body and end at its first follow.
void part_at_spawn(GameObject& o, const ObjectDescriptor& d, int16_t param, GameObject& body) {
    obj_init(o, d, param);
    place_at_spawn_point(o);
    armed_work(o) = ArmedTransportWork{};
    armed_work(o).body = &body;
}

void gun_init(GameObject& gun, int k, GameObject& body) {
    part_at_spawn(gun, armed_gun_kinds[k], static_cast<int16_t>(kParamArmedGunR + k), body);
    ArmedTransportWork& w = armed_work(gun);
    w.side = k == 0 ? kSideRight : kSideLeft;
    w.gun_pause = 1;  // it chooses its target at its first call
    // Direction 16 is the one value that both halves share, 0-16 for the right gun and 16-32 for
    // the left, so either gun starts inside its own range.
    gun.direction = 16;
}

// The gun's picture of its direction, started at once, then its follow.
void gun_show(GameObject& gun) {
    const ArmedTransportWork& w = armed_work(gun);
    gun.script = (w.side == kSideRight ? armed_transport_scripts.gun_r : armed_transport_scripts.gun_l)[gun.direction & 31];
    gun.anim_timer = 1;
    // The follow comes last because, with the body gone, it must replace the picture script just
    // set with the end script.
    transport_gun_follow(gun);
}

// Steps 1 and 2 of a gun's call: aim between volleys, then fire.
void gun_aim_fire(GameObject& gun, bool right) {
    ArmedTransportWork& w = armed_work(gun);
    // Target and direction are settled only between volleys. While gun_shots is not 0 this block
    // is skipped, so the three shots fan out around one fixed gun_dir even if the player moves.
    if (w.gun_shots == 0) {
        if (w.gun_pause != 0 && --w.gun_pause == 0) w.gun_target = pick_target_player();
        int a = direction_to(&gun.head, w.gun_target.get());
        // The left gun works in 16-32, where direction 0 is 32.
        int d = gun.direction;
        if (!right) {
            if (a == 0) a = 32;
            if (d == 0) d = 32;
        }
        // The target lies in the other gun's half. A pause of 1 makes the next call choose a
        // player again, and the gun keeps its direction meanwhile.
        if (right ? a > 16 : a < 16) {
            w.gun_pause = 1;
            return;
        }
        w.gun_dir = static_cast<uint8_t>(a);
        // Turns 2 steps a call, also during the rest. The gun's direction stays even, so a
        // difference of 1 counts as aimed: from 16 toward 21 it goes 18, 20 and stops. The mask
        // stores a left gun's 32 as 0, which the next call reads as 32 again.
        if (std::abs(a - d) > 1) {
            gun.direction = static_cast<uint8_t>((a > d ? d + 2 : d - 2) & 31);
            return;
        }
    }
    if (w.gun_pause != 0) return;
    if (w.gun_shots == 0) w.gun_shots = kGunVolley;
    const BoxPair& m = armed_muzzle_offsets[(gun.direction & 31) / 2];
    spawn_point_at(gun.head, m.x, m.y);
    // The bullet routine marks this byte when it fires. It is cleared first so that the test below
    // sees this shot and not an earlier one.
    w.fired = 0;
    const int shot = kGunVolley - w.gun_shots;
    // With gun_dir 21, bit 3 is 0 and the shots go to 22, 21, 20; with 12 it is 1 and they go to
    // 11, 12, 13. The mask wraps the left gun's 32 + 1 to 1.
    enemy_bullet_fire((w.gun_dir + gun_fan_offsets[w.gun_dir >> 3 & 1][shot]) & 31, kArmedGunRange, gun);
    // An unmarked shot is not counted, so the next call tries the same place in the fan again. The
    // rest begins after the third counted shot.
    if (w.fired != 0 && --w.gun_shots == 0) w.gun_pause = kGunRest;
}

void gun_call(GameObject& gun, bool right) {
    if (!destroyed_or_gone(body_of(gun))) gun_aim_fire(gun, right);
    gun_show(gun);
}

}  // namespace

const ObjectDescriptor armed_body_kind = body_kind();
// Entry 4 is the standing picture for direction 16, since the pictures go by direction / 4.
const ObjectDescriptor armed_picture_kind =
    part_kind(4, transports_id(kTrArmedPicture), armed_transport_scripts.standing[4]);
const ObjectDescriptor armed_deck_kind =
    part_kind(4, transports_id(kTrArmedDeckFollow), armed_transport_scripts.mortar_start);
const ObjectDescriptor armed_gun_kinds[2] = {
    part_kind(3, transports_id(kTrArmedGunFollow), armed_transport_scripts.gun_r[16]),
    part_kind(3, transports_id(kTrArmedGunFollow), armed_transport_scripts.gun_l[16]),
};

const uint16_t armed_transport_hp[3][6] = {
    {80, 120, 160, 200, 240, 280},
    {130, 170, 210, 250, 290, 330},
    {180, 220, 260, 300, 340, 380},
};

// Ours: the deck over the rear of the hull, the guns on its sides, the
// muzzles 14 pixels out along the barrel.
const BoxPair armed_deck_offsets[4] = {{-24, 0}, {0, -24}, {24, 0}, {0, 24}};
const BoxPair armed_gun_offsets[4] = {{16, -24}, {24, 16}, {-16, -24}, {-24, -16}};
const BoxPair armed_muzzle_offsets[16] = {{14, 0},   {13, 5},   {10, 10},   {5, 13},   {0, 14},  {-5, 13},
                                          {-10, 10}, {-13, 5},  {-14, 0},   {-13, -5}, {-10, -10}, {-5, -13},
                                          {0, -14},  {5, -13},  {10, -10},  {13, -5}};
const int8_t gun_fan_offsets[2][3] = {{1, 0, -1}, {-1, 0, 1}};

// Each stage adds 40 and each further player 50: two players in stage 3 give 220.
uint16_t armed_transport_hit_points() { return armed_transport_hp[troop_players_index()][troop_stage_index()]; }

ArmedTransportWork& armed_work(GameObject& o) { return family_work<ArmedTransportWork>(o); }

GameObject* five_free_slots_c() { return five_free_slots(); }

// The kind is 0 because direction 16 builds a mortar deck, for which transport_init stores no deck
// letter.
void transport_mortar(const uint8_t*) { spawn(16, 0); }
void transport_crew(const uint8_t*) { spawn(0, kKindCrew); }
void transport_hatch(const uint8_t*) { spawn(0, kKindHatch); }

void transport_init(GameObject* slots) {
    GameObject& body = slots[0];
    // Saved here because the work area that holds it is cleared below and the deck needs it later.
    const uint8_t kind = armed_work(body).kind_letter;
    obj_init(body, armed_body_kind, kParamArmedBody);
    place_at_spawn_point(body);
    if (body.spawn_tag != 0) game_state.objects.spawn_table[body.spawn_tag][1] |= kSpawnFinished;
    armed_work(body) = ArmedTransportWork{};
    armed_work(body).kind_letter = kind;
    armed_work(body).body = &body;
    body.hp = armed_transport_hit_points();
    // The body has been initialised by now. Clearing the tag here keeps the four followers from
    // answering to its spawn record.
    game_state.objects.spawn_tag = 0;
    part_at_spawn(slots[1], armed_picture_kind, kParamArmedPicture, body);
    GameObject& deck = slots[2];
    part_at_spawn(deck, armed_deck_kind, kParamArmedDeck, body);
    // Direction alone picks the deck: any value but 0 gives the mortar, 0 the drop deck.
    if (body.direction != 0) {
        deck.direction = 16;
        deck.script = armed_transport_scripts.mortar_start;
    } else {
        ArmedTransportWork& w = armed_work(deck);
        w.deck_letter = kind;
        deck.direction = 0;
        deck.script = armed_transport_scripts.drop;
        rand_next();
        // Bits 8 and 9 of the random value give 0-3, so the count is 6-9; bits of 2 give 8. For
        // crewmen it is the number of drops, for a hatch any value but 0 merely allows the
        // release.
        w.deck_delay = static_cast<uint8_t>((game_state.random >> 8 & 3) + 6);
    }
    gun_init(slots[3], 0, body);
    gun_init(slots[4], 1, body);
}

void transport_edge_check(GameObject& body) {
    // Only the left edge is tested: at x = -56 the body still runs, at -57 it ends, and the
    // followers then end themselves.
    if (whole_pixels(body.head.x) + 56 < 0) {
        obj_script_exec(body, armed_transport_scripts.end);
        return;
    }
    obj_anim_step(body);
}

void transport_hit(GameObject& body) { vehicle_body_hit(body, blast_pair_large4, armed_transport_scripts.wreck); }

void transport_grow_block(GameObject& body, ScriptPos pos) {
    body.block_w = static_cast<int16_t>(body.block_w + 4);
    body.block_h = static_cast<int16_t>(body.block_h + 4);
    // The script has to be resumed at the position after the call, or it would stop here.
    obj_script_after(body, pos);
}

void transport_picture(GameObject& picture) {
    GameObject* body = body_of(picture);
    if (!body) {
        obj_script_exec(picture, armed_transport_scripts.end);
        return;
    }
    picture.head.x = body->head.x;
    picture.head.y = body->head.y;
    picture.direction = body->direction;
    picture.flash_timer = body->flash_timer;
    uint8_t& letter = armed_work(picture).motion_letter;
    const bool moving = body->vx != 0 || body->vy != 0;
    // The script is changed only when the motion changes; starting it at every call would hold the
    // picture at its first step. The cleared letter of a new picture matches neither value, so its
    // first call always picks a script.
    if (moving && letter != kMotionMoving) {
        letter = kMotionMoving;
        obj_script_exec(picture, armed_transport_scripts.moving[(picture.direction & 31) / 4]);
    } else if (!moving && letter != kMotionStanding) {
        letter = kMotionStanding;
        obj_script_exec(picture, armed_transport_scripts.standing[(picture.direction & 31) / 4]);
    } else {
        obj_anim_step(picture);
    }
}

void transport_gun_follow(GameObject& gun) {
    GameObject* body = body_of(gun);
    if (!body) {
        obj_script_exec(gun, armed_transport_scripts.end);
        return;
    }
    gun.flash_timer = body->flash_timer;
    // The place depends on the body's direction, not on where the gun points. For a body facing
    // right the left gun sits at (16, -24) and the right one at (16, 7).
    const BoxPair& at = armed_gun_offsets[(body->direction & 31) / 8];
    place_at_offset(gun, body->head, at.x, at.y + (armed_work(gun).side == kSideRight ? kRightGunDrop : 0));
    obj_anim_step(gun);
}

// The script position is not needed: gun_show sets the gun's script anew at each call.
void transport_gun_r(GameObject& gun, ScriptPos) { gun_call(gun, true); }
void transport_gun_l(GameObject& gun, ScriptPos) { gun_call(gun, false); }

}  // namespace mira2
