// The clinging leaper (clinging_leaper112.h).
#include "games/tallowmere/program/enemies/raiders/clinging_leaper112.h"

#include "games/tallowmere/data/animations/raider_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/hits/hit_tables.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/particles.h"
#include "games/tallowmere/program/services/object_services.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

namespace leaper112 {
const std::array<uint8_t, 4> kLeapCount = {2, 3, 4, 6};
// Indexed by the player's class, which must be 0 to 4. cling negates x for a mirrored player and
// adds the height to the player's Y.
const std::array<ClingOffset, 5> kClingOffset = {{{-24, 8}, {-16, 8}, {-16, 8}, {-16, 8}, {-16, 0}}};
}  // namespace leaper112

namespace {

using namespace leaper112;

constexpr uint8_t kFlipped = 0x20;
constexpr uint16_t kHitSound = 99;
// The near zones are centred 112 to either side and are 16 wide each way, so they cover distances
// 96 to 128. The wide zone reaches 112 both ways from the centre and overlaps them.
constexpr int16_t kNearShift = 112, kNearHalf = 16, kWideHalf = 112;
enum SubState : uint8_t { kWaiting = 0, kLeaping = 2, kClinging = 4 };

uint32_t record(int n) { return a5_address(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes)); }
void anim(const ObjectRun& me, RaiderAnimSet set, int sequence) { me.anim_set(raider_anim_table(set), sequence); }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
bool quarter(const ObjectRun& me) { return (me.phase() & 3) == 0; }
// Clearing sub_state2 makes the new sub-state run its setup the next time it is called.
void to_sub_state(const ObjectRun& me, uint8_t s) {
    me.set_b(obj::sub_state, s);
    me.set_b(obj::sub_state2, 0);
}
void velocities_clear(const ObjectRun& me) {
    // The long writes clear each velocity together with the word that follows it.
    for (uint32_t f : {obj::vx, obj::vy, obj::vz}) me.set_l(f, 0);
}
bool within(int32_t d, int32_t half) { return d >= -half && d <= half; }

// ---- Tests -------------------------------------------------------------------------

// The first of players 1-3 in the zone of half width `half` about X + shift.
bool proximity(const ObjectRun& me, int16_t shift, int16_t half) {
    // Inactive records are skipped and the limits are inclusive. At X 500 with shift -112 and half
    // 16, a player at X 372 to 404 counts if Z is within 8 and Y within 16.
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = record(n);
        if (obj_b(p, obj::active) == 0) continue;
        if (within(obj_ws(p, obj::z_pixel) - me.z(), 8) && within(obj_ws(p, obj::y_pixel) - me.y(), 16) &&
            within(obj_ws(p, obj::x_pixel) - (me.x() + shift), half))
            return true;
    }
    return false;
}

// cling lets go on the same record fields, so a player who failed these tests would be released at
// once. seized is written only on success, and a failed test keeps the leap's target.
bool grab_player(const ObjectRun& me, uint32_t p) {
    if (obj_b(p, obj::active) == 0 || obj_b(p, obj::routine) != 2 || obj_w(p, 92) != 0 || obj_b(p, 52) != 0)
        return false;
    // The words used from the hit box are the Z offset (0), X offset (2), half width (3), Y offset
    // (4) and half height (5). The X offset is turned for a mirrored player. The leaper widens the
    // box by 16 in X and 8 in Y and measures from a point 24 above its own Y, so a half width of
    // 12 reaches 28.
    const uint32_t box = hit_box_entry(obj_w(p, obj::hitbox));
    if (box == 0) return false;
    auto word = [box](int i) { return static_cast<int32_t>(static_cast<int16_t>(m68k_read_w(box + 2u * i))); };
    const int32_t x_offset = obj_b(p, 75) != 0 ? -word(2) : word(2);
    if (!within(obj_ws(p, obj::z_pixel) + word(0) - me.z(), 8)) return false;
    if (!within(obj_ws(p, obj::x_pixel) + x_offset - me.x(), word(3) + 16)) return false;
    if (!within(obj_ws(p, obj::y_pixel) + word(4) - (me.y() + 24), word(5) + 8)) return false;
    me.set_l(seized, p);
    return true;
}

bool grab_test(const ObjectRun& me) {
    for (int n = 0; n < kPlayerCount; ++n)
        if (grab_player(me, record(n))) return true;
    return false;
}

