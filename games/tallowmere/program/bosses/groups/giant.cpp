// The giant (giant.h): the two entrances, the active frame, the choice of the
// next pattern, the targeting, the hit test and the reactions, the defeat and
// the removal, and the routines the patterns share.
#include "games/tallowmere/program/bosses/groups/giant.h"

#include <algorithm>
#include <cstdlib>

#include "games/tallowmere/program/bosses/boss_kit.h"
#include "games/tallowmere/program/bosses/groups/giant_run.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/bosses/falling_debris.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"

namespace tallowmere {

using namespace giant;

namespace {

// Runs one giant for one frame: run() picks the entrance, the active frame, the reactions or the
// removal by the routine byte. An entrance ends in to_the_fight(), which targets a player and
// chooses a pattern; active() then steps that pattern and tests for hits. A hit can switch to
// routine 4, from which a flinch or knock-back returns to the fight, while a defeat goes on to
// routine 6 and the removal. The giants share two byte counts, members present and members
// standing.
constexpr uint8_t kFacingRight = 0x20;
constexpr uint16_t kMusic = 7, kLandingSound = 69, kHitSound = 99, kDefeatSound = 54, kDefeatLandingSound = 56,
                   kSlamSound = 48;
constexpr uint16_t kDropInVitality = 15;
constexpr uint16_t kHitText = 6, kPerDefeatStageHitText = 2;
constexpr uint16_t kSparkType = 148;
constexpr uint16_t kWalkMotion = 47, kKnockbackMotion = 30;
constexpr uint16_t kRewardGroup = 5, kCrateContent = 2;
constexpr uint8_t kAirborne = 5;
enum Reaction : uint8_t { kFlinch = 0, kKnockback = 2, kDefeat = 4 };

int16_t cam_x() { return a5_rw_s(kCameraX); }
int16_t cam_y() { return a5_rw_s(kCameraY); }
bool facing_right(const ObjectRun& me) { return me.b(obj::flip) != 0; }
bool per_defeat_stage() { return a5_b(kStageNumber) == kPerDefeatStage; }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
void probe(const ObjectRun& me) { kit::probe(me.o); }
// A byte count lowered, not below 0; true when it is 0 after.
bool count_lowered(uint16_t cell) {
    const uint8_t n = a5_b(cell);
    a5_wb(cell, n != 0 ? n - 1u : 0u);
    // The test uses the count from before the lowering: 1 has become 0 and 0 has stayed 0, so both
    // answer true.
    return n <= 1;
}
void count_raised(uint16_t cell) { a5_wb(cell, a5_b(cell) + 1u); }

// A list-F spark (type 148) at a point; nothing when list F is full.
void spark_at(const ObjectRun& me, int x, int y, int z) {
    // The allocator hands back its slot in A1, so the caller's A1 is kept here and restored
    // whether or not a slot was found.
    const uint32_t a1 = M68kRegs.A1;
    me.call(obj_alloc_f);
    if (M68kRegs.C == 0) {
        const uint32_t s = M68kRegs.A1;
        obj_set_b(s, obj::active, 1);
        obj_set_w(s, obj::type, kSparkType);
        obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(x));
        obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(y));
        obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(z));
    }
    M68kRegs.A1 = a1;
}

// ---- The hits ----------------------------------------------------------------------

void gauge_show(const ObjectRun& me) {
    // With two members present the gauge shows the pair's sum, for example 20 + 12 = 32. After one
    // removal the count is 1 and the survivor's own vitality is shown.
    int16_t shown = me.ws(obj::vitality);
    const uint32_t other = object_at(me.l(partner));
    if (a5_b(kBossMembersPresent) == 2 && other != 0) shown = static_cast<int16_t>(shown + obj_ws(other, obj::vitality));
    me.call_d0(vitality_bar_draw, static_cast<uint16_t>(shown));
}

void after_hit(const ObjectRun& me) {
    me.set_b(flash, 4);
    if (me.w(obj::vitality) != 0) me.sound(kHitSound);
    me.call_d0(player_class_text, per_defeat_stage() ? kPerDefeatStageHitText : kHitText);
}

