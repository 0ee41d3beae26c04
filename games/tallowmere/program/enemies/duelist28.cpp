// The duelist, list-A type 28 (duelist28.h): the set-up, the decisions and
// the actions, the hit test, the dodge, the reactions, the death and the
// removal.
#include "games/tallowmere/program/enemies/duelist28.h"

#include "games/tallowmere/data/animations/brute_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_slot.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

using namespace duelist;

constexpr uint16_t kAmbushSpawnerType = 16, kCompanionType = 0, kSparkType = 148;
constexpr uint8_t kFacingRight = 32;
constexpr uint16_t kSoundGrowl = 51, kSoundHit = 99, kSoundDodge = 34;
constexpr uint16_t kListBSlotCount = 16;

EnemySlot me{0};

const DuelistVariant& variant_row() {
    const uint8_t v = me.b(variant);
    return kDuelistVariants[v == 2 ? 1 : v == 4 ? 2 : 0];
}
size_t variant_index() {
    const uint8_t v = me.b(variant);
    return v == 2 ? 1 : v == 4 ? 2 : 0;
}

uint32_t target_of() { return player_record_checked(me.l(target)); }
uint32_t hitter_of() { return player_record_checked(me.l(hitter)); }
int16_t px(uint32_t p) { return obj_ws(p, obj::x_pixel); }
bool facing() { return me.b(obj::flip) != 0; }
bool hitter_right() { return static_cast<int16_t>(me.x() - px(hitter_of())) < 0; }

void anim(int table, int sequence) { me.anim_set(duelist_anim_table(table), sequence); }
uint8_t timer_down() {
    const uint8_t left = static_cast<uint8_t>(me.b(timer) - 1);
    me.set_b(timer, left);
    return left;
}
void step(uint8_t s) { me.set_b(obj::sub_state, s); }
void flags_plain() {
    me.set_b(obj::hit_flags, 3);
    me.set_b(obj::hit_reaction, 0);
}
// On the frames whose word has a non-zero low byte the blow hurts.
void flags_by_frame() {
    flags_plain();
    if ((me.w(obj::anim_signal) & 0xFF) == 0) return;
    me.set_b(obj::hit_flags, 7);
    me.set_b(obj::hit_reaction, 4);
}

void dust(int16_t dx, uint16_t parameter) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(me.x() + dx));
    m68k_set_low_w(M68kRegs.D1, me.w(obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(me.z() - 1));
    m68k_set_low_w(M68kRegs.D3, parameter);
    me.call(spawn_f_type20);
}
void dust_front() { facing() ? dust(16, 1) : dust(-16, 129); }
void dust_back() { facing() ? dust(-16, 129) : dust(16, 1); }
void dust_settle() {
    const uint16_t bit = static_cast<uint16_t>(a5_rw(kRandom22) & 1);
    a5_ww(kRandom22, static_cast<uint16_t>(a5_rw(kRandom22) - 30791));
    dust(0, static_cast<uint16_t>(bit + (facing() ? 128 : 0)));
}

// The companion named by +124, while that slot is still a list-B type-0
// object that names this duelist (0 otherwise).
uint32_t companion_of() {
    const uint32_t c = me.l(companion);
    if (c == 0) return 0;
    const uint32_t first = a5_address(kListBSlots);
    if (c < first || c >= first + kListBSlotCount * kObjectBytes || (c - first) % kObjectBytes != 0) return 0;
    if (obj_b(c, obj::active) == 0 || obj_w(c, obj::type) != kCompanionType ||
        obj_l(c, companion_owner) != me.address())
        return 0;
    return c;
}
void companion_routine(uint8_t r) {
    if (me.b(variant) == 0) return;
    if (const uint32_t c = companion_of()) obj_set_b(c, obj::routine, r);
}

void companion_make() {
    const uint32_t o = me.address();
    obj_alloc_b();
    M68kRegs.A0 = o;
    if (!m68k_cc()) {
        me.set_l(companion, 0);
        return;
    }
    const uint32_t c = M68kRegs.A1;
    obj_set_b(c, obj::active, 1);
    obj_set_w(c, obj::type, kCompanionType);
    obj_set_l(c, companion_owner, o);
    me.set_l(companion, c);
}

