// The hovering trio (hovering_trio64.h): the start of the three members, the
// phases of the active state (hover, dive, lunge, entrance, regroup, hop),
// the hit handling, the knock-out with its float, fall and bounce, the end.
#include "games/tallowmere/program/bosses/groups/hovering_trio64.h"

#include "games/tallowmere/program/bosses/groups/hovering_trio64_run.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"

namespace tallowmere {

namespace {

using namespace trio64;

constexpr uint16_t kVitalityIndex = 14, kAttackIndex = 75, kHitText = 1;
constexpr uint16_t kDiveSound = 84, kCrySound = 53, kStrikeSound = 50, kLungeHitSound = 99, kHurtSound = 71,
                   kKnockOutSound = 55, kLandingSound = 90;
constexpr uint16_t kTrailType = 36, kShotType = 28, kClosingType = 68;
constexpr uint16_t kLandingGroup = 3;
// The first two are hit flags: 3 goes with the phases that take hits, 4 with the dive. kDiveClass
// is the hit reaction stored beside the 4.
constexpr uint8_t kAttackable = 3, kStriking = 4, kDiveClass = 8, kShadow = 13;

void draw(const ObjectRun& me) { me.call(draw_list3_add); }
void stop(const ObjectRun& me) {
    // Everything is zeroed but vy, which goes to 128, the same value the swoop leaves when it
    // returns to hover.
    for (uint32_t f : {obj::vx, obj::vz, obj::ax, obj::ay, obj::az}) me.set_w(f, 0);
    me.set_w(obj::vy, 128);
}
// Undoes what a dive leaves in these two bytes; hover and lunge call it in their first step.
void plain_flags(const ObjectRun& me) {
    me.set_b(obj::hit_flags, kAttackable);
    me.set_b(obj::hit_reaction, 0);
}
// Steps go up by two, so the phase switches test 0, 2, 4 and 6, and a new step must keep to even
// numbers.
void next_step(const ObjectRun& me) { me.set_b(obj::sub_state2, phase_step(me) + 2u); }
// The word counted down; its new value.
int16_t word_down(const ObjectRun& me, uint32_t field) {
    // The result is signed so that callers can test for below zero: a count of 96 goes negative on
    // the 97th call, not the 96th.
    const auto v = static_cast<int16_t>(me.ws(field) - 1);
    me.set_w(field, static_cast<uint16_t>(v));
    return v;
}
int8_t byte_down(const ObjectRun& me, uint32_t field) {
    const auto v = static_cast<int8_t>(me.b(field) - 1);
    me.set_b(field, static_cast<uint8_t>(v));
    return v;
}
// An index above 2 falls back to row 0 instead of reading past the table.
const MemberStart& start_of(const ObjectRun& me) { return kMemberStarts[me.b(index) < 3 ? me.b(index) : 0]; }
void owner_add(const ObjectRun& me, uint32_t field) {
    // A member without an owner simply goes uncounted, so callers need no test of their own.
    if (const uint32_t o = owner_of(me)) obj_set_b(o, field, obj_b(o, field) + 1u);
}
void owner_long(const ObjectRun& me, uint32_t field, uint32_t v) {
    if (const uint32_t o = owner_of(me)) obj_set_l(o, field, v);
}

// ---- The start -----------------------------------------------------------------------

uint32_t slot_for_member() {
    // Carry set means no slot. The lower half of list A is tried first, the upper half only if
    // that fails, and the last test reads the carry of whichever call ran last.
    obj_alloc_a_low();
    if (m68k_cs()) obj_alloc_a_high();
    return m68k_cs() ? 0 : M68kRegs.A1;
}

// Fills a slot so that the member's own `start` does the rest: routine 0 sends it there, and index
// `n` picks its row. Its position is member 0's plus the row's offsets, at the same height.
// `partner_b` is left to the caller, since the other new slot is known only there.
void member_fields(const ObjectRun& me, uint32_t m, uint8_t n) {
    const MemberStart& s = kMemberStarts[n];
    obj_set_b(m, obj::active, 1);
    obj_set_w(m, obj::type, kType);
    obj_set_b(m, obj::routine, 0);
    obj_set_b(m, index, n);
    obj_set_l(m, partner_a, me.o);
    obj_set_l(m, owner, me.l(owner));
    obj_set_w(m, obj::x_pixel, static_cast<uint16_t>(me.x() + s.dx));
    obj_set_w(m, obj::y_pixel, static_cast<uint16_t>(me.y()));
    obj_set_w(m, obj::z_pixel, static_cast<uint16_t>(me.z() + s.dz));
}

// Member 0 makes members 1 and 2, both or neither (a start that got only
// one slot gives it back and tries again the next frame); false when it
// must try again.
bool members_made(const ObjectRun& me) {
    // `obj_free_a` works on the slot in A0, so A0 is lent to it for the give-back and must be
    // restored before this member goes on.
    const uint32_t a0 = M68kRegs.A0;
    const uint32_t first = slot_for_member();
    const uint32_t second = first != 0 ? slot_for_member() : 0;
    if (first != 0 && second == 0) {
        M68kRegs.A0 = first;
        obj_free_a();
    }
    M68kRegs.A0 = a0;
    // One test covers both failures, because a second slot is looked for only when the first was
    // found.
    if (second == 0) return false;
    member_fields(me, first, 1);
    member_fields(me, second, 2);
    // After these links member 0 has partners 1 and 2, member 1 has 0 and 2, and member 2 has 0
    // and 1. Regrouping relies on this order.
    me.set_l(partner_a, first);
    me.set_l(partner_b, second);
    obj_set_l(first, partner_b, second);
    obj_set_l(second, partner_b, first);
    owner_long(me, arena80::bodies + 4, first);
    owner_long(me, arena80::bodies + 8, second);
    // Their first frame is this one: one the runner has passed already runs
    // its start now, so that the three set off 48 frames apart.
    const uint32_t list = a5_address(kListASlots);
    for (uint32_t m : {first, second}) {
        // A slot above this one is still to be reached by the runner in this frame; starting it
        // here too would run it twice.
        if (m >= me.o) continue;
        const int32_t d7 = M68kRegs.D7;
        M68kRegs.A0 = m;
        // D7 is rebuilt as the runner would have it at that slot, counting down from 31: slot 0
        // gives 31, slot 5 gives 26. Both registers are put back afterwards, so the runner's own
        // count is not disturbed.
        m68k_set_low_w(M68kRegs.D7, static_cast<uint16_t>(31 - (m - list) / kObjectBytes));
        hovering_trio64_update();
        M68kRegs.A0 = a0;
        M68kRegs.D7 = d7;
    }
    return true;
}

void start(const ObjectRun& me) {
    // Routine 2 is set first and taken back to 0 if the partners could not be made. Nothing else
    // has been written by then, so the whole start simply runs again on the next frame.
    me.set_b(obj::routine, 2);
    if (me.b(index) == 0 && !members_made(me)) {
        me.set_b(obj::routine, 0);
        return;
    }
    const MemberStart& s = start_of(me);
    to_phase(me, kEntrance);
    me.call_d0(obj_set_vitality, kVitalityIndex);
    // Gives a multiple of 16 from 0 to 240: a draw of 0x1A shifts to 13 and becomes 208. A lunge
    // later overwrites the word with its own 96.
    me.set_w(trail, static_cast<uint16_t>(((random_draw(kRandom16, 0x3535) >> 1) & 15) * 16));
    me.set_b(obj::shadow, kShadow);
    me.set_b(obj::draw_flags, 3);
    me.set_b(regroup, 0);
    me.set_b(obj::palette, s.palette);
    // Home is taken from the camera's position at the moment of the start and stored as a fixed x.
    me.set_w(home_x, static_cast<uint16_t>(a5_rw(kCameraX) + s.home_offset));
    me.set_w(band_max, static_cast<uint16_t>(s.band_max));
    me.set_w(band_min, static_cast<uint16_t>(s.band_min));
    me.set_w(lane_max, static_cast<uint16_t>(s.lane_max));
    me.set_w(lane_min, static_cast<uint16_t>(s.lane_min));
    me.set_b(move_timer, 0);
    me.set_b(aim_timer, 0);
    // The rest of the record starts as the table gives it, whatever an
    // earlier object left in the slot.
    me.set_w(flash, 0);
    me.set_l(fall_speed, 0);
    me.set_b(bounce, 0);
    me.set_b(dive_stage, 0);
    me.set_b(obj::hit_flags, kAttackable);
    // The bar covers all three members, hence three times this one's vitality; `hit_handling`
    // later redraws it with the sum of the three.
    me.call_d0(vitality_bar_set, static_cast<uint16_t>(3 * me.w(obj::vitality)));
}

// ---- Hits ----------------------------------------------------------------------------

// True when the member went down (routine 4).
bool hit_handling(const ObjectRun& me, bool lunging) {
    // The check leaves its result in D2, and 0 means no hit. A hit that leaves vitality still
    // sends the member to routine 4, from which `down_slide` brings it back.
    me.call(obj_hit_check);
    if (m68k_low_w(M68kRegs.D2) == 0) return false;
    // Decided at the moment of the last hit, while the partners' vitality can still be read;
    // `down_fall` uses the flag to award the stage bonus.
    if (me.w(obj::vitality) == 0)
        me.set_b(last_member, partner_vitality(me, partner_a) == 0 && partner_vitality(me, partner_b) == 0 ? 1 : 0);
    if (const uint32_t o = owner_of(me)) {
        obj_set_b(o, arena80::quick_steps, 5);
        obj_set_w(o, arena80::hit_word, 0);
        obj_set_w(o, arena80::flash, 4);
        obj_set_b(o, arena80::struck, me.b(index));
    }
    me.call_d0(player_class_text, kHitText);
    // A partner that is gone gives 0 and adds nothing to the bar.
    int sum = me.ws(obj::vitality);
    for (uint32_t f : {partner_a, partner_b})
        if (const uint32_t p = partner(me, f)) sum += obj_ws(p, obj::vitality);
    me.call_d0(vitality_bar_draw, static_cast<uint16_t>(sum));
    // A lunge is not broken off by a hit that leaves vitality: the member only flashes and stays
    // in its phase. A hit that takes the last of it goes on to routine 4 as in hover.
    if (lunging && me.w(obj::vitality) != 0) {
        me.sound(kLungeHitSound);
        me.set_w(flash, 2);
        return false;
    }
    me.set_b(obj::routine, 4);
    me.set_b(obj::sub_state, 0);
    return true;
}

void probe(const ObjectRun& me) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(me.x()));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(me.z()));
    me.call(stage_map_probe);
}