// Marks the live blow as having struck, which the guarded blow reads on its next frame. The spark
// lies on the side the giant faces.
void impact_spark(const ObjectRun& me) {
    me.set_b(impact, 1);
    const bool reach = me.b(mark) == 2;
    const int dx = reach ? 32 : 72;
    spark_at(me, me.x() + (facing_right(me) ? dx : -dx), me.y() + (reach ? 88 : 16), me.z() - 1);
}

// Lowers the standing count at the blow itself; the present count waits for removal(). With two
// giants the first defeat takes it from 2 to 1 and last stays 0, and the second reaches 0 and sets
// last.
void defeat(const ObjectRun& me) {
    me.set_b(last, 0);
    if (count_lowered(kBossMembersStanding)) me.set_b(last, 1);
    me.set_w(saved_hit, me.w(obj::hit_result));
    me.states(4, kDefeat, 0, 0);
    after_hit(me);
}

void hit_test(const ObjectRun& me) {
    // In a walk the box follows the parity of the mode's frame count: odd takes the body box, even
    // the flinch box. The box also picks the reaction below, so the frame decides between
    // knock-back and flinch.
    if (me.b(pattern) == 0) me.set_w(obj::hitbox, (a5_rw(kModeFrames) & 1) != 0 ? kGiantBodyBox : kGiantFlinchBox);
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    const uint16_t hit = m68k_low_w(M68kRegs.D2);
    if (hit == 0) return;
    gauge_show(me);
    // Bits 8 and 9 of the hit word pick the player record, 256 bytes apart: 0x0200 gives the
    // record 512 bytes past the first. Stored before the defeat check, because the defeat turns
    // the giant toward its striker.
    me.set_l(striker, a5_address(static_cast<uint16_t>(kPlayerRecord1 + (hit & 0x300))));
    if (me.w(obj::vitality) == 0) return defeat(me);
    if ((hit & kHitTouched) != 0) return impact_spark(me);
    // While the giant's own blow is live a hit brings neither stagger nor flash. An armoured frame
    // skips just the stagger and still flashes.
    if (me.b(obj::hit_reaction) == 4) return;
    if (me.b(armour) != kGiantArmour) me.states(4, me.w(obj::hitbox) == kGiantFlinchBox ? kFlinch : kKnockback, 0, 0);
    after_hit(me);
}

// ---- The reactions -------------------------------------------------------------------

void back_to_the_fight(const ObjectRun& me) {
    me.set_b(walking, 0);
    me.states(2, 0, 0, 0);
    giant_choose_attack(me);
}

void flinch(const ObjectRun& me) {
    // The flash count is the flinch's clock: set to 4 by the hit and lowered at the end of
    // reactions(), it is 0 after four frames, and the fifth returns to the fight.
    if (me.b(flash) == 0) back_to_the_fight(me);
    draw(me);
}

void knockback(const ObjectRun& me) {
    switch (me.b(obj::sub_state2)) {
    case 0: {
        me.set_b(obj::sub_state2, 2);
        stagger_launch(me.o, obj_ws(player_record_checked(me.l(striker)), obj::x_pixel), kKnockbackMotion);
        giant_anim(me, kGiantFall, 0);
        break;
    }
    case 2:
        if (stagger_flight_landed(me.o, count, 12)) {
            me.call_d0(countdown_set_min_kind3, 4);
            me.sound(kLandingSound);
            giant_anim(me, kGiantLie, 0);
        }
        break;
    default: {
        if (giant_counted_out(me)) {
            back_to_the_fight(me);
            break;
        }
        if ((me.b(count) & 1) == 0) stagger_dust(me.o, 16);
        break;
    }
    }
    draw(me);
}