// ---- Decisions ------------------------------------------------------------------

void retarget() {
    me.call(target_player_nearest);
    me.set_l(target, M68kRegs.A1);
    me.set_b(obj::flip, obj_w(target_of(), obj::x_pixel) > me.w(obj::x_pixel) ? kFacingRight : 0);
}

void reach_check() {
    const uint32_t t = target_of();
    const uint16_t dz = static_cast<uint16_t>(me.z() - obj_ws(t, obj::z_pixel));
    const uint16_t dx = static_cast<uint16_t>(me.x() - px(t));
    if (static_cast<uint16_t>(dz + 2) > 4) return;
    if (static_cast<uint16_t>(dx + 24) <= 48 || static_cast<uint16_t>(dx + 68) > 136) return;
    const uint8_t wanted = me.w(obj::x_pixel) <= obj_w(t, obj::x_pixel) ? kFacingRight : 0;
    if (wanted != me.b(obj::flip)) return;
    me.set_b(action, kDuelSwing);
    me.restart(0);
}

void decide() {
    const uint32_t t = target_of();
    const int16_t dx = static_cast<int16_t>(me.x() - px(t));
    const int16_t dz = static_cast<int16_t>(me.z() - obj_ws(t, obj::z_pixel));
    const int adx = dx < 0 ? -dx : dx;
    const int x_band = adx <= 32 ? 0 : adx <= 68 ? 1 : 2;
    const int z_band = dz > 8 ? 0 : dz < -8 ? 2 : 1;
    const DuelistDecision d =
        kDuelistDecisions[variant_index()][static_cast<size_t>(3 * x_band + z_band)][random_draw(kRandom16, 9041) & 15];
    me.set_b(timer, d.timer);
    me.set_b(obj::direction, d.code);
    if (static_cast<int8_t>(d.code - 8) < 0) {
        const DuelistVariant& v = variant_row();
        m68k_set_low_w(M68kRegs.D0, v.walk_motion);
        me.call(v.motion_set_a ? obj_set_motion_table_a : obj_set_motion_table_b);
        if (facing()) me.set_w(obj::vx, static_cast<uint16_t>(-me.ws(obj::vx)));
        me.set_b(action, kDuelWalk);
    } else {
        me.set_b(action, d.code - 7u);
    }
    reach_check();
    retarget();
}

void growl_step() {
    const uint16_t left = static_cast<uint16_t>(me.w(growl) - 1);
    me.set_w(growl, left);
    if (left != 0) return;
    me.set_w(growl, kDuelistGrowlPeriods[random_draw(kRandom1E, 29372) & 7]);
    if ((random_draw(kRandom20, 10289) & 1) != 0) me.sound(kSoundGrowl);
}

// An action is over: the next is chosen.
void next(uint8_t walking_now) {
    step(0);
    me.set_b(walking, walking_now);
    decide();
}

// ---- Actions (routine 2) --------------------------------------------------------

void walk() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_b(obj::shadow, 0);
        me.ground();
        if (me.b(walking) == 0) anim(kDuelistWalk, 0);
    }
    me.anim_step();
    me.call(obj_move_xz);
    if (timer_down() == 0) return next(1);
    reach_check();
}

void swing() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_attack(variant_row().attack_index);
        anim(kDuelistSwing, 0);
        return;
    }
    flags_by_frame();
    if (me.anim_step()) next(0);
}

// The landing of the hop and the forward jump.
void hop_flight() {
    if (me.b(obj::sub_state) == 2) {
        me.call(obj_move_xy);
        if (me.y() >= 0) {
            me.anim_step();
            return;
        }
        step(4);
        me.set_b(timer, 16);
        anim(kDuelistAir, 3);
        return;
    }
    if (timer_down() != 0) {
        me.anim_step();
        return;
    }
    me.set_b(obj::shadow, 0);
    next(0);
}

void hop() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_w(obj::vy, 448);
        me.set_w(obj::ay, static_cast<uint16_t>(-24));
        me.set_b(obj::shadow, 2);
        me.set_b(obj::direction, facing() ? 6 : 2);
        m68k_set_low_w(M68kRegs.D0, 27);
        me.call(obj_set_motion_table_a);
        anim(kDuelistAir, 0);
    }
    hop_flight();
}

