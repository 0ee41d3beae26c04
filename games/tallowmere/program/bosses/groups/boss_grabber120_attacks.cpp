// The boss grabbers' attack programs (boss_grabber120.h): the lunge with
// the ending's approach, the sweep (the burst with its pieces and volley,
// the swoop and the drift back), the grab (approach, reach, carry, throw)
// with the ending's exit and descent.
#include <algorithm>
#include <cstdlib>

#include "games/tallowmere/program/bosses/groups/boss_grabber120_run.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/particles/particles.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace grabber120 {

namespace {

constexpr uint16_t kGrabSound = 48, kThrowSound = 50, kLandSound = 56;
constexpr uint16_t kThrowAttack = 70;
// The flag byte is the low half of the word at kEndingScript. A byte write to the script, as in
// burst, leaves the flag alone, while the word write in ending_descent clears both.
constexpr uint16_t kEndingScript = 0x8F2C, kEndingFlagByte = 0x8F2D;

bool frozen() { return a5_b(kFreezeByte) != 0; }
void probe(const ObjectRun& me) { kit::probe(me.o); }
// Writes the whole part into the high word and zeroes the fraction: 40 is stored as 0x00280000. A
// word write to a pixel field, as in burst, leaves the fraction as it was.
void set_word(const ObjectRun& me, uint32_t long_field, int16_t whole) {
    me.set_l(long_field, static_cast<uint32_t>(static_cast<int32_t>(whole) << 16));
}
// Every program first: while the body is busy the grabber goes back to
// hiding (true).
bool body_check(const ObjectRun& me) {
    // The held player is let go before the sub-state changes, because the hiding state no longer
    // runs carry, which places and finally throws him. Callers must return at once on true, since
    // the sub-state they were running has been replaced.
    if (!body_busy_now(me)) return false;
    held_release(me);
    to_sub_state(me, kHidden);
    return true;
}
// The class height of a held player (classes past 5 take the last).
int16_t class_height(uint32_t p) { return kClassHeights[std::min<size_t>(m68k_read_b(p + 54) & 7, 5)]; }

// ---- The lunge --------------------------------------------------------------------

void lunge_end_at(const ObjectRun& me, int16_t x) {
    me.set_b(obj::sub_state, kHover);
    me.set_b(step, 0);
    // Adds to what is left of the countdown instead of replacing it, so a lunge cut short at the
    // edge with 20 left hands 28 to the hover.
    me.set_w(timer, me.w(timer) + 8u);
    set_word(me, obj::x, x);
}

// Keeps the hand in its own half: with facing set x stays from cam_x() - 32 to cam_x() + 192,
// otherwise from cam_x() + 192 to cam_x() + 416. The outer edge ends the lunge only when the hand
// moves outward; a hand coming in from beyond it is just held at the edge. Ending there skips
// timer_and_edge_watch for that call.
void lunge_travel(const ObjectRun& me) {
    hover_course(me);
    me.call(obj_move_dir_xz_fall);
    probe(me);
    const int16_t middle = static_cast<int16_t>(cam_x() + 192);
    if (facing_set(me)) {
        if (me.x() > middle) set_word(me, obj::x, middle);
        const int16_t outer = static_cast<int16_t>(cam_x() - 32);
        if (me.x() < outer) {
            if (me.ws(obj::vx) < 0) return lunge_end_at(me, outer);
            set_word(me, obj::x, outer);
        }
    } else {
        if (me.x() < middle) set_word(me, obj::x, middle);
        const int16_t outer = static_cast<int16_t>(cam_x() + 416);
        if (me.x() > outer) {
            if (me.ws(obj::vx) >= 0) return lunge_end_at(me, outer);
            set_word(me, obj::x, outer);
        }
    }
    timer_and_edge_watch(me);
}

// Moves with the speeds chosen on the previous call, then picks new ones from where the hand now
// is. The bands with zero speed (x 348 to 356, y + z 128 to 135) let it settle instead of swinging
// about a single point.
void ending_approach(const ObjectRun& me) {
    me.call(obj_move_xyz);
    probe(me);
    me.set_w(obj::vz, static_cast<uint16_t>(me.z() <= 64 ? 0 : -512));
    me.set_w(obj::vx, static_cast<uint16_t>(me.x() < 348 ? 512 : me.x() <= 356 ? 0 : -512));
    const int yz = me.y() + me.z();
    me.set_w(obj::vy, static_cast<uint16_t>(yz < 128 ? 256 : yz <= 135 ? 0 : -256));
    if (!timer_out(me)) return;
    if (static_cast<uint16_t>(me.w(obj::vx) + me.w(obj::vy) + me.w(obj::vz)) != 0) return;
    me.set_b(obj::sub_state, kSweep);
    me.set_b(step, 0);
    // A zero timer matters to the sweep that follows: its step 0 then calls spawn_c_type52, and
    // volley_step fires nothing.
    me.set_w(timer, 0);
}

}  // namespace

