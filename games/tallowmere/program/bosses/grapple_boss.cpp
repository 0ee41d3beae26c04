// The grappling boss, list-A type 52: frame entry, arrival and the acting
// routine with its actions (grapple_boss.h).
#include "games/tallowmere/program/bosses/grapple_boss.h"

#include <cstdlib>

#include "games/tallowmere/data/animations/grapple_boss_animations.h"
#include "games/tallowmere/program/bosses/falling_debris.h"
#include "games/tallowmere/program/bosses/grapple_run.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/hits/hit_tables.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/parts/parts.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

using namespace grapple;

// Runs one frame of the boss for the slot in A0. obj_type_a52 points the shared g at that slot and
// branches on its routine byte: arrival hands over to acting, and acting branches on a sub-state
// for choosing, standing, walking, jumping, rushing or breathing. An action ends by going back to
// sub-state 0, where choose picks the next one and runs it in the same frame. A hit moves the slot
// to routine 4, handled by grapple_hurt. All lasting state lives in the slot's bytes and the
// work-RAM cells, so g must be set before any helper here is called.
ObjectRun g_grapple;

namespace {

ObjectRun& g = g_grapple;

constexpr uint8_t kRight = 32;
// The rush multiplies this by 256 before adding it to the long X position: 1792 * 256 = 7 * 65536,
// so the upper word moves by 7 each frame.
constexpr int16_t kRushSpeed = 1792;

bool main_instance() { return g.b(kind) == 0; }
bool facing_right() { return g.b(obj::flip) == kRight; }
int16_t camera_x() { return a5_rw_s(kCameraX); }
// Clearing both lower sub-states makes the next action start at its setup case; sub-state 0 means
// that a new action is chosen on the next acting frame.
void step(uint8_t s) {
    g.set_b(obj::sub_state, s);
    g.set_b(obj::sub_state2, 0);
    g.set_b(obj::sub_state3, 0);
}
// The map probe takes the position in D0 and D1, so it has to follow the move whose result it
// examines.
void probe() {
    m68k_set_low_w(M68kRegs.D0, g.w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, g.w(obj::z_pixel));
    g.call(stage_map_probe);
}
// The stage map's attribute at (x, z).
uint8_t map_attr(int16_t x, int16_t z) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(z));
    g.call(stage_map_attr);
    return m68k_low_b(M68kRegs.D2);
}
uint32_t target_record() { return grapple_target(); }
void jingle(uint16_t code) { g.sound(code); }
void shake() { g.call_d0(countdown_set_min_kind3, 16); }
void draw() { g.call(draw_list3_add); }
void clear_xz() {
    for (uint32_t f : {obj::vx, obj::ax, obj::vz, obj::az}) g.set_w(f, 0);
}
void clear_yz() {
    for (uint32_t f : {obj::vy, obj::ay, obj::vz, obj::az}) g.set_w(f, 0);
}
uint32_t table_of(int table) { return grapple_anim_table(table); }
void anim(int table, int sequence) { g.anim_set(table_of(table), sequence); }
uint8_t frame_id() { return g.b(obj::anim_signal); }
uint32_t player(int n) { return a5_address(static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n)); }

// A player record by the chooser, stored as the target.
uint32_t target_by(M68kRoutine chooser) {
    g.call(chooser);
    g.set_l(target, M68kRegs.A1);
    return target_record();
}

// ---- Arrival --------------------------------------------------------------------------

void common_setup() {
    g.set_b(flash, 0), g.set_b(hops, 0), g.set_b(pressure, 0);
    g.set_b(obj::shadow, 6);
    g.set_b(obj::draw_flags, 2), g.set_b(obj::palette, 0x1D);
    g.set_b(obj::hit_flags, 3);
    g.call(spawn_b_type12);
    g.call_d0(vitality_bar_set, g.w(obj::vitality));
}

// The second instance skips the drop and the wall break: it goes straight to the acting routine's
// jump with action 16. The main instance repeats this setup each frame, undrawn, until the camera
// is far enough, since its sub-state stays 0 until then.
void arrival_setup() {
    g.set_b(long_walk, 0), g.set_b(clear_text, 0), g.set_b(short_rush, 0);
    if (!main_instance()) {
        g.set_l(obj::routine, 0x00000602);  // 2, 6, 0, 0
        g.set_b(clear_text, 1);
        a5_wb(kCameraMode, 1);
        g.set_b(action, 16), g.set_b(situation, 0);
        // Camera X + 192 is the middle of the 384-wide span used by the edge tests, so a boss left
        // of it faces right and the other way round.
        g.set_b(obj::flip, g.x() < camera_x() + 192 ? kRight : 0);
        g.set_w(obj::y_pixel, static_cast<uint16_t>(g.y() + 48));
        g.call_d0(obj_set_vitality, 22);
        // Read as a signed word this is -1, so no vitality above zero can be at or below it and
        // the collapse branch of take_hit stays closed to this instance.
        g.set_w(collapse_at, 0xFFFF);
        return common_setup();
    }
    // The camera may step past the mark by a few pixels in one frame: the
    // boss enters once the camera has reached it.
    if (camera_x() < static_cast<int16_t>(kGrappleEntryCameraX)) return;
    g.set_b(obj::sub_state, 2);
    g.set_w(obj::x_pixel, 1328), g.set_w(obj::y_pixel, 96), g.set_w(obj::z_pixel, 88);
    g.set_w(obj::vx, static_cast<uint16_t>(-768));
    g.set_w(obj::ay, static_cast<uint16_t>(-16));
    g.set_w(timer, 60);
    a5_wb(kBossFight, 1);
    jingle(6);
    g.call_d0(obj_set_vitality, 0);
    // Has to follow the vitality call, as the half is taken from the value that call left in the
    // slot. The division drops a remainder: 101 would give 50.
    g.set_w(collapse_at, g.w(obj::vitality) / 2u);
    common_setup();
}

