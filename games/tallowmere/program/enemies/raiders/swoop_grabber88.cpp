// The swooping grabber (swoop_grabber88.h): the arrival, the flight (hover,
// swoop with its grab, carry and throw, chase with its dive) and the type's
// entry.
#include "games/tallowmere/program/enemies/raiders/swoop_grabber88.h"

#include "games/tallowmere/data/animations/raider_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/hits/hit_tables.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/players/player_hits.h"
#include "games/tallowmere/program/services/object_services.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

namespace grabber88 {

// Releases the player only while he is still in the held state, routine 4 with sub-state 4. One
// already thrown (sub-state 12) or back in normal play is forgotten and not touched.
void let_go(const ObjectRun& me) {
    const uint32_t p = player_record_at(me.l(target));
    // Cleared before the tests, so no early return leaves an old record address behind for
    // swoop_step to take as a player in hand.
    me.set_l(target, 0);
    if (p == 0 || obj_b(p, obj::active) == 0) return;
    if (obj_b(p, obj::routine) != 4 || obj_b(p, obj::sub_state) != 4) return;
    // The player's own hold step clears +88 each frame; another holder's
    // mark means he is not ours.
    const uint32_t holder = obj_l(p, 88);
    if (holder != 0 && holder != me.o) return;
    player_hold_release(p);
}

}  // namespace grabber88

namespace {

using namespace grabber88;

constexpr uint8_t kFlipped = 32;
constexpr uint16_t kCrySound = 58, kSecondCrySound = 59;
// Offsets from the camera's X, not world positions.
constexpr int16_t kSideWallLeft = 16, kSideWallRight = 368;

int16_t cam_x() { return a5_rw_s(kCameraX); }
int16_t cam_y() { return a5_rw_s(kCameraY); }
void anim(const ObjectRun& me, RaiderAnimSet set, int sequence) { me.anim_set(raider_anim_table(set), sequence); }
// The low four bits of the signal word, 0 to 15, serve as the sequence number, so that a change of
// animation set starts at the sequence matching the current phase.
int phase_sequence(const ObjectRun& me) { return me.w(obj::anim_signal) & 0xF; }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
void probe(const ObjectRun& me) { kit::probe(me.o); }
bool flipped(const ObjectRun& me) { return me.b(obj::flip) != 0; }
uint32_t record(int n) { return a5_address(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes)); }
// The three active bytes summed as bytes.
bool players_present() {
    return static_cast<uint8_t>(obj_b(record(0), obj::active) + obj_b(record(1), obj::active) +
                                obj_b(record(2), obj::active)) != 0;
}
bool held(uint32_t p) { return obj_b(p, obj::routine) == 4 && obj_b(p, obj::sub_state) == 4; }
// Counts down a byte that is not 0 and says so; at 0 it is left for the
// caller to refill.
bool counting(const ObjectRun& me, uint32_t field) {
    // A refill of 4 gives four calls that return true and a fifth that returns false; a refill of
    // 0 lets the very next call through.
    const uint8_t v = me.b(field);
    if (v == 0) return false;
    me.set_b(field, v - 1u);
    return true;
}
// The goal goes in through D0 and the step comes back in D1. The mask wraps the sum round the 32
// directions, so 31 plus 1 gives 0; 8 heads right and 24 left.
void turn_toward(const ObjectRun& me, uint8_t goal) {
    m68k_set_low_b(M68kRegs.D0, goal);
    me.call(obj_turn_step);
    me.set_b(obj::direction, static_cast<uint8_t>(me.b(obj::direction) + M68kRegs.D1) & 0x1F);
}

// ---- Arrival -----------------------------------------------------------------------