// ---- Leaps -------------------------------------------------------------------------

void airborne(const ObjectRun& me);

// ay 0xFFA0 is -96 as a signed word, against a starting vy of 1536. The direction is left as it
// is, so a caller that does not choose one repeats the last.
void leap(const ObjectRun& me) {
    me.set_w(obj::vy, 0x0600);
    me.set_w(obj::ay, 0xFFA0);
    me.call_d0(obj_set_motion_table_b, 11);
    anim(me, kLeaperLeap, 0);
    airborne(me);
}

void target_and_leap(const ObjectRun& me) {
    me.call(target_player_unclaimed);
    // D0 of -1 abandons the leap and goes back to waiting, while 0 asks for the nearest player
    // instead. A1 then holds the target and is copied before later calls can change it.
    if (M68kRegs.D0 == -1) return to_sub_state(me, kWaiting);
    if (M68kRegs.D0 == 0) me.call(target_player_nearest);
    const uint32_t t = M68kRegs.A1;
    me.set_l(seized, t);
    // A hopping leaper moves only along X, 24 toward a target at its right or level with it and 8
    // toward the left. Otherwise it uses the full 32-step direction.
    if (me.b(hopping) != 0) {
        me.set_b(obj::direction, obj_ws(t, obj::x_pixel) >= me.x() ? 24 : 8);
    } else {
        me.call(obj_direction_to_target);
        me.set_b(obj::direction, static_cast<uint8_t>(M68kRegs.D0) & 0x1F);
    }
    leap(me);
}

bool reversing_wall(uint8_t attribute) { return attribute == 5 || attribute == 7 || attribute == 9 || attribute == 11; }

void airborne(const ObjectRun& me) {
    int pose;
    // A non-zero mark means flight. A zero mark is a pose on the ground, and its end decides what
    // follows: another hop, the next counted leap, or the closing pose.
    if (static_cast<uint8_t>(me.w(obj::anim_signal)) != 0) {
        me.call(obj_move_dir_xz_fall);
        kit::probe(me.o);
        // D2 is tested right after the probe, before another call can overwrite it. Adding 16 of
        // 32 steps turns the hop round: 24 becomes 40, and 40 & 31 is 8.
        if (m68k_low_w(M68kRegs.D2) != 0 && me.b(hopping) != 0 && reversing_wall(me.b(obj::map_attr)))
            me.set_b(obj::direction, (me.b(obj::direction) + 16) & 0x1F);
        // The claim is written again on each flight frame, and only if seized still gives a player
        // record.
        if (const uint32_t t = player_record_at(me.l(seized))) obj_set_b(t, kPlayerClaim, 1);
        const int16_t vx = me.ws(obj::vx);
        if (vx != 0) me.set_b(obj::flip, vx < 0 ? kFlipped : 0);
        if (me.ws(obj::vy) >= 0) {
            pose = me.y() <= 16 ? 1 : 2;
        } else if (me.y() < 0) {
            me.set_l(obj::y, 0);
            pose = 4;
        } else {
            pose = me.y() < 16 ? 3 : 2;
        }
    } else {
        if (!me.anim_step()) return;
        // leap is called without choosing a target again, so hops go on in the same direction
        // until a wall reverses them.
        if (me.b(hopping) != 0) return leap(me);
        if (me.b(leaps_left) != 0) {
            me.set_b(leaps_left, me.b(leaps_left) - 1u);
            return target_and_leap(me);
        }
        // Stage 4 makes leaping wait for pose 5 to end before it switches the leaper to hopping.
        me.set_b(obj::sub_state2, 4);
        velocities_clear(me);
        pose = 5;
    }
    anim(me, kLeaperLeap, pose);
    // Grabbing needs height, so neither the landing frame nor the closing pose can seize anyone. A
    // hopping leaper never clings.
    if (me.l(obj::y) != 0 && me.b(hopping) == 0 && quarter(me) && grab_test(me)) to_sub_state(me, kClinging);
}

