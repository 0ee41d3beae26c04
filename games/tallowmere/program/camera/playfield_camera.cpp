/*
 * Moves the playfield camera once a frame according to the mode byte in its record, then streams
 * the map tiles it uncovers. The following modes end in stage_limits, which clamps X and picks the
 * next frame's mode from the stage number and position, so movement and limits steer each other. A
 * vertical shake takes over the whole step: neither mode nor streaming runs until it ends.
 * Positions are 16.16 longs, but players are followed in whole pixels.
 */
#include "games/tallowmere/program/camera/playfield_camera.h"

#include <algorithm>
#include <initializer_list>

#include "games/tallowmere/program/camera/tile_streamer.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/motion.h"

namespace tallowmere {

namespace {

constexpr uint16_t at(uint16_t field) { return static_cast<uint16_t>(kCamera1 + field); }
int16_t x_word() { return a5_rw_s(at(cam::kX + 2)); }
// The word at +2 is handled as the whole-pixel half of the long. Writing it leaves the fraction as
// it was.
void set_x_word(int32_t v) { a5_ww(at(cam::kX + 2), v); }
int16_t y_word() { return a5_rw_s(at(cam::kY + 2)); }
void set_y_word(int32_t v) { a5_ww(at(cam::kY + 2), v); }
uint8_t mode() { return a5_b(at(cam::kMode)); }
void set_mode(uint8_t m) { a5_wb(at(cam::kMode), m); }
void max_x(int16_t limit) {
    if (x_word() > limit) set_x_word(limit);
}

// A draw of the two random words, each then advanced by its addend.
struct Draw {
    uint16_t r1, r2;
};
// Returns the words as they were before the advance; the sums wrap at 16 bits.
Draw random_draw(uint16_t add1, uint16_t add2) {
    const Draw d{a5_rw(kRandom16), a5_rw(kRandom18)};
    a5_ww(kRandom16, d.r1 + add1);
    a5_ww(kRandom18, d.r2 + add2);
    return d;
}
// The first word gives the size and bit 0 of the second the sign: with mask 3, r1 = 6 and an odd
// r2 give -2.
int32_t swing(const Draw& d, uint16_t mask) {
    const int32_t v = d.r1 & mask;
    return (d.r2 & 1) != 0 ? -v : v;
}

// The largest and smallest X word (unsigned) of the active players; 0 and
// 0xFFFF when none is active.
struct Spread {
    uint16_t hi = 0, lo = 0xFFFF;
};
Spread players_spread() {
    Spread s;
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint16_t p = static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n);
        if (a5_b(p) == 0) continue;
        const uint16_t x = a5_rw(static_cast<uint16_t>(p + obj::x_pixel));
        s.hi = std::max(s.hi, x);
        s.lo = std::min(s.lo, x);
    }
    return s;
}
// Signed distance of a player past a margin inside the screen: X 500 with the camera at 280 and
// margin 208 gives 12.
int16_t into_screen(uint16_t x, int32_t margin) { return static_cast<int16_t>(x - x_word() - margin); }
bool any_player_active() {
    for (int n = 0; n < kPlayerCount; ++n)
        if (a5_b(static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n)) != 0) return true;
    return false;
}

// Stage 7 climbs from here to its limit.
constexpr int16_t kStage7ClimbX = 1536;