void approach_start(const ObjectRun& me) {
    me.set_b(obj::sub_state, 2);
    me.set_b(obj::shadow, 6);
    me.set_w(obj::draw_flags, 0x0502);
    me.set_b(obj::hit_flags, 3);
    me.set_b(debris_wait, 0);
    me.call_d0(obj_set_vitality, kVitalityIndex);
    me.set_w(obj::y_pixel, static_cast<uint16_t>(cam_y() + 256));
    me.set_w(obj::ay, static_cast<uint16_t>(-8));
    // The X the slot was given serves only to choose the side and is then overwritten. The two
    // starting points, -48 and 432, both lie 240 pixels from the middle of the screen at 192.
    const bool from_left = static_cast<int16_t>(cam_x() + 192 - me.x()) > 0;
    me.set_b(obj::flip, from_left ? kFlipped : 0);
    me.set_w(obj::x_pixel, static_cast<uint16_t>(cam_x() + (from_left ? -48 : 432)));
    me.set_w(obj::vx, static_cast<uint16_t>(from_left ? 256 : -256));
    me.set_b(obj::direction, from_left ? 8 : 24);
    anim(me, kGrabberFlight, 1);
    draw(me);
}

// Runs in two phases told apart by the Y acceleration: any value but 16 means it is still
// dropping, 16 means it is braking. Once it is no higher than 176 it brakes until the Y velocity
// is no longer negative, then goes over to the hover.
void descent(const ObjectRun& me) {
    me.call(obj_move_xy);
    if (me.b(obj::on_screen) != 0) probe(me);
    if (me.ws(obj::ay) != 16) {
        if (me.ws(obj::vy) <= -769) {
            me.set_w(obj::vy, static_cast<uint16_t>(-768));
            // Holds the fall at -768. The 0 does not end the drop, since only the value 16 marks
            // the braking phase.
            me.set_w(obj::ay, 0);
        }
        if (me.y() > 176) return draw(me);
    }
    me.set_w(obj::ay, 16);
    if (me.ws(obj::vy) >= 0) me.states(2, 0, 0, 0);
    draw(me);
}

// ---- Hover -------------------------------------------------------------------------

// The steering toward a goal direction: inside the band L..R a goal drawn
// now and then (the player of nearest depth three times in four), at its
// edges back inward.
void steering(const ObjectRun& me) {
    const int16_t left = static_cast<int16_t>(cam_x() + 80), right = static_cast<int16_t>(cam_x() + 304);
    const int16_t x = me.x();
    if (x > left && x < right) {
        // Inside the band a new goal is drawn after a wait of 0 to 31 frames, and each draw turns
        // it by one step only, so it seldom reaches the goal and drifts in curves.
        if (counting(me, steer)) return;
        me.set_b(steer, random_draw(kRandom16, 26839) & 0x1F);
        uint8_t goal;
        if ((random_draw(kRandom18, 15064) & 3) != 0) {
            // The order matters: the first call leaves the chosen player in A1, and the second
            // measures the direction to him from there.
            me.call(target_player_nearest_z);
            me.call(obj_direction_to_target);
            goal = static_cast<uint8_t>(M68kRegs.D0) & 0x1F;
        } else {
            // A random goal lies roughly ahead: 4 to 11 when it faces right, 20 to 27 when it
            // faces left.
            goal = static_cast<uint8_t>((random_draw(kRandom1A, -28825) & 7) + (flipped(me) ? 4 : 20)) & 0x1F;
        }
        return turn_toward(me, goal);
    }
    const uint8_t goal = x <= left ? 8 : 24;
    const uint8_t s = me.b(steer);
    if (s != 0) {
        // A long wait left over from inside the band is cut to 4, so that it turns back soon. A
        // count of 20 becomes 4, runs down to 0, and the turn comes on the next call; after that
        // it turns on every fifth.
        me.set_b(steer, s - 1u > 4 ? 4 : s - 1u);
        return;
    }
    me.set_b(steer, 4);
    turn_toward(me, goal);
}

void behaviour_draw(const ObjectRun& me) {
    if (!players_present()) return;
    if (me.w(timer) != 0) {
        me.set_w(timer, me.w(timer) - 1u);
        return;
    }
    // The next draw comes after 0 to 255 frames, whether or not this one picks a behaviour.
    me.set_w(timer, random_draw(kRandom16, -24712) & 0xFF);
    const int16_t x = me.x(), cx = cam_x();
    // Four bands of 96 pixels each, counted from the camera. At difficulty level 2 and 200 pixels
    // into the screen the band is 2, and the row is 4 * 2 + 2 = 10.
    const int band = x < cx + 96 ? 0 : x < cx + 192 ? 1 : x < cx + 288 ? 2 : 3;
    const uint8_t entry =
        kBehaviours[static_cast<size_t>(4 * difficulty_level_0_3() + band)][random_draw(kRandom18, 24543) & 0xF];
    if (entry != 0) {
        me.set_b(obj::sub_state, entry);
        // Sub-state 2 must be 0 so that the swoop or chase begins with its own entry step.
        me.set_b(obj::sub_state2, 0);
        me.set_b(obj::sub_state3, 0);
    }
}

