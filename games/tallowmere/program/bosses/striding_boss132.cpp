// The striding boss (striding_boss132.h): the set-up with its striker, the
// choice, the wait, the walk with its footfalls and pursuit, the two
// attacks, the hit and the defeat, the removal.
#include "games/tallowmere/program/bosses/striding_boss132.h"

#include <cstdlib>

#include "games/tallowmere/data/animations/raider_animations.h"
#include "games/tallowmere/program/bosses/attached_striker84.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/crates.h"

namespace tallowmere {

namespace {

using namespace strider132;

// Runs one object per call by its routine byte: 0 sets it up, 2 fights, 4 plays the defeat, and
// other values remove it. While fighting, a sub-state byte picks the choice, the wait, the walk or
// an attack, and a chosen move starts on the same frame. The hit check follows the move and leads
// either to a short flash or to the defeat walk, the leap and the landing burst. Called services
// hand results back in M68kRegs, so these are read straight after the call. Objects with a
// non-zero role share this code but leave the camera, vitality bar, timer and rewards alone.
constexpr uint8_t kFacingSet = 32;
constexpr uint16_t kStartSound = 6, kVoiceSound = 52, kFootfallSound = 47, kStrikeSound = 45, kHitSound = 99,
                   kDefeatSound = 55, kLandingSound = 56;
constexpr uint16_t kDefeatGroup = 5, kRewardContent = 4, kHitText = 3;
enum SubState : uint8_t { kChoose = 0, kWait = 2, kWalk = 4, kFirstAttack = 6, kSecondAttack = 8 };

int16_t cam_x() { return a5_rw_s(kCameraX); }
int16_t cam_y() { return a5_rw_s(kCameraY); }
bool facing_set(const ObjectRun& me) { return me.b(obj::flip) != 0; }
bool boss(const ObjectRun& me) { return me.b(role) == 0; }
void anim(const ObjectRun& me, RaiderAnimSet set, int sequence) { me.anim_set(raider_anim_table(set), sequence); }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
// Clearing sub_state2 makes the next state's first-frame block run, which starts its animation.
void to_sub_state(const ObjectRun& me, uint8_t s) {
    me.set_b(obj::sub_state, s);
    me.set_b(obj::sub_state2, 0);
}
bool no_player_active() {
    for (int n = 0; n < kPlayerCount; ++n)
        if (a5_b(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes)) != 0) return false;
    return true;
}
// The stride frame in +48 (0 when its bits 12-15 are set, or past the six
// frames).
int stride_frame(const ObjectRun& me) {
    // The result indexes kStrides, so it has to stay 0-5: 0x0005 gives 5, while 0x0006 and 0x1003
    // give 0.
    const uint16_t w = me.w(obj::anim_signal);
    const int f = (w & 0xF000) != 0 ? 0 : w & 7;
    return f < 6 ? f : 0;
}

void routine2(const ObjectRun& me);

// ---- Walking -----------------------------------------------------------------------

void take_stride(const ObjectRun& me, int frame, bool keep_on_screen) {
    const Stride& s = kStrides[static_cast<size_t>(frame)][me.b(obj::direction) & 7];
    me.x_add_long(s.dx * 256);
    me.set_l(obj::z, me.l(obj::z) + static_cast<uint32_t>(s.dz * 256));
    kit::probe(me.o);
    if (!keep_on_screen) return;
    // With the camera at 0, x 417 sends it left (direction 6) and x -32 sends it right (direction
    // 2). Setting quick and clearing pursuit keeps the footfall code in walk from re-aiming or
    // attacking during these 12 strides.
    const bool right = me.x() > cam_x() + 416, left = me.x() <= cam_x() - 32;
    if (!right && !left) return;
    me.set_b(obj::flip, right ? 0 : kFacingSet);
    me.set_b(obj::direction, right ? 6 : 2);
    me.set_b(quick, 1);
    me.set_b(pursuit, 0);
    me.set_w(timer, 12);
}

// A backward stride takes the step and then shows the frame before; a
// forward one shows the next frame and takes its step.
void stride_on(const ObjectRun& me, int frame, RaiderAnimSet set, bool keep_on_screen) {
    const uint8_t d = me.b(obj::direction) & 7;
    // Directions 1-3 lead right and 5-7 left, so a boss facing right steps backward with 5-7.
    // Directions 0 and 4 change depth alone and count as forward.
    const bool backward = d != 0 && d != 4 && (facing_set(me) ? d >= 5 : d <= 3);
    if (backward) {
        take_stride(me, frame, keep_on_screen);
        // Adding 5 modulo 6 is one frame back with wrap-around: 3 becomes 2 and 0 becomes 5.
        anim(me, set, (frame + 5) % 6);
    } else {
        const int next = frame >= 5 ? 0 : frame + 1;
        anim(me, set, next);
        take_stride(me, next, keep_on_screen);
    }
}

// The goal 80 in front of the player of nearest depth, on its own side of him.
void re_aim(const ObjectRun& me) {
    me.call(target_player_nearest_z);
    const uint32_t t = M68kRegs.A1;
    const int16_t px = obj_ws(t, obj::x_pixel);
    // A player at the same x counts as being on the right. With the boss at 150 and the player at
    // 200, it faces right and the goal is 120, between the two.
    const bool right_of_it = px >= me.x();
    me.set_b(obj::flip, right_of_it ? kFacingSet : 0);
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(right_of_it ? px - 80 : px + 80));
    m68k_set_low_w(M68kRegs.D2, obj_w(t, obj::z_pixel));
    me.call(obj_direction_to_point);
    // The low byte of D0 is divided by 4 first and then masked to 0-7, so 24 becomes direction 6.
    me.set_b(obj::direction, static_cast<uint8_t>(M68kRegs.D0) / 4 & 7);
}

