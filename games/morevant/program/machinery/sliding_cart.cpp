/*
 * Entry, setup and run follow one another without returning, and run then loops once a frame. In
 * that loop the drive step applies speed to x, the map adjustment puts the cart on the ground, and
 * the slope reading chooses the mode and speed step that the next drive step uses. Losing the
 * ground hands control to fall() until it lands. The frame handler takes the resulting speed and
 * heading to the carried piece.
 */
#include "games/morevant/program/machinery/sliding_cart.h"

#include <initializer_list>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/machinery/carried_pieces.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/map_probes.h"

namespace morevant {

namespace {

// Speed is in 1/256 pixel a frame: the top speed 0x0200 is 2 pixels.
uint16_t speed() { return obj::w(obj::kVelX); }
void set_speed(uint32_t s) { obj::set_w(obj::kVelX, s); }
bool slope_faces() { return cells::scratch_b(kSlopeFacing) != 0; }
// Must be read straight after the map call, before another call can change the flag.
bool no_ground() { return cells::flag(kFlagZ); }

void tick_if_moving() {
    if (obj::f(kCartMoving) != 0) xr_obj_tick_timer();
}

// Falls until the map has ground under it again (returns), or is gone.
void fall() {
    obj::f(obj::kVelY) = 0x0A;
    obj::f(obj::kVelY + 1) = 0x01;
    obj::f(obj::kVelY + 2) = 0x00;
    obj::f(obj::kAccel) = 0x38;
    // On the ground kDirection holds the slope's facing, so the cart's own heading is put there
    // for the fall.
    obj::f(obj::kDirection) = obj::f(kCartHeading);
    for (;;) {
        enemy::next_frame();
        xr_obj_accel_y_and_move();
        xr_obj_map_probe();
        if (!no_ground()) return;
        xr_obj_delete_if_behind_scroll();
        xr_obj_hit_test_kill_other();
        if ((obj::f(obj::kRunFlags) & 0x40) == 0) {
            *reg_a.w = obj::w(kCartPiece);
            // The piece has to go first, because the cart's own exit does not return.
            xr_delete_object_at();
            sound_command(0xF1);
            xr_obj_delete_and_exit();
        }
    }
}

}  // namespace

void xr_cart_entry() {
    obj::f(obj::kRunFlags) = 0x90;
    obj::f(obj::kDrawFlags) &= 0xF8;
    obj::f(kCartFast) = 0;
    obj::f(kCartPieces) = 0;
    uint16_t piece = 0;
    xr_alloc_object_slot(piece);
    // Without a free slot for the piece the cart ends before it is set up.
    if (cells::flag(kFlagN)) xr_obj_delete_and_exit();
    xr_cart_setup(piece);
}

void xr_cart_setup(uint16_t piece) {
    obj::at(piece, obj::kState) = kObjFirstStart;
    obj::at(piece, obj::kType) = kCarriedPieceType;
    obj::set_w(kCartPiece, piece);
    // From here on the frame handler sees a piece and starts to place it.
    ++obj::f(kCartPieces);
    obj::f(kCartPieceOffset) = 0x48;
    obj::f(obj::kSpawnPoint) = 0x48;
    obj::f(kCartPieceOffset + 1) = 0;
    enemy::set_params(0x21, 0xC2);
    obj::f(obj::kFacing) = 1;
    obj::set_w(obj::kProbeTable, kCartProbes);
    obj::f(obj::kVelX) = 0x0A;
    obj::f(kCartStep) = 1;
    obj::f(obj::kVelX + 2) = 0;
    obj::f(obj::kVelX + 1) = 0;
    for (const uint32_t field : {kCartLook, 0x37u, 0x36u, kCartMode, kCartMoving, obj::kProbeEntry, obj::kScriptIndex})
        obj::f(field) = 0;
    xr_obj_map_adjust_y();
    xr_cart_run();
}

void xr_cart_run() {
    // The first drop: until the map has moved it.
    do {
        enemy::next_frame();
        // Until the drop is over kCartHeading is scratch space for the low byte of y; a change
        // across the map adjustment ends the loop. It holds a heading only from the assignment
        // after the loop.
        obj::f(kCartHeading) = obj::f(obj::kY);
        xr_obj_map_adjust_y();
        tick_if_moving();
        xr_obj_hit_test_kill_other();
    } while (obj::f(obj::kY) == obj::f(kCartHeading));
    obj::f(kCartMode) = 2;
    obj::f(kCartHeading) = slope_faces() ? 1 : 0;
    obj::f(kCartMoving) = 1;
    sound_command(0x39);
    for (;;) {
        enemy::next_frame();
        xr_cart_drive();
        xr_obj_map_adjust_y();
        if (no_ground()) {
            fall();
            continue;
        }
        *reg_a.w = *reg_x.b;
        // Takes the cell byte in A, just copied from X, where the map adjustment left it; a call
        // in between could lose it.
        xr_cart_read_slope();
        tick_if_moving();
        xr_obj_hit_test_kill_other();
    }
}

void xr_cart_drive() {
    uint32_t s = speed();
    uint32_t a = obj::f(kCartStep);
    switch (obj::f(kCartMode)) {
        case 0:
            if (s < a) {
                obj::f(kCartMoving) = 0;
                s = 0;
            } else {
                s -= a;
            }
            break;
        case 1:
            s = (s + a) & 0xFFFF;
            // Caps the speed by its high byte: 0x01F8 + 0x10 = 0x0208 becomes 0x0200.
            if ((s >> 8) >= 2) s = kCartTopSpeed;
            break;
        default:
            // Uphill braking adds 2 to the step, and a step of 20 or more drops to 15 first: 4
            // brakes by 6, 20 by 17. The slope reading rewrites the step while there is ground, so
            // this does not build up there.
            if (a >= 20) a = 15;
            a += 2;
            obj::f(kCartStep) = static_cast<uint8_t>(a);
            if (s < a) {
                s = (s - a) & 0xFFFF;
                // Turning back keeps the overshoot less one as the new speed: 3 - 8 = -5, or
                // 0xFFFB, inverts to 4.
                s ^= 0xFFFF;
                obj::f(kCartHeading) ^= 1;
                obj::f(kCartMode) = 2;
            } else {
                s -= a;
            }
            break;
    }
    set_speed(s);
    const uint32_t x = obj::l(obj::kPosX) & 0xFFFFFF;
    obj::set_l(obj::kPosX, (obj::f(kCartHeading) == 0 ? x + s : x - s) & 0xFFFFFF);
}

void xr_cart_read_slope() {
    const uint8_t c = *reg_a.b;
    obj::f(kCartCell) = c;
    xr_cart_slope_step();
    // The look tests two bits where the mode below tests three, so cell 0x30 shows the level look
    // yet still speeds up or brakes as a slope.
    const uint8_t look = (c & 0x30) == 0x30 ? 0 : slope_faces() ? 2 : 1;
    if (look != obj::f(kCartLook)) {
        static constexpr uint8_t kScripts[3] = {0xC2, 0xC4, 0xC0};
        enemy::set_params(0x21, kScripts[look]);
        obj::f(kCartLook) = look;
    }
    if ((c & 0x70) == 0x70) {
        obj::f(kCartMode) = 0;
    } else {
        // Heading 1 moves towards smaller x; heading and facing agree when the cart runs downhill.
        const bool downhill = slope_faces() == (obj::f(kCartHeading) != 0);
        obj::f(kCartMode) = downhill ? 1 : 2;
    }
}

void xr_cart_slope_step() {
    const uint8_t c = *reg_a.b;
    obj::f(obj::kDirection) = slope_faces() ? 1 : 0;
    // Cell 0x25 is class 2 and reads the third table byte; level ground has the fixed step 2.
    obj::f(kCartStep) = (c & 0x70) == 0x70 ? 2 : cells::rom_b(0, kCartSlopeSteps + ((c & 0x70u) >> 4));
}

void xr_cart_frame() {
    if (obj::f(kCartPieces) != 0) {
        const uint16_t s = speed();
        // The high byte counts too: 0x0110 is fast although its low byte is small. Below, the high
        // byte is 0, so the low byte is the whole speed.
        if (obj::f(obj::kVelX + 1) != 0 || (s & 0xFF) >= kCartFastSpeed) {
            obj::f(kCartFast) = 1;
            obj::f(kCartMoving) = 1;
        } else {
            obj::f(kCartFast) = 0;
            obj::f(kCartMoving) = (s & 0xFF) >= kCartMovingSpeed ? 1 : 0;
        }
        const uint16_t piece = obj::w(kCartPiece);
        *reg_x.w = piece;
        *reg_y.w = obj::w(kCartPieceOffset);
        xr_place_at_offset();
        obj::at(piece, obj::kScriptWanted) = obj::f(kCartFast);
        obj::at(piece, obj::kFacing) = obj::f(kCartHeading);
    }
    *reg_x.w = 1;
    xr_obj_touch_player();
}

}  // namespace morevant
