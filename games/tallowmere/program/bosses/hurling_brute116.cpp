// The hurling brute (hurling_brute116.h): the entrance with its rider, the
// frame routine, the choice of the next action, the walk, pause and
// no-player actions, the hit test and its effect, the flinch and the
// counter-attack, the defeat, the removal; the grabbers' spawners.
#include "games/tallowmere/program/bosses/hurling_brute116.h"

#include "games/tallowmere/program/bosses/hurling_brute116_run.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"

namespace tallowmere {

namespace brute116 {

namespace {

// Drives the brute through four routines: 0 the entrance, 2 the actions, 4 the flinch or the
// defeat, 6 the removal. Within them step and step6 hold the progress, and whoever changes the
// routine or action must reset them. Each finished action returns to brute_choose, which draws the
// next from a table by the distance to the target. Hits are tested in routine 2 alone and can
// divert it to routine 4. Helper objects are held by address and looked up through link each time,
// since their slots may have changed hands.
constexpr uint16_t kEntranceSound = 8, kHitSound = 99, kFallSound = 55, kThudSound = 56, kSmokeSound = 62;
constexpr uint16_t kHitText = 5, kRewardGroup = 1;
constexpr uint16_t kRiderLetGo = 2, kRiderEnding = 8;
constexpr uint16_t kCameraPlayerless = 0x9290;

void draw(const ObjectRun& me) { me.call(draw_list3_add); }

bool player_active() { return active_players() != 0; }

// The target of nearest depth, and the facing toward it; false (action 8)
// with no player active.
bool retarget(const ObjectRun& me) {
    // Clearing step and step6 here lets no_player begin at its first step, whatever action was cut
    // short.
    if (!player_active()) {
        me.set_b(action, kNoPlayer);
        me.set_b(step, 0);
        me.set_w(step6, 0);
        return false;
    }
    me.call(target_player_nearest_z);
    me.set_l(target, M68kRegs.A1);
    // An equal x counts as the target being on the left, so the flip is 0.
    me.set_b(obj::flip, obj_ws(M68kRegs.A1, obj::x_pixel) <= me.x() ? 0 : kFacingRight);
    return true;
}

// Bit 1 of the draw flags is kept, and bit 0 is rebuilt each frame from the count. After a hit
// sets flash to 3, active_run skips the hit test for two frames (counts 2 and 1) and tests again
// on the third, when the count reaches 0.
void flashing(const ObjectRun& me) {
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) & 2);
    if (me.b(flash) == 0) return;
    me.set_b(flash, me.b(flash) - 1u);
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1);
}

void hit_effect(const ObjectRun& me) {
    me.set_b(flash, 3);
    // The blow that empties the vitality still flashes and shows its text but makes no hit sound.
    if (me.w(obj::vitality) != 0) me.sound(kHitSound);
    me.call_d0(player_class_text, kHitText);
}

void glancing_spark(const ObjectRun& me) {
    obj_alloc_f();
    if (m68k_cs()) return;
    const uint32_t s = M68kRegs.A1;
    const uint32_t p = player_record_checked(me.l(last_hitter));
    // During the close attack the spark appears at the hitter's x; otherwise it is offset from the
    // boss by spark_dx.
    const int16_t x = me.b(action) == kClose ? obj_ws(p, obj::x_pixel) : static_cast<int16_t>(me.x() + me.ws(spark_dx));
    obj_set_b(s, obj::active, 1);
    obj_set_w(s, obj::type, kSparkType);
    obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(x));
    obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(me.y() + me.ws(spark_dy)));
    obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(me.z() - 1));
}

void defeat_start(const ObjectRun& me) {
    // Anything held is let go before the routine changes, because the attack that was holding it
    // won't run again.
    brute_release_held(me);
    // The result word is kept aside until the defeat puts it back just before calling
    // stage_clear_bonus.
    me.set_w(defeat_hitter, me.w(obj::hit_result));
    me.set_b(obj::routine, 4);
    me.set_b(step, 2);
    me.set_w(step6, 0);
}