// ---- Hover ----------------------------------------------------------------------------

void last_member_hover(const ObjectRun& me) {
    if (phase_step(me) == 0) {
        next_step(me);
        plain_flags(me);
        me.set_b(move_timer, 0);
        me.set_w(obj::ax, 0);
        me.set_w(obj::az, 0);
        anim(me, kTrioHover);
        me.anim_step();
    } else if (last_member_steer(me)) {
        // When the steering returns true the frame ends with the drawing alone, without a hit
        // check or a map probe.
        return draw(me);
    }
    hit_handling(me, false);
    probe(me);
    draw(me);
}

void hover(const ObjectRun& me) {
    // Tested before the regroup flag, so with two members lost the survivor goes straight to its
    // own hover and does not regroup.
    if (losses_of(me) >= 2) return last_member_hover(me);
    // The flag is raised by a falling partner at any time but read here, so a member in a dive or
    // lunge finishes that first and regroups once it hovers again.
    if (me.b(regroup) != 0) {
        me.set_b(regroup, 0);
        return to_phase(me, kRegroup);
    }
    if (phase_step(me) == 0) {
        next_step(me);
        plain_flags(me);
        me.set_b(move_timer, 0);
        me.set_b(aim_timer, 0);
        me.set_b(bounce, 0);
        anim(me, kTrioHover);
        me.anim_step();
    } else if (hover_steer(me)) {
        return draw(me);
    }
    hit_handling(me, false);
    draw(me);
}

