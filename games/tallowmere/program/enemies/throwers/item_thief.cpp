// The item thief (item_thief.h).
#include "games/tallowmere/program/enemies/throwers/item_thief.h"

#include "games/tallowmere/data/animations/later_enemy_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_cells.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

using namespace thief;

// Runs the thief from its entry at the right of the view to its removal. Active frames stand, walk
// or pick up, and in one phase of four they also test for a blow and for an item within reach. The
// kinds it carries are kept in its own slot, where the walk reads their number and a blow reads
// them back to drop them. A blow moves it for good to the struck routine: thrown, skidding,
// getting up, then running. A shared presence flag admits one thief at a time, so its slot must be
// given up through the removal helper, which clears the flag.
constexpr uint8_t kFacingRight = 0x20;
constexpr uint8_t kRight = 8, kLeft = 24;
constexpr uint16_t kItemType = 4, kWalkTable = 13;
constexpr uint16_t kHitKindMask = 15;
constexpr int kPlaceProbes = 6;

bool facing_right(const ObjectRun& me) { return me.b(obj::flip) != 0; }
void anim(const ObjectRun& me, LaterAnimSet set, int sequence = 0) { me.anim_set(later_anim_table(set), sequence); }
// Step 0 tells walking and picking up that they have just been entered and must set themselves up.
void steps(const ObjectRun& me, uint8_t sub, uint8_t step) {
    me.set_b(obj::sub_state, sub);
    me.set_b(obj::sub_state2, step);
    me.set_b(obj::sub_state3, 0);
}

// Passes the place in D0 and D1 and takes the attribute from D2, so whatever the caller held in
// those registers is lost.
uint8_t map_attribute(int16_t x, int16_t depth) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(depth));
    stage_map_attr();
    return static_cast<uint8_t>(M68kRegs.D2);
}

uint32_t list_g_slot(int i) { return a5_address(static_cast<uint16_t>(kListGSlots + i * kObjectBytes)); }
// A list-G item lying in play that a thief takes.
bool takeable(uint32_t item) {
    const uint8_t kind = obj_b(item, item::kind);
    return obj_b(item, obj::active) != 0 && obj_w(item, obj::type) == kItemType && obj_b(item, obj::routine) == 2 &&
           kind >= kFirstKind && kind <= kLastKind;
}

void removal(const ObjectRun& me) {
    // Without this no further thief could be spawned. The count of thieves isn't lowered, so it
    // limits how many come in total, not how many are present.
    a5_wb(kThiefPresent, 0);
    me.call(obj_free_a);
}

// An item of `kind` dropped beside the thief.
void drop_item(const ObjectRun& me, uint8_t kind) {
    // The random part runs from -8 to +7 in both x and depth, so two items dropped together rarely
    // lie on the same spot.
    const int16_t x = static_cast<int16_t>(me.x() + (random_draw(kRandom1C, -25656) & 0xF) - 8);
    const int16_t z = static_cast<int16_t>(me.z() + (random_draw(kRandom1E, -25730) & 0xF) - 8);
    kit::item_at(me.o, x, static_cast<int16_t>(me.y() + 16), z, kind);
}

void to_stand(const ObjectRun& me) {
    steps(me, kStand, 0);
    // Stands for 0 to 127 counted frames.
    me.set_b(timer, random_draw(kRandom1A, 2295) & 0x7F);
    anim(me, kAnimThiefStand, 2);
}

// ---- The pick-up ------------------------------------------------------------------------

