/*
 * Fires the riders' weapons and runs the shots they make. A weapon function checks the rider and
 * the fire button, finds free records in the rider's block and fills them through shot_start,
 * which copies a template and runs the first script step. From then on a record is driven by the
 * handler ids in its template, which index shot_handlers, while scripts reach shot_calls for
 * events in the middle of an animation. Record positions carry meaning: vehicle B's rocket,
 * blasts, cloud and flash have fixed places, and vehicle C's wakes use the records behind its twin
 * shots.
 */
#include "games/mira2/objects/vehicles/vehicle_weapons.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/weapons.h"
#include "games/mira2/objects/segments/vehicles.h"
#include "games/mira2/objects/vehicles/ride_helpers.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/vehicles/riding.h"
#include "games/mira2/objects/vehicles/vehicle_tables.h"

namespace mira2 {

namespace {

constexpr uint8_t kFire = 0x10;
constexpr uint16_t kWallFound = kGameTrue;
constexpr int kShellSound = 36, kGunnerSound = 58, kTurretSound = 59, kRocketSound = 34, kTwinSound = 34,
              kFieldGunSound = 72, kBlastSound = 56;
constexpr int16_t kShellBlastBox = 24, kBlastBox = 16;
constexpr int kWakeFirst = 6, kWakeLast = 19;  // records 7-20
constexpr Pair16 kRocketAt = {42, -8}, kCloudAt = {-40, -13}, kFlashAt = {51, -8}, kFlashKept = {59, -8};
constexpr Pair16 kBlastsAt[4] = {{48, 48}, {48, -48}, {-48, 48}, {-48, -48}};

constexpr uint32_t handler(uint32_t i) { return routine_id(kSegmentVehicles, i); }

constexpr uint8_t kRocketKind = 1;  // template byte 3 of the rocket: its own explosion

// The state is live from the template on, so a started record counts as taken in first_free at
// once. Kinds with box 0 and damage 0, such as the cloud, flash and wake, are only pictures.
constexpr ShotTemplate shot_kind(uint8_t damage, uint8_t layer, int16_t box, uint32_t active, uint32_t other,
                                 ScriptPos step, uint8_t kind = 0) {
    ShotTemplate t{};
    t.template3 = kind;
    t.state = kShotLive;
    t.countdown = 1;
    t.damage = damage;
    t.layer = layer;
    t.mode = kShotBlast;
    t.box_w = t.box_h = box;
    t.handler_active = active;
    t.handler_other = other;
    t.step = step;
    return t;
}

constexpr ShotTemplate kShell = shot_kind(5, 2, 8, handler(kVshShellStep), handler(kVshExplode), vehicles_script(kVsShotFly));
constexpr ShotTemplate kGunnerBullet = shot_kind(3, 2, 8, handler(kVshBulletStep), handler(kVshSparkEnd), vehicles_script(kVsShotFly));
constexpr ShotTemplate kFieldGunBullet = shot_kind(2, 2, 8, handler(kVshBulletStep), handler(kVshSparkEnd), vehicles_script(kVsShotFly));
constexpr ShotTemplate kRocket =
    shot_kind(8, 2, 8, handler(kVshRocketStep), handler(kVshExplode), vehicles_script(kVsShotFly), kRocketKind);
constexpr ShotTemplate kCloud = shot_kind(0, 3, 0, handler(kVshAnim), handler(kVshAnim), vehicles_script(kVsBackBlast));
constexpr ShotTemplate kFlash = shot_kind(0, 3, 0, handler(kVshFlashFollow), handler(kVshFlashFollow), vehicles_script(kVsRocketFlash));
constexpr ShotTemplate kTwin = shot_kind(10, 2, 8, handler(kVshWaterStep), handler(kVshExplode), vehicles_script(kVsShotFly));
constexpr ShotTemplate kWake = shot_kind(0, 4, 0, handler(kVshAnim), handler(kVshAnim), vehicles_script(kVsWake));
constexpr ShotTemplate kBlast = shot_kind(5, 4, kBlastBox, handler(kVshAnim), handler(kVshAnim), vehicles_script(kVsBlast));

// 8 pixels a frame in one of 32 directions (the full-speed pairs times 4).
void shot_speed(PlayerShot& s, uint8_t direction) {
    const Pair16 v = vehicle_full_speed[direction / 2 & 15];
    // The factor is 2048 / 512 = 4, so direction 4 gives {361, 361} * 4 = {1444, 1444}. The
    // division is done in integers: kShotSpeed has to stay a multiple of 512 or the remainder is
    // lost.
    s.vx = static_cast<int16_t>(v.x * (kShotSpeed / 512));
    s.vy = static_cast<int16_t>(v.y * (kShotSpeed / 512));
}

void shot_place(PlayerShot& s, int32_t x, int32_t y, Pair16 offset) {
    s.x = x + fixed_pixels(offset.x);
    s.y = y + fixed_pixels(offset.y);
}

// A new record from a template at a place, flying in `direction` (or
// standing), its first step at once.
void shot_start(PlayerShot& s, const ShotTemplate& t, int32_t x, int32_t y, Pair16 offset, uint8_t aim, uint8_t life,
                bool flies) {
    // Clears what the record's last shot left behind, the link word included, so callers must set
    // a link after shot_start and not before. The speed goes in before the script runs because
    // shot_fly_script keeps the velocity it finds.
    std::memset(&s, 0, sizeof s);
    shot_init(s, t);
    shot_place(s, x, y, offset);
    s.aim = aim;
    s.life = life;
    if (flies) shot_speed(s, aim);
    shot_script_exec(s, s.step);
}

// State 0 marks a free record. Both ends of the range are included, and null means all of them are
// taken.
PlayerShot* first_free(PlayerShot* shots, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (shots[i].state == 0) return &shots[i];
    return nullptr;
}

// The muzzle of a shell: 40 pixels ahead of the body by its heading.
Pair16 ahead(uint8_t heading, int distance) {
    // Scales the 512-long heading pair to the distance, dropping fractions: heading 4 at distance
    // 40 gives 361 * 40 / 512 = 28 on both axes.
    const Pair16 v = vehicle_full_speed[heading / 2 & 15];
    return {static_cast<int16_t>(v.x * distance / 512), static_cast<int16_t>(v.y * distance / 512)};
}

bool wall_at(const PlayerShot& s) {
    uint8_t out = 0;
    return map_block_at_low(shot_as_object(s), out) == kWallFound;
}

// Fire held: bursts of 33 frames, a volley at once and on every fourth frame.
void burst(PlayerState& p, PlayerShot* shots, const ShotTemplate& t, uint8_t aim, uint8_t range, int sound) {
    // Letting go clears the timer, so the next press starts a new burst with a volley at once.
    if (!(p.buttons & kFire)) {
        p.fire_timer = 0;
        return;
    }
    // The timer goes to 33 and straight down to 32, which divides by 4, so the first volley leaves
    // on this call. More follow at 28, 24 and so on to 0, nine in a burst; if fire is still held
    // the next call starts another.
    if (p.fire_timer == 0) p.fire_timer = kBurstFrames;
    --p.fire_timer;
    if (p.fire_timer % kBurstPeriod != 0) return;
    bool fired = false;
    // A volley is three shots, one direction to either side of the aim, wrapped by the mask: aim 0
    // gives 31, 0 and 1. It is cut short when records run out, and the sound needs at least one
    // shot. The search leaves out the block's last record.
    for (int d = -1; d <= 1; ++d) {
        PlayerShot* s = first_free(shots, 0, kShotsPerPlayer - 2);
        if (!s) break;
        shot_start(*s, t, p.head.x, p.head.y, {0, 0}, static_cast<uint8_t>((aim + d) & 31), range, true);
        fired = true;
    }
    if (fired) sound_request(sound);
}

// An explosion in place: box 24 x 24 (the rocket's its own list), the sound.
void explode(PlayerShot& s) {
    // Both handlers become the plain animation, so the blast plays to its end and cannot explode a
    // second time. The box grows before the script starts, so it covers the blast from its first
    // frame.
    s.state = kShotLive;
    s.vx = s.vy = 0;
    s.box_w = s.box_h = kShellBlastBox;
    s.handler_active = s.handler_other = handler(kVshAnim);
    sound_request(kBlastSound);
    if (s.template3 == kRocketKind) {
        s.layer = 4;
        shot_script_exec(s, vehicles_script(kVsRocketBlast));
    } else {
        shot_script_exec(s, vehicles_script(kVsShellBlast));
    }
}

void spend(PlayerShot& s) { s.state = kShotSpent; }

}  // namespace

// The link is a raw 32-bit reference laid over sub_state and the bytes after it, so a linked
// record cannot use those fields for anything else. Copying by bytes avoids alignment and aliasing
// trouble.
void shot_link_set(PlayerShot& s, uint32_t raw) { std::memcpy(&s.sub_state, &raw, 4); }
uint32_t shot_link(const PlayerShot& s) {
    uint32_t raw;
    std::memcpy(&raw, &s.sub_state, 4);
    return raw;
}

void vehicle_a_shell_weapon(PlayerState& d, PlayerShot* shots) {
    GameObject* body = ride_body(d);
    if (!shots || !body || d.riding == 0 || !(d.pressed & kFire) || d.head.state != kPlayerNormal) return;
    // Searching only the first kShellRecords records is what limits the shells in flight; no
    // separate count is kept.
    PlayerShot* s = first_free(shots, 0, kShellRecords - 1);
    if (!s) return;
    shot_start(*s, kShell, body->head.x, body->head.y, ahead(d.last_direction, 40), d.last_direction, kShellLife, true);
    sound_request(kShellSound);
}

// The gunner and the turret gunner share one bullet template and differ in range, 24 steps against
// 16, and in sound. Their seat and state are not checked here.
void vehicle_gunner_weapon(PlayerState& g, PlayerShot* shots) {
    if (shots) burst(g, shots, kGunnerBullet, g.aim, kGunnerRange, kGunnerSound);
}

void vehicle_turret_weapon(PlayerState& g, PlayerShot* shots) {
    if (shots) burst(g, shots, kGunnerBullet, g.aim, kTurretRange, kTurretSound);
}

void vehicle_d_weapon(PlayerState& d, PlayerShot* shots) {
    if (shots && d.riding != 0 && d.head.state == kPlayerNormal) burst(d, shots, kFieldGunBullet, d.last_direction, kGunnerRange, kFieldGunSound);
}

void vehicle_b_rocket_weapon(PlayerState& d, PlayerShot* shots) {
    GameObject* body = ride_body(d);
    if (!shots || !body || d.riding == 0 || !(d.pressed & kFire) || d.head.state != kPlayerNormal) return;
    // All seven records must be free, though only 0, 5 and 6 are filled now: vshot_rocket_blasts
    // later writes 1-4 without looking at their state.
    for (int i = 0; i < kRocketRecords; ++i)
        if (shots[i].state != 0) return;
    const int32_t x = body->head.x, y = body->head.y;
    // Aim 0 sends the rocket to the right whatever the driver's last direction is.
    shot_start(shots[0], kRocket, x, y, kRocketAt, 0, 0, true);
    shot_start(shots[5], kCloud, x, y, kCloudAt, 0, 0, false);
    shot_start(shots[6], kFlash, x, y, kFlashAt, 0, 0, false);
    shot_link_set(shots[6], console::Ref32<GameObject>(body).raw());
    sound_request(kRocketSound);
}

void vehicle_c_twin_weapon(PlayerState& d, PlayerShot* shots) {
    GameObject* body = ride_body(d);
    if (!shots || !body || d.riding == 0 || !(d.pressed & kFire) || d.head.state != kPlayerNormal) return;
    for (int first = 0; first < 3; ++first) {
        // Needs two neighbouring free records, trying 0-1, 1-2 and 2-3, so at most two full pairs
        // fly at once.
        if (shots[first].state != 0 || shots[first + 1].state != 0) continue;
        // Side by side across the heading.
        const Pair16 side = ahead(static_cast<uint8_t>(d.last_direction + 8), 8);
        // Heading 0 gives a side of {0, 8}, so the first shot starts 8 pixels above the body's
        // centre and the second 8 below.
        for (int k = 0; k < 2; ++k) {
            const Pair16 o = {static_cast<int16_t>(k ? side.x : -side.x), static_cast<int16_t>(k ? side.y : -side.y)};
            PlayerShot& s = shots[first + k];
            shot_start(s, kTwin, body->head.x, body->head.y, o, d.last_direction, 0, true);
            // Both twins link to the start of the block, not to themselves, so that
            // vshot_water_step can count wake records from there.
            shot_link_set(s, console::Ref32<PlayerShot>(shots).raw());
        }
        sound_request(kTwinSound);
        return;
    }
}

void vshot_anim(PlayerShot& s) { shot_anim_step(s); }

void vshot_shell_step(PlayerShot& s) {
    // The life falls before the test, so it must start above 0; a shell with 24 explodes on its
    // 24th step at the latest. The map is looked up only on odd frames.
    if (--s.life == 0 || ((game_state.frame_counter & 1) && wall_at(s))) {
        explode(s);
        return;
    }
    shot_anim_step(s);
}

void vshot_explode(PlayerShot& s) { explode(s); }

void vshot_bullet_step(PlayerShot& s) {
    // Unlike a shell, a spent bullet still takes its animation step in this frame.
    if (--s.life == 0 || ((game_state.frame_counter & 1) && wall_at(s))) spend(s);
    shot_anim_step(s);
}

void vshot_spark_end(PlayerShot& s) {
    // Swapping the handler first keeps later calls from starting the spark again; the empty box
    // and zero speed leave only a picture.
    s.handler_other = handler(kVshAnim);
    s.box_w = s.box_h = 0;
    s.vx = s.vy = 0;
    shot_script_exec(s, vehicles_script(kVsShotSpark));
}

void vshot_rocket_step(PlayerShot& s) {
    // The wall is tested on every frame and no life is counted, which is why the rocket can start
    // with life 0.
    if (wall_at(s)) {
        explode(s);
        return;
    }
    shot_anim_step(s);
}

void vshot_flash_follow(PlayerShot& s) {
    const GameObject* body = console::Ref32<GameObject>::from_raw(shot_link(s)).get();
    // Placed afresh each frame, so the flash stays with the moving vehicle. With no body it plays
    // out where it is.
    if (body) shot_place(s, body->head.x, body->head.y, kFlashKept);
    shot_anim_step(s);
}

void vshot_water_step(PlayerShot& s) {
    uint8_t water = 0;
    const bool wall = map_block_at(shot_as_object(s), water) == kWallFound;
    // Leaving the water ends the shot just as a wall does. The flag starts at 0, so a lookup that
    // does not set it counts as land.
    if (wall || water != kGameTrue) {
        explode(s);
        return;
    }
    if (game_state.frame_counter & 1) {
        PlayerShot* block = console::Ref32<PlayerShot>::from_raw(shot_link(s)).get();
        // With no free wake record the wake is skipped and the shot flies on.
        if (PlayerShot* w = block ? first_free(block, kWakeFirst, kWakeLast) : nullptr)
            shot_start(*w, kWake, s.x, s.y, {0, 0}, 0, 0, false);
    }
    shot_anim_step(s);
}

void vshot_rocket_blasts(PlayerShot& s, ScriptPos at) {
    // Counts from the record's own address, so it works only for a rocket in the block's first
    // record.
    PlayerShot* records = &s + 1;  // the rocket is record 1: the blasts go into 2-5
    for (int i = 0; i < 4; ++i) shot_start(records[i], kBlast, s.x, s.y, kBlastsAt[i], 0, 0, false);
    sound_request(kBlastSound);
    // Goes on 6 bytes further, past the call that brought it here, to the next frame record.
    shot_script_exec(s, at + 6);
}

void vshot_box_off(PlayerShot& s, ScriptPos at) {
    s.box_w = s.box_h = 0;
    shot_script_exec(s, at + 6);
}

namespace {

// A handler's place here is the number that handler() packs into the templates, so the order must
// match the kVsh numbers.
const ShotHandler shot_handlers[kVehiclesShotHandlers] = {
    vshot_anim,        vshot_shell_step,   vshot_explode,   vshot_bullet_step,
    vshot_spark_end,   vshot_rocket_step,  vshot_flash_follow, vshot_water_step,
};
const ShotCall shot_calls[kVehiclesShotCalls] = {vshot_rocket_blasts, vshot_box_off};

}  // namespace

const ShotRoutines vehicles_shot_routines = {shot_handlers, kVehiclesShotHandlers, shot_calls, kVehiclesShotCalls};

}  // namespace mira2
