// The grabbing brute, list-A type 20 (grabber20.h).
#include "games/tallowmere/program/enemies/grabber20.h"

#include "games/tallowmere/data/animations/brute_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/enemy_slot.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

namespace {

using namespace grabber;

// The one type of spawner whose live count removal() lowers.
constexpr uint16_t kAmbushSpawnerType = 16;
constexpr uint8_t kFacingRight = 32;
constexpr uint16_t kSoundFall = 94, kSoundLand = 92, kSoundLift = 111, kSoundKnock = 35, kSoundHit = 99;
constexpr uint16_t kDeathPoints = 0x30;
constexpr uint16_t kDropTable = 2;
// Player record fields the grab writes.
constexpr uint32_t kPlayerFlash = 52, kPlayerClass = 54, kPlayerEffects = 79, kPlayerBreakFree = 87,
                   kPlayerHolder = 88, kPlayerHeavy = 92;

// grabber_run sets this anew on each call, and the functions below work on it without taking it as
// a parameter. It holds no state between calls; what must last is kept in the object's own fields.
EnemySlot me{0};
// Low word of the runner's D7, which death() uses to choose the frames it draws on.
uint16_t g_d7 = 0;

// The stored long goes through the check at each use, so a pointer that names no player record is
// never followed.
uint32_t target_of() { return player_record_checked(me.l(target)); }
uint32_t hitter_of() { return player_record_checked(me.l(hitter)); }
int16_t player_x(uint32_t p) { return obj_ws(p, obj::x_pixel); }
// The difference is taken as a signed word; equal X counts as the hitter being on the left.
bool hitter_right() { return static_cast<int16_t>(me.x() - player_x(hitter_of())) < 0; }

void anim(int table, int sequence) { me.anim_set(grabber_anim_table(table), sequence); }

// The sub-state picks the speed table, so a caller that changes state must do so before this call.
// The mask keeps the direction inside 16 entries.
void walk_velocity() {
    const auto& table = me.b(obj::sub_state) == kGrabChase ? kGrabberChaseSpeed : kGrabberWalkSpeed;
    const GrabberVelocity v = table[me.b(obj::direction) & 15];
    me.set_w(obj::vx, static_cast<uint16_t>(v.vx));
    me.set_w(obj::vz, static_cast<uint16_t>(v.vz));
}

// A list-F type-24 effect; the new object in A1 with C clear, or C set.
bool effect(int16_t x, int16_t y, int16_t z, uint16_t mask, uint16_t parameter) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(y));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(z));
    m68k_set_low_w(M68kRegs.D3, mask);
    m68k_set_low_w(M68kRegs.D4, parameter);
    me.call(spawn_f_type24);
    // A1 names the new object only when this is true; callers must test it before they write
    // through A1.
    return m68k_cc();
}

void dust() { effect(me.x(), static_cast<int16_t>(me.y() + 4), static_cast<int16_t>(me.z() - 1), 7, 1); }

void flags_plain() {
    // The reaction is cleared as a word, so the byte after it goes to 0 as well.
    me.set_b(obj::hit_flags, 3);
    me.set_w(obj::hit_reaction, 0);
}

void face_toward(uint32_t p) {
    me.set_b(obj::flip, obj_w(p, obj::x_pixel) > me.w(obj::x_pixel) ? kFacingRight : 0);
}

// The draw is masked to 0-15, the index range used for the period table.
uint8_t retarget_period() { return kGrabberRetargetPeriods[random_draw(kRandom1E, 22307) & 15]; }

// The other player to go for while the target is being thrown.
uint32_t second_target(uint32_t current) {
    const uint8_t mask = a5_b(kActivePlayerMask) & 7;
    // The record's distance from player 1's gives the index 0 to 2, so `current` must be a checked
    // record address.
    const int n = static_cast<int>((current - a5_address(kPlayerRecord1)) / kPlayerRecordBytes);
    int pick = n;
    // Bit n of the mask stands for player n. With two active the other one is taken; with all
    // three, players 0 and 1 give way to 2, and 2 to 0. A lone player stays the target.
    switch (mask) {
    case 3: pick = n == 0 ? 1 : 0; break;
    case 5: pick = n == 0 ? 2 : 0; break;
    case 6: pick = n == 1 ? 2 : 1; break;
    case 7: pick = n == 2 ? 0 : 2; break;
    default: break;
    }
    return a5_address(static_cast<uint16_t>(kPlayerRecord1 + pick * kPlayerRecordBytes));
}