// ---- Dive -----------------------------------------------------------------------------

int16_t camera_x() { return a5_rw_s(kCameraX); }

// Brings the member back in at height 256, 480 to the right of the camera, and sets step 4 so that
// `swoop` runs from the next frame.
void dive_back_in(const ObjectRun& me) {
    height_set(me, 256);
    me.set_w(obj::x_pixel, static_cast<uint16_t>(camera_x() + 480));
    me.set_b(obj::sub_state2, 4);
    me.call(target_player_nearest_z);
    const uint32_t p = M68kRegs.A1;
    const int16_t z = obj_ws(p, obj::z_pixel), top = me.ws(band_max), bottom = me.ws(band_min);
    // The player's depth is kept within the member's band: with a band of 248 to 319, a player at
    // 340 gives 319 and one at 200 gives 248.
    me.set_w(obj::z_pixel, static_cast<uint16_t>(z > top ? top : z < bottom ? bottom : z));
    me.call_d0(obj_set_attack, kAttackIndex);
    const int16_t px = obj_ws(p, obj::x_pixel);
    // The farther left the player, the higher the starting direction: x 2000 gives 22, 2100 gives
    // 21 and 2300 gives 18. The limits are fixed stage positions, not distances from the member.
    me.set_b(obj::direction, px <= 2032 ? 22 : px <= 2128 ? 21 : px <= 2216 ? 20 : px <= 2224 ? 19 : 18);
    me.sound(kDiveSound);
    me.sound(kCrySound);
    me.call_d0(obj_set_motion_table_a, 14);
    me.anim_step();
}

