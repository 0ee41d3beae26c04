// The acrobat, list-A type 16 (acrobat16.h).
#include "games/tallowmere/program/enemies/acrobat16.h"

#include "games/tallowmere/data/animations/grab_enemy_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "shell/save/system_data.h"

namespace tallowmere {

namespace {

using namespace acrobat;

constexpr uint16_t kType = 16;
constexpr uint16_t kHitSound = 99, kLandSound = 75, kArrivalSound = 65, kThrowSound = 50, kCounterSound = 106;
constexpr uint16_t kSmokeType = 120, kSparkType = 148;
constexpr uint8_t kFacingRight = 32;

// The object being run, shared by the helpers below. `acrobat_update` binds it to the slot in A0
// on each call, so the helpers must only be used from inside that handler.
ObjectRun g;

bool stage4() { return a5_b(kStageNumber) == 4; }
// An exact comparison: any flip value other than 32 counts as facing left.
bool facing_right() { return g.b(obj::flip) == kFacingRight; }
uint32_t table(int s) { return acrobat_anim_table(s); }
void draw_me() { g.call(draw_list3_add); }
uint8_t action() { return g.b(obj::sub_state); }
uint8_t step() { return g.b(obj::sub_state2); }
void step_set(uint8_t s) { g.set_b(obj::sub_state2, s); }
// With the default step of 0 the action begins with its own set-up on the next frame. Passing a
// step enters it midway, as `leaping_attack_fall` does.
void action_set(uint8_t a, uint8_t s = 0) {
    g.set_b(obj::sub_state, a);
    step_set(s);
}
// The step timer counted down; the new value.
int16_t timer_down() {
    // Callers test the result in two ways. From 6, a test for 0 is met on the 6th call and a test
    // for below 0 on the 7th; mixing them up shifts the timing by a frame.
    const auto left = static_cast<int16_t>(g.ws(timer) - 1);
    g.set_w(timer, static_cast<uint16_t>(left));
    return left;
}
void plain_flags() {
    g.set_b(obj::hit_flags, 3);
    g.set_b(obj::hit_reaction, 0);
}
void attack(uint16_t on_stage4, uint16_t elsewhere) {
    g.call_d0(obj_set_attack, stage4() ? on_stage4 : elsewhere);
    g.set_w(attack_copy, g.w(obj::attack));
}
// Y (16.16) to 0 with the landing sound.
void land() {
    g.sound(kLandSound);
    g.set_l(obj::y, 0);
}
void vx_by_facing(int16_t v) { g.set_w(obj::vx, static_cast<uint16_t>(facing_right() ? v : -v)); }

uint32_t nearest() {
    g.call(target_player_nearest);
    return M68kRegs.A1;
}

// The falling leaping attack: from the hop's top and from the counter-leap.
void leaping_attack_fall() {
    action_set(kAcrobatLeapingAttacks, 4);
    g.set_b(hold_still, 0);
    attack(58, 61);
    g.set_b(obj::hit_flags, 7);
    g.set_b(obj::hit_reaction, 0);
    g.anim_set(table(kAcrobatLeapingAttack), 1);
}

// ---- The decision ---------------------------------------------------------------------------

// The X and Z velocities of a leap code (0, 3 and 7 move as 1).
void leap_velocities(int code) {
    int16_t vx = 0, vz = 0;
    switch (code) {
    case 2: vx = facing_right() ? -512 : -384; break;
    case 4: vz = 64; break;
    case 5: vx = 256, vz = 32; break;
    case 6: vx = -256, vz = 32; break;
    case 8: vz = -64; break;
    case 9: vx = 256, vz = -32; break;
    case 10: vx = -256, vz = -32; break;
    default: vx = facing_right() ? 384 : 512; break;
    }
    g.set_w(obj::vx, static_cast<uint16_t>(vx));
    g.set_w(obj::vz, static_cast<uint16_t>(vz));
}

// The velocities are stored now, but `leap_action` first holds the body in place for some frames.
// Nothing in between may overwrite them.
void leap(int code) {
    action_set(kAcrobatLeaps);
    g.set_w(obj::vy, 1024);
    g.set_w(obj::ay, static_cast<uint16_t>(-64));
    g.set_w(obj::ax, 0);
    g.set_w(obj::az, 0);
    leap_velocities(code);
}

// A named move of the near table.
void near_move(uint8_t move) {
    const bool right = facing_right();
    switch (move) {
    case 0: return action_set(kAcrobatStrikes);
    case 2: return action_set(kAcrobatSeizes);
    case 4: return action_set(kAcrobatLeapingAttacks);
    case 6: return leap(4);
    case 8: return leap(right ? 6 : 5);
    case 10: return leap(right ? 2 : 1);
    case 12: return leap(right ? 10 : 9);
    case 14: return leap(8);
    case 16: return leap(right ? 9 : 10);
    case 18: return leap(right ? 1 : 2);
    case 20: return leap(right ? 5 : 6);
    default: return action_set(kAcrobatHops);
    }
}

// Chooses the next action when a wait runs out: hop back if near or past the screen's edge, take a
// drawn move if the nearest player is close, else leap by the distances.
void decide() {
    const uint16_t from_left = static_cast<uint16_t>(g.x() - a5_rw_s(kCameraX) - 32);
    // The unsigned difference lets one comparison catch both sides; screen X 32 to 351 passes. At
    // screen X 20 the result is -12, held as 65524, and the sign then tells it to face right, back
    // into view.
    if (from_left >= 320) {
        g.set_b(obj::flip, static_cast<int16_t>(from_left) < 0 ? kFacingRight : 0);
        return action_set(kAcrobatHops);
    }
    const uint32_t t = nearest();
    const int32_t tx = obj_ws(t, obj::x_pixel);
    g.set_b(obj::flip, tx >= g.x() ? kFacingRight : 0);
    const auto dx = static_cast<int16_t>(tx - g.x());
    const auto dz = static_cast<int16_t>(obj_ws(t, obj::z_pixel) - g.z());
    if (in_window(dx, 192) && in_window(dz, 8)) {
        // The windows are tried from the narrowest out, so the first that fits gives the reach.
        // Stage 13 has a near table of its own.
        const uint8_t r = in_window(dx, 64) ? 0 : in_window(dx, 128) ? 1 : 2;
        g.set_b(reach, r);
        const int which = a5_b(kStageNumber) == 13 ? 1 : 0;
        return near_move(kAcrobatNear[which][r][random_draw(kRandom16, 22083) & 15]);
    }
    // In X the leap keeps a distance: under 80 it goes away from the player, beyond 128 towards
    // him, and between them it adds nothing. In Z it always closes in. With dx 150 and dz -20 the
    // code is 1 + 8 = 9, so velocities 256 and -32; with dx 100 and dz 10 it is 4, along Z alone.
    int code = dx >= 0 ? (dx < 80 ? 2 : dx > 128 ? 1 : 0) : (dx >= -80 ? 1 : dx <= -128 ? 2 : 0);
    if (dz <= -8) code += 8;
    if (dz >= 8) code += 4;
    leap(code);
}

// ---- Hits -------------------------------------------------------------------------------------

void hurt_start(uint8_t at_step) {
    g.set_b(obj::routine, 4);
    g.set_b(obj::sub_state, at_step);
    step_set(0);
}

// Handles both what the acrobat's attack touched and what hit him. A touch is looked at first and
// returns, so it wins when both marks are set in one frame.
void hit_test() {
    // The check needs this frame's facing, as the action just run may have turned the body.
    g.set_b(obj::hit_mirror, g.b(obj::flip));
    g.call(obj_hit_check);
    const uint16_t result = g.w(obj::hit_result);
    if (result == 0 || (result & kHitGuarded) != 0) return;
    // Bits 8 and 9 select the player: the records lie 0x100 apart, so 0x200 is the third.
    const uint32_t player = a5_address(static_cast<uint16_t>(kPlayerRecord1 + (result & 0x300)));
    if ((result & kHitTouched) != 0) {
        if (action() == kAcrobatSeizes) {
            g.sound(kHitSound);
            // A player with this word set can't be seized; the sound is all that happens.
            if (obj_w(player, prh::kHeavy) != 0) return;
            // The grip is linked both ways: `held` keeps the player's record and his long at +88
            // gets this slot. Step 4 of `seize` takes over from the next frame.
            g.set_l(held, player);
            obj_set_l(player, obj::routine, 0x00020404);  // 4, 4, 2, 0
            obj_set_l(player, 88, g.o);
            obj_set_b(player, obj::flip, g.b(obj::flip));
            g.set_w(timer, 20);
            step_set(4);
            g.anim_set(table(kAcrobatSeize), 1);
            g.anim_step();
            g.set_w(obj::attack, 0);
        } else if (action() == kAcrobatLeapingAttacks) {
            // The freeze is stored before the allocation, so it works even when no slot is free
            // for the spark.
            g.set_b(hold_still, 6);
            obj_alloc_f();
            if (m68k_cs()) return;
            const uint32_t s = M68kRegs.A1;
            obj_set_b(s, obj::active, 1);
            obj_set_w(s, obj::type, kSparkType);
            obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(g.x() + (facing_right() ? 16 : -16)));
            obj_set_w(s, obj::y_pixel, g.w(obj::y_pixel));
            obj_set_w(s, obj::z_pixel, g.w(obj::z_pixel));
        } else {
            // Makes `strike` stand on the same picture for 13 frames.
            g.set_b(hold_still, 13);
        }
        return;
    }
    if ((result & kHitDamageMark) != 0) {
        g.set_b(item_kind, 0);
        const uint16_t code = result & 15;
        // Codes 4 and 5 turn the acrobat into an item by way of hurt step 14; they differ in the
        // item kind. Other marked codes go on as a plain hit.
        if (code == 4 || code == 5) {
            if (code == 5) g.set_b(item_kind, 3);
            g.anim_set(table(kAcrobatHurt), 0);
            g.anim_step();
            g.set_w(timer, 16);
            return hurt_start(14);
        }
        g.set_b(item_kind, 3);
    }
    // The plain hit.
    if (action() == kAcrobatStrikes || action() == kAcrobatSeizes) return action_set(kAcrobatWaits);
    g.sound(kHitSound);
    g.set_b(obj::flip, obj_b(player, obj::flip));
    const uint8_t a = action();
    // Already in the air, so hurt step 0 is passed over, and with it the pause and the drop. With
    // the timer at 0, the next frame's count of -1 launches him at once.
    if (a == kAcrobatHops || a == kAcrobatLeaps || a == kAcrobatLeapingAttacks) {
        hurt_start(2);
        g.set_w(timer, 0);
        g.anim_set(table(kAcrobatHurt), 0);
        g.anim_step();
        draw_me();
        return;
    }
    hurt_start(0);
}

// ---- Actions (routine 2) ---------------------------------------------------------------------

void wait() {
    if (step() == 0) {
        step_set(2);
        plain_flags();
        // The second wait table belongs to stage 19, which the stage byte
        // (0-15) never holds.
        const int which = a5_b(kStageNumber) == 19 ? 1 : 0;
        g.set_w(timer, kAcrobatWaitTables[which][random_draw(kRandom16, 5409) & 15]);
        g.anim_set(table(kAcrobatWait), 0);
        return;
    }
    if (timer_down() == 0) return decide();
    g.anim_step();
}

// Step 0 runs on into step 2, so the timer of 8 includes the first frame and the hit flags change
// on the 8th. The rest lasts until the animation ends.
void strike() {
    switch (step()) {
    case 0:
        step_set(2);
        g.set_b(obj::contact_effect, 0);
        g.set_b(hold_still, 0);
        g.call_d0(obj_set_attack, stage4() ? 57 : 60);
        g.set_w(attack_copy, 0);
        g.set_b(obj::hit_reaction, 4);
        g.set_w(timer, 8);
        g.set_b(obj::hit_flags, 1);
        g.anim_set(table(kAcrobatStrike), 0);
        [[fallthrough]];
    case 2:
        if (timer_down() == 0) {
            step_set(4);
            g.set_b(obj::hit_flags, 7);
        } else {
            g.anim_step();
        }
        return;
    default:
        if (g.b(hold_still) != 0) {
            g.set_b(hold_still, g.b(hold_still) - 1u);
            return;
        }
        if (g.anim_step()) action_set(kAcrobatWaits);
        return;
    }
}

// Step 2 holds the body before take-off, 4 rises, 6 falls and 8 rests after landing. The X
// velocity is set once, so turning at the top changes the facing but not the direction of travel.
void hop() {
    switch (step()) {
    case 0:
        step_set(2);
        plain_flags();
        g.set_w(timer, 6);
        vx_by_facing(896);
        g.set_w(obj::vy, 1280);
        g.set_w(obj::ay, static_cast<uint16_t>(-32));
        g.set_w(obj::ax, 0);
        g.anim_set(table(kAcrobatHop), 0);
        g.anim_step();
        return;
    case 2:
        if (timer_down() < 0) {
            step_set(4);
            g.anim_step();
        }
        return;
    case 4:
        g.call(obj_move_xy);
        // A negative Y velocity marks the top of the hop, where one random bit chooses between
        // turning to the nearest player and falling on with an attack.
        if (g.ws(obj::vy) < 0) {
            step_set(6);
            // Bit 0 of the byte A5+0x8F17, the high byte of the random word
            // A5+0x8F16 in the image's order (read, not advanced).
            if ((a5_b(kRandom16 + 1) & 1) == 0) {
                const uint32_t t = nearest();
                g.set_b(obj::flip, obj_ws(t, obj::x_pixel) > g.x() ? kFacingRight : 0);
            } else {
                leaping_attack_fall();
            }
        }
        g.anim_step();
        return;
    case 6:
        g.call(obj_move_xy);
        if (g.y() < 0) {
            land();
            step_set(8);
            g.set_w(timer, 6);
        }
        g.anim_step();
        return;
    default:
        if (timer_down() < 0) action_set(kAcrobatWaits);
        return;
    }
}

// From a timer of 6, six frames pass in place and movement begins on the 7th. The count goes on
// below 0, which keeps the body moving until it lands.
void leap_action() {
    if (step() == 0) {
        step_set(2);
        plain_flags();
        g.set_w(timer, 6);
        g.anim_set(table(kAcrobatLeap), 0);
    }
    if (timer_down() < 0) {
        g.call(obj_move_xyz);
        if (g.y() < 0) {
            land();
            action_set(kAcrobatWaits);
        }
    }
    g.anim_step();
}

// The velocities set in step 0 wait unused through the wind-up; the hit flags open only as step 4
// starts to move. `leaping_attack_fall` also enters at step 4, bringing its own velocities, attack
// and flags.
void leaping_attack() {
    switch (step()) {
    case 0:
        step_set(2);
        g.set_b(obj::contact_effect, 1);
        plain_flags();
        g.set_w(obj::vy, 1792);
        g.set_w(obj::ay, static_cast<uint16_t>(-64));
        vx_by_facing(640);
        g.set_w(timer, 32);
        g.anim_set(table(kAcrobatLeapingAttack), 0);
        g.anim_step();
        return;
    case 2:
        if (timer_down() < 0) {
            step_set(4);
            g.set_b(hold_still, 0);
            attack(58, 61);
            g.set_b(obj::hit_flags, 7);
            g.set_b(obj::hit_reaction, 0);
        }
        g.anim_step();
        return;
    default:
        // While the freeze left by a touch counts down there is no movement, so the body hangs in
        // the air.
        if (g.b(hold_still) != 0) {
            g.set_b(hold_still, g.b(hold_still) - 1u);
            return;
        }
        g.call(obj_move_xy);
        if (g.y() < 0) {
            land();
            action_set(kAcrobatWaits);
        }
        return;
    }
}

// The held player placed in front of the body with the offsets of his class.
void place_held(uint32_t p, const AcrobatOffset* offsets) {
    const uint8_t cls = obj_b(p, 54) & 15;
    const AcrobatOffset& off = offsets[cls <= 4 ? cls : 0];
    obj_set_w(p, obj::x_pixel, static_cast<uint16_t>(g.x() + (facing_right() ? off.x : -off.x)));
    obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(g.y() + off.y));
    obj_set_w(p, obj::z_pixel, g.w(obj::z_pixel));
}