void forward_jump() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_b(obj::shadow, 2);
        me.set_w(obj::vy, 384);
        me.set_w(obj::ay, static_cast<uint16_t>(-18));
        me.set_w(obj::ax, 0);
        me.set_w(obj::vx, static_cast<uint16_t>(facing() ? 1088 : -1088));
        anim(kDuelistAir, 0);
    }
    hop_flight();
}

void stand() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_b(timer, 30);
        anim(kDuelistWalk, 0);
    }
    if (timer_down() != 0) return reach_check();
    me.set_b(walking, 1);
    step(0);
    decide();
}

void dodge() {
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        me.set_b(obj::hit_flags, 3);
        me.set_b(obj::hit_reaction, 8);
        me.set_w(obj::vx, 1024);
        me.set_b(obj::flip, 0);
        if (hitter_right()) {
            me.set_b(obj::flip, kFacingRight);
            me.set_w(obj::vx, static_cast<uint16_t>(-1024));
        }
        me.set_b(timer, 7);
        dust_front();
        me.sound(kSoundDodge);
        anim(kDuelistDodge, 0);
        [[fallthrough]];
    case 2:
        if (timer_down() == 0) {
            step(4);
            me.set_b(timer, 10);
        }
        me.x_add_velocity();
        return;
    default:
        if (timer_down() != 0) return;
        me.set_b(dodge_barred, 1);
        me.set_b(barred_frames, 180);
        me.set_b(action, (random_draw(kRandom1C, 31148) & 1) != 0 ? kDuelLunge : kDuelSwing);
        step(0);
        return;
    }
}

void lunge() {
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        flags_plain();
        me.set_attack(variant_row().attack_index);
        me.set_b(timer, 28);
        anim(kDuelistLunge, 0);
        return;
    case 2:
        if (timer_down() == 0) {
            step(4);
            me.set_b(timer, 11);
            me.set_w(obj::ax, 0);
            me.set_w(obj::vx, static_cast<uint16_t>(facing() ? 1024 : -1024));
        }
        me.anim_step();
        return;
    case 4:
        flags_by_frame();
        if (timer_down() == 0) {
            step(6);
            me.set_b(timer, 16);
            anim(kDuelistWalk, 0);
            return;
        }
        me.x_add_velocity();
        if ((me.b(timer) & 3) == 0) dust_back();
        me.anim_step();
        return;
    default:
        if (timer_down() == 0) next(1);
        return;
    }
}

void high_jump() {
    const auto toward = [] {
        me.set_b(obj::flip, static_cast<int16_t>(px(target_of()) - me.x()) < 0 ? 0 : kFacingRight);
    };
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        flags_plain();
        me.set_b(timer, 4);
        me.set_b(obj::shadow, 2);
        me.set_w(obj::vy, 1728);
        me.set_w(obj::ay, static_cast<uint16_t>(-72));
        me.set_w(obj::ax, 0);
        toward();
        me.set_w(obj::vx, static_cast<uint16_t>(facing() ? 864 : -864));
        anim(kDuelistAir, 0);
        return;
    case 2:
        if (timer_down() == 0) {
            step(4);
            anim(kDuelistAir, 1);
        }
        return;
    case 4:
        me.call(obj_move_xy);
        if (me.w(obj::y_pixel) > 48) {
            step(6);
            anim(kDuelistAir, 2);
        }
        return;
    case 6:
        me.call(obj_move_xy);
        if (me.ws(obj::vy) < 0) {
            step(8);
            toward();
        }
        return;
    case 8:
        me.call(obj_move_xy);
        if (me.w(obj::y_pixel) <= 48) {
            step(10);
            anim(kDuelistAir, 1);
        }
        return;
    case 10:
        me.call(obj_move_xy);
        if (me.y() < 0) {
            step(12);
            me.ground();
            me.set_b(timer, 8);
            anim(kDuelistAir, 0);
        }
        return;
    default:
        if (timer_down() != 0) return;
        me.set_b(obj::shadow, 0);
        next(0);
        return;
    }
}