// The first item within reach is taken, while the thief has a hand free: a
// thief with two items leaves the others lying.
void pick_up_test(const ObjectRun& me) {
    const uint8_t sub = me.b(obj::sub_state);
    // A thief already picking up is skipped, so one pick-up is finished before the next begins.
    if (sub != kStand && sub != kWalk) return;
    const uint8_t n = me.b(carried);
    // This limit also protects the slot's layout: the kinds fill bytes 103 and 104, and a third
    // would overwrite the look counter at 105.
    if (n >= kCarriedMost) return;
    for (int i = 0; i < 10; ++i) {
        const uint32_t item = list_g_slot(i);
        if (!takeable(item)) continue;
        const int dy = obj_ws(item, obj::y_pixel) - me.y();
        // Reach is 8 in depth, 16 in x, and from 16 below the thief to 32 above it.
        if (!in_window(obj_ws(item, obj::z_pixel) - me.z(), 8) || !in_window(obj_ws(item, obj::x_pixel) - me.x(), 16) ||
            dy < -16 || dy > 32)
            continue;
        steps(me, kPickUp, 0);
        // Leaving routine 2 makes the item fail the takeable test, so it can't be picked up twice
        // or stay a walking target.
        obj_set_b(item, obj::routine, 6);
        obj_set_b(item, obj::sub_state, 0);
        obj_set_b(item, obj::sub_state2, 0);
        obj_set_b(item, obj::sub_state3, 0);
        me.set_b(first_kind + n, obj_b(item, item::kind));
        me.set_b(carried, n + 1u);
        return;
    }
}

void picking_up(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        // The carried count was already raised by the pick-up test, so 1 means this is the first
        // item.
        anim(me, kAnimThiefPickUp, me.b(carried) == 1 ? 0 : 2);
    }
    if (!me.anim_step()) return;
    // A signal still set when the animation ends turns the thief about. The direction is set from
    // the new facing, so that picture and heading agree.
    if (me.b(obj::anim_signal) != 0) {
        me.set_b(obj::flip, me.b(obj::flip) ^ kFacingRight);
        me.set_b(obj::direction, facing_right(me) ? kRight : kLeft);
    }
    to_stand(me);
}

// ---- Stand and walk -----------------------------------------------------------------------

void standing(const ObjectRun& me) {
    // While the signal is set the animation plays on and the stand timer doesn't count.
    if (me.b(obj::anim_signal) != 0) {
        me.anim_step();
        return;
    }
    const uint8_t left = me.b(timer);
    if (left == 0) return steps(me, kWalk, 0);
    me.set_b(timer, left - 1u);
    const uint8_t look_in = me.b(look);
    // When the look counter runs out, sequence 0 starts and a new wait of 0 to 255 is drawn; in
    // other frames sequence 2 is set.
    if (look_in == 0) {
        me.set_b(look, random_draw(kRandom16, 14727) & 0xFF);
        anim(me, kAnimThiefStand, 0);
    } else {
        me.set_b(look, look_in - 1u);
        anim(me, kAnimThiefStand, 2);
    }
}

// The heading along the facing, or a veer to a diagonal beside it when a
// player in his normal state and free stands within 12 of the thief's depth.
void heading_or_dodge(const ObjectRun& me) {
    const uint8_t dodging = me.b(dodge);
    // While this counts down the veer is kept, so the heading isn't pulled straight again in the
    // next frame.
    if (dodging != 0) return me.set_b(dodge, dodging - 1u);
    me.set_b(obj::direction, facing_right(me) ? kRight : kLeft);
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = a5_address(player_record(n));
        if (obj_b(p, obj::active) == 0 || obj_b(p, obj::sub_state2) != 2 || obj_w(p, 92) != 0) continue;
        if (!in_window(obj_ws(p, obj::z_pixel) - me.z(), 12)) continue;
        me.set_b(dodge, 10);
        // Facing right the result is 4 or 12, to either side of straight right at 8; facing left,
        // 20 or 28 around 24. One draw in eight gives the middle value, which is straight ahead.
        uint16_t a = random_draw(kRandom16, 14461) & 8;
        const uint16_t b = random_draw(kRandom18, -25725) & 7;
        if (b == 0) a = 4;
        me.set_b(obj::direction, (a + 4u + (facing_right(me) ? 0u : 16u)) & 31u);
        return;
    }
}