// Steps 0 and 2 reach out for up to 26 frames, and only `hit_test` can move on to step 4, the hold
// of 20 frames. The last step throws. Where the player lookup gives 0, the writes to his record
// are left out but the action still plays to its end.
void seize() {
    const uint32_t p = player_record_at(g.l(held));
    switch (step()) {
    case 0:
        step_set(2);
        g.set_b(seize_mark, 0);
        attack(59, 62);
        g.set_b(obj::hit_reaction, 4);
        g.set_w(timer, 26);
        g.anim_set(table(kAcrobatSeize), 0);
        [[fallthrough]];
    case 2:
        if (timer_down() == 0) return action_set(kAcrobatWaits);
        g.set_b(obj::hit_flags, 3);
        g.anim_step();
        // The signal is read after the animation has advanced, so the flags belong to the picture
        // now shown: 5 while it is set, 3 otherwise.
        if (g.w(obj::anim_signal) != 0) g.set_b(obj::hit_flags, 5);
        return;
    case 4:
        if (p != 0) {
            place_held(p, kAcrobatHolding);
            // The link is renewed every frame of the hold.
            obj_set_l(p, 88, g.o);
        }
        if (timer_down() == 0) {
            step_set(6);
            g.set_w(timer, 4);
            g.anim_set(table(kAcrobatSeize), 2);
        }
        g.anim_step();
        return;
    default:
        // This test stops the count at 0, so the release happens once while the animation plays
        // on. From 4, the counts 3, 2 and 1 renew the link and 0 throws.
        if (g.w(timer) != 0) {
            if (p != 0) place_held(p, kAcrobatThrowing);
            const int16_t left = timer_down();
            if (left > 0 && p != 0) obj_set_l(p, 88, g.o);
            if (left == 0 && p != 0) {
                g.sound(kThrowSound);
                obj_set_b(p, obj::flip, obj_b(p, obj::flip) ^ 32u);
                obj_set_b(p, obj::contact_effect, 1);
                obj_set_l(p, obj::routine, 0x00000C04);  // 4, 12, 0, 0
                // Thrown backwards over the body: facing right gives -640.
                obj_set_w(p, obj::vx, static_cast<uint16_t>(g.b(obj::flip) != 0 ? -640 : 640));
                obj_set_w(p, obj::vy, 1664);
                obj_set_w(p, obj::ay, static_cast<uint16_t>(-48));
                obj_set_w(p, obj::ax, 0);
            }
        }
        if (g.anim_step()) action_set(kAcrobatWaits);
        return;
    }
}