// Picks the player to go for, then the direction, speed and facing towards him, and starts the
// countdown to the next choice. A wrong facing puts the brute into the turn state, so callers must
// set their own sub-state before this call, not after it.
void retarget() {
    me.set_b(previous_dir, me.b(obj::direction));
    me.call(target_player_nearest);
    me.set_l(target, M68kRegs.A1);
    uint32_t t = target_of();
    // Routine 4 with sub-state 12 is what throw_target writes: a player still being thrown is
    // passed over when there is someone else to go for.
    if (obj_b(t, obj::routine) == 4 && obj_b(t, obj::sub_state) == 12 && active_players() >= 2) {
        t = second_target(t);
        me.set_l(target, t);
    }
    // The direction routine works on the player in A1, which must be the final choice and not the
    // nearest one found above.
    M68kRegs.A1 = t;
    me.call(obj_direction_to_target);
    uint8_t dir = static_cast<uint8_t>((M68kRegs.D0 >> 1) & 127);
    // An exact about-face is bent by one step, so the brute goes round in a curve. From direction
    // 4 a wanted 12 becomes 13 on even frames and 11 on odd ones.
    if (dir == ((me.b(previous_dir) + 8) & 15))
        dir = static_cast<uint8_t>((dir + ((a5_rw(kModeFrames) & 1) == 0 ? 1 : -1)) & 15);
    me.set_b(obj::direction, dir);
    me.set_b(previous_dir, dir);
    walk_velocity();
    const uint8_t wanted = static_cast<int16_t>(player_x(t) - me.x()) >= 0 ? kFacingRight : 0;
    // This comes after the speed is set and before the period is chosen: a chase that has to turn
    // is no longer a chase on the next line, and gets a random period.
    if (wanted != me.b(obj::flip)) me.restart(kGrabTurn);
    me.set_b(retarget_in, me.b(obj::sub_state) == kGrabChase ? 4 : retarget_period());
}

// The byte must start at 1 or more: from 0 it would wrap to 255 and take 256 ticks to run out.
void retarget_countdown() {
    const uint8_t left = static_cast<uint8_t>(me.b(retarget_in) - 1);
    me.set_b(retarget_in, left);
    if (left == 0) retarget();
}

// Declared early because grab_start runs the first step of the hold itself.
void hold_step();

// Takes control of the player: his record is put into routine 4, sub-state 4, linked to this
// object and moved 36 pixels in front of the brute, one step of depth nearer than it.
void grab_start() {
    me.set_b(obj::sub_state2, 2);
    flags_plain();
    const uint32_t t = target_of();
    obj_set_b(t, obj::routine, 4);
    obj_set_b(t, obj::sub_state, 4);
    obj_set_l(t, kPlayerHolder, me.address());
    obj_set_w(t, obj::x_pixel, static_cast<uint16_t>(me.x() + (me.b(obj::flip) != 0 ? 36 : -36)));
    obj_set_w(t, obj::z_pixel, static_cast<uint16_t>(me.z() + 1));
    // The timer counts up from 0 during the lift; hold_step later reloads it to count down.
    me.set_w(timer, 0);
    anim(kGrabberGrab, 0);
    hold_step();
}

// A grab needs a target in routine 2, on the ground, with neither his flash nor his heavy field
// set, and no stage-end signal.
void grab_check() {
    if (a5_b(kStageEndSignal) != 0) return;
    const uint32_t t = target_of();
    if (obj_b(t, kPlayerFlash) != 0 || obj_w(t, kPlayerHeavy) != 0 || obj_b(t, obj::routine) != 2 ||
        obj_w(t, obj::y_pixel) != 0)
        return;
    // Adding half the window and comparing unsigned tests both sides at once: depth may differ by
    // -4 to 4 and X by -40 to 40. For dx = -41 the sum wraps to 65535 and fails.
    const uint16_t dz = static_cast<uint16_t>(me.z() - obj_ws(t, obj::z_pixel));
    const uint16_t dx = static_cast<uint16_t>(me.x() - player_x(t));
    if (static_cast<uint16_t>(dz + 4) > 8 || static_cast<uint16_t>(dx + 40) > 80) return;
    const uint8_t wanted = static_cast<int16_t>(dx) < 0 ? kFacingRight : 0;
    // The brute must already face the player; the grab never turns it.
    if (wanted != me.b(obj::flip)) return;
    me.restart(kGrabHold);
    grab_start();
}