void defeat_step(const ObjectRun& me) {
    const bool shows_panel = per_defeat_stage() || me.b(last) != 0;
    switch (me.b(obj::sub_state2)) {
    case 0: {
        me.set_b(obj::sub_state2, 2);
        if (shows_panel) a5_wb(kTimerFreeze, 1);
        me.set_b(obj::shadow, kAirborne);
        me.sound(kDefeatSound);
        me.set_w(obj::vy, 768);
        me.set_w(obj::ay, static_cast<uint16_t>(-32));
        const uint32_t s = player_record_checked(me.l(striker));
        me.set_b(obj::flip, me.x() < obj_ws(s, obj::x_pixel) ? kFacingRight : 0);
        giant_anim(me, kGiantFall, 0);
        return draw(me);
    }
    case 2:
        me.call(obj_move_y);
        // The first negative speed marks the peak: 768 / 32 = 24 steps of the acceleration reach
        // 0, the next goes below. The saved hit word is put back before the bonus call.
        if (me.ws(obj::vy) < 0) {
            me.set_b(obj::sub_state2, 4);
            giant_anim(me, kGiantFall, 1);
            if (shows_panel) {
                me.set_w(obj::hit_result, me.w(saved_hit));
                me.call(stage_clear_bonus);
            }
        }
        return draw(me);
    case 4:
        me.call(obj_move_y);
        if (me.y() < 0) {
            me.set_l(obj::y, 0);
            me.set_b(obj::sub_state2, 6);
            me.set_b(count, 60);
            me.call_d0(countdown_set_min_kind3, 6);
            me.sound(kDefeatLandingSound);
            kit::position_d0_d2(me.x(), static_cast<int16_t>(me.y() + 16), me.z());
            m68k_set_low_w(M68kRegs.D3, kRewardGroup);
            me.call(spawn_f212_group);
            // The crate is only marked as owed here. reactions() tries to drop it later in this
            // same frame and again each frame until it succeeds.
            if (per_defeat_stage()) me.set_b(crate_owed, 1);
            giant_anim(me, kGiantFall, 2);
        }
        return draw(me);
    case 6:
        if (giant_counted_out(me)) {
            me.set_b(obj::sub_state2, 8);
            me.set_b(count, 240);
        }
        // Bit 1 of the count shows the giant for two frames and hides it for two: 59 and 58 draw,
        // 57 and 56 do not. It is clear in 240, so the hiding starts at once.
        if ((me.b(count) & 2) != 0) draw(me);
        return;
    default:
        if (giant_counted_out(me)) me.set_b(obj::routine, 6);
        return;
    }
}

void reactions(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case kKnockback: knockback(me); break;
    case kDefeat: defeat_step(me); break;
    default: flinch(me); break;
    }
    // Stage 5's crate, owed while list D has no room.
    if (me.b(crate_owed) != 0 && reward_crate_drop(me.o, static_cast<int16_t>(cam_y() + 112), kCrateContent))
        me.set_b(crate_owed, 0);
    probe(me);
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    if (me.b(flash) != 0) {
        me.set_b(flash, me.b(flash) - 1u);
        me.set_b(obj::draw_flags, me.b(obj::draw_flags) & 2u);
    }
}

// ---- The frames ----------------------------------------------------------------------

void active(const ObjectRun& me) {
    if (a5_b(kFreezeByte) == 0) giant_pattern_step(me);
    probe(me);
    me.set_b(obj::hit_marker, 0);
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    // A running flash takes the place of the hit test, so a giant just hit cannot be hit again
    // until the count is back at 0.
    if (me.b(flash) != 0) {
        me.set_b(flash, me.b(flash) - 1u);
        me.set_b(obj::draw_flags, me.b(obj::draw_flags) & 2u);
    } else if (me.b(obj::routine) == 2) {
        hit_test(me);
    }
    draw(me);
}

// A removal waits while a crate is still owed: the stage ends by it.
void removal(const ObjectRun& me) {
    if (me.b(crate_owed) != 0) {
        if (!reward_crate_drop(me.o, static_cast<int16_t>(cam_y() + 112), kCrateContent)) return;
        me.set_b(crate_owed, 0);
    }
    // The lowering stands first because the present count must fall on stage 5 too; with the stage
    // test in front, the short circuit would skip it there.
    if (count_lowered(kBossMembersPresent) && !per_defeat_stage()) a5_wb(kStageEndSignal, 1);
    me.call(obj_free_a);
}

// Runs in sub-state 0 and leaves sub-state 2, so each giant raises the two counts once, to match
// the lowerings in defeat() and removal().
void entrance_start(const ObjectRun& me) {
    me.set_b(obj::sub_state, 2);
    count_raised(kBossMembersPresent);
    count_raised(kBossMembersStanding);
    me.set_b(obj::draw_flags, 3);
    me.set_b(flash, 0);
    me.set_b(walking, 0);
}

