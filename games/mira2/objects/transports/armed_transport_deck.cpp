// The armed transports' deck: the mortar that lobs bombs at a player, the
// drop deck that lets crewmen jump off or opens a hatch of rocket gunners,
// and the bomb's flight and burst.
#include <cstdlib>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/launchers/family_helpers.h"
#include "games/mira2/objects/props/troop_common.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/transports/armed_transport.h"
#include "games/mira2/objects/transports/armed_transport_scripts.h"
#include "games/mira2/objects/waves/waves.h"

namespace mira2 {

namespace {

// Runs the deck in one of two ways, through calls made by its script. The mortar aims, then takes
// two neighbouring slots for a flash and a bomb; the bomb is held harmless until the flash's
// script calls bomb_arm, then flies a fixed path and bursts near its target. The drop deck spends
// deck_delay as a count of crewmen or as leave to open one hatch. A crewman rides a short script
// with a companion object and then becomes a soldier in the same slot.
constexpr uint8_t kPictureFlags = kObjFollowsMap | kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
constexpr uint8_t kBombFlagsHeld = kObjFollowsMap | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;  // 0x1d
// Clears the three test exemptions, bits 0x1c: the held flags 0x1d become 0x01, so the bomb still
// follows the map but can now touch and be shot.
constexpr uint8_t kBombArmMask = 0xe3;
constexpr uint8_t kCrewEntryDelay = 40;
constexpr int kBombReachX = 24, kBombReachY = 32;
constexpr int16_t kBurstBox = 16;

constexpr ObjectDescriptor pure_script_kind(uint8_t layer, uint8_t flags, ScriptPos script) {
    return follower_kind(layer, flags, kHandlerAnimStep, script, 0);
}

constexpr ObjectDescriptor bomb_kind() {
    return follower_kind(1, kBombFlagsHeld, transports_id(kTrBombRun), armed_transport_scripts.bomb_wait, 2).attack(12)
        .speed(40).hp(1).boxes(6, 6).other(transports_id(kTrBombBurst));
}

GameObject* body_of(GameObject& o) { return troop_live(armed_work(o).body.get(), kParamArmedBody); }

// Two neighbouring directions share an entry: 20 and 21 both give 10.
int index16(int direction) { return (direction & 31) / 2; }

// The deck's aim picture of its direction (or its firing picture).
void deck_show(GameObject& deck, bool firing) {
    const auto& pictures = firing ? armed_transport_scripts.mortar_firing : armed_transport_scripts.mortar;
    obj_script_exec(deck, pictures[index16(deck.direction)]);
}

}  // namespace

// Entry 8 is only a starting value; transport_mortar_fire replaces it with the flash for the
// deck's direction.
const ObjectDescriptor mortar_flash_kind = pure_script_kind(2, kPictureFlags, armed_transport_scripts.flash[8]);
const ObjectDescriptor mortar_bomb_kind = bomb_kind();
const ObjectDescriptor transport_crew_kind = pure_script_kind(3, kPictureFlags, armed_transport_scripts.crew);
const ObjectDescriptor transport_companion_kind =
    pure_script_kind(255, kPictureFlags, armed_transport_scripts.crew_companion);

// Ours: the bomb leaves the barrel 12 pixels out.
const BoxPair mortar_launch_offsets[16] = {{12, 0},  {11, 4},  {8, 8},    {4, 11},  {0, 12},  {-4, 11},
                                           {-8, 8},  {-11, 4}, {-12, 0},  {-11, -4}, {-8, -8}, {-4, -11},
                                           {0, -12}, {4, -11}, {8, -8},   {11, -4}};

void transport_deck_follow(GameObject& deck) {
    GameObject* body = body_of(deck);
    if (body) {
        // The offset points to the rear: a body facing left, direction 16, uses entry 2 and has
        // its deck 24 pixels to the right.
        const BoxPair& at = armed_deck_offsets[(body->direction & 31) / 8];
        place_at_offset(deck, body->head, at.x, at.y);
        obj_anim_step(deck);
        return;
    }
    // The body is gone: a gunner hatch it opened stops releasing.
    if (GameObject* hatch = troop_live(armed_work(deck).hatch.get(), kParamWaveHatch)) wave_work(*hatch).wave_active = 0;
    obj_script_exec(deck, armed_transport_scripts.end);
}

void transport_mortar_run(GameObject& deck, ScriptPos) {
    ArmedTransportWork& w = armed_work(deck);
    // A call that finds the wait at 0 chooses the next target (and sets it to
    // 7); any other call counts it down: a bomb every 80 frames.
    if (w.mortar_shots == 0) {
        if (w.mortar_wait == 0) {
            w.mortar_wait = kMortarWait;
            w.mortar_shots = 1;
            w.mortar_target = pick_target_player();
        } else {
            // The wait runs down only with no shot pending, so time spent turning toward the
            // target is added to the gap between bombs.
            --w.mortar_wait;
        }
    }
    const int a = direction_to(&deck.head, w.mortar_target.get());
    // The mortar covers the left half, 8 to 24. Clearing both counters drops this target and its
    // shot, so the next call chooses a player afresh instead of waiting.
    if (a < 8 || a > 24) {
        w.mortar_wait = w.mortar_shots = 0;
        deck_show(deck, false);
        return;
    }
    // Turns 2 steps a call and accepts a difference of 1, as the deck's direction stays even. Both
    // values lie within 8-24 here, so the turn needs no wrap at 32.
    if (std::abs(a - deck.direction) > 1) {
        deck.direction = static_cast<uint8_t>(a > deck.direction ? deck.direction + 2 : deck.direction - 2);
        deck_show(deck, false);
        return;
    }
    // Reached only once the barrel is on target. The shot stays pending until
    // transport_mortar_fire obtains its slots.
    if (w.mortar_shots != 0) {
        transport_mortar_fire(a, deck);
        deck_show(deck, true);
        return;
    }
    deck_show(deck, false);
}

void transport_mortar_fire(int direction, GameObject& deck) {
    // The two must be neighbours because bomb_arm finds the bomb in the slot after the flash.
    GameObject* pair = obj_alloc_pair();
    if (!pair) return;
    ArmedTransportWork& w = armed_work(deck);
    // Counted only after the allocation, so a full pool leaves the shot for the next call.
    --w.mortar_shots;
    GameObject& flash = pair[0];
    GameObject& bomb = pair[1];
    game_state.objects.spawn_tag = 0;
    obj_init(flash, mortar_flash_kind, kParamMortarFlash);
    flash.head.x = deck.head.x;
    flash.head.y = deck.head.y;
    flash.direction = deck.direction;
    flash.script = armed_transport_scripts.flash[index16(deck.direction)];
    obj_init(bomb, mortar_bomb_kind, kParamMortarBomb);
    bomb.block_w = bomb.block_h = 0;
    // The bomb uses the exact direction while the flash uses the deck's, which may differ by 1:
    // for 19 with the deck at 20, the bomb starts at (-11, -4) and the flash takes entry 10.
    const BoxPair& at = mortar_launch_offsets[index16(direction)];
    place_at_offset(bomb, deck.head, at.x, at.y);
    // Kept for bomb_arm, which picks the flight script by it.
    bomb.direction = static_cast<uint8_t>(direction);
    armed_work(bomb) = ArmedTransportWork{};
    armed_work(bomb).mortar_target = w.mortar_target.get();
}

void bomb_arm(GameObject& flash, ScriptPos pos) {
    GameObject* const pool_end = game_state.objects.pool_a + kPoolASlots;
    // The flash may sit in the last slot of the pool; the bounds test avoids reading past the end.
    GameObject* next = &flash >= game_state.objects.pool_a && &flash + 1 < pool_end ? &flash + 1 : nullptr;
    // The slot is accepted only while it holds a live mortar bomb. Otherwise the flash simply
    // plays on.
    if (GameObject* bomb = troop_live(next, kParamMortarBomb)) {
        bomb->script = armed_transport_scripts.bomb_flight[bomb->direction & 31];
        bomb->flags = static_cast<uint8_t>((bomb->flags & kBombArmMask) | kObjUncountedBullet);
        bomb->anim_timer = 1;
    }
    obj_script_after(flash, pos);
}

void bomb_run(GameObject& bomb) {
    const ObjectHead* target = armed_work(bomb).mortar_target.get();
    // Both distances must be under their limit: 23 across and 31 down bursts the bomb, 24 across
    // does not. The target's present position is used, though the flight itself does not bend
    // toward it. With no target the bomb just follows its script.
    if (target && abs_diff16(whole_pixels(bomb.head.x), whole_pixels(target->x)) < kBombReachX &&
        abs_diff16(whole_pixels(bomb.head.y), whole_pixels(target->y)) < kBombReachY) {
        bomb_burst(bomb);
        return;
    }
    obj_anim_step(bomb);
}

void bomb_burst(GameObject& bomb) {
    // Replacing both handlers keeps the burst from starting again: bomb_run would find the target
    // still near and restart the explosion at each call.
    bomb.handler_active = bomb.handler_other = kHandlerAnimStep;
    bomb.touch_w = bomb.touch_h = bomb.shot_w = bomb.shot_h = kBurstBox;
    obj_script_exec(bomb, bullet_scripts.explosion);
}

void transport_deck_drop(GameObject& deck, ScriptPos pos) {
    ArmedTransportWork& w = armed_work(deck);
    if (w.deck_delay != 0) {
        --w.deck_delay;
        // For crewmen the value is a count, one drop a call until it reaches 0. A drop that finds
        // no free slot is used up as well.
        if (w.deck_letter == kKindCrew) {
            crew_drop(deck);
        } else {
            // Any value but 0 keeps the release open, so a hatch that could not be created is
            // tried again at the next call.
            w.deck_delay = 255;
            spawn_point_at(deck.head, 0, 0);
            game_state.objects.spawn_tag = 0;
            w.hatch = nullptr;
            if (GameObject* c = wave_hatch_new()) {
                // Remembered so that transport_deck_follow can stop the wave when the body is
                // gone.
                w.hatch = c;
                w.deck_delay = 0;  // no further hatch
            }
        }
    }
    obj_script_after(deck, pos);
}

void crew_drop(GameObject& deck) {
    game_state.objects.spawn_tag = 0;
    GameObject* crew = obj_alloc();
    if (!crew) return;
    obj_init(*crew, transport_crew_kind, kParamTransportCrew);
    GameObject* companion = pool_c_alloc();
    if (!companion) {
        // Crewman and companion exist together or not at all, so the slot already taken is given
        // back.
        obj_free(*crew);
        return;
    }
    obj_init(*companion, transport_companion_kind, kParamTransportCrewCompanion);
    crew->head.x = companion->head.x = deck.head.x;
    crew->head.y = companion->head.y = deck.head.y;
    armed_work(*crew) = ArmedTransportWork{};
    // Stored after the work area is cleared, since crew_jump needs it to free the companion.
    armed_work(*crew).companion = companion;
}

void crew_jump(GameObject& crew, ScriptPos) {
    // The companion is looked up first, while the work area still belongs to the crewman and not
    // to the soldier.
    if (GameObject* companion = troop_live(armed_work(crew).companion.get(), kParamTransportCrewCompanion))
        companion->head.state = kObjFree;
    crew.direction = 16;
    soldier_work(crew).entry_delay = kCrewEntryDelay;
    game_state.objects.spawn_tag = 0;  // the soldier answers to no spawn record
    // The crewman's own slot is turned into the soldier, which is stepped at once if that
    // succeeds. The old script is not resumed.
    if (soldier_spawn_a(crew)) obj_anim_step(crew);
}

}  // namespace mira2
