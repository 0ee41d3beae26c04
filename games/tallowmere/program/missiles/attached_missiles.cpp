// List-C objects that live with an owner: the attached swing (type 52), the
// homing shot (60), the carried throwable (36), the hopping critter (48) and
// the orbiting guard (76) (missiles.h).
#include <algorithm>
#include <cstring>

#include "games/tallowmere/data/animations/missile_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missile_kit.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/particles/particles.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

// Five state machines advance one object slot per call, keyed by the slot's routine byte and,
// within a routine, by sub_state. Routine 0 sets the slot up and moves it to routine 2, which does
// the running work; later states end in the slot's removal. The exported handlers at the end take
// the slot from a HandlerFrame and pass it down. What must last between calls lives in slot
// fields, and the owner is looked up again through its link instead of being kept as a pointer.
// Some services take their arguments and leave their results in M68kRegs, so those registers must
// be set directly before the call.
constexpr uint32_t kParameter = 54;
constexpr uint16_t kLargeOwnerType = 120, kGuardOwnerType = 92;
// The signal word lies in host order, so +1 is its high byte: signal 259 is 0x103, with high byte
// 1 and low byte 3.
constexpr uint32_t kSignalByte = obj::anim_signal + 1;

uint32_t table(int id) { return missile_anim_table(id); }
// A player record a field names, or player 1's when it names none.
uint32_t record_or_first(uint32_t o, uint32_t field) {
    const uint32_t first = a5_address(kPlayerRecord1);
    const uint32_t r = obj_l(o, field);
    // An address outside the player records gives 0, and the caller picks the fallback:
    // carrier_target takes player 1's record, the critter an x of 0.
    if (r < first || r >= first + kPlayerCount * kPlayerRecordBytes) return 0;
    // The division rounds an address inside a record down to that record's start, so a link to a
    // field of player 2's record still gives player 2.
    return first + (r - first) / kPlayerRecordBytes * kPlayerRecordBytes;
}

// ---- Type 52 ----

constexpr uint32_t kSwingOwner = 96, kSwingSounded = 100;
// Pixel offsets (x, y) from the owner, by the low nibble of the swing's own signal, for an owner
// whose flip is clear.
constexpr int16_t kSwingOffsets[12][2] = {{-56, -8},   {-64, -8},   {-80, -8},   {-112, -24},
                                          {-136, -24}, {-136, -24}, {-136, -24}, {-136, -24},
                                          {-64, -8},   {-64, -8},   {-64, -8},   {-64, -8}};
constexpr uint8_t kSwingShadows[16] = {7, 8, 9, 16, 17, 17, 17, 17, 16, 9, 8, 7, 6, 5, 4, 3};

void swing_remove(uint32_t o) {
    // During the ending, swing_attached sets the order to 2; resetting it here keeps that order
    // from outlasting the swing.
    if (a5_b(kEndingFlag) != 0) a5_wb(kChainBreakOrder, 0);
    free_c_own(o);
}

void swing_draw(uint32_t o) {
    // The swing shows on odd frame counts only, so it flickers at half the frame rate.
    if ((frame_count() & 1) == 0) return;
    set_b(o, obj::shadow, kSwingShadows[obj_b(o, obj::anim_signal) & 15]);
    draw3(o);
}

