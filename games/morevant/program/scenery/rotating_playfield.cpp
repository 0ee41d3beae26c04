/*
 * Keeps the rotating stage's view, matrix and objects in step with one angle cell. With no turn
 * pending, a frame only carries the camera's movement over to the rotation origin. While a turn is
 * pending, turn_step moves the angle and remaps the world at the quarter marks, and the frame then
 * rebuilds the matrix and the centre. The scroll cells and their last-seen copies link the two
 * paths, so a remap has to write both.
 */
#include "games/morevant/program/scenery/rotating_playfield.h"

#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kStage = 0x028D, kScrollX = 0x15DD, kScrollY = 0x15E1, kAngle = 0x1F2B, kMatrixAngle = 0x1F2D,
                   kAngleOffset = 0x1F2E, kTurning = 0x1F2F, kQuartersLeft = 0x1F91, kFalling = 0x1F92,
                   kTarget = 0x1F93, kDivider = 0x1F94, kLastX = 0x1F89, kLastY = 0x1F8B, kMoveX = 0x1F83,
                   kMoveY = 0x1F85, kQuadrant = 0x1F8D, kBg1X = 0x19BD, kBg1Y = 0x19C1, kCentreX = 0x1F33,
                   kCentreY = 0x1F35;
constexpr uint32_t kMatrixA = 0x42, kMatrixB = 0x44, kMatrixC = 0x46, kMatrixD = 0x48, kOriginX = 0x4A,
                   kOriginY = 0x4C;
constexpr uint32_t kHomeX = 0x39, kHomeY = 0x3B;
constexpr uint8_t kKeptType = 62;
constexpr int kLastSlot = 52;

uint16_t u16(int32_t v) { return static_cast<uint16_t>(v); }

// The origin is the middle of a 256-pixel view, so the BG1 scroll is the origin less 128 on both
// axes: 0x200 gives 0x180. Sums wrap at 16 bits.
void move_origin(int32_t dx0, int32_t dy0, uint32_t quadrant) {
    const uint16_t x0 = u16(cells::scratch_w(kOriginX) + dx0);
    const uint16_t y0 = u16(cells::scratch_w(kOriginY) + dy0);
    cells::set_scratch_w(kOriginX, x0);
    cells::set_scratch_w(kOriginY, y0);
    cells::set_w(kQuadrant, quadrant);
    cells::set_w(kBg1X, x0 - 128u);
    cells::set_w(kBg1Y, y0 - 128u);
}
int16_t move_x() { return static_cast<int16_t>(cells::w(kMoveX)); }
int16_t move_y() { return static_cast<int16_t>(cells::w(kMoveY)); }

// Both coordinates are read before either is written. From (100, 300) plus gives (300, 924) and
// minus gives (724, 100); one undoes the other.
void rotate(uint32_t slot, bool plus) {
    const uint16_t x = obj::at_w(slot, obj::kX), y = obj::at_w(slot, obj::kY);
    obj::set_at_w(slot, obj::kX, plus ? y : u16(1024 - y));
    obj::set_at_w(slot, obj::kY, plus ? u16(1024 - x) : x);
}

void remap(bool plus) {
    // Slot 0 is turned whatever its flags say, and its displacement, new less old, is left in
    // scratch 0x24 and 0x26.
    const uint32_t player = obj::slot(0);
    cells::set_scratch_w(0x20, obj::at_w(player, obj::kX));
    cells::set_scratch_w(0x22, obj::at_w(player, obj::kY));
    rotate(player, plus);
    cells::set_scratch_w(0x24, obj::at_w(player, obj::kX) - cells::scratch_w(0x20));
    cells::set_scratch_w(0x26, obj::at_w(player, obj::kY) - cells::scratch_w(0x22));
    const uint16_t sx = cells::w(kScrollX), sy = cells::w(kScrollY);
    // The shift equals the new scroll less the old one, so an object moved by it keeps its place
    // on screen. With plus and scroll (100, 200) the new scroll is (200, 668) and the shift (100,
    // 468): an object at (150, 250) goes to (250, 718), still 50 in from both edges.
    const uint16_t shift_x = plus ? u16(sy - sx) : u16(768 - sy - sx);
    const uint16_t shift_y = plus ? u16(768 - sx - sy) : u16(sx - sy);
    cells::set_scratch_w(0x2C, shift_x);
    cells::set_scratch_w(0x2E, shift_y);
    for (int k = kLastSlot; k >= 1; --k) {
        const uint32_t slot = obj::slot(k);
        // Objects of this type whose parameter is the target orientation are left where they
        // stand.
        if (obj::at(slot, obj::kType) == kKeptType && obj::at(slot, obj::kParameter) == cells::b(kTarget)) continue;
        const uint16_t flags = obj::at_w(slot, obj::kDrawFlags);
        // The flags are tried in this order and the first match decides; a slot with none of the
        // three keeps its position.
        if ((flags & 0x0800) != 0) {
            obj::set_at_w(slot, obj::kX, obj::at_w(slot, obj::kX) + shift_x);
            obj::set_at_w(slot, obj::kY, obj::at_w(slot, obj::kY) + shift_y);
        } else if ((flags & 0x0400) != 0) {
            // The turn starts from the home position, not the current one, and the result becomes
            // the new home, so any drift from home is dropped.
            obj::set_at_w(slot, obj::kX, obj::at_w(slot, kHomeX));
            obj::set_at_w(slot, obj::kY, obj::at_w(slot, kHomeY));
            rotate(slot, plus);
            obj::set_at_w(slot, kHomeX, obj::at_w(slot, obj::kX));
            obj::set_at_w(slot, kHomeY, obj::at_w(slot, obj::kY));
        } else if ((flags & 0x0008) != 0) {
            rotate(slot, plus);
        }
    }
    // 768 is the 1024 map less the 256 view: the turn carries the far edge of the old view to the
    // near edge of the new one.
    const uint16_t new_x = plus ? sy : u16(768 - sy);
    const uint16_t new_y = plus ? u16(768 - sx) : sx;
    cells::set_w(kScrollX, new_x);
    cells::set_w(kScrollY, new_y);
    // Without these copies the next frame with no turn pending would take the jump in scroll for
    // camera movement and shift the origin by it.
    cells::set_w(kLastX, new_x);
    cells::set_w(kLastY, new_y);
    cells::b(kAngleOffset) = static_cast<uint8_t>(cells::b(kAngleOffset) + (plus ? -32 : 32));
}

