/*
 * Turns the fire button into a chain of shot records, each holding a 32-bit reference to what it
 * follows: the player for the first, the record before it for the rest. The weapon step keeps
 * flame_on and the hold timer; clearing flame_on makes the first segment burn out, and each later
 * one goes out once it finds its predecessor no longer live. This relies on a chain lying in
 * neighbouring records that run in ascending order within a pass.
 */
#include "games/mira2/objects/shots/flame.h"

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/tanks/missile_count.h"
#include "games/mira2/objects/players/players.h"
#include "games/mira2/objects/shots/shot_engine.h"
#include "games/mira2/objects/shots/shot_ids.h"
#include "games/mira2/objects/shots/step_lists.h"
#include "games/mira2/objects/shots/weapon_tables.h"
#include "games/mira2/objects/shots/weapons.h"

namespace mira2 {

namespace {

constexpr uint8_t kFireButton = 0x10;
constexpr uint8_t kFlameHold = 40;
constexpr int32_t kSoundFlame = 70;
constexpr uint8_t kFlameDamage = 5, kFlameLayer = 3;
// Sub-states of a segment's first frames (its alternating step uses 0 and 1).
constexpr uint8_t kSubFirstFrame = 1, kSubSecondFrame = 2;

template <typename T>
uint32_t reference(T* p) {
    return console::Ref32<uint8_t>(reinterpret_cast<uint8_t*>(p)).raw();
}

// Compares addresses element by element, so a reference to anything else, or into the middle of an
// element, gives null.
template <typename T, std::size_t N>
T* member_of(T (&array)[N], uint32_t ref) {
    uint8_t* p = console::Ref32<uint8_t>::from_raw(ref).get();
    for (T& t : array)
        if (reinterpret_cast<uint8_t*>(&t) == p) return &t;
    return nullptr;
}

int flame_kind(const PlayerShot& s) {
    const uint8_t k = flame_kinds[s.level < kWeaponLevels ? s.level : kWeaponLevels - 1][s.segment];
    return k < kFlameKinds ? k : 0;
}

void segment_start(PlayerShot& s, int segment, uint8_t level, uint8_t aim, uint32_t owner, int32_t x, int32_t y) {
    shot_init(s, flame_template);
    s.segment = static_cast<uint8_t>(segment);
    s.level = level;
    s.aim = aim;
    s.owner = owner;
    s.sub_state = kSubFirstFrame;
    s.x = x;
    s.y = y;
    // flame_kind reads level and segment, so both must be set by now; the box and list it picks
    // replace the template's zeros.
    const int kind = flame_kind(s);
    s.box_w = flame_boxes[kind][0];
    s.box_h = flame_boxes[kind][1];
    s.step = flame_list(kind);
}

// One step toward `target` (mod 32) the shorter way; at 16 apart, -1.
uint8_t turn_toward(uint8_t aim, uint8_t target) {
    // The mask gives the distance going up, 0 to 31: from aim 30 to target 2 it is 4, so aim
    // becomes 31, then 0; from 2 to 30 it is 28, so aim drops to 1.
    const int d = (target - aim) & 31;
    if (d == 0) return aim;
    return static_cast<uint8_t>((aim + (d < 16 ? 1 : -1)) & 31);
}

void burn_out(PlayerShot& s) {
    s.state = kShotSpent;
    s.box_w = s.box_h = 0;
    // The template's handler here would make the segment live again, so the sway takes its place
    // and plays the end list.
    s.handler_other = shot_handler_id(kShotHandlerFlameSway);
    s.step = flame_end_list(flame_kind(s));
}

// The follow: the burn-out test, the turn and the place behind what the
// segment follows. False when the segment burnt out.
bool follow(PlayerShot& s) {
    uint8_t aim;
    int32_t x, y;
    bool gone;
    if (s.segment == 0) {
        PlayerState* p = flame_owner_player(s);
        gone = !p || p->flame_on == 0;
        aim = p ? p->aim : s.aim;
        x = p ? p->head.x : s.x;
        y = p ? p->head.y : s.y;
    } else {
        PlayerShot* before = flame_owner_shot(s);
        gone = !before || before->state != kShotLive;
        aim = before ? before->aim : s.aim;
        x = before ? before->x : s.x;
        y = before ? before->y : s.y;
    }
    if (s.state == kShotLive && gone) {
        burn_out(s);
        // The end list is started here, so on false the callers must not step the animation again.
        shot_script_exec(s, s.step);
        return false;
    }
    s.aim = turn_toward(s.aim, aim);
    const Offset o = flame_offset(s.level < kWeaponLevels ? s.level : kWeaponLevels - 1, s.aim, s.segment);
    // Whole pixels to 16.16: a dx of -3 becomes -196608.
    s.x = x + static_cast<int32_t>(static_cast<uint32_t>(o.dx) << 16);
    s.y = y + static_cast<int32_t>(static_cast<uint32_t>(o.dy) << 16);
    return true;
}

}  // namespace

// The countdown of 1 makes the first animation step load the segment's list at once.
const ShotTemplate flame_template = {
    kShotLive, 1, kFlameDamage, 0, kFlameLayer, kShotScreenFixed, 0, 0, 0, 0, {0, 0},
    shot_handler_id(kShotHandlerFlameStep), shot_handler_id(kShotHandlerFlameRestart), 0,
};

PlayerState* flame_owner_player(const PlayerShot& s) { return member_of(game_state.players, s.owner); }
PlayerShot* flame_owner_shot(const PlayerShot& s) { return member_of(game_state.shots.records, s.owner); }

void weapon_flame_step(PlayerState& p, PlayerShot* shots) {
    p.fire_timer = 0;
    if (p.head.state != kPlayerNormal || p.crash_pose != 0) {
        p.flame_timer = p.flame_on = 0;
    } else if (p.buttons & kFireButton || p.flame_timer > 1) {
        // After the last frame with fire held, the timer counts from 40 down to 1 over 39 frames;
        // the next frame finds 1 and puts the flame out.
        if (p.buttons & kFireButton)
            p.flame_timer = kFlameHold;
        else
            --p.flame_timer;
        if (p.flame_on == 0) {
            // Set before the spawn because flame_spawn clears it when the record is busy; the next
            // frame then tries again.
            p.flame_on = kGameTrue;
            if (!game_state.shots.flame_sound) {
                game_state.shots.flame_sound = kGameTrue;
                sound_request(kSoundFlame);
            }
            flame_spawn(p, shots);
        }
    } else {
        // The flame's 40 frames ran out (or it never burned).
        if (p.flame_timer != 0) game_state.shots.flame_sound = 0;
        p.flame_timer = p.flame_on = 0;
    }
    player_aim_turn(p);
}

void flame_spawn(PlayerState& p, PlayerShot* shots) {
    if (shots[0].state != kShotFree) {
        p.flame_on = 0;
        return;
    }
    segment_start(shots[0], 0, p.weapon_level, p.aim, reference(&p), p.head.x, p.head.y);
}

// The flame grows one segment a frame: a segment makes the next on its second
// frame, and the next record runs its first frame later in the same pass. A
// segment's first frame follows and animates.
void flame_segment_step(PlayerShot& s) {
    if (s.sub_state != kSubSecondFrame) {
        s.sub_state = kSubSecondFrame;
        if (follow(s)) shot_anim_step(s);
        return;
    }
    const int level = s.level < kWeaponLevels ? s.level : kWeaponLevels - 1;
    // The next record, while it is one of the player's records before the muzzle flash's.
    const int index = static_cast<int>(&s - game_state.shots.records);
    // Records 0 to 59 are the players'. Index 17 may start record 18, but 18 may not go on, since
    // 18 + 1 is the muzzle flash's 19.
    const bool in_block = index >= 0 && index < 3 * kShotsPerPlayer && index % kShotsPerPlayer + 1 < kMuzzleFlashRecord;
    if (in_block && s.segment + 1 < kFlameSegments && flame_kinds[level][s.segment + 1] != kFlameEndMark)
        segment_start(game_state.shots.records[index + 1], s.segment + 1, s.level, s.aim, reference(&s), s.x, s.y);
    s.handler_active = shot_handler_id(kShotHandlerFlameSway);
    // With 1 the sway only animates this frame and follows on the next, so neighbours, started one
    // frame apart, follow on alternate frames.
    s.sub_state = 1;
    flame_segment_sway(s);
}

void flame_segment_sway(PlayerShot& s) {
    if (s.sub_state != 0) {
        s.sub_state = 0;
    } else {
        s.sub_state = 1;
        if (!follow(s)) return;
    }
    shot_anim_step(s);
}

void flame_segment_restart(PlayerShot& s) {
    // This record runs before its successor in the pass, so it is live again by the time that one
    // tests it and the chain does not burn out.
    s.state = kShotLive;
    shot_run(s);
}

}  // namespace mira2
