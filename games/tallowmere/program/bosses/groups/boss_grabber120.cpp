// The boss grabbers (boss_grabber120.h): the set-up, the frame routine with
// the body's checks, the hidden, coming-down, choosing, hover and sway
// sub-states, the edge watch and the player-in-line test, the hit reaction
// and the removal.
#include "games/tallowmere/program/bosses/groups/boss_grabber120.h"

#include <cstdlib>

#include "games/tallowmere/port/input_bridge.h"
#include "games/tallowmere/program/bosses/groups/boss_grabber120_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/player_hits.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"

namespace tallowmere {

namespace grabber120 {

namespace {

// Two grabbers, told apart by side, hang on one body object and act as its hit targets. routine2
// copies the body's facing, runs the current sub-state, then tests for hits and draws; a hit moves
// the object to routine 4, where hit_reaction plays out before routine 2 resumes. The body owns
// the vitality: it is copied in before each hit test and written back after a hit, so both sides
// wear down one total. Side 0 also handles the banner and the defeat panel.
constexpr uint16_t kHitSound = 99, kHitText = 7;
constexpr uint16_t kBannerType = 36, kBannerMessage = 6;
constexpr uint16_t kEndingScript = 0x8F2C;
constexpr uint16_t kAttribute = 0x1B02;

// What a sub-state leaves for the rest of the frame: the hit test and the
// drawing, or nothing (the object was removed, or routine 2 ran again).
enum class Then { go_on, ended };

// Halves the difficulty word to index the limit tables: 5 gives column 2, 15 gives column 7.
uint8_t difficulty_column() { return static_cast<uint8_t>((a5_rw(kDifficultyWord) / 2) & 7); }
uint8_t level_row(const ObjectRun& me) { return obj_b(body_of(me), body_level) & 3; }
// The type is checked as well as the active byte, so a slot since taken by another kind of object
// does not pass as the body.
bool body_whole(const ObjectRun& me) {
    const uint32_t b = object_at(body_of(me));
    return b != 0 && obj_b(b, obj::active) != 0 && obj_w(b, obj::type) == kBodyType;
}
void draw(const ObjectRun& me) { me.call(draw_list3_add); }

void removal(const ObjectRun& me) {
    // Must come before the slot is freed: it reads the held field and compares the player's holder
    // with this address.
    held_release(me);
    net_notice_state_set(0);
    me.call(obj_free_a);
}

void defeat_panel(const ObjectRun& me) {
    // 0xFF records that the bonus has been called and lets hidden remove side 0.
    me.set_b(message, 0xFF);
    // The fatal blow may have struck the other side. hit_reaction leaves its word in the body, and
    // the bonus is called on this object, so it is fetched from there.
    me.set_w(obj::hit_result, obj_w(body_of(me), obj::hit_result));
    me.call(stage_clear_bonus);
}

void banner_make(const ObjectRun& me) {
    if (me.b(banner_made) != 0) return;
    obj_alloc_d_low();
    // The allocator is called directly, not through me.call, so A0 is set back to this object even
    // when no slot was found. On a full list banner_made stays 0.
    M68kRegs.A0 = me.o;
    if (m68k_cs()) return;
    obj_set_b(M68kRegs.A1, obj::active, 1);
    obj_set_w(M68kRegs.A1, obj::type, kBannerType);
    obj_set_b(M68kRegs.A1, 54, kBannerMessage);
    me.set_b(banner_made, 1);
}

// ---- Hidden and coming down ----------------------------------------------------------

Then hidden(const ObjectRun& me) {
    if (!body_busy_now(me)) {
        to_sub_state(me, kComing);
        return Then::go_on;
    }
    const uint32_t b = body_of(me);
    const bool side0 = me.b(side) == 0;
    if (me.b(obj::on_screen) != 0) {
        // The object climbs out of view, faster by 16 a frame. Speeds count 256 to the pixel:
        // times 256 they fit the 16.16 position, so after sixteen frames from rest it rises one
        // pixel a frame.
        me.set_w(obj::vy, me.w(obj::vy) + 16u);
        me.set_l(obj::y, me.l(obj::y) + static_cast<uint32_t>(me.ws(obj::vy) * 256));
        int sequence = me.b(side);
        if (side0 && obj_w(b, obj::vitality) == 0) {
            sequence = 4;
            // message goes from 0 to 1 on the first such frame and to 0xFF with the panel on the
            // next, so the bonus is called once.
            if (me.b(message) == 0) me.set_b(message, 1);
            else if (me.b(message) == 1) defeat_panel(me);
        }
        anim(me, kGrabberFirst, sequence);
        return Then::go_on;
    }
    // Out of view with vitality left, the object is stopped and placed again on each frame, so it
    // keeps its place relative to the camera until the body is no longer busy.
    me.set_w(obj::vitality, obj_w(b, obj::vitality));
    if (me.w(obj::vitality) != 0) {
        stop(me);
        const auto place = [&me](int16_t x, int16_t y, int16_t z) {
            me.set_l(obj::x, static_cast<uint32_t>(static_cast<int32_t>(x) << 16));
            me.set_l(obj::y, static_cast<uint32_t>(static_cast<int32_t>(y) << 16));
            me.set_l(obj::z, static_cast<uint32_t>(static_cast<int32_t>(z) << 16));
        };
        if (side0) place(static_cast<int16_t>(cam_x() + (facing_set(me) ? 64 : 320)), static_cast<int16_t>(cam_y() + 256), 64);
        else place(static_cast<int16_t>(cam_x() + (facing_set(me) ? 256 : 128)), static_cast<int16_t>(cam_y() + 129), 128);
        return Then::go_on;
    }
    // The other side goes at once, side 0 only after its panel. If it left the view too early for
    // that, the panel is made below and the removal follows a frame later.
    if (!side0 || me.b(message) == 0xFF) {
        removal(me);
        return Then::ended;
    }
    defeat_panel(me);
    anim(me, kGrabberFirst, 4);
    return Then::go_on;
}

Then coming_down(const ObjectRun& me) {
    me.set_w(obj::vy, me.w(obj::vy) + me.w(obj::ay));
    me.set_l(obj::y, me.l(obj::y) + static_cast<uint32_t>(me.ws(obj::vy) * 256));
    bool arrived = false;
    // A positive ay means the fall is already being braked, and it ends when the speed reaches 0.
    // Until then ay is 0 or -16 and the fall speeds up to at most 1024, four pixels a frame.
    if (me.ws(obj::ay) > 0) {
        arrived = me.ws(obj::vy) >= 0;
    } else {
        const int16_t turn_height = me.b(side) == 0 ? 152 : 80;
        if (me.y() <= turn_height) {
            me.set_w(obj::ay, 16);
            anim(me, kGrabberFirst, me.b(side));
            return Then::go_on;
        }
        me.set_w(obj::ay, static_cast<uint16_t>(-16));
        if (me.ws(obj::vy) < -1024) {
            me.set_w(obj::vy, static_cast<uint16_t>(-1024));
            me.set_w(obj::ay, 0);
        }
    }
    if (!arrived) {
        // A floor for the braking: from 1024, at 16 a frame, a stop takes 64 frames and 126
        // pixels, more than the 104 from the turn at 152 down to 48.
        if (me.y() > 48) {
            anim(me, kGrabberFirst, me.b(side));
            return Then::go_on;
        }
        me.set_w(obj::y_pixel, 48);
    }
    to_sub_state(me, kChoosing);
    if (me.b(side) == 0) {
        // Coming back during a running fight, side 0 goes straight to step 4 of the sweep. Before
        // the fight it asks for the banner, or in the ending starts the fight itself without one.
        if (fight_on()) {
            me.set_b(obj::sub_state, kSweep);
            me.set_b(step, 4);
        } else if (ending()) {
            fight_set();
        } else {
            banner_make(me);
        }
    }
    anim(me, kGrabberFirst, me.b(side));
    return Then::go_on;
}

// ---- Choosing -------------------------------------------------------------------------

Then routine2(const ObjectRun& me, int pass);

Then choose(const ObjectRun& me, int pass) {
    // The other side makes no attack choice here; its kHover leads to sway, which looks for a
    // player to grab.
    if (me.b(side) != 0 || !fight_on()) {
        me.set_b(obj::sub_state, kHover);
        me.set_b(step, 0);
        me.set_w(timer, 0);
    } else {
        // Three draws in four take the player nearest in depth, the fourth the nearest overall;
        // the answer comes back in A1.
        me.call((random_draw(kRandom16, -0x7437) & 3) != 0 ? target_player_nearest_z : target_player_nearest);
        const uint32_t p = M68kRegs.A1;
        const int16_t px = obj_ws(p, obj::x_pixel), pz = obj_ws(p, obj::z_pixel);
        // d is the gap to a point 56 short of the player, measured in the facing direction; it
        // stays -1 when he is nearer than that or behind.
        int d = -1;
        if (!facing_set(me)) {
            if (me.x() > px + 56) d = me.x() - (px + 56);
        } else if (!(px - 56 < me.x())) {
            d = (px - 56) - me.x();
        }
        const int distance = d < 0 ? 0 : d < 32 ? 48 : d < 64 ? 96 : 144;
        const int depth = (pz + 8 > me.z() ? 16 : 0) + (pz - 8 > me.z() ? 16 : 0);
        // Distance and depth choose one of twelve rows, the draw one of 16 columns. Facing lower X
        // at 300 with the player at 200, the gap is 44 and gives 96; equal depth adds 16; a draw
        // of 5 makes 117, row 7, column 5. The largest index is 144 + 32 + 15 = 191.
        const int index = distance + depth + (random_draw(kRandom18, 6333) & 15);
        const uint8_t offset = kAttackChoices[static_cast<size_t>(index / 16)][static_cast<size_t>(index % 16)];
        me.set_b(record, offset);
        // The table holds byte offsets of eight-byte records, so 24 means record 3; the remainder
        // keeps the index inside the array.
        const AttackRecord& r = kAttackRecords[static_cast<size_t>(offset / 8) % kAttackRecords.size()];
        me.set_b(obj::sub_state, r.sub_state);
        me.set_w(timer, r.timer);
        obj_set_b(body_of(me), body_order, r.order);
        me.set_b(step, 0);
        // The ending overrules the table: script value 1 forces the lunge, and otherwise a sweep
        // is turned into a hover with no wait. The body's order has already been written by then.
        if (ending()) {
            if (a5_b(kEndingScript) == 1) {
                me.set_b(obj::sub_state, kLunge);
            } else if (r.sub_state == kSweep) {
                me.set_b(obj::sub_state, kHover);
                me.set_w(timer, 0);
            }
        }
    }
    // The choice ends by running the routine again (once: a sub-state that
    // comes back to the choice waits for the next frame).
    if (pass == 0) routine2(me, 1);
    // The inner run has done its own hit test and drawing, so the outer one must not do them
    // again.
    return Then::ended;
}

// ---- Hover and sway -------------------------------------------------------------------

void hover(const ObjectRun& me) {
    // The course only sets the pull and limits the speed; the two lines after it do the moving, so
    // it has to run first.
    hover_course(me);
    me.set_w(obj::vy, me.w(obj::vy) + me.w(obj::ay));
    me.set_l(obj::y, me.l(obj::y) + static_cast<uint32_t>(me.ws(obj::vy) * 256));
    if (fight_on()) {
        timer_and_edge_watch(me);
    } else if (!ending()) {
        // A banner that found list D full is asked for again.
        banner_make(me);
    }
    anim(me, kGrabberFirst, 0);
}

Then sway(const ObjectRun& me) {
    // In the ending the grab is entered at step 8 and run on this same frame, without looking for
    // a player.
    if (ending() && a5_b(kEndingScript) == 2) {
        me.set_b(obj::sub_state, kGrab);
        me.set_b(step, 8);
        grab(me);
        return Then::go_on;
    }
    me.call(obj_move_xyz);
    // The sway keeps to a band 64 wide, at 96 to 160 from the camera or 224 to 288 when facing is
    // set. Passing an end only reverses the acceleration, so the object overshoots a little before
    // it turns.
    const int16_t left = static_cast<int16_t>(cam_x() + 96 + (facing_set(me) ? 128 : 0));
    const int16_t right = static_cast<int16_t>(left + 64);
    if (me.ws(obj::vx) < 0) {
        if (me.x() > left) {
            me.set_w(obj::ax, static_cast<uint16_t>(-4));
            if (me.ws(obj::vx) < -128) me.set_w(obj::vx, static_cast<uint16_t>(-128));
        } else {
            me.set_w(obj::ax, 4);
        }
    } else if (me.x() < right) {
        me.set_w(obj::ax, 4);
        if (me.ws(obj::vx) > 128) me.set_w(obj::vx, 128);
    } else {
        me.set_w(obj::ax, static_cast<uint16_t>(-4));
    }
    // Height works in the same way between 64 and 80, with a pull of 32 and a limit of 512, two
    // pixels a frame.
    if (me.ws(obj::vy) < 0) {
        me.set_w(obj::ay, static_cast<uint16_t>(-32));
        if (me.y() <= 64) {
            me.set_w(obj::ay, 32);
        } else if (me.ws(obj::vy) <= -512) {
            me.set_w(obj::vy, static_cast<uint16_t>(-512));
            me.set_w(obj::ay, 0);
        }
    } else {
        me.set_w(obj::ay, 32);
        if (me.y() >= 80) {
            me.set_w(obj::ay, static_cast<uint16_t>(-32));
        } else if (me.ws(obj::vy) >= 512) {
            me.set_w(obj::vy, 512);
            me.set_w(obj::ay, 0);
        }
    }
    // Depth is pushed upward on every frame and held once it reaches 128.
    me.set_w(obj::az, 16);
    if (me.z() >= 128) {
        me.set_w(obj::vz, 0);
        me.set_l(obj::z, static_cast<uint32_t>(128 << 16));
    }
    if (ending() || !fight_on() || !timer_out(me)) return Then::go_on;
    // A new wait of 0 to 31 is set whether or not a player is found, so the search is not repeated
    // on a fixed beat.
    me.set_w(timer, random_draw(kRandom16, 4311) & 31);
    if (player_to_grab(me) != 0) {
        me.set_b(obj::sub_state, kGrab);
        me.set_b(step, 0);
    }
    return Then::go_on;
}

Then hover_or_sway(const ObjectRun& me) {
    if (body_busy_now(me)) {
        to_sub_state(me, kHidden);
        return Then::go_on;
    }
    // Frozen, the object keeps its place, but go_on still lets routine2 test for hits and draw it.
    if (a5_b(kFreezeByte) != 0) return Then::go_on;
    if (me.b(side) != 0) return sway(me);
    hover(me);
    return Then::go_on;
}

// ---- The hit reaction -----------------------------------------------------------------

void hit_reaction(const ObjectRun& me) {
    // A busy body cuts the reaction short; back in routine 2 the grabber can then follow it into
    // hiding.
    if (body_busy_now(me)) {
        me.set_b(obj::routine, 2);
        to_sub_state(me, kChoosing);
        me.set_b(hit_step, 0);
        return draw(me);
    }
    // Step 0 runs on the frame of the hit itself, called from routine2.
    if (me.b(hit_step) == 0) {
        const uint32_t b = body_of(me);
        me.call_d0(player_class_text, kHitText);
        me.sound(kHitSound);
        obj_set_w(b, obj::hit_result, me.w(obj::hit_result));
        obj_set_w(b, obj::vitality, me.w(obj::vitality));
        if (me.w(obj::vitality) == 0) a5_wb(kTimerFreeze, 1);
        // The low four bits of the hit word separate light blows (0) from heavy ones.
        const bool light = (me.w(obj::hit_result) & 15) == 0;
        if (me.b(side) != 0) {
            me.set_b(counter, kStunTimes[a5_rw(kDifficultyWord) & 15]);
            me.set_b(obj::hit_flags, 0);
            if (light) {
                me.set_b(obj::routine, 2);
                return draw(me);
            }
            held_release(me);
            me.set_b(hit_step, 2);
            me.set_b(counter, 0);
            me.set_l(obj::vx, 0);
            me.set_l(obj::vy, 0);
            me.set_l(obj::vz, 0);
            // Set after the long write to vy, which covers this word and would clear it. The side
            // then rises at four pixels a frame until its height and depth together reach the
            // camera's Y plus 256.
            me.set_w(obj::vy, 1024);
            anim(me, kGrabberFirst, 2);
            return draw(me);
        }
        if (light) {
            me.set_b(light_hits, me.b(light_hits) + 1u);
            // Each light hit adds 8 and routine2 takes 1 off on the frames between. Hits four
            // frames apart read 8, 13, 18, 23 and 28, so the fifth passes 24 and knocks the
            // grabber back; slower ones may never add up.
            me.set_b(counter, me.b(counter) + 8u);
            if (me.b(counter) < 24) {
                me.set_b(obj::routine, 2);
                return draw(me);
            }
        }
        me.set_b(hit_step, 2);
        me.set_b(counter, 0);
        me.set_l(obj::vy, 0);
        me.set_l(obj::vz, 0);
        // Thrown back against its facing while ax pulls the other way: 1024 less 96 a frame passes
        // 0 on the eleventh frame, and that change of sign ends the reaction below.
        me.set_w(obj::vx, static_cast<uint16_t>(facing_set(me) ? -1024 : 1024));
        me.set_w(obj::ax, static_cast<uint16_t>(facing_set(me) ? 96 : -96));
        anim(me, kGrabberFirst, 4);
        return draw(me);
    }
    me.call(obj_move_xy);
    if (me.b(side) != 0) {
        if (me.y() + me.z() >= cam_y() + 256) {
            me.set_b(obj::routine, 2);
            me.set_b(obj::sub_state, kHover);
            me.set_b(step, 0);
            me.set_l(obj::vy, 0);
            anim(me, kGrabberFirst, 1);
        }
        return draw(me);
    }
    // The sign of ax tells which way the throw went. It ends when the speed has turned or the
    // object is 32 past the screen's edge, at 416 or -32 from the camera; on the left it is also
    // put back to that limit.
    bool going_on;
    if (me.ws(obj::ax) < 0) {
        going_on = me.ws(obj::vx) >= 0 && me.x() < cam_x() + 416;
    } else {
        going_on = me.ws(obj::vx) < 0 && me.x() > cam_x() - 32;
        if (me.x() <= cam_x() - 32) me.set_l(obj::x, static_cast<uint32_t>(static_cast<int32_t>(cam_x() - 32) << 16));
    }
    if (!going_on) {
        me.set_b(obj::routine, 2);
        to_sub_state(me, kChoosing);
    }
    draw(me);
}

// ---- The frame routine ----------------------------------------------------------------

Then sub_state_run(const ObjectRun& me, int pass) {
    switch (me.b(obj::sub_state)) {
    case kHidden: return hidden(me);
    case kComing: return coming_down(me);
    case kChoosing: return choose(me, pass);
    case kHover: return hover_or_sway(me);
    case kLunge: lunge(me); return Then::go_on;
    case kSweep: sweep(me); return Then::go_on;
    // grab can free this object, so the active byte decides whether the frame may go on to test
    // and draw it.
    case kGrab: grab(me); return me.b(obj::active) != 0 ? Then::go_on : Then::ended;
    default: to_sub_state(me, kChoosing); return Then::go_on;
    }
}

Then routine2(const ObjectRun& me, int pass) {
    if (!body_whole(me)) {
        removal(me);
        return Then::ended;
    }
    const uint32_t b = body_of(me);
    // Taken from the body on each frame and before the sub-state runs, because the sub-states
    // choose direction and edges by it.
    me.set_b(obj::flip, obj_b(b, obj::flip));
    me.set_b(obj::draw_flags, obj_b(b, body_flash) != 0 ? 3 : 2);
    if (sub_state_run(me, pass) == Then::ended) return Then::ended;
    // Hits count only from kChoosing upward, so the numeric order of the sub-states matters here.
    // The phase mask limits the test to one phase in four.
    if (me.b(obj::sub_state) >= kChoosing && (me.phase() & 3) == 0 && !body_busy_now(me) && fight_on()) {
        me.set_w(obj::vitality, obj_w(b, obj::vitality));
        me.set_b(obj::hit_mirror, me.b(obj::flip));
        me.set_b(obj::hit_flags, 3);
        me.call(obj_hit_check);
        if (m68k_low_w(M68kRegs.D2) != 0) {
            me.set_b(obj::routine, 4);
            me.set_b(hit_step, 0);
            // The reaction starts on this frame and draws the object itself, hence the early end:
            // the counters below are not lowered on a frame with a hit.
            hit_reaction(me);
            return Then::ended;
        }
    }
    if (me.b(counter) != 0) me.set_b(counter, me.b(counter) - 1u);
    if (me.b(cool_down) != 0) me.set_b(cool_down, me.b(cool_down) - 1u);
    draw(me);
    return Then::go_on;
}

void set_up(const ObjectRun& me) {
    // side is read here but not set, and routine2 follows on the same frame, so side and the link
    // to the body must be in place before the first update.
    me.set_b(obj::routine, 2);
    me.set_w(timer, 0);
    me.set_b(105, 0);
    me.set_b(light_hits, 0);
    me.set_b(cool_down, 0);
    me.set_b(counter, 0);
    me.set_b(message, 0);
    me.set_b(banner_made, 0);
    me.set_w(edge_wait, 0);
    me.set_b(obj::shadow, 11);
    me.set_w(obj::draw_flags, kAttribute);
    me.set_l(obj::y, static_cast<uint32_t>(static_cast<int32_t>(cam_y() + 256) << 16));
    me.set_l(obj::x, static_cast<uint32_t>(static_cast<int32_t>(cam_x() + (me.b(side) != 0 ? 64 : 240)) << 16));
    me.set_l(obj::z, static_cast<uint32_t>(128 << 16));
    me.set_b(obj::hit_flags, 3);
    if (me.b(side) == 0) me.set_b(obj::shadow, 13);
}

void player_in_line(const ObjectRun& me) {
    if (me.b(cool_down) != 0) return;
    // The first active player within 4 of this depth is taken, not the nearest.
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = a5_address(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes));
        if (obj_b(p, obj::active) == 0 || std::abs(obj_ws(p, obj::z_pixel) - me.z()) > 4) continue;
        const int point = me.x() + (facing_set(me) ? 136 : -136);
        // The timer tells the sweep whether he is far from a point 136 ahead. At X 300 facing
        // lower X the point is 164: a player at 40 is 124 away and gives 1, one at 100 gives 0.
        me.set_w(timer, std::abs(obj_ws(p, obj::x_pixel) - point) > 112 ? 1 : 0);
        me.set_b(obj::sub_state, kSweep);
        me.set_b(step, 0);
        return;
    }
}

}  // namespace