// The first item lying anywhere in play, or 0.
uint32_t target_item() {
    // Slot order decides, not distance, so a nearer item in a later slot is passed over as a
    // target, though it can still be picked up on the way.
    for (int i = 0; i < 10; ++i)
        if (takeable(list_g_slot(i))) return list_g_slot(i);
    return 0;
}

void walking(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        me.set_b(timer, (random_draw(kRandom1E, -28457) & 0x7F) + 64u);
        me.set_b(reaim, 0);
        me.set_b(dodge, 0);
        anim(me, kAnimThiefWalk);
    }
    me.anim_step();
    uint32_t item = 0;
    // With two items the timer and the search are both skipped: the thief never goes back to
    // standing, but keeps walking along its facing.
    if (me.b(carried) < kCarriedMost) {
        const uint8_t left = me.b(timer);
        if (left == 0) return to_stand(me);
        me.set_b(timer, left - 1u);
        item = target_item();
    }
    if (item != 0) {
        // Walking to an item takes precedence over avoiding players.
        me.set_b(dodge, 0);
        const uint8_t wait = me.b(reaim);
        if (wait != 0) {
            me.set_b(reaim, wait - 1u);
        } else {
            // The aim is renewed after 0 to 63 frames, and the old direction holds until then, so
            // the path to the item bends in stages.
            me.set_b(reaim, random_draw(kRandom1A, -25656) & 0x3F);
            M68kRegs.A1 = item;
            me.call(obj_direction_to_target);
            me.set_b(obj::direction, static_cast<uint8_t>(M68kRegs.D0));
        }
    } else {
        heading_or_dodge(me);
    }
    me.call(obj_move_dir_xz);
    // Probed after the move, so the attribute belongs to the place just reached.
    kit::probe(me.o);
    const int16_t vx = me.ws(obj::vx);
    // Movement purely in depth gives no side to face, so the old facing stays.
    if (vx == 0) return;
    const uint8_t attribute = me.b(obj::map_attr);
    if (vx < 0) {
        me.set_b(obj::flip, 0);
        // Attributes 5 and 9 turn a leftward thief to the right; 7 and 11 below turn a rightward
        // one to the left. Facing must change along with direction, since the heading is later
        // taken from it.
        if (attribute == 5 || attribute == 9) me.set_b(obj::flip, kFacingRight), me.set_b(obj::direction, kRight);
    } else {
        me.set_b(obj::flip, kFacingRight);
        if (attribute == 7 || attribute == 11) me.set_b(obj::flip, 0), me.set_b(obj::direction, kLeft);
    }
}

// ---- Struck -------------------------------------------------------------------------------

void run_off(const ObjectRun& me) {
    me.anim_step();
    me.call(obj_move_xy);
    kit::probe(me.o);
    const uint8_t attribute = me.b(obj::map_attr);
    // The same attributes turn the runner as in the walk, but here the speed is reversed, because
    // this movement goes by speed and not by direction.
    if (facing_right(me) && (attribute == 7 || attribute == 11)) {
        me.set_b(obj::flip, 0);
        me.set_w(obj::vx, static_cast<uint16_t>(-kRunSpeed));
    } else if (!facing_right(me) && (attribute == 5 || attribute == 9)) {
        me.set_b(obj::flip, kFacingRight);
        me.set_w(obj::vx, kRunSpeed);
    }
}

void rest_drop(const ObjectRun& me) {
    drop_item(me, kRestKind);
    anim(me, kAnimThiefGetUp);
}