void leaping(const ObjectRun& me) {
    switch (me.b(obj::sub_state2)) {
    case 0: {
        me.set_b(obj::sub_state2, 2);
        const int level = a5_rw(kDifficultyWord) / 4;
        // leaps_left counts the leaps after the first. Difficulty 5 gives level 1 and the entry 3,
        // so four leaps in all; levels above 3 use the last entry.
        me.set_b(leaps_left, kLeapCount[static_cast<size_t>(level > 3 ? 3 : level)]);
        return target_and_leap(me);
    }
    case 2: return airborne(me);
    default:
        if (!me.anim_step()) return;
        me.set_b(hopping, 1);
        // The hopping leaper rests for 120 frames before waiting looks for players again.
        me.set_w(timer, 120);
        to_sub_state(me, kWaiting);
    }
}

// ---- Waiting -----------------------------------------------------------------------

void wide_test(const ObjectRun& me, bool any_frame) {
    if (!any_frame && !quarter(me)) return;
    if (proximity(me, 0, kWideHalf)) to_sub_state(me, kLeaping);
}

void waiting(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        velocities_clear(me);
        // home keeps the true X, and each later call restores it before shaking, so the random
        // offsets cannot add up to a drift.
        me.set_w(home, me.w(obj::x_pixel));
        // anim_signal + 1 is the low byte of the big-endian word, the same mark airborne reads.
        if (me.b(obj::anim_signal + 1) != 0) anim(me, kLeaperRest, 0);
    }
    if (me.b(hopping) != 0) {
        if (me.w(timer) != 0) {
            me.set_w(timer, me.w(timer) - 1u);
            return;
        }
        return wide_test(me, false);
    }
    me.set_w(obj::x_pixel, me.w(home));
    if (me.b(tremble) != 0) {
        me.set_b(tremble, me.b(tremble) - 1u);
        // tremble starts at 255 and is lowered before this test, so values 254 to 224 shake for 31
        // frames by up to 3 either way. The rest of the count is still, and the near zones are not
        // tested again until it reaches 0.
        if (me.b(tremble) >= 224) {
            const int16_t shake = static_cast<int16_t>(random_draw(kRandom16, -28291) & 3);
            const bool back = (random_draw(kRandom18, 12712) & 1) != 0;
            me.set_w(obj::x_pixel, static_cast<uint16_t>(me.x() + (back ? -shake : shake)));
        }
        return wide_test(me, false);
    }
    // The tests are spread over four frames: the left near zone on 0, the right on 1, and the wide
    // zone on 2 and 3. A near player only starts the trembling, while a wide hit starts the leaps.
    switch (a5_rw(kModeFrames) & 3) {
    case 0:
    case 1:
        if (!proximity(me, (a5_rw(kModeFrames) & 3) == 0 ? -kNearShift : kNearShift, kNearHalf)) return;
        me.set_b(tremble, 255);
        return wide_test(me, false);
    default: return wide_test(me, true);
    }
}

// ---- Clinging ----------------------------------------------------------------------

void let_go(const ObjectRun& me) {
    // Stage 4 sends clinging to its fall. vy is still zero from the start of the cling, so the
    // drop begins from rest, with ay -16 and a sideways drift set by the flip copied from the
    // player.
    me.set_b(obj::sub_state2, 4);
    me.set_w(obj::ay, 0xFFF0);
    me.set_w(obj::vx, static_cast<uint16_t>(me.b(obj::flip) != 0 ? 256 : -256));
    anim(me, kLeaperLeap, 1);
}

bool shaken_off(const ObjectRun& me, uint32_t p) {
    // Each counted press reopens the window. If it runs out, the next call clears the count before
    // looking at new presses, so slow presses never add up.
    if (me.b(shake_window) != 0) me.set_b(shake_window, me.b(shake_window) - 1u);
    else me.set_b(shakes, 0);
    const uint16_t n = obj_b(p, 2) % kPlayerCount;
    // Only inputs down now and up before count, and only the low four bits, so holding one gives a
    // single press.
    const uint8_t presses = a5_b(static_cast<uint16_t>(kLatchInputs + n)) & ~a5_b(static_cast<uint16_t>(kLatchPrevious + n));
    if ((presses & 0x0F) == 0) return false;
    me.set_b(shake_window, kShakeWindow);
    me.set_b(shakes, me.b(shakes) + 1u);
    return me.b(shakes) >= kShakesToFree;
}