// 1 when no turn is pending.
bool turn_step() {
    if (cells::b(kQuartersLeft) == 0) return true;
    cells::b(kTurning) = 1;
    // The divider runs 2, 1, 0 and acts when it drops below 0, so the angle moves every third call
    // and a quarter of 32 steps takes 96 frames.
    uint8_t& divider = cells::b(kDivider);
    --divider;
    if ((divider & 0x80) == 0) return false;
    divider = 2;
    const bool falling = cells::b(kFalling) != 0;
    cells::b(kAngle) = static_cast<uint8_t>(cells::b(kAngle) + (falling ? -1 : 1));
    // Only multiples of 32 go on to the remap, and the quarter count falls after it.
    if ((cells::b(kAngle) & 31) != 0) return false;
    if (falling) xr_playfield_turn_minus();
    else xr_playfield_turn_plus();
    if (--cells::b(kQuartersLeft) == 0) {
        cells::b(kTurning) = 0;
        xr_rotation_turn_done();
    }
    return false;
}

}  // namespace

void xr_rotating_stage_frame() {
    if (cells::b(kStage) != kRotatingStage) return;
    if (cells::b(kQuartersLeft) == 0) {
        const uint16_t sx = cells::w(kScrollX), sy = cells::w(kScrollY);
        cells::set_w(kMoveX, sx - cells::w(kLastX));
        cells::set_w(kLastX, sx);
        cells::set_w(kMoveY, sy - cells::w(kLastY));
        cells::set_w(kLastY, sy);
        // The angle byte spans two turns of 128 steps, so bits 5 and 6 give the quarter: 0x40 and
        // 0xC0 are both quarter 2.
        switch ((cells::b(kAngle) >> 5) & 3) {
            case 0: xr_rotation_origin_q0(); break;
            case 1: xr_rotation_origin_q1(); break;
            case 2: xr_rotation_origin_q2(); break;
            default: xr_rotation_origin_q3(); break;
        }
    }
    cells::b(kMatrixAngle) = cells::b(kAngle);
    // True means no turn is pending; the frame then ends with the matrix and centre as they were.
    if (turn_step()) return;
    xr_rotation_matrix_update();
    cells::set_w(kCentreX, cells::w(kScrollX) + 128u);
    cells::set_w(kCentreY, cells::w(kScrollY) + 128u);
}

void xr_rotation_turn_step() { *reg_a.w = turn_step() ? 1 : 0; }

void xr_rotation_turn_done() {
    const uint8_t stage = cells::b(kStage);
    // The stage cell is changed just for the list call. If it were not restored,
    // xr_rotating_stage_frame would stop at its stage test.
    cells::b(kStage) = static_cast<uint8_t>(16 + cells::b(kTarget));
    xr_obj_list_start();
    cells::b(kStage) = stage;
}

void xr_rotation_matrix_update() {
    // Entries are four bytes, a cosine and a sine word: angle 33 reads 0xFE84 and 0xFE86. The mask
    // lets -4, stored as 252, read entry 124.
    const uint32_t k = (cells::b(kMatrixAngle) & 127u) * 4;
    const uint16_t cosine = cells::rom_w(kRotationTableBank, kRotationTable + k);
    const uint16_t sine = cells::rom_w(kRotationTableBank, kRotationTable + k + 2);
    cells::set_scratch_w(kMatrixA, cosine);
    cells::set_scratch_w(kMatrixD, cosine);
    cells::set_scratch_w(kMatrixB, sine);
    cells::set_scratch_w(kMatrixC, u16(-sine));
}

// A camera movement of (3, 0) moves the origin by (3, 0), (0, 3), (-3, 0) and (0, -3) in quarters
// 0 to 3.
void xr_rotation_origin_q0() { move_origin(move_x(), move_y(), 0x0000); }
void xr_rotation_origin_q1() { move_origin(-move_y(), move_x(), 0x1000); }
void xr_rotation_origin_q2() { move_origin(-move_x(), -move_y(), 0x2000); }
void xr_rotation_origin_q3() { move_origin(move_y(), -move_x(), 0x3000); }

void xr_playfield_turn_plus() { remap(true); }
void xr_playfield_turn_minus() { remap(false); }
void xr_obj_rotate_plus() { rotate(obj::kSlotFirst + *reg_x.w, true); }
void xr_obj_rotate_minus() { rotate(obj::kSlotFirst + *reg_x.w, false); }

}  // namespace morevant