// Waits 60 frames undrawn, then falls. The Y acceleration doubles as the airborne flag: landing
// zeroes it, which stops the movement and lets the end of the landing pose open the wall break.
void drop_in() {
    if (g.w(timer) != 0) {
        g.set_w(timer, g.w(timer) - 1u);
        return;
    }
    if (g.w(obj::ay) != 0) {
        g.call(obj_move_xy);
        probe();
        grapple_steps::posture();
        if (g.y() < 0) {
            g.set_w(obj::y_pixel, 0);
            for (uint32_t f : {obj::vx, obj::ax, obj::vy, obj::ay}) g.set_w(f, 0);
            grapple_steps::posture();
            shake();
            jingle(56);
        }
    }
    if (g.anim_step() && g.w(obj::ay) == 0) {
        g.set_b(obj::sub_state, 4);
        // These two bytes lie inside the long that later holds the target, so no target may be
        // stored until the wall break is over. The first choose overwrites them with a real
        // record.
        g.set_b(column_left, 15), g.set_b(column_right, 16);
    }
    draw();
}

// Five tiles of column c into the layer's map, then two pieces of debris.
void break_column(int c) {
    // Columns are 64 bytes apart and rows 4, one word for the tile and one for its attributes. For
    // column 15 the sum is 0x41E0, masked to 0x1E0, placed at 0x31E0 and moved back one column to
    // 0x31A0; column 16 follows at 0x31E0.
    const uint32_t base = (((static_cast<uint32_t>(c) * 64 + 0x3E20) & 0xFFF) | 0x3000) - 64;
    for (int r = 0; r < kWallBreakRows; ++r) {
        const uint32_t at = image_address(kImageScroll2Map + ((base + 4u * r) & 0x3FFF));
        m68k_write_w(at, static_cast<uint16_t>(kWallBreakTiles[r][c] + 0x4800));
        // Keeps the upper six bits of the attribute word and replaces the lower ten with 2.
        m68k_write_w(at + 2, static_cast<uint16_t>((m68k_read_w(at + 2) & 0xFC00) | 2));
    }
    for (int n = 0; n < 2; ++n) {
        m68k_set_low_w(M68kRegs.D0,
                       static_cast<uint16_t>((random_draw(kRandom1E, 29000) & 15) + c * 16 + camera_x() - 16));
        m68k_set_low_w(M68kRegs.D1, random_draw(kRandom20, -26225) & 15);
        m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>((random_draw(kRandom22, 26456) & 63) + a5_rw(kCameraY) + 56));
        m68k_set_low_w(M68kRegs.D3, 31);
        m68k_set_low_w(M68kRegs.D4, random_draw(kRandom24, -29865) & 3);
        g.call(spawn_f_type24);
    }
}

// Opens the wall from the middle outwards, one column on each side at a time, with 1 to 3 frames
// between steps because a timer of 0 and of 1 both break on the next frame. The left side runs
// from 15 to 0 and the right from 16 to 23, so the right finishes after 8 steps and the fight
// starts after the left's 16th.
void wall_break() {
    if ((random_draw(kRandom16, 13176) & 15) == 0) grapple_steps::falling_rock();
    const uint16_t t = g.w(timer);
    if (t > 1) {
        g.set_w(timer, t - 1u);
    } else {
        g.set_w(timer, random_draw(kRandom16, -30584) & 3);
        const auto left = static_cast<int8_t>(g.b(column_left));
        if (left >= 0) {
            break_column(left);
            g.set_b(column_left, static_cast<uint8_t>(left - 1));
        }
        const auto right = static_cast<int8_t>(g.b(column_right));
        if (right >= 0) {
            break_column(right);
            // Past column 23 the counter becomes 0xFF, the same end mark the left counter reaches
            // by stepping below 0. As a signed byte it is negative, which skips further breaking.
            g.set_b(column_right, right + 1 > 23 ? 0xFF : static_cast<uint8_t>(right + 1));
        }
    }
    if (g.b(column_left) == 0xFF && g.b(column_right) == 0xFF) {
        g.set_b(obj::routine, 2);
        step(0);
    }
    draw();
}

void arrival() {
    switch (g.b(obj::sub_state)) {
    case 0: return arrival_setup();
    case 2: return drop_in();
    default: return wall_break();
    }
}

