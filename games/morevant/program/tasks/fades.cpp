/*
 * Steps a brightness or colour level and sleeps between steps until the fade ends its own task.
 * The Y image must hold the task offset throughout, since the parameter byte is found through it.
 * Brightness fades keep their level in the display-control byte, while colour fades pass theirs in
 * X to the colour step.
 */
#include "games/morevant/program/tasks/fades.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "shell/platform/draw/draw.h"

namespace morevant {

namespace {

constexpr uint32_t kParameters = kSystemTaskSlots + kTaskParameter;  // $0055 + offset
constexpr uint8_t kTopBrightness = 15, kTopIntensity = 31;

uint8_t& parameter() { return cells::b(kParameters + *reg_y.b); }
void shadow(uint32_t cell, uint8_t value) { *direct_cell(cell) = value; }

// p = parameter >> 1, at least 1, written back.
uint8_t halve_parameter() {
    // A parameter of 5 gives 2; 0 and 1 both give 1, because a wait of 0 frames would not be a
    // short one.
    uint8_t p = static_cast<uint8_t>(parameter() >> 1);
    if (p == 0) p = 1;
    parameter() = p;
    return p;
}

// Sleeps `frames` frames with Y kept (the wait keeps only D).
void sleep_frames(uint32_t frames) {
    const uint16_t y = *reg_y.w;
    system_task_wait(1, frames);
    *reg_y.w = y;
}

[[noreturn]] void end_task() {
    system_task_wait(0, 0);
    __builtin_unreachable();
}

void colour_step(uint8_t intensity) {
    *reg_x.w = intensity;
    xr_set_colour_step();
}

}  // namespace

void xr_task_sleep() { sleep_frames(*reg_a.b); }

void xr_set_colour_step() {
    shadow(0x67, static_cast<uint8_t>(*reg_x.b | 0xE0));
    // The parameter must already be halved here, so xr_colour_fade_params has to run before the
    // first step.
    sleep_frames(parameter());
}

void xr_colour_fade_params() {
    shadow(0x64, 0);
    shadow(0x61, 0x80);
    halve_parameter();
}

void xr_colour_sub_setup() {
    shadow(0x65, 0x9F);
    xr_colour_fade_params();
}

void xr_colour_fade_clear() {
    // Full subtraction goes in before full brightness, or the picture would flash up ahead of the
    // fade. The loop repeats intensity 31, so with p = 2 the fade sleeps 33 x 2 + 1 = 67 frames.
    colour_step(kTopIntensity);
    sleep_frames(1);
    xr_set_full_brightness();
    for (int x = kTopIntensity; x >= 0; --x) {
        colour_step(static_cast<uint8_t>(x));
        psx_frame_swap_enable(1);
    }
    xr_colour_fade_end();
}

void xr_colour_fade_full() {
    // A starting X above 31 makes no step and goes straight to the end.
    for (int x = *reg_x.b; x <= kTopIntensity; ++x) colour_step(static_cast<uint8_t>(x));
    xr_colour_fade_end();
}

void xr_colour_fade_end() {
    // The mask is cleared first because ending the task does not return.
    shadow(0x61, 0);
    end_task();
}

void xr_task_fade_in() {
    uint8_t& control = cells::b(kDisplayControl);
    control = 0;
    psx_frame_swap_enable(0);
    const uint8_t p = halve_parameter();
    // Starting from 0, the level needs fifteen rounds to reach 15: a parameter of 4 gives p = 2
    // and 30 frames.
    do {
        sleep_frames(p);
        ++control;
        psx_frame_swap_enable(1);
    } while (control != kTopBrightness);
    end_task();
}

void xr_task_fade_out() {
    uint8_t& control = cells::b(kDisplayControl);
    control = kTopBrightness;
    const uint8_t p = halve_parameter();
    do {
        sleep_frames(p);
        --control;
    } while (control != 0);
    end_task();
}

void xr_task_colour_fade_in() {
    xr_colour_sub_setup();
    xr_colour_fade_clear();
}

void xr_task_colour_fade_out() {
    xr_colour_sub_setup();
    *reg_x.w = 0;
    xr_colour_fade_full();
}

void xr_task_colour_fade_in_keep() {
    xr_colour_fade_params();
    xr_colour_fade_clear();
}

}  // namespace morevant