void to_the_fight(const ObjectRun& me, uint8_t walk_flag) {
    me.states(2, 0, 0, 0);
    me.set_b(walking, walk_flag);
    // The target must be set before the choice, which measures the distance to it.
    giant_face_target(me);
    giant_choose_attack(me);
}

void drop_in(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case 0:
        entrance_start(me);
        a5_wb(kBossFight, 1);
        a5_wb(kCameraMode, 1);
        me.set_b(obj::palette, 28);
        me.set_b(obj::shadow, kAirborne);
        me.set_w(obj::vy, 0);
        me.set_w(obj::ay, static_cast<uint16_t>(-32));
        me.call_d0(obj_set_vitality, kDropInVitality);
        me.call_d0(vitality_bar_set, me.w(obj::vitality));
        me.sound(kMusic);
        giant_anim(me, kGiantDropIn, 0);
        break;
    case 2:
        me.call(obj_move_y);
        if (me.y() < 0) {
            me.set_b(obj::sub_state, 4);
            me.set_l(obj::y, 0);
            me.set_b(obj::shadow, 0);
            giant_landing_effects(me);
            giant_anim(me, kGiantDropIn, 1);
        }
        break;
    default:
        if (me.anim_step()) to_the_fight(me, 0);
        break;
    }
    draw(me);
}

void walk_in(const ObjectRun& me) {
    if (me.b(obj::sub_state) == 0) {
        entrance_start(me);
        me.set_w(obj::ax, 0);
        me.set_b(count, 40);
        giant_anim(me, kGiantWalk, 0);
    } else {
        // The move comes before the countdown, so the count of 40 gives 40 moves, the last on the
        // frame that starts the fight.
        me.call(obj_move_x);
        if (giant_counted_out(me)) to_the_fight(me, 1);
        else me.anim_step();
    }
    draw(me);
}