// The fight's state is not kept in the object: both sides read one shared word, which fight_set
// can also set directly.
bool fight_on() { return m68k_read_w(message_ended_word()) != 0; }
void fight_set() { m68k_write_w(message_ended_word(), 1); }

// Takes the first player in record order who is active, in routine 2 and beyond the reach on the
// side the grabber faces away from. With the camera at 1000, a reach of 64 and facing set, that
// means X 1128 or less. Returns 0 when nobody fits.
uint32_t player_to_grab(const ObjectRun& me) {
    const int16_t reach = kReaches[level_row(me)];
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = a5_address(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes));
        if (obj_b(p, obj::active) == 0 || obj_b(p, obj::routine) != 2 || obj_w(p, 92) != 0) continue;
        const int16_t px = obj_ws(p, obj::x_pixel);
        if (facing_set(me) ? px <= cam_x() + 192 - reach : px >= cam_x() + 192 + reach) return p;
    }
    return 0;
}

// Swings between height 40 and 64 above the nearest player. It turns the pull of 16 at each end
// and limits the speed to 256, one pixel a frame, while the caller does the moving.
void hover_course(const ObjectRun& me) {
    const uint32_t p = kit::nearest_player(me.o);
    if (me.ws(obj::vy) < 0) {
        me.set_w(obj::ay, static_cast<uint16_t>(-16));
        if (me.y() <= 40) {
            me.set_w(obj::ay, 16);
        } else if (me.ws(obj::vy) <= -256) {
            me.set_w(obj::vy, static_cast<uint16_t>(-256));
            me.set_w(obj::ay, 0);
        }
    } else {
        me.set_w(obj::ay, 16);
        if (me.y() >= obj_ws(p, obj::y_pixel) + 64) {
            me.set_w(obj::ay, static_cast<uint16_t>(-16));
        } else if (me.ws(obj::vy) >= 256) {
            me.set_w(obj::vy, 256);
            me.set_w(obj::ay, 0);
        }
    }
}