void hit_test(const ObjectRun& me) {
    // A boss emptied during a guarded frame stays in its attack with vitality 0; this keeps
    // further hits from being tested until brute_attack_end starts the defeat.
    if (me.w(obj::vitality) == 0) return;
    // The facing has to be in hit_mirror before the check runs.
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    if (m68k_low_w(M68kRegs.D2) == 0) return;
    me.call_d0(vitality_bar_draw, me.w(obj::vitality));
    me.set_l(last_hitter, kit::hitter(me.o));
    const bool guarded = me.b(obj::anim_signal) == kGuardedFrame;
    // Vitality was above zero on entry, so zero here means that this hit used it up.
    if (me.w(obj::vitality) == 0) {
        // A guarded frame isn't interrupted even by the last blow; brute_attack_end finds the
        // empty vitality and begins the defeat then.
        if (!guarded) defeat_start(me);
        return hit_effect(me);
    }
    // The byte at the word's own address is its high byte in 68000 order.
    const uint8_t code = me.b(obj::hit_result);
    // With the damage mark set the hit gives only its effect and no flinch. Without it, a mere
    // touch makes a spark, reactions 4 and 8 do nothing, and the others start a flinch unless the
    // frame is guarded.
    if ((code & kHitDamageMark) == 0) {
        if ((code & kHitTouched) != 0) return glancing_spark(me);
        if (me.b(obj::hit_reaction) == 8 || me.b(obj::hit_reaction) == 4) return;
        if (!guarded) {
            me.set_b(obj::routine, 4);
            me.set_b(step, 0);
            me.set_w(step6, 0);
        }
    }
    hit_effect(me);
}

// ---- Actions 0, 7, 8 ----------------------------------------------------------------

void standing_show(const ObjectRun& me) {
    // The standing animation is started only if it isn't already running, so walks and pauses that
    // follow one another don't restart it.
    if (me.b(standing) == 0) anim(me, kBruteStand, 0);
}
void action_done(const ObjectRun& me) {
    me.set_b(step, 0);
    // Set before the choice, so that a standing action chosen next carries the animation on.
    me.set_b(standing, 1);
    brute_choose(me);
}

void walk(const ObjectRun& me) {
    // The first frame goes on to move as well, unlike pause, which returns after its set-up.
    if (me.b(step) == 0) {
        plain_body(me);
        standing_show(me);
        me.set_b(step, 2);
    }
    me.anim_step();
    me.call(obj_move_xz);
    // A walk whose table pair gave a timer of 0 ends after this one move, without calling
    // count_out.
    if (me.b(timer) == 0 || count_out(me)) action_done(me);
}

void pause(const ObjectRun& me) {
    if (me.b(step) == 0) {
        plain_body(me);
        // Replaces the timer that brute_choose took from the table, so a pause has a fixed length.
        me.set_b(timer, 40);
        standing_show(me);
        me.set_b(step, 2);
        return;
    }
    me.anim_step();
    if (count_out(me)) action_done(me);
}

void no_player(const ObjectRun& me) {
    if (me.b(step) == 0) {
        plain_body(me);
        standing_show(me);
        me.set_b(step, 2);
        return;
    }
    // Waits as long as needed; the first frame with an active player goes straight to a new
    // choice.
    if (!player_active()) {
        me.anim_step();
        return;
    }
    me.set_b(standing, 1);
    me.set_b(step, 0);
    me.set_w(step6, 0);
    brute_choose(me);
}

void action_run(const ObjectRun& me) {
    switch (me.b(action)) {
    case kWalk: return walk(me);
    case kFirstSwing: return brute_first_swing(me);
    case kSecondSwing: return brute_second_swing(me);
    case kClose: return brute_close_attack(me);
    case kRush: return brute_rush(me);
    case kLeap: return brute_leap(me);
    case kHop: return brute_hop(me);
    case kPause: return pause(me);
    default: return no_player(me);
    }
}

// ---- The flinch --------------------------------------------------------------------