// The bob comes from switching the acceleration: sinking to 88 or lower sets +4, rising to 120 or
// higher sets -4, and the speed is held at 128 either way. Between those heights the last
// acceleration stays in force.
void hover_step(const ObjectRun& me) {
    me.anim_step();
    me.call(obj_move_dir_xz_fall);
    probe(me);
    const int16_t vy = me.ws(obj::vy);
    if (vy < 0) {
        if (vy <= -129) me.set_w(obj::vy, static_cast<uint16_t>(-128)), me.set_w(obj::ay, 0);
        if (me.y() <= 88) me.set_w(obj::ay, 4);
    } else {
        if (vy >= 129) me.set_w(obj::vy, 128), me.set_w(obj::ay, 0);
        if (me.y() >= 120) me.set_w(obj::ay, static_cast<uint16_t>(-4));
    }
    const int16_t vx = me.ws(obj::vx);
    if (vx != 0) me.set_b(obj::flip, vx > 0 ? kFlipped : 0);
    if (me.b(54) == 1 && cam_x() >= kLeaveCameraX) {
        // Past the camera limit a wave-made grabber flies straight on the way it faces. Steering
        // is skipped because it would turn it back at the screen's edge, and no new behaviour is
        // drawn.
        me.set_b(obj::direction, flipped(me) ? 8 : 24);
        me.call(obj_offscreen_check);
        return;
    }
    steering(me);
    behaviour_draw(me);
}

void hover(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        me.set_b(steer, 0);
        // Gives at least 120 frames of plain hovering before the first behaviour draw.
        me.set_w(timer, 120);
        me.set_b(obj::hit_flags, 3);
        me.set_b(obj::direction, me.b(obj::direction) & 0x1F);
        me.call_d0(obj_set_motion_table_b, 11);
        // Only a missing acceleration is filled in, to start the bob; the -4 left by swoop_end or
        // the 16 from the descent is kept.
        if (me.w(obj::ay) == 0) me.set_w(obj::ay, static_cast<uint16_t>(me.y() >= 136 ? -4 : 4));
        anim(me, kGrabberFlight, phase_sequence(me));
    }
    hover_step(me);
}

// ---- Swoop -------------------------------------------------------------------------

// The grab test for one player record; a success seizes him.
bool grab(const ObjectRun& me, uint32_t p) {
    // Only an active player in routine 2 can be seized, so one already held or thrown by anything
    // is passed over.
    if (obj_b(p, obj::active) == 0 || obj_b(p, 52) != 0 || obj_b(p, obj::routine) != 2 || obj_w(p, 92) != 0)
        return false;
    const uint32_t box = hit_box_entry(obj_w(p, obj::hitbox));
    if (box == 0) return false;
    // The box is six signed words, an offset and a size for Z, X and Y in turn. The X offset is
    // mirrored when the player's byte 75 is set, and the sizes are widened by 4, 8 and 16.
    auto word = [box](int i) { return static_cast<int32_t>(static_cast<int16_t>(m68k_read_w(box + 2u * i))); };
    const int32_t x_offset = obj_b(p, 75) != 0 ? -word(2) : word(2);
    if (!in_window(obj_ws(p, obj::z_pixel) + word(0) - me.z(), static_cast<uint16_t>(word(1) + 4))) return false;
    if (!in_window(obj_ws(p, obj::x_pixel) + x_offset - me.x(), static_cast<uint16_t>(word(3) + 8))) return false;
    if (!in_window(obj_ws(p, obj::y_pixel) + word(4) - (me.y() + 16), static_cast<uint16_t>(word(5) + 16)))
        return false;
    // These two values are what held, carry and let_go test for. The escape count at 87 starts
    // from 0, and 88 names this grabber as the holder.
    obj_set_b(p, obj::routine, 4);
    obj_set_b(p, obj::sub_state, 4);
    obj_set_b(p, obj::sub_state2, 0);
    obj_set_b(p, obj::sub_state3, 0);
    obj_set_b(p, 87, 0);
    obj_set_l(p, 88, me.o);
    // One less than the player's Z; carry keeps up the same difference every frame.
    me.set_w(obj::z_pixel, static_cast<uint16_t>(obj_ws(p, obj::z_pixel) - 1));
    me.set_l(target, p);
    return true;
}