// ---- Routine 0 ------------------------------------------------------------------

void setup() {
    // First tick of the object. The fields cleared here are read by later states before those
    // states write them, so a reused slot must not bring old values along.
    me.set_b(obj::draw_flags, 2);
    me.set_b(obj::palette, 5);
    me.set_vitality(3);
    for (uint32_t f : {item_kind, wandering, flash}) me.set_b(f, 0);
    me.set_w(active_frames, 0);
    me.call(target_player_random);
    me.set_l(target, M68kRegs.A1);
    face_toward(target_of());
    // With `start` set the brute skips the fall and is in routine 2 from its next run.
    if (me.b(start) != 0) {
        me.set_b(obj::routine, 2);
        anim(kGrabberDrop, 0);
        return;
    }
    me.set_b(obj::sub_state, 2);
    me.sound(kSoundFall);
    me.set_w(vitality_before, me.w(obj::vitality));
    me.set_b(obj::shadow, 1);
    me.set_w(timer, 32);
    // Height grows upwards, so a negative speed and acceleration mean a fall that gets faster.
    me.set_w(obj::vy, static_cast<uint16_t>(-256));
    me.set_w(obj::ay, static_cast<uint16_t>(-8));
    // Height and depth add up to 256 at the start, whatever the depth: at Z = 40 the brute begins
    // 216 pixels up. The shift puts whole pixels in the high word.
    me.set_l(obj::y, static_cast<uint32_t>(256 - me.z()) << 16);
    anim(kGrabberDrop, 0);
    const int16_t camera_y = static_cast<int16_t>(a5_rw(kCameraY));
    // An effect that finds no free slot is skipped, and the other clouds are still tried.
    for (int k = 2; k >= 0; --k)
        if (effect(static_cast<int16_t>(me.x() + kGrabberClouds[k]), static_cast<int16_t>(camera_y + 224), 0, 0, 3))
            obj_set_w(M68kRegs.A1, obj::ay, static_cast<uint16_t>(-16));
}

// The timer runs from 32 during the first part of the fall: the sound repeats at 24 and the debris
// comes at 1. The movement goes on after it has reached 0.
void fall() {
    const uint16_t t = me.w(timer);
    if (t != 0) {
        if ((t & 0xFF) == 24) me.sound(kSoundFall);
        me.set_w(timer, t - 1u);
        if (t == 1) {
            for (int k = 6; k >= 0; --k) {
                // The random values are drawn before it is known whether the effect gets a slot,
                // so a full list doesn't change the number of draws.
                const int16_t x = static_cast<int16_t>(me.x() + kGrabberDebris[k][0] + (random_draw(kRandom1C, 17273) & 7));
                const int16_t y = static_cast<int16_t>(me.y() + kGrabberDebris[k][1]);
                const uint16_t kind = random_draw(kRandom16, 21369) & 3;
                if (!effect(x, y, static_cast<int16_t>(me.z() - 1), 0, kind)) continue;
                // Debris starts with the brute's own falling speed, and the positive acceleration
                // then works against it.
                obj_set_w(M68kRegs.A1, obj::vy, me.w(obj::vy));
                obj_set_w(M68kRegs.A1, obj::ay, 8);
            }
        }
    }
    me.call(obj_move_y);
    // Falling speed is capped at 1280; the acceleration is cleared so that the cap holds.
    if (me.ws(obj::vy) <= -1280) {
        me.set_w(obj::vy, static_cast<uint16_t>(-1280));
        me.set_w(obj::ay, 0);
    }
    // Height 0 still counts as in the air; the landing is the first tick below it.
    if (me.y() >= 0) return;
    me.ground();
    me.set_w(obj::vy, 512);
    me.set_w(bounce, 512);
    me.set_w(obj::ay, static_cast<uint16_t>(-32));
    me.set_b(obj::sub_state, 4);
    dust();
    me.sound(kSoundLand);
}