void flinch(const ObjectRun& me) {
    switch (me.b(step6)) {
    case 0: {
        me.set_b(step6, 2);
        me.set_b(timer, 16);
        // The draw is masked to 0-15 to index the table. For a hitter on the right the boss turns
        // to face it and 8 is added, so a drawn direction of 3 becomes 11.
        uint8_t d = kFlinchDirections[random_draw(kRandom16, 14161) & 15];
        me.set_b(obj::flip, 0);
        if (me.x() < obj_ws(player_record_checked(me.l(last_hitter)), obj::x_pixel)) {
            me.set_b(obj::flip, kFacingRight);
            d = static_cast<uint8_t>(d + 8);
        }
        me.set_b(obj::direction, d);
        me.call_d0(obj_set_motion_table_a, 30);
        anim(me, kBruteFlinch, 0);
        break;
    }
    case 2:
        me.call(obj_move_xz);
        if (count_out(me)) {
            me.set_b(step6, 4);
            me.set_b(timer, 10);
        }
        break;
    default: {
        // The result is held instead of acted on at once, so that the spawn below can still happen
        // on the last frame.
        const bool out = count_out(me);
        if ((me.b(timer) & 1) == 0) {
            // The spread of 0-31 puts the object 28 to 59 pixels out on the side the boss faces;
            // bit 7 of the parameter marks the left.
            const uint16_t spread = random_draw(kRandom22, 14471) & 31;
            uint16_t parameter = random_draw(kRandom1E, -25689) & 1;
            int16_t x = static_cast<int16_t>(me.x() + 28 + spread);
            if (!facing_right(me)) {
                x = static_cast<int16_t>(me.x() - 28 - spread);
                parameter |= 0x80;
            }
            kit::position_d0_d2(x, me.y(), static_cast<int16_t>(me.z() - 1));
            m68k_set_low_w(M68kRegs.D3, parameter);
            me.call(spawn_f_type20);
        }
        if (!out) break;
        me.set_b(standing, 0);
        me.set_b(obj::routine, 2);
        me.set_b(step, 0);
        me.set_w(step6, 0);
        me.set_b(flinches, me.b(flinches) + 1u);
        // The first and second flinch return to the normal choice; from a count of 3 on, the next
        // action is drawn from the counter-attacks. Its step was cleared above, so it starts from
        // the beginning.
        if (me.b(flinches) >= 3) me.set_b(action, kCounterAttacks[random_draw(kRandom20, 22963) & 15]);
        else brute_choose(me);
        break;
    }
    }
    draw(me);
}

// ---- The defeat --------------------------------------------------------------------

void smoke_puff(const ObjectRun& me) {
    // Puffs are tried on two frames out of four. The count rises by 4 from 0 to 32, which gives
    // eight puffs and offset indexes 0 to 7.
    if ((a5_rw(kModeFrames) & 2) != 0 || me.b(smoke) >= 30) return;
    const Offset& s = kSmokeOffsets[static_cast<size_t>(me.b(smoke) / 4)];
    // The offsets are written for a boss facing left, so x is negated when it faces right.
    kit::position_d0_d2(static_cast<int16_t>(me.x() + (facing_right(me) ? -s.x : s.x)),
                        static_cast<int16_t>(me.y() + s.height), static_cast<int16_t>(me.z() - 1));
    m68k_set_low_w(M68kRegs.D3, 0);
    m68k_set_low_w(M68kRegs.D4, random_draw(kRandom1E, 31711) & 1);
    me.call(spawn_f_type24);
    // With no object made the count isn't advanced, so the same puff is tried again on a later
    // frame.
    if (m68k_cs()) return;
    const uint32_t puff = M68kRegs.A1;
    obj_set_b(puff, obj::draw_flags, 1);
    obj_set_b(puff, obj::palette, 3);
    obj_set_w(puff, obj::vy, 256);
    obj_set_w(puff, obj::ay, 8);
    me.set_b(smoke, me.b(smoke) + 4u);
}