// The swoop: straight down to height 88, then a turn of one direction step
// on five frames of eight until it points up (no more strikes), on to
// direction 14; back at hover height it hovers again. True when it strikes.
void swoop(const ObjectRun& me) {
    // `dive_stage` is 0 on the way down, 1 while turning with strikes on, and 2 once past straight
    // up. The stage is tested as well as the height, so the turn goes on after the member climbs
    // above 88 again.
    const bool turning = me.b(dive_stage) != 0 || me.y() <= 88;
    if (turning) {
        if (me.b(dive_stage) == 0) {
            me.set_b(dive_stage, 1);
            me.call_d0(obj_set_motion_table_a, 12);
        }
        // The turn's count is the word's high byte, 3 more each frame; its
        // bit 3 (the word's bit 11) holds the turn back for a frame.
        me.set_w(flash, me.w(flash) + 0x300u);
        if ((me.w(flash) & 0x0800) != 0) {
            me.set_w(flash, me.w(flash) & ~0x0800u);
        } else {
            uint8_t d = (me.b(obj::direction) + 1u) & 31;
            if (d == 0) {
                me.set_b(obj::hit_flags, 0);
                me.set_b(dive_stage, 2);
                me.call_d0(obj_set_motion_table_a, 10);
            }
            // Direction 14 would step to 15 and is put back, so the member keeps heading 14 until
            // the height test ends the swoop.
            if (d == 15) d = 14;
            me.set_b(obj::direction, d);
        }
        // Only stage 2 looks at the hover height; without that test the low part of the swoop
        // could end it before the direction has passed straight up.
        if (me.b(dive_stage) == 2 && me.y() <= kHoverHeight) {
            height_set(me, kHoverHeight);
            me.set_w(obj::vy, 128);
            me.set_w(obj::vx, 0);
            me.set_w(obj::vz, 0);
            return to_phase(me, kHover);
        }
    }
    me.call(obj_move_dir_xy);
    if (me.y() < 80) me.set_w(obj::y_pixel, 80);
    me.call(obj_hit_check);
    // Bits 8 and 9 of the result select the player record, 0x100 apart: 0x100 gives the record
    // after player 1's. Bit 7 only keeps the strike sound from playing.
    const uint16_t hit = m68k_low_w(M68kRegs.D2);
    if (hit == 0) return;
    me.call_d0(obj_set_attack, kAttackIndex);
    if ((hit & 0x80) == 0) me.sound(kStrikeSound);
    const uint32_t struck = player_record_at(a5_address(static_cast<uint16_t>(kPlayerRecord1 + (hit & 0x300))));
    // The struck player is thrown left and up, with a downward pull of 32 on his rise.
    if (struck != 0) {
        obj_set_b(struck, obj::contact_effect, 1);
        obj_set_w(struck, obj::vx, static_cast<uint16_t>(-0x500));
        obj_set_w(struck, obj::vy, 0x500);
        obj_set_w(struck, obj::ay, static_cast<uint16_t>(-32));
    }
    me.anim_step();
}

void dive(const ObjectRun& me) {
    switch (phase_step(me)) {
    case 0:
        next_step(me);
        me.set_b(dive_stage, 0);
        me.set_b(move_timer, 0);
        me.set_b(aim_timer, 0);
        for (uint32_t f : {obj::ax, obj::ay, obj::az}) me.set_w(f, 0);
        me.set_b(obj::direction, 5);
        me.call_d0(obj_set_motion_table_a, 10);
        me.set_b(obj::contact_effect, 1);
        // This phase never calls `hit_handling`, so a diving member does not go to routine 4. The
        // flags last until `swoop` clears them or hover restores the plain ones.
        me.set_b(obj::hit_flags, kStriking);
        me.set_b(obj::hit_reaction, kDiveClass);
        anim(me, kTrioClimb);
        me.anim_step();
        break;
    case 2:
        me.call(obj_move_dir_xy);
        // The climb has no set length: it ends when the member is no longer on screen.
        if (me.b(obj::on_screen) == 0) dive_back_in(me);
        break;
    default: swoop(me); break;
    }
    // The dive is drawn on every frame: the drawing keeps the on-screen byte
    // its climb waits on.
    draw(me);
}

// ---- Lunge ----------------------------------------------------------------------------

