/*
 * Runs three scripts as straight sequences that sleep a frame between checks of work cells and
 * finish in end_task, which does not return. The waits on the camera's position test before they
 * sleep, so a position already reached costs no frame. The event driver gets its record address in
 * D and its table index in A from xr_task_event_setup, and copies both into locals before its
 * first sleep.
 */
#include "games/morevant/program/events/stage_event_tasks.h"

#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scenery/moving_scenery.h"

namespace morevant {

namespace {

constexpr uint32_t kScrollX = 0x15DD, kScrollXHigh = 0x15DE, kScrollY = 0x15E1, kLowerLimit = 0x19E8,
                   kFollowFrozen = 0x19EB, kLeftLimitFlag = 0x1A7F, kWindowHalf = 0x1EF0, kWindowHeight = 0x1EF2,
                   kRequest = 0x031E, kSection = 0x028F, kDone = 0x1ED7;
constexpr uint32_t kEventRecords = 0xAB62, kEventStarts = 0xAB66, kEventForms = 0xAB6A, kEventTaskBytes = 0xAB6E;
constexpr uint8_t kEventEffect = 19;

void sleep(uint32_t frames) { system_task_wait(1, frames); }
[[noreturn]] void end_task() {
    system_task_wait(0, 0);
    __builtin_unreachable();
}
uint8_t& shadow(uint32_t cell) { return *direct_cell(cell); }

}  // namespace

void xr_task_flash_and_switch_bg() {
    if (cells::b(kScrollXHigh) == 0) {
        while (cells::w(kScrollX) < 0x400) sleep(1);
        for (int i = 0; i < 63; ++i) {
            shadow(0x50) ^= 2;
            sleep(1);
        }
    }
    // 63 flips are an odd number and leave the bit inverted; this fill includes 0x50, so it
    // settles that cell whether or not the flashing ran.
    for (uint32_t cell = 0x4E; cell <= 0x51; ++cell) shadow(cell) = 0x15;
    cells::b(0x19DF) = 0xFF;
    cells::b(0x19E3) = 0xFF;
    cells::b(kRequest) = 0x94;
    // Both requests go through the same cell; without this frame the second would replace the
    // first at once.
    sleep(1);
    cells::b(kRequest) = 0x13;
    shadow(0x56) = static_cast<uint8_t>((shadow(0x56) & 0xFC) | 1);
    shadow(0x52) |= 0x20;
    end_task();
}

void xr_task_camera_limits() {
    if (cells::b(kSection) != 0) {
        cells::set_w(kLowerLimit, 0x580);
        cells::b(kLeftLimitFlag) = 0;
        end_task();
    }
    while (cells::w(kScrollY) >= 0x500) sleep(1);
    ++cells::b(kFollowFrozen);
    cells::set_w(kLowerLimit, 0x500);
    while (cells::w(kScrollX) < 0x180) sleep(1);
    cells::b(kLeftLimitFlag) = 0;
    while (cells::w(kScrollX) < 0x700) sleep(1);
    cells::b(kLowerLimit + 1) = 5;
    cells::b(kFollowFrozen) = 0;
    cells::b(kWindowHalf) = 96;
    cells::b(kWindowHeight) = 192;
    // Each pass takes a frame and lowers the half by 1 and the height by 2: the first gives 95 and
    // 190, the 80th 16 and 32.
    do {
        sleep(1);
        --cells::b(kWindowHalf);
        cells::b(kWindowHeight) = static_cast<uint8_t>(cells::b(kWindowHalf) * 2);
    } while (cells::b(kWindowHalf) != 16);
    end_task();
}

void xr_task_event_setup() {
    const uint32_t y = *reg_y.w;
    const uint8_t p = cells::b(kSystemTaskSlots + kTaskParameter + y);
    cells::b(0x0063 + y) = cells::rom_b(0, kEventTaskBytes + p);
    // The driver's loop ends on a nonzero value here, so a leftover one would stop it after a
    // single pass.
    cells::b(kDone) = 0;
    const uint32_t q = 2u * p;
    *reg_d = cells::rom_w(0, kEventRecords + q);
    const uint16_t start = cells::rom_w(0, kEventStarts + q);
    cells::set_w(*reg_d + 0x09, start);
    cells::set_w(*reg_d + 0x0B, start);
    cells::set_w(*reg_d + 0x0D, 0);
    *reg_a.w = static_cast<uint16_t>(q);
}

void xr_task_event_driver() {
    xr_task_event_setup();
    const uint16_t q = *reg_a.w;
    const uint32_t record = *reg_d;
    cells::b(record + 0x16) = 0;
    const uint16_t w = cells::rom_w(0, kEventForms + q);
    if (w == 0) {
        while (cells::b(0x006D) == 0) {
            sleep(1);
            xr_event_idle_step();
        }
        while (cells::b(record + 0x16) == 0) sleep(1);
        sleep(80);
    } else {
        while (cells::w(kScrollX) < 0xB00) sleep(1);
        ++cells::b(0x00AC);
    }
    cells::b(record + 0x08) = 0;
    // A pass takes three frames: one before step A, one between the steps and one after step B.
    // The completion byte is read only at the end, so both steps run at least once.
    do {
        sleep(1);
        if (w == 0) video.rumble_queue = kEventEffect;
        *reg_x.w = w;
        xr_event_step_a();
        sleep(1);
        *reg_x.w = w;
        xr_event_step_b();
        sleep(1);
    } while (cells::b(kDone) == 0);
    cells::b(record + 0x0D) = 0;
    cells::b(record + 0x0E) = 0;
    end_task();
}

}  // namespace morevant