// Runs through step6 from 0 to 14, each stage handing over by its timer, its animation or the fall
// of the dropped object. Only the last stage leaves routine 4.
void defeat(const ObjectRun& me) {
    switch (me.b(step6)) {
    case 0: {
        a5_wb(kTimerFreeze, 1);
        me.set_b(step6, 4);
        const int middle = cam_x() + 192;
        // The view is 384 wide, so a boss less than 24 pixels from either edge, or outside it,
        // first walks toward the middle. At cam_x + 10 the difference is -182, so it walks right.
        if (me.x() - middle > 168 || me.x() - middle < -168) {
            me.set_b(step6, 2);
            me.set_b(timer, 120);
            const bool right = middle > me.x();
            me.set_b(obj::flip, right ? kFacingRight : 0);
            me.set_b(obj::direction, right ? 2 : 6);
            me.call_d0(obj_set_motion_table_b, 47);
            anim(me, kBruteStand, 0);
        }
        break;
    }
    case 2:
        me.anim_step();
        me.call(obj_move_xz);
        // The walk is ended by its timer, not by reaching the middle.
        if (count_out(me)) me.set_b(step6, 4);
        break;
    case 4:
        me.set_b(step6, 6);
        me.set_b(smoke, 0);
        me.set_b(timer, 16);
        me.set_b(obj::flip,
                 me.x() < obj_ws(player_record_checked(me.l(last_hitter)), obj::x_pixel) ? kFacingRight : 0);
        me.sound(kFallSound);
        anim(me, kBruteDefeatFirst, 0);
        break;
    case 6: {
        if (me.w(obj::anim_signal) != 0) me.sound(kThudSound);
        if (!me.anim_step()) break;
        me.set_b(step6, 8);
        // stage_clear_bonus is called with the result of the deciding blow back in its usual
        // field.
        me.set_w(obj::hit_result, me.w(defeat_hitter));
        me.call(stage_clear_bonus);
        const uint32_t drop = link_make(me, overlay, obj_alloc_f, kDropType);
        // A failed allocation has left 0 in overlay, which the next stage takes as nothing to wait
        // for.
        if (drop == 0) break;
        const int16_t z = static_cast<int16_t>(me.z() + 1);
        obj_set_w(drop, obj::x_pixel, static_cast<uint16_t>(me.x() + (facing_right(me) ? 32 : -32)));
        obj_set_w(drop, obj::z_pixel, static_cast<uint16_t>(z));
        // Height and depth are made to add up to 256: a boss at depth 150 gives z = 151 and a
        // starting height of 105.
        obj_set_w(drop, obj::y_pixel, static_cast<uint16_t>(256 - z));
        break;
    }
    case 8: {
        // Without its object (list F was full) the boss goes on at once.
        const uint32_t drop = link(me, overlay, kDropType);
        // Waits while the object is still higher than 72; if it has gone by itself, link returns 0
        // and the defeat carries on.
        if (drop != 0 && obj_ws(drop, obj::y_pixel) > 72) break;
        if (drop != 0) obj_set_b(drop, obj::routine, 6);
        me.set_l(overlay, 0);
        me.set_b(step6, 10);
        me.set_b(timer, 120);
        anim(me, kBruteDefeatSecond, 0);
        kit::position_d0_d2(me.x(), me.y(), me.z());
        m68k_set_low_w(M68kRegs.D3, kRewardGroup);
        me.call(spawn_f212_group);
        me.sound(kThudSound);
        break;
    }
    case 10:
        me.anim_step();
        if (count_out(me)) {
            me.set_b(step6, 12);
            me.set_b(timer, 250);
            anim(me, kBruteDefeatThird, 0);
        }
        break;
    case 12:
        smoke_puff(me);
        me.anim_step();
        // Read before count_out, on a timer that began at 250, so the sound falls partway through
        // the smoke.
        if (me.b(timer) == 160) me.sound(kSmokeSound);
        if (count_out(me)) {
            me.set_b(step6, 14);
            me.set_b(timer, 60);
        }
        break;
    default:
        if (count_out(me)) {
            me.set_b(obj::routine, 6);
            // Returns without drawing; the removal takes over on the next frame.
            return;
        }
        // Bit 1 of the timer gives a blink of two frames shown and two hidden.
        if ((me.b(timer) & 2) != 0) draw(me);
        return;
    }
    draw(me);
}

// ---- The entrance, the frame routine and the removal -------------------------------

void entrance(const ObjectRun& me) {
    switch (me.b(step)) {
    case 0: {
        me.set_b(step, 2);
        a5_wb(kCameraMode, 1);
        me.set_b(obj::shadow, 6);
        me.set_b(obj::draw_flags, 2);
        me.set_b(obj::palette, 5);
        me.set_b(timer, 0);
        me.set_b(flash, 0);
        me.set_b(flinches, 0);
        set_y_word(me, 144);
        me.set_l(obj::z, static_cast<uint32_t>(120 << 16));
        // The speeds are signed words: vx is -448, vy -768 and vz -96, while ay of 8 works against
        // the fall.
        me.set_w(obj::vx, 0xFE40);
        me.set_w(obj::vy, 0xFD00);
        me.set_w(obj::ay, 8);
        me.set_w(obj::vz, 0xFFA0);
        me.call_d0(obj_set_vitality, kVitality);
        // The gauge is set from the vitality field, so obj_set_vitality has to come first.
        me.call_d0(vitality_bar_set, me.w(obj::vitality));
        me.sound(kEntranceSound);
        if (const uint32_t e = link_make(me, effect, obj_alloc_b, kEffectType); e != 0) obj_set_b(e, 96, 0);
        link_make(me, rider, obj_alloc_f, kRiderType);
        anim(me, kBruteEntrance, 3);
        break;
    }
    case 2:
        me.call(obj_move_xyz);
        if (me.y() <= 56) {
            me.set_b(step, 4);
            // The rider is told to let go once the boss has come down to 56; if none could be made
            // this is skipped.
            if (const uint32_t r = link(me, rider, kRiderType); r != 0) obj_set_b(r, obj::sub_state, kRiderLetGo);
            anim(me, kBruteEntrance, 1);
        }
        break;
    case 4:
        me.call(obj_move_xyz);
        if (me.y() > 24) break;
        if (const uint32_t e = link(me, effect, kEffectType); e != 0) obj_set_b(e, 96, 1);
        // Being low isn't enough to land: the fall must also have been slowed until vy is no
        // longer negative.
        if (me.ws(obj::vy) < 0) break;
        me.set_b(step, 6);
        link_end(me, effect, kEffectType);
        me.set_b(timer, 16);
        me.set_b(obj::shadow, 0);
        me.set_l(obj::y, 0);
        anim(me, kBruteLanding, 0);
        break;
    default:
        me.anim_step();
        if (!count_out(me)) break;
        me.set_b(obj::routine, 2);
        me.set_b(step, 0);
        me.set_b(standing, 0);
        // Comes before brute_choose because that reads the target's position before it retargets.
        retarget(me);
        brute_choose(me);
        break;
    }
    draw(me);
}

