// The grappling boss's routines 4 (hurt and dying), 6 (free) and 8 (floor
// collapse) (grapple_boss.h).
#include <cstdlib>

#include "games/tallowmere/data/animations/grapple_boss_animations.h"
#include "games/tallowmere/program/bosses/boss_kit.h"
#include "games/tallowmere/program/bosses/grapple_boss.h"
#include "games/tallowmere/program/bosses/grapple_run.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/program/stage_objects/stage_scripts.h"
#include "games/tallowmere/program/video/sprite_tables.h"

namespace tallowmere {

using namespace grapple;

namespace {

// Carries the boss through hits, death and the floor collapse, on the same g that obj_type_a52
// points at the slot. grapple_hurt branches on sub-state 3: a fresh hit either resumes the
// interrupted action, starts a knock-back or starts the death. A knock-back ends in the acting
// routine or, for the main instance at half vitality, in the collapse. grapple_collapse waits for
// the players, drops the scene and hands the boss back to the acting routine in mid-air. The
// vitality, pressure and collapse_at fields decide which path is taken.
ObjectRun& g = g_grapple;

constexpr uint8_t kRight = 32;
constexpr uint8_t kFallId = 26, kDeathFallId = 31, kLyingId = 33;

bool main_instance() { return g.b(kind) == 0; }
bool facing_right() { return g.b(obj::flip) == kRight; }
int16_t camera_x() { return a5_rw_s(kCameraX); }
void draw() { g.call(draw_list3_add); }
void anim(int table, int sequence) { g.anim_set(grapple_anim_table(table), sequence); }
uint8_t frame_id() { return g.b(obj::anim_signal); }
void probe() {
    m68k_set_low_w(M68kRegs.D0, g.w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, g.w(obj::z_pixel));
    g.call(stage_map_probe);
}
void shake() { g.call_d0(countdown_set_min_kind3, 16); }
// Writes routine and three sub-states in one long, lowest byte first: states(2, 6, 4, 0) stores
// 0x00040602.
void states(uint32_t r, uint32_t s, uint32_t s2, uint32_t s3) { g.set_l(obj::routine, r | s << 8 | s2 << 16 | s3 << 24); }
uint32_t player(int n) { return a5_address(static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n)); }

// Debris of list F (type 24) at (x, y, z).
void debris(int16_t x, int16_t y, int16_t z, uint16_t spread) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(y));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(z));
    m68k_set_low_w(M68kRegs.D3, 31);
    m68k_set_low_w(M68kRegs.D4, spread);
    g.call(spawn_f_type24);
}

// The X speed stops at the field's edges and when a slide turns it round.
void slide_limits(int16_t before) {
    const int16_t vx = g.ws(obj::vx);
    if ((vx < 0 && g.x() <= camera_x() + 64) || (vx > 0 && g.x() >= camera_x() + 320) || (before > 0 && vx < 0) ||
        (before < 0 && vx > 0)) {
        g.set_w(obj::vx, 0);
        g.set_w(obj::ax, 0);
    }
}

// The knock-back's motion: away from the player who hit, a random depth drift.
void knock_motion() {
    // Bits 8 and 9 of the hit result serve directly as the byte offset from the first player's
    // record, so the result must not be cleared before this runs.
    const uint32_t striker = a5_address(static_cast<uint16_t>(kPlayerRecord1 + (g.w(obj::hit_result) & 0x300)));
    const bool striker_right = obj_ws(striker, obj::x_pixel) > g.x();
    g.set_w(obj::vx, static_cast<uint16_t>(striker_right ? -256 : 256));
    g.set_b(obj::flip, striker_right ? kRight : 0);
    g.set_w(obj::vz, 0), g.set_w(obj::az, 0);
    // One draw in four drifts towards larger Z, two towards smaller Z and one not at all.
    switch (random_draw(kRandom16, 24974) & 3) {
    case 1: g.set_w(obj::vz, 256); break;
    case 2:
    case 3: g.set_w(obj::vz, static_cast<uint16_t>(-256)); break;
    default: break;
    }
}