void first_attack(const ObjectRun& me);

void walk(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        me.set_b(quick, 0);
        uint8_t d = kMoves[me.b(move) & 15].direction;
        // Move directions are written for facing left; bit 0x80 mirrors them left to right.
        // Direction 2 becomes 6, while 0 and 4 stay as they are.
        if ((me.b(move) & 0x80) != 0) d = (8 - d) & 7;
        me.set_b(obj::direction, d);
        anim(me, kStriderStride, stride_frame(me));
    }
    bool ended = me.anim_step();
    // A quick walk steps the animation twice a frame, but the second step is skipped once the
    // first has ended a stride frame, so no stride is lost.
    if (!ended && me.b(quick) != 0) ended = me.anim_step();
    if (!ended) return;
    // The timer counts strides, not frames: a walk set to 4 takes four strides and goes back to
    // the choice when the next one would begin.
    if (me.w(timer) == 0) {
        to_sub_state(me, kChoose);
        me.set_b(pursuit, 0);
        return;
    }
    me.set_w(timer, me.w(timer) - 1u);
    const int frame = stride_frame(me);
    if (frame == 0 || frame == 3) {
        me.sound(kFootfallSound);
        // Pursuit turns toward the player on footfalls alone, so a direction holds for three
        // strides.
        if (me.b(pursuit) != 0) {
            re_aim(me);
        } else if (me.b(quick) == 0) {
            me.call(target_player_nearest_z);
            const uint32_t t = M68kRegs.A1;
            const int16_t point = static_cast<int16_t>(me.x() + (facing_set(me) ? 96 : -96));
            if (std::abs(obj_ws(t, obj::z_pixel) - me.z()) <= 16 && in_window(obj_ws(t, obj::x_pixel) - point, 32)) {
                // With a player near the point 96 ahead and within 16 in depth, one draw in four
                // attacks at once. The others start a quick pursuit of 6 to 21 strides, and quick
                // keeps this test from running again during it.
                if ((random_draw(kRandom16, 29065) & 3) == 0) {
                    to_sub_state(me, kFirstAttack);
                    return first_attack(me);
                }
                me.set_b(quick, 1);
                me.set_b(pursuit, 1);
                me.set_w(timer, (random_draw(kRandom18, 31704) & 15) + 6u);
                re_aim(me);
            }
        }
    }
    stride_on(me, frame, kStriderStride, true);
}