// At the end of a swoop: a player still held is thrown down with damage.
void throw_held(const ObjectRun& me) {
    // Unlike let_go, this sends the player into sub-state 12 in place of a plain release. A player
    // who is no longer held gets neither the throw nor the damage.
    const uint32_t p = player_record_at(me.l(target));
    me.set_l(target, 0);
    if (p == 0 || obj_b(p, obj::active) == 0 || !held(p)) return;
    obj_set_b(p, obj::routine, 4);
    obj_set_b(p, obj::sub_state, 12);
    obj_set_b(p, obj::sub_state2, 0);
    obj_set_b(p, obj::sub_state3, 0);
    obj_set_b(p, obj::contact_effect, 1);
    obj_set_w(p, obj::vy, 256);
    // The positive velocity lifts him briefly before this pulls him down, while he travels the way
    // the grabber faces.
    obj_set_w(p, obj::ay, static_cast<uint16_t>(-32));
    obj_set_b(p, obj::flip, flipped(me) ? kFlipped : 0);
    obj_set_w(p, obj::vx, static_cast<uint16_t>(flipped(me) ? 512 : -512));
    recorder_note_miss();
    const int32_t left = obj_ws(p, obj::vitality) - kThrowDamage[static_cast<size_t>(difficulty_level_0_7())];
    // Vitality stops at 0: with 5 left, a damage of 8 gives -3, which is stored as 0.
    obj_set_w(p, obj::vitality, static_cast<uint16_t>(left > 0 ? left : 0));
}

// The held player goes along: at the grabber's X, just in front of it, and
// no lower than the class's hold offset below it; one who has got free
// (routine changed, escape count past 5) is let go.
void carry(const ObjectRun& me) {
    if (me.l(target) == 0) return;
    const uint32_t p = player_record_at(me.l(target));
    // let_go sorts these cases out: a player with more than 5 escape counts is still held and gets
    // released, while one who has left the held state is only forgotten.
    if (p == 0 || obj_b(p, obj::active) == 0 || !held(p) || obj_b(p, 87) > 5) return let_go(me);
    // Written anew each frame because the player's own hold step clears it.
    obj_set_l(p, 88, me.o);
    obj_set_w(p, obj::x_pixel, me.w(obj::x_pixel));
    me.set_w(obj::z_pixel, static_cast<uint16_t>(obj_ws(p, obj::z_pixel) - 1));
    const int32_t lowest = me.y() + kHoldOffset[static_cast<size_t>(player_class_index(p))];
    // Only ever raises him. A player above the limit keeps his height, so one seized high on his
    // box is not pulled down.
    if (obj_ws(p, obj::y_pixel) < lowest) obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(lowest));
}

void swoop_end(const ObjectRun& me) {
    me.states(2, 0, 0, 0);
    // Not 0, so the hover's entry keeps it and the climb eases off into the bob.
    me.set_w(obj::ay, static_cast<uint16_t>(-4));
    me.set_w(obj::vx, 0);
    me.set_w(obj::ax, 0);
    me.set_b(obj::direction, flipped(me) ? 8 : 24);
    throw_held(me);
}

