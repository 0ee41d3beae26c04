/*
 * Two shaker records and two offset rows are driven through one table of small state routines. D
 * selects the shaker record, and the helpers read and write relative to it, so D must be set
 * before any state routine runs. A dispatcher runs one state a frame; the state routines move the
 * state byte on, and the cycle's end sets it back to 2, which skips the start and the delay.
 * Waiting rows watch a shaker's state byte and so depend on the numbering of the states.
 */
#include "games/morevant/program/events/layer_shakers.h"

#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scroll/scroll_words.h"

namespace morevant {

namespace {

constexpr uint32_t kStage = 0x028D, kEventInProgress = 0x032F;
constexpr uint32_t kLayer2X = 0x1732, kLayer3X = 0x1888, kLayer3Y = 0x188C;
constexpr uint32_t kBg1X = 0x19BC, kBg2X = 0x19C4, kBg3X = 0x19CC, kBg3Y = 0x19D0;
constexpr uint32_t kPlaneA = 0x19A8, kPlaneB = 0x19B0;
constexpr int kShake4First = 7, kRowFirst = 18;
constexpr int kShake2States = 7, kShake4States = 11;

// The row speeds by selector (1/256 pixel a frame) and the watched shaker's
// state byte's offset from $1A84 (the port layer's table).
constexpr int32_t kRowSpeed[4] = {-64, 64, -20, 20};
constexpr uint8_t kRowShaker[4] = {0, 0, 10, 10};

uint8_t& field(uint32_t offset) { return cells::b(*reg_d + offset); }
uint16_t offset_word() { return cells::w(*reg_d + kShakerOffset); }

// The offset is kept in 1/256 pixel, so two steps of 0x80 or one of 0x100 make a whole pixel.
void add_to_offset(uint32_t step) { cells::set_w(*reg_d + kShakerOffset, offset_word() + step); }

// A move frame counted: at its last, the next state.
void count_move() {
    if (--field(kShakerLeft) == 0) ++field(kShakerState);
}

// The shaken word pair: the layer's 32-bit position plus or minus the offset.
void shake_from(uint32_t layer, uint32_t shaken, bool plus) {
    // The sum goes to a separate shaken copy. The layer's own position is not changed, so a shake
    // leaves no lasting drift.
    const uint32_t from = cells::dw(layer);
    cells::set_dw(shaken, plus ? from + offset_word() : from - offset_word());
}

void run_entry(int entry) { kShakerRoutineTable[entry](); }

}  // namespace

const TranslatedRoutine kShakerRoutineTable[kShakerRoutines] = {
    xr_shake2_start,  xr_shake_delay,     xr_shake_prepare,  xr_shake2_move,    xr_shake_prepare,
    xr_shake2_move,   xr_shake_cycle_end, xr_shake4_start,   xr_shake_delay,    xr_shake_prepare,
    xr_shake4_x_plus, xr_shake_prepare,   xr_shake4_x_minus, xr_shake_prepare,  xr_shake4_y_minus,
    xr_shake_prepare, xr_shake4_y_plus,   xr_shake_cycle_end, xr_offset_row_wait, xr_offset_row_move,
};

void xr_run_layer_shakers() {
    // The caller's D is put back at the end, since both steps need D for their records.
    const uint16_t d = *reg_d;
    *reg_d = kShakerA;
    xr_layer_shaker_step();
    *reg_d = kShakerB;
    xr_layer_shaker_step();
    *reg_d = d;
}

void xr_layer_shaker_step() {
    const uint8_t kind = field(kShakerKind);
    if (kind == 4) xr_shake4_dispatch();
    else if (kind == 2) xr_shake2_dispatch();
}

void xr_shake2_dispatch() {
    // The first state overwrites whatever is queued; later states refill the queue only once it is
    // empty.
    if (field(kShakerState) == 0) video.rumble_queue = 10;
    else if (video.rumble_queue == 0) video.rumble_queue = 11;
    const uint8_t state = field(kShakerState);
    if (state < kShake2States) run_entry(state);
}

void xr_shake4_dispatch() {
    const uint8_t state = field(kShakerState);
    if (state < kShake4States) run_entry(kShake4First + state);
}

void xr_shake2_start() {
    field(kShakerDelay) = 1;
    ++field(kShakerState);
    field(kShakerPeriod) = 2;
    field(kShakerDirection) = 0;
    field(kShakerCounted) = 0;
    const uint8_t stage = cells::b(kStage);
    // One cycle takes 7 frames: two prepares, two moves of 2 frames, and the end. Stage 1's 0x24
    // cycles therefore last 252 counted frames.
    field(kShakerCycles) = stage == 1 ? 0x24 : stage == 6 ? 0x10 : 8;
}

void xr_shake4_start() {
    field(kShakerDelay) = 9;
    ++field(kShakerState);
    field(kShakerPeriod) = 1;
    field(kShakerCounted) = 0;
    field(kShakerCycles) = 7;
}

void xr_shake_delay() {
    if (--field(kShakerDelay) == 0) ++field(kShakerState);
}

void xr_shake_prepare() {
    // Each move begins again from a zero offset, so the layer is displaced from its true position
    // and not from the last move's end.
    cells::set_w(*reg_d + kShakerOffset, 0);
    field(kShakerLeft) = field(kShakerPeriod);
    ++field(kShakerState);
}

void xr_shake2_move() {
    add_to_offset(0x80);
    // The direction byte read as a word with the byte after the record (the
    // other shaker's kind, for the first record).
    shake_from(kLayer2X, kBg2X, cells::w(*reg_d + kShakerDirection) == 0);
    // Layer 1 follows only while 3 or more cycles are left, so it stops shaking before layer 2
    // does.
    if (field(kShakerCycles) >= 3) cells::set_dw(kBg1X, cells::dw(kBg2X));
    // The last frame also turns the direction round, so the second move of the cycle swings the
    // other way.
    if (--field(kShakerLeft) == 0) {
        field(kShakerDirection) ^= 1;
        ++field(kShakerState);
    }
}

void xr_shake4_x_plus() {
    add_to_offset(0x100);
    shake_from(kLayer3X, kBg3X, true);
    count_move();
}

void xr_shake4_x_minus() {
    add_to_offset(0x100);
    shake_from(kLayer3X, kBg3X, false);
    count_move();
}

void xr_shake4_y_minus() {
    add_to_offset(0x100);
    shake_from(kLayer3Y, kBg3Y, false);
    count_move();
}

void xr_shake4_y_plus() {
    add_to_offset(0x100);
    shake_from(kLayer3Y, kBg3Y, true);
    count_move();
}

void xr_shake_cycle_end() {
    // While an event is in progress the cycle repeats without being counted. The first cycle to
    // end without one sets the flag and is counted at once; after that, a new event no longer
    // holds the count.
    if (field(kShakerCounted) == 0) {
        if (cells::b(kEventInProgress) != 0) {
            field(kShakerState) = 2;
            return;
        }
        field(kShakerCounted) = 1;
    }
    // Clearing the kind stops the record but leaves its state at the cycle's end, so starting it
    // again needs state 0 as well as a kind.
    if (--field(kShakerCycles) == 0) field(kShakerKind) = 0;
    else field(kShakerState) = 2;
}

void xr_run_offset_row() {
    const uint8_t kind = cells::b(kOffsetRows + *reg_x.w);
    if (kind == 1 || kind == 2) run_entry(kRowFirst + kind - 1);
}

void xr_offset_row_wait() {
    const uint32_t x = *reg_x.w;
    const uint8_t j = cells::b(kOffsetRows + 2 + x) & 3;
    // State 3 is the first move in both kinds' tables. The test is for equality, so a row that
    // misses it waits for the next cycle to pass through state 3.
    if (cells::b(0x1A84 + kRowShaker[j]) == 3) ++cells::b(kOffsetRows + x);
}

void xr_offset_row_move() {
    const uint32_t x = *reg_x.w;
    const uint8_t j = cells::b(kOffsetRows + 2 + x) & 3;
    // Negative speeds wrap in 32 bits, so adding them moves the plane backwards.
    const auto v = static_cast<uint32_t>(kRowSpeed[j]);
    if (j < 2) {
        cells::set_dw(kPlaneA, cells::dw(kPlaneA) + v);
    } else {
        // The carry of the selector's comparison (4 j >= 8) goes into the sum.
        cells::set_dw(kPlaneB, cells::dw(kPlaneB) + v + 1);
        cells::set_w(kBg3Y, cells::w(kPlaneB));
        cells::set_w(kBg3Y + 2, cells::w(kPlaneB + 2));
    }
    static constexpr TranslatedRoutine kLimitTests[4] = {xr_scroll_limit_test_a32, xr_scroll_limit_test_a0,
                                                         xr_scroll_limit_test_b16, xr_scroll_limit_test_b0};
    // X still holds the row's offset here, and the selector picks the limit that belongs to its
    // plane and direction.
    kLimitTests[j]();
}

}  // namespace morevant