// Step 0 sets up and also makes the first move in the same call; step 2 continues the plain lunge
// and step 4 the ending's approach. A freeze leaves everything as it stands, so the lunge resumes
// afterwards, unlike the sweep, which cuts itself short.
void lunge(const ObjectRun& me) {
    if (body_check(me) || frozen()) return;
    switch (me.b(step)) {
    case 0:
        me.set_b(step, 2);
        if (ending() && a5_b(kEndingScript) == 1) {
            me.set_b(step, 4);
            stop(me);
            me.set_w(timer, 60);
            me.set_w(obj::vz, static_cast<uint16_t>(-512));
            anim(me, kGrabberFirst, 0);
            return ending_approach(me);
        } else {
            // The record field is a byte offset with 8 bytes a record, so 24 selects index 3. The
            // modulo keeps the index inside the table: 80 would wrap to 0.
            uint16_t d = kAttackRecords[(me.b(record) / 8u) % kAttackRecords.size()].direction;
            // Mirrors the direction left to right: 4 becomes 28 and 20 becomes 12, while 0 and 16
            // stay. The mask is what turns 32 back into 0.
            if (facing_set(me)) d = (32 - d) & 31;
            me.set_b(obj::direction, d);
            me.call_d0(obj_set_motion_table_b, 12);
            me.set_w(obj::ax, 0);
            me.set_w(obj::az, 0);
            anim(me, kGrabberFirst, 0);
        }
        return lunge_travel(me);
    case 2: return lunge_travel(me);
    default: return ending_approach(me);
    }
}

// ---- The sweep --------------------------------------------------------------------