void swoop_step(const ObjectRun& me) {
    // Read before the grab, so the frame that seizes a player still runs the branch that sets the
    // strong pull-up; later frames leave that acceleration alone.
    const bool holding = me.l(target) != 0;
    me.call(obj_move_xy);
    probe(me);
    if (me.ws(obj::vy) < 0) {
        if (!holding) {
            // Above 64 the dive is plain movement: no grab test, no wall test and no animation
            // step.
            if (me.y() > 64) return;
            bool seized = false;
            // Records are tried in order and the first success ends the loop, so one swoop never
            // holds two players.
            for (int n = 0; n < kPlayerCount && !seized; ++n) seized = grab(me, record(n));
            if (!seized && me.y() < 0) {
                // Stops it at the floor. With the velocity at 0 the next frame takes the climbing
                // branch unless the pull-up has acted first.
                me.set_l(obj::y, 0);
                me.set_w(obj::vy, 0);
            }
            // A catch pulls up with 128, a miss with a table value. The index folds the two
            // headings together: 8 and 24 both give entry 0.
            me.set_w(obj::ay, seized ? 128 : kPullUp[static_cast<size_t>((me.b(obj::direction) - 8) & 15)]);
            me.set_w(obj::ax, static_cast<uint16_t>(me.ws(obj::vx) < 0 ? 4 : -4));
        }
    } else {
        // Early in the climb the speed is still 96 or less, which would look like the end of the
        // swoop. This flag puts that test off until it has reached 80.
        bool climbing_low = false;
        if (me.ws(obj::ay) >= 0) {
            if (me.ws(obj::vy) >= 769) me.set_w(obj::vy, 768), me.set_w(obj::ay, 0);
            climbing_low = me.y() < 80;
            // From here the climb is braked, and the swoop ends once the speed has dropped to 96.
            if (!climbing_low) me.set_w(obj::ay, static_cast<uint16_t>(-32));
        }
        if (!climbing_low && me.ws(obj::vy) <= 96) return swoop_end(me);
    }
    me.anim_step();
    const int16_t vx = me.ws(obj::vx);
    // A wall counts only when it is moving toward it, so it can come in from beyond the edge
    // without being turned round. 0 can mean no wall because neither offset is 0.
    const int16_t wall = vx < 0 && me.x() < cam_x() + kSideWallLeft    ? kSideWallLeft
                         : vx > 0 && me.x() > cam_x() + kSideWallRight ? kSideWallRight
                                                                        : 0;
    if (wall != 0) {
        me.set_w(obj::vx, static_cast<uint16_t>(-vx));
        me.set_w(obj::ax, static_cast<uint16_t>(-me.ws(obj::ax)));
        me.set_b(obj::flip, me.b(obj::flip) ^ 0x20);
        me.set_w(obj::x_pixel, static_cast<uint16_t>(cam_x() + wall));
    }
    const int16_t ax = me.ws(obj::ax), slowed = me.ws(obj::vx);
    // Braking ends at a speed of 256 either way, so it keeps moving sideways and does not stop or
    // reverse.
    if ((ax < 0 && slowed <= 256) || (ax > 0 && slowed >= -256)) me.set_w(obj::ax, 0);
    // Last, so the player is placed by the position after any turn at a wall.
    carry(me);
}

void swoop(const ObjectRun& me) {
    // While sub-state 2 is 0 the grabber climbs away the way it faces. Only when it is off the
    // screen is the actual swoop set up.
    if (me.b(obj::sub_state2) != 0) return swoop_step(me);
    me.set_w(obj::vx, static_cast<uint16_t>(flipped(me) ? 256 : -256));
    me.set_w(obj::vz, 0);
    me.set_w(obj::az, 0);
    me.set_w(obj::ay, 16);
    me.call(obj_move_xy);
    me.anim_step();
    me.anim_step();
    if (me.b(obj::on_screen) != 0) return;
    me.set_b(obj::sub_state2, 2);
    // The field may still hold a player from an earlier chase; swoop_step would take him as seized
    // and never try a grab.
    me.set_l(target, 0);
    me.set_w(obj::x_pixel,
             static_cast<uint16_t>(cam_x() + (flipped(me) ? 368 : -48) + (random_draw(kRandom16, -25752) & 0x3F)));
    me.set_w(obj::y_pixel, static_cast<uint16_t>((random_draw(kRandom18, -28713) & 0x3F) + 192));
    // It comes back from the side it left by: one that flew off to the right is placed at 368 to
    // 431 and now faces left.
    me.set_b(obj::flip, me.b(obj::flip) ^ 0x20);
    me.call(target_player_nearest_z);
    const uint32_t t = M68kRegs.A1;
    // Puts the whole swoop in the player's depth, since from here on it moves in X and Y only.
    me.set_w(obj::z_pixel, obj_w(t, obj::z_pixel));
    const int16_t tx = obj_ws(t, obj::x_pixel);
    // A player within 64 pixels of the side it comes in from is not aimed at; it heads for the
    // middle of the screen at 192 instead.
    const bool middle = flipped(me) ? tx <= cam_x() + 64 : tx > cam_x() + 320;
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(middle ? cam_x() + 192 : tx));
    m68k_set_low_w(M68kRegs.D2, obj_w(t, obj::y_pixel));
    m68k_set_low_w(M68kRegs.D3, me.w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D4, me.w(obj::y_pixel));
    me.call(direction_between);
    me.set_b(obj::direction, static_cast<uint8_t>(M68kRegs.D0) & 0x1F);
    me.call_d0(obj_set_motion_table_a, 12);
    // The motion table gives the second component as a Z velocity, but this direction was measured
    // in X and height. It is therefore moved to Y, and the Z motion is cleared.
    me.set_w(obj::vy, me.w(obj::vz));
    me.set_w(obj::vz, 0);
    me.set_w(obj::az, 0);
    me.set_w(obj::ay, 0);
    anim(me, kGrabberSwoop, 0);
    swoop_step(me);
}