// ---- Action choice, stand and walks ---------------------------------------------------

void acting();

// Turns the target's relative position into a table row and draws one of 16 weighted entries from
// it. Three columns of distance times three bands of depth give rows 0 to 8. Example: the boss is
// 100 pixels left of the target, at Z 50 against 60. Bit 7 is set, the distance adds 48 and the
// depth 32, so row 80 / 16 = 5 and the situation byte is 0x85.
void choose() {
    // Three of the four possible values pick the player nearest in depth, the fourth the nearest
    // player by the other chooser.
    const bool by_depth = ((random_draw(kRandom16, 30904) + a5_rw(kFrameCounter)) & 3) != 0;
    const uint32_t t = target_by(by_depth ? target_player_nearest_z : target_player_nearest);
    g.set_b(situation, 0);
    int32_t dx = g.x() - obj_ws(t, obj::x_pixel);
    if (dx < 0) dx = -dx, g.set_b(situation, 0x80);
    int row = 0;
    if (dx > 88) row += 48;
    if (dx > 136) row += 48;
    const int16_t tz = obj_ws(t, obj::z_pixel);
    if (g.z() < tz + 6) {
        row += 16;
        if (g.z() < tz - 6) row += 16;
    }
    g.set_b(situation, g.b(situation) | static_cast<uint8_t>(row / 16));
    const uint8_t a = kGrappleSituations[main_instance() ? 0 : 1][row / 16][random_draw(kRandom18, 31192) & 15];
    g.set_b(action, a);
    g.set_b(obj::sub_state, kGrappleActions[a].sub_state);
    // Stored for whichever action was drawn, but its meaning varies: a frame count for standing
    // and walking, a repeat count for the breath. Jumps read their speed from the table again, and
    // a rush sets its own time.
    g.set_w(timer, static_cast<uint16_t>(kGrappleActions[a].word2));
    g.set_b(obj::sub_state2, 0), g.set_b(obj::sub_state3, 0);
    g.set_b(obj::hit_reaction, 0);
    // Hits add 40 and each frame takes 1 away, so hits 10 frames apart lead to 40, 70 and 100, and
    // the third one forces the rush at the next choice. Resetting the count stops the following
    // choice from being forced too.
    if (g.b(pressure) >= 80) {
        g.set_b(obj::sub_state, 8);
        g.set_b(pressure, 0);
    }
    // The chosen action starts at once: a whole acting frame runs nested in
    // this one, and this frame's own flash, hit test and drawing follow it.
    acting();
}

// Repeats the full stand setup each frame, so the boss keeps turning to the nearest player. Timers
// of 0 and 1 both last one frame.
void stand() {
    grapple_steps::stand_setup();
    const uint16_t t = g.w(timer);
    if (t != 0) g.set_w(timer, t - 1u);
    if (t <= 1) step(0);
}

void rush_setup();

// The edge rules' short rush, away from the nearer edge (walk) or on in the
// jump's direction (jump).
void edge_rush(bool from_jump) {
    g.set_b(obj::sub_state, 8), g.set_b(obj::sub_state2, 2);
    if (!from_jump) g.set_b(grapple::short_rush, 1);
    clear_yz();
    g.set_w(obj::ax, 0);
    const bool right = from_jump ? g.ws(obj::vx) >= 0 : g.x() < camera_x() + 192;
    g.set_w(obj::vx, static_cast<uint16_t>(right ? kRushSpeed : -kRushSpeed));
    g.set_b(obj::flip, right ? kRight : 0);
    rush_setup();
}

// Switches to the homing stage of the walk for up to 180 frames. The long_walk flag stays set
// until the walk ends, so a later walk_setup would also choose this stage.
void long_approach() {
    g.set_b(obj::sub_state2, 4);
    g.set_b(long_walk, 1);
    g.set_w(timer, 180);
    g.call_d0(obj_set_motion_table_a, 10);
}

// Attributes of 4 and more count as blocked. The default is towards larger Z; it is reversed if
// that side is blocked, or if the other side is open and the target is level or at a larger Z, so
// with free ground the boss moves away in depth.
void depth_sidestep() {
    g.set_w(obj::vz, 512);
    if (map_attr(g.x(), static_cast<int16_t>(g.z() + 8)) >= 4) {
        g.set_w(obj::vz, static_cast<uint16_t>(-512));
    } else if (map_attr(g.x(), static_cast<int16_t>(g.z() - 8)) < 4 && obj_ws(target_record(), obj::z_pixel) >= g.z()) {
        g.set_w(obj::vz, static_cast<uint16_t>(-512));
    }
}