namespace {

// With facing set the piece starts 0 to 31 above the hand's x with a direction of 0 to 15.
// Otherwise it starts 32 to 1 below it with 16 to 31, so pieces scatter to the side the hand faces
// away from or toward consistently with the flag.
void piece_type4(const ObjectRun& me) {
    const int16_t x = static_cast<int16_t>(me.x() + (random_draw(kRandom16, 6271) & 31) - (facing_set(me) ? 0 : 32));
    uint16_t direction = random_draw(kRandom18, 31656) & 15;
    if (!facing_set(me)) direction = static_cast<uint16_t>(direction + 16);
    const uint16_t parameter = static_cast<uint16_t>(8 + (random_draw(kRandom1A, 28568) & 3));
    kit::position_d0_d2(x, static_cast<int16_t>(me.y() + 20), static_cast<int16_t>(me.z() - 1));
    m68k_set_low_w(M68kRegs.D3, direction & 31);
    m68k_set_low_w(M68kRegs.D4, parameter);
    me.call(spawn_f_type4);
}

void pieces_on_vblank(const ObjectRun& me) {
    if ((a5_rw(kFrameCounter) & 3) == 0) piece_type4(me);
}

void piece_type24(const ObjectRun& me) {
    const int16_t x = static_cast<int16_t>(me.x() + (random_draw(kRandom1C, 31702) & 31) - (facing_set(me) ? 0 : 32));
    kit::position_d0_d2(x, static_cast<int16_t>(me.y() + 20), static_cast<int16_t>(me.z() - 1));
    m68k_set_low_w(M68kRegs.D3, random_draw(kRandom1E, 26616) & 3);
    m68k_set_low_w(M68kRegs.D4, random_draw(kRandom20, 15626) & 1);
    me.call(spawn_f_type24);
    // Carry set skips the writes below, so A1 is used as the new object only after a spawn that
    // left carry clear.
    if (m68k_cs()) return;
    obj_set_w(M68kRegs.A1, obj::draw_flags, 0x301);
    obj_set_w(M68kRegs.A1, obj::ay, (random_draw(kRandom22, 25016) & 15) | 16);
}

// The first shot goes at once because the sweep starts with no delay. Each shot then sets a delay
// of 10, which takes ten calls to run down, so shots are eleven calls apart. A zero timer
// suppresses the volley.
void volley_step(const ObjectRun& me) {
    if (me.w(timer) == 0 || me.b(shots) == 0) return;
    if (me.b(shot_delay) != 0) {
        me.set_b(shot_delay, me.b(shot_delay) - 1u);
        return;
    }
    me.set_b(shot_delay, 10);
    me.set_b(shots, me.b(shots) - 1u);
    // The count is lowered before it is used, so a volley of 4 reads the directions at 3, 2, 1 and
    // 0, last entry first.
    const uint8_t d = kVolleyDirections[me.b(shots) & 3];
    kit::position_d0_d2(static_cast<int16_t>(me.x() + (facing_set(me) ? 24 : -24)), static_cast<int16_t>(me.y() + 16), me.z());
    m68k_set_low_w(M68kRegs.D3, facing_set(me) ? (32 - d) & 31 : d);
    me.call(spawn_c_type60);
}

// The animation's signal picks the phase: type 4 pieces below kGrabberVolleyCode, the volley at
// it, type 24 pieces above it. The animation's end or a freeze returns the hand to choosing.
void burst(const ObjectRun& me) {
    if (me.anim_step() || frozen()) {
        me.set_b(obj::sub_state, kChoosing);
        me.set_b(step, 0);
        me.set_b(cool_down, 100);
        if (ending()) a5_wb(kEndingScript, 0);
        return;
    }
    const uint16_t code = me.w(obj::anim_signal);
    if (code < kGrabberVolleyCode) pieces_on_vblank(me);
    else if (code > kGrabberVolleyCode) {
        if ((a5_rw(kModeFrames) & 1) == 0) piece_type24(me);
    } else {
        volley_step(me);
    }
    if (ending()) return;
    me.set_l(obj::vy, 0);
    // Outside the ending the hand settles toward y 40 by one pixel a call, so from 43 it takes
    // three calls.
    if (me.y() > 40) me.set_w(obj::y_pixel, static_cast<uint16_t>(me.y() - 1));
}

// Goes back to step 2, so burst plays this last animation and its end is what sets the cool-down
// and leaves the sweep.
void closing(const ObjectRun& me) {
    me.set_b(step, 2);
    stop(me);
    anim(me, kGrabberSecond, 5);
}

// The hand arrives on the side it faces the flag for, near cam_x() + 16 or cam_x() + 368. The
// timer becomes the length of the drift, and the small acceleration points back toward the middle.
void arrival_test(const ObjectRun& me) {
    const bool arrived = facing_set(me) ? me.x() <= cam_x() + 16 : me.x() >= cam_x() + 368;
    if (!arrived) return;
    me.set_b(step, 8);
    set_word(me, obj::y, 40);
    me.set_l(obj::vy, 0);
    me.set_w(timer, 180);
    me.set_w(obj::vx, 0);
    me.set_w(obj::ax, static_cast<uint16_t>(facing_set(me) ? 4 : -4));
    anim(me, kGrabberSecond, 4);
}

void swoop(const ObjectRun& me) {
    if (frozen()) return closing(me);
    me.call(obj_move_xy);
    // The long covers vy and ay together. At the top of the arc vy may pass through zero while ay
    // is -32, so only level flight, with both zero, goes to the arrival test.
    if (me.l(obj::vy) == 0) return arrival_test(me);
    if (me.ws(obj::vy) >= 0) {
        if (me.w(obj::anim_signal) < 258) me.anim_step();
        if (me.ws(obj::vy) >= 768) {
            me.set_w(obj::vy, 768);
            me.set_w(obj::ay, 0);
        }
        // Must follow the speed cap above, which zeroes ay: in the other order a capped climb
        // would lose its turn at y 112 on that call.
        if (me.y() >= 112) me.set_w(obj::ay, static_cast<uint16_t>(-32));
        return pieces_on_vblank(me);
    }
    if (me.w(obj::anim_signal) < kGrabberVolleyCode) {
        me.anim_step();
        pieces_on_vblank(me);
    }
    if (me.ws(obj::vy) <= -512) {
        me.set_w(obj::vy, static_cast<uint16_t>(-512));
        me.set_w(obj::ay, 0);
    }
    // The way down crosses the screen opposite to the climb: with facing set, 384 on the way up
    // becomes -704 here, toward the arrival line at cam_x() + 16.
    me.set_w(obj::vx, static_cast<uint16_t>(facing_set(me) ? -704 : 704));
    if (me.y() > 40) return;
    me.set_l(obj::vy, 0);
    arrival_test(me);
}

void drift(const ObjectRun& me) {
    if (frozen()) return closing(me);
    me.call(obj_move_xz);
    // After its speed is reached the drift keeps its sense from its velocity.
    const int16_t ax = me.ws(obj::ax), vx = me.ws(obj::vx);
    if (ax < 0 || (ax == 0 && vx < 0)) {
        // A hand that arrived at cam_x() + 368 drifts back to 272, and one from 16 goes to 144.
        // Speed is capped at 256 on the way; once stopped, only the depth course and the timer go
        // on.
        if (me.x() > cam_x() + 272) {
            if (vx <= -256) {
                me.set_w(obj::vx, static_cast<uint16_t>(-256));
                me.set_w(obj::ax, 0);
            }
        } else {
            me.set_l(obj::vx, 0);
        }
    } else if (ax > 0 || vx > 0) {
        if (me.x() < cam_x() + 144) {
            if (vx >= 256) {
                me.set_w(obj::vx, 256);
                me.set_w(obj::ax, 0);
            }
        } else {
            me.set_l(obj::vx, 0);
        }
    }
    depth_course(me, kit::nearest_player(me.o), 16);
    if (timer_out(me)) closing(me);
}

}  // namespace