void swing_attached(uint32_t o, int32_t d7) {
    const uint32_t owner = linked_slot(o, kSwingOwner);
    // The owner's signal must stay within 256 to 511 (high byte 1); an owner that goes on to
    // another animation loses its swing.
    if (!owner_is(owner, kLargeOwnerType) || obj_b(owner, kSignalByte) != 1) return swing_remove(o);
    const uint16_t owner_signal = obj_w(owner, obj::anim_signal);
    // At owner signals 256 to 258 the swing waits unseen: it is not stepped, drawn or tested for
    // hits.
    if (owner_signal < 259) return;
    if (obj_b(o, kSwingSounded) == 0) {
        set_b(o, kSwingSounded, 1);
        sound(o, 82);
    }
    // From owner signal 260 the swing lets go. With sub_state 2, later calls take the free-moving
    // branch of swing_update, but this call still finishes the attached pass, hit test included.
    if (obj_b(o, kSignalByte) != 2 && owner_signal >= 260) {
        set_b(o, obj::sub_state, 2);
        set_w(o, obj::ax, facing_set(o) ? 192 : -192);
        set_w(o, obj::ay, 32);
        anim_start(o, table(kMissileSwingRelease), 0);
    }
    if (anim_step(o)) return swing_remove(o);
    // Starting again from the owner's position keeps the offsets from adding up. At nibble 3 the
    // swing lies at x -112, y -24 from the owner, or at x +112 when the owner is flipped.
    copy_position(o, owner);
    set_b(o, obj::flip, obj_b(owner, obj::flip));
    // The offset rows cover the nibbles 0-11; a larger nibble takes the last row.
    const int16_t* offset = kSwingOffsets[std::min(obj_b(o, obj::anim_signal) & 15, 11)];
    const int dx = obj_b(owner, obj::flip) != 0 ? -offset[0] : offset[0];
    obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(px(o) + dx));
    obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(py(o) + offset[1]));
    if (a5_b(kEndingFlag) != 0 && obj_w(o, obj::anim_signal) >= 260) a5_wb(kChainBreakOrder, 2);
    if (staggered_frame(d7)) {
        set_b(o, obj::hit_flags, 4);
        attack_kind(o, 72);
        if (hit_test(o) != 0) {
            const uint32_t p = struck_player(o);
            // A player in routine 4 with sub_state2 set keeps its own motion; any other struck
            // player is thrown the way the swing faces.
            if (!(obj_b(p, obj::routine) == 4 && obj_b(p, obj::sub_state2) != 0)) {
                set_b(p, pm::effects, 3);
                set_w(p, obj::vy, 512);
                set_w(p, obj::ay, -32);
                set_b(p, obj::flip, obj_b(o, obj::flip));
                set_w(p, obj::vx, facing_set(o) ? 1024 : -1024);
            }
        }
    }
    swing_draw(o);
}

void swing_update(uint32_t o, int32_t d7) {
    switch (obj_b(o, obj::routine)) {
    case 0:
        set_b(o, obj::routine, 2);
        set_b(o, kSwingSounded, 0);
        set_b(o, obj::shadow, 1);
        set_b(o, obj::draw_flags, 2);
        set_b(o, obj::contact_effect, 2);
        anim_start(o, table(kMissileSwing), 0);
        // Set-up runs straight into the attached pass, so the owner is already checked on the
        // first call.
        [[fallthrough]];
    case 2:
        // Once released, the swing no longer looks at its owner and lasts until its animation ends
        // or the slot is freed.
        if (obj_b(o, obj::sub_state) == 0) return swing_attached(o, d7);
        move_xy(o);
        if (anim_step(o)) return swing_remove(o);
        return swing_draw(o);
    default: return swing_remove(o);
    }
}

// ---- Type 60 ----

constexpr uint32_t kShotOwner = 96, kHoming = 100, kTurnWait = 102;

// Ends the flight: with sub_state 2, shot_update only steps and draws the burst animation, then
// frees the slot.
void shot_burst(uint32_t o, int id, int sequence) {
    set_b(o, obj::sub_state, 2);
    anim_start(o, table(id), sequence);
    sound(o, 37);
}