void skid_dust(const ObjectRun& me) {
    const int16_t dx = static_cast<int16_t>(random_draw(kRandom22, 14471) & 0x1F);
    uint16_t parameter = random_draw(kRandom1E, -25689) & 1;
    int16_t x = static_cast<int16_t>(me.x() - 32 + dx);
    // The dust lies behind the thief's back, the side it slides toward: 1 to 32 pixels left of it
    // when facing right, 0 to 31 right of it when facing left, with bit 7 marking the latter.
    if (!facing_right(me)) x = static_cast<int16_t>(x + 32), parameter |= 0x80;
    kit::position_d0_d2(x, me.y(), static_cast<int16_t>(me.z() - 1));
    m68k_set_low_w(M68kRegs.D3, parameter);
    me.call(spawn_f_type20);
}

void thrown_back(const ObjectRun& me) {
    // The flight is pulled by ay and the skid by ax with ay cleared, so a zero sum marks the thief
    // at rest, playing its get-up animation.
    if (static_cast<int16_t>(me.ws(obj::ax) + me.ws(obj::ay)) == 0) {
        if (!me.anim_step()) return;
        me.set_b(obj::sub_state3, kRunning);
        // It was thrown facing the striker, so turning about makes it run away from him.
        me.set_b(obj::flip, me.b(obj::flip) ^ kFacingRight);
        me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? kRunSpeed : -kRunSpeed));
        return anim(me, kAnimThiefRun);
    }
    // If the knocked animation ends before the skid does, the thief is stopped where it is and the
    // item is left there.
    if (me.anim_step()) {
        kit::stop(me.o);
        return rest_drop(me);
    }
    me.call(obj_move_xy);
    kit::probe(me.o);
    // Landing puts it back on height 0, ends the fall and sets a brake of 48 against the slide;
    // the run speed of 768 is 16 such steps.
    if (me.ws(obj::ay) != 0 && me.y() < 0) {
        me.set_l(obj::y, 0);
        me.set_w(obj::vy, 0);
        me.set_w(obj::ay, 0);
        me.set_w(obj::ax, static_cast<uint16_t>(me.ws(obj::vx) >= 0 ? -48 : 48));
    }
    if (me.ws(obj::ay) == 0 && (a5_rw(kModeFrames) & 3) == 0) skid_dust(me);
    const int16_t ax = me.ws(obj::ax), vx = me.ws(obj::vx);
    // Once the speed has the brake's own sign the slide is over; without this the brake would push
    // the thief back the other way. The rest test below needs exact zeros.
    if ((ax > 0 && vx >= 0) || (ax < 0 && vx < 0)) me.set_w(obj::vx, 0), me.set_w(obj::ax, 0);
    if (me.w(obj::vx) == 0 && me.w(obj::vy) == 0 && me.w(obj::ax) == 0 && me.w(obj::ay) == 0) rest_drop(me);
}

// The frame of the hit: blows of kinds 4 and 5 turn the thief into an item
// (what it carries is lost); any other drops what it carries and throws it
// away from the striker.
void struck(const ObjectRun& me) {
    me.set_b(obj::routine, 4);
    steps(me, 0, 0);
    // Must follow the helper above, which clears this field.
    me.set_b(obj::sub_state3, kThrown);
    const uint16_t kind = me.w(obj::hit_result) & kHitKindMask;
    if (kind == 4 || kind == 5) {
        // Kind 4 leaves an item of kind 0, kind 5 one of kind 3. The slot is then freed, so
        // nothing may move or draw it afterwards.
        kit::item_at(me.o, me.x(), static_cast<int16_t>(me.y() + 16), me.z(), kind == 4 ? 0 : 3);
        return removal(me);
    }
    me.sound(kStruckSound);
    // Item kinds begin at 1, so 0 marks an empty hand. The kinds needn't be cleared, since the
    // struck routine doesn't return to the active one and can't drop them again.
    for (int n = 0; n < kCarriedMost; ++n)
        if (const uint8_t k = me.b(first_kind + n); k != 0) drop_item(me, k);
    // A striker at exactly the same x counts as being on the right, so the thief flies left.
    const bool striker_left = obj_ws(kit::hitter(me.o), obj::x_pixel) < me.x();
    me.set_b(obj::flip, striker_left ? 0 : kFacingRight);
    me.set_w(obj::vx, static_cast<uint16_t>(striker_left ? kRunSpeed : -kRunSpeed));
    me.set_w(obj::vy, 512);
    me.set_w(obj::ay, static_cast<uint16_t>(-64));
    me.set_w(obj::vz, 0);
    me.set_w(obj::az, 0);
    anim(me, kAnimThiefKnocked);
    thrown_back(me);
    me.call(obj_offscreen_check);
    me.call(draw_list3_add);
}