// Six smoke objects (+54 = 5 down to 0) at the body; the last one made gets
// word +72 = the mark.
void smoke(uint16_t mark) {
    // Address 0 stands for none made. A full list skips that turn, so the mark goes to whichever
    // object came last, not necessarily number 0.
    uint32_t last = 0;
    for (int n = 5; n >= 0; --n) {
        obj_alloc_f();
        if (m68k_cs()) continue;
        const uint32_t s = M68kRegs.A1;
        obj_set_b(s, obj::active, 1);
        obj_set_w(s, obj::type, kSmokeType);
        obj_set_b(s, 54, static_cast<uint32_t>(n));
        obj_set_w(s, obj::x_pixel, g.w(obj::x_pixel));
        obj_set_w(s, obj::y_pixel, g.w(obj::y_pixel));
        obj_set_w(s, obj::z_pixel, g.w(obj::z_pixel));
        last = s;
    }
    if (last != 0) obj_set_w(last, 72, mark);
}

void arrival() {
    switch (step()) {
    case 0:
        step_set(2);
        plain_flags();
        g.sound(kArrivalSound);
        smoke(0);
        // Only on stage 4 does the arrival also travel in X; the Z speed is the same everywhere.
        vx_by_facing(stage4() ? 256 : 0);
        g.set_w(obj::vz, 256);
        g.set_w(obj::vy, 2048);
        g.set_w(obj::ay, static_cast<uint16_t>(-48));
        g.set_w(obj::ax, 0);
        g.anim_set(table(kAcrobatArrival), 0);
        g.anim_step();
        return;
    case 2:
        g.call(obj_move_xyz);
        // Both tests are needed: a Y below 0 while still rising is not a landing.
        if (g.ws(obj::vy) < 0 && g.y() < 0) {
            g.sound(kLandSound);
            smoke(1);
            g.set_l(obj::y, 0);
            step_set(4);
            g.set_w(timer, 6);
            g.anim_set(table(kAcrobatArrival), 4);
        }
        g.anim_step();
        return;
    default:
        if (timer_down() < 0) action_set(kAcrobatWaits);
        return;
    }
}