void shot_update(uint32_t o, int32_t d7) {
    switch (obj_b(o, obj::routine)) {
    case 0:
        set_b(o, obj::routine, 2);
        set_b(o, obj::shadow, 1);
        set_b(o, obj::contact_effect, 2);
        set_b(o, obj::hit_flags, 6);
        // The two counters together set the homing: flight calls 1 to 30 use up this wait, calls
        // 31 to 50 may turn the shot, and after that it flies straight on.
        set_b(o, kTurnWait, 30);
        obj_set_w(o, kHoming, 50);
        attack_kind(o, 64);
        motion_up_and_sideways(o, 11);
        anim_start(o, table(kMissileBlastFlight), 0);
        sound(o, 45);
        return;
    case 2:
        break;
    default: return free_c_own(o);
    }
    if (obj_b(o, obj::sub_state) != 0) {
        if (anim_step(o)) {
            // The drop comes at the end of the burst, and only when the shot's hit result has
            // kHitByAttack. It must precede the freeing, as obj_drop_random still works on this
            // slot.
            if (obj_w(o, obj::hit_result) & kHitByAttack) {
                m68k_set_low_w(M68kRegs.D3, 15);
                on_object(o, obj_drop_random);
            }
            return free_c_own(o);
        }
        return draw3(o);
    }
    // This check comes after the burst branch, so a burst plays to its end even when the owner is
    // gone.
    if (!owner_is(linked_slot(o, kShotOwner), kLargeOwnerType)) return free_c_own(o);
    if (const uint16_t left = obj_w(o, kHoming)) {
        obj_set_w(o, kHoming, left - 1u);
        const uint8_t wait = obj_b(o, kTurnWait);
        if (wait != 0) {
            set_b(o, kTurnWait, wait - 1);
        } else {
            // A new wait of 0 to 3 puts the next turn 1 to 4 calls ahead.
            set_b(o, kTurnWait, random_draw(kRandom(0), -30787) & 3);
            const uint32_t p = nearest_player(o);
            // The wanted direction, towards a point 32 pixels above the player's y, goes in
            // through D0, and obj_turn_step leaves the step in D1. The mask wraps the 32
            // directions: 31 plus 1 gives 0, and 0 minus 1 gives 31.
            m68k_set_low_b(M68kRegs.D0, direction_from(px(o), py(o), px(p), py(p) + 32));
            on_object(o, obj_turn_step);
            set_b(o, obj::direction, (obj_b(o, obj::direction) + M68kRegs.D1) & 31);
        }
    }
    anim_step(o);
    // A move that reports a stop bursts the shot at once, without a hit test. The off-screen and
    // shadow checks run only on staggered frames whose hit test finds nothing.
    if (move_dir_xy(o)) {
        shot_burst(o, kMissileSharedEffect, 3);
    } else if (staggered_frame(d7)) {
        if (hit_test(o) != 0) {
            shot_burst(o, kMissileHomingBurst, 0);
        } else {
            offscreen_check(o);
            set_b(o, obj::shadow, map_attr(o) < 4 ? 1 : 0);
        }
    }
    draw3(o);
}

// ---- Type 36 ----

constexpr uint32_t kCarrier = 96, kCarrierTarget = 100, kStraightThrow = 72;
// Indexed by three random bits: palettes 0 and 7 come up three times in eight, palette 10 twice.
constexpr uint8_t kThrowablePalettes[8] = {0, 0, 0, 7, 7, 7, 10, 10};
constexpr int16_t kCarry[8][2] = {{-16, 152}, {-16, 112}, {-16, 120}, {4, 124},
                                  {-64, 88},  {-16, 136}, {16, 12},   {8, 4}};
constexpr uint8_t kThrowMotion[2][8] = {{13, 93, 93, 14, 14, 98, 98, 15}, {98, 98, 98, 15, 15, 99, 99, 16}};
constexpr int8_t kBreakX[16] = {16, 12, 8, 4, 0, 4, 8, 12, -16, -12, -8, -4, 0, -4, -8, -12};
constexpr int8_t kBreakY[8] = {0, 2, 4, 6, 8, 12, 14, 16};
constexpr int8_t kBreakZ[8] = {0, 4, 6, 8, 10, -2, -4, -8};

void carry_place(uint32_t o, uint32_t owner) {
    copy_position(o, owner);
    obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(pz(o) + 1));
    // Bits 2 to 4 of the owner's signal byte pick the row: byte 8 gives row 2, and byte 16, at
    // which the throw starts, gives row 4 (-64, 88).
    const int16_t* carry = kCarry[(obj_b(owner, kSignalByte) & 0x1C) / 4];
    const int dx = obj_b(owner, obj::flip) != 0 ? -carry[0] : carry[0];
    obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(px(o) + dx));
    obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(py(o) + carry[1]));
}