// ---- Hits -----------------------------------------------------------------------

void clash_spark() {
    const uint32_t o = me.address();
    obj_alloc_f();
    M68kRegs.A0 = o;
    if (!m68k_cc()) return;
    const uint32_t s = M68kRegs.A1;
    obj_set_b(s, obj::active, 1);
    obj_set_w(s, obj::type, kSparkType);
    obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(me.x() + (facing() ? 50 : -50)));
    obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(me.y() + 24));
    obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(me.z() - 1));
}

void hurt_start() {
    me.set_b(flash, 3);
    me.sound(kSoundHit);
    me.enter(4, kDuelHurt);
    if (me.w(obj::vitality) >= me.w(half_vitality)) me.set_b(obj::sub_state2, 8);
}

void death_start() {
    me.enter(4, kDuelDeath);
    me.sound(kSoundHit);
}

void hit_test() {
    me.set_w(vitality_before, me.w(obj::vitality));
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    const uint16_t result = me.w(obj::hit_result);
    if (result == 0) return;
    me.set_l(hitter, a5_address(static_cast<uint16_t>(kPlayerRecord1 + (result & 0x300))));
    if ((result & kHitDamageMark) != 0) {
        const uint16_t kind = result & 15;
        if (kind == 4 || kind == 5) {
            me.set_b(item_kind, kind == 4 ? 0 : 3);
            return me.enter(4, kDuelItem);
        }
        return me.w(obj::vitality) != 0 ? hurt_start() : death_start();
    }
    if (me.w(obj::vitality) == 0) return death_start();
    if ((result & kHitTouched) != 0) return clash_spark();
    if (me.b(obj::hit_reaction) == 8) return;
    if (me.b(obj::hit_reaction) == 4) return me.enter(4, kDuelClash);
    const uint8_t a = me.b(action);
    const uint16_t mask = variant_row().dodge_mask;
    if (me.b(variant) != 0 && a != kDuelHop && a != kDuelJump && a != kDuelHighJump && me.b(dodge_barred) == 0 &&
        ((mask >> (random_draw(kRandom16, 14161) & 15)) & 1) != 0) {
        me.set_w(obj::vitality, me.w(vitality_before));
        me.set_b(action, kDuelDodge);
        me.restart(0);
        return;
    }
    hurt_start();
}

void dodge_bar_countdown() {
    if (me.b(dodge_barred) == 0) return;
    if (me.b(barred_frames) != 0) me.set_b(barred_frames, me.b(barred_frames) - 1u);
    else me.set_b(dodge_barred, 0);
}

// The hit flash: +44 bit 0 cleared while it runs; true while it runs.
bool flash_countdown() {
    if (me.b(flash) == 0) return false;
    me.set_b(flash, me.b(flash) - 1u);
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) & 2u);
    return true;
}

void active() {
    if (a5_b(kFreezeByte) == 0) {
        switch (me.b(action)) {
        case kDuelWalk: walk(); break;
        case kDuelSwing: swing(); break;
        case kDuelHop: hop(); break;
        case kDuelStand: stand(); break;
        case kDuelDodge: dodge(); break;
        case kDuelJump: forward_jump(); break;
        case kDuelLunge: lunge(); break;
        case kDuelHighJump: high_jump(); break;
        default: next(0); break;  // an action byte no table names
        }
    }
    me.probe();
    me.set_b(obj::hit_marker, 0);
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    if (!flash_countdown()) hit_test();
    dodge_bar_countdown();
    growl_step();
    me.call(obj_offscreen_check);
    me.draw();
}

// ---- Routine 4 ------------------------------------------------------------------

uint8_t sub2() { return me.b(obj::sub_state2); }
void sub2_set(uint8_t s) { me.set_b(obj::sub_state2, s); }

void back_to_play() {
    me.set_b(walking, 0);
    me.enter(2, 0);
    decide();
}

// The knock-back's move, stopped in X at the edges of the view; true on
// touching the ground.
bool knock_move() {
    me.call(obj_move_xy);
    const uint16_t camera = a5_rw(kCameraX);
    if (static_cast<uint16_t>(camera + 384 - me.w(obj::x_pixel)) > 384) {
        me.set_w(obj::vx, 0);
        me.set_w(obj::ax, 0);
    }
    if (me.y() >= 0) return false;
    me.ground();
    return true;
}

