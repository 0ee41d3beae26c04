// The ring's orbiting satellite, list A type 108 (satellite_ring.h): the
// appearance, the circling in place and the descent, the orbit with its
// sway, launches, hit and contact tests, the struck, gathered and last-phase
// sub-states, the fall at the boss's end with its burst.
#include <cstdlib>

#include "games/tallowmere/data/animations/late_boss_animations.h"
#include "games/tallowmere/program/bosses/groups/satellite_ring.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/hits/hit_tables.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

using namespace ring;

// Runs one satellite of a boss's ring through its routine byte: 0 appearing, 2 orbiting, 4 falling
// away, anything else freeing the slot. Its circle is not computed from a centre: the direction
// advances at fixed intervals, each step takes a new velocity, and the boss's own velocity is
// added on top. Satellites and boss talk through the boss's record, where a satellite writes
// damage and hitter and reads the start, hopping and destroyed flags. The gauge's cell count,
// shared by the whole ring, switches it to the faster last phase.
constexpr uint16_t kLaunchSound = 73, kStruckSound = 80, kBurstSound = 56, kHurtSound = 48, kDownSound = 50;
constexpr uint16_t kStruckText = 2;
constexpr uint8_t kStruckPalette = 29, kLaunchPalette = 6;
constexpr uint16_t kAfterimageType = 156;
// X speeds in 1/256 pixel, each held four frames, for a cycle of 64 frames. They sum to 0, so the
// sway brings no drift; the positive half adds up to about 20 pixels.
constexpr int16_t kSway[16] = {256, 236, 180, 97, 0, -97, -180, -236, -256, -236, -180, -97, 0, 97, 180, 236};
constexpr uint8_t kBurstKinds[16] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4};
enum SubState : uint8_t { kOrbit = 0, kStruck = 2, kGathered = 4, kLastPhase = 6 };

uint32_t boss_of(const ObjectRun& me) { return me.l(boss); }
bool even_frame() { return (a5_rw(kModeFrames) & 1) == 0; }
// Read afresh wherever it matters, so a satellite can find the last cell reached in the middle of
// any sub-state.
bool last_cell() { return g_vitality_bar_cells == 1; }
void anim(const ObjectRun& me, LateBossAnimSet set, int sequence) { me.anim_set(late_boss_anim_table(set), sequence); }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
void set_y_word(const ObjectRun& me, int16_t y) { me.set_l(obj::y, static_cast<uint32_t>(static_cast<int32_t>(y) << 16)); }

void motion(const ObjectRun& me, uint8_t entry) { me.call_d0(obj_set_motion_table_b, entry); }

// One step of the turn: every `period` frames the direction advances and
// the motion entry and the direction's pose are taken.
void turn_with(const ObjectRun& me, uint8_t period, uint8_t entry) {
    // The turn count must be at least 1 on entry, since 0 would wrap to 255 and hold one direction
    // for 256 frames.
    me.set_b(turn, me.b(turn) - 1u);
    if (me.b(turn) != 0) return;
    me.set_b(turn, period);
    me.set_b(turn_period, period);
    me.set_b(motion_entry, entry);
    // A full circle is 32 directions: 288 frames at period 9, 128 at period 4. The direction is
    // stored before the motion and the pose are taken for it.
    me.set_b(obj::direction, (me.b(obj::direction) + 1u) & 31);
    motion(me, entry);
    anim(me, kSatelliteTurn, me.b(obj::direction));
}
void satellite_turn_step(const ObjectRun& me) { turn_with(me, 9, 32); }
void satellite_turn_step_fast(const ObjectRun& me) { turn_with(me, 4, 24); }

// The ring moves with the boss: its x velocity, and its y velocity unless
// the satellite is struck.
void follow(const ObjectRun& me, bool with_y) {
    const uint32_t b = boss_of(me);
    me.x_add_long(obj_ws(b, obj::vx) * 256);
    if (with_y) me.set_l(obj::y, me.l(obj::y) + static_cast<uint32_t>(obj_ws(b, obj::vy) * 256));
}

void satellite_sway(const ObjectRun& me) {
    // A negative delay of -n holds the sway back for n frames, after which it runs from the
    // current phase.
    if (me.ws(sway_delay) < 0) {
        me.set_w(sway_delay, me.w(sway_delay) + 1u);
        return;
    }
    me.set_b(sway_step, (me.b(sway_step) + 1u) & 3);
    if (me.b(sway_step) == 0) me.set_b(sway_phase, (me.b(sway_phase) + 1u) & 15);
    me.x_add_long(kSway[me.b(sway_phase) & 15] * 256);
}