void cling(const ObjectRun& me) {
    const uint32_t p = player_record_at(me.l(seized));
    if (p == 0 || a5_b(kStageEndSignal) != 0 || obj_b(p, obj::active) == 0 || obj_b(p, obj::routine) != 2 ||
        obj_b(p, 52) != 0 || obj_w(p, 92) != 0)
        return let_go(me);
    if (shaken_off(me, p)) return let_go(me);
    const ClingOffset& at = kClingOffset[static_cast<size_t>(player_class_index(p))];
    const bool mirrored = obj_b(p, obj::flip) != 0;
    // For class 0 and a player at X 200, the leaper sits at 176, or at 224 when the player is
    // mirrored. The random 0 to 3 added to the height makes it jitter.
    me.set_w(obj::x_pixel, static_cast<uint16_t>(obj_ws(p, obj::x_pixel) + (mirrored ? -at.x : at.x)));
    me.set_w(obj::y_pixel,
             static_cast<uint16_t>(obj_ws(p, obj::y_pixel) + at.height + (random_draw(kRandom16, -26635) & 3)));
    me.set_w(obj::z_pixel, static_cast<uint16_t>(obj_ws(p, obj::z_pixel) - 1));
    me.set_b(obj::flip, obj_b(p, obj::flip));
    if (me.w(timer) != 0) {
        me.set_w(timer, me.w(timer) - 1u);
    } else {
        // clinging starts the timer at 0, so the first cling takes one vitality at once. After
        // that kDrainFrames calls only count down and the next one drains again.
        me.set_w(timer, kDrainFrames);
        obj_set_b(p, 94, 1);
        recorder_note_miss();
        const int16_t left = static_cast<int16_t>(obj_ws(p, obj::vitality) - 1);
        obj_set_w(p, obj::vitality, static_cast<uint16_t>(left));
        // The lowered vitality is stored first; at zero or below the player is moved to routine 4,
        // sub-state 12, with the later stages cleared, and the leaper drops off.
        if (left <= 0) {
            obj_set_b(p, obj::routine, 4);
            obj_set_b(p, obj::sub_state, 12);
            obj_set_b(p, obj::sub_state2, 0);
            obj_set_b(p, obj::sub_state3, 0);
            return let_go(me);
        }
    }
    anim(me, kLeaperCling, random_draw(kRandom18, -26215) & 1);
}

void clinging(const ObjectRun& me) {
    switch (me.b(obj::sub_state2)) {
    case 0:
        me.set_b(obj::sub_state2, 2);
        velocities_clear(me);
        me.set_w(timer, 0);
        me.set_b(shake_window, 0);
        me.set_b(shakes, 0);
        anim(me, kLeaperCling, 0);
        return cling(me);
    case 2: return cling(me);
    default:
        me.call(obj_move_xy);
        kit::probe(me.o);
        // Once it has fallen below the ground the leaper is a hopper for good, as only start
        // clears hopping.
        if (me.y() >= 0) return;
        me.set_b(hopping, 1);
        to_sub_state(me, kWaiting);
    }
}

// ---- Struck ------------------------------------------------------------------------

void report_and_removal(const ObjectRun& me) {
    // The award uses the object and has to come before its slot is freed.
    kit::award(me.o, kDefeatCode);
    me.call(obj_free_a);
}

void break_up(const ObjectRun& me) {
    for (int i = 0; i < 4; ++i) {
        // The four draws are made in a fixed order before use, whatever order the arguments below
        // are evaluated in.
        const uint16_t a = random_draw(kRandom16, 31101), b = random_draw(kRandom18, 13241),
                       c = random_draw(kRandom1A, -26215), d = random_draw(kRandom1C, 23927);
        kit::position_d0_d2(static_cast<int16_t>(me.x() + (a & 15) - 8), static_cast<int16_t>(me.y() + (b & 7)),
                            me.z());
        // The piece directions are 24 to 31 for an unflipped leaper and 0 to 7 for a flipped one.
        // D4 ranges from 16 to 23.
        m68k_set_low_w(M68kRegs.D3, ((c & 7) + (me.b(obj::flip) == 0 ? 24 : 0)) & 31);
        m68k_set_low_w(M68kRegs.D4, (d & 7) + 16u);
        me.call(spawn_f_type4);
    }
    kit::drop(me.o, kDropTable);
    const uint32_t striker = kit::hitter(me.o);
    // The three extra spawns appear above difficulty 11, or when the striker's vitality equals its
    // word 70.
    if (a5_rw(kDifficultyWord) > 11 || obj_w(striker, obj::vitality) == obj_w(striker, 70))
        for (int i = 0; i < 3; ++i) {
            kit::position_d0_d2(me.x(), me.y(), me.z());
            me.call(spawn_c_type92);
        }
    report_and_removal(me);
}