// The reward crate (content 1) dropped at the camera; with list D full it
// stays owed and is dropped on a later frame.
void crate_drop() {
    if (!list_d_room()) {
        g.set_b(crate_owed, 1);
        return;
    }
    g.set_b(crate_owed, 0);
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(a5_rw(kCameraY) + 80));
    m68k_set_low_w(M68kRegs.D1, 1);
    g.call(spawn_d_type32);
}

void death_start() {
    states(4, 0, 0, 4);
    // This byte is also the short_rush flag while acting, so a leftover 1 would be taken for an
    // owed crate in the first dying frame.
    g.set_b(crate_owed, 0);
    g.set_w(obj::vy, 1280), g.set_w(obj::ay, static_cast<uint16_t>(-32));
    // Only the main instance keeps the flag, so the second one dies without the clear bonus and
    // the crate, although its arrival set the flag.
    g.set_b(clear_text, 0);
    if (main_instance()) {
        g.set_b(clear_text, 1);
        a5_wb(kTimerFreeze, 1);
    }
    knock_motion();
    anim(kGrappleDeath, 0);
    grapple_steps::hit_text_and_sound();
    draw();
}

// Clearing the sub-states abandons the interrupted action. The strong form starts higher (768
// against 512) and is slowed less, so the flight lasts longer.
void knock_back(bool strong) {
    states(4, 0, 0, 2);
    g.set_w(obj::vy, strong ? 768 : 512);
    g.set_w(obj::ay, static_cast<uint16_t>(strong ? -40 : -48));
    knock_motion();
    anim(strong ? kGrappleFallA : kGrappleFallB, 0);
    g.anim_step();
    grapple_steps::hit_text_and_sound();
    draw();
}

// Back to the acting routine after a hit that only flashes (or none).
void resume() {
    g.set_b(obj::routine, 2);
    draw();
}

// A strong blow: one that did damage with hit kind 1 or 2.
bool strong_hit() {
    const uint16_t result = g.w(obj::hit_result);
    return (result & kHitDamageMark) != 0 && ((result & 15) == 1 || (result & 15) == 2);
}

// The order of the tests matters: death comes first, then the collapse threshold and strong blows,
// which break through even a rush. Next a rush shrugs off the hit, and what remains flashes or,
// under enough pressure, knocks back.
void take_hit() {
    g.set_b(pressure, g.b(pressure) + 40u);
    g.call_d0(vitality_bar_draw, g.w(obj::vitality));
    const int16_t v = g.ws(obj::vitality);
    if (v == 0) return death_start();
    // Once the collapse has started, collapse_at is 0, and a vitality of 0 has already returned
    // above, so this test no longer fires for the threshold.
    if (v <= g.ws(collapse_at) || strong_hit()) return knock_back(true);
    if (g.b(obj::hit_reaction) == 8) return resume();
    const uint8_t id = frame_id();
    // The light knock-back needs a pressure of 80 and a frame id up to 6, or 34. In other poses
    // the hit just flashes and the action goes on.
    if (g.b(pressure) < 80 || (id > 6 && id != 34)) {
        g.set_b(flash, 3);
        grapple_steps::hit_text_and_sound();
        return resume();
    }
    knock_back(false);
}