void satellite_launch_check(const ObjectRun& me) {
    const uint32_t p = kit::nearest_player(me.o);
    const int dz = obj_ws(p, obj::z_pixel) - me.z(), dx = obj_ws(p, obj::x_pixel) - me.x();
    // The critter count is shared, so one missile at a time is out for the whole ring. The player
    // must be within 2 of the satellite's depth and more than 80 pixels away along X; the random
    // draw is made only then.
    if (dz < -2 || dz > 2 || (dx >= -80 && dx <= 80) || critter_count() != 0) return;
    if ((random_draw(kRandom16, 10357) & 1) == 0) return;
    obj_alloc_c_low();
    // Carry set means no slot was free. The count is raised after this test, so a failed launch
    // does not block the next one.
    if (m68k_cs()) return;
    const uint32_t c = M68kRegs.A1;
    critter_count_set(critter_count() + 1u);
    obj_set_b(c, obj::active, 1);
    obj_set_w(c, obj::type, kMissileType);
    obj_set_w(c, obj::x_pixel, me.w(obj::x_pixel));
    // The missile starts at the fixed height 32, whatever the satellite's own height.
    obj_set_w(c, obj::y_pixel, 32);
    obj_set_w(c, obj::z_pixel, me.w(obj::z_pixel));
    obj_set_l(c, boss, boss_of(me));
    me.set_b(obj::palette, kLaunchPalette);
    me.sound(kLaunchSound);
}

void satellite_trail_spawn(const ObjectRun& me) {
    obj_alloc_f();
    if (m68k_cs()) return;
    const uint32_t f = M68kRegs.A1;
    obj_set_b(f, obj::active, 1);
    obj_set_w(f, obj::type, kAfterimageType);
    obj_set_w(f, obj::x_pixel, me.w(obj::x_pixel));
    obj_set_w(f, obj::y_pixel, me.w(obj::y_pixel));
    obj_set_w(f, obj::z_pixel, me.w(obj::z_pixel));
    obj_set_l(f, 124, me.o);
}

void satellite_contact_player(const ObjectRun& me, uint32_t p) {
    // Just players in routine 2 can be touched. A touch puts the player in routine 4, so no other
    // satellite hits the same player again until that routine ends.
    if (obj_b(p, obj::active) == 0 || obj_b(p, prh::kAttackPass) != 0 || obj_b(p, obj::routine) != 2 ||
        obj_w(p, obj::hitbox) == 0)
        return;
    const uint32_t box = hit_box_entry(obj_w(p, obj::hitbox));
    if (box == 0) return;
    const auto word = [box](int i) { return static_cast<int16_t>(m68k_read_w(box + 2u * static_cast<uint32_t>(i))); };
    // The box words are centre and half size for depth, X and height in turn; a mirrored player
    // has the X centre negated.
    const int x_offset = obj_b(p, prh::kMirror) != 0 ? -word(2) : word(2);
    if (std::abs(obj_ws(p, obj::z_pixel) + word(0) - me.z()) > word(1) + 4) return;
    // The satellite adds its own half sizes: 4 in depth, 4 in X and 8 in height, about a point 24
    // above it. With a player half width of 10, a distance of 14 touches and 15 misses.
    if (std::abs(obj_ws(p, obj::x_pixel) + x_offset - me.x()) > word(3) + 4) return;
    if (std::abs(obj_ws(p, obj::y_pixel) + word(4) - (me.y() + 24)) > word(5) + 8) return;
    const bool down = kit::player_blow(p, me.ws(obj::attack)) == 0;
    obj_set_b(p, obj::routine, 4);
    obj_set_b(p, obj::sub_state, down ? 12 : 8);
    obj_set_b(p, obj::sub_state2, 0);
    obj_set_b(p, obj::sub_state3, 0);
    me.sound(down ? kDownSound : kHurtSound);
}

void satellite_contact_players(const ObjectRun& me) {
    for (int n = 0; n < kPlayerCount; ++n)
        satellite_contact_player(me, a5_address(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes)));
}