// Stage limit routines (modes 0, 2-6 and 8-10 end with the stage's).
void stage_limits() {
    // Read before any clamp, so tests on x below see the position as the mode left it, while
    // x_word() after max_x sees the clamped one.
    const int16_t x = x_word();
    switch (a5_b(kStageNumber) & 15) {
    case 0:
    case 6:
    case 9:
    case 13:
        max_x(1664);
        set_mode(2);
        break;
    case 1:
        max_x(896);
        set_mode(2);
        break;
    case 2:
        max_x(1664);
        if (x_word() < 352) {
            set_mode(2);
        } else if (x_word() < 1312) {
            set_mode(6);
        } else {
            if (x_word() >= 1392) a5_wb(kBackgroundMode, 11);
            set_mode(2);
        }
        break;
    case 3:
        max_x(1920);
        set_mode(x_word() >= 192 && x_word() < 704 ? 10 : 2);
        break;
    case 4:
        // Mode 8 can move back left, so this stage needs a lower limit as well.
        if (x < 64) set_x_word(64);
        max_x(688);
        set_mode(8);
        break;
    case 5:
        if (y_word() < 128) {
            // Two stretches: below 1536 the camera stops at 928, from there on at 3176.
            max_x(x < 1536 ? 928 : 3176);
            set_mode(2);
        } else {
            if (x > 2304) a5_wb(kBackgroundMode, 10);
            set_mode(x < 1744 ? 6 : 2);
        }
        break;
    case 7:
        // Its last stretch climbs to Y 192 (our stage: the arena's bodies and
        // lanes lie above the ground's view), then it follows level.
        max_x(1920);
        // Mode 3 climbs half of the movement, so the 384 pixels from 1536 to 1920 give the 192 of
        // height.
        set_mode(x >= kStage7ClimbX && x < 1920 ? 3 : 2);
        break;
    case 8:
        max_x(2688);
        set_mode(2);
        break;
    case 10:
        max_x(1408);
        set_mode(2);
        break;
    case 11:
        max_x(1152);
        set_mode(2);
        break;
    case 12:
        // The other branch holds X to 1152, so following alone does not get the camera here.
        if (x >= 1280) {
            set_mode(1);
        } else {
            max_x(1152);
            set_mode(2);
        }
        break;
    case 14:
        max_x(1536);
        set_mode(2);
        break;
    case 15:
        max_x(2304);
        set_mode(2);
        break;
    }
}

// Modes 3, 4, 6, 9 and 10: the camera follows and climbs (or descends) by a
// share of how far it moved.
enum class Climb { half_up, whole_up, eighth_up, half_down, eighth_down };
void diagonal(Climb climb) {
    // Must be kept before camera_follow, so that the difference is this frame's move. A move of 3
    // pixels is 0x30000; half_up then adds 0x18000, or 1.5 pixels, to Y. The up kinds add to Y, so
    // a larger Y is higher.
    a5_wl(at(cam::kKeptX), static_cast<uint32_t>(static_cast<uint16_t>(x_word())) << 16);
    camera_follow();
    const uint32_t moved = a5_rl(at(cam::kX)) - a5_rl(at(cam::kKeptX));
    uint32_t y = a5_rl(at(cam::kY));
    switch (climb) {
    case Climb::half_up: y += moved >> 1; break;
    case Climb::whole_up: y += moved; break;
    case Climb::eighth_up: y += static_cast<uint32_t>(static_cast<int32_t>(moved) >> 3); break;
    case Climb::half_down: y -= moved >> 1; break;
    case Climb::eighth_down: y -= moved >> 3; break;
    }
    a5_wl(at(cam::kY), y);
    stage_limits();
}

void mode_slide() {
    // Half a pixel a frame, from the 384 given by camera_setup until the whole part reaches 320.
    // Mode 8 then takes over and kPlayersHidden is cleared.
    a5_wl(at(cam::kX), a5_rl(at(cam::kX)) - 0x8000u);
    if (x_word() <= 320) {
        set_mode(8);
        a5_wb(kPlayersHidden, 0);
    }
    camera_bob();
}

void mode_both_ways() {
    // Without active players the smallest X stays 0xFFFF, which reads as -1 and would pull the
    // camera left each frame.
    if (any_player_active()) camera_follow_both();
    const uint8_t shake = a5_b(at(cam::kShakeH));
    if (shake != 0) {
        a5_wb(at(cam::kShakeH), shake - 1u);
        // The last frame restores the exact resting X. Earlier ones swing up to 3 pixels about it,
        // overwriting what the follow above did.
        if (shake == 1) {
            set_x_word(a5_rw(at(cam::kShakeAt)));
        } else {
            set_x_word(a5_rw_s(at(cam::kShakeAt)) + swing(random_draw(10739, 4071), 3));
        }
    }
    // kShakeAt is not cleared when the horizontal shake ends, so the bobbing stays off until
    // something zeroes it, as camera_shake_v does.
    if (a5_rw(at(cam::kShakeAt)) == 0) camera_bob();
    stage_limits();
}