// +44 = 2 plus bit 0 of the timer before it is lowered.
bool flashing(const ObjectRun& me) {
    // A timer of 8 gives eight true results, with flags 2 and 3 in turn, and the ninth call
    // returns false, which ends the caller's stage.
    const uint16_t t = me.w(timer);
    if (t == 0) return false;
    me.set_w(timer, t - 1u);
    me.set_b(obj::draw_flags, 2u + (t & 1u));
    return true;
}

void struck(const ObjectRun& me) {
    // Stage 0 sorts the hit. An ordinary blow goes to stage 2, an eight-frame knock back that ends
    // in break_up; a damage hit of kind 4 or 5 goes to stage 4, which holds still for 16 frames
    // and leaves an item.
    switch (me.b(obj::sub_state3)) {
    case 0: {
        me.states(4, 0, 0, 2);
        me.sound(kHitSound);
        const uint16_t hit = me.w(obj::hit_result);
        if ((hit & kHitDamageMark) != 0 && ((hit & 0xF) == 4 || (hit & 0xF) == 5)) {
            me.set_b(obj::sub_state3, 4);
            me.set_w(timer, 16);
        } else {
            me.set_b(obj::draw_flags, 3);
            me.set_w(timer, 8);
            // A striker at the same X counts as left, so the leaper is thrown to the right with
            // the flip set.
            const bool striker_left = obj_ws(kit::hitter(me.o), obj::x_pixel) <= me.x();
            me.set_b(obj::flip, striker_left ? kFlipped : 0);
            me.set_w(obj::vx, static_cast<uint16_t>(striker_left ? 0x0400 : 0xFC00));
        }
        anim(me, kLeaperRest, 3);
        return draw(me);
    }
    case 2:
        if (!flashing(me)) return break_up(me);
        me.call(obj_move_xy);
        me.call(obj_offscreen_check);
        if (me.y() < 0) {
            me.set_l(obj::vy, 0);
            me.set_l(obj::y, 0);
        }
        return draw(me);
    default:
        if (flashing(me)) return draw(me);
        kit::item_at(me.o, me.x(), static_cast<int16_t>(me.y() + 16), me.z(),
                     (me.w(obj::hit_result) & 0xF) == 4 ? 0 : 3);
        report_and_removal(me);
    }
}

void active(const ObjectRun& me) {
    // The freeze stops only the sub-state; hits are still tested and the leaper is still drawn.
    if (a5_b(kFreezeByte) == 0) {
        switch (me.b(obj::sub_state)) {
        case kWaiting: waiting(me); break;
        case kLeaping: leaping(me); break;
        case kClinging: clinging(me); break;
        default: to_sub_state(me, kWaiting); break;
        }
    }
    if (quarter(me)) {
        me.call(obj_hit_check);
        if (m68k_low_w(M68kRegs.D2) != 0) {
            // struck must start at stage 0 to sort the new hit. It does its own drawing, so the
            // return also avoids a second draw.
            me.set_b(obj::sub_state3, 0);
            return struck(me);
        }
        me.call(obj_offscreen_check);
    }
    draw(me);
}

void start(const ObjectRun& me) {
    me.set_b(obj::routine, 2);
    me.set_w(timer, 0);
    me.set_b(hopping, 0);
    me.set_b(tremble, 0);
    me.set_l(seized, 0);
    me.set_b(obj::shadow, 1);
    me.set_b(obj::draw_flags, 2);
    me.set_b(obj::palette, 5);
    // struck does not read this vitality: any hit found by the check ends in a break-up or an
    // item.
    me.set_w(obj::vitality, 1);
    me.set_b(obj::hit_flags, 3);
    anim(me, kLeaperRest, 0);
    // The first frame already runs the waiting logic, the hit test and the draw.
    active(me);
}

}  // namespace

void clinging_leaper112_update() {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    // The calls may change the registers, so A0 and D7 are put back for the caller on every path,
    // including the one that frees the object.
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: start(me); break;
    case 2: active(me); break;
    case 4: struck(me); break;
    default: me.call(obj_free_a); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