// Each landing takes 128 off the rebound: 512 gives bounces of 384, 256 and 128, and the fourth
// landing reaches 0, fails the test and ends the entrance.
void bounces() {
    me.call(obj_move_y);
    if (me.y() >= 0) return;
    me.sound(kSoundLand);
    const int16_t next = static_cast<int16_t>(me.ws(bounce) - 128);
    me.set_w(bounce, static_cast<uint16_t>(next));
    if (static_cast<int16_t>(next - 64) > 0) {
        me.set_w(obj::vy, static_cast<uint16_t>(next));
        dust();
        return;
    }
    // Routine and sub-state are set before retarget, which may start a turn; set afterwards, they
    // would cancel it.
    me.set_b(obj::routine, 2);
    me.set_b(obj::sub_state, 0);
    me.set_b(obj::shadow, 0);
    me.set_w(bounce, 0);
    retarget();
}

void entrance() {
    switch (me.b(obj::sub_state)) {
    case 0: setup(); break;
    case 2: fall(); break;
    case 4: bounces(); break;
    default: me.enter(2, 0); break;
    }
    me.draw();
}

// ---- Routine 2 ------------------------------------------------------------------

void approach() {
    // The set-up runs once per entry, because restart() clears this byte, and the first step
    // follows in the same tick.
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        flags_plain();
        me.set_b(wandering, 0);
        me.set_b(retarget_in, retarget_period());
        anim(kGrabberWalk, 0);
    }
    if (active_players() == 0) return me.restart(kGrabNoPlayers);
    // A brute that has just been hit stands still until the flash runs out, and its re-target
    // countdown waits too.
    if (me.b(flash) != 0) return;
    retarget_countdown();
    // Tested after the countdown, so that it looks at the player just chosen.
    grab_check();
    me.anim_step();
    me.call(obj_move_xz);
}

// Shared by the turn state, which goes on at step 2, and by the wander, which goes on at step 6.
void turn_start(uint8_t next) {
    me.set_b(obj::sub_state2, next);
    flags_plain();
    me.set_w(timer, 24);
    anim(me.b(wandering) != 0 ? kGrabberTurnAlternate : kGrabberTurn, 0);
}

// The turn's frames: the facing flips on the marked tick; true when done.
bool turn_frames(bool always_step) {
    // The facing changes when the animation signals it, not at the end of the 24 ticks.
    if (me.w(obj::anim_signal) != 0) me.set_b(obj::flip, me.b(obj::flip) ^ kFacingRight);
    const uint16_t left = static_cast<uint16_t>(me.w(timer) - 1);
    me.set_w(timer, left);
    // The wander passes false because it starts its standing sequence as soon as the turn is done;
    // the last tick then takes no step of the old one.
    if (left != 0 || always_step) me.anim_step();
    return left == 0;
}

void wander() {
    switch (me.b(obj::sub_state2)) {
    case 0:
        me.set_b(obj::sub_state2, 2);
        flags_plain();
        me.set_b(wandering, 1);
        me.set_b(redirect, 16);
        // The wander's whole length is drawn once here; the code after the switch already takes
        // one from it in this tick.
        me.set_w(wander_time, kGrabberWanderTimes[random_draw(kRandom1A, 26186) & 7]);
        anim(kGrabberStand, 0);
        break;
    case 2: {
        const uint8_t left = static_cast<uint8_t>(me.b(redirect) - 1);
        me.set_b(redirect, left);
        if (left == 0) {
            me.set_b(redirect, kGrabberRedirectPeriods[random_draw(kRandom1C, 5443) & 15]);
            const uint8_t dir = random_draw(kRandom16, 17267) & 15;
            me.set_b(obj::direction, dir);
            const uint8_t facing = (dir & 1) == 0 ? kFacingRight : 0;
            if (facing == me.b(obj::flip)) me.set_b(obj::sub_state2, 4);
            walk_velocity();
        }
        me.anim_step();
        me.call(obj_move_xz);
        break;
    }
    case 4: turn_start(6); break;
    case 6:
        if (turn_frames(false)) {
            me.set_b(obj::sub_state2, 2);
            anim(kGrabberStand, 0);
        }
        break;
    default: me.set_b(obj::sub_state2, 0); break;
    }
    const int16_t time_left = static_cast<int16_t>(me.w(wander_time) - 1);
    me.set_w(wander_time, static_cast<uint16_t>(time_left));
    // The time also runs during a turn, but the wander can end only at step 2 or below, so a turn
    // is finished first. A drawn time of N ends it on tick N + 1.
    if (time_left < 0 && me.b(obj::sub_state2) <= 2) me.restart(kGrabApproach);
}