// ---- Chase -------------------------------------------------------------------------

void abandon(const ObjectRun& me) {
    me.states(2, 0, 0, 0);
    kit::stop(me.o);
    me.set_b(obj::hit_flags, 3);
}

// Being held (4 and 4) or thrown (4 and 12) ends the chase; routine 4 goes on only with sub-state
// 0 or 8.
bool chase_goes_on(uint32_t t) {
    if (obj_b(t, obj::routine) == 2) return true;
    return obj_b(t, obj::routine) == 4 && (obj_b(t, obj::sub_state) == 0 || obj_b(t, obj::sub_state) == 8);
}

bool in_reach(const ObjectRun& me, uint32_t t) {
    // The height term is 0 when the grabber is exactly 24 above the player's Y.
    return in_window(obj_ws(t, obj::z_pixel) - me.z(), 8) && in_window(obj_ws(t, obj::x_pixel) - me.x(), 24) &&
           in_window(obj_ws(t, obj::y_pixel) - me.y() + 24, 24);
}

void chase_step(const ObjectRun& me) {
    // Takes off the dive's attack bit, so it counts only in the hit check of the frame that set
    // it.
    me.set_b(obj::hit_flags, me.b(obj::hit_flags) & 3);
    if (me.w(timer) == 0) return abandon(me);
    me.set_w(timer, me.w(timer) - 1u);
    if (me.b(54) == 1 && cam_x() >= kLeaveCameraX) return abandon(me);
    const uint32_t t = player_record_at(me.l(target));
    if (t == 0 || obj_b(t, obj::active) == 0 || obj_b(t, kPlayerClaim) != 0 || !chase_goes_on(t))
        return abandon(me);
    // The claim is tested for 0 first and then set, every frame. It has to be back at 0 by the
    // next step, or the grabber gives up its own chase.
    obj_set_b(t, kPlayerClaim, 1);
    if (!counting(me, steer)) {
        me.set_b(steer, random_draw(kRandom16, 6088) & 0x3F);
        me.set_b(obj::flip, obj_ws(t, obj::x_pixel) >= me.x() ? kFlipped : 0);
        M68kRegs.A1 = t;
        me.call(obj_direction_to_target);
        me.set_b(obj::direction, static_cast<uint8_t>(M68kRegs.D0) & 0x1F);
    }
    me.call(obj_move_dir_xz_fall);
    me.anim_step();
    probe(me);
    // The bob is centred on the player: it pushes up at 4 below this height and down at 16 above
    // it, with the speed held at 256.
    const int32_t h = obj_ws(t, obj::y_pixel) + kChaseHeight[static_cast<size_t>(player_class_index(t))];
    const int16_t vy = me.ws(obj::vy);
    if (vy < 0) {
        if (vy <= -257) me.set_w(obj::vy, static_cast<uint16_t>(-256)), me.set_w(obj::ay, 0);
        if (me.y() <= h - 4) me.set_w(obj::ay, 32);
    } else {
        if (vy >= 257) me.set_w(obj::vy, 256), me.set_w(obj::ay, 0);
        if (me.y() >= h + 16) me.set_w(obj::ay, static_cast<uint16_t>(-32));
    }
    if (counting(me, dive_wait)) return;
    me.set_b(dive_wait, random_draw(kRandom18, 14517) & 0xF);
    me.set_b(obj::hit_flags, 3);
    // A signal left by the dive animation brings back the chase animation, and no new dive is
    // tried in this frame.
    if (me.b(obj::anim_signal + 1) != 0) return anim(me, kGrabberChase, phase_sequence(me));
    if (!in_reach(me, t)) return;
    // Above 56 the dive is shown but carries no attack.
    if (me.y() <= 56) {
        me.set_b(obj::hit_flags, me.b(obj::hit_flags) | 4u);
        me.set_w(obj::attack, static_cast<uint16_t>(kDiveAttack[static_cast<size_t>(difficulty_level_0_7())]));
    }
    anim(me, kGrabberDive, phase_sequence(me));
}