void satellite_hit_test(const ObjectRun& me) {
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    // A satellite struck in this frame does not test for contact, so a blow that lands wins over a
    // touch.
    if (m68k_low_w(M68kRegs.D2) == 0) return satellite_contact_players(me);
    const uint32_t p = kit::hitter(me.o);
    const uint32_t b = boss_of(me);
    // The satellite does not die of a hit: the damage goes to the boss, and its own vitality goes
    // back to 0 for the next one.
    obj_set_w(b, damage, static_cast<uint16_t>(obj_ws(p, obj::attack) - me.ws(obj::vitality)));
    me.set_w(obj::vitality, 0);
    me.set_b(obj::sub_state, kStruck);
    obj_set_w(b, hitter, me.w(obj::hit_result));
    me.set_b(obj::palette, kStruckPalette);
    // The struck sub-state makes no hit test, so these 64 frames also keep the satellite from
    // being hit or touching a player.
    me.set_b(struck, 64);
    anim(me, kSatelliteStruck, 0);
    me.sound(kStruckSound);
    me.call_d0(player_class_text, kStruckText);
}

// The boss's gather and destroyed flags, as the orbit reads them.
void boss_flags(const ObjectRun& me, bool gather) {
    const uint32_t b = boss_of(me);
    if (gather && obj_b(b, hopping) != 0) {
        me.set_b(obj::sub_state, kGathered);
        me.set_b(obj::palette, kStruckPalette);
        set_y_word(me, 9);
    }
    // Tested after the gather, so the boss's end wins when both flags are set.
    if (obj_b(b, destroyed) != 0) {
        me.set_b(obj::routine, 4);
        me.set_b(obj::sub_state, 0);
        me.set_w(step2, 0);
    }
}

void orbit(const ObjectRun& me) {
    me.call(obj_move_xz);
    satellite_turn_step(me);
    satellite_launch_check(me);
    satellite_sway(me);
    follow(me, true);
    // Tested once move, sway and follow have settled this frame's position. On the last cell an
    // orbiting satellite can neither be hit nor hurt until a gather takes it into the last phase.
    if (!last_cell()) satellite_hit_test(me);
    boss_flags(me, true);
}

void struck_run(const ObjectRun& me) {
    // Bit 0 follows the turn count, which makes the satellite flicker; bit 1 is kept.
    me.set_b(obj::draw_flags, (me.b(obj::draw_flags) & 2) | (me.b(turn) & 1));
    me.set_b(turn, me.b(turn) - 1u);
    if (me.b(turn) == 0) {
        // The same turn as turn_with but without the pose, which would replace the struck
        // animation. Taking the stored period and entry keeps the circle at the speed it had.
        me.set_b(turn, me.b(turn_period));
        me.set_b(obj::direction, (me.b(obj::direction) + 1u) & 31);
        motion(me, me.b(motion_entry));
    }
    follow(me, false);
    if (!last_cell()) satellite_sway(me);
    me.set_b(struck, me.b(struck) - 1u);
    if (me.b(struck) == 0) {
        if (last_cell()) {
            me.set_b(obj::sub_state, kLastPhase);
            // Step 2 goes straight to the fast turn, without the wait that last_phase makes after
            // a gather.
            me.set_b(step2, 2);
        } else {
            me.set_b(obj::sub_state, kOrbit);
            me.set_w(step2, 0);
        }
        me.set_b(obj::draw_flags, 2);
        me.set_b(struck, 0);
        // The pose is restored here because the turn step would not set it before the next change
        // of direction.
        anim(me, kSatelliteTurn, me.b(obj::direction));
    }
    me.call(obj_move_xz);
    me.anim_step();
    boss_flags(me, true);
}

void gathered(const ObjectRun& me) {
    me.call(obj_move_xz);
    satellite_turn_step(me);
    if (even_frame()) satellite_trail_spawn(me);
    // Adding the slot countdown makes satellites in neighbouring slots flicker on opposite frames.
    me.set_b(obj::draw_flags, (me.b(obj::draw_flags) & 2) | ((a5_rw(kModeFrames) + me.d7) & 1));
    follow(me, true);
    if (obj_b(boss_of(me), hopping) != 0) return;
    me.set_b(obj::sub_state, last_cell() ? kLastPhase : kOrbit);
    me.set_w(step2, 0);
    me.set_b(obj::draw_flags, 2);
    // The height followed the boss's hop, so it is put back to exactly 9, the value it had at the
    // start.
    set_y_word(me, 9);
}

void last_phase(const ObjectRun& me) {
    if (me.b(step2) != 2) {
        // A turn count of 9 means a direction has just begun. The slow orbit goes on until then,
        // so the current direction gets its full nine frames before the fast period takes over.
        if (me.b(turn) != 9) return orbit(me);
        me.set_b(step2, 2);
        me.set_b(turn_period, 4);
        me.set_b(motion_entry, 24);
    }
    me.call(obj_move_xz);
    satellite_turn_step_fast(me);
    satellite_launch_check(me);
    follow(me, true);
    satellite_hit_test(me);
    // The gather flag is ignored from here on; the boss's destruction is what ends the fast orbit.
    boss_flags(me, false);
}