// A list-F trail (36) or list-C shot (28) at the member; false when its list
// had no slot.
bool launch(const ObjectRun& me, bool shot) {
    // The two kinds come from different lists, so a full list C does not stop the trails. Byte 54
    // passes on the member's index, and the position is copied once, at launch.
    me.call(shot ? obj_alloc_c_low : obj_alloc_f);
    if (m68k_cs()) return false;
    const uint32_t s = M68kRegs.A1;
    obj_set_b(s, obj::active, 1);
    obj_set_w(s, obj::type, shot ? kShotType : kTrailType);
    obj_set_b(s, 54, me.b(index));
    obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(me.x()));
    obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(me.y()));
    obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(me.z()));
    return true;
}

void lunge(const ObjectRun& me) {
    if (phase_step(me) == 0) {
        next_step(me);
        plain_flags(me);
        me.set_w(trail, 96);
        me.set_w(flash, 0);
        me.set_b(move_timer, 0);
        me.set_b(aim_timer, 0);
        me.set_w(obj::vx, 768);
        me.set_w(obj::ax, static_cast<uint16_t>(-16));
        // The depth acceleration opposes the speed the member brings along: a negative vz gets
        // +16, and a zero or positive one -16.
        me.set_w(obj::az, static_cast<uint16_t>(me.ws(obj::vz) < 0 ? 16 : -16));
        anim(me, kTrioLunge);
        me.anim_step();
    } else {
        me.set_b(obj::draw_flags, 1);
        // A hit in the lunge sets `flash` to 2, which gives two frames with draw flags 0, as the
        // count goes to 1 and 0; the next takes it below zero and the flags stay at 1.
        if (word_down(me, flash) >= 0) me.set_b(obj::draw_flags, 0);
        lunge_motion(me);
        const bool ended = me.anim_step();
        switch (phase_step(me)) {
        case 2:
            if ((me.b(trail) & 4) == 0) launch(me, false);
            // Set to 96 in step 0, the count goes negative on the 97th pass, and then the forward
            // motion is dropped for the shot animation.
            if (word_down(me, trail) < 0) {
                next_step(me);
                me.set_w(obj::vx, 0);
                me.set_w(obj::ax, 0);
                anim(me, kTrioShot);
                me.anim_step();
            }
            break;
        case 4:
            // The shot waits for list C while its release frame shows; a
            // release that passed with the list full ends the lunge without it.
            if (me.w(obj::anim_signal) != 0 && launch(me, true)) {
                next_step(me);
            } else if (ended) {
                me.set_b(obj::draw_flags, 1);
                to_phase(me, kHover);
            }
            break;
        default:
            if (ended) {
                me.set_b(obj::draw_flags, 1);
                to_phase(me, kHover);
            }
            break;
        }
    }
    probe(me);
    hit_handling(me, true);
    draw(me);
}

// ---- Entrance, regroup and hop --------------------------------------------------------

void entrance(const ObjectRun& me) {
    switch (phase_step(me)) {
    case 0:
        next_step(me);
        // The wait comes from the member's own row, which is what spaces the three apart on entry.
        me.set_w(delay, static_cast<uint16_t>(start_of(me).delay));
        anim(me, kTrioGlide);
        me.anim_step();
        break;
    case 2:
        if (word_down(me, delay) < 0) {
            me.set_w(delay, 0);
            next_step(me);
            me.set_b(obj::direction, 24);
            me.call_d0(obj_set_motion_table_a, 9);
        }
        break;
    case 4:
        me.call(obj_move_dir_xy);
        if (me.y() <= kHoverHeight) {
            me.set_w(obj::y_pixel, kHoverHeight);
            next_step(me);
            owner_add(me, arena80::arrivals);
        }
        // The finished wait word now serves as the turn's counter. Each 13th frame lowers the
        // direction by one, never below 16, so going from 24 to 16 would take 104 frames.
        me.set_w(delay, me.w(delay) + 1u);
        if (me.w(delay) > 12) {
            me.set_w(delay, 0);
            if (me.b(obj::direction) > 16) me.set_b(obj::direction, me.b(obj::direction) - 1u);
        }
        me.anim_step();
        break;
    case 6: {
        // Without an owner to count them, nobody waits.
        const uint32_t o = owner_of(me);
        // Each member adds itself to the owner's count on reaching hover height, so early ones
        // stay in this step until the third is there.
        if (o == 0 || obj_b(o, arena80::arrivals) >= 3) {
            me.sound(kCrySound);
            next_step(me);
            anim(me, kTrioArrival);
        }
        me.anim_step();
        break;
    }
    default:
        if (me.anim_step()) {
            to_phase(me, kHover);
            stop(me);
        }
        break;
    }
    draw(me);
}