void knock_start(int16_t vy, int16_t ay, int16_t vx) {
    me.set_w(vitality_before, me.w(obj::vitality));
    me.set_b(obj::shadow, 2);
    me.set_w(obj::vy, static_cast<uint16_t>(vy));
    me.set_w(obj::ay, static_cast<uint16_t>(ay));
    me.set_w(obj::vx, static_cast<uint16_t>(vx));
    me.set_w(obj::ax, 0);
    me.set_b(obj::flip, 0);
    if (hitter_right()) {
        me.set_b(obj::flip, kFacingRight);
        me.set_w(obj::vx, static_cast<uint16_t>(-vx));
    }
    anim(kDuelistHurt, 0);
}

void hurt_branch() {
    switch (sub2()) {
    case 0:
        sub2_set(2);
        knock_start(768, -72, 768);
        break;
    case 2:
        if (knock_move()) {
            sub2_set(4);
            me.set_w(obj::vy, 256);
            me.set_w(obj::ay, static_cast<uint16_t>(-24));
            me.set_w(obj::vx, static_cast<uint16_t>(me.ws(obj::vx) < 0 ? -128 : 128));
            anim(kDuelistHurt, 1);
            dust_settle();
        }
        break;
    case 4:
        if (knock_move()) {
            sub2_set(6);
            me.set_b(obj::shadow, 0);
            me.set_b(timer, 18);
            anim(kDuelistHurt, 2);
            dust_settle();
        }
        break;
    case 8:
        sub2_set(10);
        knock_start(512, -48, 128);
        break;
    case 10:
        if (knock_move()) {
            sub2_set(12);
            me.set_b(timer, 4);
            anim(kDuelistWalk, 0);
        }
        break;
    default:  // 6 and 12: lying or landed
        if (timer_down() == 0) return back_to_play();
        break;
    }
    me.draw();
}

void death_branch() {
    switch (sub2()) {
    case 0: {
        sub2_set(2);
        me.set_b(bounce_frames, 0);
        me.set_b(obj::shadow, 2);
        const DuelistLaunch& r = kDuelistLaunches[kDuelistLaunchChoice[random_draw(kRandom18, 30874) & 15] / 8];
        me.set_w(obj::vy, static_cast<uint16_t>(r.vy));
        me.set_w(obj::ay, static_cast<uint16_t>(r.ay));
        me.set_w(obj::vx, static_cast<uint16_t>(r.vx));
        me.set_w(obj::ax, static_cast<uint16_t>(r.ax));
        me.set_b(obj::flip, 0);
        if (hitter_right()) {
            me.set_b(obj::flip, kFacingRight);
            me.set_w(obj::vx, static_cast<uint16_t>(-r.vx));
        }
        companion_routine(4);
        m68k_set_low_w(M68kRegs.D3, me.b(drop_table));
        me.call(obj_drop_random);
        anim(kDuelistHurt, 0);
        me.draw();
        return;
    }
    case 2: {
        me.call(obj_move_xy);
        if (me.y() < 0) {
            sub2_set(4);
            me.ground();
            me.set_w(obj::vy, 256);
            me.set_w(obj::ay, static_cast<uint16_t>(-24));
            anim(kDuelistHurt, 1);
            dust_settle();
        }
        const uint8_t n = static_cast<uint8_t>(me.b(bounce_frames) + 1);
        me.set_b(bounce_frames, n);
        if (n == 8) me.sound(kSoundGrowl);
        break;
    }
    case 4:
        me.call(obj_move_y);
        if (me.y() < 0) {
            sub2_set(6);
            me.set_b(obj::shadow, 0);
            me.set_b(timer, 30);
            anim(kDuelistDeathRest, 0);
        }
        break;
    default:
        if (timer_down() == 0) {
            me.set_b(obj::routine, 6);
            me.award(me.w(points));
        }
        break;
    }
    if ((a5_rw(kModeFrames) & 1) != 0) me.draw();
}