void chase(const ObjectRun& me) {
    if (me.b(obj::sub_state2) != 0) return chase_step(me);
    me.set_b(obj::sub_state2, 2);
    me.set_l(target, 0);
    uint32_t choice = 0;
    if (players_present())
        for (int n = 0; n < kPlayerCount; ++n) {
            const uint32_t p = record(n);
            if (obj_b(p, obj::active) == 0 || obj_b(p, kPlayerClaim) != 0 || obj_b(p, obj::routine) != 2) continue;
            // The strict comparison keeps the earlier record on a tie: vitalities of 5, 9 and 9
            // choose the second player.
            if (choice == 0 || obj_ws(choice, obj::vitality) < obj_ws(p, obj::vitality)) choice = p;
        }
    if (choice == 0) return abandon(me);
    me.set_l(target, choice);
    me.set_b(steer, 0);
    me.set_b(dive_wait, 0);
    me.set_w(timer, 480);
    me.set_b(obj::direction, me.b(obj::direction) & 0x1F);
    me.call_d0(obj_set_motion_table_b, 9);
    me.set_w(obj::ay, static_cast<uint16_t>(-16));
    anim(me, kGrabberChase, phase_sequence(me));
    chase_step(me);
}

// ---- Flight ------------------------------------------------------------------------

void cry_step(const ObjectRun& me) {
    if (counting(me, cry)) return;
    // A wait of 64 to 191 frames; one cry in four is the second sound.
    me.set_b(cry, (random_draw(kRandom16, -28296) & 0x7F) + 64u);
    me.sound((random_draw(kRandom18, 2805) & 3) == 0 ? kSecondCrySound : kCrySound);
}

void flight(const ObjectRun& me) {
    // The freeze stops only the behaviour. The counters, the cries, the hit check and the drawing
    // go on.
    if (a5_b(kFreezeByte) == 0) {
        switch (me.b(obj::sub_state)) {
        case 0: hover(me); break;
        case 2: swoop(me); break;
        case 4: chase(me); break;
        default: me.states(2, 0, 0, 0); break;
        }
    }
    counting(me, debris_wait);
    cry_step(me);
    // A chasing grabber is checked every frame, since its attack bit lasts for one; otherwise one
    // phase in four is enough.
    if (me.b(obj::sub_state) == 4 || (me.phase() & 3) == 0) {
        me.call(obj_hit_check);
        const uint16_t hit = m68k_low_w(M68kRegs.D2);
        if (hit != 0 && (hit & kHitTouched) == 0) {
            // 0 makes hit_run begin with hit_start. The other two sub-states are left as they are,
            // because hit_start reads them to tell whether a swoop was under way.
            me.set_b(obj::sub_state3, 0);
            return hit_run(me);
        }
    }
    draw(me);
}

void arrival(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case 0: return approach_start(me);
    case 2: return descent(me);
    case 4: return passing_start(me);
    case 6: return passing_run(me);
    // An unknown sub-state starts the arrival again from the beginning.
    default: me.set_b(obj::sub_state, 0); return approach_start(me);
    }
}

}  // namespace

void swoop_grabber88_update() {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: arrival(me); break;
    case 2: flight(me); break;
    case 4: hit_run(me); break;
    default: removal(me); break;
    }
    // The steps use these registers freely, so both are put back for the runner, D7 with all its
    // 32 bits.
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