void turn() {
    if (me.b(obj::sub_state2) == 0) return turn_start(2);
    if (turn_frames(true)) {
        // A turn leads back to the approach even when it broke off a chase; the new state comes
        // first because walk_velocity reads it.
        me.restart(kGrabApproach);
        walk_velocity();
    }
}

// Sends the player off on the side where he stands: to the right if his X is greater than the
// brute's, otherwise to the left. His facing goes the same way. The brute itself goes into its
// pause.
void throw_target(uint32_t t) {
    me.restart(kGrabPause);
    obj_set_b(t, kPlayerEffects, 1);
    // The long write clears the depth speed and the word after it.
    obj_set_l(t, obj::vz, 0);
    obj_set_w(t, obj::ax, 0);
    obj_set_w(t, obj::vy, 1024);
    obj_set_w(t, obj::ay, static_cast<uint16_t>(-40));
    obj_set_w(t, obj::vx, static_cast<uint16_t>(-256));
    obj_set_b(t, obj::flip, 0);
    if (static_cast<int16_t>(me.x() - player_x(t)) < 0) {
        obj_set_b(t, obj::flip, kFacingRight);
        obj_set_w(t, obj::vx, 256);
    }
    obj_set_b(t, obj::routine, 4);
    // retarget looks for this pair of values to leave a thrown player alone.
    obj_set_b(t, obj::sub_state, 12);
    obj_set_b(t, obj::sub_state2, 0);
    obj_set_b(t, obj::sub_state3, 0);
}

void hold_step() {
    // A hit on the brute during the lift or the hold makes it let go.
    if (me.b(flash) != 0) return me.restart(kGrabPause);
    const uint32_t t = target_of();
    obj_set_l(t, kPlayerHolder, me.address());
    if (me.b(obj::sub_state2) == 2) {
        if (obj_b(t, kPlayerBreakFree) == 8) return me.restart(kGrabPause);
        // Counting up, the lift sound comes on the fourth step; grab_start has already run the
        // first.
        const uint16_t n = static_cast<uint16_t>(me.w(timer) + 1);
        me.set_w(timer, n);
        if (n == 4) me.sound(kSoundLift);
        // The animation's signal ends the lift. From here the same timer counts the hold down from
        // 64.
        if (me.w(obj::anim_signal) != 0) {
            me.set_b(obj::sub_state2, 4);
            me.set_w(timer, 64);
            // A class past the table's six lifts as the last (not at all).
            const uint8_t c = obj_b(t, kPlayerClass) & 15;
            // The index is limited to the last entry, so a class value of up to 15 can't read past
            // the table.
            const int16_t lift = kGrabberLiftHeights[c < kGrabberLiftHeights.size() ? c : kGrabberLiftHeights.size() - 1];
            obj_set_l(t, obj::y, static_cast<uint32_t>(me.y() + lift) << 16);
        }
        me.anim_step();
        return;
    }
    // The hold: a point of vitality every 4 frames (never below 0).
    if ((me.w(timer) & 3) == 0) {
        // The timer is a multiple of 4 at 64, 60 and so on down to 4, so a full hold costs 16
        // points.
        const int16_t v = obj_ws(t, obj::vitality);
        if (v > 0) obj_set_w(t, obj::vitality, static_cast<uint16_t>(v - 1));
        recorder_note_miss();
    }
    // With no vitality left the player is thrown at once, without waiting for the timer.
    if (obj_ws(t, obj::vitality) != 0) {
        const uint16_t left = static_cast<uint16_t>(me.w(timer) - 1);
        me.set_w(timer, left);
        if (left != 0) {
            // Breaking free is tested after the drain, so a point due in this tick is still lost.
            if (obj_b(t, kPlayerBreakFree) == 8) me.restart(kGrabPause);
            return;
        }
    }
    throw_target(t);
}

void hold() {
    if (me.b(obj::sub_state2) == 0) return grab_start();
    hold_step();
}

// Waits for a player to become active, then hands back to the approach; the grab test isn't run
// here.
void no_players() {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        me.set_b(obj::direction, me.b(obj::flip) == 0 ? 12 : 4);
        anim(kGrabberWalk, 0);
    }
    if (active_players() != 0) return me.restart(kGrabApproach);
    me.anim_step();
    me.call(obj_move_xz);
}

// One leg of the knock-back: the move, and on touching the ground the next.
bool landed() {
    me.call(obj_move_xy);
    if (me.y() >= 0) return false;
    // Height is put back to 0 so that the next leg starts from the ground.
    me.ground();
    return true;
}