void knocked_back() {
    // Notes the vitality before the hit test, since that test may lower it. A hit that is not
    // strong is undone from this copy, so only strong blows count during the knock-back.
    g.set_w(timer, g.w(obj::vitality));
    g.call(obj_hit_check);
    const uint16_t result = g.w(obj::hit_result);
    if (result != 0) {
        if (strong_hit()) {
            g.call_d0(vitality_bar_draw, g.w(obj::vitality));
            if (g.w(obj::vitality) == 0) return death_start();
            // Direction comes from the boss's facing, not the striker: a boss facing left is
            // thrown left and turned to face right, away from its motion.
            const bool was_left = !facing_right();
            states(4, 0, 0, 2);
            g.set_w(obj::vy, 768), g.set_w(obj::ay, static_cast<uint16_t>(-40));
            g.set_b(obj::flip, was_left ? kRight : 0);
            g.set_w(obj::vx, static_cast<uint16_t>(was_left ? -256 : 256));
            anim(kGrappleFallA, 0);
            g.anim_step();
            grapple_steps::hit_text_and_sound();
            return draw();
        }
        g.set_w(obj::vitality, g.w(timer));
    }
    // While either acceleration is left, the boss is flying or sliding. When both are gone, the
    // animation alone runs to its end below.
    if (g.ws(obj::ax) + g.ws(obj::ay) != 0) {
        const int16_t before = g.ws(obj::vx);
        g.call(obj_move_xyz);
        probe();
        if (g.w(obj::ay) != 0 && g.y() < 0) {
            g.set_w(obj::y_pixel, 0);
            if (frame_id() == kFallId) {
                g.anim_step();
                // Friction against the slide: a speed of 256 losing 24 a frame changes sign at the
                // eleventh step, where slide_limits stops it and clears this acceleration.
                g.set_w(obj::ax, static_cast<uint16_t>(g.ws(obj::vx) < 0 ? 24 : -24));
            }
            g.set_w(obj::vy, 0), g.set_w(obj::ay, 0);
            g.sound(56);
            shake();
            int16_t x = static_cast<int16_t>(g.x() - 32 + (random_draw(kRandom22, 14471) & 31));
            if (!facing_right()) x = static_cast<int16_t>(x + 32);
            uint16_t parameter = random_draw(kRandom1E, -25689) & 1;
            if (!facing_right()) parameter |= 0x80;
            grapple_steps::dust(x, g.y(), parameter);
        }
        slide_limits(before);
        return draw();
    }
    if (g.anim_step()) {
        states(2, 0, 0, 0);
        g.set_w(timer, 0);
        g.set_b(pressure, 0);
        if (main_instance() && g.ws(obj::vitality) <= g.ws(collapse_at)) {
            g.set_b(obj::routine, 8);
            // Makes the collapse a single event, and also ends the falling rocks, which require a
            // non-zero value.
            g.set_w(collapse_at, 0);
        } else if (g.x() <= camera_x() + 32 || g.x() > camera_x() + 352) {
            const bool left_edge = g.x() <= camera_x() + 32;
            g.set_b(obj::flip, left_edge ? kRight : 0);
            // Prepares a jump back into view with action 16. Bit 7 mirrors the tabled X speed, so
            // it is set at the left edge, where the boss has to go right.
            g.set_b(situation, left_edge ? 0x80 : 0);
            g.set_b(obj::sub_state, 6);
            g.set_b(action, 16);
        }
    }
    draw();
}