void edge_watch(const ObjectRun& me) {
    if (ending()) {
        me.set_w(edge_wait, 0);
        me.set_b(light_hits, 0);
        return;
    }
    // The edge meant is the one behind the grabber: low X when facing is set, high X otherwise.
    const bool at_edge = facing_set(me) ? me.x() <= cam_x() + 48 : me.x() >= cam_x() + 336;
    if (!at_edge) {
        player_in_line(me);
        me.set_w(edge_wait, 0);
        me.set_b(light_hits, 0);
        return;
    }
    me.set_w(edge_wait, me.w(edge_wait) + 1u);
    // Either limit is enough: too many light hits taken or too many frames spent at the edge start
    // the sweep at step 4. Both counts are cleared away from the edge, so only an unbroken stay
    // there adds up.
    if (me.b(light_hits) < kLightHitLimits[difficulty_column()] &&
        me.w(edge_wait) < kWaitLimits[level_row(me)][difficulty_column()])
        return player_in_line(me);
    to_sub_state(me, kSweep);
    me.set_b(step, 4);
    me.set_w(edge_wait, 0);
    me.set_b(light_hits, 0);
}

void timer_and_edge_watch(const ObjectRun& me) {
    if (timer_out(me)) {
        me.set_b(obj::sub_state, kChoosing);
        me.set_b(step, 0);
        me.set_l(obj::vx, 0);
        me.set_l(obj::vz, 0);
    }
    // Runs after the timer test on purpose: a sweep it starts replaces the choice just set.
    edge_watch(me);
}

