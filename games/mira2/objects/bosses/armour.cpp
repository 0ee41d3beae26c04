// The armoured boss: its making, the wait for the scroll, the hits on the
// body and the side plates, the wreck, the twin gun's aim, salvoes and
// target, the shells.
#include "games/mira2/objects/bosses/armour.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bosses/armour_scripts.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/objects/waves/waves.h"

namespace mira2 {

namespace {

constexpr int kHitSound = 47, kSalvoSound = 59, kBurstSound = 83;
constexpr uint8_t kScrollLockRight = 0x04;
constexpr int16_t kWreckHomeX = 1680, kWreckHomeY = 16;
constexpr int kGun = 7, kGunBase = 8;
// Set when a salvo starts but counted down only in armour_gun_run, so the 40 runs begin after the
// salvo ends. While it is not zero, armour_gun_aim does not turn the gun, which holds its
// direction through the whole salvo.
constexpr uint8_t kSalvoCooldown = 40;

// Our wreck and track stamps: 2 columns of 2 cells, then 1 column of 2.
constexpr uint16_t kWreckCells[8] = {0x0201, 0x0400, 0x0202, 0x0400, 0x0203, 0x0400, 0x0204, 0x0400};
constexpr uint16_t kTrackCells[4] = {0x0211, 0, 0x0212, 0};
const MapStampBlock armour_wreck_stamp = {2, 2, kWreckCells};
const MapStampBlock armour_track_stamp = {2, 1, kTrackCells};

int16_t scroll_a_x() { return whole_pixels(game_state.world.plane_a.x); }

constexpr ObjectDescriptor part(int16_t param, uint8_t layer, uint8_t score, uint16_t hp, int16_t box_w,
                                int16_t box_h, uint8_t flags, uint32_t active, uint32_t other, ScriptPos script) {
    ObjectDescriptor d =
        ObjectKind(layer, flags, active, other, script).score(score).hp(hp).boxes(box_w, box_h).class_b(1);
    (void)param;
    return d;
}

constexpr uint32_t h(uint32_t index) { return waves_bosses_id(index); }
constexpr uint32_t kStill = kHandlerAnimStep;
constexpr uint32_t kFollow = waves_bosses_id(kWbArmourPartFollow);

// No script is given here because the flight script depends on the gun's direction;
// armour_gun_salvo starts it at launch.
constexpr ObjectDescriptor make_shell_kind() {
    return ObjectKind(2, 0x39, h(kWbShellFuse), h(kWbShellBurst)).attack(8).speed(40).boxes(3, 3).class_b(1);
}

// The part k of the boss whose body is `body` (the nine slots are
// consecutive), while that slot is still one of this boss's parts.
GameObject* part_of(GameObject& body, int k) {
    GameObject* pool = game_state.objects.pool_a;
    const ptrdiff_t at = &body - pool;
    // Stops a body near the end of the pool from reaching past the last slot.
    if (at < 0 || at + k >= kPoolASlots) return nullptr;
    GameObject& p = pool[at + k];
    // A slot may have been freed and reused, so state and param are checked before its work area
    // is read as ArmourWork. The body reference then rules out a part of another boss.
    if (p.head.state == kObjFree || p.head.param != kParamArmourBody + k) return nullptr;
    return k == 0 || armour_work(p).body.get() == &body ? &p : nullptr;
}

GameObject* body_of(GameObject& o) { return armour_work(o).body.get(); }

bool body_active(GameObject& o) {
    GameObject* b = body_of(o);
    return b && armour_work(*b).active != 0;
}

// Shows the plate's damage by script: 0 while hp is 150 or more, 1 below that, 2 once destroyed.
// Plates start at 300, so the picture changes when less than half is left: 150 still shows script
// 0, 149 shows script 1.
void side_hit(GameObject& plate, int side) {
    const auto& scripts = armour_scripts.plates[side];
    if (plate.head.state == kObjDestroyed) {
        plate.touch_w = plate.touch_h = plate.shot_w = plate.shot_h = 0;
        plate.handler_active = plate.handler_other = kStill;
        obj_script_exec(plate, scripts[2]);
        return;
    }
    plate.head.state = kObjActive;
    obj_script_exec(plate, plate.hp >= 150 ? scripts[0] : scripts[1]);
}

// Turns the gun's direction into a row of the barrel, pivot and script tables, clamped so that a
// direction outside the gun's arc still gives a valid row.
int gun_index(const GameObject& gun) {
    const int i = gun.direction - kGunFirstDirection;
    return i < 0 ? 0 : i >= kGunDirections ? kGunDirections - 1 : i;
}

}  // namespace

// Row k describes slot k, and the offsets, the params and the constants kGun and kGunBase use the
// same numbering, so rows cannot be reordered alone. The body's hp and boxes are zero here:
// armour_spawn fills in the hp and armour_wait_scroll the boxes.
const ObjectDescriptor armour_part_kinds[kArmourParts] = {
    part(820, 3, 15, 0, 0, 0, 0x07, h(kWbArmourWaitScroll), h(kWbArmourHit), armour_scripts.parts[0]),
    part(821, 5, 14, 300, 40, 16, 0x07, kFollow, h(kWbArmourSideHitLower), armour_scripts.plates[0][0]),
    part(822, 5, 14, 300, 40, 16, 0x07, kFollow, h(kWbArmourSideHitUpper), armour_scripts.plates[1][0]),
    part(823, 3, 0, 0, 0, 0, 0x1f, kFollow, kStill, armour_scripts.parts[3]),
    part(824, 3, 0, 0, 0, 0, 0x1f, kStill, kStill, armour_scripts.parts[4]),
    part(825, 3, 0, 0, 0, 0, 0x1f, kStill, kStill, armour_scripts.parts[5]),
    part(826, 3, 0, 0, 0, 0, 0x1f, kStill, kStill, armour_scripts.parts[6]),
    part(827, 2, 0, 0, 0, 0, 0x1f, h(kWbArmourGunRun), kStill, armour_scripts.parts[7]),
    part(828, 3, 0, 0, 0, 0, 0x1f, kFollow, kStill, armour_scripts.parts[8]),
};
const OffsetPair armour_part_offsets[kArmourParts] = {{0, 0},    {72, 80}, {72, -80}, {88, 0},  {-24, 88},
                                                      {-24, -88}, {-64, 0}, {-48, 0},  {-48, 0}};
const ObjectDescriptor armour_shell_kind = make_shell_kind();
// Indexed by salvo_count: each later pair flies three steps longer before bursting, from 15 for
// the first pair to 36 for the eighth.
const uint8_t armour_shell_fuses[kArmourSalvoPairs] = {15, 18, 21, 24, 27, 30, 33, 36};
// Each row holds x, y of the first shell and then x, y of the second, in pixels from the gun. Rows
// mirror around the middle one with y negated: row 0 has {-30, 7}, row 8 has {-30, -7}.
const std::array<int16_t, 4> armour_barrels[kGunDirections] = {
    {-30, 7, -17, 25},  {-21, 26, -32, 6},   {-26, 18, -26, -4}, {-26, 20, -30, -4}, {-26, 12, -26, -12},
    {-26, -20, -30, 4}, {-26, -18, -26, 4}, {-21, -26, -32, -6}, {-30, -7, -17, -25}};
const OffsetPair armour_pivots[kGunDirections] = {{-6, 6}, {-7, 5}, {-8, 3}, {-8, 2}, {-8, 0},
                                                  {-8, -2}, {-8, -3}, {-7, -5}, {-6, -6}};

ArmourWork& armour_work(GameObject& o) { return family_work<ArmourWork>(o); }

// More players face a tougher body; a count below two, zero included, gives 250.
uint16_t armour_body_hp() {
    const int n = game_state.flow.players_in_game;
    return n >= 3 ? 450 : n == 2 ? 350 : 250;
}

void armour_spawn(const uint8_t*) {
    const uint8_t tag = game_state.objects.spawn_tag;
    GameObject* controller = wave_boss_new();
    if (!controller) return;
    GameObject* first = pool_free_run_find(game_state.objects.pool_a, kPoolASlots, kArmourParts, kPoolASlots);
    if (!first) {
        // Without nine consecutive slots the boss cannot exist, so the controller already taken is
        // released again.
        controller->head.state = kObjFree;
        game_state.objects.spawn_table[tag][1] = 0;  // the record may spawn the boss again
        return;
    }
    const int16_t x = game_state.world.spawn_x, y = game_state.world.spawn_y;
    controller->head.x = fixed_pixels(x);
    controller->head.y = fixed_pixels(y);
    GameObject& body = first[0];
    for (int k = 0; k < kArmourParts; ++k) {
        GameObject& p = first[k];
        game_state.objects.spawn_tag = 0;
        obj_init(p, armour_part_kinds[k], static_cast<int16_t>(kParamArmourBody + k));
        p.head.x = fixed_pixels(x + armour_part_offsets[k].x);
        p.head.y = fixed_pixels(y + armour_part_offsets[k].y);
        ArmourWork& w = armour_work(p);
        // All zero is the work's start, null references among them.
        std::memset(static_cast<void*>(&w), 0, sizeof w);
        // The body refers to itself too, so body_of works the same for all nine parts.
        w.body = &body;
    }
    body.hp = armour_body_hp();
    armour_work(body).controller = controller;
    GameObject& gun = first[kGun];
    gun.direction = 16;
    // Must follow the loop: it reads the gun's position and writes the target into the work area
    // that the loop clears.
    armour_gun_target(gun);
}

// Until the scroll reaches kArmourActiveX the body has empty boxes and the gun stays idle.
// Crossing it sets the active flag that body_active reads, opens the boxes and tells the
// controller to start its wave. The handler change makes this happen once.
void armour_wait_scroll(GameObject& body) {
    if (scroll_a_x() >= kArmourActiveX) {
        game_state.stage.ambient_off = kGameTrue;
        armour_work(body).active = kGameTrue;
        body.touch_w = body.shot_w = 56;
        body.touch_h = body.shot_h = 48;
        // The param check guards against a controller slot that now holds some other object.
        if (GameObject* c = armour_work(body).controller.get(); c && c->head.param == kParamWaveBoss)
            wave_work(*c).wave_start = kGameTrue;
        body.handler_active = h(kWbArmourAdvance);
    }
    obj_anim_step(body);
}

// Waits for the second scroll mark, then blocks scrolling to the right and leaves the body with
// only its animation step, so the lock is set once.
void armour_advance(GameObject& body) {
    if (scroll_a_x() >= kArmourLockX) {
        game_state.world.scroll_lock |= kScrollLockRight;
        body.handler_active = kStill;
    }
    obj_anim_step(body);
}

void armour_hit(GameObject& body) {
    if (body.head.state != kObjDestroyed) {
        sound_request(kHitSound);
        body.head.state = kObjActive;
        obj_anim_step(body);
        return;
    }
    body.touch_w = body.touch_h = body.shot_w = body.shot_h = 0;
    if (GameObject* c = armour_work(body).controller.get(); c && c->head.param == kParamWaveBoss)
        wave_work(*c).wave_active = 0;
    // Starts at 1 because the body's slot stays in use to play the wreck script; part_of skips
    // slots that no longer belong to this boss.
    for (int k = 1; k < kArmourParts; ++k)
        if (GameObject* p = part_of(body, k)) p->head.state = kObjFree;
    blast_pair_huge10(body);
    body.handler_active = body.handler_other = kStill;
    obj_script_exec(body, armour_scripts.wreck);
}

// Called from a script: draws the wreck into the map at its fixed home, then undoes what the fight
// switched on. Only the right-hand lock bit is cleared, so other scroll locks survive.
void armour_stamp_wreck(GameObject& body, ScriptPos pos) {
    obj_home_set(body, kWreckHomeX, kWreckHomeY);
    map_stamp_at_home(0, body, armour_wreck_stamp);
    game_state.world.scroll_lock &= static_cast<uint8_t>(~kScrollLockRight);
    game_state.stage.ambient_off = 0;
    obj_script_after(body, pos);
}

void armour_stamp_track(GameObject& body, ScriptPos pos) {
    // If the scroll already stands at the lock position, the track is not stamped and the script
    // does not resume at pos; the closing wreck script takes over instead.
    if (scroll_a_x() >= kArmourLockX) {
        game_state.world.scroll_lock &= static_cast<uint8_t>(~kScrollLockRight);
        obj_script_exec(body, armour_scripts.wreck_close);
        return;
    }
    obj_home_set(body, kWreckHomeX, kWreckHomeY);
    map_stamp_at_home(0, body, armour_track_stamp);
    obj_script_after(body, pos);
}

// The side number selects the row of armour_scripts.plates: 0 for the lower plate, 1 for the
// upper, as in the kinds table.
void armour_side_hit_upper(GameObject& plate) { side_hit(plate, 1); }
void armour_side_hit_lower(GameObject& plate) { side_hit(plate, 0); }

void armour_part_follow(GameObject& p) {
    // The parts flash along with the body, where the damage is counted.
    if (GameObject* b = body_of(p)) p.flash_timer = b->flash_timer;
    obj_anim_step(p);
}

void armour_gun_run(GameObject& gun) {
    if (!body_active(gun)) {
        obj_anim_step(gun);
        return;
    }
    ArmourWork& w = armour_work(gun);
    // The gun works only near the screen. The unsigned cast folds both y limits into one test: y =
    // -1 becomes 65535 and fails, while a negative x still passes.
    if (whole_pixels(gun.head.x) < 384 && static_cast<uint16_t>(whole_pixels(gun.head.y)) < 256) {
        if (w.gun_cooldown != 0) --w.gun_cooldown;
        if (w.gun_armed) {
            // The tick runs from 0 to 4, so the dice are thrown on every fifth armed run. Bits 8
            // to 11 of the random word give 0 to 15, and 0 or 1 starts a salvo: a chance of one in
            // eight.
            if (w.gun_tick == 4) {
                w.gun_tick = 0;
                if ((game_state.random >> 8 & 15) < 2) {
                    w.salvo_count = 0;
                    w.gun_cooldown = kSalvoCooldown;
                    gun.handler_active = h(kWbArmourGunSalvo);
                }
            } else {
                ++w.gun_tick;
            }
        }
    }
    armour_part_follow(gun);
}

// Script call that turns the gun at most one direction step at a time and seats it on its base.
// The position argument is not needed, since both paths start a script from its beginning.
void armour_gun_aim(GameObject& gun, ScriptPos) {
    ArmourWork& w = armour_work(gun);
    if (!body_active(gun)) {
        obj_script_exec(gun, armour_scripts.parts[kGun]);
        return;
    }
    GameObject* body = body_of(gun);
    GameObject* base = body ? part_of(*body, kGunBase) : nullptr;
    if (w.gun_cooldown == 0) {
        const int d = direction_to(base ? &base->head : &gun.head, w.gun_target.get());
        // The difference is taken modulo 32 to turn the shorter way. With the gun at 16, a target
        // at 20 gives 4 and turns it up to 17; a target at 12 gives 28 and turns it down to 15.
        const int diff = (d - gun.direction) & 31;
        int dir = gun.direction;
        if (diff != 0) dir += diff < 16 ? 1 : -1;
        // The gun stops at the ends of its arc even when the target lies beyond them.
        if (dir < kGunFirstDirection) dir = kGunFirstDirection;
        if (dir > kGunFirstDirection + kGunDirections - 1) dir = kGunFirstDirection + kGunDirections - 1;
        gun.direction = static_cast<uint8_t>(dir);
        // Armed once the cooldown is over, whether or not the gun already points at the target.
        w.gun_armed = kGameTrue;
    }
    const int i = gun_index(gun);
    if (base) {
        // Pivots are whole pixels, scaled by 65536 to the position's 16.16 fixed point. They come
        // from the new direction, so the gun shifts on its base as it turns.
        gun.head.x = base->head.x + armour_pivots[i].x * 65536;
        gun.head.y = base->head.y + armour_pivots[i].y * 65536;
    }
    obj_script_exec(gun, armour_scripts.gun[i]);
}

// Fires one pair of shells on every fifth run. gun_tick enters at 0, so pairs leave on runs 5, 10
// and so on to 40, and run 41 disarms the gun, returns to armour_gun_run and picks the next
// target.
void armour_gun_salvo(GameObject& gun) {
    ArmourWork& w = armour_work(gun);
    if (w.salvo_count >= kArmourSalvoPairs) {
        w.gun_armed = w.gun_tick = 0;
        gun.handler_active = h(kWbArmourGunRun);
        armour_gun_target(gun);
    } else if (w.gun_tick == 4) {
        GameObject* pool_b_slots = pool_b(game_state.objects);
        // Both shells are made or neither. When pool B has no two free neighbours the pair is
        // lost, but sound, tick and count go on, so the salvo keeps its length.
        if (GameObject* pair = pool_free_run_find(pool_b_slots, kPoolBSlots, 2, kPoolBSlots)) {
            const int i = gun_index(gun);
            const std::array<int16_t, 4>& barrel = armour_barrels[i];
            for (int k = 0; k < 2; ++k) {
                GameObject& s = pair[k];
                game_state.objects.spawn_tag = 0;
                obj_init(s, armour_shell_kind, k == 0 ? kParamArmourShellA : kParamArmourShellB);
                s.head.x = gun.head.x + barrel[2 * k] * 65536;
                s.head.y = gun.head.y + barrel[2 * k + 1] * 65536;
                family_work<ArmourShellWork>(s).fuse = armour_shell_fuses[w.salvo_count];
                uint8_t& count = game_state.objects.bullet_count_a;
                if (count < 255) ++count;  // a counted bullet: obj_free takes it off again
                obj_script_exec(s, armour_scripts.shell_flight[i]);
            }
        }
        sound_request(kSalvoSound);
        w.gun_tick = 0;
        ++w.salvo_count;
    } else {
        ++w.gun_tick;
    }
    armour_part_follow(gun);
}

void armour_gun_target(GameObject& gun) {
    ArmourWork& w = armour_work(gun);
    // Values 12 to 15, a quarter of the throws, look for the player farthest to the left of the
    // gun; the rest leave the choice to pick_target_player.
    if ((game_state.random & 15) > 11) {
        const ObjectHead* best = nullptr;
        uint16_t best_gap = 0;
        for (const PlayerState& p : game_state.players) {
            if (p.head.state < kObjHit) continue;
            const int gap = whole_pixels(gun.head.x) - whole_pixels(p.head.x);
            const uint16_t g = static_cast<uint16_t>(gap < 0 ? 0 : gap);
            // A player level with the gun or to its right has gap 0 and is passed over; on a tie
            // the later player wins. If nobody qualifies, the old target stays.
            if (g != 0 && g >= best_gap) best = &p.head, best_gap = g;
        }
        if (best) w.gun_target = best;
        return;
    }
    w.gun_target = pick_target_player();
}

// A fuse of 15 gives 15 flying steps, and the next run bursts the shell.
void shell_fuse(GameObject& s) {
    uint8_t& fuse = family_work<ArmourShellWork>(s).fuse;
    if (fuse != 0) {
        --fuse;
        obj_anim_step(s);
        return;
    }
    s.head.state = kObjDestroyed;
    shell_burst(s);
}

void shell_burst(GameObject& s) {
    sound_request(kBurstSound);
    s.head.state = kObjDestroyed;
    // The burst is also the shell's hit handler, so it is replaced here; otherwise the explosion
    // could be started again.
    s.handler_other = kStill;
    obj_script_exec(s, bullet_scripts.explosion);
}

}  // namespace mira2