// The owner's target: a player record, player 1's when the owner names none.
uint32_t carrier_target(uint32_t owner) {
    const uint32_t t = record_or_first(owner, kCarrierTarget);
    return t != 0 ? t : a5_address(kPlayerRecord1);
}

void throwable_throw(uint32_t o, uint32_t owner) {
    set_b(o, obj::sub_state, 2);
    set_b(o, obj::shadow, 1);
    const uint32_t t = carrier_target(owner);
    // The aim runs from the throwable's x and y + z to the target's x and z, so the target's own y
    // plays no part.
    uint8_t direction = direction_from(px(o), static_cast<int16_t>(py(o) + pz(o)), px(t), pz(t));
    // Directions 14 and 18 mirror each other about 16, so a straight throw has the same slope on
    // both sides.
    if (obj_w(o, kStraightThrow) != 0) direction = facing_set(o) ? 14 : 18;
    set_b(o, obj::direction, direction);
    const int row = a5_b(kStageNumber) == 14 ? 1 : 0;
    motion_up_and_sideways(o, kThrowMotion[row][difficulty_level_0_7()]);
    set_w(o, obj::ax, 0);
    set_w(o, obj::ay, 0);
    // The facing overrides the sign of the aimed speed, so a target behind the thrower does not
    // turn the throw round: vx -300 with the facing set becomes 300.
    const int16_t vx = obj_ws(o, obj::vx);
    const int16_t magnitude = static_cast<int16_t>(vx < 0 ? -vx : vx);
    set_w(o, obj::vx, facing_set(o) ? magnitude : -magnitude);
}

void throwable_break(uint32_t o, uint32_t owner) {
    // Routine 6 is set before the pieces are spawned; the next update then frees the slot, so the
    // throwable breaks only once.
    set_b(o, obj::routine, 6);
    const uint8_t palette = obj_b(o, obj::palette);
    if (obj_w(o, obj::hit_result) & kHitTouched) {
        // After a touch the pieces appear at the depth of the owner's target; if the owner has
        // gone, the throwable's own z stands in.
        const int z = owner != 0 ? pz(carrier_target(owner)) : pz(o);
        for (int k = 1; k <= 5; ++k)
            spawn_with(o, spawn_f_type76, px(o), py(o), z, random_draw(kRandom(3), -26838) & 7, k, palette);
        return;
    }
    // One piece falls on each side: x - 16 to x - 1 for the first, x to x + 15 for the second.
    for (int base : {-16, 0}) {
        const int x = px(o) + base + (random_draw(kRandom(3), 17273) & 15);
        spawn_with(o, spawn_f_type24, x, py(o) + 8, pz(o) - 1, 15, random_draw(kRandom(3), 18033) & 1);
    }
    for (int k = 0; k < 5; ++k) {
        // Drawing into variables first fixes the order of the four draws, which would be
        // unspecified among call arguments.
        const uint16_t r0 = random_draw(kRandom(0), 17767), r1 = random_draw(kRandom(1), -30293);
        const uint16_t r2 = random_draw(kRandom(2), 14689), r3 = random_draw(kRandom(3), -31719);
        // The masks drop bit 0 and the halving gives the index: r0 = 0x0B leaves 0x0A, index 5, so
        // x + 4.
        spawn_with(o, spawn_f_type80, px(o) + kBreakX[(r0 & 0x1E) / 2], py(o) + kBreakY[(r1 & 0xE) / 2],
                   pz(o) + kBreakZ[(r2 & 0xE) / 2], facing_set(o) ? 32 : 0, r3 & 7, palette);
    }
    sound(o, 86);
}