void walk_setup() {
    g.set_b(obj::sub_state2, 2);
    const auto d = static_cast<uint8_t>(kGrappleActions[g.b(action) % 21].word4);
    // Directions are steps of a 32-part circle, tabled for a target on the left. Bit 7 mirrors
    // them: 4 becomes 28, and the mask keeps 0 at 0 instead of 32.
    g.set_b(obj::direction, (g.b(situation) & 0x80) != 0 ? (32 - d) & 31 : d);
    if (g.b(long_walk) != 0) {
        long_approach();
    } else {
        g.call_d0(obj_set_motion_table_a, main_instance() ? 44 : 45);
    }
    const int16_t vx = g.ws(obj::vx);
    // Read after the motion-table call, since that call works from the direction just stored. The
    // test catches a walk that starts within 32 pixels of the screen edge it is heading for.
    const bool at_edge = vx != 0 && ((vx < 0 && g.x() <= camera_x() + 32) || (vx >= 0 && g.x() >= camera_x() + 352));
    if (at_edge) {
        g.set_w(obj::vx, static_cast<uint16_t>(vx < 0 ? 768 : -768));
        // Two of four draws turn the walk into a short rush, one into the homing walk and one into
        // a depth sidestep with the reversed X speed.
        switch (random_draw(kRandom1E, -29762) & 3) {
        case 1:
        case 2: return edge_rush(false);
        case 3: long_approach(); break;
        default: depth_sidestep(); break;
        }
    }
    const uint32_t t = target_record();
    g.set_b(obj::flip, obj_ws(t, obj::x_pixel) >= g.x() ? kRight : 0);
    if (g.b(49) != 1) anim(kGrappleWalk, 0);
}

// Common end of both walk stages: on the last frame it returns to the choice, stops the X and Z
// motion and drops the long_walk flag, so the next walk starts as a normal one.
void walk_count_down() {
    const uint16_t t = g.w(timer);
    if (t != 0) g.set_w(timer, t - 1u);
    if (t <= 1) {
        step(0);
        clear_xz();
        g.set_b(long_walk, 0);
    }
}

// Homes in on a point 80 pixels to the boss's side of the nearest player, choosing the player and
// direction again each frame. A player at 300 with the boss at 200 gives the point 220. Reaching
// it starts the breath; running out of time leads to a new choice.
void approach() {
    // Two steps per frame play the walk animation at double pace.
    g.anim_step(), g.anim_step();
    g.call(obj_move_dir_xz);
    probe();
    const int16_t vx = g.ws(obj::vx);
    // At the screen edge the walk becomes a jump back inwards. It enters the jump past its takeoff
    // stage, which would replace these speeds with those of the action table. As the new X speed
    // points away from the edge, the edge rule below picks the jump animation, not a rush.
    if ((vx < 0 && g.x() <= camera_x()) || (vx >= 0 && g.x() >= camera_x() + 384)) {
        g.set_w(obj::vx, static_cast<uint16_t>(vx < 0 ? 512 : -512));
        g.set_b(obj::sub_state, 6), g.set_b(obj::sub_state2, 2);
        g.set_w(timer, 0), g.set_b(hops, 0);
        g.set_w(obj::vz, 0), g.set_w(obj::az, 0);
        g.set_w(obj::vy, 1280), g.set_w(obj::ay, static_cast<uint16_t>(-48));
        return grapple_jump_edge_rule();
    }
    const uint32_t t = target_by(target_player_nearest);
    const int16_t tx = obj_ws(t, obj::x_pixel);
    const bool right = tx >= g.x();
    g.set_b(obj::flip, right ? kRight : 0);
    const auto px = static_cast<int16_t>(right ? tx - 80 : tx + 80);
    const int16_t tz = obj_ws(t, obj::z_pixel);
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(px));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(tz));
    g.call(obj_direction_to_point);
    g.set_b(obj::direction, m68k_low_b(M68kRegs.D0));
    // The arrival window is 16 pixels in X and 8 in depth. Timer 0 tells the breath to fire flames
    // in its first pass, without the repeats.
    if (std::abs(tz - g.z()) <= 8 && std::abs(px - g.x()) <= 16) {
        step(10);
        g.set_w(timer, 0);
        clear_xz();
        g.set_b(long_walk, 0);
        return;
    }
    walk_count_down();
}

void walk() {
    switch (g.b(obj::sub_state2)) {
    case 0: return walk_setup();
    case 2:
        g.anim_step();
        g.call(obj_move_xz);
        probe();
        return walk_count_down();
    default: return approach();
    }
}

// ---- Jump -----------------------------------------------------------------------------

void jump_air();

// Hops and tabled jumps share this stage. A hop heads 256 in depth towards the player nearest in
// depth and leaves the X speed as it is; a tabled jump has no depth motion and mirrors its X speed
// if situation bit 7 is set.
void jump_takeoff() {
    g.set_b(obj::sub_state2, 2);
    if (g.b(hops) != 0) {
        const uint32_t t = target_by(target_player_nearest_z);
        g.set_w(obj::vy, 1024), g.set_w(obj::ay, static_cast<uint16_t>(-80));
        g.set_w(obj::vz, static_cast<uint16_t>(obj_ws(t, obj::z_pixel) < g.z() ? -256 : 256));
        return anim(kGrappleJump, 0);
    }
    g.set_w(obj::vz, 0), g.set_w(obj::az, 0);
    const GrappleAction& a = kGrappleActions[g.b(action) % 21];
    g.set_w(obj::vx, static_cast<uint16_t>((g.b(situation) & 0x80) != 0 ? -a.word2 : a.word2));
    g.set_w(obj::vy, static_cast<uint16_t>(a.word4));
    g.set_w(obj::ay, static_cast<uint16_t>(a.word6));
    grapple_jump_edge_rule();
}