// Three hops: the first goes at 768 sideways and 640 up, the next two at 448 and 192 with 256 up.
// The step byte moves through 2, 4 and 6 as each one lands, and step 8 waits 8 ticks before the
// brute moves on.
void knock_back() {
    const uint8_t step = me.b(obj::sub_state2);
    switch (step) {
    case 0:
        me.set_b(obj::sub_state2, 2);
        me.set_b(obj::hit_flags, 3);
        me.set_b(obj::hit_reaction, 8);
        me.set_b(obj::shadow, 2);
        me.set_w(obj::vy, 640);
        me.set_w(obj::ay, static_cast<uint16_t>(-72));
        // The values for a hitter on the left come first and are turned round for one on the
        // right: the brute faces the hitter and flies away from him.
        me.set_b(obj::flip, 0);
        me.set_w(obj::vx, 768);
        if (hitter_right()) {
            me.set_b(obj::flip, kFacingRight);
            me.set_w(obj::vx, static_cast<uint16_t>(-768));
        }
        me.sound(kSoundKnock);
        anim(kGrabberDrop, 0);
        return;
    case 2:
    case 4:
        if (!landed()) return;
        me.set_w(obj::vy, 256);
        me.set_w(obj::ay, static_cast<uint16_t>(-24));
        {
            const int16_t speed = step == 2 ? 448 : 192;
            // The sign of the old speed is kept, so later hops go on in the same direction.
            me.set_w(obj::vx, static_cast<uint16_t>(me.ws(obj::vx) < 0 ? -speed : speed));
        }
        dust();
        me.set_b(obj::sub_state2, step + 2u);
        return;
    case 6:
        if (!landed()) return;
        me.set_b(obj::shadow, 0);
        me.set_w(timer, 8);
        dust();
        me.set_b(obj::sub_state2, 8);
        return;
    default: {
        const uint16_t left = static_cast<uint16_t>(me.w(timer) - 1);
        me.set_w(timer, left);
        if (left != 0) return;
        me.restart(kGrabApproach);
        const uint16_t mask = kGrabberChaseMasks[difficulty_level_0_7()];
        // The difficulty's 16-bit mask is tested at a random bit, so the number of set bits gives
        // the chance out of 16: four set bits mean one in four.
        if (((mask >> (random_draw(kRandom16, 14161) & 15)) & 1) != 0) me.restart(kGrabChase);
        // Comes last because it reads the sub-state: a chase gets the chase speed and a 4-tick
        // countdown.
        retarget();
        return;
    }
    }
}

void pause() {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        flags_plain();
        me.set_w(timer, 60);
        anim(kGrabberGrab, 1);
        // The set-up tick ends here, and the 60 ticks are counted from the next run.
        return;
    }
    const uint16_t left = static_cast<uint16_t>(me.w(timer) - 1);
    me.set_w(timer, left);
    if (left == 0) me.restart(kGrabApproach);
}

void chase() {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        flags_plain();
        me.set_b(wandering, 0);
        me.set_b(retarget_in, 4);
        me.set_b(chase_time, 80);
        anim(kGrabberChase, 0);
    }
    // The chase's end, no player, the flash and the re-target countdown are
    // alternatives; the grab test, the step and the move run after any of
    // them (the approach instead stops at no player or the flash).
    const uint8_t left = static_cast<uint8_t>(me.b(chase_time) - 1);
    // The set-up tick already counts, so a chase that nothing breaks off ends on its 80th tick.
    me.set_b(chase_time, left);
    if (left == 0) {
        me.restart(kGrabApproach);
        walk_velocity();
    } else if (active_players() == 0) {
        me.restart(kGrabNoPlayers);
    } else if (me.b(flash) != 0) {
        // A running flash ends the tick here, with no grab test, animation step or move. The chase
        // time has been lowered already, so it runs on while the brute stands.
        return;
    } else {
        retarget_countdown();
    }
    grab_check();
    me.anim_step();
    me.call(obj_move_xz);
}

