// The diving boss's flight (diving_boss.h): it drifts, strikes, hovers,
// dives at a player, seizing him, carrying him up and dropping him, or
// leaves and dives back in from a top corner.
#include "games/tallowmere/program/bosses/diving_boss_run.h"

#include "games/tallowmere/data/animations/diving_boss_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_helpers.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "shell/save/play_recorder.h"

namespace tallowmere::diver_run {

// ---- Seizing, carrying, trail and dust ----------------------------------------------

void grab_check() {
    // Runs right after armed() in dive()'s step 8. Outside heights 33 to 48 it returns with the
    // armed hit flags still set; inside the band the two writes below put quiet()'s values back,
    // so a pass through the band tries to seize instead.
    const int16_t y = g.y();
    set_b(holding, 0);
    if (y < 33 || y > 48) return;
    set_b(obj::hit_flags, 3);
    set_b(obj::hit_reaction, 0);
    const uint32_t p = target_record();
    if (p == 0 || a5_b(kStageEndSignal) != 0 || m68k_read_b(p + 52) != 0 || m68k_read_w(p + kPlayerBusy) != 0) return;
    // Routine 2 is the state target_in_play() also asks for; a player in its step 8 cannot be
    // seized. Together with the checks above, this keeps the boss from taking a player something
    // else already has in hand.
    if (m68k_read_b(p + obj::routine) != 2 || m68k_read_b(p + obj::sub_state) == 8) return;
    const int16_t dx = static_cast<int16_t>(g.x() - static_cast<int16_t>(m68k_read_w(p + obj::x_pixel)));
    const int16_t dz = static_cast<int16_t>(g.z() - static_cast<int16_t>(m68k_read_w(p + obj::z_pixel)));
    // The reach is 20 pixels to either side and 6 in depth, both ends included, and the player
    // must stand at height 0. A boss at X 500 seizes a player at 480 but not one at 479.
    if (dx < -20 || dx > 20 || dz < -6 || dz > 6 || m68k_read_w(p + obj::y_pixel) != 0) return;
    m68k_write_b(p + obj::routine, 4);
    m68k_write_b(p + obj::sub_state, 4);
    // The word write clears sub_state2 and the byte after it together, so the held state begins at
    // its first step.
    m68k_write_w(p + obj::sub_state2, 0);
    m68k_write_l(p + kPlayerHolder, g.o);
    // dive() reads this as soon as the call returns and goes to step 14 on it.
    set_b(holding, 1);
}

// Puts the held player on the boss again: same X, one deeper, at the boss's height plus the
// class's offset. With the boss at height 60, class 0 hangs at 60 - 48 = 12 and class 5 at 60.
// Without a held player or a valid target record it does nothing.
void carry() {
    const uint32_t p = target_record();
    if (b(holding) == 0 || p == 0) return;
    m68k_write_l(p + kPlayerHolder, g.o);
    m68k_write_w(p + obj::x_pixel, g.w(obj::x_pixel));
    m68k_write_w(p + obj::z_pixel, static_cast<uint16_t>(g.z() + 1));
    // A class past the table's six rows takes the last row's height.
    const uint8_t cls = m68k_read_b(p + kPlayerClass) & 15;
    m68k_write_w(p + obj::y_pixel, static_cast<uint16_t>(g.y() + kDiverCarryHeight[cls < 6 ? cls : 5]));
}

// The dropped player: thrown down, at least 1 point taken, never below 0.
void drop_player() {
    const uint32_t p = target_record();
    // holding must still be 1 here, so carry_step() clears it only after this call. A player who
    // has already broken free takes no damage.
    if (b(holding) == 0 || p == 0) return;
    m68k_write_b(p + obj::routine, 4);
    m68k_write_b(p + obj::sub_state, 12);
    m68k_write_w(p + obj::sub_state2, 0);
    recorder_note_miss();
    // Attack 20 against armour 25 gives -5, which is raised to 1. The sum is done in int, so a
    // vitality below the damage goes negative and is stored as 0 instead of wrapping.
    int damage = ws(obj::attack) - static_cast<int16_t>(m68k_read_w(p + kPlayerArmour));
    if (damage < 1) damage = 1;
    const int left = static_cast<int16_t>(m68k_read_w(p + obj::vitality)) - damage;
    m68k_write_w(p + obj::vitality, static_cast<uint16_t>(left < 0 ? 0 : left));
}

// Works on even frames only, so a dive leaves one puff every second frame, 32 pixels out on the
// side the boss faces and at height 4.
void trail() {
    if ((a5_rw(kModeFrames) & 1) != 0) return;
    M68kRegs.D0 = static_cast<uint16_t>(g.x() + (facing() ? 32 : -32));
    M68kRegs.D1 = 4;
    M68kRegs.D2 = static_cast<uint16_t>(g.z());
    M68kRegs.D3 = 0;
    M68kRegs.D4 = 1;
    M68kRegs.D5 = static_cast<uint16_t>(facing() ? 32 : -32);
    g.call(spawn_f_type24);
    // With list F full nothing was made and A1 names no new object.
    if (m68k_cs()) return;
    const uint32_t t = M68kRegs.A1;
    // The spawned object comes with its own motion; clearing all of it and then setting vy leaves
    // a puff that only rises, at a steady speed.
    for (uint32_t f : {obj::vx, obj::ax, obj::vz, obj::az, obj::ay}) obj_set_w(t, f, 0);
    obj_set_w(t, obj::vy, 256);
}

// ---- Flight actions -----------------------------------------------------------------

void hover_unless_running() {
    // Starting the animation again would jump it back to its first frame, so it is left alone when
    // hover_running says the hover is already playing.
    if (b(hover_running) == 0) anim(kAnimDiverHover);
}
void quiet() {
    set_b(obj::hit_flags, 3);
    set_b(obj::hit_reaction, 0);
}
// Differs from quiet() by bit 2 of the hit flags and by the reaction. strike() sets it on a mark
// and the two dives on each diving frame; the steps that follow call quiet() to take it back.
void armed() {
    set_b(obj::hit_flags, 7);
    set_b(obj::hit_reaction, 4);
}
void set_attack() { g.call_d0(obj_set_attack, b(variant) != 0 ? 55 : 26); }

// Flies for as many frames as the timer holds and then decides. The timer is not set here, so
// whoever starts this action must have filled it.
void drift() {
    if (b(obj::sub_state) == 0) {
        set_b(obj::sub_state, 2);
        quiet();
        set_b(obj::shadow, 8);
        set_b(pose, 6);
        hover_unless_running();
    }
    beat();
    anim_step();
    // Tested before it is lowered, unlike timer_done(): a timer of 0 decides at once, where
    // timer_done() would wrap it to 255.
    if (b(timer) == 0) {
        decide();
    } else {
        set_b(timer, b(timer) - 1);
        const int16_t d = from_middle();
        // Beyond 200 pixels from the middle, with the boss facing back towards it, X stands still
        // and only the depth moves. With the camera at 1000 and X at 1400, d is 1192 - 1400 =
        // -208, so a boss with flip 0 is held.
        const bool held_back = !in_window(d, 200) && ((d < -200 && !facing()) || (d > 200 && facing()));
        // Speeds count 256 to the pixel and the position long has the pixel in its high word,
        // hence the factor 256: a vz of 224 moves 7/8 pixel a frame.
        if (held_back) g.set_l(obj::z, g.l(obj::z) + static_cast<uint32_t>(ws(obj::vz) * 256));
        else g.call(obj_move_xz);
    }
    bob();
}

void strike() {
    switch (b(obj::sub_state)) {
    case 0:
        anim_step();
        // The running animation is played on until its event code is 0, so the strike does not cut
        // into the middle of a movement.
        if (event_code() != 0) break;
        set_b(obj::sub_state, 2);
        quiet();
        set_b(pose, 6);
        anim(kAnimDiverStrike);
        break;
    case 2:
        // Cleared on each frame and armed again only while the event code is 4, so the strike
        // counts on the marked frames alone.
        quiet();
        if (event_code() == 4) {
            armed();
            set_attack();
        }
        if (anim_step()) {
            set_b(obj::sub_state, 4);
            quiet();
            set_b(hover_running, 0);
            set_b(pose, 6);
            set_b(timer, 10);
            // Backs off, away from the side it faces, at 3 pixels a frame. The timer of 10 gives
            // nine moves, 27 pixels, and the tenth call decides.
            speeds(facing() ? -768 : 768, 0, ws(obj::vy), ws(obj::ay));
            anim(kAnimDiverHover);
        }
        break;
    default:
        if (timer_done()) {
            anim_step();
            set_b(hover_running, 0);
            decide_flight();
            set_b(hover_running, 0);
        } else {
            g.call(obj_move_x);
            anim_step();
        }
        break;
    }
    bob();
}

void hover() {
    if (b(obj::sub_state) == 0) {
        set_b(obj::sub_state, 2);
        quiet();
        // Counted down in this same call, so the thirtieth call decides.
        set_b(timer, 30);
        hover_unless_running();
    }
    beat();
    if (timer_done()) decide();
    else anim_step();
    bob();
}

// Serves both modes, which is why the wing beat and the bob depend on mode. It looks for the
// nearest player on each frame and stays until it finds a record whose first byte is set.
void no_player() {
    const bool flight = b(mode) == 0;
    if (b(obj::sub_state) == 0) {
        set_b(obj::sub_state, 2);
        quiet();
        if (flight) hover_unless_running();
        else anim(kAnimDiverGround);
    }
    if (flight) beat();
    g.call(target_player_nearest);
    const uint32_t p = player_record_at(M68kRegs.A1);
    if (p == 0 || m68k_read_b(p) == 0) {
        anim_step();
    } else {
        g.set_l(target, p);
        // The hover is already playing, so the next action must not restart it.
        set_b(hover_running, 1);
        set_b(obj::sub_state2, 0);
        decide();
    }
    if (flight) bob();
}

bool target_in_play() {
    const uint32_t t = target_record();
    return t != 0 && m68k_read_b(t + obj::routine) == 2;
}

void pull_up_start() {
    set_b(obj::sub_state, 10);
    quiet();
    anim(kAnimDiverHover);
    set_b(timer, 20);
    set_b(obj::direction, facing() ? 4 : 12);
    motion_a(33);
    // The direction tables give X and depth speeds, but this flight runs in X and height, so the
    // depth values are copied over to the height.
    set_w(obj::vy, g.w(obj::vz));
    set_w(obj::ay, g.w(obj::az));
}
// More than 320 pixels from the middle: back in at the edge, height 48, 80 deeper.
void re_entry() {
    if (in_window(from_middle(), 320)) return;
    // Comes back 64 pixels outside the screen edge on the side it left by: with the camera at
    // 1000, a boss at X 1520 is put at 1448.
    set_x(g.x() >= camera_x() + 192 ? camera_x() + 448 : camera_x() - 64);
    set_z(g.z() + 80);
    set_y(48);
    decide();
}

// Climbs to height 48 and then decides. After the first 20 frames the direction turns one step
// every second frame, round through 0: facing, it goes 4, 3, 2, 1, 0, 15, 14, 13 and stops;
// otherwise 12, 13, 14, 15, 0, 1, 2, 3.
void pull_up() {
    beat();
    anim_step();
    anim_step();
    g.call(obj_move_dir_xy);
    if (g.y() >= 48) return decide();
    if (!timer_done()) return;
    set_b(timer, 2);
    uint8_t d = b(obj::direction);
    if (facing()) {
        if (d != 13) --d;
    } else if (d != 3) {
        ++d;
    }
    set_b(obj::direction, d & 15);
    motion_a(30);
    set_w(obj::vy, g.w(obj::vz));
    set_w(obj::ay, g.w(obj::az));
}

// hover() runs in the same call, so the frame is not lost; restart_action() has to come first,
// because hover() sets itself up only at step 0.
void hover_instead() {
    restart_action(kDiverHover);
    hover();
}

void dive_aim() {
    set_b(obj::sub_state, 8);
    set_attack();
    const uint32_t t = target_record();
    if (t != 0) {
        M68kRegs.D1 = m68k_read_w(t + obj::x_pixel);
        M68kRegs.D2 = static_cast<uint16_t>(m68k_read_w(t + obj::z_pixel) + 8);
        M68kRegs.D3 = g.w(obj::x_pixel);
        // The dive is flat in X and height, so height and depth are added into one vertical value
        // for the aim: a boss at height 48 and depth 90 counts as 138, a target at depth 80 as 88.
        M68kRegs.D4 = static_cast<uint16_t>(g.y() + g.z());
        g.call(direction_between);
        const uint8_t d = m68k_low_b(M68kRegs.D0);
        // Directions outside 9 to 24 are pulled in to 10 or 22, which keeps the dive from going
        // off level or upwards. Without a target the old direction stays.
        set_b(obj::direction, d <= 8 ? 10 : d > 24 ? 22 : d);
    }
    motion_a(13);
    // The copy must come before the loop, which clears vz. With the accelerations at 0 the dive
    // keeps one speed.
    set_w(obj::vy, g.w(obj::vz));
    for (uint32_t f : {obj::vz, obj::az, obj::ay, obj::ax}) set_w(f, 0);
}

void carry_step() {
    carry();
    g.call(obj_move_xy);
    if (g.y() < 96) {
        const uint32_t t = target_record();
        // The player has broken free. The step stays 14, so the boss climbs on to 96, where
        // drop_player() finds holding at 0 and does nothing.
        if (t != 0 && b(holding) != 0 && m68k_read_b(t + kPlayerHeld) > 7) {
            set_b(holding, 0);
            anim(kAnimDiverHover);
        } else {
            anim_step();
            anim_step();
        }
        return;
    }
    set_b(obj::sub_state, 16);
    set_w(obj::vy, 0);
    set_w(obj::ay, static_cast<uint16_t>(-8));
    drop_player();
    set_b(holding, 0);
    anim(kAnimDiverHover);
}

// Steps 2, 4 and 6 rise, wait for the animation and aim; step 8 is the dive. From there a seizure
// leads to 14 and, after the drop, 16, while a miss leads to 10 near the ground or to re_entry()
// past the edge.
void dive() {
    switch (b(obj::sub_state)) {
    case 0:
        if (!target_in_play()) return hover_instead();
        set_b(obj::sub_state, 2);
        quiet();
        set_b(pose, 6);
        set_b(timer, 48);
        set_b(obj::direction, facing() ? 13 : 3);
        motion_a(32);
        break;
    case 2:
        beat();
        anim_step();
        anim_step();
        g.call(obj_move_dir_xy);
        if (timer_done()) set_b(obj::sub_state, 4);
        bob();
        break;
    case 4:
        beat();
        anim_step();
        if (event_code() == 0) {
            set_b(obj::sub_state, 6);
            anim(kAnimDiverDive);
        } else {
            bob();
        }
        break;
    case 6:
        if (event_code() == 4) dive_aim();
        anim_step();
        bob();
        break;
    case 8:
        g.call(obj_move_dir_xy);
        trail();
        armed();
        // Must follow armed(), since inside its height band it replaces the flags armed() set.
        grab_check();
        if (b(holding) != 0) {
            set_b(obj::sub_state, 14);
            anim(kAnimDiverCarry);
            // Carries the player towards the middle of the screen, so that the climb to 96 does
            // not take him out of view.
            speeds(g.x() > camera_x() + 192 ? -512 : 512, 0, 256, 4);
            carry();
        } else if (g.y() <= 23) {
            pull_up_start();
        } else {
            re_entry();
        }
        break;
    case 10: pull_up(); break;
    case 14: carry_step(); break;
    default:
        g.call(obj_move_y);
        if (g.y() < 48) return decide();
        bob();
        anim_step();
        break;
    }
}

void corner_dive_in() {
    set_b(obj::sub_state, 6);
    const uint32_t t = target_record();
    int aim_x = camera_x() + 192, aim_z = camera_y() + 80;
    if (t != 0 && m68k_read_w(t + obj::z_pixel) != 0) {
        aim_x = static_cast<int16_t>(m68k_read_w(t + obj::x_pixel));
        aim_z = static_cast<int16_t>(m68k_read_w(t + obj::z_pixel));
    }
    set_b(obj::shadow, 8);
    set_z(aim_z);
    // Height plus depth comes to the camera's Y plus 272 whatever the target's depth, so each dive
    // starts at the same level on the screen.
    set_y(camera_y() + 272 - aim_z);
    set_x(facing() ? camera_x() : camera_x() + 384);
    // A target off the visible width takes the nearest column's speed.
    const int column = (aim_x - camera_x()) >> 4;
    // The X speed is matched to the fixed fall. With the camera's Y at 0 and a target 200 pixels
    // in at depth 80, the boss starts from the left at height 192 with speed 128 * 13 = 1664; 31
    // moves of 5.5 down and 6.5 across bring it below 24 about 201 pixels in.
    speeds(diver_corner_speed(column, facing()), 0, -1408, 0);
    anim(kAnimDiverDive, 4);
}

// Backs out of the screen while rising, waits 60 frames unseen without a shadow, then comes down
// from the corner behind the way it faces.
void corner_dive() {
    switch (b(obj::sub_state)) {
    case 0:
        if (!target_in_play()) return hover_instead();
        set_b(obj::sub_state, 2);
        speeds(facing() ? -256 : 256, 0, 512, 4);
        anim(kAnimDiverHover);
        [[fallthrough]];
    case 2:
        beat();
        if (!on_screen()) {
            set_b(obj::sub_state, 4);
            set_b(obj::shadow, 0);
            set_b(timer, 60);
        }
        g.call(obj_move_xy);
        if (ws(obj::vy) <= 1024) speeds(ws(obj::vx), ws(obj::ax), 1024, 0);
        bob();
        anim_step();
        anim_step();
        break;
    case 4:
        if (timer_done()) corner_dive_in();
        break;
    case 6:
        armed();
        set_attack();
        g.call(obj_move_xy);
        trail();
        // pull_up_start() sets step 10, which the default case here hands to pull_up(), as dive()
        // does with its own case 10.
        if (g.y() <= 23) pull_up_start();
        else re_entry();
        break;
    default: pull_up(); break;
    }
}

void flight() {
    switch (b(action)) {
    case kDiverDrift: drift(); break;
    case kDiverStrike: strike(); break;
    case kDiverDive:
    case kDiverDive2: dive(); break;
    case kDiverHover: hover(); break;
    case kDiverNoPlayer: no_player(); break;
    case kDiverCornerDive: corner_dive(); break;
    default: restart_action(kDiverHover); break;  // a damaged action byte
    }
}

}  // namespace tallowmere::diver_run