// Serves both ends of a jump. With a Y speed or acceleration present it is the crouch before
// takeoff, and the end of the animation starts the flight in the same frame. With both zero it is
// the landing, and the end leads to a new choice. Takeoff speeds must therefore be set before this
// stage.
void jump_crouch() {
    const bool moving = g.w(obj::vy) != 0 || g.w(obj::ay) != 0;
    if (g.anim_step()) {
        if (moving) {
            g.set_b(obj::sub_state2, 4);
            return jump_air();
        }
        step(0);
        return grapple_steps::target_setup();
    }
    // A non-zero collapse_at means that the floor has not collapsed yet. The main instance clears
    // it on starting the collapse, which ends the rocks for the rest of the fight.
    if (!moving && main_instance() && (a5_rw(kModeFrames) & 3) == 0 && g.w(collapse_at) != 0)
        grapple_steps::falling_rock();
}

void jump_air() {
    g.call(obj_move_xyz);
    if (g.b(obj::on_screen) != 0) probe();
    const int16_t vx = g.ws(obj::vx);
    // Lets the boss leave the 384-wide view by 32 pixels on either side, then drops its X speed so
    // it comes down there.
    if ((vx < 0 && g.x() <= camera_x() - 32) || (vx > 0 && g.x() >= camera_x() + 416)) g.set_w(obj::vx, 0);
    if (g.y() < 0) {
        g.set_b(obj::sub_state2, 2);
        g.set_w(obj::y_pixel, 0);
        grapple_stop();
        jingle(56);
        shake();
        // The hop counter goes 3, 2, 1, 0, one per landing. Within 16 pixels of depth the series
        // ends early in a breath; otherwise it hops again, and after the last hop it walks with
        // the homing stage. A jump with a counter of 0 skips this and plays its landing stage.
        if (g.b(hops) != 0) {
            if (main_instance() && g.w(collapse_at) != 0)
                for (int n = 0; n < 3; ++n) grapple_steps::falling_rock();
            g.set_b(hops, g.b(hops) - 1u);
            const uint32_t t = target_by(target_player_nearest_z);
            g.set_b(obj::flip, obj_ws(t, obj::x_pixel) > g.x() ? kRight : 0);
            if (std::abs(obj_ws(t, obj::z_pixel) - g.z()) <= 16) {
                g.set_b(obj::sub_state, 10), g.set_b(obj::sub_state2, 0);
            } else if (g.b(hops) != 0) {
                g.set_b(obj::sub_state2, 0);
            } else {
                g.set_b(obj::sub_state, 4), g.set_b(obj::sub_state2, 0);
                g.set_b(situation, 0), g.set_b(long_walk, 1), g.set_b(action, 5);
            }
        }
    }
    // Runs after the landing has put Y at 0, so it selects the ground pose, whose end jump_crouch
    // then waits for.
    grapple_steps::posture();
}

void jump() {
    switch (g.b(obj::sub_state2)) {
    case 0: return jump_takeoff();
    case 2: return jump_crouch();
    default: return jump_air();
    }
}

// ---- Rush, catch and throw ------------------------------------------------------------

void rush_setup() {
    g.set_b(held, 0);
    g.set_b(obj::hit_reaction, 8);
    g.set_b(obj::hit_flags, 3);
    g.call_d0(obj_set_attack, main_instance() ? 44 : 47);
    anim(kGrappleRush, (random_draw(kRandom16, 31135) & 3) != 0 ? 2 : 0);
}

// The player the boss holds (player number + 1 in +104), or 0.
uint32_t held_record() {
    const uint8_t n = g.b(held);
    return n == 0 || n > kPlayerCount ? 0 : player(n - 1);
}

// The offsets are for a boss facing right; facing left subtracts dx, so 40 ahead remains 40 ahead.
// The row comes from the low four bits of the player's byte 54, reduced to the five rows of the
// table.
void place_held(const GrappleOffset* table) {
    const uint32_t p = held_record();
    if (p == 0) return;
    const GrappleOffset& off = table[(obj_b(p, 54) & 15) % 5];
    obj_set_w(p, obj::x_pixel, static_cast<uint16_t>(facing_right() ? g.x() + off.dx : g.x() - off.dx));
    obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(g.y() + off.dy));
    obj_set_w(p, obj::z_pixel, static_cast<uint16_t>(g.z() - 1));
    obj_set_b(p, obj::flip, g.b(obj::flip));
    obj_set_l(p, 88, g.o);
}

// While this is true, no new player is caught and one already held is not moved along.
bool catches_held() { return a5_b(kStageEndSignal) != 0 || a5_b(kFreezeByte) != 0; }