void take_hit() {
    // Saved before the hit check, which may lower the vitality: the knock-back below needs the old
    // value.
    me.set_w(vitality_before, me.w(obj::vitality));
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    const uint16_t result = me.w(obj::hit_result);
    if (result == 0) return;
    // Bits 8-9 serve directly as a byte offset, 0x100 for each player. The result is stored
    // unchecked and checked by hitter_of when it is read.
    me.set_l(hitter, a5_address(static_cast<uint16_t>(kPlayerRecord1 + (result & 0x300))));
    // Death is decided first, so a fatal blow is neither rolled for nor turned into an item.
    if (me.w(obj::vitality) == 0) return me.enter(4, kGrabDeath);
    // A marked hit with low digit 4 or 5 doesn't hurt the brute further but sends it off, leaving
    // an item of kind 0 or 3.
    if ((result & kHitDamageMark) != 0 && ((result & 15) == 4 || (result & 15) == 5)) {
        me.set_b(item_kind, (result & 15) == 4 ? 0 : 3);
        return me.enter(4, kGrabLeave);
    }
    // Marked hits and a wandering brute skip the roll; the field then keeps its last value.
    if ((result & kHitDamageMark) == 0 && me.b(wandering) != 1) {
        me.set_b(roll, kGrabberReactionRolls[random_draw(kRandom1E, 14161) & 15]);
        if (me.b(roll) == 1 && me.b(obj::sub_state) != kGrabChase) {
            // On a roll of 1 the brute gets its vitality back, so the blow only throws it. During
            // a chase this isn't done, and a 1 leads to the recoil below.
            me.set_w(obj::vitality, me.w(vitality_before));
            return me.restart(kGrabKnockBack);
        }
    }
    // While this runs, active() takes no further hit, so one blow can't count again on the next 8
    // ticks.
    me.set_b(flash, 8);
    me.sound(kSoundHit);
    if (me.b(wandering) != 0) return me.restart(kGrabApproach);
    // A roll of 0 leaves the brute in its present state, with only the flash to show the hit.
    if (me.b(roll) != 0) me.enter(4, kGrabRecoil);
}

// The hit flash: +44 bit 0 on the odd values as it counts down; true while
// it runs.
bool flash_countdown() {
    // From 8 the new values are 7 down to 0, and the bit is set at 7, 5, 3 and 1: four lit ticks
    // in turn with four plain ones.
    const uint8_t f = me.b(flash);
    if (f == 0) return false;
    me.set_b(flash, f - 1u);
    if (((f - 1u) & 1) != 0) me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    return true;
}

void active() {
    // The freeze stops only the state's own step; the probe, the hit test and the drawing go on.
    if (a5_b(kFreezeByte) == 0) {
        switch (me.b(obj::sub_state)) {
        case kGrabApproach: approach(); break;
        case kGrabWander: wander(); break;
        case kGrabTurn: turn(); break;
        case kGrabHold: hold(); break;
        case kGrabNoPlayers: no_players(); break;
        case kGrabKnockBack: knock_back(); break;
        case kGrabPause: pause(); break;
        case kGrabChase: chase(); break;
        default: me.restart(kGrabApproach); break;
        }
    }
    me.set_w(active_frames, me.w(active_frames) + 1u);
    me.probe();
    me.set_b(obj::hit_marker, 0);
    // Keeps bit 1 alone, which removes the flash bit of the tick before; flash_countdown then sets
    // it again where due.
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) & 2u);
    if (!flash_countdown()) {
        take_hit();
        // The off-screen check runs on one frame in eight, and not during the flash.
        if ((a5_rw(kModeFrames) & 7) == 0) me.call(obj_offscreen_check);
    }
    me.draw();
}

// ---- Routine 4 ------------------------------------------------------------------

// Facing away from the hitter, direction 4 or 12, at the walk speed.
void face_from_hitter() {
    // The flip is towards the hitter's side, while direction 12 goes with a hitter on the right
    // and 4 with one on the left.
    const bool right = hitter_right();
    me.set_b(obj::flip, right ? kFacingRight : 0);
    me.set_b(obj::direction, right ? 12 : 4);
    walk_velocity();
}