// The order matters: the action moves the body, the map probe and hit test then work on the new
// position, and drawing comes last, after any change the hit made.
void act() {
    const uint8_t a = action();
    switch (a) {
    case kAcrobatWaits: wait(); break;
    case kAcrobatStrikes: strike(); break;
    case kAcrobatHops: hop(); break;
    case kAcrobatLeaps: leap_action(); break;
    case kAcrobatLeapingAttacks: leaping_attack(); break;
    case kAcrobatSeizes: seize(); break;
    case kAcrobatArrives: arrival(); break;
    default: action_set(kAcrobatWaits); break;  // an action byte no table names
    }
    // Tested on the action the frame began with, even if it has changed since. Actions numbered
    // above `kAcrobatSeizes` are not probed.
    if (a <= kAcrobatSeizes) {
        m68k_set_low_w(M68kRegs.D0, g.w(obj::x_pixel));
        m68k_set_low_w(M68kRegs.D1, g.w(obj::z_pixel));
        g.call(stage_map_probe);
    }
    hit_test();
    draw_me();
}

// ---- Routine 4 ----------------------------------------------------------------------------------

void removal() {
    owner_count_down(g.l(generator), g.w(generator_type));
    g.call(obj_free_a);
}

uint8_t hurt_step() { return g.b(obj::sub_state); }
void hurt_step_set(uint8_t s) { g.set_b(obj::sub_state, s); }

