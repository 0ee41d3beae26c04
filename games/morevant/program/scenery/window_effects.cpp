/*
 * Drives three window and scroll effects from tasks. The sweep builds an HDMA table in bank 7F and
 * lengthens it frame by frame; the follower trails the scroll x and picks an animation frame; the
 * gate opens a window tied to a stored position along a chain of routes. Gate and follower meet in
 * kFollowEnable: the gate clears or raises it, and the follower animates only while it is not 0.
 */
#include "games/morevant/program/scenery/window_effects.h"

#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"

namespace morevant {

namespace {

constexpr uint32_t kScrollX = 0x15DD, kSweep = 0x00CD, kSweepLinesHigh = 0x00CE, kFollower = 0x00B5,
                   kFollowerFrame = 0x00B7, kFrameRequest = 0x031C, kFollowDirection = 0x1F9A,
                   kFollowSteps = 0x1F99, kFollowEnable = 0x1F9B, kGateHold = 0x031D, kBg2X = 0x19C5;
constexpr uint32_t kFollowWords = 0xAB3E, kFollowBytes = 0xAB42;
// The gate's route tables by route index r (ROM bank 00).
constexpr uint32_t kRouteNext = 0xAADA, kRouteStart = 0xAAE4, kRouteHold = 0xAAEE, kRouteWidth = 0xAAF8,
                   kRouteFollowAdd = 0xAB02, kRouteEnd = 0xAB0C, kRouteLimit = 0xAB16, kRouteFollowSub = 0xAB20,
                   kRouteEdgeFirst = 0xAB2A, kRouteEdgeRange = 0xAB34;
constexpr uint32_t kGatePosition = 0x0B, kGateRoute = 0x07;

void sleep(uint32_t frames) { system_task_wait(1, frames); }
[[noreturn]] void end_task() {
    system_task_wait(0, 0);
    __builtin_unreachable();
}
uint8_t& shadow(uint32_t cell) { return *direct_cell(cell); }
uint8_t& line(uint32_t offset) { return *wram7f(kSweepLines + offset); }
uint16_t route(uint32_t table, uint16_t r) { return cells::rom_w(0, table + r); }
uint16_t gate_position() { return cells::w(*reg_d + kGatePosition); }

// An edge of the window: the screen x of e, or `off` when e lies outside
// the route's range or the screen.
uint8_t edge(uint16_t e, uint16_t r, uint8_t off) {
    const uint16_t s = cells::w(kScrollX);
    if (static_cast<uint16_t>(e - route(kRouteEdgeFirst, r)) >= route(kRouteEdgeRange, r)) return off;
    if (static_cast<uint16_t>(e - s) >= 0x100) return off;
    return static_cast<uint8_t>(e - s);
}

void gate_step(uint16_t a, uint16_t r) {
    const uint16_t s = cells::w(kScrollX);
    // Inside this range the gate travels with the screen: the position takes the scroll, which
    // makes BG2 x 0 and puts the edges at 0x28 and 0xD8, as far as the route's range allows.
    // Outside it the position stays and the window slides off with the map.
    if (a >= 0x100 && a < route(kRouteLimit, r)) {
        cells::set_w(kFollowEnable, cells::w(kFollowEnable) + 1u);
        cells::set_w(*reg_d + kGatePosition, s);
    }
    cells::set_w(kBg2X, s - gate_position());
    shadow(0x5B) = edge(static_cast<uint16_t>(gate_position() + 0x28), r, 0);
    shadow(0x5C) = edge(static_cast<uint16_t>(gate_position() + 0xD8), r, 0xFF);
}

}  // namespace

// The table holds entries of line count, left and right. The first count is still 0, which ends an
// HDMA table, until xr_window_sweep_step fills it. Channel 5 sends each pair to $2126 and $2127,
// the two edges of window 1, and bit 5 of the 0x69 shadow selects that channel.
void xr_window_sweep_setup() {
    const auto left = static_cast<uint8_t>(0x1490 - cells::w(kScrollX));
    line(1) = left;
    line(2) = static_cast<uint8_t>(left + 0x40);
    line(3) = 1;
    line(6) = 1;
    line(9) = 1;
    shadow(0x5F) = 2;
    *dma_reg(0x4350) = 1;
    *dma_reg(0x4351) = 0x26;
    *dma_reg(0x4352) = static_cast<uint8_t>(kSweepLines);
    *dma_reg(0x4353) = static_cast<uint8_t>(kSweepLines >> 8);
    *dma_reg(0x4354) = 0x7F;
    *dma_reg(0x4357) = 0;
    shadow(0x69) |= 0x20;
}

void xr_window_sweep_step() {
    const uint8_t n = cells::b(kSweepLinesHigh);
    // An HDMA count has only seven bits, so the sweep is split in two. The first entry stays at
    // 0x56 and the second takes the rest: n = 0x60 gives 0x56 + 0x0A.
    if (n >= 0x57) {
        line(3) = static_cast<uint8_t>(n - 0x56);
        line(4) = line(1);
        line(5) = line(2);
    } else {
        line(0) = n;
    }
    // Adding 0xF0 raises the high byte by at most 1 a frame, so the first entry does reach 0x56
    // before the split.
    cells::set_w(kSweep, cells::w(kSweep) + 0xF0u);
}

void xr_task_window_sweep() {
    cells::b(kSweep) = 0;
    cells::b(kSweepLinesHigh) = 1;
    xr_sound_command_f1();
    uint16_t slot = 0;
    // Tries for an object slot once a frame until N is clear; the sweep does not begin without its
    // rider.
    do {
        sleep(1);
        xr_alloc_object_slot(slot);
    } while ((*reg_p & kFlagN) != 0);
    obj::at(slot, obj::kState) = kObjFirstStart;
    obj::at(slot, obj::kType) = kSweepRiderType;
    obj::set_at_w(slot, obj::kX, 0x15B0);
    obj::set_at_w(slot, obj::kY, 0x228);
    // This points into the object's live record, so a later change of its y is seen through the
    // pointer.
    video.hdma_window = wram7e(slot + obj::kY);
    sleep(1);
    // Cleared before the setup, which leaves some bytes unwritten; the 0 at offset 12 ends the
    // table.
    for (uint32_t i = 0; i < 16; ++i) line(i) = 0;
    xr_window_sweep_setup();
    do {
        sleep(1);
        xr_window_sweep_step();
    } while (cells::b(kSweepLinesHigh) < 0xC8);
    ++cells::b(0x1F9F);
    end_task();
}

void xr_scroll_follow_step() {
    auto d = static_cast<uint16_t>(cells::w(kScrollX) - cells::w(kFollower));
    uint32_t y = 0;
    if ((d & 0x8000) != 0) {
        y = 2;
        d = static_cast<uint16_t>(-d);
    }
    // Distances under 8 leave everything alone. Beyond that, y = 0 picks the table entries for a
    // scroll ahead of the follower and y = 2 those for one behind.
    if (d < 8) return;
    cells::set_w(kFollower, cells::w(kFollower) + cells::rom_w(0, kFollowWords + y));
    cells::b(kFollowDirection) = static_cast<uint8_t>((y >> 1) & 1);
    // Position and direction are updated even when the animation is off.
    if (cells::w(kFollowEnable) == 0) return;
    auto c = static_cast<uint8_t>(cells::b(kFollowerFrame) + cells::rom_b(0, kFollowBytes + y));
    // Frames run 0 to 13 and wrap both ways: 0 less 1 is 0xFF and becomes 13, 13 plus 1 becomes 0.
    // The request is one higher, 1 to 14.
    if ((c & 0x80) != 0) c = 13;
    else if (c >= 14) c = 0;
    cells::b(kFollowerFrame) = c;
    cells::b(kFrameRequest) = static_cast<uint8_t>(c + 1);
    cells::set_w(kFollowSteps, cells::w(kFollowSteps) + 1u);
}

void xr_task_scroll_follow() {
    cells::set_w(kFollower, cells::w(kScrollX));
    cells::set_w(kFollowerFrame, 0);
    for (;;) {
        sleep(1);
        xr_scroll_follow_step();
    }
}

void xr_window_gate_step() { gate_step(*reg_a.w, *reg_x.w); }

// The route index r is a byte offset into the word tables. The position is set on entering a route
// but not on falling back to the hold, so within a route it keeps the last value gate_step stored.
void xr_task_window_gate() {
    *reg_d = static_cast<uint16_t>(kSystemTaskSlots + *reg_y.w);
    uint16_t r = cells::b(*reg_d + kGateRoute);
    shadow(0x5B) = 0;
    shadow(0x5C) = 0xFF;
    for (;;) {  // a route
        cells::set_w(*reg_d + kGatePosition, route(kRouteStart, r));
        bool next_route = false;
        while (!next_route) {  // hold
            cells::set_w(kBg2X, 0x100);
            cells::set_w(kGateHold, 1);
            for (;;) {
                sleep(1);
                cells::set_w(kGateHold, 0);
                const uint16_t s = cells::w(kScrollX);
                if (s >= route(kRouteEnd, r)) {
                    r = route(kRouteNext, r);
                    // A next index with bit 15 set ends the chain and the task.
                    if ((r & 0x8000) != 0) end_task();
                    next_route = true;
                    break;
                }
                const uint16_t sub = route(kRouteFollowSub, r);
                // The added 1 is the carry of a subtraction that did not borrow: with sub 0x300,
                // scroll 0x320 gives 0x21 plus the addend, and 0x2F0 gives 0xFFF0 plus the addend.
                const uint16_t a = static_cast<uint16_t>(s - sub + route(kRouteFollowAdd, r) + (s >= sub ? 1 : 0));
                if (a >= route(kRouteWidth, r)) continue;
                // Cleared ahead of gate_step, which may raise it again, so the follower animates
                // only for frames in which the gate travels.
                cells::set_w(kFollowEnable, 0);
                const uint16_t b = static_cast<uint16_t>(s - route(kRouteHold, r));
                if (b >= route(kRouteWidth, r)) break;  // back to the hold
                gate_step(b, r);
            }
        }
    }
}

}  // namespace morevant