void throwable_update(uint32_t o) {
    const uint32_t owner = linked_slot(o, kCarrier);
    switch (obj_b(o, obj::routine)) {
    case 0:
        if (owner == 0) return free_c_own(o);
        set_b(o, obj::routine, 2);
        set_b(o, obj::draw_flags, 3);
        set_b(o, obj::hit_flags, 4);
        set_b(o, obj::hit_reaction, 8);
        set_b(o, obj::palette, kThrowablePalettes[random_draw(kRandom(0), -31447) & 7]);
        attack_kind(o, 34);
        carry_place(o, owner);
        anim_start(o, table(kMissileThrowable), 0);
        return;
    case 2: break;
    // Breaking comes before the test of the owner's life, so a break already due still happens
    // when the owner has died.
    case 4: return throwable_break(o, owner);
    default: return free_c_own(o);
    }
    // An owner without vitality takes the throwable with it, carried or in flight, with no break
    // effect.
    const bool lives = owner != 0 && obj_w(owner, obj::vitality) != 0;
    if (obj_b(o, obj::sub_state) == 0) {
        if (owner != 0) {
            // The throwable is placed before the throw is tested, so the flight starts from the
            // carrying position of that same call.
            carry_place(o, owner);
            set_b(o, obj::flip, obj_b(owner, obj::flip));
            if (obj_b(owner, kSignalByte) == 16) throwable_throw(o, owner);
        }
    } else if (lives) {
        set_b(o, obj::hit_mirror, obj_b(o, obj::flip));
        if (hit_test(o) & kHitTouched) {
            // Routine 4 acts on the next call; in this one the throwable is still drawn where it
            // struck.
            set_b(o, obj::routine, 4);
        } else {
            if (move_xy(o)) set_b(o, obj::routine, 4);
            offscreen_check(o);
        }
    }
    if (!lives) return free_c_own(o);
    map_probe(o);
    draw3(o);
}

// ---- Type 48 ----

constexpr uint32_t kCritterOwner = 112, kOwnerTarget = 116, kStriker = 120;

void critter_update(uint32_t o) {
    const uint32_t owner = linked_slot(o, kCritterOwner);
    switch (obj_b(o, obj::routine)) {
    case 0: {
        set_b(o, obj::routine, 2);
        set_b(o, obj::shadow, 1);
        set_b(o, obj::draw_flags, 2);
        set_b(o, obj::palette, 6);
        set_b(o, obj::direction, 8);
        set_b(o, obj::flip, 32);
        const uint32_t t = owner != 0 ? record_or_first(owner, kOwnerTarget) : 0;
        // Without a target, x 0 stands in, so a critter at a positive x heads for lower x. Equal
        // positions keep direction 8.
        if ((t != 0 ? px(t) : 0) - px(o) < 0) {
            set_b(o, obj::direction, 24);
            set_b(o, obj::flip, 0);
        }
        motion_a(o, 9);
        anim_start(o, table(kMissileCritter), 0);
        return;
    }
    case 2:
        set_b(o, obj::hit_flags, 6);
        set_b(o, obj::hit_reaction, 4);
        attack_kind(o, 36);
        set_b(o, obj::draw_flags, (frame_count() & 3) == 0 ? 3 : 2);
        move_xz(o);
        // Without a living owner the critter still moves and is drawn, but it no longer tests for
        // hits.
        if (owner != 0 && obj_w(owner, obj::vitality) != 0) {
            set_b(o, obj::hit_mirror, obj_b(o, obj::flip));
            const uint16_t hit = hit_test(o);
            // A hit without kHitTouched knocks the critter away. The striker is stored because
            // routine 4 needs its position on the next call.
            if (hit != 0 && (hit & kHitTouched) == 0) {
                set_b(o, obj::routine, 4);
                obj_set_l(o, kStriker, struck_player(o));
            }
        }
        anim_step(o);
        offscreen_check(o);
        return draw3(o);
    case 4:
        if (obj_b(o, obj::sub_state) == 0) {
            set_b(o, obj::sub_state, 2);
            set_b(o, obj::draw_flags, 2);
            set_w(o, obj::vy, 1024);
            set_w(o, obj::ay, -48);
            set_w(o, obj::vx, 512);
            set_b(o, obj::flip, 32);
            const uint32_t striker = record_or_first(o, kStriker);
            // The critter flies away from its striker: a striker at the same or a higher x gives
            // vx -512, otherwise 512.
            if ((striker != 0 ? px(striker) : 0) >= px(o)) {
                set_w(o, obj::vx, -512);
                set_b(o, obj::flip, 0);
            }
        } else {
            // Two steps per call play the knocked-away animation at double speed.
            anim_step(o);
            anim_step(o);
            if (move_xy(o)) set_b(o, obj::routine, 6);
        }
        return draw3(o);
    default: {
        const uint16_t n = critter_count();
        // The count stops at 0, as a 16-bit decrement from there would wrap to 65535.
        critter_count_set(n > 0 ? n - 1 : 0);
        return free_c_low(o);
    }
    }
}