// Has no hit test, so a thief already struck can't be struck again.
void knocked_frame(const ObjectRun& me) {
    if (me.b(obj::sub_state3) == kRunning) run_off(me);
    else thrown_back(me);
    me.call(obj_offscreen_check);
    me.call(draw_list3_add);
}

// ---- Start and the active frame ---------------------------------------------------------

void active(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case kStand: standing(me); break;
    case kWalk: walking(me); break;
    case kPickUp: picking_up(me); break;
    default: to_stand(me); break;
    }
    if ((me.phase() & 3) == 0) {
        me.call(obj_hit_check);
        // Struck does its own off-screen check and drawing, hence the return. Testing the blow
        // first also keeps a thief from taking an item in the frame it is hit.
        if (me.w(obj::hit_result) != 0) return struck(me);
        pick_up_test(me);
        me.call(obj_offscreen_check);
    }
    me.call(draw_list3_add);
}

void start(const ObjectRun& me) {
    me.set_b(obj::routine, 2);
    // Clears bytes 100 to 105, among them both carried kinds; the dodge counter is cleared on
    // entering the walk. The zero timer lets the first stand pass straight into walking unless the
    // animation signal holds it.
    for (uint32_t f = timer; f <= look; ++f) me.set_b(f, 0);
    me.set_l(96, 0);
    me.set_b(obj::hit_flags, 3);
    me.set_w(obj::vitality, 1);
    me.set_b(obj::draw_flags, 2);
    const int16_t x = static_cast<int16_t>(items::camera_x() + 383);
    int16_t depth = static_cast<int16_t>(items::camera_y() + 64);
    // Steps down in depth by 16 while the attribute is 4 or more. Six places are tested, from 64
    // to 144 below the camera's top; if all fail, 160 is taken untested.
    for (int n = 0; n < kPlaceProbes && map_attribute(x, depth) >= 4; ++n) depth = static_cast<int16_t>(depth + 16);
    me.set_w(obj::x_pixel, static_cast<uint16_t>(x));
    me.set_w(obj::z_pixel, static_cast<uint16_t>(depth));
    kit::probe(me.o);
    me.set_b(obj::direction, kLeft);
    me.call_d0(obj_set_motion_table_b, kWalkTable);
    anim(me, kAnimThiefStand, 2);
}

}  // namespace

void spawn_a_type72() {
    if (a5_b(kThiefPresent) != 0 || a5_b(kThiefCount) >= kMostThieves) return;
    obj_alloc_a_low();
    // Carry means the lower half had no room. After a success it is clear, so the second test
    // passes and A1 holds the new slot.
    if (m68k_cs()) obj_alloc_a_high();
    if (m68k_cs()) return;
    obj_set_b(M68kRegs.A1, obj::active, 1);
    obj_set_w(M68kRegs.A1, obj::type, kType);
    // Flag and count change only once a slot is filled, so a full list doesn't use up one of the
    // eight.
    a5_wb(kThiefPresent, 1);
    a5_wb(kThiefCount, a5_b(kThiefCount) + 1u);
}

void item_thief_run() {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0:
        start(me);
        active(me);
        break;
    case 2: active(me); break;
    case 4: knocked_frame(me); break;
    // Other routine values end here too, so the presence flag is cleared along with the slot.
    default: removal(me); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