// The catch test against one player record: true when the player is caught.
bool catch_test(uint32_t p) {
    // A catch or a knock-down moves the player out of routine 2, so this test also keeps the same
    // contact from doing damage again on the next frame.
    if (obj_b(p, obj::active) == 0 || obj_b(p, prh::kAttackPass) != 0 || obj_b(p, obj::routine) != 2 ||
        obj_w(p, obj::hitbox) == 0)
        return false;
    const uint32_t box = hit_box_entry(obj_w(p, obj::hitbox));
    if (box == 0) return false;
    const auto word = [box](int i) { return static_cast<int16_t>(m68k_read_w(box + 2u * i)); };
    const int16_t dx = obj_b(p, prh::kMirror) != 0 ? static_cast<int16_t>(-word(2)) : word(2);
    const int o = facing_right() ? 64 : -64;
    if (std::abs(obj_ws(p, obj::z_pixel) + word(0) - g.z()) > word(1) + 8) return false;
    if (std::abs(obj_ws(p, obj::x_pixel) + dx - (g.x() + o)) > word(3) + 8) return false;
    if (std::abs(obj_ws(p, obj::y_pixel) + word(4) - (g.y() + 48)) > word(5) + 16) return false;
    // The player's word 68 reduces the damage, but a contact costs at least 1, and vitality stops
    // at 0 instead of wrapping.
    int32_t damage = g.ws(obj::attack) - obj_ws(p, 68);
    if (damage < 1) damage = 1;
    const int32_t left = obj_ws(p, obj::vitality) - damage;
    obj_set_w(p, obj::vitality, static_cast<uint16_t>(left < 0 ? 0 : left));
    recorder_note_miss();
    M68kRegs.A0 = g.o;
    // A player with a non-zero kHeavy word loses vitality and is knocked away, but is not held.
    // Returning false lets the caller go on to the next player.
    if (obj_w(p, prh::kHeavy) == 0) {
        obj_set_l(p, obj::routine, 0x00020404);  // 4, 4, 2, 0
        jingle(48);
        g.set_b(held, obj_b(p, 2) + 1u);
        obj_set_l(p, 88, g.o);
        return true;
    }
    obj_set_l(p, obj::routine, 0x00000C04);  // 4, 12, 0, 0
    obj_set_b(p, obj::flip, g.x() < obj_ws(p, obj::x_pixel) ? kRight : 0);
    return false;
}

// A miss stands for 12 frames. A catch goes on to the throw stage, which needs the held byte to
// stay set, so it is not cleared here.
void rush_end(bool caught) {
    if (!caught) {
        step(2);
        g.set_b(obj::hit_reaction, 0);
        g.set_w(timer, 12);
        return grapple_steps::stand_setup();
    }
    g.set_b(obj::sub_state2, 6);
    g.set_w(obj::vx, 0), g.set_w(obj::ax, 0);
    place_held(kGrappleCarry);
    anim(kGrappleThrow, 0);
}

void rush_run() {
    g.anim_step();
    if ((a5_rw(kModeFrames) & 7) == 0) {
        jingle(93);
        shake();
        if (main_instance() && g.w(collapse_at) != 0) grapple_steps::falling_rock();
    }
    g.x_add_long(g.ws(obj::vx) * 256);
    probe();
    const bool carrying = g.b(held) != 0;
    const int16_t vx = g.ws(obj::vx);
    // A carrying boss stops 96 pixels from either side, well before the 32 and 48 of an empty
    // rush, which leaves room for the player held in front.
    if ((vx < 0 && g.x() <= camera_x() + (carrying ? 96 : 32)) ||
        (vx >= 0 && g.x() >= camera_x() + (carrying ? 288 : 336)) || g.w(timer) == 0)
        return rush_end(carrying);
    g.set_w(timer, g.w(timer) - 1u);
    bool test_catch = !carrying;
    if (carrying && !catches_held()) {
        const uint32_t p = held_record();
        // The held player must still be in routine 4, sub-state 4, where the catch put it. If
        // anything has moved it on, the boss lets go and tests for a new catch in this same frame.
        // A player carried onto blocked ground (attribute above 3) is thrown at once.
        if (p != 0 && obj_b(p, obj::active) != 0 && obj_b(p, obj::routine) == 4 && obj_b(p, obj::sub_state) == 4) {
            if (map_attr(obj_ws(p, obj::x_pixel), obj_ws(p, obj::z_pixel)) > 3) return rush_end(true);
            place_held(kGrappleCarry);
        } else {
            test_catch = true;  // no longer caught
        }
    }
    if (test_catch) {
        g.set_b(held, 0);
        if (!catches_held()) {
            for (int n = 0; n < kPlayerCount; ++n) {
                if (catch_test(player(n))) {
                    // After a catch the rush goes on for 16 more frames at most, whatever time was
                    // left.
                    g.set_w(timer, 16);
                    break;
                }
            }
        }
    }
    if ((a5_rw(kModeFrames) & 3) == 0) {
        const auto dx = static_cast<int16_t>((random_draw(kRandom16, -28227) & 63) - 32);
        uint16_t parameter = random_draw(kRandom18, 31630) & 3;
        if (g.ws(obj::vx) >= 0) parameter |= 0x80;
        grapple_steps::dust(static_cast<int16_t>(g.x() + dx), 0, parameter);
    }
}