void item_branch() {
    if (sub2() == 0) {
        sub2_set(2);
        me.set_b(timer, 32);
        if (me.b(action) != kDuelHop) {
            me.set_b(obj::flip, static_cast<int16_t>(me.x() - px(hitter_of())) >= 0 ? 0 : kFacingRight);
            anim(kDuelistHurt, 0);
        }
    } else if (timer_down() == 0) {
        m68k_set_low_w(M68kRegs.D0, me.w(obj::x_pixel));
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(me.y() + 32));
        m68k_set_low_w(M68kRegs.D2, me.w(obj::z_pixel));
        m68k_set_low_w(M68kRegs.D3, me.b(item_kind));
        me.call(spawn_g_type4);
        me.set_b(obj::routine, 6);
    }
    me.draw();
}

void clash_branch() {
    if (sub2() == 0) {
        sub2_set(2);
        me.set_w(obj::vx, static_cast<uint16_t>(facing() ? -1536 : 1536));
        me.set_b(timer, 5);
        dust_front();
    }
    if (timer_down() == 0) {
        back_to_play();
    } else {
        me.x_add_velocity();
    }
    me.anim_step();
    me.draw();
}

void reaction() {
    switch (me.b(obj::sub_state)) {
    case kDuelHurt: hurt_branch(); break;
    case kDuelDeath: death_branch(); break;
    case kDuelItem: item_branch(); break;
    case kDuelClash: clash_branch(); break;
    default: me.set_b(obj::routine, 6); break;
    }
    me.probe();
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    flash_countdown();
    dodge_bar_countdown();
}

// ---- Routines 0 and 6 -----------------------------------------------------------

void common_setup(bool companion_now) {
    me.set_b(obj::draw_flags, 3);
    for (uint32_t f : {item_kind, walking, flash, dodge_barred, barred_frames}) me.set_b(f, 0);
    me.set_w(obj::anim_signal, 0);
    const DuelistVariant& v = variant_row();
    me.set_b(drop_table, v.drop_table);
    me.set_b(obj::palette, v.palette);
    me.set_w(points, v.points);
    me.set_w(growl, v.growl);
    me.set_vitality(v.vitality_index);
    me.set_w(vitality_before, me.w(obj::vitality));
    me.set_w(half_vitality, me.w(obj::vitality) >> 1);
    if (me.b(variant) != 0 && companion_now) companion_make();
    retarget();
    decide();
}

void drop_in() {
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        common_setup(false);
        return;
    case 2:
        step(4);
        me.set_b(obj::shadow, 2);
        me.set_l(obj::y, static_cast<uint32_t>(static_cast<int16_t>(a5_rw(kCameraY)) + 256 - me.z()) << 16);
        me.set_w(obj::vy, static_cast<uint16_t>(-256));
        me.set_w(obj::ay, static_cast<uint16_t>(-4));
        if (me.b(variant) != 0) companion_make();
        anim(kDuelistDropIn, 0);
        me.draw();
        return;
    case 4:
        me.call(obj_move_y);
        if (me.ws(obj::vy) <= -1280) {
            me.set_w(obj::vy, static_cast<uint16_t>(-1280));
            me.set_w(obj::ay, 0);
        }
        if (me.y() < 0) {
            step(6);
            me.set_b(timer, 8);
            me.set_b(obj::shadow, 0);
            me.ground();
            anim(kDuelistDropIn, 1);
        }
        me.probe();
        growl_step();
        me.draw();
        return;
    default:
        if (timer_down() == 0) {
            me.enter(2, 0);
            retarget();
            decide();
        }
        me.draw();
        return;
    }
}

void setup() {
    const uint16_t mode = me.w(entrance);
    if (mode == 2) return drop_in();
    me.set_b(obj::routine, 2);
    common_setup(true);
    if (mode == 4) me.set_b(action, kDuelJump);
}

void removal() {
    me.release_spawner(kAmbushSpawnerType);
    companion_routine(6);
    me.call(obj_free_a);
}

}  // namespace

void duelist_run() {
    me = EnemySlot(M68kRegs.A0);
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: setup(); break;
    case 2: active(); break;
    case 4: reaction(); break;
    default: removal(); break;
    }
    M68kRegs.A0 = me.address();
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