// Runs in three stages: bouncing and sliding until all X and Y motion is gone, lying and blinking
// on a timer, then freeing the slot. Depth speed is left out of the motion test because
// obj_move_xy moves just X and Y.
void dying() {
    if (g.b(crate_owed) != 0) crate_drop();
    const bool moving = g.w(obj::vx) != 0 || g.w(obj::ax) != 0 || g.w(obj::vy) != 0 || g.w(obj::ay) != 0;
    if (moving) {
        const int16_t before = g.ws(obj::vx);
        g.call(obj_move_xy);
        probe();
        if (g.y() < 0) {
            g.set_w(obj::y_pixel, 0);
            if (g.b(clear_text) != 0) {
                // Cleared at the first touch of the ground, so the later bounces do not award the
                // bonus or drop a crate again.
                g.set_b(clear_text, 0);
                g.call(stage_clear_bonus);
                m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(g.x() + (facing_right() ? -48 : 48)));
                m68k_set_low_w(M68kRegs.D1, g.w(obj::y_pixel));
                m68k_set_low_w(M68kRegs.D2, g.w(obj::z_pixel));
                m68k_set_low_w(M68kRegs.D3, 0);
                g.call(spawn_f212_group);
                crate_drop();
            }
            g.sound(56);
            for (int n = 0; n < 8; ++n) {
                const int16_t dx =
                    static_cast<int16_t>((random_draw(kRandom16, 31675) & 127) - (facing_right() ? 144 : 16));
                const int16_t dy = static_cast<int16_t>(random_draw(kRandom18, -29319) & 31);
                const int16_t dz = static_cast<int16_t>((random_draw(kRandom1A, 8510) & 31) - 16);
                debris(static_cast<int16_t>(g.x() + dx), static_cast<int16_t>(g.y() + dy),
                       static_cast<int16_t>(g.z() + dz), random_draw(kRandom1C, -26215) & 3);
            }
            // Each bounce loses 512 and one below 128 is the last. Landing at -1280 gives 768,
            // landing at -768 gives 256, and landing at -256 gives -256, which stops it.
            const int32_t bounce = std::abs(g.ws(obj::vy)) - 512;
            if (bounce < 128) {
                g.set_w(obj::vy, 0), g.set_w(obj::ay, 0);
            } else {
                g.set_w(obj::vy, static_cast<uint16_t>(bounce));
            }
            if (frame_id() == kDeathFallId) {
                g.set_w(obj::ax, static_cast<uint16_t>(g.ws(obj::vx) < 0 ? 16 : -16));
                anim(kGrappleDeath, 1);
            }
        }
        slide_limits(before);
        return draw();
    }
    // The frame id shows whether the lying pose has been set, so the timer is loaded once: 180
    // frames for the main instance, 60 for the second.
    if (frame_id() != kLyingId) {
        g.set_w(timer, main_instance() ? 180 : 60);
        anim(kGrappleDeath, 2);
    }
    const uint16_t t = g.w(timer);
    if (t != 0) {
        g.set_w(timer, t - 1u);
        // Drawing on odd counts alone makes the body blink. At count 1 the code goes on to free
        // the slot; if it has to wait, the timer stays 0 and later frames come here undrawn.
        if ((t & 1) != 0) draw();
        if (t != 1) return;
    }
    // The slot stays until its crate is made and, for the second instance,
    // until the section transition that moves the stage on can be.
    if (g.b(crate_owed) != 0) return;
    if (!main_instance()) {
        // Room in list D is checked before the camera mode and spawn cells change, so a full list
        // just repeats this step on the next frame.
        if (!list_d_room()) return;
        a5_wb(kCameraMode, 0);
        m68k_set_low_w(M68kRegs.D3, 1);
        g.call(spawn_d_type20);
        a5_wb(kSpawnHalt, 1);
    }
    g.call(obj_free_a);
}

// Puts block `block` of a background map at the map's start.
void block_put(M68kRoutine put, uint32_t map, uint16_t block) {
    M68kRegs.A1 = image_address(map);
    m68k_set_low_w(M68kRegs.D0, block);
    put();
}

// Every player free to be dropped: at least one active and each either out
// of play, standing idle (routine 2, sub-state 0), or entering after one
// that stands idle.
bool players_free() {
    a5_wb(kPlayersHidden, 0);
    bool any = false;
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = player(n);
        if (obj_b(p, obj::active) == 0) continue;
        any = true;
        const uint8_t r = obj_b(p, obj::routine);
        if (r == 2 && obj_b(p, obj::sub_state) == 0) {
            a5_wb(kPlayersHidden, 1);
        } else if (!(r < 2 && a5_b(kPlayersHidden) != 0)) {
            return false;
        }
    }
    return any;
}

// Rumbles for at least 180 frames and then until players_free agrees, with camera shake and rocks.
// On agreement it puts in the map blocks for the fall, starts the layer motion and sends the boss
// upwards with a positive acceleration.
void collapse_wait() {
    const uint16_t t = g.w(timer);
    if (t != 0) g.set_w(timer, t - 1u);
    if (t <= 1 && players_free()) {
        g.set_b(obj::sub_state, 4);
        block_put(scroll2_map_block_put, kImageScroll2Map, 178);
        block_put(scroll2_map_block_put, kImageScroll2Map, 179);
        block_put(scroll3_map_block_put, kImageScroll3Map, 118);
        block_put(scroll3_map_block_put, kImageScroll3Map, 119);
        a5_wb(kBackgroundMode, 9);
        a5_ww(kLayerSpeedX, 0);
        a5_ww(kLayerSpeedY, static_cast<uint16_t>(-16));
        // Undoes the last shake offset, so the fall starts from the exact entry position.
        a5_ww(kCameraX, kGrappleEntryCameraX);
        g.set_w(obj::ay, 16);
        anim(kGrapplePosture, 1);
        return;
    }
    const uint8_t r = g.b(rumble);
    g.set_b(rumble, r == 0 ? 0 : r - 1u);
    // Counts of 0 and 1 both restart the sound, so it plays in the first frame and then every 140
    // frames.
    if (r <= 1) {
        g.set_b(rumble, 140);
        g.sound(102);
    }
    int16_t s = static_cast<int16_t>((random_draw(kRandom1A, -28282) & 3) + 1);
    if ((random_draw(kRandom1C, 30651) & 1) != 0) s = static_cast<int16_t>(-s);
    // Offsets of 1 to 4 either way are added to the fixed entry position, not to the current
    // camera, so the shake cannot drift.
    a5_ww(kCameraX, static_cast<uint16_t>(kGrappleEntryCameraX + s));
    const uint8_t f = g.b(flash);
    // The hit-flash byte is borrowed here as the wait until the next rock, up to 15 frames;
    // collapse_fall clears it before the acting routine reads it as a flash again.
    g.set_b(flash, f == 0 ? 0 : f - 1u);
    if (f <= 1) {
        g.set_b(flash, random_draw(kRandom20, 30232) & 15);
        grapple_steps::falling_rock();
    }
}