void active_run(const ObjectRun& me) {
    // The freeze stops the actions only; hits, flashing and drawing go on.
    if (a5_b(kFreezeByte) == 0) action_run(me);
    // An action can end in the defeat through brute_attack_end; the frame then stops here, without
    // a hit test or a draw.
    if (me.b(obj::routine) != 2) return;
    kit::probe(me.o);
    me.set_b(obj::hit_marker, 0);
    flashing(me);
    if (me.b(flash) == 0) hit_test(me);
    draw(me);
}

// The rider's ending brings the stage's next message; a boss whose rider
// was never made (list F full at the entrance) makes one now, at its place,
// and waits a frame for each try while list F stays full.
void removal(const ObjectRun& me) {
    uint32_t r = link(me, rider, kRiderType);
    if (r == 0) {
        r = link_make(me, rider, obj_alloc_f, kRiderType);
        if (r == 0) return;
        // Only a rider made just now is placed here; one that was already there keeps its own
        // position.
        obj_set_w(r, obj::x_pixel, me.w(obj::x_pixel));
        obj_set_w(r, obj::y_pixel, me.w(obj::y_pixel));
        obj_set_w(r, obj::z_pixel, static_cast<uint16_t>(me.z() + 1));
    }
    obj_set_b(r, obj::sub_state, kRiderEnding);
    me.call(obj_free_a_low);
}

}  // namespace

// Returns the stored object only if it is still this boss's part: active, of the expected type and
// with this boss as its owner at offset 112. A slot freed and used again by something else fails
// one of these tests and reads as 0.
uint32_t link(const ObjectRun& me, uint32_t field, uint16_t type) {
    const uint32_t o = object_at(me.l(field));
    if (o == 0 || obj_b(o, obj::active) == 0 || obj_w(o, obj::type) != type || obj_l(o, 112) != me.o) return 0;
    return o;
}

uint32_t part_make(const ObjectRun& me, M68kRoutine alloc, uint16_t type) {
    alloc();
    // A0 is set back to the boss after the allocator has run, whether or not it found a slot.
    M68kRegs.A0 = me.o;
    if (m68k_cs()) return 0;
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, type);
    obj_set_l(o, 112, me.o);
    return o;
}

uint32_t link_make(const ObjectRun& me, uint32_t field, M68kRoutine alloc, uint16_t type) {
    const uint32_t o = part_make(me, alloc, type);
    // A failure stores 0, so a stale address from an earlier part can't remain in the field.
    me.set_l(field, o);
    return o;
}

void link_end(const ObjectRun& me, uint32_t field, uint16_t type) {
    // Only a part that is still this boss's own is moved to routine 6; the field is cleared in
    // either case.
    if (const uint32_t o = link(me, field, type); o != 0) obj_set_b(o, obj::routine, 6);
    me.set_l(field, 0);
}

uint32_t target_record(const ObjectRun& me) { return player_record_checked(me.l(target)); }