// `point` holds 0 or 4, not an index; any nonzero value selects the second entry.
const RegroupPoint& point_of(const ObjectRun& me) { return kRegroupPoints[me.b(point) != 0 ? 1 : 0]; }

// The motion table's entry for the member's direction.
MotionEntry table_entry(const ObjectRun& me) {
    // The member holds the table's address in the emulated memory, which has to be turned into a
    // host pointer first. The mask keeps the index within 32 directions.
    const auto* t = reinterpret_cast<const MotionEntry*>(m68k_host(me.l(obj::motion_table)));
    return t[me.b(obj::direction) & 31];
}

bool regroup_move(const ObjectRun& me) {
    const RegroupPoint& p = point_of(me);
    const uint8_t d = me.b(obj::direction) & 31;
    const MotionEntry e = table_entry(me);
    bool moved = false;
    // The two axes stop separately, each once its coordinate has reached or passed the point.
    // Directions 1 to 15 are for rising x and 17 to 31 for falling x; 9 to 23 are for falling z.
    // Directions 0 and 16 leave x alone, 8 and 24 leave z alone. False means that neither axis
    // moved, which ends the approach.
    if (d != 0 && d != 16 && !(d < 16 ? me.x() >= p.x : me.x() <= p.x)) {
        const auto vx = static_cast<int16_t>(e.first + me.ws(obj::ax));
        me.set_w(obj::vx, static_cast<uint16_t>(vx));
        me.x_add_long(vx * 256);
        moved = true;
    }
    if (d != 8 && d != 24 && !(d >= 9 && d <= 23 ? me.z() <= p.z : me.z() >= p.z)) {
        const auto vz = static_cast<int16_t>(e.second + me.ws(obj::az));
        me.set_w(obj::vz, static_cast<uint16_t>(vz));
        me.set_l(obj::z, me.l(obj::z) + static_cast<uint32_t>(vz * 256));
        moved = true;
    }
    return moved;
}

// The partner it waits for: +100, or +104 once +100 has no vitality.
uint32_t regroup_partner(const ObjectRun& me) {
    return partner_vitality(me, partner_a) != 0 ? partner(me, partner_a) : partner(me, partner_b);
}

void regroup_phase(const ObjectRun& me) {
    switch (phase_step(me)) {
    case 0: {
        next_step(me);
        me.set_b(move_timer, 0);
        me.set_b(aim_timer, 0);
        me.call_d0(obj_set_motion_table_a, 9);
        const uint8_t n = me.b(index);
        // The two survivors must get different points. Member 1 takes 4 and member 2 takes 0,
        // while member 0 takes the lost partner's: 4 if member 1 has no vitality, otherwise 0.
        me.set_b(point, n == 1 ? 4 : n == 2 ? 0 : partner_vitality(me, partner_a) == 0 ? 4 : 0);
        const RegroupPoint& p = point_of(me);
        m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(p.x));
        m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(p.z));
        me.call(obj_direction_to_point);
        me.set_b(obj::direction, static_cast<uint8_t>(M68kRegs.D0) & 31);
        anim(me, kTrioGlide);
        me.anim_step();
        break;
    }
    case 2:
        if (!regroup_move(me)) next_step(me);
        me.anim_step();
        break;
    case 4: {
        // It waits while the partner has a regroup still to come; a partner
        // already back in its hover, or one that will never come, is not
        // waited for.
        const uint32_t p = regroup_partner(me);
        const bool there = p != 0 && obj_b(p, obj::routine) == 2 && obj_b(p, obj::sub_state) == kRegroup;
        const bool coming = p != 0 && obj_ws(p, obj::vitality) != 0 && obj_b(p, regroup) != 0;
        if (!there && coming) {
            me.anim_step();
            break;
        }
        me.set_b(obj::sub_state2, 6);
        // The raise takes a partner waiting at step 4 on to 6 without its own test, so the two are
        // released together.
        if (there) obj_set_b(p, obj::sub_state2, obj_b(p, obj::sub_state2) + 2u);
        me.anim_step();
        break;
    }
    default: {
        // Step 6 (or 8, when the partner raised it once more).
        const RegroupPoint& p = point_of(me);
        // The new limits replace those from the start table, so from here the member hovers in the
        // band and lane of its regroup point.
        to_phase(me, kHover);
        me.set_w(band_max, static_cast<uint16_t>(p.band_max));
        me.set_w(band_min, static_cast<uint16_t>(p.band_min));
        me.set_w(lane_max, static_cast<uint16_t>(p.lane_max));
        me.set_w(lane_min, static_cast<uint16_t>(p.lane_min));
        break;
    }
    }
    draw(me);
}