// The aim of the counter-leap at the nearest player.
void aim() {
    const uint32_t t = nearest();
    if (obj_b(t, obj::active) == 0) {
        g.set_w(obj::vx, 0);
        return;
    }
    // Velocities grow with distance: 20 in Z gives 160, and 100 ahead in X gives 400. A player
    // behind gives an X velocity of 0. The X result is a forward speed without direction; the
    // caller negates it when facing left.
    g.set_w(obj::vz, static_cast<uint16_t>((obj_ws(t, obj::z_pixel) - g.z()) * 8));
    const int32_t d = facing_right() ? obj_ws(t, obj::x_pixel) - g.x() : g.x() - obj_ws(t, obj::x_pixel);
    g.set_w(obj::vx, static_cast<uint16_t>(d >= 0 ? 4 * d : 0));
}

// Returns false once the slot is freed.
bool reaction() {
    const bool dead = g.w(obj::vitality) == 0;
    switch (hurt_step()) {
    case 0:
        hurt_step_set(2);
        g.set_b(obj::hit_flags, 0);
        g.sound(kHitSound);
        if (dead) {
            m68k_set_low_w(M68kRegs.D3, a5_b(kStageNumber) <= 5 ? 6 : 7);
            g.call(obj_drop_random);
        }
        g.set_w(timer, 3);
        g.anim_set(table(kAcrobatHurt), 0);
        g.anim_step();
        draw_me();
        return true;
    case 2:
        if (timer_down() < 0) {
            hurt_step_set(4);
            if (!dead) {
                g.set_w(obj::vy, 768);
                g.set_w(obj::ay, static_cast<uint16_t>(-48));
                g.set_w(obj::vx, 256);
            } else {
                // Masking with 6 leaves 0, 2, 4 or 6, and halving makes that an index from 0 to 3.
                // X and Y are drawn separately, so any X speed can meet any Y speed.
                g.set_w(obj::vx, static_cast<uint16_t>(kAcrobatLaunchX[(random_draw(kRandom16, 3926) & 6) / 2]));
                g.set_w(obj::vy, static_cast<uint16_t>(kAcrobatLaunchY[(random_draw(kRandom18, 4660) & 6) / 2]));
                g.set_w(obj::ay, static_cast<uint16_t>(-32));
            }
            g.set_w(obj::ax, 0);
            // The X speeds above are meant for facing left, so facing right reverses them: 256
            // becomes -256.
            if (facing_right()) g.set_w(obj::vx, static_cast<uint16_t>(-g.ws(obj::vx)));
            g.anim_step();
        }
        draw_me();
        return true;
    case 4:
        g.call(obj_move_xy);
        if (g.y() < 0) {
            g.set_l(obj::y, 0);
            g.sound(kLandSound);
            hurt_step_set(dead ? 10 : 6);
            g.set_w(timer, dead ? 16 : 42);
            g.anim_step();
            if (!dead) draw_me();
            return true;
        }
        if (dead) {
            // The timer serves only as a toggle here; its low bit changes each frame, so the dead
            // body is drawn every second frame.
            g.set_w(timer, g.w(timer) ^ 1u);
            if ((g.w(timer) & 1) == 0) draw_me();
        } else {
            draw_me();
        }
        return true;
    case 6:
        if (timer_down() == 0) {
            g.sound(kCounterSound);
            hurt_step_set(8);
            g.set_w(obj::vy, 2048);
            g.set_w(obj::ay, static_cast<uint16_t>(-80));
            aim();
            g.set_w(obj::ax, 0);
            g.set_w(obj::az, 0);
            if (!facing_right()) g.set_w(obj::vx, static_cast<uint16_t>(-g.ws(obj::vx)));
        }
        g.anim_step();
        draw_me();
        return true;
    case 8:
        g.call(obj_move_xyz);
        if (g.ws(obj::vy) < 0) {
            // The routine goes back to 2 before the fall sets the action, as both use the same
            // state byte. The next frame runs `leaping_attack` at step 4. The facing is set last,
            // without touching the X velocity.
            g.set_b(obj::routine, 2);
            const uint32_t t = nearest();
            leaping_attack_fall();
            g.set_b(obj::flip, g.x() <= obj_ws(t, obj::x_pixel) ? kFacingRight : 0);
        }
        g.anim_step();
        draw_me();
        return true;
    case 10:
        if (timer_down() == 0) {
            hurt_step_set(12);
            g.set_w(timer, 48);
            // The player's bits from the last hit are kept beside the award number. For 0x100 on
            // stage 4 that is 256 + 50 = 306, or 402 with cheat 0 on.
            uint16_t award = static_cast<uint16_t>((g.w(obj::hit_result) & 0x300) + (stage4() ? 50 : 59));
            if (cheat_is_on(0) == 1) award = static_cast<uint16_t>(award + 96);
            m68k_set_low_w(M68kRegs.D0, award);
            g.call(score_award_queue_push);
        }
        g.anim_step();
        draw_me();
        return true;
    case 12:
        if (timer_down() == 0) {
            removal();
            return false;
        }
        // Drawn on even counts only, so the body blinks for its last 48 frames.
        if ((g.w(timer) & 1) == 0) draw_me();
        return true;
    case 14:
        // Drawn for the 16 counts from 15 to 0; on the next call the item is made while the slot
        // still holds the position, then the slot is freed.
        if (timer_down() >= 0) {
            draw_me();
            return true;
        }
        kit::item_at(g.o, g.x(), g.y(), g.z(), g.b(item_kind));
        removal();
        return false;
    default: removal(); return false;  // a step no table names
    }
}