// ---- Attacks -----------------------------------------------------------------------

void first_attack(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        // The difficulty, 0-7, picks one of the sequences 0, 5, 10 up to 35.
        if (me.b(role) == 2) anim(me, kStriderFanAttack, 0);
        else anim(me, kStriderFirstAttack, 5 * difficulty_level_0_7());
    }
    if (me.anim_step()) {
        me.set_b(obj::sub_state, kWalk);
        // Entering the walk with sub_state2 already 2 skips its first-frame block, which would
        // clear quick and take the direction from kMoves. The boss thus backs away from its facing
        // side for four quick strides.
        me.set_b(obj::sub_state2, 2);
        me.set_b(pursuit, 0);
        me.set_b(quick, 1);
        me.set_w(timer, 4);
        me.set_b(obj::direction, facing_set(me) ? 6 : 2);
        return anim(me, kStriderStride, 0);
    }
    // The shot leaves on animation frames whose signal has a non-zero low byte; it starts 72 ahead
    // and 80 up.
    if (static_cast<uint8_t>(me.w(obj::anim_signal)) == 0) return;
    me.sound(kStrikeSound);
    kit::position_d0_d2(static_cast<int16_t>(me.x() + (facing_set(me) ? 72 : -72)),
                        static_cast<int16_t>(me.y() + 80), me.z());
    if (me.b(role) == 2) return me.call(spawn_c_type88_spray);
    m68k_set_low_w(M68kRegs.D3, 0);
    m68k_set_low_w(M68kRegs.D4, 0);
    me.call(spawn_c_type32);
}

void second_attack(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        anim(me, kStriderSecondAttack, 0);
    }
    // Written on each frame of the attack, including the one that ends it; the next choice comes a
    // frame later.
    me.set_w(obj::hitbox, kSecondAttackBox);
    me.set_b(obj::contact_effect, 1);
    if (me.anim_step()) to_sub_state(me, kChoose);
    me.set_b(obj::hit_flags, 3);
}

// ---- The choice and the active routine ---------------------------------------------

// True when a move was chosen and the active routine ran again.
bool choose(const ObjectRun& me) {
    if (no_player_active()) {
        anim(me, kStriderStride, 0);
        return false;
    }
    // Three values in four of the low two bits target the nearest player, the fourth the one
    // nearest in depth.
    const uint16_t r = static_cast<uint16_t>(a5_rw(kFrameCounter) + random_draw(kRandom16, 27288));
    me.call((r & 3) != 0 ? target_player_nearest : target_player_nearest_z);
    const uint32_t t = M68kRegs.A1;
    const int16_t px = obj_ws(t, obj::x_pixel), pz = obj_ws(t, obj::z_pixel);
    me.set_b(obj::flip, 0);
    me.set_b(move, 0);
    int d = me.x() - px;
    if (me.x() < px) {
        d = px - me.x();
        me.set_b(obj::flip, kFacingSet);
        me.set_b(move, 0x80);
    }
    const int distance = d < 96 ? 0 : d < 160 ? 48 : 96;
    // Depth steps at 8 either side of the boss: for z 100, a player at 92 gives 0, at 100 gives 16
    // and at 109 gives 32. With a distance of 100 (48) and depth 16 the index is 64-79, row 4 of
    // kMoveChoices; the largest index, 143, needs row 8.
    const int depth = (pz + 8 > me.z() ? 16 : 0) + (pz - 8 > me.z() ? 16 : 0);
    const int index = distance + depth + (random_draw(kRandom18, 14839) & 0xF);
    const uint8_t n = kMoveChoices[static_cast<size_t>(index / 16)][static_cast<size_t>(index % 16)];
    // The OR keeps the mirror bit set above, which walk reads later.
    me.set_b(move, me.b(move) | n);
    to_sub_state(me, kMoves[n].sub_state);
    me.set_w(timer, kMoves[n].timer);
    // The new sub-state must be in place before this nested run, which also does this frame's hit
    // check and drawing.
    routine2(me);
    return true;
}