// ---- Type 76 ----

constexpr uint32_t kGuardOwner = 98, kLastX = 102, kOwnerY = 106, kOwnerZ = 108, kRestore = 112;
constexpr uint32_t kOwnerLeaves = 104;

void guard_trail(uint32_t o) { spawn_f_at(192, px(o), py(o), pz(o)); }

void guard_circle(uint32_t o, uint32_t owner) {
    // The old x must be saved before the move, since the tilt below is taken from the change.
    obj_set_l(o, kLastX, obj_l(o, obj::x));
    move_dir_xz(o);
    // Half the signed change in x goes into y and tilts the circle: x + 0x600 gives y + 0x300, or
    // y - 0x300 when the parameter is set.
    int32_t half = static_cast<int32_t>(obj_l(o, obj::x) - obj_l(o, kLastX)) >> 1;
    if (obj_b(o, kParameter) != 0) half = -half;
    obj_set_l(o, obj::y, obj_l(o, obj::y) + static_cast<uint32_t>(half));
    // The guard follows its owner in y and z by the change since the last call. An owner going
    // from y 40 to 43 moves the guard by 3 and the stored y to 43, so the next difference is 0 if
    // it stands still.
    const int dz = pz(owner) - obj_ws(o, kOwnerZ), dy = py(owner) - obj_ws(o, kOwnerY);
    obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(pz(o) + dz));
    obj_set_w(o, kOwnerZ, static_cast<uint16_t>(obj_ws(o, kOwnerZ) + dz));
    obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(py(o) + dy));
    obj_set_w(o, kOwnerY, static_cast<uint16_t>(obj_ws(o, kOwnerY) + dy));
}

void guard_arm(uint32_t o) {
    attack_kind(o, 29);
    // Keeps the attack word as attack_kind leaves it; guard_update writes it back after a hit.
    obj_set_w(o, kRestore, obj_w(o, obj::attack));
}

void guard_states(uint32_t o, uint32_t owner) {
    // One step of 32 per call, so a full circle takes 32 calls.
    const uint8_t direction = (obj_b(o, obj::direction) + 1) & 31;
    switch (obj_b(o, obj::sub_state)) {
    case 0:
        set_b(o, obj::direction, direction);
        guard_circle(o, owner);
        if (obj_b(owner, kOwnerLeaves) != 0) set_b(o, obj::sub_state, 2);
        guard_trail(o);
        return draw3(o);
    case 2:
        set_b(o, obj::direction, direction);
        // The guard leaves only at the direction it started from in guard_update, 16 or 0, so it
        // may circle for up to 32 more calls.
        if (direction == (obj_b(o, kParameter) != 0 ? 16 : 0)) {
            set_b(o, obj::sub_state, 4);
            obj_set_w(o, obj::y_pixel, 48);
            motion_a(o, 10);
            set_b(o, obj::direction, 8);
            // The guard splits in two, with the directions 8 and 24 half a circle apart. If no
            // slot is free, it leaves alone.
            if (const uint32_t n = take_c_low(76)) {
                set_b(n, kParameter, obj_b(o, kParameter));
                place(n, px(o), 16, pz(o));
                set_b(n, obj::direction, 24);
                // Routine 2 skips the normal set-up, which would put the new guard back on the
                // circle; sub_state 6 arms it in guard_states and sends it on to state 4.
                set_b(n, obj::routine, 2);
                set_b(n, obj::sub_state, 6);
                // Without this link the owner check in guard_update would free the new guard on
                // its first call.
                obj_set_l(n, kGuardOwner, obj_l(o, kGuardOwner));
            }
        } else {
            guard_circle(o, owner);
        }
        guard_trail(o);
        return draw3(o);
    case 4:
        set_b(o, obj::direction, direction);
        // The sideways drift of 4 pixels adds to the turning motion of move_dir_xy, so the guard
        // loops as it leaves.
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(px(o) + (obj_b(o, kParameter) != 0 ? 4 : -4)));
        guard_trail(o);
        move_dir_xy(o);
        draw3(o);
        offscreen_check(o);
        return;
    default:
        set_b(o, obj::sub_state, 4);
        set_b(o, obj::shadow, 1);
        set_b(o, obj::contact_effect, 1);
        guard_arm(o);
        motion_a(o, 10);
        anim_start(o, table(kMissileEmitter), 0);
        anim_step(o);
        return;
    }
}