void sweep(const ObjectRun& me) {
    if (body_check(me)) return;
    switch (me.b(step)) {
    case 0:
        me.set_b(step, 2);
        stop(me);
        me.set_b(shot_delay, 0);
        me.set_b(shots, 4);
        // The timer left by the previous state decides the kind of burst: zero spawns type 52 and
        // gives no volley, non-zero allows the volley instead.
        if (me.w(timer) == 0) me.call(spawn_c_type52);
        anim(me, kGrabberSecond, 0);
        return burst(me);
    case 2: return burst(me);
    case 4:
        me.set_b(step, 6);
        stop(me);
        me.set_w(obj::ay, 8);
        me.set_w(obj::vx, static_cast<uint16_t>(facing_set(me) ? 384 : -384));
        me.call(spawn_c_type52);
        anim(me, kGrabberSecond, 0);
        return swoop(me);
    case 6: return swoop(me);
    default: return drift(me);
    }
}

// ---- The grab ---------------------------------------------------------------------

namespace {

void grab_end(const ObjectRun& me) {
    me.set_b(obj::sub_state, kHover);
    me.set_b(step, 0);
    stop(me);
    me.set_w(timer, random_draw(kRandom18, 7081) & 63);
    anim(me, kGrabberFirst, 1);
}

// A non-zero counter holds the hand still, but the depth course and countdown continue. The reach
// starts only once the timer is out and the player is within 4 in z.
void approach(const ObjectRun& me) {
    if (me.b(counter) == 0) me.call(obj_move_xyz);
    if ((me.ws(obj::ay) < 0 && me.y() <= 64) || (me.ws(obj::ay) > 0 && me.y() >= 64)) me.set_l(obj::vy, 0);
    const uint32_t p = player_to_grab(me);
    if (p == 0) return grab_end(me);
    depth_course(me, p, 8);
    if (!timer_out(me) || std::abs(obj_ws(p, obj::z_pixel) - me.z()) > 4) return;
    me.set_b(step, 4);
    stop(me);
    // The reach uses this same byte as its re-aim delay, so it must start at zero for the first
    // call to move and aim.
    me.set_b(counter, 0);
    me.call_d0(obj_set_motion_table_a, 11);
    anim(me, kGrabberFirst, 2);
}

void carry(const ObjectRun& me);

void reach(const ObjectRun& me) {
    if (me.b(counter) == 0) {
        me.call(obj_move_dir_xz_fall);
        probe(me);
    }
    const uint32_t p = player_to_grab(me);
    if (p == 0) return grab_end(me);
    const int16_t px = obj_ws(p, obj::x_pixel), pz = obj_ws(p, obj::z_pixel);
    // A draw of 3 gives three calls that only count down; the next one moves and aims again. The
    // height and contact tests below run on every call.
    if (me.b(counter) != 0) {
        me.set_b(counter, me.b(counter) - 1u);
    } else {
        me.set_b(counter, random_draw(kRandom16, -29781) & 3);
        // Aims 16 beside the player because the gripping point is offset from the hand by 16 the
        // other way, as in the contact test below.
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(px + (facing_set(me) ? 16 : -16)));
        m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(pz));
        me.call(obj_direction_to_point);
        me.set_b(obj::direction, static_cast<uint8_t>(M68kRegs.D0) & 31);
    }
    // Each early return leaves the speed the next move needs: up while below the grip height, down
    // while more than 8 above it. With a grip height of 40, y from 40 to 48 stops the vertical
    // motion and lets contact be tested.
    me.set_w(obj::vy, 512);
    const int height = obj_ws(p, obj::y_pixel) + class_height(p);
    if (me.y() < height) return;
    me.set_w(obj::vy, static_cast<uint16_t>(-512));
    if (me.y() > height + 8) return;
    me.set_l(obj::vy, 0);
    const int hand = me.x() + (facing_set(me) ? -16 : 16);
    if (std::abs(pz - me.z()) > 6 || std::abs(px - hand) > 6) return;
    me.set_b(step, 6);
    me.set_l(obj::vy, 0);
    me.set_l(obj::vz, 0);
    me.set_w(obj::ax, static_cast<uint16_t>(facing_set(me) ? 64 : -64));
    me.set_w(obj::ay, 8);
    me.set_l(held, p);
    obj_set_b(p, obj::routine, 4);
    // Routine 4 with sub-state 4 is the held state that carry checks on every call; if the player
    // leaves it, carry lets go.
    obj_set_b(p, obj::sub_state, 4);
    obj_set_b(p, obj::sub_state2, 0);
    obj_set_b(p, obj::sub_state3, 0);
    obj_set_l(p, 88, me.o);
    me.sound(kGrabSound);
    anim(me, kGrabberFirst, 3);
    // Running carry in the same call lets it place the player at the hand without waiting for the
    // next one.
    carry(me);
}