bool sub_state_run(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case kChoose: return choose(me);
    case kWait:
        // The count is tested after it is lowered, so timers 0 and 1 both wait a single frame.
        if (me.w(timer) != 0) me.set_w(timer, me.w(timer) - 1u);
        if (me.w(timer) == 0) to_sub_state(me, kChoose);
        anim(me, kStriderStride, 0);
        return false;
    case kWalk: walk(me); return false;
    case kFirstAttack: first_attack(me); return false;
    case kSecondAttack: second_attack(me); return false;
    default: to_sub_state(me, kChoose); return false;
    }
}

void attribute_and_draw(const ObjectRun& me) {
    me.set_b(obj::draw_flags, 2);
    // A hit sets flash to 3, which gives three frames with draw flags 3, the frame of the hit
    // included.
    if (me.b(flash) != 0) {
        me.set_b(obj::draw_flags, 3);
        me.set_b(flash, me.b(flash) - 1u);
    }
    draw(me);
}

// ---- The hit, the defeat and the removal -------------------------------------------

void blink_draw(const ObjectRun& me) {
    if ((a5_rw(kModeFrames) & 1) == 0) draw(me);
}

void leap_and_burst(const ObjectRun& me) {
    // The long at vy separates flight from landing. Touching down clears it, so the burst and
    // rewards happen once and later frames just play out the animation, blinking.
    if (me.l(obj::vy) != 0) {
        me.call(obj_move_xy);
        if (me.y() >= 0) return draw(me);
        me.set_l(obj::y, 0);
        me.set_l(obj::vy, 0);
        if (boss(me)) {
            me.call(stage_clear_bonus);
            kit::position_d0_d2(me.x(), me.y(), me.z());
            m68k_set_low_w(M68kRegs.D3, kDefeatGroup);
            me.call(spawn_f212_group);
        }
        me.sound(kLandingSound);
        for (int i = 0; i < 8; ++i) {
            // The eight pieces scatter from 88 left to 39 right of the boss, 0-31 up, and from -16
            // to +15 in depth.
            kit::position_d0_d2(static_cast<int16_t>(me.x() - 88 + (random_draw(kRandom16, -25695) & 127)),
                                static_cast<int16_t>(me.y() + (random_draw(kRandom18, 32583) & 31)),
                                static_cast<int16_t>(me.z() - 16 + (random_draw(kRandom1A, 12733) & 31)));
            m68k_set_low_w(M68kRegs.D3, 31);
            m68k_set_low_w(M68kRegs.D4, random_draw(kRandom1C, -26215) & 3);
            me.call(spawn_f_type24);
        }
        if (boss(me)) {
            m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(cam_y() + 80));
            m68k_set_low_w(M68kRegs.D1, kRewardContent);
            me.call(spawn_d_type32);
        }
        return blink_draw(me);
    }
    // Routine 6 reaches the removal on the next update; nothing is drawn on this frame.
    if (me.anim_step()) return me.set_b(obj::routine, 6);
    blink_draw(me);
}

void defeat_walk(const ObjectRun& me) {
    // Passing false lets it back toward the edge without being turned round as in the fight.
    if (me.anim_step()) stride_on(me, stride_frame(me), kStriderDefeatWalk, false);
    // With the camera at 0, a boss facing right backs left until x is 48 or less, one facing left
    // backs right until 336 or more. If it is already past that, the leap starts at once.
    const bool walking_on = facing_set(me) ? me.x() > cam_x() + 48 : me.x() < cam_x() + 336;
    if (walking_on) return draw(me);
    me.set_b(obj::sub_state3, 4);
    me.set_l(obj::vx, 0);
    me.set_w(obj::vy, 768);
    me.set_w(obj::ay, static_cast<uint16_t>(-32));
    anim(me, kStriderLeap, 0);
    leap_and_burst(me);
}