// The animation frame decides the hold: ids to 17 carry, 18 lifts, later ones release. Release
// clears the held byte first, so the later frames of the animation find no player and cannot throw
// twice.
void throw_step() {
    const bool ended = g.anim_step();
    const uint32_t p = held_record();
    if (p != 0) {
        const uint8_t id = frame_id();
        if (id <= 17) {
            place_held(kGrappleCarry);
        } else if (id == 18) {
            place_held(kGrappleLift);
        } else {
            g.set_b(held, 0);
            obj_set_l(p, obj::routine, 0x00000C04);  // 4, 12, 0, 0
            obj_set_b(p, prh::kEffects, 1);
            // Facing left, the boss throws the player over its back to the right.
            const bool over_back = !facing_right();
            obj_set_b(p, obj::flip, over_back ? kRight : 0);
            obj_set_w(p, obj::vx, static_cast<uint16_t>(over_back ? 768 : -768));
            obj_set_w(p, obj::vy, 2048);
            // With 2048 up and 64 taken away each frame, the thrown player rises for about 32
            // frames.
            obj_set_w(p, obj::ay, static_cast<uint16_t>(-64));
            jingle(50);
        }
    }
    if (ended) {
        step(0);
        grapple_steps::stand_setup();
    }
}

void rush() {
    switch (g.b(obj::sub_state2)) {
    case 0: {
        g.set_b(obj::sub_state2, 2);
        const bool right = obj_ws(target_record(), obj::x_pixel) >= g.x();
        g.set_b(obj::flip, right ? kRight : 0);
        g.set_w(obj::vx, static_cast<uint16_t>(right ? kRushSpeed : -kRushSpeed));
        return rush_setup();
    }
    case 2:
        // The wind-up must finish before the boss moves; the first running step then follows in
        // the same frame. The full run has 96 frames, the edge rule's short one 28, and that flag
        // is used up here so that the next rush is a full one.
        if (g.anim_step()) {
            g.set_b(obj::sub_state2, 4);
            anim(kGrappleRush, 11);
            g.set_w(timer, 96);
            if (g.b(grapple::short_rush) != 0) g.set_w(timer, 28), g.set_b(grapple::short_rush, 0);
            return rush_run();
        }
        if (frame_id() == 13) {
            auto x = static_cast<int16_t>(g.x() + 8 + (random_draw(kRandom20, 31687) & 31));
            // Puts the dust behind the boss: 8 to 39 pixels to the right when it faces left, 9 to
            // 40 to the left when it faces right.
            if (facing_right()) x = static_cast<int16_t>(x - 48);
            uint16_t parameter = random_draw(kRandom1C, -30603) & 1;
            if (facing_right()) parameter |= 0x80;
            grapple_steps::dust(x, g.y(), parameter);
        }
        return;
    case 4: return rush_run();
    default: return throw_step();
    }
}

// ---- Breath ---------------------------------------------------------------------------

void breath() {
    if (g.b(obj::sub_state2) == 0) {
        g.set_b(obj::sub_state2, 2);
        g.set_b(flame_frame, 0), g.set_b(hops, 0);
        if (g.w(timer) == 0) g.set_b(flame_frame, 22);
        if (g.w(timer) > 3) g.set_w(timer, 3);
        return anim(kGrappleBreath, 0);
    }
    if (g.anim_step()) {
        if (g.w(timer) != 0) {
            g.set_w(timer, g.w(timer) - 1u);
            g.set_b(flame_frame, 22);
            return anim(kGrappleBreath, 5);
        }
        step(2);
        g.set_w(timer, 20);
        return anim(kGrapplePosture, 5);
    }
    // Without this return, the flame and sound checks would run for an animation that the new
    // action is about to replace.
    if (g.b(obj::sub_state) != 10) return;  // the script call chose a new action
    const uint8_t f = g.b(flame_frame);
    if (f != 0 && f == frame_id()) {
        // Moves the mark on by 3, so one flame leaves at frame ids 22, 25, 28 and so on, and a
        // frame held for several ticks does not fire twice.
        g.set_b(flame_frame, f + 3u);
        g.call(spawn_c_type24);
    }
    if (g.w(obj::anim_signal) == 21 && g.b(obj::anim_timer) == 4) jingle(36);
}

// ---- The acting frame -----------------------------------------------------------------

void acting() {
    if (a5_b(kFreezeByte) == 0) {
        switch (g.b(obj::sub_state)) {
        case 0: choose(); break;
        case 2: stand(); break;
        case 4: walk(); break;
        case 6: jump(); break;
        case 8: rush(); break;
        default: breath(); break;
        }
        // A hit taken in the nested frame of a choice has left the acting routine.
        if (g.b(obj::routine) != 2) return;
        g.set_b(obj::hit_marker, 0);
        // Drops the flash bit (bit 0) from the last frame and keeps bit 1, so the flash shows just
        // while its counter runs.
        g.set_b(obj::draw_flags, g.b(obj::draw_flags) & 2);
        if (g.b(flash) != 0) {
            g.set_b(flash, g.b(flash) - 1u);
            g.set_b(obj::draw_flags, g.b(obj::draw_flags) | 1);
            return draw();
        }
    }
    if ((g.phase() & 3) == 0) {
        g.set_b(obj::hit_mirror, g.b(obj::flip));
        g.call(obj_hit_check);
        if (g.w(obj::hit_result) != 0) {
            // Sub-state 3 at 0 selects the fresh-hit stage of grapple_hurt. Sub-state and
            // sub-state 2 are left alone, so a hit that only flashes can return to the interrupted
            // action where it stopped.
            g.set_b(obj::routine, 4);
            g.set_b(obj::sub_state3, 0);
            return grapple_hurt();
        }
    }
    draw();
}

}  // namespace