void hop(const ObjectRun& me) {
    switch (phase_step(me)) {
    case 0:
        next_step(me);
        // A count of 8 allows eight moves of 8 right and 4 up, 64 and 32 in all; the ninth pass
        // goes negative and moves on.
        me.set_b(move_timer, 8);
        anim(me, kTrioHop);
        me.anim_step();
        break;
    case 2:
        if (byte_down(me, move_timer) < 0) {
            next_step(me);
        } else {
            me.set_w(obj::x_pixel, static_cast<uint16_t>(me.x() + 8));
            me.set_w(obj::y_pixel, static_cast<uint16_t>(me.y() + 4));
            me.anim_step();
        }
        break;
    case 4:
        if (me.anim_step()) {
            next_step(me);
            anim(me, kTrioGlide);
            me.anim_step();
        } else if (me.w(obj::anim_signal) != 0) {
            // The result is not used: with list C full the hop carries on without a shot, whereas
            // the lunge tries again.
            launch(me, true);
        }
        break;
    default:
        // The descent is 2 a frame, so the 32 gained in the rise take 16 frames to lose.
        me.set_w(obj::y_pixel, static_cast<uint16_t>(me.y() - 2));
        if (me.y() <= kHoverHeight) {
            height_set(me, kHoverHeight);
            to_phase(me, kHover);
            stop(me);
        }
        break;
    }
    draw(me);
}

// Only hover and lunge call `hit_handling`; in the other phases nothing here sends the member to
// routine 4. A value outside the known phases is reset to hover and run as such in the same frame.
void active_state(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case kDive: return dive(me);
    case kLunge: return lunge(me);
    case kEntrance: return entrance(me);
    case kRegroup: return regroup_phase(me);
    case kHop: return hop(me);
    case kHover: return hover(me);
    default: to_phase(me, kHover); return hover(me);
    }
}

// ---- Down and the end -----------------------------------------------------------------

void end(const ObjectRun& me);

void fall_set_up(const ObjectRun& me) {
    me.set_b(obj::sub_state, 4);
    me.set_l(fall_speed, 0);
    me.set_b(obj::draw_flags, 3);
    owner_add(me, arena80::losses);
    // Read after this member has added its own loss. The first loss asks both survivors to
    // regroup; the second instead gives the one left a band of 248 to 319, as it has nobody to
    // regroup with.
    const uint8_t lost = losses_of(me);
    if (lost < 2) {
        for (uint32_t f : {partner_a, partner_b})
            if (const uint32_t p = partner(me, f)) obj_set_b(p, regroup, 1);
    } else if (lost == 2) {
        if (const uint32_t p = regroup_partner(me)) {
            obj_set_w(p, band_max, 319);
            obj_set_w(p, band_min, 248);
        }
    }
    // The member left the screen on its way up and is set at a fixed x and height 256 for the
    // fall; its depth is kept.
    me.set_w(obj::x_pixel, static_cast<uint16_t>(kFallX));
    me.set_w(obj::y_pixel, 256);
    anim(me, kTrioFall);
    me.anim_step();
    draw(me);
}

void down_first(const ObjectRun& me) {
    me.set_b(obj::sub_state, 2);
    me.sound(me.w(obj::vitality) != 0 ? kHurtSound : kKnockOutSound);
    me.set_w(flash, 2);
    me.set_l(fall_speed, 0);
    me.set_b(move_timer, 0);
    me.set_b(aim_timer, 0);
    me.set_w(obj::vx, 768);
    me.set_w(obj::ax, static_cast<uint16_t>(-24));
    anim(me, kTrioHurt);
    me.anim_step();
    draw(me);
}

void down_slide(const ObjectRun& me) {
    // From 768 and -24 a frame the speed reaches exactly 0 on the 32nd frame, which is when a
    // member with vitality left recovers.
    auto vx = static_cast<int16_t>(me.ws(obj::vx) + me.ws(obj::ax));
    me.set_w(obj::vx, static_cast<uint16_t>(vx));
    me.x_add_long(vx * 256);
    if (vx < 0) me.set_w(obj::vx, 0), vx = 0;
    if (vx == 0 && me.w(obj::vitality) != 0) {
        me.set_b(obj::routine, 2);
        to_phase(me, kHover);
        const int lost_two = losses_of(me) >= 2 ? 8 : 0;
        // The low byte of the difficulty plus 8 once two are lost, capped at 15: difficulty 5
        // gives entry 13 and 9 gives 15. A table value of 3 would let 4 of the 16 random values
        // turn the recovery into a hop.
        int entry = (a5_rw(kDifficultyWord) & 0xFF) + lost_two;
        if (entry > 15) entry = 15;
        if ((a5_rw(kRandom16) & 15) <= kRecovery[static_cast<size_t>(entry)]) to_phase(me, kHop);
    }
    me.set_b(obj::draw_flags, word_down(me, flash) < 0 ? 3 : 2);
    // Without vitality the member floats up ever faster, the speed growing by 0x1000 a frame,
    // until it is off the screen and the fall is set up. Height is moved before the speed grows,
    // so the first frame adds nothing.
    if (me.w(obj::vitality) == 0) {
        me.set_l(obj::y, me.l(obj::y) + me.l(fall_speed));
        me.set_l(fall_speed, me.l(fall_speed) + 0x1000);
        if (me.b(obj::on_screen) == 0) return fall_set_up(me);
    }
    me.anim_step();
    draw(me);
}