void held_release(const ObjectRun& me) {
    const uint32_t p = player_record_at(me.l(held));
    if (p == 0) return;
    me.set_l(held, 0);
    // The player is let go only if he still names this object as his holder and is still in the
    // held state, so one who has since got free or been taken by another is left alone.
    if (obj_l(p, 88) == me.o && obj_b(p, obj::routine) == 4 && obj_b(p, obj::sub_state) == 4) player_hold_release(p);
}

// Sets the depth speed only, plus the position at a limit; the caller moves the object. With the
// player at 100 and a margin of 8 it turns at 108 going up and at 92 going down, and in any case
// at 56 and 128 from the camera's Y.
void depth_course(const ObjectRun& me, uint32_t player, int16_t margin) {
    const int16_t pz = obj_ws(player, obj::z_pixel);
    const int16_t low = static_cast<int16_t>(cam_y() + 56), high = static_cast<int16_t>(cam_y() + 128);
    const auto place_z = [&me](int16_t z) { me.set_l(obj::z, static_cast<uint32_t>(static_cast<int32_t>(z) << 16)); };
    if (me.ws(obj::vz) < 0) {
        me.set_w(obj::vz, static_cast<uint16_t>(-256));
        if (me.z() > low) {
            if (me.z() <= pz - margin) me.set_w(obj::vz, 256);
        } else {
            place_z(low);
            me.set_w(obj::vz, 256);
        }
    } else {
        me.set_w(obj::vz, 256);
        if (me.z() < high) {
            if (me.z() >= pz + margin) me.set_w(obj::vz, static_cast<uint16_t>(-256));
        } else {
            place_z(high);
            me.set_w(obj::vz, static_cast<uint16_t>(-256));
        }
    }
}

}  // namespace grabber120

using namespace grabber120;

void boss_grabber120_update() {
    const HandlerFrame frame;
    const ObjectRun me(frame.slot(), static_cast<uint16_t>(frame.d7()));
    switch (me.b(obj::routine)) {
    case 0:
        set_up(me);
        routine2(me, 0);
        break;
    case 2: routine2(me, 0); break;
    case 4:
        // The reaction reads and writes the body, so a body that has gone must be noticed first.
        if (!body_whole(me)) return removal(me);
        hit_reaction(me);
        break;
    default: removal(me); break;
    }
}

}  // namespace tallowmere