// ---- Steps both sources share -------------------------------------------------------

uint32_t grapple_target() {
    const uint32_t r = player_record_at(g.l(target));
    return r != 0 ? r : a5_address(kPlayerRecord1);
}

void grapple_stop() {
    for (uint32_t f : {obj::vx, obj::ax, obj::vy, obj::ay, obj::vz, obj::az}) g.set_w(f, 0);
}

// Must be called after the X speed is set: the sign tells which edge matters. A jump towards an
// edge less than 48 pixels away becomes a rush in the same direction.
void grapple_jump_edge_rule() {
    const int16_t vx = g.ws(obj::vx);
    if ((vx < 0 && g.x() < camera_x() + 48) || (vx >= 0 && g.x() >= camera_x() + 336)) return edge_rush(true);
    anim(kGrappleJump, 0);
}

void grapple_acting() { acting(); }

namespace grapple_steps {

void target_setup() {
    const uint32_t t = target_by(target_player_nearest);
    g.set_b(obj::flip, obj_ws(t, obj::x_pixel) >= g.x() ? kRight : 0);
}

void stand_setup() {
    grapple_stop();
    target_setup();
    // Frame id 8 marks the stand pose as already running; setting it again each frame would hold
    // it at its start.
    if (frame_id() != 8) anim(kGrapplePosture, 3);
}

// The landing depth Z falls 56 to 119 below camera Y, and D1 is 256 minus it: Z 88 starts at 168,
// so height and depth always add up to 256.
void falling_rock() {
    const auto x = static_cast<uint16_t>(camera_x() + 64 + (random_draw(kRandom22, 30894) & 255));
    const auto z = static_cast<uint16_t>(a5_rw(kCameraY) + 56 + (random_draw(kRandom24, -25624) & 63));
    m68k_set_low_w(M68kRegs.D0, x);
    m68k_set_low_w(M68kRegs.D2, z);
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(256 - z));
    g.call(spawn_f_type28);
}

// Picks pose 2 on the ground, 0 near the top of a jump (Y speed from -384 to 383) and 1 when
// rising or falling faster. The id check avoids restarting the pose already shown.
void posture() {
    int s = 2;
    if (g.y() != 0) s = g.ws(obj::vy) >= -384 && g.ws(obj::vy) < 384 ? 0 : 1;
    constexpr uint8_t kFirstIds[3] = {5, 6, 7};
    if (frame_id() != kFirstIds[s]) anim(kGrapplePosture, s);
}

void dust(int16_t x, int16_t y, uint16_t parameter) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(y));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(g.z() - 1));
    m68k_set_low_w(M68kRegs.D3, parameter);
    g.call(spawn_f_type20);
}

void hit_text_and_sound() {
    g.call_d0(player_class_text, 0);
    jingle(g.w(obj::vitality) == 0 ? 54 : 99);
}

}  // namespace grapple_steps

// Half the calls let the flames go on. The others look at the player nearest in depth: more than 8
// pixels away in Z starts a series of three hops, otherwise more than 128 in X starts a rush. A4
// is saved on entry because the chooser call may change it, and each exit sets it from that copy.
void grapple_boss_decide() {
    const uint32_t a4 = M68kRegs.A4;
    if ((random_draw(kRandom18, 28152) & 1) == 0) {
        const uint32_t t = target_by(target_player_nearest_z);
        if (std::abs(obj_ws(t, obj::z_pixel) - g.z()) > 8) {
            g.set_b(obj::sub_state, 6), g.set_b(obj::sub_state2, 0);
            g.set_b(hops, 3);
            M68kRegs.A4 = a4;
            return;
        }
        if (std::abs(obj_ws(t, obj::x_pixel) - g.x()) > 128) {
            g.set_b(obj::sub_state, 8), g.set_b(obj::sub_state2, 0);
            M68kRegs.A4 = a4;
            return;
        }
    }
    M68kRegs.A4 = a4 + 8;
}

void obj_type_a52() {
    const uint32_t a0 = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    g.o = a0;
    g.d7 = static_cast<uint16_t>(d7);
    // Runs before the routine and in all routines, so the pressure also decays while the boss is
    // hurt or the floor collapses.
    if (g.b(pressure) != 0) g.set_b(pressure, g.b(pressure) - 1u);
    switch (g.b(obj::routine)) {
    case 0: arrival(); break;
    case 2: acting(); break;
    case 4: grapple_hurt(); break;
    case 6: grapple_free(); break;
    default: grapple_collapse(); break;
    }
    M68kRegs.A0 = a0;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