// Each frame floats the boss and the players upwards while the scene moves, until the second
// camera's Y is exactly 32. Then the new floor's blocks go in and the debris flies.
void collapse_fall() {
    if (a5_rw(kCamera2Y) == 32) {
        // Enters the jump at its airborne stage, so jump_air brings the boss down with the
        // acceleration set below and handles the landing. The freeze byte must be cleared too, or
        // the acting routine would skip the action and leave it hanging.
        states(2, 6, 4, 0);
        g.set_w(obj::vy, 0), g.set_w(obj::ay, static_cast<uint16_t>(-16));
        g.set_b(flash, 0);
        a5_wb(kFreezeByte, 0);
        a5_wb(kPlayersHidden, 0);
        block_put(scroll2_map_block_put, kImageScroll2Map, 180);
        block_put(scroll2_map_block_put, kImageScroll2Map, 181);
        shake();
        g.sound(56);
        for (int n = 0; n < 23; ++n) {
            const auto x = static_cast<int16_t>(camera_x() + 64 + (random_draw(kRandom16, -29767) & 255));
            const auto z = static_cast<int16_t>(a5_rw(kCameraY) + 56 + (random_draw(kRandom18, 28551) & 63));
            debris(x, 32, z, random_draw(kRandom1A, 31679) & 3);
        }
        return;
    }
    // Once the first layer cell passes -1024 it is held there, and the second, set to -16 when the
    // fall began, is zeroed with it.
    if (a5_rw_s(kLayerSpeedX) <= -1025) {
        a5_ww(kLayerSpeedX, static_cast<uint16_t>(-1024));
        a5_ww(kLayerSpeedY, 0);
    }
    if (g.y() < 48) g.call(obj_move_xy);
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint32_t p = player(n);
        // Players in routine 2 rise one pixel a frame up to 64; zeroing the Y speed keeps their
        // own fall from working against it.
        if (obj_b(p, obj::active) == 0 || obj_b(p, obj::routine) != 2 || obj_ws(p, obj::y_pixel) >= 64) continue;
        obj_set_w(p, obj::vy, 0);
        obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(obj_ws(p, obj::y_pixel) + 1));
    }
}

}  // namespace

void grapple_hurt() {
    g.set_b(obj::hit_marker, 0);
    switch (g.b(obj::sub_state3)) {
    case 0: return take_hit();
    case 2: return knocked_back();
    default: return dying();
    }
}

void grapple_free() { g.call(obj_free_a); }

void grapple_collapse() {
    switch (g.b(obj::sub_state)) {
    case 0:
        g.set_b(obj::sub_state, 2);
        // Holds the actions of any boss slot in the acting routine and blocks catches during the
        // collapse; collapse_fall clears it again.
        a5_wb(kFreezeByte, 255);
        g.set_w(timer, 180);
        g.set_b(flash, 0);
        g.set_b(rumble, 0);
        grapple_stop();
        g.sound(102);
        grapple_steps::stand_setup();
        break;
    case 2: collapse_wait(); break;
    default: collapse_fall(); break;
    }
    draw();
}

}  // namespace tallowmere
