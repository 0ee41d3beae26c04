// The armed transports: a large vehicle of five consecutive pool-A objects
// that moves along its script. An invisible body carries the hit box and the
// hit points (by players and stage); the hull picture, a deck and two side
// guns follow it. The guns fire fans of three bullets at a player chosen at
// random, each within its own half of the directions. A transport facing
// left carries a mortar that lobs bombs at a player; one facing right drops
// crewmen who jump off as soldiers (kind 'A') or opens a hatch that releases
// a wave of rocket gunners (kind 'B').
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/object_head.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/tanks/tank_parts.h"

namespace mira2 {

constexpr int16_t kParamArmedBody = 560;  // then 561 hull picture, 562 deck, 563 right gun, 564 left gun
constexpr int16_t kParamArmedPicture = 561;
constexpr int16_t kParamArmedDeck = 562;
constexpr int16_t kParamArmedGunR = 563;
constexpr int16_t kParamArmedGunL = 564;
constexpr int16_t kParamTransportCrew = 565;
constexpr int16_t kParamTransportCrewCompanion = 566;
constexpr int16_t kParamMortarFlash = 567;
constexpr int16_t kParamMortarBomb = 568;
constexpr int kArmedParts = 5;
constexpr int kArmedGunRange = 76;
constexpr uint8_t kGunVolley = 3, kGunRest = 20;
constexpr uint8_t kMortarWait = 7;
constexpr uint8_t kKindCrew = 'A', kKindHatch = 'B';
constexpr uint8_t kMotionMoving = 'M', kMotionStanding = 'S';
constexpr uint8_t kSideRight = 'R', kSideLeft = 'L';

// The work area of every part. The guns' own bytes come first, their `fired`
// byte fourth, where enemy_bullet_fire marks it. The body keeps
// `kind_letter`, the picture `motion_letter`, the deck its letter, delays,
// mortar and hatch; a mortar bomb keeps the deck's target, the crewman his
// pool-C companion.
struct [[gnu::may_alias]] ArmedTransportWork {
    uint8_t side;
    uint8_t gun_pause;
    uint8_t gun_dir;
    uint8_t fired;
    uint8_t gun_shots;
    uint8_t kind_letter;
    uint8_t motion_letter;
    uint8_t deck_letter;
    uint8_t deck_delay;
    uint8_t mortar_wait;
    uint8_t mortar_shots;
    uint8_t unused;
    console::Ref32<GameObject> body;
    console::Ref32<const ObjectHead> gun_target;
    console::Ref32<const ObjectHead> mortar_target;
    console::Ref32<GameObject> hatch;
    console::Ref32<GameObject> companion;
};

ArmedTransportWork& armed_work(GameObject& o);

extern const ObjectDescriptor armed_body_kind, armed_picture_kind, armed_deck_kind, armed_gun_kinds[2];
extern const ObjectDescriptor mortar_flash_kind, mortar_bomb_kind, transport_crew_kind, transport_companion_kind;

// The body's hit points by players_in_game (1-3) and stage_number (0-5).
extern const uint16_t armed_transport_hp[3][6];
// The table's entry for the game: players 0 read as 1, stage 6 as 5.
uint16_t armed_transport_hit_points();

// Our position tables: the deck by the body's direction / 8, the guns by
// the body's direction / 8 (the right gun 31 pixels lower), the muzzles by
// the gun's direction / 2, the bomb's launch by its direction / 2.
extern const BoxPair armed_deck_offsets[4];
extern const BoxPair armed_gun_offsets[4];
extern const BoxPair armed_muzzle_offsets[16];
extern const BoxPair mortar_launch_offsets[16];
constexpr int kRightGunDrop = 31;
// The fan of a volley: the offsets of shots 1-3 added to gun_dir, by bit 3
// of gun_dir.
extern const int8_t gun_fan_offsets[2][3];

// The first pool-A slot i (0-35) with slots i to i + 4 free, or null.
GameObject* five_free_slots_c();

// Spawn routines.
void transport_mortar(const uint8_t* record);
void transport_crew(const uint8_t* record);
void transport_hatch(const uint8_t* record);
// The five parts in `slots` from the body's direction and kind_letter.
void transport_init(GameObject* slots);

// Handlers.
void transport_edge_check(GameObject& body);
void transport_hit(GameObject& body);
void transport_picture(GameObject& picture);
void transport_gun_follow(GameObject& gun);
void transport_deck_follow(GameObject& deck);
void bomb_run(GameObject& bomb);
void bomb_burst(GameObject& bomb);

// Script calls.
void transport_grow_block(GameObject& body, ScriptPos pos);
void transport_gun_r(GameObject& gun, ScriptPos pos);
void transport_gun_l(GameObject& gun, ScriptPos pos);
void transport_mortar_run(GameObject& deck, ScriptPos pos);
void transport_deck_drop(GameObject& deck, ScriptPos pos);
void crew_jump(GameObject& crew, ScriptPos pos);
void bomb_arm(GameObject& flash, ScriptPos pos);

void crew_drop(GameObject& deck);
void transport_mortar_fire(int direction, GameObject& deck);

}  // namespace mira2