void run(void (*entrance)(const ObjectRun&)) {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: entrance(me); break;
    case 2: active(me); break;
    case 4: reactions(me); break;
    default: removal(me); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace

// ---- The choice and the targeting -------------------------------------------------------

uint32_t giant_target_of(const ObjectRun& me) { return player_record_checked(me.l(target)); }
int giant_depth_gap(const ObjectRun& me) { return std::abs(me.z() - obj_ws(giant_target_of(me), obj::z_pixel)); }

bool giant_face_target(const ObjectRun& me) {
    // With nobody active the old target is kept and pattern 6 starts from its first step. A caller
    // that sets a pattern itself must do so before this call.
    if (active_players() == 0) {
        me.set_b(pattern, 6);
        me.set_b(obj::sub_state, 0);
        me.set_b(obj::sub_state2, 0);
        me.set_b(obj::sub_state3, 0);
        return false;
    }
    const uint32_t a1 = M68kRegs.A1;
    me.call(target_player_nearest);
    const uint32_t t = M68kRegs.A1;
    M68kRegs.A1 = a1;
    me.set_l(target, t);
    me.set_b(obj::flip, obj_ws(t, obj::x_pixel) <= me.x() ? 0 : kFacingRight);
    return true;
}

void giant_faces_target(const ObjectRun& me) {
    me.set_b(obj::flip, me.x() <= obj_ws(giant_target_of(me), obj::x_pixel) ? kFacingRight : 0);
}

// The caller resets the sub-states first, since a new pattern starts at step 0. The choice uses
// the target held so far; the last line then picks a new one, or replaces the pattern by 6 when
// nobody is active.
void giant_choose_attack(const ObjectRun& me) {
    const bool b = me.b(variant) != 0;
    const uint32_t t = giant_target_of(me);
    const int dx = std::abs(me.x() - obj_ws(t, obj::x_pixel));
    const int dz = me.z() - obj_ws(t, obj::z_pixel);
    // The row is 3 * distance + depth. With variant 0, a target 100 away in X and with a Z 20
    // greater gives distance 1 and, from dz = -20, depth 2: row 5.
    const int distance = dx <= (b ? 104 : 88) ? 0 : dx <= (b ? 136 : 120) ? 1 : 2;
    const int depth = dz > 8 ? 0 : dz >= -8 ? 1 : 2;
    const uint16_t column = (b ? random_draw(kRandom18, 9041) : random_draw(kRandom16, 9041)) & 15;
    const GiantChoice c = (b ? kGiantChoicesB : kGiantChoicesA)[static_cast<size_t>(3 * distance + depth)][column];
    me.set_b(count, c.duration);
    me.set_b(obj::direction, c.code);
    // Codes below 8 are walks, with the X speed mirrored when facing right. The others are
    // patterns: code 10 starts pattern 3, the grab.
    if (c.code < 8) {
        me.set_b(pattern, 0);
        me.call_d0(obj_set_motion_table_b, kWalkMotion);
        if (facing_right(me)) me.set_w(obj::vx, static_cast<uint16_t>(-me.ws(obj::vx)));
    } else {
        me.set_b(pattern, static_cast<uint8_t>(c.code - 7));
    }
    // Beyond the view and facing toward it: the jump back.
    const bool right_of_view = me.x() > cam_x() + 416, left_of_view = me.x() < cam_x() - 32;
    if ((right_of_view || left_of_view) && me.b(obj::flip) != (right_of_view ? kFacingRight : 0)) me.set_b(pattern, 7);
    giant_face_target(me);
}

// The walk flag is 1 from patterns that leave the walk animation set, so that a following walk
// does not restart it.
void giant_end_pattern(const ObjectRun& me, uint8_t walk_flag) {
    me.set_b(obj::sub_state, 0);
    me.set_b(obj::sub_state2, 0);
    me.set_b(obj::sub_state3, 0);
    me.set_b(walking, walk_flag);
    giant_choose_attack(me);
}

// ---- The shared routines ----------------------------------------------------------------

bool giant_counted_out(const ObjectRun& me) {
    // Lowers first, then tests: a count of n answers true on the nth call. A count of 0 wraps to
    // 255 and takes 256 calls.
    const uint8_t left = static_cast<uint8_t>(me.b(count) - 1);
    me.set_b(count, left);
    return left == 0;
}

void giant_anim(const ObjectRun& me, HeavyBossAnimSet set, int step) { me.anim_set(heavy_boss_anim_table(set), step); }

bool giant_landed(const ObjectRun& me) {
    // The test is strict, so height 0 is not yet a landing. Writing the whole long clears the
    // fraction of the height as well.
    if (me.y() >= 0) return false;
    me.set_l(obj::y, 0);
    me.set_b(obj::shadow, 0);
    return true;
}

void giant_landing_effects(const ObjectRun& me) {
    me.call_d0(countdown_set_min_kind3, 4);
    me.sound(kLandingSound);
    for (int offset : {40, 20, 0, -20, -40}) {
        const uint16_t parameter = random_draw(kRandom1A, 30265) & 3;
        const int x = me.x() + offset + (random_draw(kRandom1C, 17273) & 15);
        spawn_with_d3_d4(me.o, spawn_f_type24, x, me.y() + 8, me.z() - 1, 31, parameter);
    }
}

uint16_t giant_entry(uint16_t entry, uint16_t strong_entry) {
    return a5_b(kStageNumber) == kStrongStage ? strong_entry : entry;
}

// Reaction 4 also keeps hit_test() from staggering the giant, so it must not stay set once the
// blow is over.
void giant_blow_on(const ObjectRun& me, uint16_t entry, uint16_t strong_entry) {
    me.set_b(obj::hit_flags, 7);
    me.set_b(obj::hit_reaction, 4);
    me.call_d0(obj_set_attack, giant_entry(entry, strong_entry));
}

// Patterns call this in their first step, because the one before may have ended with its blow
// live.
void giant_blow_off(const ObjectRun& me) {
    me.set_b(obj::hit_flags, 3);
    me.set_b(obj::hit_reaction, 0);
}

void giant_throw_object(const ObjectRun& me, uint16_t word72) {
    const uint32_t a1 = M68kRegs.A1;
    me.call(obj_alloc_c_low);
    if (M68kRegs.C == 0) {
        const uint32_t t = M68kRegs.A1;
        obj_set_b(t, obj::active, 1);
        obj_set_w(t, obj::type, kThrownType);
        obj_set_w(t, 72, word72);
        obj_set_l(t, 96, me.o);
    }
    M68kRegs.A1 = a1;
}

void giant_rush_dust(const ObjectRun& me) {
    spawn_with_d3_d4(me.o, spawn_f_type24, me.x() + (facing_right(me) ? -40 : 40), me.y(), me.z() - 1, 15, 2);
}

void giant_fall_objects_a(const ObjectRun& me) {
    // The count must be 0 when the descent starts. It is raised here alone, so this runs before
    // giant_fall_objects_b(), and the exact test for 8 makes the drop happen once.
    me.set_b(count, me.b(count) + 1u);
    if (me.b(count) != 8) return;
    for (int offset : {32, 0, -32})
        if (spawn_with_d3_d4(me.o, spawn_f_type24, me.x() + offset, cam_y() + 240, 0, 0, 3))
            obj_set_w(M68kRegs.A1, obj::ay, static_cast<uint16_t>(-16));
}

void giant_fall_objects_b(const ObjectRun& me) {
    if (me.b(count) != 12) return;
    // One random offset of 0 to 31 serves all three objects. Taking Z off the height keeps Y + Z
    // the same at any depth: with Z 40 and r 10, Y is camera Y + 206 and the sum camera Y + 246.
    const int r = static_cast<uint16_t>(a5_rw(kRandom18) - 32049) & 31;
    for (int offset : {48, 0, -48}) {
        kit::position_d0_d2(static_cast<int16_t>(me.x() + offset), static_cast<int16_t>(cam_y() + 256 - me.z() - r),
                            me.z());
        me.call(spawn_f_type28);
    }
}

bool giant_grab_test(const ObjectRun& me) {
    const uint32_t p = giant_target_of(me);
    // The X window is centred 64 ahead of the giant on the side it faces; the Z and Y windows are
    // centred on the giant itself.
    const int reach_x = me.x() + (facing_right(me) ? 64 : -64);
    // While the stage-end signal is set nobody can be held.
    const bool ready = obj_b(p, obj::active) != 0 && obj_b(p, 52) == 0 && obj_w(p, 92) == 0 &&
                       obj_b(p, obj::routine) == 2 && a5_b(kStageEndSignal) == 0;
    const bool within = in_window(reach_x - obj_ws(p, obj::x_pixel), 36) &&
                        in_window(me.z() - obj_ws(p, obj::z_pixel), 8) &&
                        in_window(me.y() - obj_ws(p, obj::y_pixel), 8);
    if (!ready || !within) {
        me.set_b(grabbed, 0);
        return false;
    }
    // The held state from its start: routine 4, sub-state 4, steps 0.
    obj_set_l(p, obj::routine, 0x00000404);
    obj_set_l(p, 88, me.o);
    obj_set_b(p, 87, 0);
    obj_set_b(p, obj::flip, me.x() < obj_ws(p, obj::x_pixel) ? kFacingRight : 0);
    me.set_b(grabbed, 1);
    return true;
}

// Call this after the frame's animation step, because the mark read below selects the pose's
// offsets.
void giant_hold_place(const ObjectRun& me, uint32_t p) {
    obj_set_l(p, 88, me.o);
    obj_set_w(p, obj::x_pixel, static_cast<uint16_t>(me.x()));
    obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(me.y()));
    obj_set_w(p, obj::z_pixel, static_cast<uint16_t>(me.z() + 1));
    // Classes 0, 2 and 3 share a row; a class past the five reads as class 0,
    // a pose past the five rows as the last row.
    const int cls = player_class_index(p);
    const auto& rows = kGiantHoldOffsets[cls == 1 ? 1 : cls == 4 ? 2 : 0];
    const GiantHoldOffset& off = rows[std::min<size_t>(me.b(mark) / 4u, rows.size() - 1)];
    obj_set_w(p, obj::x_pixel, static_cast<uint16_t>(me.x() + (facing_right(me) ? off.dx : -off.dx)));
    obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(me.y() + off.dy));
}

void giant_slam_spark(const ObjectRun& me) {
    spark_at(me, me.x() + (facing_right(me) ? 40 : -40), me.y() + 100, me.z() - 1);
    me.sound(kSlamSound);
}

void giant76_update() { run(drop_in); }
void giant136_update() { run(walk_in); }

}  // namespace tallowmere
