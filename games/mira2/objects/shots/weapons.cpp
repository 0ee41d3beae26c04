/*
 * Fires the players' weapons and runs their bullets from muzzle to spark or blast. A step of the
 * weapon sets or counts the fire timer, weapon_fire settles the aim and picks the weapon, and the
 * volley code claims free records, fills them from a template and gives them a step list. From
 * then on each record runs by itself: its list calls back for the speed, shot_life_step ends the
 * flight by setting the state to spent, and handler_other then plays the ending. Level and aim are
 * stored in the record, so later changes to the player do not alter a shot in flight.
 */
#include "games/mira2/objects/shots/weapons.h"

#include <algorithm>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/motion/map_collision.h"
#include "games/mira2/objects/tanks/missile_count.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/shots/flame.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/shot_ids.h"
#include "games/mira2/objects/shots/step_lists.h"
#include "games/mira2/objects/shots/weapon_tables.h"

namespace mira2 {

namespace {

constexpr uint8_t kFireButton = 0x10;
// The timer is counted down before the test and odd values fire: 6 gives volleys at 5, 3 and 1,
// the first in the step of the press, and 4 gives two, at 3 and 1.
constexpr uint8_t kBurstTimer = 6, kSpreadBurstTimer = 4;
constexpr int32_t kSoundGun = 58, kSoundSpread = 69, kSoundLauncher = 68;
constexpr uint8_t kShotLayer = 2;

// The countdown of 1 runs out in the first step, which starts the list. Damage, box and step are 0
// here and must be filled in after shot_init.
constexpr ShotTemplate bullet_template(uint8_t mode, ShotHandlerIndex other) {
    return {kShotLive, 1, 0, 0, kShotLayer, mode, 0, 0, 0, 0, {0, 0},
            shot_handler_id(kShotHandlerLifeStep), shot_handler_id(other), 0};
}

// The muzzle lies where the player faces: by its direction, whatever the aim
// of the shot (the bullets fly by the aim from there).
Offset muzzle_offset(const PlayerState& p) {
    const int situation = (p.in_water ? 2 : 0) + (p.standing ? 1 : 0);
    // Directions 12 to 15 all take column 3, down-left.
    return muzzle_offsets[situation][(p.direction & 31) / 4];
}

void place(PlayerShot& s, const PlayerState& p, Offset at) {
    s.x = p.head.x + fixed_pixels(at.dx);
    s.y = p.head.y + fixed_pixels(at.dy);
}

void set_box(PlayerShot& s, int16_t half) { s.box_w = s.box_h = half; }

// The velocity of the list's speed call, then the list goes on after it.
void speed_from(PlayerShot& s, ScriptPos pos, const SpeedPair& v) {
    s.vx = v.vx;
    s.vy = v.vy;
    // The list goes on only because the call resumes it here. The velocity is set first, since
    // this walk ends in a move, and the flight frame that follows keeps it.
    shot_script_exec(s, pos + kScriptCommandBytes);
}

void gun_volley(PlayerState& p, PlayerShot* shots, int count) {
    const int level = weapon_table_level(p);
    const Volley& v = gun_volleys[level];
    // The volley needs a whole group; with none free nothing is fired, and neither flash nor sound
    // follows.
    PlayerShot* group = shot_group_find(shots, count, kGunVolleys);
    if (!group) return;
    const Offset muzzle = muzzle_offset(p);
    const Offset side = gun_side_offset(level, p.aim);
    for (int i = 0; i < count; ++i) {
        PlayerShot& s = group[i];
        const int pattern = v.patterns[std::min(i, static_cast<int>(v.count) - 1)];
        shot_init(s, gun_template);
        // Bullet 0 leaves from the muzzle itself, bullet 1 to one side and bullet 2 to the other,
        // so a pair is not centred on the muzzle.
        const int sign = i == 1 ? 1 : i == 2 ? -1 : 0;
        place(s, p, {static_cast<int8_t>(muzzle.dx + sign * side.dx), static_cast<int8_t>(muzzle.dy + sign * side.dy)});
        s.level = static_cast<uint8_t>(level);
        s.life = gun_life[level];
        s.aim = p.aim;
        s.damage = gun_damage(pattern);
        set_box(s, gun_box(pattern));
        s.step = gun_list(pattern, p.aim);
    }
    muzzle_flash_spawn(p, shots);
    sound_request(kSoundGun);
}

// The spread's 64-step aims around twice the aim, for 1, 3 and 5 shots.
constexpr int8_t kSpreadAims1[] = {0}, kSpreadAims3[] = {-2, 0, 2}, kSpreadAims5[] = {-2, -1, 0, 1, 2};

void spread_volley(PlayerState& p, PlayerShot* shots, int count) {
    const int level = weapon_table_level(p);
    const Volley& v = spread_volleys[level];
    PlayerShot* group = shot_group_find(shots, count, kSpreadVolleys);
    if (!group) return;
    // Five shots fill the same fan as three, 2 steps of 64 or 11.25 degrees to each side, only
    // more densely. At aim 0 the offset -2 wraps to 62.
    const int8_t* aims = count == 1 ? kSpreadAims1 : count == 3 ? kSpreadAims3 : kSpreadAims5;
    const Offset muzzle = muzzle_offset(p);
    for (int i = 0; i < count; ++i) {
        PlayerShot& s = group[i];
        const int pattern = v.patterns[std::min(i, static_cast<int>(v.count) - 1)];
        shot_init(s, spread_template);
        place(s, p, muzzle);
        s.level = static_cast<uint8_t>(level);
        s.life = spread_life[level];
        s.aim = static_cast<uint8_t>((2 * p.aim + aims[i]) & 63);
        s.damage = spread_damage(pattern);
        set_box(s, spread_box(pattern));
        s.step = spread_list(pattern);
    }
    sound_request(kSoundSpread);
}

}  // namespace

const ShotTemplate gun_template = bullet_template(kShotOrdinary, kShotHandlerSparkEnd);
const ShotTemplate spread_template = bullet_template(kShotOrdinary, kShotHandlerSparkEndB);
const ShotTemplate launcher_template = bullet_template(kShotBlast, kShotHandlerBlastStart);

// Position, velocity, level, life and aim are not part of the template and keep what the record
// last held, so the callers set what their shot uses; the first frame of the list sets the
// velocity.
void shot_init(PlayerShot& s, const ShotTemplate& t) {
    s.state = t.state;
    s.countdown = t.countdown;
    s.damage = t.damage;
    s.template3 = t.template3;
    s.layer = t.layer;
    s.mode = t.mode;
    s.box_dx = t.box_dx;
    s.box_dy = t.box_dy;
    s.box_w = t.box_w;
    s.box_h = t.box_h;
    s.handler_active = t.handler_active;
    s.handler_other = t.handler_other;
    s.step = t.step;
}

// A weapon level past 9 fires as level 9.
int weapon_table_level(const PlayerState& p) { return std::min<int>(p.weapon_level, kWeaponLevels - 1); }

// Groups lie side by side from the first record and do not slide: with k = 3 and record 1 in use,
// the result is shots + 3 although record 2 is free. The array must hold groups x k records, 20
// for a spread of five.
PlayerShot* shot_group_find(PlayerShot* shots, int k, int groups) {
    for (int g = 0; g < groups; ++g) {
        PlayerShot* first = shots + g * k;
        if (std::all_of(first, first + k, [](const PlayerShot& s) { return s.state == kShotFree; })) return first;
    }
    return nullptr;
}

void player_weapon_step(PlayerState& p, PlayerShot* shots) {
    if (p.weapon_type == kWeaponFlame)
        weapon_flame_step(p, shots);
    else
        weapon_burst_step(p, shots);
}

void weapon_burst_step(PlayerState& p, PlayerShot* shots) {
    p.flame_timer = p.flame_on = 0;
    if (p.head.state != kPlayerNormal || p.crash_pose != 0) {
        // Dropping the timer cancels the rest of a burst, so it does not resume once the player is
        // back to normal.
        p.fire_timer = 0;
    } else {
        if (p.pressed & kFireButton) p.fire_timer = p.weapon_type == kWeaponSpread ? kSpreadBurstTimer : kBurstTimer;
        if (p.fire_timer != 0 && (--p.fire_timer & 1)) weapon_fire(p, shots);
    }
    // Runs whether or not anything was fired, and after the firing, so what it changes counts from
    // the next step on.
    player_aim_turn(p);
}

void weapon_fire(PlayerState& p, PlayerShot* shots) {
    if (!(p.fire_timer & 1)) return;
    // An aim up to 8 steps, a quarter turn, to either side of the direction is kept; one further
    // off snaps to the direction. With direction 0, aim 8 gives 16 and stays, aim 28 gives 4 and
    // stays, aim 9 gives 17 and becomes 0.
    if (p.aim == p.direction || ((p.aim - p.direction + 8) & 31) > 16) p.aim = p.direction;
    switch (p.weapon_type) {
    case kWeaponGun: gun_fire(p, shots); break;
    case kWeaponFlame: flame_spawn(p, shots); break;
    case kWeaponSpread: spread_fire(p, shots); break;
    case kWeaponLauncher: launcher_fire(p, shots); break;
    default: break;  // no such weapon: nothing is fired
    }
}

void gun_fire(PlayerState& p, PlayerShot* shots) {
    switch (gun_volleys[weapon_table_level(p)].count) {
    case 1: gun_fire_1(p, shots); break;
    case 2: gun_fire_2(p, shots); break;
    default: gun_fire_3(p, shots); break;
    }
}
void gun_fire_1(PlayerState& p, PlayerShot* shots) { gun_volley(p, shots, 1); }
void gun_fire_2(PlayerState& p, PlayerShot* shots) { gun_volley(p, shots, 2); }
void gun_fire_3(PlayerState& p, PlayerShot* shots) { gun_volley(p, shots, 3); }

void spread_fire(PlayerState& p, PlayerShot* shots) {
    switch (spread_volleys[weapon_table_level(p)].count) {
    case 1: spread_fire_1(p, shots); break;
    case 3: spread_fire_3(p, shots); break;
    default: spread_fire_5(p, shots); break;
    }
}
void spread_fire_1(PlayerState& p, PlayerShot* shots) { spread_volley(p, shots, 1); }
void spread_fire_3(PlayerState& p, PlayerShot* shots) { spread_volley(p, shots, 3); }
void spread_fire_5(PlayerState& p, PlayerShot* shots) { spread_volley(p, shots, 5); }

void launcher_fire(PlayerState& p, PlayerShot* shots) {
    // Ends the burst after one shell. As this comes before the search, a press with all three
    // records in use is spent without a shot.
    p.fire_timer = 0;
    PlayerShot* s = shot_group_find(shots, 1, kLauncherShells);
    if (!s) return;
    const int level = weapon_table_level(p);
    shot_init(*s, launcher_template);
    place(*s, p, muzzle_offset(p));
    s->damage = launcher_damage[level];
    s->life = launcher_life[level];
    set_box(*s, launcher_box[level]);
    s->level = static_cast<uint8_t>(level);
    // Shells fly by the player's direction, not by the aim as the other bullets do.
    s->aim = p.direction;
    s->step = launcher_list(level, p.direction);
    sound_request(kSoundLauncher);
}

void muzzle_flash_spawn(PlayerState& p, PlayerShot* shots) {
    PlayerShot& s = shots[kMuzzleFlashRecord];
    shot_init(s, gun_template);
    place(s, p, muzzle_offset(p));
    // Both handlers only animate, so the life, which is not set here, plays no part. The record is
    // a fixed one, so a new volley restarts a flash still showing.
    s.handler_active = s.handler_other = shot_handler_id(kShotHandlerAnimStep);
    s.step = muzzle_flash_list();
}

// The life must start at 1 or more, since it is tested after the decrement. Walls are tested on
// odd frames only, so a bullet at 2048, 8 pixels a frame, covers 16 pixels between tests.
void shot_life_step(PlayerShot& s) {
    if (--s.life == 0) {
        s.state = kShotSpent;
    } else if (game_state.frame_counter & 1) {
        // A wall (bank 0) stops it; ground of the other bank does not.
        uint8_t out = 0;
        if (map_block_at_low(shot_as_object(s), out) != 0) s.state = kShotSpent;
    }
    // A shot spent just now still takes this step; its ending begins with the next run, through
    // handler_other.
    shot_anim_step(s);
}

// The ends that change a shot's list (the sparks, the launcher's blast) start
// the new list at once, not after the countdown left of the flight frame.
void shot_spark_end(PlayerShot& s) {
    // The state stays spent, so this handler would run again and restart the spark every frame if
    // it were not replaced.
    s.handler_other = shot_handler_id(kShotHandlerAnimStep);
    set_box(s, 0);
    shot_script_exec(s, spark_list());
}

void shot_spark_end_b(PlayerShot& s) {
    s.handler_other = shot_handler_id(kShotHandlerAnimStep);
    set_box(s, 0);
    shot_script_exec(s, spark_list_b());
}

void shot_blast_start(PlayerShot& s) {
    s.state = kShotLive;
    // The active handler is still shot_life_step, so a wall or the life left can set the record to
    // spent again during the blast. With plain animation as the other handler the list then plays
    // on instead of starting over.
    s.handler_other = shot_handler_id(kShotHandlerAnimStep);
    const int level = std::min<int>(s.level, kWeaponLevels - 1);
    set_box(s, launcher_blast_box[level]);
    shot_script_exec(s, blast_list(level));
}

void shot_speed_by_level(PlayerShot& s, ScriptPos pos) {
    speed_from(s, pos, gun_speed_table(std::min<int>(s.level, kWeaponLevels - 1))[s.aim & 31]);
}
void shot_speed_spread(PlayerShot& s, ScriptPos pos) { speed_from(s, pos, spread_speed_table()[s.aim & 63]); }
void shot_speed_launcher(PlayerShot& s, ScriptPos pos) { speed_from(s, pos, launcher_speed_table()[s.aim & 31]); }

void shot_box_off(PlayerShot& s, ScriptPos pos) {
    // Cleared before the list goes on, because that walk already includes the next frame's move.
    set_box(s, 0);
    shot_script_exec(s, pos + kScriptCommandBytes);
}

}  // namespace mira2