// Chooses by distance: x_class is 0 up to 96, 1 up to 144 and 2 beyond, and z_class tells whether
// the boss's depth is more than 16 greater, within 16, or more than 16 less. A dx of -120 with a
// dz of 5 gives row 1 * 3 + 1 = 4, from which one of 16 pairs is drawn.
void brute_choose(const ObjectRun& me) {
    const uint32_t t = target_record(me);
    const int dx = me.x() - obj_ws(t, obj::x_pixel), dz = me.z() - obj_ws(t, obj::z_pixel);
    const int x_class = dx >= -96 && dx <= 96 ? 0 : dx >= -144 && dx <= 144 ? 1 : 2;
    const int z_class = dz > 16 ? 0 : dz >= -16 ? 1 : 2;
    const kit::DecisionPair pair =
        kDecisions[static_cast<size_t>(x_class * 3 + z_class)].pairs[random_draw(kRandom16, 9041) & 15];
    me.set_b(timer, pair.timer);
    me.set_b(obj::direction, pair.code);
    me.set_b(step, 0);
    // Codes 0-7 are walking directions; from 8 up, the code less 7 is the action, so 9 gives
    // action 2.
    if (pair.code < 8) {
        me.set_b(action, kWalk);
        me.call_d0(obj_set_motion_table_b, 49);
        // The table's horizontal speed is turned round for a boss facing right.
        if (facing_right(me)) me.set_w(obj::vx, static_cast<uint16_t>(-me.ws(obj::vx)));
    } else {
        me.set_b(action, static_cast<uint8_t>(pair.code - 7));
    }
    // Called after the draw, so that with no player active its no-player action replaces the one
    // just chosen.
    const bool anyone = retarget(me);
    if (me.b(obj::on_screen) != 0) return;
    // Off the view: back in with the rush from the side it left, on the
    // target's depth line.
    me.set_b(action, kRush);
    me.set_b(step, 0);
    const int16_t z = anyone ? obj_ws(target_record(me), obj::z_pixel) : static_cast<int16_t>(a5_rw_s(kCameraPlayerless) + 96);
    me.set_w(obj::z_pixel, static_cast<uint16_t>(z));
    // Either place is 64 pixels outside the 384-wide view; a boss exactly at the middle counts as
    // being on the right.
    me.set_w(obj::x_pixel, static_cast<uint16_t>(cam_x() + 192 <= me.x() ? cam_x() + 448 : cam_x() - 64));
}

void brute_attack_end(const ObjectRun& me) {
    // Catches the blow that emptied the vitality during a guarded frame, when hit_test left the
    // attack running.
    if (me.w(obj::vitality) == 0) {
        defeat_start(me);
        return hit_effect(me);
    }
    me.set_b(step, 0);
    // An attack has replaced the standing animation, so the next walk or pause must start it
    // again.
    me.set_b(standing, 0);
    brute_choose(me);
}

}  // namespace brute116

using namespace brute116;

void hurling_brute116_update() {
    const HandlerFrame frame;
    const ObjectRun me(frame.slot(), static_cast<uint16_t>(frame.d7()));
    switch (me.b(obj::routine)) {
    case 0: entrance(me); break;
    case 2: active_run(me); break;
    case 4:
        // Step tells the two uses of routine 4 apart: defeat_start sets it to 2, a flinch leaves
        // it at 0. Neither changes it while running, since their progress is kept in step6.
        if (me.b(step) == 2) defeat(me);
        else flinch(me);
        flashing(me);
        break;
    default: removal(me); break;
    }
}

void spawn_a_type120() {
    // The caller in A0 and the side in D0 are read before list_a_spawn is called, as the registers
    // are shared with it.
    const uint32_t caller = M68kRegs.A0;
    const uint8_t side = m68k_low_b(M68kRegs.D0);
    const uint32_t g = list_a_spawn(obj_alloc_a_low, obj_alloc_a_high, 120);
    if (g == 0) return;
    obj_set_b(g, 54, side);
    obj_set_l(g, 96, caller);
    // The new object starts with the caller's vitality and hit result as they are at this moment.
    obj_set_w(g, obj::vitality, obj_w(caller, obj::vitality));
    obj_set_w(g, obj::hit_result, obj_w(caller, obj::hit_result));
    M68kRegs.A1 = g;
    // Carry clear with the object in A1 reports success, and the pair spawner below tests that
    // carry.
    M68kRegs.C = 0;
}

void spawn_a_type120_pair() {
    const int32_t d0 = M68kRegs.D0;
    m68k_set_low_b(M68kRegs.D0, 0);
    spawn_a_type120();
    // The second is tried only if the first was made, so with a single free slot only side 0
    // appears.
    if (!m68k_cs()) {
        m68k_set_low_b(M68kRegs.D0, 1);
        spawn_a_type120();
    }
    // The whole of D0 is put back, since its low byte was used to pass the side.
    M68kRegs.D0 = d0;
}

}  // namespace tallowmere
