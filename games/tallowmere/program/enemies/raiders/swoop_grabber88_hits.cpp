// The swooping grabber's hits, defeat, capture and removal, and its passing
// form with `spawn_a_type88` (swoop_grabber88.h).
#include "games/tallowmere/data/animations/raider_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/raiders/swoop_grabber88.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/fragments.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/program/stage_objects/wave_controllers.h"

namespace tallowmere {

namespace {

using namespace grabber88;

constexpr uint8_t kFlipped = 32;
constexpr uint16_t kHitSound = 99;

void anim(const ObjectRun& me, RaiderAnimSet set, int sequence) { me.anim_set(raider_anim_table(set), sequence); }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
uint16_t hit_kind(const ObjectRun& me) { return me.w(obj::hit_result) & 0xF; }
bool capture_kind(const ObjectRun& me) { return hit_kind(me) == 4 || hit_kind(me) == 5; }
// Both negative, or both zero or positive.
bool same_sign(int16_t a, int16_t b) { return (a < 0) == (b < 0); }

// The wave controller that made it (+54 = 1), while its slot still is one.
uint32_t spawner(const ObjectRun& me) {
    // In the passing form the same long holds the rider, so this byte is tested first. The type
    // test then guards against a slot that has since gone to another object.
    if (me.b(54) != 1) return 0;
    const uint32_t s = object_at(me.l(owner));
    return s != 0 && obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == kSpawnerType ? s : 0;
}
void count_defeat(const ObjectRun& me) {
    const uint32_t s = spawner(me);
    if (s != 0) obj_set_w(s, wave::defeated, obj_w(s, wave::defeated) + 1u);
}

// Debris of list-F type 72: `n` objects at the offsets the two patterns give.
void debris(const ObjectRun& me, bool landing) {
    for (int i = 0; i < (landing ? 4 : 3); ++i) {
        if (landing) {
            kit::position_d0_d2(static_cast<int16_t>(me.x() + (random_draw(kRandom1C, 13107) & 0x1F) - 16), me.y(),
                                static_cast<int16_t>(me.z() - 1));
            m68k_set_low_w(M68kRegs.D3, (random_draw(kRandom1E, 31611) & 3) + 7u);
            // Comes out as 28 to 31 or 0 to 3, a spread on both sides of 0.
            m68k_set_low_w(M68kRegs.D4, ((random_draw(kRandom20, 23901) & 7) + 28u) & 0x1F);
        } else {
            kit::position_d0_d2(me.x(), static_cast<int16_t>(me.y() + (random_draw(kRandom16, -26215) & 0x1F)),
                                me.z());
            m68k_set_low_w(M68kRegs.D3, (random_draw(kRandom18, 30583) & 3) + 7u);
            // Gives 4 to 7, or 25 to 28 when flipped.
            m68k_set_low_w(M68kRegs.D4, ((random_draw(kRandom1A, 21845) & 3) | 4u) + (me.b(obj::flip) != 0 ? 21 : 0));
        }
        m68k_set_low_w(M68kRegs.D5, 0);
        me.call(spawn_f_type72);
    }
}

void fall(const ObjectRun& me) {
    me.call(obj_move_xy);
    // The push ends when velocity and acceleration agree in sign. From -768 with +32 a move, that
    // is after 24 moves, at 0; from 768 with -32 it takes 25, since 0 counts as positive.
    if (me.w(obj::anim_signal) == 0 && same_sign(me.ws(obj::vx), me.ws(obj::ax))) {
        me.set_w(obj::vx, 0);
        me.set_w(obj::ax, 0);
        anim(me, kGrabberHit, 1);
    }
    // The shadow doubles as the mark that it has not bounced yet. The first landing clears it, so
    // after the bounce there is no floor test and it sinks through.
    if (me.b(obj::shadow) != 0) {
        kit::probe(me.o);
        if (me.y() < 0) {
            me.set_l(obj::y, 0);
            me.set_w(obj::vx, 0);
            me.set_w(obj::ax, 0);
            me.set_b(obj::shadow, 0);
            me.set_w(obj::vy, 256);
            debris(me, true);
            anim(me, kGrabberHit, 1);
        }
    }
    me.call(obj_offscreen_check);
    draw(me);
}

// Sub-state 2: the hold of a capture blow, or the knock-back.
void hold_or_knockback(const ObjectRun& me) {
    // Only a capture blow sets this timer, to 16, so a plain knock-back moves from its first
    // frame.
    if (me.w(timer) != 0) {
        me.set_w(timer, me.w(timer) - 1u);
        return draw(me);
    }
    // The hit word still holds the blow that began this, as the hit check is not run in routine 4.
    if (!capture_kind(me)) {
        me.call(obj_move_xy);
        me.call(obj_offscreen_check);
        if (same_sign(me.ws(obj::vx), me.ws(obj::ax))) {
            // It goes back to the hover, whatever it was doing when hit.
            me.states(2, 0, 0, 0);
            kit::stop(me.o);
            me.set_b(obj::draw_flags, 2);
        }
        return draw(me);
    }
    kit::item_at(me.o, me.x(), static_cast<int16_t>(me.y() + 16), me.z(), hit_kind(me) == 4 ? 0 : 3);
    // The capture's report names the striker as every report does (the hit
    // word's bits 8-9).
    kit::award(me.o, kCaptureCode);
    // Must come before removal, which frees the slot that spawner reads.
    count_defeat(me);
    removal(me);
}

}  // namespace

namespace grabber88 {

void hit_start(const ObjectRun& me) {
    // Only in the second stage of a swoop is the target a seized player; in a chase it is merely
    // the one being followed.
    if (me.b(obj::routine) == 2 && me.b(obj::sub_state) == 2 && me.b(obj::sub_state2) == 2) let_go(me);
    me.set_b(obj::routine, 4);
    me.set_b(obj::sub_state3, 2);
    kit::stop(me.o);
    me.set_w(timer, 0);
    // A capture blow holds it still, with no knock-back, flash or hit sound.
    if (capture_kind(me)) {
        me.set_w(timer, 16);
    } else {
        me.sound(kHitSound);
        me.set_b(flash, 3);
        // It is thrown away from the striker and turned to face him.
        const bool striker_right = static_cast<int16_t>(obj_ws(kit::hitter(me.o), obj::x_pixel) - me.x()) > 0;
        me.set_b(obj::flip, striker_right ? kFlipped : 0);
        me.set_w(obj::vx, static_cast<uint16_t>(striker_right ? -768 : 768));
        me.set_w(obj::ax, static_cast<uint16_t>(striker_right ? 32 : -32));
    }
    // At most one shower per 120 counts, and the count runs only in flight, not during the
    // knock-back.
    if (me.b(debris_wait) == 0) {
        me.set_b(debris_wait, 120);
        debris(me, false);
    }
    anim(me, kGrabberHit, 0);
    // The timer is 16 after a capture blow, so such a blow leads to the item even when no vitality
    // is left.
    if (me.w(timer) == 0 && me.w(obj::vitality) == 0) {
        me.set_b(obj::sub_state3, 4);
        me.set_w(obj::ay, static_cast<uint16_t>(-16));
        // The drop, the award and the tally happen once here; from the next frame sub-state 4 runs
        // only the fall.
        kit::drop(me.o, kDropTable);
        kit::award(me.o, kDefeatCode);
        count_defeat(me);
        return fall(me);
    }
    hold_or_knockback(me);
}

void hit_run(const ObjectRun& me) {
    me.set_b(obj::draw_flags, 2);
    // hit_start sets the count after this test, so the three flashing frames begin with the frame
    // after the hit.
    if (me.b(flash) != 0) {
        me.set_b(flash, me.b(flash) - 1u);
        me.set_b(obj::draw_flags, 3);
    }
    switch (me.b(obj::sub_state3)) {
    case 0: return hit_start(me);
    case 2: return hold_or_knockback(me);
    default: return fall(me);
    }
}

void removal(const ObjectRun& me) {
    const uint32_t s = spawner(me);
    // Lowers the count of those alive only; the defeats are counted apart. It has to precede the
    // freeing of the slot, whose fields name the controller.
    if (s != 0) owner_count_lower_at(s, wave::alive);
    me.set_l(target, 0);
    me.call(obj_free_a);
}

void passing_start(const ObjectRun& me) {
    me.set_b(obj::sub_state, 6);
    me.set_b(obj::shadow, 6);
    me.set_b(obj::draw_flags, 2);
    // Sinks at first; with 32 added a move, -768 is used up after 24 moves.
    me.set_w(obj::vy, static_cast<uint16_t>(-768));
    me.set_w(obj::ay, 32);
    me.set_w(obj::vx, static_cast<uint16_t>(me.b(obj::flip) != 0 ? 640 : -640));
    anim(me, kGrabberFlight, 0);
    passing_run(me);
}

// The passing form glides level while its rider (a type-100 object still in
// its start-up) rides it, then climbs away and is freed off the screen.
void passing_run(const ObjectRun& me) {
    me.anim_step();
    me.call(obj_move_xy);
    const uint32_t rider = object_at(me.l(owner));
    // The rider must still be an active type-100 object in routine 0. Once it leaves that routine
    // or its slot changes hands, the grabber climbs away.
    if (rider != 0 && obj_b(rider, obj::active) != 0 && obj_w(rider, obj::type) == kRiderType &&
        obj_b(rider, obj::routine) == 0) {
        me.set_w(obj::z_pixel, static_cast<uint16_t>(obj_ws(rider, obj::z_pixel) + 1));
        // Levels off once the sinking has turned into a climb. If the rider leaves before that,
        // the climb simply goes on.
        if (me.ws(obj::vy) > 0) {
            me.set_w(obj::vy, 0);
            me.set_w(obj::ay, 0);
        }
        return draw(me);
    }
    // Set again because levelling off cleared it. The off-screen check comes only on this path, so
    // it is not applied while the rider is aboard.
    me.set_w(obj::ay, 32);
    me.call(obj_offscreen_check);
    draw(me);
}

}  // namespace grabber88

void spawn_a_type88() {
    const uint32_t caller = M68kRegs.A0;
    const uint32_t slot = list_a_spawn(obj_alloc_a_low, obj_alloc_a_high, grabber88::kType);
    if (slot == 0) return;
    // Sends arrival straight to passing_start, past the normal approach.
    obj_set_b(slot, obj::sub_state, 4);
    slot_place(slot, static_cast<int16_t>(M68kRegs.D0), static_cast<int16_t>(M68kRegs.D1),
               static_cast<int16_t>(M68kRegs.D2));
    obj_set_b(slot, obj::hit_flags, 0);
    // passing_start takes its flying direction from this, so it heads the way the caller faces.
    obj_set_b(slot, obj::flip, obj_b(caller, obj::flip));
    obj_set_l(slot, grabber88::owner, caller);
}

}  // namespace tallowmere