void guard_update(uint32_t o) {
    // The owner must still be the guards' owner: a slot it left may hold another object.
    const uint32_t owner = linked_slot(o, kGuardOwner);
    if (!owner_is(owner, kGuardOwnerType)) return free_c_low(o);
    switch (obj_b(o, obj::routine)) {
    case 0:
        set_b(o, obj::routine, 2);
        set_b(o, obj::sub_state, 0);
        set_b(o, obj::shadow, 1);
        set_b(o, obj::contact_effect, 1);
        guard_arm(o);
        set_b(o, obj::hit_flags, 6);
        set_b(o, obj::hit_reaction, 8);
        set_b(o, obj::direction, obj_b(o, kParameter) != 0 ? 16 : 0);
        motion_b(o, 20);
        // Storing the owner's position now makes the first difference in guard_circle cover only
        // movement after set-up.
        obj_set_w(o, kOwnerY, obj_w(owner, obj::y_pixel));
        obj_set_w(o, kOwnerZ, obj_w(owner, obj::z_pixel));
        anim_start(o, table(kMissileEmitter), 0);
        anim_step(o);
        break;
    case 2: {
        guard_states(o, owner);
        set_b(o, obj::shadow, map_attr(o) >= 4 ? 0 : 1);
        const uint16_t hit = hit_test(o);
        if (hit != 0) {
            obj_set_w(o, obj::attack, obj_w(o, kRestore));
            if ((hit & (kHitTouched | kHitGuarded)) == kHitTouched) sound(o, 99);
        }
        // The owner's routine is tested last, so the guard still moves, draws and tests for hits
        // in the call that frees it.
        if (obj_b(owner, obj::routine) >= 4) return free_c_low(o);
        break;
    }
    default: return free_c_low(o);
    }
}

}  // namespace

uint16_t critter_count() {
    uint16_t n;
    std::memcpy(&n, image_ptr(kCritterCountOffset), 2);
    return n;
}
void critter_count_set(uint16_t n) { std::memcpy(image_ptr(kCritterCountOffset), &n, 2); }

void spawn_c_type52() {
    // A0 is read before take_c runs, so the link does not depend on what that call leaves in the
    // registers. With no free slot, nothing is spawned.
    const uint32_t owner = M68kRegs.A0;
    if (const uint32_t s = take_c(52)) obj_set_l(s, kSwingOwner, owner);
}

void spawn_c_type60() {
    const uint32_t owner = M68kRegs.A0;
    const uint32_t s = take_c(60);
    if (s == 0) return;
    place_from_d012(s);
    // The caller passes the starting direction in the low byte of D3.
    set_b(s, obj::direction, m68k_low_b(M68kRegs.D3));
    obj_set_l(s, kShotOwner, owner);
}

void missile_update_c52() {
    HandlerFrame frame;
    swing_update(frame.slot(), frame.d7());
}
void missile_update_c60() {
    HandlerFrame frame;
    shot_update(frame.slot(), frame.d7());
}
void missile_update_c36() {
    HandlerFrame frame;
    throwable_update(frame.slot());
}
void missile_update_c48() {
    HandlerFrame frame;
    critter_update(frame.slot());
}
void missile_update_c76() {
    HandlerFrame frame;
    guard_update(frame.slot());
}

}  // namespace tallowmere