void hit_taken(const ObjectRun& me) {
    if (boss(me)) me.call_d0(vitality_bar_draw, me.w(obj::vitality));
    if (me.w(obj::vitality) != 0) {
        me.set_b(flash, 3);
        me.call_d0(player_class_text, kHitText);
        me.sound(kHitSound);
        return attribute_and_draw(me);
    }
    me.set_b(obj::routine, 4);
    // Value 2 sends the following updates to defeat_walk, until the leap changes it to 4.
    me.set_b(obj::sub_state3, 2);
    kit::stop(me.o);
    me.set_b(obj::direction, facing_set(me) ? 6 : 2);
    me.set_b(obj::draw_flags, 2);
    if (boss(me)) a5_wb(kTimerFreeze, 1);
    me.sound(kDefeatSound);
    anim(me, kStriderDefeatWalk, 0);
    defeat_walk(me);
}

void routine2(const ObjectRun& me) {
    // The freeze byte stops moves and their timers, while the voice, hit check and drawing go on.
    // A true result means the nested run has done all of that already, so repeating it here would
    // draw twice.
    if (a5_b(kFreezeByte) == 0 && sub_state_run(me)) return;
    if (me.b(voice) != 0) {
        me.set_b(voice, me.b(voice) - 1u);
    } else {
        // The pause is 48-175 frames. It restarts even when the first attack keeps the voice
        // silent.
        me.set_b(voice, (random_draw(kRandom16, -32323) & 127) + 48u);
        if (me.b(obj::sub_state) != kFirstAttack) me.sound(kVoiceSound);
    }
    // Copied after the move, which may have turned the boss, so that the hit check works with the
    // current facing.
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    // Hits are looked for on one phase in four; hit_taken does its own drawing, hence the return.
    if ((me.phase() & 3) == 0) {
        me.call(obj_hit_check);
        if (m68k_low_w(M68kRegs.D2) != 0) return hit_taken(me);
    }
    attribute_and_draw(me);
}

void set_up(const ObjectRun& me) {
    me.set_b(obj::routine, 2);
    me.set_b(flash, 0);
    me.set_b(voice, 0);
    me.set_b(pursuit, 0);
    me.set_w(timer, 0);
    me.set_w(obj::draw_flags, 0x502);
    me.set_b(obj::hit_flags, 3);
    me.call(spawn_a_type84);
    if (boss(me)) {
        a5_wb(kCameraMode, 1);
        a5_wb(kBossFight, 1);
        me.call_d0(obj_set_vitality, kBossVitality);
        // The bar is set from the vitality field, so the field has to be filled first.
        me.call_d0(vitality_bar_set, me.w(obj::vitality));
        me.sound(kStartSound);
    } else {
        me.call_d0(obj_set_vitality, kCopyVitality);
    }
    routine2(me);
}

void removal(const ObjectRun& me) {
    if (boss(me)) {
        a5_wb(kCameraMode, 0);
    } else {
        // The placer is read before this slot is freed, and its count at +92 is lowered only while
        // that object is still active.
        const uint32_t o = object_at(me.l(placer));
        if (o != 0 && obj_b(o, obj::active) != 0) owner_count_lower_at(o, 92);
    }
    me.call(obj_free_a);
}

}  // namespace

void striding_boss132_update() {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    // A0 and D7 are put back at the end whatever the services left in them, so the caller can go
    // on with its slot and count.
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: set_up(me); break;
    case 2: routine2(me); break;
    case 4:
        if (me.b(obj::sub_state3) == 2) defeat_walk(me);
        else if (me.b(obj::sub_state3) == 4) leap_and_burst(me);
        else hit_taken(me);
        break;
    default: removal(me); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