void throw_held(const ObjectRun& me, uint32_t p) {
    obj_set_b(p, obj::routine, 4);
    obj_set_b(p, obj::sub_state, 12);
    obj_set_b(p, obj::sub_state2, 0);
    obj_set_b(p, obj::sub_state3, 0);
    obj_set_b(p, prh::kEffects, 1);
    obj_set_w(p, obj::vx, me.w(obj::vx));
    obj_set_w(p, obj::vy, 512);
    obj_set_w(p, obj::ay, static_cast<uint16_t>(-32));
    obj_set_b(p, obj::flip, me.b(obj::flip));
    me.set_l(held, 0);
    me.set_w(obj::ay, 16);
    // The acceleration opposes the carrying motion, so the hand brakes after the throw; the last
    // test in carry stops it when its speed changes sign.
    me.set_w(obj::ax, static_cast<uint16_t>(facing_set(me) ? -192 : 192));
    if (obj_b(p, prh::kAttackPass) == 0) {
        me.call_d0(obj_set_attack, kThrowAttack);
        kit::player_blow(p, me.ws(obj::attack));
    }
    me.sound(kThrowSound);
    anim(me, kGrabberFirst, 2);
}

void carry(const ObjectRun& me) {
    me.call(obj_move_xy);
    probe(me);
    if (me.w(obj::anim_signal) == 0) {
        const uint32_t p = player_record_at(me.l(held));
        // The player can be freed or change state between calls, so he is checked again before his
        // record is written to.
        if (p == 0 || obj_b(p, obj::active) == 0 || obj_b(p, obj::routine) != 4 || obj_b(p, obj::sub_state) != 4) {
            me.set_l(held, 0);
            return grab_end(me);
        }
        obj_set_l(p, 88, me.o);
        obj_set_w(p, obj::x_pixel, static_cast<uint16_t>(me.x() + (facing_set(me) ? -16 : 16)));
        obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(me.y() - class_height(p)));
        obj_set_w(p, obj::z_pixel, static_cast<uint16_t>(me.z() + 1));
        if (me.y() >= 96) me.set_l(obj::vy, 0);
        // The throw comes 32 past the middle of the view at cam_x() + 192: at 224 with facing set,
        // at 160 without.
        const bool throw_now = facing_set(me) ? me.x() >= cam_x() + 224 : me.x() <= cam_x() + 160;
        if (!throw_now) return;
        throw_held(me, p);
    }
    if (me.b(obj::on_screen) == 0) return grab_end(me);
    const int16_t ax = me.ws(obj::ax), vx = me.ws(obj::vx);
    if ((ax < 0 && vx < 0) || (ax > 0 && vx >= 0)) me.set_l(obj::vx, 0);
}