// Takes a frame of its own without drawing; `arrival` starts on the next one.
void setup() {
    g.set_b(obj::routine, 2);
    action_set(kAcrobatArrives);
    g.set_w(timer, 0);
    g.set_b(obj::draw_flags, 2);
    g.set_b(obj::shadow, 3);
    g.set_w(obj::vitality, stage4() ? 100 : 200);
    g.sound(kArrivalSound);
}

}  // namespace

// A0 = the generator's slot, D0 to D2 = X, Y and Z. The positions are read after the allocation,
// which must leave those registers alone. When both halves of the list are full it returns with
// carry set and the generator's counts unchanged.
void spawn_a_type16() {
    const uint32_t generator_slot = M68kRegs.A0;
    obj_alloc_a_high();
    if (m68k_cs()) obj_alloc_a_low();
    if (m68k_cs()) return;
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, kType);
    obj_set_w(o, obj::x_pixel, m68k_low_w(M68kRegs.D0));
    obj_set_w(o, obj::y_pixel, m68k_low_w(M68kRegs.D1));
    obj_set_w(o, obj::z_pixel, m68k_low_w(M68kRegs.D2));
    obj_set_l(o, generator, generator_slot);
    obj_set_w(o, generator_type, obj_w(generator_slot, obj::type));
    obj_set_w(generator_slot, generator_count, obj_w(generator_slot, generator_count) + 1u);
    const uint16_t wanted = obj_w(generator_slot, generator_wanted);
    // Stops at 0, so the word can't wrap to 65535.
    if (wanted != 0) obj_set_w(generator_slot, generator_wanted, wanted - 1u);
    M68kRegs.A1 = o;
}

// A0 = the slot. A0 and the whole of D7 are put back at the end, so the caller finds them
// unchanged. Routine 0 sets up, 2 acts, 4 reacts to a hit, and any other value removes the object.
void acrobat_update() {
    g.o = M68kRegs.A0;
    g.d7 = m68k_low_w(M68kRegs.D7);
    const int32_t d7 = M68kRegs.D7;
    switch (g.b(obj::routine)) {
    case 0: setup(); break;
    case 2: act(); break;
    case 4:
        // A freed slot is not probed again.
        if (reaction()) {
            m68k_set_low_w(M68kRegs.D0, g.w(obj::x_pixel));
            m68k_set_low_w(M68kRegs.D1, g.w(obj::z_pixel));
            g.call(stage_map_probe);
        }
        break;
    default: removal(); break;
    }
    M68kRegs.A0 = g.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