void appearing(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case 0:
        // The countdown must start at 1 or more, as 0 would wrap to 65535.
        me.set_w(countdown, me.w(countdown) - 1u);
        if (me.w(countdown) != 0) return;
        me.set_b(obj::draw_flags, 2);
        me.set_b(obj::flip, 0x20);
        me.set_b(obj::direction, 8);
        me.set_b(obj::shadow, 3);
        me.set_w(obj::vitality, 0);
        me.set_b(turn, 9);
        me.set_b(turn_period, 9);
        me.set_b(motion_entry, 32);
        me.set_b(obj::hit_flags, 3);
        me.set_b(obj::hit_reaction, 0);
        me.set_b(obj::contact_effect, 4);
        me.set_b(struck, 0);
        me.set_b(sway_step, 0);
        me.set_b(sway_phase, 0);
        motion(me, 32);
        me.call_d0(obj_set_attack, kSatelliteAttack);
        anim(me, kSatelliteTurn, me.b(obj::direction));
        me.set_b(obj::sub_state, 2);
        return;
    case 2:
        if (obj_b(boss_of(me), start) != 0) {
            me.set_b(obj::sub_state, 4);
            me.set_w(countdown, 72);
            // This is -512, two pixels down a frame. The 72nd frame clears it before moving, so 71
            // moves bring the satellite down 142 pixels before the height is set to 9.
            me.set_w(obj::vy, 0xFE00);
            me.set_w(obj::ay, 0);
        }
        satellite_turn_step(me);
        me.call(obj_move_xz);
        return draw(me);
    default:
        if (even_frame()) satellite_trail_spawn(me);
        me.set_w(countdown, me.w(countdown) - 1u);
        if (me.w(countdown) == 0) {
            me.set_b(obj::routine, 2);
            me.set_b(obj::sub_state, 0);
            me.set_l(obj::vy, 0);
            set_y_word(me, 9);
            // Every satellite ends its descent by itself, but place 0 alone moves the boss on, so
            // the boss's state is not reset again by the others.
            if (me.b(place) == 0) {
                obj_set_b(boss_of(me), obj::routine, 2);
                obj_set_b(boss_of(me), obj::sub_state, 0);
            }
        }
        satellite_turn_step(me);
        me.call(obj_move_xyz);
        return draw(me);
    }
}

void orbiting(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case kOrbit: orbit(me); break;
    case kStruck: struck_run(me); break;
    case kGathered: gathered(me); break;
    default: last_phase(me); break;
    }
    me.set_b(obj::hit_marker, 0);
    draw(me);
}

void falling_away(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case 0:
        me.set_b(obj::sub_state, 2);
        me.set_b(obj::draw_flags, 2);
        // Seven pixels up a frame, losing a quarter pixel each frame: the rise lasts 28 frames and
        // about 100 pixels before the fall.
        me.set_w(obj::vy, 0x0700);
        me.set_w(obj::ay, 0xFFC0);
        me.sound(kStruckSound);
        anim(me, kSatelliteStruck, 0);
        break;
    case 2:
        me.anim_step();
        me.call(obj_move_y);
        // The burst waits until the height is below 0, so the satellite drops through the ground
        // line first.
        if (me.y() >= 0) break;
        me.set_b(obj::sub_state, 4);
        me.set_b(obj::shadow, 0);
        me.set_w(countdown, 32);
        anim(me, kSatelliteBurst, 0);
        me.sound(kBurstSound);
        kit::position_d0_d2(me.x(), me.y(), me.z());
        // The kind goes in D3 beside the position in D0 to D2. The odds in 16 are 6 for kind 1, 4
        // each for 2 and 3, and 2 for 4.
        m68k_set_low_w(M68kRegs.D3, kBurstKinds[random_draw(kRandom16, 17297) & 15]);
        me.call(spawn_f_type212);
        break;
    default:
        // The slot is freed by the next update, through the default case of the routine switch, so
        // this frame can still draw.
        if (me.anim_step()) me.set_b(obj::routine, 6);
        break;
    }
    draw(me);
}

}  // namespace

void orbiting_satellite108_update() {
    const HandlerFrame frame;
    const ObjectRun me(frame.slot(), static_cast<uint16_t>(frame.d7()));
    switch (me.b(obj::routine)) {
    case 0: appearing(me); break;
    case 2: orbiting(me); break;
    case 4: falling_away(me); break;
    default: me.call(obj_free_a_low); break;
    }
}

}  // namespace tallowmere