void ending_exit(const ObjectRun& me) {
    me.set_l(obj::vx, 0);
    me.set_l(obj::vz, 0);
    me.set_w(obj::ay, 16);
    me.call(obj_move_xy);
    // Once out at the top the hand is put back at y 192 and z 64, whose sum is this same 256, so
    // the descent starts from the edge it left by.
    if (me.y() + me.z() < 256) return;
    me.set_b(step, 10);
    me.set_l(obj::vy, 0);
    me.set_w(obj::ay, static_cast<uint16_t>(-32));
    set_word(me, obj::x, 176);
    set_word(me, obj::y, 192);
    set_word(me, obj::z, 64);
    anim(me, kGrabberThird, 2);
}

void ending_descent(const ObjectRun& me) {
    // ay doubles as the phase mark. The long clear of vy at y 32 takes ay with it, so later calls
    // skip the move and run the 60-count wait.
    if (me.w(obj::ay) != 0) {
        me.call(obj_move_xy);
        if (me.y() > 80) return;
        a5_wb(kEndingFlagByte, 1);
        if (me.y() > 32) return;
        me.set_l(obj::vy, 0);
        me.set_w(timer, 60);
        me.sound(kLandSound);
        return;
    }
    if (!timer_out(me)) return;
    a5_ww(kEndingScript, 0);
    grab_end(me);
}

}  // namespace

void grab(const ObjectRun& me) {
    if (body_check(me)) return;
    switch (me.b(step)) {
    case 0:
        me.set_b(step, 2);
        stop(me);
        me.set_b(counter, 0);
        me.set_w(timer, 120);
        if (me.y() < 64) me.set_w(obj::ay, 8);
        if (me.y() > 64) me.set_w(obj::ay, static_cast<uint16_t>(-8));
        me.set_b(obj::direction, facing_set(me) ? 24 : 8);
        anim(me, kGrabberFirst, 1);
        return approach(me);
    case 2: return approach(me);
    case 4: return reach(me);
    case 6: return carry(me);
    case 8:
        ending_exit(me);
        // The exit may have just set step 10, and then the descent makes its first move in the
        // same call.
        if (me.b(step) == 10) ending_descent(me);
        return;
    default: return ending_descent(me);
    }
}

}  // namespace grabber120

}  // namespace tallowmere