void down_fall(const ObjectRun& me) {
    // Clearing the flag makes this happen once, although the height stays at or below 48 for
    // several frames.
    if (me.b(last_member) != 0 && me.y() <= 48) {
        me.set_b(last_member, 0);
        a5_wb(kTimerFreeze, 1);
        me.call(stage_clear_bonus);
    }
    me.set_l(fall_speed, me.l(fall_speed) - 0x1000);
    me.set_l(obj::y, me.l(obj::y) + me.l(fall_speed));
    // The long is tested as signed, since the fall ends by going below the ground. Height is then
    // set back to exactly 0 and the speed turned upward for a single bounce.
    if (static_cast<int32_t>(me.l(obj::y)) < 0) {
        me.set_b(obj::sub_state, 6);
        me.call_d0(countdown_set_min_kind3, 4);
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(me.x()));
        m68k_set_low_w(M68kRegs.D1, 0);
        m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(me.z()));
        m68k_set_low_w(M68kRegs.D3, kLandingGroup);
        me.call(spawn_f212_group);
        me.sound(kLandingSound);
        me.set_l(obj::y, 0);
        me.set_l(fall_speed, 0x20000);
        me.anim_step();
    }
    draw(me);
}

void down_bounce(const ObjectRun& me) {
    // From 0x20000, less 0x4000 a frame, the height peaks at 0x70000, is back at 0 on the 15th
    // frame and goes negative on the 16th, which ends the bounce.
    me.set_l(fall_speed, me.l(fall_speed) - 0x4000);
    me.set_l(obj::y, me.l(obj::y) + me.l(fall_speed));
    if (static_cast<int32_t>(me.l(obj::y)) < 0) {
        me.set_b(obj::sub_state, 8);
        me.set_l(obj::y, 0);
        me.call_d0(countdown_set_min_kind3, 23);
    }
    draw(me);
}

void down_last(const ObjectRun& me) {
    if (me.anim_step()) return end(me);
    // While the animation signals, the member is drawn on each frame. After that bit 0 of `flash`
    // flips every frame and it is drawn on every second one until the animation ends.
    if (me.w(obj::anim_signal) != 0) return draw(me);
    const bool shown = (me.w(flash) & 1) == 0;
    me.set_w(flash, me.w(flash) ^ 1u);
    if (shown) draw(me);
}

void down(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case 0: return down_first(me);
    case 2: return down_slide(me);
    case 4: return down_fall(me);
    case 6: return down_bounce(me);
    default: return down_last(me);
    }
}

// The last member to end waits, unseen, for a list-F slot for the closing
// scene actor (the stage ends with its message), then ends the fight.
void end(const ObjectRun& me) {
    // Routine 6 leads back here on the next frame, so a full list F just repeats the attempt. The
    // return comes before anything is drawn or the owner is changed, and the slot is freed last.
    me.set_b(obj::routine, 6);
    if (partner(me, partner_a) == 0 && partner(me, partner_b) == 0) {
        me.call(obj_alloc_f);
        if (m68k_cs()) return;
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, kClosingType);
        me.call_d0(vitality_bar_draw, 0);
        if (const uint32_t o = owner_of(me)) obj_set_b(o, obj::routine, 4);
    }
    me.call(obj_free_a);
}

}  // namespace

// Takes the slot and the runner's count from the registers at entry. `members_made` calls it
// directly as well, which is why it sets A0 and D7 first.
void hovering_trio64_update() {
    const HandlerFrame frame;
    const ObjectRun me(frame.slot(), m68k_low_w(frame.d7()));
    switch (me.b(obj::routine)) {
    case 0: start(me); break;
    case 2: active_state(me); break;
    case 4: down(me); break;
    default: end(me); break;
    }
}

}  // namespace tallowmere