// Sixteen ticks of moving back. Halfway through there is a one in four chance of a new random
// target.
void recoil() {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        me.set_w(vitality_before, me.w(obj::vitality));
        face_from_hitter();
        me.set_w(timer, 16);
        anim(kGrabberRecoil, me.b(wandering) != 0 ? 1 : 0);
    } else {
        me.call(obj_move_xz);
        const uint16_t left = static_cast<uint16_t>(me.w(timer) - 1);
        me.set_w(timer, left);
        if (left == 0) {
            // Each finished recoil switches between the two ways of moving: 0 becomes 1 and enters
            // sub-state 2, 1 becomes 0 and enters sub-state 0.
            const uint8_t toggle = me.b(wandering) ^ 1u;
            me.set_b(wandering, toggle);
            me.enter(2, static_cast<uint8_t>(2 * toggle));
        } else if (left == 8) {
            me.set_b(obj::draw_flags, me.b(obj::draw_flags) & ~1u);
            if ((random_draw(kRandom20, 20129) & 3) == 0) {
                me.call(target_player_random);
                me.set_l(target, M68kRegs.A1);
            }
        }
    }
    me.draw();
}

// A short hop away from the hitter, then 36 ticks on the ground, and then routine 6, which removes
// the object on its next run.
void death() {
    switch (me.b(obj::sub_state2)) {
    case 0:
        me.set_b(obj::sub_state2, 2);
        me.set_b(obj::shadow, 1);
        me.set_w(obj::vy, 416);
        me.set_w(obj::ay, static_cast<uint16_t>(-16));
        face_from_hitter();
        m68k_set_low_w(M68kRegs.D3, kDropTable);
        // The drop is made once, in the set-up step, where the brute was struck.
        me.call(obj_drop_random);
        anim(kGrabberDeath, 0);
        [[fallthrough]];
    case 2:
        me.call(obj_move_xy);
        if (me.y() < 0) {
            me.set_b(obj::sub_state2, 4);
            me.set_b(obj::shadow, 0);
            me.set_w(timer, 36);
            anim(kGrabberDeath, 1);
        }
        break;
    default: {
        me.anim_step();
        const uint16_t left = static_cast<uint16_t>(me.w(timer) - 1);
        me.set_w(timer, left);
        if (left == 0) {
            me.set_b(obj::routine, 6);
            // The award is given at the end of the count, on a tick that comes only once for each
            // object.
            me.award(kDeathPoints);
        } else if ((left & 15) == 0) {
            for (int k = 3; k >= 0; --k) {
                const int16_t x = static_cast<int16_t>(me.x() + kGrabberSmoke[k] + (random_draw(kRandom1C, 17273) & 15));
                effect(x, static_cast<int16_t>(me.y() + 16), static_cast<int16_t>(me.z() - 1), 31,
                       random_draw(kRandom1A, 30265) & 3);
            }
        }
        break;
    }
    }
    // Drawn on every other frame, which makes the body flicker; D7 decides which of the two
    // frames.
    if ((static_cast<uint16_t>(g_d7 + a5_rw(kModeFrames)) & 1) != 0) me.draw();
}

void leave() {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        me.set_w(timer, 32);
        // Unlike the recoil, this turns the brute's back on the hitter.
        me.set_b(obj::flip, static_cast<int16_t>(me.x() - player_x(hitter_of())) >= 0 ? kFacingRight : 0);
        anim(kGrabberRecoil, 0);
    } else {
        const uint16_t left = static_cast<uint16_t>(me.w(timer) - 1);
        me.set_w(timer, left);
        if (left == 0) {
            // The item appears 32 pixels above the brute's height, with the kind take_hit stored.
            kit::item_at(me.address(), me.x(), me.y() + 32, me.z(), me.b(item_kind));
            me.set_b(obj::routine, 6);
        }
    }
    me.draw();
}

void hurt() {
    switch (me.b(obj::sub_state)) {
    case kGrabRecoil: recoil(); break;
    case kGrabDeath: death(); break;
    case kGrabLeave: leave(); break;
    default: me.set_b(obj::routine, 6); break;
    }
    // The state has drawn already, so the flash bit set after this shows in the next tick's
    // drawing.
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) & 2u);
    flash_countdown();
}

void removal() {
    // Must come before the slot is freed, because the spawner's link is read from the slot itself.
    me.release_spawner(kAmbushSpawnerType);
    me.call(obj_free_a);
}

}  // namespace

void grabber_run() {
    me = EnemySlot(M68kRegs.A0);
    g_d7 = m68k_low_w(M68kRegs.D7);
    // The whole register is kept, not just the low word in g_d7, and is put back with A0 at the
    // end, so the caller finds both as it left them.
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: entrance(); break;
    case 2: active(); break;
    case 4: hurt(); break;
    default: removal(); break;
    }
    M68kRegs.A0 = me.address();
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