void mode_run() {
    switch (mode()) {
    case 0: stage_limits(); break;
    case 1: break;
    case 2:
        camera_follow();
        stage_limits();
        break;
    case 3: diagonal(Climb::half_up); break;
    case 4: diagonal(Climb::whole_up); break;
    case 5:
        set_x_word(x_word() + 2);
        stage_limits();
        break;
    case 6: diagonal(Climb::eighth_up); break;
    case 7: mode_slide(); break;
    case 8: mode_both_ways(); break;
    case 9: diagonal(Climb::half_down); break;
    case 10: diagonal(Climb::eighth_down); break;
    default: break;  // a mode past the table: the camera stands
    }
}

}  // namespace

void camera_run() {
    M68kRegs.A0 = a5_address(kCamera1);
    if (a5_b(at(cam::kState)) == 0) {
        camera_setup();
    } else {
        camera_step();
    }
}

void camera_setup() {
    M68kRegs.A0 = a5_address(kCamera1);
    a5_wb(at(cam::kState), 2);
    a5_ww(at(cam::kShakeV), 0);
    set_mode(0);
    int32_t x = 0, y = 0;
    switch (a5_b(kStageNumber) & 15) {
    case 3: y = 256 << 16; break;
    case 4:
        x = 384 << 16;
        y = -0x88000;  // -8.5
        set_mode(7);
        a5_ww(at(cam::kShakeAt), 0);
        a5_ww(at(cam::kVy), 0);
        a5_ww(at(cam::kAy), 1);
        break;
    case 14: x = 16 << 16; break;
    default: break;
    }
    a5_wl(at(cam::kX), static_cast<uint32_t>(x));
    a5_wl(at(cam::kY), static_cast<uint32_t>(y));
    // Reads X and Y back, so it must follow the two writes above. The 352-pixel gap in Y makes the
    // first tile update draw the screen's rows.
    a5_ww(at(stream::kStreamedX), x_word());
    a5_ww(at(stream::kStreamedY), y_word() - 352);
    camera_tiles_update();
}

void camera_step() {
    M68kRegs.A0 = a5_address(kCamera1);
    // At the stage's end a running shake is cut to its last frame, so camera_shake_v restores the
    // resting Y in this same step.
    if (a5_b(kStageEndSignal) != 0 && a5_rw(at(cam::kShakeV)) != 0) a5_ww(at(cam::kShakeV), 1);
    if (a5_rw(at(cam::kShakeV)) != 0) {
        camera_shake_v();
        return;
    }
    mode_run();
    camera_tiles_update();
}

void camera_tiles_update() { tiles_stream(kCamera1, kPlayfieldGeometry); }

void camera_follow() {
    const Spread s = players_spread();
    const int16_t c = into_screen(s.hi, 208), e = into_screen(s.lo, 32);
    if (c <= 0 || e <= 0) return;
    // The smallest of the three wins: a leader 2 pixels past the mark moves the camera by 2, and a
    // last player 1 pixel from the limit holds it to 1.
    set_x_word(x_word() + std::min<int32_t>({c, e, 3}));
}

void camera_follow_both() {
    const Spread s = players_spread();
    if (into_screen(s.hi, 208) > 0) {
        camera_follow();
        return;
    }
    const int16_t f = into_screen(s.lo, 176);
    if (f >= 0) return;
    set_x_word(x_word() + std::max<int32_t>(f, -3));
    // Moving left pushes the leader further into the screen, so the lead is measured again. With
    // the leader at 207, a move of 3 left puts him 2 past the mark and 2 are given back, a net
    // move of 1.
    const int16_t c = into_screen(s.hi, 208);
    if (c > 0) set_x_word(x_word() + std::min<int32_t>(c, 3));
}

void camera_bob() {
    M68kRegs.A0 = a5_address(kCamera1);
    // The acceleration always points back towards Y 0, which keeps the camera swinging about it.
    a5_ww(at(cam::kAy), y_word() < 0 ? 1 : -1);
    obj_move_y();
}

void camera_shake_v() {
    // Counts down first, so a value of 4 gives three swinging frames and a fourth that restores Y.
    const uint16_t left = static_cast<uint16_t>(a5_rw(at(cam::kShakeV)) - 1u);
    a5_ww(at(cam::kShakeV), left);
    if (left == 0) {
        set_y_word(a5_rw(at(cam::kShakeAt)));
        a5_ww(at(cam::kShakeAt), 0);
        return;
    }
    set_y_word(a5_rw_s(at(cam::kShakeAt)) + swing(random_draw(31205, 7483), a5_rw(at(cam::kShakeMask))));
}

}  // namespace tallowmere
