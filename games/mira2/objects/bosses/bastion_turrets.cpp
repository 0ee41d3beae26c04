// The bastion's turrets: aiming by the aim tables, the fire machine and its
// volleys of heavy and light shells, the scripted turrets' pose lists, the
// missile, the core's turret commands, and the hatch soldier.
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bosses/bastion.h"
#include "games/mira2/objects/bosses/bastion_data.h"
#include "games/mira2/objects/bosses/bastion_scripts.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/waves_bosses_ids.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/waves/waves.h"

namespace mira2 {

namespace {

// Runs the bastion's turrets and their shells, and carries out the commands the core's script
// sends. A command sets a turret's handler or its fire_enable flag, and the handler then does the
// work on the frames that follow. The aim and fire handlers meet in turret_frame, which moves the
// pose toward the target and then steps the fire machine. Each shell takes its own copy of the
// range and a fuse, flies until it passes that range, then counts the fuse down and bursts.
constexpr uint16_t kAimPeriod = 10;
// Turret 2's lists run at this period too, since poses_on sets it for both turrets.
constexpr uint16_t kTurret1PosePeriod = 20;
constexpr int kHeavySound = 59, kLightSound = 35, kBurstSound = 83;
// The cycle runs 2, 1, 0 and back to 2; any other value would land in the default case and fire.
constexpr uint8_t kStateChoose = 2, kStateWait = 1, kStateFiring = 0;
constexpr int16_t kRangeLimit = 192;


// The three kinds of aiming turret.
struct TurretKind {
    const std::array<uint8_t, 32>* aim_table;
    uint16_t wait;
    // At most 8 for heavy shells and 4 for light ones: one more brings the first shell's fuse to
    // 0, and beyond that it wraps round in its byte.
    uint16_t shots;
    int16_t range_ahead;
    // Both ids must lead to turret_frame with this same kind, so that aiming and the fire machine
    // go on unchanged when the handler switches.
    WavesBossesHandler aim, fire;
    bool light;
    int muzzles;  // bastion_heavy_muzzles row
};
const TurretKind kTurretA = {&bastion_aim_table_a, 60, 8, 128, kWbBastionAimA, kWbT0Fire, false, 0};
const TurretKind kTurretB = {&bastion_aim_table_b, 90, 4, 50, kWbBastionAimB, kWbT1Fire, true, 0};
const TurretKind kTurretC = {&bastion_aim_table_a, 60, 8, 80, kWbBastionAimC, kWbT34Fire, false, 1};

GameObject* turret(int t) { return bastion_slot(kBastionFirstTurret + t); }

// Moves the pose by at most one every kAimPeriod calls, so a swing from pose 2 to pose 6 takes
// four steps. A timer of 0 or 1 steps at once.
void aim_step(GameObject& o, const TurretKind& k) {
    BastionPartWork& w = bastion_part_work(o);
    if (w.aim_timer != 0 && --w.aim_timer != 0) return;
    w.aim_timer = kAimPeriod;
    const int d = direction_to(&o.head, w.turret_target.get()) & 31;
    const int want = (*k.aim_table)[d];
    if (w.pose < want) ++w.pose;
    else if (w.pose > want) --w.pose;
    bastion_part_pose(o);
}

void heavy_fire(GameObject& o, const TurretKind& k) {
    BastionPartWork& w = bastion_part_work(o);
    // Keeps the index inside the ten-entry tables; pose 5 stands for direction 16, the middle of
    // the aim poses.
    const int pose = w.pose < 10 ? w.pose : 5;
    if (GameObject* s = pool_b_alloc()) {
        obj_init(*s, bastion_heavy_shell_kind, kParamBastionHeavyShell);
        const OffsetPair m = bastion_heavy_muzzles[k.muzzles][pose];
        s->head.x = o.head.x + m.x * 65536;
        s->head.y = o.head.y + m.y * 65536;
        BastionShotWork& sw = bastion_shot_work(*s);
        sw.fire_range = w.fire_range;
        // The fuse lengthens through the volley: with 8 shots left it is 27 - 24 = 3, with 1 left
        // it is 24.
        sw.fuse = static_cast<uint8_t>(27 - 3 * w.shots_left);
        obj_script_exec(*s, bastion_scripts.heavy_flight[pose]);
    }
    // With the pool empty the shot is still heard, and fire_machine still counts it.
    sound_request(kHeavySound);
}

void light_fire(GameObject& o) {
    BastionPartWork& w = bastion_part_work(o);
    const int pose = w.pose < 10 ? w.pose : 5;
    if (GameObject* s = pool_b_alloc()) {
        obj_init(*s, bastion_light_shell_kind, kParamBastionLightShell);
        BastionShotWork& sw = bastion_shot_work(*s);
        // Four shots give fuses of 4, 8, 12 and 16.
        sw.fuse = static_cast<uint8_t>(20 - 4 * w.shots_left);
        sw.fire_range = w.fire_range;
        // shots_left of 4, 3, 2, 1 picks offsets 0, 1, 2, 3; the mask keeps other counts inside
        // the row.
        const OffsetPair b = bastion_light_bursts[pose][(4 - w.shots_left) & 3];
        s->head.x = o.head.x + b.x * 65536;
        s->head.y = o.head.y + b.y * 65536;
        obj_script_exec(*s, bastion_scripts.light_flight[pose]);
    }
    sound_request(kLightSound);
}

void back_to_aiming(GameObject& o, const TurretKind& k) {
    bastion_part_work(o).fire_state = kStateChoose;
    o.handler_active = waves_bosses_id(k.aim);
}

// One volley's cycle: choose a target, wait k.wait calls, then fire k.shots shells four calls
// apart. The target and range stay fixed for the volley, while aim_step goes on turning the
// turret.
void fire_machine(GameObject& o, const TurretKind& k) {
    BastionPartWork& w = bastion_part_work(o);
    switch (w.fire_state) {
    case kStateChoose:
        w.turret_target = pick_target_player();
        w.fire_wait = k.wait;
        w.fire_state = kStateWait;
        break;
    case kStateWait: {
        if (w.fire_wait != 0 && --w.fire_wait != 0) break;
        w.fire_state = kStateFiring;
        w.shots_left = k.shots;
        // Makes the first shot fall on the very next call.
        w.fire_tick = 1;
        const int16_t target_x = w.turret_target ? whole_pixels(w.turret_target->x) : 0;
        const int range = target_x + k.range_ahead;
        // For turret 0 a target at x 40 gives 40 + 128 = 168, and one at x 100 gives 228, cut to
        // 192. With no target, x counts as 0.
        w.fire_range = static_cast<int16_t>(range < kRangeLimit ? range : kRangeLimit);
        o.handler_active = waves_bosses_id(k.fire);
        break;
    }
    default:
        if (w.fire_tick != 0 && --w.fire_tick != 0) break;
        w.fire_tick = 4;
        // Tested before the first shot only: a turret off screen drops the volley and chooses
        // again, but a volley once begun is finished.
        if (w.shots_left == k.shots && !on_screen_full(o)) {
            back_to_aiming(o, k);
            break;
        }
        if (k.light)
            light_fire(o);
        else
            heavy_fire(o, k);
        if (--w.shots_left == 0) back_to_aiming(o, k);
        break;
    }
}

void turret_frame(GameObject& o, const TurretKind& k) {
    BastionPartWork& w = bastion_part_work(o);
    if (w.enabled) {
        aim_step(o, k);
        // Clearing fire_enable freezes the machine where it stands, so a volley cut short resumes
        // with the same shots_left when the flag returns, unless aim_on has reset the state.
        if (w.fire_enable) fire_machine(o, k);
    }
    obj_anim_step(o);
}

// Leaves enabled and fire_enable as they are; it only restarts the aim and drops a volley under
// way.
void aim_on(GameObject& o, const TurretKind& k) {
    BastionPartWork& w = bastion_part_work(o);
    o.handler_active = waves_bosses_id(k.aim);
    w.aim_timer = 1;
    w.fire_state = kStateChoose;
    w.turret_target = pick_target_player();
}

void poses_on(GameObject& o, uint16_t list) {
    BastionPartWork& w = bastion_part_work(o);
    o.handler_active = waves_bosses_id(kWbBastionPoseListRun);
    w.pose_list = list;
    w.pose_place = 0;
    w.pose_period = kTurret1PosePeriod;
    // The first entry of the list shows after a full period, not at once.
    w.pose_timer = kTurret1PosePeriod;
}

// A fuse of 0 goes off at once instead of wrapping to 255; a fuse of 3 goes off on the third call.
// No animation step follows at_zero, which has started another script.
void fuse_count(GameObject& s, void (*at_zero)(GameObject&)) {
    uint8_t& fuse = bastion_shot_work(s).fuse;
    if (fuse == 0 || --fuse == 0) {
        at_zero(s);
        return;
    }
    obj_anim_step(s);
}

void missile_launch() {
    GameObject* t2 = turret(2);
    if (!t2) return;
    GameObject* m = obj_alloc();
    if (!m) return;
    game_state.objects.spawn_tag = 0;
    obj_init(*m, bastion_missile_kind, kParamBastionMissile);
    m->head.x = t2->head.x + 16 * 65536;
    m->head.y = t2->head.y - 8 * 65536;
    GameObject* companion = pool_c_alloc();
    // The missile and its companion exist together or not at all, so the missile already set up is
    // given back when pool C is full.
    if (!companion) {
        m->head.state = kObjFree;
        return;
    }
    obj_init(*companion, bastion_companion_kind, kParamBastionCompanion);
    companion->head.x = m->head.x;
    companion->head.y = m->head.y;
    bastion_shot_work(*m).companion = companion;
}

}  // namespace

void t1_aim_on(GameObject& o) {
    aim_on(o, kTurretB);
    obj_anim_step(o);
}

// Shows one list entry a period. Past the end of the list, or with an unknown list number, the
// turret goes to part_still.
void bastion_pose_list_run(GameObject& o) {
    BastionPartWork& w = bastion_part_work(o);
    if (w.pose_timer != 0 && --w.pose_timer != 0) {
        obj_anim_step(o);
        return;
    }
    w.pose_timer = w.pose_period;
    const std::span<const int16_t> list =
        w.pose_list < kBastionPoseLists ? bastion_pose_lists[w.pose_list] : std::span<const int16_t>{};
    if (w.pose_place >= list.size()) {
        part_still(o);
        return;
    }
    const int16_t entry = list[w.pose_place];
    if (entry == -1) {
        // A routine in place of a pose: a handler id of the two words after it.
        const HandlerEntry* h = nullptr;
        // The id lies low word first: 0x0012 then 0x0003 make 0x00030012. A list too short to hold
        // both words yields no handler.
        if (w.pose_place + 2u < list.size()) {
            const uint32_t id = static_cast<uint16_t>(list[w.pose_place + 1]) |
                                static_cast<uint32_t>(static_cast<uint16_t>(list[w.pose_place + 2])) << 16;
            h = handler_lookup(id);
        }
        // Set before the routine runs, so that if it leaves this handler in place, the next period
        // finds the list ended and does not call it again.
        w.pose_place = static_cast<uint16_t>(list.size());
        if (h)
            h->run(o);
        else
            part_still(o);
        return;
    }
    ++w.pose_place;
    w.pose = static_cast<uint16_t>(entry);
    bastion_part_pose(o);
    obj_anim_step(o);
}

void bastion_aim_a(GameObject& o) { turret_frame(o, kTurretA); }
void bastion_aim_b(GameObject& o) { turret_frame(o, kTurretB); }
void bastion_aim_c(GameObject& o) { turret_frame(o, kTurretC); }
void t0_fire(GameObject& o) { turret_frame(o, kTurretA); }
void t1_fire(GameObject& o) { turret_frame(o, kTurretB); }
void t34_fire(GameObject& o) { turret_frame(o, kTurretC); }

// Shells fly toward smaller x, so dropping below fire_range means the range is reached. The fuse
// handler takes over from the next run.
void bastion_heavy_run(GameObject& s) {
    if (whole_pixels(s.head.x) < bastion_shot_work(s).fire_range) s.handler_active = waves_bosses_id(kWbBastionHeavyFuse);
    obj_anim_step(s);
}

void bastion_heavy_fuse(GameObject& s) {
    fuse_count(s, [](GameObject& shell) {
        sound_request(kBurstSound);
        bastion_shell_burst(shell);
    });
}

void bastion_shell_burst(GameObject& s) {
    // Replacing both handlers stops the fuse count, leaving only the explosion's animation to run.
    s.handler_active = s.handler_other = kHandlerAnimStep;
    s.flags = 0x5c;
    obj_script_exec(s, bullet_scripts.explosion);
}

void bastion_light_run(GameObject& s) {
    if (whole_pixels(s.head.x) < bastion_shot_work(s).fire_range) s.handler_active = waves_bosses_id(kWbBastionLightFuse);
    obj_anim_step(s);
}

void bastion_light_fuse(GameObject& s) { fuse_count(s, bastion_light_blast); }

void bastion_light_blast(GameObject& s) {
    s.layer = 4;
    s.handler_active = s.handler_other = kHandlerAnimStep;
    s.flags = 0x18;
    // The blast touches over its own size of 14, while the zero shot size leaves shots nothing to
    // hit.
    s.touch_w = s.touch_h = 14;
    s.shot_w = s.shot_h = 0;
    obj_script_exec(s, bullet_scripts.explosion);
}

void bastion_drift(GameObject& m) {
    if (GameObject* c = bastion_slot(kBastionCore)) {
        // Velocity is in 1/256 pixel and position in 1/65536, so a vx of 256 moves the object one
        // pixel. This keeps it moving with the core; with no core it gets no drift.
        m.head.x += c->vx * 256;
        m.head.y += c->vy * 256;
    }
    obj_anim_step(m);
}

void bastion_hatch_soldier(GameObject& o) {
    // The flag byte the first work word names: taken only inside the work
    // block, so a stale or damaged word writes nothing.
    uint32_t flag_ref;
    std::memcpy(&flag_ref, o.area, sizeof flag_ref);
    auto* flag = console::Ref32<uint8_t>::from_raw(flag_ref).get();
    auto* base = reinterpret_cast<uint8_t*>(&game_state);
    // A null reference fails this test as well.
    if (flag >= base && flag < base + sizeof game_state) *flag = 0;
    soldier_work(o).entry_delay = 0;
    o.head.x += 8 * 65536;
    soldier_spawn_d(o);
    obj_anim_step(o);
}

// A command to a turret that is gone does nothing, yet the script still goes on.
void bastion_turret_command(int command, GameObject& o, ScriptPos pos) {
    switch (command) {
    case kT0AimOn: if (GameObject* t = turret(0)) aim_on(*t, kTurretA); break;
    case kT0FireOn: if (GameObject* t = turret(0)) bastion_part_work(*t).fire_enable = 1; break;
    case kT0FireOff: if (GameObject* t = turret(0)) bastion_part_work(*t).fire_enable = 0; break;
    case kT1Poses: if (GameObject* t = turret(1)) poses_on(*t, kPoseListT1); break;
    // The flag has no effect while the pose list runs, as bastion_pose_list_run does not read it;
    // firing waits for a handler that calls turret_frame.
    case kT1FireOn: if (GameObject* t = turret(1)) bastion_part_work(*t).fire_enable = 1; break;
    case kT1FireOff: if (GameObject* t = turret(1)) bastion_part_work(*t).fire_enable = 0; break;
    case kT2PosesA: if (GameObject* t = turret(2)) poses_on(*t, kPoseListT2A); break;
    case kT2PosesB: if (GameObject* t = turret(2)) poses_on(*t, kPoseListT2B); break;
    case kT2Missile: missile_launch(); break;
    case kT3AimOn: if (GameObject* t = turret(3)) aim_on(*t, kTurretC); break;
    case kT4AimOn: if (GameObject* t = turret(4)) aim_on(*t, kTurretC); break;
    case kT3FireOn: if (GameObject* t = turret(3)) bastion_part_work(*t).fire_enable = 1; break;
    case kT3FireOff: if (GameObject* t = turret(3)) bastion_part_work(*t).fire_enable = 0; break;
    case kT4FireOn: if (GameObject* t = turret(4)) bastion_part_work(*t).fire_enable = 1; break;
    case kT4FireOff: if (GameObject* t = turret(4)) bastion_part_work(*t).fire_enable = 0; break;
    default: break;
    }
    // The core's script resumes just past this command, whichever case ran.
    obj_script_exec(o, pos + kScriptCommandBytes);
}

}  // namespace mira2
